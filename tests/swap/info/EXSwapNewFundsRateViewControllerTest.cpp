/*
 * Runs the funding-rate screen in a window against a simulated exchange, and checks the text
 * conversions behind it without a screen. A test hands the screen a contract model, the screen
 * asks the server for that contract's history, and the reply ends up both as table rows and as a
 * line chart. Replies arrive while the run loop turns, so the tests run it by hand before they
 * look. The server's request count shows when the screen asks and when it stays quiet, and lastId
 * shows which contract it holds as loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/info/EXCOhorizontalThreeLabelView.hpp"
#include "swap/info/EXSWaplineChartView.hpp"
#include "swap/info/EXSwapInfoDetailListView.hpp"
#include "swap/info/EXSwapNewFundsRateViewController.hpp"
#include "swap/info/EXhorizontalTwoLabelTableViewCell.hpp"
#include "swap/linechart/MirovChartView.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"

using platform::RunLoop;
using Swap::EXSwapNewFundsRateViewController;

namespace {

// Owns the exchange, the window and the screen for one test. The screen is the window's root and
// its view is loaded before the test body starts, which matters because a screen without a loaded
// view sends no request.
class FundsRateScreenTest : public testing::Test {
protected:
    void SetUp() override {
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        // If this fails, gtest skips the test body but still calls TearDown, so screen and window
        // may be null there.
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.contractApi());
        market = simtest::held(exchange.contractMarket());
        // Set once the server runs and before the screen exists, so no request of the screen can
        // go to another host.
        Swap::EXSwapPrivateConfig::shared().base_host = server.httpUrl("/");
        window = platform::UIWindow::create({0, 0, 375, 812});
        screen = EXSwapNewFundsRateViewController::create();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    // Views go first and the exchange stops after them, so the screen is released while its server
    // still runs. The shared application and bundle path are put back because they outlive the
    // fixture.
    void TearDown() override {
        screen.reset();
        window.reset();
        exchange.stop();
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath({});
    }
    static Swap::EXContractsModel contract(std::int64_t id) {
        Swap::EXContractsModel model;
        model.instrument_id = id;
        return model;
    }
    std::uint64_t requests() { return api->acceptedCount(); }
    // Returns at once when the list already has rows, so it can wait for the first history of a
    // screen but not for a second one. The layout pass puts cells and chart in place for lookups
    // and touches.
    void waitForRows() {
        EXPECT_TRUE(RunLoop::runUntil([&] { return !screen->fundRateListView()->tableViewRowDatas.empty(); },
                                      testsupport::kWait));
        window->layoutIfNeeded();
    }

    ExchangeSim::Exchange exchange{{.marketStream = ExchangeSim::kStillStream,
                                    .contractStream = ExchangeSim::kStillStream,
                                    .contractsFollowStream = false}};
    // Bound to the exchange above, so it has to be declared after it: members are initialised in
    // the order of declaration.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ContractApi> api;
    std::shared_ptr<ExchangeSim::ContractMarketData> market;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXSwapNewFundsRateViewController> screen;
};

}  // namespace

TEST(FundsRateText, RatesArePerCentWithFiveDecimalsCut) {
    // Amounts are fractions: 0.000125 times 100 is 0.0125, padded to 0.01250. 0.00000001 gives
    // 0.000001, which has no digit left within five decimals. 0.0001239 fills all five, so cutting
    // a binary value a hair below it would show 0.01238. Text that is no number reads as zero.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0.000125", "0.01250"},   {"-0.00375", "-0.37500"}, {"0.75", "75.00000"},
        {"0.00000001", "0.00000"}, {"0.0001239", "0.01239"}, {"abc", "0.00000"},
    };
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(Swap::EXSwapFundsRateVm::ratePercentText(amount), shown) << amount;
}

TEST(FundsRateText, ListIsNewestFirstWhileTheChartKeepsTheReplyOrder) {
    // Seconds of 2023-11-14 22:13:20 UTC and on; the middle two share a time.
    const std::vector<Swap::EXSFundingRateDetailModel> reply = {{"0.0001", "1700000000000", "C"},
                                                                {"0.0002", "1700028800000", "C"},
                                                                {"0.0003", "1700028800000", "C"},
                                                                {"0.0004", "1700057600000", "C"}};
    const auto rows = Swap::EXSwapFundsRateVm::fundRateHistoryCellData(reply);
    std::vector<std::string> rates;
    for (const auto& row : rows) rates.push_back(row.right);
    // The two rates with the same time stay in reply order, 0.02000 before 0.03000. Simply
    // reversing the reply would swap them, so the sort has to be stable.
    EXPECT_EQ(rates, (std::vector<std::string>{"0.04000", "0.02000", "0.03000", "0.01000"}));
    const auto points = Swap::EXSwapFundsRateVm::lindeData(reply);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].right, "0.01000");
    EXPECT_EQ(points[3].right, "0.04000");
    // Comparing lengths and not the text keeps the check independent of the time zone the test
    // runs in.
    EXPECT_EQ(points[0].left.size(), std::string("MM/dd HH:mm:ss").size());
    EXPECT_EQ(rows[0].left.size(), std::string("yyyy-MM-dd HH:mm:ss").size());
}

TEST_F(FundsRateScreenTest, AContractShowsItsHistoryAsChartAndRows) {
    screen->setContractModel(contract(2));
    waitForRows();
    auto& list = *screen->fundRateListView();
    ASSERT_EQ(list.tableViewRowDatas.size(), 20u);
    // The times are text with the year first and fixed widths, so comparing them as strings orders
    // them by time.
    EXPECT_GT(list.tableViewRowDatas.front().left, list.tableViewRowDatas.back().left) << "newest first";
    const auto request = api->lastRequest("common/funding_rate_list");
    EXPECT_EQ(request->numberParam("contractId", 0), 2);
    EXPECT_EQ(request->numberParam("page", 0), 1);
    EXPECT_EQ(request->numberParam("limit", 0), 20);

    auto& chart = *screen->chartView();
    ASSERT_TRUE(chart.lineDataArray);
    EXPECT_EQ(chart.dateString.size(), 20u);
    // The simulator lists newest first; the chart keeps that order, so its
    // labels run as the sorted rows do.
    for (std::size_t i = 0; i < chart.dateString.size(); ++i) {
        // Turns a row's time into the chart's form: "2023-11-14 22:13:20" loses its first five
        // characters, and the dash at index 2 becomes a slash, giving "11/14 22:13:20".
        std::string rowTime = list.tableViewRowDatas[i].left.substr(5);
        rowTime[2] = '/';
        EXPECT_EQ(chart.dateString[i], rowTime);
    }
    EXPECT_EQ(chart.chartView->Ylabels().front()->text().back(), '%');

    // A touch on the newest point shows its rate in the bubble.
    platform::RunLoop::advance(3);
    const auto scroll = chart.chartView->chartScrollView();
    // Chart points are in the scroll view's coordinates while touches are sent in the window's.
    // back() is the last of 20 points, hence index 19 below.
    const auto at = scroll->convertPointToView(chart.chartView->leftPointArr()[0].back(), window.get());
    window->sendTouch(platform::UITouch::Phase::began, at);
    window->sendTouch(platform::UITouch::Phase::ended, at);
    RunLoop::advance(0.5);
    EXPECT_TRUE(chart.chartView->showSelect());
    EXPECT_EQ(chart.chartView->selectIndex(), 19);
    ASSERT_TRUE(chart.chartView->paopaoView());
    EXPECT_NE(chart.chartView->paopaoView()->contentLabel->text().find('%'), std::string::npos);

    // The first row on screen, as a synthetic touch-free look at the table.
    auto cell = std::dynamic_pointer_cast<Swap::EXhorizontalTwoLabelTableViewCell>(
        list.contentTableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    // The row data holds the bare number and the cell adds the percent sign.
    EXPECT_EQ(cell->mainView()->rightLabel()->text(), list.tableViewRowDatas.front().right + "%");
}

TEST_F(FundsRateScreenTest, TheSameContractAgainOrNoContractRequestsNothing) {
    screen->setContractModel(contract(2));
    waitForRows();
    EXPECT_EQ(requests(), 1u);
    screen->setContractModel(contract(2));
    screen->setContractModel(std::nullopt);
    // A request sent by mistake needs time to reach the server, or the unchanged count would prove
    // nothing.
    RunLoop::advance(0.5);
    EXPECT_EQ(requests(), 1u);
    // This screen gets its contract before its view is loaded, and loading the view does not make
    // up for the request. The count of 1 is still the first screen's.
    auto fresh = EXSwapNewFundsRateViewController::create();
    fresh->setContractModel(contract(3));
    fresh->loadViewIfNeeded();
    fresh->setContractModel(contract(0));
    RunLoop::advance(0.5);
    EXPECT_EQ(requests(), 1u) << "before its view loads, and for id 0, a screen asks nothing";
}

TEST_F(FundsRateScreenTest, AFailedHistoryIsAskedForAgainAndALateReplyForAnotherContractIsDropped) {
    screen->setContractModel(contract(999));  // not served: the request fails
    RunLoop::runUntil([&] { return requests() >= 1; }, testsupport::kWait);
    RunLoop::advance(0.5);
    // Going back to 0 is what allows the retry: the same contract given twice asks once, so a
    // failed id that stayed here would block the second attempt.
    EXPECT_EQ(screen->lastId, 0);
    screen->setContractModel(contract(999));
    RunLoop::runUntil([&] { return requests() >= 2; }, testsupport::kWait);
    EXPECT_EQ(requests(), 2u) << "the failed contract is asked for again";

    screen->setContractModel(contract(2));
    // Follows at once, so the reply for contract 2 comes in when contract 3 is already the one
    // shown.
    screen->setContractModel(contract(3));
    waitForRows();
    // Two failed requests and these two make four. The extra half second then lets the reply for
    // contract 2 arrive, late or not, before lastId is read.
    RunLoop::runUntil([&] { return requests() >= 4; }, testsupport::kWait);
    RunLoop::advance(0.5);
    EXPECT_EQ(screen->lastId, 3) << "only the shown contract's history is taken";
}
