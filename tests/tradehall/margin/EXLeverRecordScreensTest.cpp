/*
 * Runs the margin screens against a local exchange and checks the rows, page and spinner they end
 * with, along with the request they sent. The fixture registers handlers for three record lists; a
 * test sets a screen's inputs, calls view() to start its first load, and turns the run loop until
 * the rows arrive. Later loads go through the table's own refresh header and footer, so a load
 * counts as over once the spinner stops, whether it succeeded or failed. That is why rows and page
 * are compared after the wait.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"
#include "tradehall/margin/EXLeverLoanListVC.hpp"
#include "tradehall/margin/EXLeverageAssetsListVc.hpp"
#include "tradehall/margin/EXLeverageJournalVc.hpp"
#include "tradehall/margin/EXLeverageReturnVc.hpp"
#include "tradehall/margin/EXLeverageTransferRecordVc.hpp"

namespace Tradehall {
namespace {

// One page of `total` scripted records, 20 a page unless asked otherwise.
boost::json::object recordPage(const ExchangeSim::Request& r, int total, const char* timeKey) {
    // An empty or non-numeric page parses to 0 and is raised to 1; left at 0, the loop below would
    // start at -20.
    const int page = std::max(1, std::atoi(r.textParam("page").c_str()));
    const std::string asked = r.textParam("pageSize");
    const int size = asked.empty() ? 20 : std::atoi(asked.c_str());
    boost::json::array list;
    // With 45 records at 20 a page, page 3 runs i from 40 to 44 and gives ids 41 to 45, while page
    // 4 starts at 60 and gives an empty list. The caller picks the time field's name, since loans
    // carry "ctime" and transfers "createTime".
    for (int i = (page - 1) * size; i < total && i < page * size; ++i)
        list.push_back(boost::json::object{{"id", std::to_string(i + 1)}, {timeKey, "1700000000"},
                                           {"coin", "USDT"}, {"coinSymbol", "USDT"}, {"amount", "1"},
                                           {"transferType", "1"}, {"status", "3"}});
    // The count is the whole total, not the number of rows on this page, so an empty page still
    // reports 45.
    return boost::json::object{{"financeList", std::move(list)}, {"count", total}};
}

// The margin record screens against a local exchange whose lists the test
// scripts: 45 finished loans, 30 transfers, 2 current loans.
class MarginRecordScreens : public nettest::ScriptedExchangeTest {
protected:
    MarginRecordScreens() : ScriptedExchangeTest("marginrecords") {}
    void script() override {
        api->add(server, "lever/borrow/history",
                 [](const ExchangeSim::Request& r) { return ExchangeSim::success(recordPage(r, 45, "ctime")); });
        api->add(server, "lever/borrow/new",
                 [](const ExchangeSim::Request& r) { return ExchangeSim::success(recordPage(r, 2, "ctime")); });
        api->add(server, "lever/finance/transfer/list", [](const ExchangeSim::Request& r) {
            return ExchangeSim::success(recordPage(r, 30, "createTime"));
        });
    }
    // Turns the run loop while waiting and gives up after 10.0, returning whether the condition
    // came true, so callers assert on the result.
    bool waitFor(const std::function<bool()>& done) { return platform::RunLoop::runUntil(done, 10.0); }
    // Pulls the list and waits until the pull has ended, either way.
    bool pulled(platform::UITableView& table) {
        // True means that the spinner stopped, not that the load succeeded. A table without a
        // header gives false at once rather than a wait that has nothing to watch.
        auto header = refresh::header(table);
        if (!header) return false;
        header->beginRefreshing();
        return waitFor([&] { return !header->isRefreshing(); });
    }
    // The load-more counterpart of pulled(), driven through the footer; it too returns true after
    // a failed reply.
    bool pagedOn(platform::UITableView& table) {
        auto footer = refresh::footer(table);
        if (!footer) return false;
        footer->beginRefreshing();
        return waitFor([&] { return !footer->isRefreshing(); });
    }

};

}  // namespace

// 45 finished loans: 20, then all 45 after two more pages, then an empty
// page that still moves the page on; a failure keeps rows and page and
// ends the spinner; a pull shows the first 20 again.
TEST_F(MarginRecordScreens, TheLoanHistoryPagesOnAndAFailureKeepsItsRowsAndEndsTheSpinner) {
    auto history = EXHistoryBorrowVc::create();
    // Set before view(), because asking for the view starts the first load and that request
    // already carries the pair, in upper case.
    history->coinMapName = "btcusdt";
    (void)history->view();
    ASSERT_TRUE(waitFor([&] { return history->rows().size() == 20; }));
    // The page held is the next one to ask for, not the last one shown.
    EXPECT_EQ(history->pages.page, 2);
    EXPECT_EQ(api->lastRequest("lever/borrow/history")->textParam("symbol"), "BTCUSDT");
    // Page 2 adds records 21 to 40 and page 3 the last five, which leaves 45 rows and page 4 next.
    ASSERT_TRUE(pagedOn(*history->tableView));
    ASSERT_TRUE(pagedOn(*history->tableView));
    EXPECT_EQ(history->rows().size(), 45u);
    EXPECT_EQ(history->pages.page, 4);
    // Page 4 lies past the last record, so its reply is a success with no rows: the count stays at
    // 45 and the page still goes to 5.
    ASSERT_TRUE(pagedOn(*history->tableView));
    EXPECT_EQ(history->rows().size(), 45u);
    EXPECT_EQ(history->pages.page, 5);

    // The forced code is used up by one reply, so it is set again before the load-more, and the
    // pull after that succeeds.
    api->forceCode("500", "broken", "lever/borrow/history");
    ASSERT_TRUE(pulled(*history->tableView)) << "a failure ends the pull";
    EXPECT_EQ(history->rows().size(), 45u);
    api->forceCode("500", "broken", "lever/borrow/history");
    ASSERT_TRUE(pagedOn(*history->tableView)) << "and the load-more";
    ASSERT_TRUE(pulled(*history->tableView));
    // A successful page 1 replaces the 45 rows instead of adding to them, and the next page is 2
    // again.
    EXPECT_EQ(history->rows().size(), 20u);
    EXPECT_EQ(history->pages.page, 2);

    auto current = EXCurrentBorrowVc::create();
    current->coinMapName = "btcusdt";
    (void)current->view();
    ASSERT_TRUE(waitFor([&] { return current->rows().size() == 2; }));
    // Current loans are asked for 100 at a time, so both arrive in a single reply.
    EXPECT_EQ(api->lastRequest("lever/borrow/new")->textParam("pageSize"), "100");
    api->forceCode("500", "broken", "lever/borrow/new");
    ASSERT_TRUE(pulled(*current->tableView));
    EXPECT_EQ(current->rows().size(), 2u);
}

// A row keeps its own borrowing: after a reload has replaced the list under
// it, its repay button still opens the repayment of the borrowing it shows.
TEST_F(MarginRecordScreens, ARepayTappedAfterTheListWasReplacedActsOnItsOwnRowsBorrowing) {
    // Shared with the handler, which captures it by value and so keeps it alive; atomic, so that
    // the handler may read it from another thread than the test's.
    auto reloads = std::make_shared<std::atomic<int>>(0);
    // Takes over the path from the handler script() registered. With the counter at 0 it lists ids
    // 1 and 2 owing 1 and 2; at 1 it lists ids 11 and 12 owing 2 and 3, so both the id and the
    // debt tell which list a borrowing came from.
    api->add(server, "lever/borrow/new", [reloads](const ExchangeSim::Request&) {
        const int n = reloads->load();
        boost::json::array list;
        for (int i = 1; i <= 2; ++i)
            list.push_back(boost::json::object{{"id", std::to_string(n * 10 + i)}, {"ctime", "1700000000"},
                                               {"coin", "USDT"}, {"oweAmount", std::to_string(n + i)}});
        return ExchangeSim::success(boost::json::object{{"financeList", std::move(list)}, {"count", 2}});
    });
    auto current = EXCurrentBorrowVc::create();
    current->coinMapName = "btcusdt";
    // The repayment screen is found below as the navigation controller's top screen, so the list
    // has to sit in one before the tap.
    auto nav = platform::UINavigationController::create(current);
    (void)current->view();
    ASSERT_TRUE(waitFor([&] { return current->rows().size() == 2; }));
    // The cell is taken from the screen directly and held here, so it stays at hand across the
    // reload.
    auto row = std::static_pointer_cast<EXCoinBorrowRecordCell>(
        current->cellForRowAtIndexPath(*current->tableView, platform::NSIndexPath::indexPathForRow(0, 0)));
    // Both sides are shared pointers, so this compares identity: one borrowing object, not two
    // equal copies.
    ASSERT_EQ(row->currentModel, current->rows().front()) << "the row shares the list's borrowing";

    reloads->store(1);
    ASSERT_TRUE(pulled(*current->tableView));
    // Both conditions must hold before the tap, or it would prove nothing: the list has moved on
    // to id 11 while the row still holds id 1.
    ASSERT_EQ(current->rows().front()->id, "11");
    ASSERT_EQ(row->currentModel->id, "1");
    row->returnBackView->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    std::shared_ptr<EXLeverageReturnVc> repay;
    // The cast gives null while the list is still on top, so the wait goes on until the repayment
    // screen is there, and the same expression keeps it for the checks below.
    ASSERT_TRUE(waitFor([&] { return (repay = std::dynamic_pointer_cast<EXLeverageReturnVc>(nav->topViewController())) != nullptr; }));
    EXPECT_EQ(repay->type, EXLeverageType::leverageReturn);
    // Had the tap looked up row 0 in the new list, these would read "11" and "2".
    EXPECT_EQ(repay->model.id, "1");
    EXPECT_EQ(repay->model.oweAmount, "1");
}

// Covers the request's parameters, a failed load-more and a change of filter. The scripted handler
// ignores the direction, so the filter is checked by what was sent and not by which rows came
// back.
TEST_F(MarginRecordScreens, TransferRecordsFilterByDirectionAndAFailureEndsTheSpinner) {
    auto records = EXLeverageTransferRecordVc::create();
    records->symbol = "BTC/USDT";
    records->coinName = "usdt";
    (void)records->view();
    ASSERT_TRUE(waitFor([&] { return records->pages.rows.size() == 20; }));
    auto asked = api->lastRequest("lever/finance/transfer/list");
    // The screen is given "BTC/USDT" and "usdt"; the request drops the slash and puts the coin in
    // upper case.
    EXPECT_EQ(asked->textParam("symbol"), "BTCUSDT");
    EXPECT_EQ(asked->textParam("coinSymbol"), "USDT");
    // The direction is sent even before a filter is chosen. No page size is sent, so the handler
    // falls back to 20, which is why 20 of the 30 transfers show.
    EXPECT_TRUE(asked->params.as_object().contains("transactionType"));
    EXPECT_FALSE(asked->params.as_object().contains("pageSize"));
    api->forceCode("500", "broken", "lever/finance/transfer/list");
    ASSERT_TRUE(pagedOn(*records->tableView));
    EXPECT_EQ(records->pages.rows.size(), 20u);
    EXPECT_EQ(records->pages.page, 2);

    records->filterConfirmWithParams({{"tradeType", "2"}});
    // Waits first for the new request to be seen and then for the header to stop, so the page is
    // read after the reply has been handled.
    ASSERT_TRUE(waitFor([&] { return api->lastRequest("lever/finance/transfer/list")->textParam("transactionType") == "2"; }));
    ASSERT_TRUE(waitFor([&] { return !refresh::header(*records->tableView)->isRefreshing(); }));
    // Page 1 was asked and page 2 is next, so the filter started the list over; carrying on would
    // have asked for page 2 and ended at 3.
    EXPECT_EQ(records->pages.page, 2);
    EXPECT_EQ(api->lastRequest("lever/finance/transfer/list")->textParam("page"), "1");
}

// Confirmed without a kind, the journal keeps the one it shows and loads it
// again; a failure and a kind it has no request for both end the pull.
TEST_F(MarginRecordScreens, TheJournalKeepsItsKindWhenConfirmedWithoutOneAndEveryPullEnds) {
    auto journal = EXLeverageJournalVc::create();
    (void)journal->view();
    ASSERT_TRUE(waitFor([&] { return journal->currentModelsArr.size() == 2; }));
    // No pair has been chosen yet, so the symbol goes out empty. The footer is hidden because
    // current loans, the kind shown first, have no further pages to load.
    EXPECT_EQ(api->lastRequest("lever/borrow/new")->textParam("symbol"), "");
    EXPECT_TRUE(refresh::footer(*journal->tableView)->isHidden());

    // The parameters hold no "type" entry, which must leave the kind at "1".
    journal->filterConfirmWithParams({{"coin", "All pairs"}});
    EXPECT_EQ(journal->type, "1");
    ASSERT_TRUE(waitFor([&] { return journal->currentModelsArr.size() == 2; }));
    // Lets this reload end before the kind changes, so that the next check starts with no reply
    // still out.
    ASSERT_TRUE(waitFor([&] { return !refresh::header(*journal->tableView)->isRefreshing(); }));

    // Kind "2" is the loan history, which is paged: 20 rows, page 2 next, and the footer visible
    // again.
    journal->filterConfirmWithParams({{"coin", "BTC/USDT"}, {"type", "2"}});
    ASSERT_TRUE(waitFor([&] { return journal->historyModelsArr.size() == 20; }));
    EXPECT_EQ(api->lastRequest("lever/borrow/history")->textParam("symbol"), "BTCUSDT");
    EXPECT_EQ(journal->page, 2);
    EXPECT_FALSE(refresh::footer(*journal->tableView)->isHidden());
    api->forceCode("500", "broken", "lever/borrow/history");
    ASSERT_TRUE(pagedOn(*journal->tableView));
    EXPECT_EQ(journal->page, 2);
    EXPECT_EQ(journal->historyModelsArr.size(), 20u);

    // Set directly, without going through the filter. No reply will come for this kind, so the
    // screen itself has to end the pull.
    journal->type = "9";
    ASSERT_TRUE(pulled(*journal->tableView)) << "no request for the kind, and no spinner left turning";
}

// The token is removed before the page is made. No balance request is recorded, so the end of the
// pull cannot have come from a reply.
TEST_F(MarginRecordScreens, APullOnTheMarginAssetPageWhileLoggedOutEndsAtOnce) {
    ASSERT_TRUE(XUserDefault::removeObject("token"));
    auto page = EXLeverageAssetsListVc::create();
    (void)page->view();
    ASSERT_TRUE(pulled(*page->tableView));
    EXPECT_FALSE(api->lastRequest("lever/finance/balance"));
}

}  // namespace Tradehall
