#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/markets/detail/EXKlineDepthView.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCHomeVc.hpp"
#include "tradehall/staking/EXPosHomeProListView.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"

namespace journey {

namespace {

namespace json = boost::json;

// Far past any page; the debug build reads it in a few real seconds.
constexpr int kHugeRows = 20'000;
// The exchange writes and the program reads tens of megabytes in real time,
// while the clock runs on.
constexpr double kLargeReplyWait = 120;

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

// An envelope around `rows` of `count` rows, each made by `row`, written as
// text at once: the exchange then only copies it.
template <typename Row>
std::string hugeReply(const std::string& head, int count, Row row, const std::string& tail) {
    std::string body = R"({"code":"0","msg":"suc","data":)" + head;
    body.reserve(body.size() + static_cast<std::size_t>(count) * 420);
    for (int i = 0; i < count; ++i) {
        if (i) body += ',';
        body += row(i);
    }
    return body + tail + "}";
}

// Serves the path with that body from now on.
void serveBody(ExchangeSim::Exchange& ex, const std::string& path, std::string body, bool needsLogin) {
    auto shared = std::make_shared<const std::string>(std::move(body));
    ex.api().add(
        ex.server(), path,
        [shared](const ExchangeSim::Request&) {
            return ExchangeSim::Reply{200, "application/json", *shared, {}, "0"};
        },
        needsLogin);
}

// The rows of a table, over its sections.
int rowsOf(const platform::UITableView& shown) {
    auto& table = const_cast<platform::UITableView&>(shown);
    int rows = 0;
    for (int s = 0; s < table.numberOfSections(); ++s) rows += table.numberOfRowsInSection(s);
    return rows;
}

}  // namespace

class HugeRepliesJourney : public ContractJourney {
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

    // Logged in as the demo account from the assets tab.
    void logInFromTheAssetsTab() {
        tap("Assets");
        ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
    }
    // Through the account page's link, once its categories have come.
    std::shared_ptr<Tradehall::EXPosHomeVC> openStakingHome() {
        if (!openAccountPageLink("Staking")) return nullptr;
        auto home = frontSoon<Tradehall::EXPosHomeVC>();
        EXPECT_TRUE(home) << screen();
        return home;
    }

    // Every large body of the run so far was read off the main queue.
    void expectLargeBodiesReadOffMain(const Keelbase::LargeReplyReads& before) {
        const auto after = Keelbase::largeReplyReads();
        EXPECT_GT(after.offMain, before.offMain) << "the large body was read";
        EXPECT_EQ(after.onMain, 0u) << "no large body is read on the main queue";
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

    logInFromTheAssetsTab();
    ASSERT_FALSE(HasFatalFailure());
    mark();
    tap("Trade");
    ASSERT_TRUE(waitUntil([&] { return !received("order/list/new").empty(); })) << screen();
    EXPECT_EQ(received("order/list/new").front().params.at("pageSize").as_string(), "20");
    // The exchange writes and the program reads some 8 MB in real time,
    // while the clock runs on.
    ASSERT_TRUE(waitUntil([&] { return mostRowsShown() >= 20; }, kLargeReplyWait)) << screen();
    EXPECT_TRUE(showsSoon("12345.67", 5, true)) << screen();
    // Poll after poll the list keeps its page.
    settle(7);
    EXPECT_GE(received("order/list/new").size(), 2u);
    EXPECT_LE(mostRowsShown(), 150) << "no table holds the exchange's 20,000 rows";
    tap("Sell");
    EXPECT_TRUE(showsFieldSoon("Sell price")) << screen();
}

}  // namespace journey

namespace journey {

// The staking home asked for its categories gets 50,000 of them: it lays out
// the 50 a segment bar can take, each with its page, read off the main queue.
TEST_F(HugeRepliesJourney, TheStakingHomeTakesTheCategoriesItsBarCanShow) {
    serveBody(exchange(), "increment/index",
              hugeReply(R"({"banner":"","footTitle":"Staking","detail":"","url":"","tipMine":"Records","typeConfig":[)",
                        50'000,
                        [](int i) {
                            const auto n = std::to_string(i + 1);
                            return R"({"langType":"en_US","typeName":"Kind )" + n + R"(","typeSn":")" + n + "\"}";
                        },
                        "]}"),
              false);
    const auto before = Keelbase::largeReplyReads();
    auto home = openStakingHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return !home->titles.empty() && !home->allDatas.empty(); }, kLargeReplyWait))
        << screen();
    EXPECT_EQ(home->typeEnity->typeConfig.size(), 50u);
    EXPECT_EQ(home->titles.size(), 51u) << "All and the 50 categories";
    EXPECT_EQ(home->listViews.size(), 51u);
    EXPECT_TRUE(showsSoon("Kind 1")) << screen();
    expectLargeBodiesReadOffMain(before);
}

// 100,000 staking projects: the home keeps the 500 a list holds whole.
TEST_F(HugeRepliesJourney, TheStakingHomeKeepsTheProjectsAListHolds) {
    serveBody(exchange(), "increment/project_list",
              hugeReply(
                  "[", 100'000,
                  [](int i) {
                      const auto id = std::to_string(500000 + i);
                      return R"({"id":)" + id + R"(,"name":"Project )" + id +
                             R"(","shortName":"P","labelType":1,"lockDay":30,"gainRate":12.5,"title":"",)"
                             R"("logo":"","progress":"10%","baseCoin":"USDT","projectType":3,)"
                             R"("configTypes":"1","status":1})";
                  },
                  "]"),
              false);
    const auto before = Keelbase::largeReplyReads();
    auto home = openStakingHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return !home->allDatas.empty(); }, kLargeReplyWait)) << screen();
    EXPECT_EQ(home->allDatas.size(), 500u);
    ASSERT_FALSE(home->listViews.empty());
    ASSERT_TRUE(home->listViews[0]->dataSource);
    EXPECT_EQ(home->listViews[0]->dataSource->size(), 500u);
    EXPECT_TRUE(showsSoon("Project 500000")) << screen();
    expectLargeBodiesReadOffMain(before);
}

// A spot balance of 100,000 coins (some 38 MB): the assets keep the 2,000
// coins a catalogue holds, and the tab still answers.
TEST_F(HugeRepliesJourney, TheSpotBalanceKeepsTheCoinsACatalogueHolds) {
    serveBody(exchange(), "finance/v5/account_balance",
              hugeReply(R"({"totalBalance":"12.5","totalBalanceSymbol":"BTC","allCoinMap":{)", 100'000,
                        [](int i) {
                            const auto coin = "C" + std::to_string(100000 + i);
                            return "\"" + coin + R"(":{"coinName":")" + coin +
                                   R"(","normal_balance":"1.00000000","lock_balance":"0","allBalance":"1.00000000",)"
                                   R"("total_balance":"1.00000000","btcValuatin":"0.00001000","allBtcValuatin":)"
                                   R"("0.00001000","sort":")" +
                                   std::to_string(i) + R"(","exchange_symbol":")" + coin +
                                   R"(","depositOpen":"1","withdrawOpen":"1","innerTransferOpen":"1","otcOpen":"0",)"
                                   R"("depositMin":"0.0001","coupon_balance":"0","isFiat":"0"})";
                        },
                        "}}"),
              true);
    const auto before = Keelbase::largeReplyReads();
    logInFromTheAssetsTab();
    ASSERT_FALSE(HasFatalFailure());
    auto balances = Tradehall::EXAccountBalanceManager::shared();
    ASSERT_TRUE(waitUntil([&] { return balances->accountModel && !balances->accountModel->allCoinMapList.empty(); },
                          kLargeReplyWait))
        << screen();
    EXPECT_EQ(balances->accountModel->allCoinMapList.size(), 2000u);
    EXPECT_EQ(balances->accountModel->allCoinMap.size(), 2000u);
    EXPECT_LE(mostRowsShown(), 2000);
    expectLargeBodiesReadOffMain(before);
    tap("Trade");
    EXPECT_TRUE(showsSoon("Open orders")) << screen();
}

// 100,000 P2P adverts for a page of 20: the page keeps its 20, and the rows
// past them are never built, so the read holds a sliver of the body.
TEST_F(HugeRepliesJourney, TheP2PPageTakesItsTwentyAdvertsAndBuildsNoMore) {
    const std::string body = hugeReply(R"({"count":100000,"advertList":[)", 100'000,
                                       [](int i) {
                                           const auto id = std::to_string(700000 + i);
                                           return R"({"side":"SELL","otcNickName":"Trader )" + id +
                                                  R"(","loginStatus":"1","userId":)" + id + R"(,"advertId":)" + id +
                                                  R"(,"volume":"1000.00","volumeBalance":"900.00","payCoin":"CNY",)"
                                                  R"("paySymbol":"¥","imageUrl":"","completeOrders":12,)"
                                                  R"("isBlockTrade":"0","minTrade":"100","maxTrade":"5000",)"
                                                  R"("price":"7.20","creditGrade":0.98,"payments":[]})";
                                       },
                                       "]}");
    serveBody(exchange(), "otc/search", body, false);
    const auto before = Keelbase::largeReplyReads();
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home) << screen();
    ASSERT_TRUE(waitUntil([&] { return !home->buyVc->searchModel.advertList.empty(); }, kLargeReplyWait)) << screen();
    EXPECT_EQ(home->buyVc->searchModel.advertList.size(), 20u);
    EXPECT_TRUE(showsSoon("Trader 700000", 10, true)) << screen();
    expectLargeBodiesReadOffMain(before);
    EXPECT_LT(Keelbase::largeReplyReads().mostHeld, body.size() / 20) << "the rows past the page were built";
}

}  // namespace journey
