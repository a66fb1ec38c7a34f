/*
 * Checks the arithmetic behind the order form, which takes and returns decimal texts, and then the
 * rule that offers a best price to the form. The form functions are plain calls fed from tables of
 * cases: the largest amount, the slider's share of it, the unit, the total and the fiat worth. An
 * unset result means there is nothing to write, which differs from "0" and from the unknown mark
 * "--". The last test creates a trade area per case and listens to its two suggestion streams.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tradehall/trade/EXTradeAreaBase.hpp"
#include "tradehall/trade/TradeOrderFormRules.hpp"

using namespace Tradehall;
namespace form = Tradehall::TradeOrderForm;

namespace {

// The price and volume fields of a pair hold numbers of decimals here, not amounts.
CoinMapEntity formTestPair(const std::string& pricePrecision, const std::string& volumePrecision) {
    CoinMapEntity pair;
    pair.symbol = "btcusdt";
    pair.coinName = "BTC";
    pair.marketName = "USDT";
    pair.price = pricePrecision;
    pair.volume = volumePrecision;
    return pair;
}

}  // namespace

TEST(TradeOrderForm, HundredPercentIsTheBalanceTheOrderSpends) {
    EXCurrentEntrustArr balances;
    balances.baseCoinBalance = "0.5";
    balances.countCoinBalance = "100";
    const auto pair = formTestPair("2", "3");
    using W = EXTradeOrderWay;
    using A = EXTradeOrderAction;
    // A limit buy divides the quote balance by the price and cuts: 100 / 30 gives 3.333 at three
    // decimals. An empty price text yields "0", whereas a missing one yields no value, so the
    // caller leaves the old maximum alone.
    struct Case {
        const char* what;
        W way;
        A action;
        std::optional<std::string> price;
        std::optional<std::string> max;
    } cases[] = {
        {"limit buy: money over price at the volume's decimals", W::limit, A::buy, "20", "5"},
        {"limit buy cut down", W::limit, A::buy, "30", "3.333"},
        {"limit buy with an empty price", W::limit, A::buy, "", "0"},
        {"limit buy at price zero", W::limit, A::buy, "0", "0"},
        {"limit buy without price text keeps the old maximum", W::limit, A::buy, std::nullopt, std::nullopt},
        {"market buy: the whole quote balance", W::market, A::buy, std::nullopt, "100"},
        {"limit sell: the base balance", W::limit, A::sell, "20", "0.5"},
        {"market sell: the base balance", W::market, A::sell, std::nullopt, "0.5"},
    };
    for (const auto& c : cases) {
        // Compared as optionals, so an unset maximum can't pass for "0".
        EXPECT_EQ(form::percentMax(c.way, c.action, balances, c.price, pair), c.max) << c.what;
    }
}

TEST(TradeOrderForm, SliderAmountIsCutToTheAmountFieldsOwnDecimals) {
    const auto bitcoins = formTestPair("2", "4");
    const auto wholeUnits = formTestPair("4", "0");
    using W = EXTradeOrderWay;
    using A = EXTradeOrderAction;
    // Amounts are cut and not rounded, so an order never exceeds the balance: 33 percent of 0.0099
    // is 0.003267 and becomes 0.0032, and 33 percent of 10 is 3.3 and becomes 3. The decimals come
    // from the pair's volume, except in a market buy, which uses those of the price.
    struct Case {
        const char* what;
        std::string max;
        int percent;
        std::string decimals;
        std::optional<std::string> amount;
    } cases[] = {
        {"5 x 0.33 at three decimals", "5", 33, form::amountDecimals(formTestPair("2", "3"), W::limit, A::buy), "1.65"},
        // Cut to two decimals whatever the pair, a small balance became nothing.
        {"all of 0.005 BTC", "0.005", 100, form::amountDecimals(bitcoins, W::limit, A::sell), "0.005"},
        {"a third of 0.0099 BTC", "0.0099", 33, form::amountDecimals(bitcoins, W::limit, A::sell), "0.0032"},
        // ... and a whole-number pair got fractions.
        {"a third of 10 whole units", "10", 33, form::amountDecimals(wholeUnits, W::limit, A::sell), "3"},
        {"a market buy counts money at the price's decimals", "100.5678", 50,
         form::amountDecimals(wholeUnits, W::market, A::buy), "50.2839"},
        {"zero percent", "5", 0, "3", "0"},
        {"decimals that are no number", "5", 50, "x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(form::sliderAmount(c.max, c.percent, c.decimals), c.amount) << c.what;
    }
    // A market buy is entered in the money spent; the other ways count the coin.
    EXPECT_EQ(form::amountUnit(bitcoins, W::market, A::buy), "USDT");
    EXPECT_EQ(form::amountUnit(bitcoins, W::market, A::sell), "BTC");
    EXPECT_EQ(form::amountUnit(bitcoins, W::limit, A::buy), "BTC");
}

TEST(TradeOrderForm, TotalAndFiatValue) {
    // The total is cut as well, 0.999 at no decimals giving 0, and padded to its decimals, 2
    // giving 2.00. A missing factor shows "--", while unreadable decimals give no value.
    struct Case {
        std::string price, volume, decimals;
        std::optional<std::string> total;
    } cases[] = {
        {"0.1234", "3", "2", "0.37"}, {"2", "1", "2", "2.00"}, {"0.999", "1", "0", "0"},
        {"", "3", "2", "--"},         {"1", "", "2", "--"},    {"1", "3", "x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(form::orderTotal(c.price, c.volume, c.decimals), c.total) << c.price << " x " << c.volume;
    }
    // Here trailing zeros are not padded: 2 x 7.1 reads 14.2 although two decimals are allowed.
    // More digits are cut to two.
    EXPECT_EQ(form::fiatValue("2", "¥", "7.1", 2), "≈¥14.2");
    EXPECT_EQ(form::fiatValue("0.1234", "$", "1", 2), "≈$0.12");
    // A rate past any figure, or none, leaves the worth unknown.
    for (const char* rate : {"1e400", "NaN", "inf", "", "-1"})
        EXPECT_EQ(form::fiatValue("42989.99", "$", rate, 2), "≈$--") << rate;
    // The amount can be too large for a double just as the rate can, and ends in the same unknown
    // mark.
    EXPECT_EQ(form::fiatValue("1e400", "$", "1", 2), "≈$--");
}

TEST(TradeAreaSuggestion, BestPriceIsOfferedOnlyWithinTwoPercentOfTheLatest) {
    // The distance is measured against the best price and must stay below 2 percent: 2 / 100 is
    // exactly 2 and is refused, though 2 / 102 against the latest price would pass. A best price
    // of zero is never offered, which also keeps it from being a divisor.
    struct Case {
        const char* what;
        std::optional<std::string> best;
        std::optional<std::string> now;
        bool offered;
    } cases[] = {
        {"1.9 %", "100", "101.9", true},
        {"exactly 2 %", "100", "102", false},
        {"1.5 % below", "100", "98.5", true},
        {"equal", "100", "100", true},
        {"no latest price", "100", std::nullopt, false},
        {"no best price", std::nullopt, "100", false},
        {"best price zero", "0", "100", false},
        {"best price zero and latest zero", "0", "0", false},
    };
    for (const auto& c : cases) {
        auto area = EXTradeAreaBase::create(CoinMapEntity{}, EXTradeOrderType::exchange, EXTradeHeaderLayout::vertical,
                                            EXTradeOrderAction::buy);
        std::vector<std::string> buys;
        std::vector<std::string> sells;
        auto a = area->suggestBuy.subscribe([&](const std::string& p) { buys.push_back(p); });
        auto b = area->suggestSell.subscribe([&](const std::string& p) { sells.push_back(p); });
        // Both sides get the same best price, so one expectation serves the buy and the sell
        // stream.
        area->firstSell = c.best;
        area->firstBuy = c.best;
        area->priceNow = c.now;
        area->suggestBuyFromFirstSell();
        area->suggestSellPrice();
        // The best price is read only for offered cases, and those all have one.
        const auto expected = c.offered ? std::vector<std::string>{*c.best} : std::vector<std::string>{};
        EXPECT_EQ(buys, expected) << c.what;
        EXPECT_EQ(sells, expected) << c.what;
        // The handlers refer to the two lists of this round, so they are detached before the lists
        // go out of scope.
        a.dispose();
        b.dispose();
    }
}
