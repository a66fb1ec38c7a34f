#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/quant/QuantBots.hpp"
#include "exchange-sim/quant/QuantEndpoints.hpp"
#include "exchange-sim/trade/SpotLedgerFunds.hpp"
#include "tests/support/SignedCall.hpp"

using ExchangeSim::QuantBots;
using Keelbase::Decimal;
namespace qjson = boost::json;

namespace {

// One pair, BTC/USDT at 2 decimals, whose price the test moves by hand, on
// spot accounts of the ledger that start with 10000 of every coin.
class QuantBotsFixture : public ::testing::Test {
protected:
    QuantBotsFixture()
        : ledger(std::make_shared<ExchangeSim::Ledger>()),
          funds(std::make_shared<ExchangeSim::SpotLedgerFunds>(ledger, Decimal::parse("10000"))),
          bots(
              {{"btcusdt", ExchangeSim::PairQuote{100, 2, "BTC", "USDT", 6, "0.01", "0.0001", "5", "0.0001"}}}, funds,
              [this](const std::string&) -> std::optional<Decimal> { return Decimal::parse(price); },
              [this] { return now; }) {}
    void TearDown() override { EXPECT_EQ(ledger->check(), std::vector<std::string>{}); }

    QuantBots::Params grid(std::string low, std::string high, std::string count, std::string total) {
        QuantBots::Params p;
        p.symbol = "BTC/USDT";
        p.lowestPrice = std::move(low);
        p.highestPrice = std::move(high);
        p.gridNumber = std::move(count);
        p.totalQuoteAmount = std::move(total);
        p.fee = "0.001";
        return p;
    }
    std::string available(const std::string& coin) { return funds->available("alice", coin).toString(); }
    std::string frozen(const std::string& coin) { return funds->frozen("alice", coin).toString(); }
    std::vector<std::string> prices(const qjson::object& grids, const char* side) {
        std::vector<std::string> out;
        for (const auto& p : grids.at(side).as_array()) out.emplace_back(p.as_string());
        return out;
    }

    std::string price = "100";
    std::int64_t now = 1'700'000'000'000;
    std::shared_ptr<ExchangeSim::Ledger> ledger;
    std::shared_ptr<ExchangeSim::SpotLedgerFunds> funds;
    QuantBots bots;
};

TEST_F(QuantBotsFixture, SavingRefusesWhatTheGridRulesForbidAndMovesNoMoney) {
    struct Case {
        const char* what;
        QuantBots::Params params;
        QuantBots::Refusal refusal;
    };
    auto unknown = grid("90", "110", "5", "200");
    unknown.symbol = "DOGE/USDT";
    auto stopInside = grid("90", "110", "5", "200");
    stopInside.stopHighPrice = "110";
    auto geometric = grid("90", "110", "5", "200");
    geometric.gridLineType = "2";
    const std::vector<Case> cases{
        {"no such grid pair", unknown, QuantBots::Refusal::unknownPair},
        {"an empty investment", grid("90", "110", "5", ""), QuantBots::Refusal::missing},
        {"lowest above highest", grid("110", "90", "5", "200"), QuantBots::Refusal::badGrid},
        {"one grid line", grid("90", "110", "1", "200"), QuantBots::Refusal::badGrid},
        {"101 grid lines", grid("90", "110", "101", "200"), QuantBots::Refusal::badGrid},
        {"a stop-high on the grid's top", stopInside, QuantBots::Refusal::badGrid},
        {"below the floor of 50", grid("90", "110", "5", "40"), QuantBots::Refusal::belowMinimum},
        {"the price above the grid", grid("50", "90", "5", "200"), QuantBots::Refusal::outOfRange},
        {"more than the balance", grid("90", "110", "5", "10001"), QuantBots::Refusal::insufficient},
        {"a geometric grid that fits", geometric, QuantBots::Refusal::none},
    };
    for (const auto& c : cases) {
        std::string id;
        const auto before = available("USDT");
        EXPECT_EQ(bots.save("alice", c.params, id), c.refusal) << c.what;
        if (c.refusal != QuantBots::Refusal::none) {
            EXPECT_EQ(available("USDT"), before) << c.what;
            EXPECT_TRUE(id.empty()) << c.what;
        }
    }
}

TEST_F(QuantBotsFixture, GridOrdersFillAsThePriceCrossesThemAndTheStopReturnsWhatTheGridHolds) {
    // Lines 90, 95, 100, 105, 110 around 100: buys wait at 95 and 90, sells at 105 and 110.
    std::string id;
    ASSERT_EQ(bots.save("alice", grid("90", "110", "5", "400"), id), QuantBots::Refusal::none);
    auto pending = *bots.orderingGrids("alice", id);
    EXPECT_EQ(prices(pending, "BUY"), (std::vector<std::string>{"95.00", "90.00"}));
    EXPECT_EQ(prices(pending, "SELL"), (std::vector<std::string>{"105.00", "110.00"}));
    // The whole investment left the available balance: two buys held in quote, two sells' base bought now.
    EXPECT_EQ(available("USDT"), "9600");
    EXPECT_EQ(frozen("USDT"), "200");
    EXPECT_EQ(frozen("BTC"), "1.998");

    // Down through 95: that buy fills and its interval now sells at 100.
    price = "94.5";
    bots.settle();
    pending = *bots.orderingGrids("alice", id);
    EXPECT_EQ(prices(pending, "BUY"), (std::vector<std::string>{"90.00"}));
    EXPECT_EQ(prices(pending, "SELL"), (std::vector<std::string>{"100.00", "105.00", "110.00"}));

    // Up through 100: the pair 95 -> 100 is finished with its profit after both fees.
    price = "100.2";
    bots.settle();
    const auto done = *bots.finishedGrids("alice", id, 1, 20);
    EXPECT_EQ(done.at("count").as_string(), "1");
    const auto& row = done.at("list").as_array().at(0).as_object();
    EXPECT_EQ(row.at("buyOrder").at("avgPrice").as_string(), "95.00");
    EXPECT_EQ(row.at("sellOrder").at("avgPrice").as_string(), "100.00");
    EXPECT_EQ(row.at("profit").as_string(), "5.05273711");
    const auto running = bots.list("alice", "BTC/USDT", true, 1, 100);
    const auto& item = running.at("strategyVoList").as_array().at(0).as_object();
    EXPECT_EQ(item.at("strategyStatus").as_string(), "1");
    EXPECT_EQ(item.at("totalProfitTimes").as_string(), "1");
    EXPECT_EQ(item.at("finishCount").as_string(), "1");

    // Stopping frees everything the grid still holds; the strategy moves to the history.
    ASSERT_EQ(bots.stop("alice", id), QuantBots::Refusal::none);
    EXPECT_EQ(frozen("USDT"), "0");
    EXPECT_EQ(frozen("BTC"), "0");
    EXPECT_EQ(bots.stop("alice", id), QuantBots::Refusal::notRunning);
    EXPECT_TRUE(bots.list("alice", "", true, 1, 100).at("strategyVoList").as_array().empty());
    const auto history = bots.list("alice", "", false, 1, 20).at("strategyVoList").as_array();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.at(0).at("strategyStatus").as_string(), "3");
    EXPECT_EQ(history.at(0).at("shutdownMeta").as_string(), "1");
    EXPECT_TRUE(bots.orderingGrids("alice", id)->at("BUY").as_array().empty());
}

// The interval the price is inside waits to buy at its lower line: a sell
// bought at the market just under its upper line would finish the moment the
// price ticks over that line, at a loss of both fees.
TEST_F(QuantBotsFixture, TheIntervalThePriceIsInWaitsToBuyAndNoFirstTickLoses) {
    price = "104.9";
    std::string id;
    ASSERT_EQ(bots.save("alice", grid("90", "110", "5", "400"), id), QuantBots::Refusal::none);
    auto pending = *bots.orderingGrids("alice", id);
    EXPECT_EQ(prices(pending, "BUY"), (std::vector<std::string>{"100.00", "95.00", "90.00"}));
    EXPECT_EQ(prices(pending, "SELL"), (std::vector<std::string>{"110.00"}));
    price = "105.1";
    bots.settle();
    const auto running = bots.list("alice", "BTC/USDT", true, 1, 100);
    const auto& item = running.at("strategyVoList").as_array().at(0).as_object();
    EXPECT_EQ(item.at("finishCount").as_string(), "0");
    EXPECT_FALSE(item.at("totalProfit").as_string().starts_with("-")) << item.at("totalProfit").as_string();
    EXPECT_FALSE(item.at("annualizedYield").as_string().starts_with("-"));
}

// The intervals' shares of an investment that does not divide evenly add up
// to no more than it, so the whole balance can go into one bot.
TEST_F(QuantBotsFixture, AWholeBalanceSplitsIntoSharesThatDoNotExceedIt) {
    std::string id;
    ASSERT_EQ(bots.save("alice", grid("90", "120", "7", "10000"), id), QuantBots::Refusal::none);
    const auto left = Decimal::parse(available("USDT"));
    EXPECT_GE(left.sign(), 0) << available("USDT");
    EXPECT_LT(left, Decimal::parse("0.0001")) << available("USDT");
}

// A stopped bot hands its coins back as they are: its position shows what
// they were worth at the stop against their cost, not its whole cost lost,
// and later prices change it no more.
TEST_F(QuantBotsFixture, AStoppedBotKeepsThePositionItHadAtTheStop) {
    std::string id;
    ASSERT_EQ(bots.save("alice", grid("90", "110", "5", "400"), id), QuantBots::Refusal::none);
    const auto position = [&] {
        const auto list = bots.list("alice", "BTC/USDT", false, 1, 20).at("strategyVoList").as_array();
        return list.empty() ? std::string("none") : std::string(list.at(0).at("positionProfit").as_string());
    };
    ASSERT_EQ(bots.stop("alice", id), QuantBots::Refusal::none);
    // Two sells of 0.999 BTC each (the buying fee taken), bought for 100 USDT each, at 100.
    EXPECT_EQ(position(), "-0.2");
    EXPECT_EQ(available("USDT"), "9800");
    EXPECT_EQ(available("BTC"), "10001.998");
    price = "120";
    EXPECT_EQ(position(), "-0.2");
}

TEST_F(QuantBotsFixture, StopPricesEndTheStrategyAndOthersCannotTouchIt) {
    auto params = grid("90", "110", "5", "400");
    params.stopLowPrice = "85";
    std::string id;
    ASSERT_EQ(bots.save("alice", params, id), QuantBots::Refusal::none);
    EXPECT_EQ(bots.stop("bob", id), QuantBots::Refusal::unknownStrategy);
    EXPECT_FALSE(bots.orderingGrids("bob", id));
    price = "84";
    bots.settle();
    const auto history = bots.list("alice", "", false, 1, 20).at("strategyVoList").as_array();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.at(0).at("shutdownMeta").as_string(), "2");
    EXPECT_EQ(frozen("USDT"), "0");
}

TEST_F(QuantBotsFixture, ListsPageAndFilterByPairName) {
    for (int i = 0; i < 3; ++i) {
        std::string id;
        ASSERT_EQ(bots.save("alice", grid("90", "110", "3", "100"), id), QuantBots::Refusal::none);
    }
    const auto first = bots.list("alice", "BTC/USDT", true, 1, 2);
    EXPECT_EQ(first.at("count").as_string(), "3");
    EXPECT_EQ(first.at("strategyVoList").as_array().size(), 2u);
    // Newest first.
    EXPECT_EQ(first.at("strategyVoList").as_array().at(0).at("id").as_string(), "1003");
    EXPECT_EQ(bots.list("alice", "BTC/USDT", true, 2, 2).at("strategyVoList").as_array().size(), 1u);
    EXPECT_TRUE(bots.list("alice", "ETH/USDT", true, 1, 100).at("strategyVoList").as_array().empty());
    EXPECT_TRUE(bots.list("bob", "", true, 1, 100).at("strategyVoList").as_array().empty());
}

TEST_F(QuantBotsFixture, ProposalAndBaseAmountFollowThePrice) {
    const auto info = *bots.aiStrategyInfo("BTC/USDT");
    const auto& config = info.at("configParamMap").as_object();
    EXPECT_EQ(config.at("lowestPrice").as_string(), "92.00");
    EXPECT_EQ(config.at("highestPrice").as_string(), "108.00");
    EXPECT_EQ(info.at("makerFee").as_string(), "0.001");
    EXPECT_FALSE(bots.aiStrategyInfo("DOGE/USDT"));
    // The two intervals above 100 each need 100 / their lower line of base, cut to 6 places.
    std::string amount;
    ASSERT_EQ(bots.baseAmount(grid("90", "110", "5", "400"), "100", amount), QuantBots::Refusal::none);
    EXPECT_EQ(amount, "1.95238");
}

// Through the exchange's routes and the declared table: a save and a stop
// move the demo account's spot balance only through the ledger.
TEST(QuantEndpoints, SaveListAndStopThroughTheRoutes) {
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ASSERT_TRUE(exchange.start());
    auto& api = exchange.api();
    const auto call = [&](const std::string& path, qjson::object params) {
        api.setValidToken("carol");
        return simtest::signedObject(exchange.server(), {.path = path, .params = std::move(params), .token = "carol"});
    };
    const auto info = call("app-quant-api/noToken/quant/getAIStrategyInfo", {{"symbol", "BTC/USDT"}});
    ASSERT_EQ(info.at("code").as_string(), "0");
    const auto& config = info.at("data").at("configParamMap").as_object();
    qjson::object save{{"symbol", "BTC/USDT"},
                       {"quantType", "1"},
                       {"gridLineType", "1"},
                       {"gridNumber", config.at("gridNumber")},
                       {"lowestPrice", config.at("lowestPrice")},
                       {"highestPrice", config.at("highestPrice")},
                       {"stopHighPrice", "0"},
                       {"stopLowPrice", "0"},
                       {"totalQuoteAmount", "500"},
                       {"useOwnBase", "0"},
                       {"fee", "0.001"},
                       {"totalBaseAmount", "0"}};
    ASSERT_EQ(call("app-quant-api/quant/saveStrategy", save).at("code").as_string(), "0");
    const auto list = call("app-quant-api/quant/getStrategyList",
                           {{"symbol", ""}, {"page", "1"}, {"pageSize", "100"}, {"status", "1"}});
    ASSERT_EQ(list.at("code").as_string(), "0");
    const auto& rows = list.at("data").at("strategyVoList").as_array();
    ASSERT_EQ(rows.size(), 1u);
    const std::string id(rows.at(0).at("id").as_string());
    EXPECT_EQ(call("app-quant-api/quant/getOrderingGridList", {{"strategyId", id}}).at("code").as_string(), "0");
    EXPECT_EQ(call("app-quant-api/quant/getFinishGridList", {{"strategyId", id}, {"page", "1"}, {"pageSize", "20"}})
                  .at("code")
                  .as_string(),
              "0");
    EXPECT_EQ(call("app-quant-api/quant/stopStrategy", {{"strategyId", id}}).at("code").as_string(), "0");
    // What no part sends is refused by the table's gate.
    EXPECT_NE(call("app-quant-api/quant/stopStrategy", {}).at("code").as_string(), "0");
    EXPECT_EQ(exchange.spot().holdings("carol").at("USDT").locked, "0");
    exchange.stop();
    EXPECT_EQ(exchange.ledger().violations(), std::vector<std::string>{});
}

}  // namespace
