/*
 * Drives the journal's paging through EXJournalVm against a local exchange, then checks how single
 * records turn into display text. Each request names an account type and whether it refreshes or
 * loads more; the reply fills the list, moves the page and sets the state of the bound table's
 * footer. The tests wait on rows, pages or request counts because replies arrive through the run
 * loop. The record tests at the end need neither exchange nor table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITableView.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/assets/journal/EXJournalVm.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// The journal requests against a local exchange whose demo history holds
// 45 deposits and 7 withdrawals, with a list view to end and mark.
class JournalVm : public nettest::ScriptedExchangeTest {
protected:
    JournalVm() : ScriptedExchangeTest("journalvm") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the exchange is used.
        if (HasFatalFailure()) return;
        journals = simtest::held(exchange.journals());
        table = platform::UITableView::create(platform::CGRect{0, 0, 375, 600}, platform::UITableViewStyle::plain);
        // The blocks are empty so that a pull on the table sends nothing by itself; requests come
        // only from the calls in the tests. The footer is needed for atEnd, which reads its state.
        refresh::setHeader(*table,
                           refresh::RefreshComponent::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([] {}));
        refresh::setFooter(*table,
                           refresh::RefreshComponent::withRefreshingBlock<Keelbase::EXRefreshFooterView>([] {}));
        vm->bindTable = table;
    }
    void TearDown() override {
        // The view model is released before the base takes down what it talks to.
        vm.reset();
        ScriptedExchangeTest::TearDown();
    }
    // Replaces the whole search model, so filters other than the scene go back to their defaults.
    void spotJournalOf(const std::string& scene) {
        JournalCommonSearchModel search;
        search.scene = scene;
        vm->commonSearchModel = search;
    }
    // Counts the spot list alone; the OTC journal has a list of its own.
    std::size_t rows() const { return vm->exjournalList.value().size(); }
    bool atEnd() const { return refresh::footer(*table)->state() == refresh::RefreshState::noMoreData; }

    std::shared_ptr<ExchangeSim::Journals> journals;
    std::shared_ptr<platform::UITableView> table;
    // Created with the fixture, after the base constructor and before SetUp, which binds the table
    // to it.
    std::shared_ptr<EXJournalVm> vm = EXJournalVm::create();
};

TEST_F(JournalVm, TheSpotJournalPagesByTwentyToItsEnd) {
    spotJournalOf("deposit");
    // Running totals for 45 deposits at 20 a page: two full pages and a last one of 5.
    const std::vector<std::size_t> expected = {20, 40, 45};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Only the first round refreshes; the others load more and add to the rows already there.
        vm->requestAccountJournal(EXAccountType::coin, i == 0);
        ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == expected[i]; }, testsupport::kWait)) << rows();
        EXPECT_EQ(vm->page(), static_cast<int>(i + 1));
        EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("page"), std::to_string(i + 1));
        // The footer may report the end only after the third page, which brings 5 rows instead of
        // 20.
        EXPECT_EQ(atEnd(), i == 2);
    }
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("pageSize"), "20");
    // A refresh starts over and makes load-more available again.
    vm->requestAccountJournal(EXAccountType::coin, true);
    // The count falls from 45 to 20, so a refresh replaces the rows and does not add to them.
    ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == 20; }, testsupport::kWait));
    EXPECT_FALSE(atEnd());
    EXPECT_EQ(vm->otcjournalList.value().size(), 0u);
}

TEST_F(JournalVm, AFailedLoadMoreAsksForTheSamePageAgain) {
    spotJournalOf("deposit");
    vm->requestAccountJournal(EXAccountType::coin, true);
    ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == 20; }, testsupport::kWait));
    api->forceCode("500", "busy", "record/ex_transfer_list_v4");
    vm->requestAccountJournal(EXAccountType::coin, false);
    // A failed page leaves the row count as it was, so the request count is what can be waited
    // for; the quiet run after it lets the reply be handled.
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return api->requestCount("record/ex_transfer_list_v4") == 2; }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.2);
    // The page moves only on success. Had it gone to 2 here, the next load-more would ask for page
    // 3 and leave out rows 21 to 40.
    EXPECT_EQ(vm->page(), 1);
    EXPECT_TRUE(ui.toasts.empty());  // the spot journal fails quietly
    vm->requestAccountJournal(EXAccountType::coin, false);
    ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == 40; }, testsupport::kWait));
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("page"), "2");
}

TEST_F(JournalVm, ALoadMoreOvertakenByARefreshIsDroppedAndATwinLoadMoreIsNotSent) {
    spotJournalOf("deposit");
    vm->requestAccountJournal(EXAccountType::coin, true);
    ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == 20; }, testsupport::kWait));
    vm->requestAccountJournal(EXAccountType::coin, false);
    vm->requestAccountJournal(EXAccountType::coin, false);  // a second pull while page 2 is on its way
    vm->requestAccountJournal(EXAccountType::coin, true);
    // Four calls make three requests: the first refresh, one load-more and the second refresh. The
    // twin load-more is held back while page 2 is out.
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return api->requestCount("record/ex_transfer_list_v4") == 3; }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.3);
    EXPECT_EQ(api->requestCount("record/ex_transfer_list_v4"), 3u);
    // 40 rows here would mean that the overtaken page 2 was still added after the refresh.
    EXPECT_EQ(rows(), 20u);
    EXPECT_EQ(vm->page(), 1);
}

// A pull-up while a slow pull-down is out: the refresh wins, the old rows
// get no page of their own, and paging starts over from the new page 1.
TEST_F(JournalVm, ARefreshSupersedesALoadMoreSentWhileItIsOut) {
    spotJournalOf("deposit");
    vm->requestAccountJournal(EXAccountType::coin, true);
    ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == 20; }, testsupport::kWait));
    vm->requestAccountJournal(EXAccountType::coin, false);
    ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == 40; }, testsupport::kWait));

    // Holds back the refresh's reply by half a second, so that the pull-up below happens while it
    // is out.
    server.setDelay(0.5, "record/ex_transfer_list_v4");
    const auto before = server.requestCount();
    vm->requestAccountJournal(EXAccountType::coin, true);
    // The request must have reached the server before the faults are reset, or it could be
    // answered without the delay.
    ASSERT_TRUE(RunLoop::runUntil([&] { return server.requestCount() == before + 1; }, testsupport::kWait));
    server.resetFaults();
    // Puts the footer into the state a real pull-up gives it, so the check below can tell whether
    // it was ended though no request went out for it.
    refresh::footer(*table)->beginRefreshing();
    vm->requestAccountJournal(EXAccountType::coin, false);
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return api->requestCount("record/ex_transfer_list_v4") >= 3; }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.3);
    EXPECT_EQ(api->requestCount("record/ex_transfer_list_v4"), 3u) << "no page asked for while page 1 is out";
    EXPECT_EQ(rows(), 20u) << "the refresh's page 1 alone";
    EXPECT_EQ(vm->page(), 1);
    EXPECT_NE(refresh::footer(*table)->state(), refresh::RefreshState::refreshing) << "the pull-up ended with it";

    // Paging goes on from the refreshed page 1, so this asks for page 2 and not for page 3 after
    // the old rows.
    vm->requestAccountJournal(EXAccountType::coin, false);
    ASSERT_TRUE(RunLoop::runUntil([&] { return rows() == 40; }, testsupport::kWait)) << rows();
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("page"), "2");
    EXPECT_EQ(vm->page(), 2);
}

TEST_F(JournalVm, TheOtcJournalFillsItsOwnListAndACoinIsSentByItsCode) {
    JournalCommonSearchModel search;
    search.scene = "otc_transfer";
    search.symbol = "usdt";
    vm->commonSearchModel = search;
    vm->requestAccountJournal(EXAccountType::otc, true);
    // The page reaching 1 tells that the first reply was taken, whatever number of rows it
    // brought.
    ASSERT_TRUE(RunLoop::runUntil([&] { return vm->page() == 1; }, testsupport::kWait));
    EXPECT_TRUE(atEnd());
    const auto request = api->lastRequest("record/ex_transfer_list_v4");
    EXPECT_EQ(request->textParam("transactionScene"), "otc_transfer");
    EXPECT_EQ(request->textParam("coinSymbol"), "usdt");  // no catalogue: sent as typed
    EXPECT_EQ(rows(), 0u);
}

TEST(JournalRecords, TimesShowAsLocalTextOrDashes) {
    // The expected text comes from the same local-time formatting, so the test holds in any time
    // zone.
    const auto reference = Keelbase::DateTools::strToTimeString("1765000000", "yyyy-MM-dd HH:mm:ss");
    struct Case {
        std::string sent, shown;
    };
    // Seconds and milliseconds are both accepted: 1765000000123 drops its last 123 and shows the
    // same second as 1765000000. Text that is no plain number, even a readable date, shows as
    // dashes.
    for (const auto& c : std::vector<Case>{{"", "--"},
                                           {"2026-01-02 10:00:00", "--"},
                                           {"--", "--"},
                                           {"1765000000123", reference},
                                           {"1765000000", reference}}) {
        platform::Value::Object d{{"createdAtTime", platform::Value(c.sent)}, {"walletTime", platform::Value(c.sent)}};
        const auto item = FinanceItem::fromDictionary(d);
        EXPECT_EQ(item.createdAtTime, c.shown) << c.sent;
        EXPECT_EQ(item.walletTime, c.shown) << c.sent;
    }
    EXPECT_EQ(journalSceneKeyFromRaw("inner_withdraw"), EXJournalListSceneKey::internalTransfer);
    // Scene names match by exact case, and an unknown one gives no key instead of a default.
    EXPECT_EQ(journalSceneKeyFromRaw("INNER_WITHDRAW"), std::nullopt);
}

TEST(JournalRecords, ContractAmountsRoundToTheirPrecision) {
    struct Case {
        std::string precision, amount, shown;
    };
    // A precision of 2 also drops trailing zeros, so 1.5000 shows as 1.5, and a leading plus is
    // accepted. When the precision is empty, not a number or too large for an integer, the amount
    // stays exactly as sent, zeros included.
    for (const auto& c : std::vector<Case>{{"2", "1.5000", "1.5"},
                                           {"2", "3.1400", "3.14"},
                                           {"+2", "3.1400", "3.14"},
                                           {"", "1.5000", "1.5000"},
                                           {"x2", "1.5000", "1.5000"},
                                           {"99999999999999999999", "1.5000", "1.5000"}}) {
        ContractTransactionItem item;
        item.showPrecision = c.precision;
        item.amountStr = c.amount;
        item.accountBalance = c.amount;
        EXPECT_EQ(item.fmtAmountStr(), c.shown) << c.precision;
        EXPECT_EQ(item.fmtAccountBalance(), c.shown) << c.precision;
    }
}

}  // namespace
