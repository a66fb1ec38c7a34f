#include <boost/json.hpp>

#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/assets/AssetRoutes.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "tests/journeys/Journey.hpp"

namespace journey {

namespace {

// A text that is a number nobody can hold as an amount, or one printed from such.
bool looksLikeNoNumber(const std::string& text) {
    for (const char* mark : {"NaN", "nan", "inf", "e400", "-12624", "00000000000000000000000000000"})
        if (text.find(mark) != std::string::npos) return true;
    return false;
}

std::string numberishTexts(const std::vector<Shown>& shown) {
    std::string out;
    for (const auto& s : shown)
        if (looksLikeNoNumber(s.text)) out += "  \"" + s.text + "\"\n";
    return out;
}

}  // namespace

// A balance reply that became hostile (a total of NaN, a negative balance, a
// valuation past any double): the assets page shows "--" where it cannot
// know the amount, and nothing of what came.
TEST_F(Journey, AssetsShowADoubleDashForBalancesThatAreNoAmounts) {
    namespace json = boost::json;
    auto& ex = exchange();
    ex.api().add(
        ex.server(), "finance/v5/account_balance",
        [&ex](const ExchangeSim::Request& request) {
            auto reply = ExchangeSim::AssetRoutes::spotReply(ex.assets(), request.header("exchange-token"));
            reply["totalBalance"] = "NaN";
            auto& coins = reply["allCoinMap"].as_object();
            for (auto& [name, coin] : coins) {
                auto& line = coin.as_object();
                if (name == "USDT") line["normal_balance"] = "-12624.05";
                if (name == "BTC") line["normal_balance"] = "1e400";
                line["btcValuatin"] = "inf";
                line["allBtcValuatin"] = "inf";
            }
            return ExchangeSim::success(std::move(reply));
        },
        true);

    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    settle(2);
    EXPECT_TRUE(shows("--")) << screen();
    EXPECT_EQ(numberishTexts(shown()), "") << screen();
}

// Levels without a positive price and amount never reach the spot book;
// the sound ones around them still do.
TEST_F(Journey, TheBookDropsLevelsWithoutAPositivePriceAndAmount) {
    static constexpr const char* kSoundPrice = "98765.43";
    exchange().market().setBookOverlay(
        [](const std::string& symbol, boost::json::array& asks, boost::json::array& buys) {
            if (symbol != "btcusdt") return;
            asks.insert(asks.begin(), boost::json::array{kSoundPrice, "1.5000"});
            asks.insert(asks.begin(), boost::json::array{"inf", "2"});
            asks.insert(asks.begin(), boost::json::array{"12345.67", "-5.00"});
            asks.insert(asks.begin(), boost::json::array{"1e400", "1"});
            buys.insert(buys.begin(), boost::json::array{"NaN", "1"});
            buys.insert(buys.begin(), boost::json::array{"-3", "1"});
        });
    tap("Trade");
    ASSERT_TRUE(showsSoon(kSoundPrice)) << "the sound level still shows:\n" << screen();
    settle(1);
    EXPECT_FALSE(shows("12345.67", true)) << screen();
    EXPECT_FALSE(shows("-5.00", true)) << screen();
    EXPECT_EQ(numberishTexts(shown()), "") << screen();
}

// The spot order form's available balance comes with the open orders; a
// reply that makes it negative or no number shows "--", not the text.
TEST_F(Journey, TheOrderFormShowsADoubleDashForAnAvailableBalanceThatIsNoAmount) {
    auto& ex = exchange();
    ex.api().add(
        ex.server(), "order/list/new",
        [](const ExchangeSim::Request&) {
            return ExchangeSim::success(boost::json::object{{"symbol", "btcusdt"},
                                                            {"count", "0"},
                                                            {"baseCoinBalance", "NaN"},
                                                            {"countCoinBalance", "-12.5"},
                                                            {"orderList", boost::json::array{}}});
        },
        true);
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(waitUntil([&] { return !received("order/list/new").empty(); })) << screen();
    ASSERT_TRUE(showsSoon("-- USDT")) << screen();
    EXPECT_FALSE(shows("-12.5", true)) << screen();
    tap("Sell");
    ASSERT_TRUE(showsSoon("-- BTC")) << screen();
    EXPECT_EQ(numberishTexts(shown()), "") << screen();
}

}  // namespace journey
