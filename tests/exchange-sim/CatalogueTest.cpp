#include <gtest/gtest.h>

#include <boost/json/serialize.hpp>
#include <cmath>
#include <set>
#include <string>

#include "exchange-sim/catalogue/Catalogue.hpp"

using ExchangeSim::Catalogue;
using ExchangeSim::CatalogueOptions;

TEST(Catalogue, SameSeedSameCatalogueOtherSeedAnother) {
    const auto a = boost::json::serialize(Catalogue({.seed = 3}).marketReply());
    EXPECT_EQ(a, boost::json::serialize(Catalogue({.seed = 3}).marketReply()));
    EXPECT_NE(a, boost::json::serialize(Catalogue({.seed = 4}).marketReply()));
}

TEST(Catalogue, RequestedSizeWithPairsUnderEveryQuoteAndChainedCoins) {
    const auto reply =
        Catalogue({.seed = 1, .coins = 1500, .quotes = 10, .pairs = 3000, .multiChainCoins = 300}).marketReply();
    const auto& market = reply.at("market").as_object();
    EXPECT_EQ(market.size(), 10u);
    EXPECT_EQ(reply.at("marketSort").as_array().size(), 10u);
    std::size_t pairs = 0;
    std::set<std::string> names;
    for (const auto& quote : market) {
        EXPECT_GT(quote.value().as_object().size(), 0u) << quote.key();
        pairs += quote.value().as_object().size();
        for (const auto& p : quote.value().as_object()) {
            const std::string name(p.value().at("name").as_string());
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_EQ(name.substr(name.find('/') + 1), std::string(quote.key()));
        }
    }
    EXPECT_GE(pairs, 3000u);
    EXPECT_LE(pairs, 3010u);
    EXPECT_EQ(reply.at("coinList").as_object().size(), 1500u);
    EXPECT_EQ(reply.at("followCoinList").as_object().size(), 300u);
    EXPECT_EQ(reply.at("followCoinList").at("USDT").as_object().size(), 4u);
}

TEST(Catalogue, RatesHaveLanguageTablesAndTheAskedFiat) {
    Catalogue catalogue;
    const auto usd = catalogue.rateReply("").at("rate").as_object();
    EXPECT_TRUE(usd.contains("en_US"));
    EXPECT_FALSE(usd.contains("EUR"));
    const auto eur = catalogue.rateReply("EUR").at("rate").as_object();
    ASSERT_TRUE(eur.contains("EUR"));
    EXPECT_EQ(eur.at("EUR").at("lang_coin").as_string(), "EUR");
    EXPECT_EQ(eur.at("en_US").at("BTC").as_string(), "43125.37");
    EXPECT_FALSE(catalogue.recommendReply().at("recommendCoin").as_string().empty());
}

TEST(Catalogue, AFiatTableComesOnlyForAFiatOfOursBesideTheLanguageTables) {
    const Catalogue catalogue;
    const auto languages = catalogue.rateReply("").at("rate").as_object().size();
    const struct {
        const char* fiat;
        bool added;
    } cases[] = {{"", false}, {"EUR", true}, {"USD", true}, {"eur", false}, {"XYZ", false}, {"en_US", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fiat);
        const auto rate = catalogue.rateReply(c.fiat).at("rate").as_object();
        EXPECT_EQ(rate.size(), languages + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(rate.at(c.fiat).at("lang_coin").as_string(), c.fiat);
        }
    }
}

TEST(Catalogue, RecommendedPairsAreListedAndQuotedAtTheirStartPrices) {
    const Catalogue catalogue({.seed = 5});
    const auto quotes = catalogue.pairQuotes();
    const auto reply = catalogue.recommendSymbolReply();
    const auto& list = reply.at("recommendSymbolList").as_array();
    ASSERT_FALSE(list.empty());
    for (const auto& entry : list) {
        const std::string symbol(entry.at("symbol").as_string());
        SCOPED_TRACE(symbol);
        ASSERT_TRUE(quotes.contains(symbol));
        const auto& quote = quotes.at(symbol);
        EXPECT_EQ(std::string(entry.at("name").as_string()), quote.base + "/" + quote.quote);
        const std::string close(entry.at("close").as_string());
        const auto point = close.find('.');
        EXPECT_EQ(point == std::string::npos ? 0 : static_cast<int>(close.size() - point - 1), quote.precision);
        EXPECT_NEAR(std::stod(close), quote.price, std::pow(10.0, -quote.precision));
    }
    // Every quoted pair is listed, under its own quote market (the leveraged
    // tokens are listed without trading rules).
    std::size_t quoted = 0;
    const auto listing = catalogue.marketReply();
    for (const auto& [market, pairs] : listing.at("market").as_object()) {
        for (const auto& [symbol, pair] : pairs.as_object()) {
            const auto quote = quotes.find(std::string(symbol));
            if (quote == quotes.end()) continue;
            ++quoted;
            EXPECT_EQ(quote->second.quote, std::string(market)) << symbol;
        }
    }
    EXPECT_EQ(quoted, quotes.size());
}
