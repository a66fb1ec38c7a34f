/*
 * Drives the margin record view models without their screens, against a local exchange that serves
 * the same 45 numbered records on four paths. Tests set the page, start a load and count the
 * callbacks: one for changed rows, one for an ended load. By delaying or failing a reply they
 * check that an overtaken or failed load changes no rows and yet reports its end. The numbers in
 * the records show which page landed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVm.hpp"
#include "tradehall/margin/EXLeverLoanListVm.hpp"
#include "tradehall/margin/EXLeverageJournalVm.hpp"
#include "tradehall/margin/EXLeverageTransferRecordVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// Page `page` of 45 records, 20 a page unless the request says otherwise,
// numbered from 1 by "id", "amount" and "returnMoney".
boost::json::object marginPage(const ExchangeSim::Request& r) {
    // An empty or non-numeric page counts as page 1, which keeps the loop's start from going
    // negative.
    const int page = std::max(1, std::atoi(r.textParam("page").c_str()));
    const std::string asked = r.textParam("pageSize");
    const int size = asked.empty() ? 20 : std::atoi(asked.c_str());
    boost::json::array list;
    // At the default size, page 2 gives records 21 to 40. A request for 100 a page gets all 45 on
    // page 1 and nothing on page 2, where i would start at 100. The same number goes into three
    // fields because the lists below are compared by different ones.
    for (int i = (page - 1) * size; i < 45 && i < page * size; ++i)
        list.push_back(boost::json::object{
            {"id", std::to_string(i + 1)}, {"amount", std::to_string(i + 1)}, {"returnMoney", std::to_string(i + 1)}});
    return boost::json::object{{"financeList", std::move(list)}, {"count", 45}};
}

constexpr const char* kMarginLists[] = {"lever/borrow/new", "lever/borrow/history", "lever/finance/transfer/list",
                                        "lever/return/info"};

// The margin record lists against a local exchange holding 45 of each.
class MarginRecordVms : public nettest::ScriptedExchangeTest {
protected:
    MarginRecordVms() : ScriptedExchangeTest("marginrecordvms") {}
    void script() override {
        // One handler serves the four paths, so differences in the results come from how a view
        // model asks and what it keeps.
        for (const char* path : kMarginLists)
            api->add(
                server, path, [](const ExchangeSim::Request& r) { return ExchangeSim::success(marginPage(r)); }, true);
    }
};

// A page asked before a pull never lands after it: the pull's page 1 is what
// shows, and the overtaken reply still ends the spinners. A failure keeps the
// rows and the page and ends them too.
TEST_F(MarginRecordVms, APullOvertakesThePageOutAndEveryReplyEndsTheSpinners) {
    // Puts four view models with different load arguments and row types behind one shape, so that
    // a single loop can test them. The shared base type supplies the two callbacks.
    struct List {
        const char* path;
        std::shared_ptr<EXLeverRecordsVm> vm;
        std::function<void()> load;
        // Before a load: page 2 next, or page 1 for a pull.
        std::function<void(int)> askFor;
        std::function<std::vector<std::string>()> ids;
    };
    auto current = EXCurrentBorrowVm::create();
    auto history = EXHistoryBorrowVm::create();
    auto transfers = EXLeverageTransferRecordVm::create();
    auto repayments = EXBorrowRecordDetailVm::create();
    // Borrow rows are pointers to records, while transfers and repayments are held by value, hence
    // a second helper that takes the field to read.
    const auto borrowIds = [](const std::vector<EXBorrowRow>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row->id);
        return out;
    };
    const auto plainIds = [](const auto& rows, auto field) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.*field);
        return out;
    };
    // The current loans keep their page and rows directly on the view model; the other three keep
    // them in `pages`.
    const std::vector<List> lists = {
        {"lever/borrow/new", current, [&] { current->loadBorrowRecords("BTCUSDT"); },
         [&](int page) { current->page = page; }, [&] { return borrowIds(current->modelsArr); }},
        {"lever/borrow/history", history, [&] { history->loadBorrowRecords("BTCUSDT"); },
         [&](int page) { history->pages.page = page; }, [&] { return borrowIds(history->pages.rows); }},
        {"lever/finance/transfer/list", transfers, [&] { transfers->loadRecords("BTCUSDT", "USDT", "1"); },
         [&](int page) { transfers->pages.page = page; }, [&] { return plainIds(transfers->pages.rows, &EXLeveTransferListModel::amount); }},
        {"lever/return/info", repayments, [&] { repayments->loadRepayments("9"); },
         [&](int page) { repayments->pages.page = page; }, [&] { return plainIds(repayments->pages.rows, &EXReturnInfoListModel::returnMoney); }},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.path);
        int rowsChanged = 0;
        int ended = 0;
        // The callbacks write to counters that live for one pass, so the loads of a pass must have
        // ended before it does: four loads, four ends.
        list.vm->onRows = [&] { ++rowsChanged; };
        list.vm->onEnded = [&] { ++ended; };
        list.askFor(1);
        list.load();
        ASSERT_TRUE(RunLoop::runUntil([&] { return ended == 1; }, testsupport::kWait));
        const auto first = list.ids();
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.front(), "1");

        // The path's reply is held back by 1.0, so the request for page 2 is still out when page 1
        // is asked for.
        exchange.script({.path = list.path, .delay = 1.0});
        list.askFor(2);
        list.load();
        list.askFor(1);
        list.load();
        // Runs for a fixed time instead of stopping at a condition, so that a late page 2 has time
        // to land and be noticed.
        RunLoop::runFor(3.0);
        // Three ends are the first load, the overtaken page and the pull, but only the first load
        // and the pull may change rows. In the history, a page 2 that landed would add ids 21 to
        // 40 to the first 20.
        EXPECT_EQ(ended, 3) << "the overtaken reply left a spinner turning";
        EXPECT_EQ(rowsChanged, 2);
        EXPECT_EQ(list.ids(), first) << "the overtaken page landed";

        // The failed load brings the ends to four while the row changes stay at two.
        api->forceCode("500", "broken", list.path);
        list.load();
        ASSERT_TRUE(RunLoop::runUntil([&] { return ended == 4; }, testsupport::kWait));
        EXPECT_EQ(rowsChanged, 2);
        EXPECT_EQ(list.ids(), first);
    }
    // The last request is the one that failed, and it carries the same parameters as the loads
    // before it.
    const auto transfer = api->lastRequest("lever/finance/transfer/list");
    EXPECT_EQ(transfer->textParam("symbol"), "BTCUSDT");
    EXPECT_EQ(transfer->textParam("coinSymbol"), "USDT");
    EXPECT_EQ(transfer->textParam("transactionType"), "1");
    EXPECT_EQ(api->lastRequest("lever/borrow/new")->textParam("pageSize"), "100");
    EXPECT_EQ(api->lastRequest("lever/return/info")->textParam("id"), "9");
}

// The journal pages each kind into its own rows; a kind left while its page
// was out lands nothing; a kind it does not know sends nothing.
TEST_F(MarginRecordVms, TheJournalPagesEachKindAndDropsAKindLeft) {
    auto journal = EXLeverageJournalVm::create();
    int ended = 0;
    int currentEnded = 0;
    // `ended` counts loads of any kind, while `currentEnded` is expected to move for kind "1"
    // alone.
    journal->onEnded = [&] { ++ended; };
    journal->onCurrentEnded = [&] { ++currentEnded; };
    struct Case {
        const char* kind;
        int pageAfter;
        std::function<std::size_t()> shown;
    };
    // Kind "1" comes whole and leaves the page at 1; the other two are paged and move it to 2.
    const std::vector<Case> cases = {
        {"1", 1, [&] { return journal->currentModelsArr.size(); }},
        {"2", 2, [&] { return journal->historyModelsArr.size(); }},
        {"3", 2, [&] { return journal->transModelsArr.size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The kinds share one page number, so it is put back to 1 before the next kind is loaded.
        journal->page = 1;
        // The counter runs on across the cases, so each one waits for a single step beyond where
        // it stood.
        const int before = ended;
        ASSERT_TRUE(journal->loadJournal(c.kind, "BTCUSDT"));
        ASSERT_TRUE(RunLoop::runUntil([&] { return ended == before + 1; }, testsupport::kWait));
        // Kind "1" shows 20 + 25 = 45, the whole list in one reply, and the others their first 20.
        // Wrapping "1" in a string makes the comparison go by content and not by pointer.
        EXPECT_EQ(c.shown(), 20u + (c.kind == std::string("1") ? 25u : 0u));
        EXPECT_EQ(journal->page, c.pageAfter);
    }
    // Three loads have ended by now, and one of them was for current loans.
    EXPECT_EQ(currentEnded, 1);

    // History asked, then the filter turns to transfers before it answers.
    journal->historyModelsArr.clear();
    // The history rows were emptied just above, so any row found there later must come from the
    // delayed reply.
    journal->page = 1;
    exchange.script({.path = "lever/borrow/history", .delay = 1.0});
    ASSERT_TRUE(journal->loadJournal("2", "BTCUSDT"));
    // Both calls return true because both requests are sent; turning to transfers is what makes
    // the history reply out of date.
    ASSERT_TRUE(journal->loadJournal("3", "BTCUSDT"));
    RunLoop::runFor(3.0);
    EXPECT_TRUE(journal->historyModelsArr.empty()) << "the kind left landed";

    // Sums the requests on the three paths the journal can use, so that one sent to the wrong list
    // would show as well.
    const auto sent = api->requestCount("lever/borrow/new") + api->requestCount("lever/borrow/history") +
                      api->requestCount("lever/finance/transfer/list");
    EXPECT_FALSE(journal->loadJournal("", "BTCUSDT"));
    // Gives a stray request time to reach the exchange before the counts are compared.
    RunLoop::runFor(1.0);
    EXPECT_EQ(api->requestCount("lever/borrow/new") + api->requestCount("lever/borrow/history") +
                  api->requestCount("lever/finance/transfer/list"),
              sent);
}

}  // namespace
}  // namespace Tradehall
