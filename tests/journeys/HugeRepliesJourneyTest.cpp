#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <string>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/marketdetail/EXKlineDepthView.hpp"

namespace journey {

namespace {

namespace json = boost::json;

// Far past any page; the debug build reads it in a few real seconds.
constexpr int kHugeRows = 20'000;

json::object hugeOrderRow(int i) {
    const std::string id = std::to_string(900000 + i);
    return json::object{{"id", id},
                        {"side", "BUY"},
                        {"type", "1"},
                        {"price", "12345.67"},
                        {"volume", "0.010000"},
                        {"deal_volume", "0"},
                        {"deal_money", "0"},
                        {"remain_volume", "0.010000"},
                        {"avg_price", "0"},
                        {"total_price", "123.4567"},
                        {"baseCoin", "BTC"},
                        {"countCoin", "USDT"},
                        {"symbol", "btcusdt"},
                        {"status", "1"},
                        {"status_text", "Open"},
                        {"created_at", std::to_string(1'760'000'000'000LL + i)},
                        {"time_long", std::to_string(1'760'000'000'000LL + i)},
                        {"source", ""},
                        {"isCloseCancelOrder", "0"}};
}

// The rows of a table, over its sections.
int rowsOf(const platform::UITableView& shown) {
    auto& table = const_cast<platform::UITableView&>(shown);
    int rows = 0;
    for (int s = 0; s < table.numberOfSections(); ++s) rows += table.numberOfRowsInSection(s);
    return rows;
}

}  // namespace

class HugeRepliesJourney : public Journey {
protected:
    // The largest row count of the tables on screen.
    int mostRowsShown() const {
        int most = 0;
        onScreen<platform::UITableView>([&](const platform::UITableView& table) {
            most = std::max(most, rowsOf(table));
            return false;
        });
        return most;
    }
};

// A depth-chart snapshot of 20,000 levels a side: the detail screen's chart
// takes the 150 a side it can draw.
TEST_F(HugeRepliesJourney, TheDepthChartTakesOnlyTheLevelsItCanDraw) {
    auto& ex = exchange();
    json::array asks;
    json::array buys;
    for (int i = 0; i < kHugeRows; ++i) {
        const std::string total = std::to_string(i + 1) + ".0000";
        asks.push_back(json::array{std::to_string(43000 + i) + ".00", "1.0000", total});
        buys.push_back(json::array{std::to_string(42999 - i % 42999) + ".00", "1.0000", total});
    }
    const json::object data{{"asks", asks}, {"buys", buys}, {"middle", 42999.5}, {"time", "1760000000000"}};
    ex.api().add(
        ex.server(), "common/depth_map", [data](const ExchangeSim::Request&) { return ExchangeSim::success(data); },
        false);

    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    settle(2);
    for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    tap("BTC/USDT");
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    settle(2);
    for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    tap("Depth");
    ASSERT_TRUE(waitUntil([&] {
        auto chart = onScreen<Tradehall::EXKlineDepthView>();
        return chart && !chart->depthDatas.empty();
    })) << screen();
    EXPECT_FALSE(received("common/depth_map").empty());
    EXPECT_EQ(onScreen<Tradehall::EXKlineDepthView>()->depthDatas.size(), 300u) << "150 asks and 150 bids";
}

// The exchange answers the spot screen's open orders, asked a page of 20 at
// a time on every poll, with 20,000 of them: the screen takes the 20 it
// asked for, turn after turn, and still answers taps.
TEST_F(HugeRepliesJourney, TheSpotScreenTakesOnlyThePageOfOpenOrdersItAskedFor) {
    auto& ex = exchange();
    json::array rows;
    rows.reserve(kHugeRows);
    for (int i = 0; i < kHugeRows; ++i) rows.push_back(hugeOrderRow(i));
    const json::object data{{"symbol", "btcusdt"},
                            {"count", std::to_string(kHugeRows)},
                            {"baseCoinBalance", "1"},
                            {"countCoinBalance", "10000"},
                            {"orderList", rows}};
    ex.api().add(
        ex.server(), "order/list/new", [data](const ExchangeSim::Request&) { return ExchangeSim::success(data); },
        true);

    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    mark();
    tap("Trade");
    ASSERT_TRUE(waitUntil([&] { return !received("order/list/new").empty(); })) << screen();
    EXPECT_EQ(received("order/list/new").front().params.at("pageSize").as_string(), "20");
    // The exchange writes and the program reads some 8 MB in real time,
    // while the clock runs on.
    ASSERT_TRUE(waitUntil([&] { return mostRowsShown() >= 20; }, 120)) << screen();
    EXPECT_TRUE(showsSoon("12345.67", 5, true)) << screen();
    // Poll after poll the list keeps its page.
    settle(7);
    EXPECT_GE(received("order/list/new").size(), 2u);
    EXPECT_LE(mostRowsShown(), 150) << "no table holds the exchange's 20,000 rows";
    tap("Sell");
    EXPECT_TRUE(showsFieldSoon("Sell price")) << screen();
}

}  // namespace journey
