/*
 * Drives the market view model with whole catalogue replies and reads back the lists, per-quote
 * maps and rate table it builds. A reply is parsed into a market model, handed to
 * setMarketModel(), and the public fields of the view model are compared as plain symbol or name
 * lists. The fixture also counts the "AppRateUpdated" notifications, because a rate change must be
 * announced as well as stored. Later tests apply a second reply, call updateRate() directly and
 * clear the lists.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"

using namespace Tradehall;

namespace {

// The text must be a JSON dictionary, as its object is dereferenced to build the model.
EXAppMarketModel marketReply(const char* json) {
    auto parsed = platform::json::parse(json);
    EXPECT_TRUE(parsed) << json;
    return EXAppMarketModel::fromDictionary(*parsed->object());
}

std::vector<std::string> symbols(const CoinMapList& list) {
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(p->symbol);
    return out;
}

// The chain is appended when there is one, so two USDT entries read "USDT:ERC20" and "USDT:TRC20"
// while a plain coin stays "BTC".
std::vector<std::string> names(const CoinListList& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c->name + (c->mainChainName.empty() ? "" : ":" + c->mainChainName));
    return out;
}

class Catalogue : public ::testing::Test {
protected:
    // The language is process-wide state that decides which rate table is used, and one test below
    // changes it, so each test sets it again first. The observer captures this fixture, and its
    // token is kept as a member beside the counter.
    void SetUp() override {
        Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
        token = platform::NotificationCenter::defaultCenter().addObserver(
            "AppRateUpdated", nullptr, [this](const platform::Notification&) { ++ratePosts; });
    }

    EXAppMarketVM vm;
    int ratePosts = 0;
    platform::ObserverToken token;
};

// Holds the irregular entries the tests rely on: ethusdt under two quotes with different sort
// values, xusdt and X without a sort, and "OLD" and "BAD" whose values are no dictionaries.
constexpr const char* kFirstReply = R"({
  "marketSort": ["USDT", "BTC"],
  "market": {
    "USDT": {"a": {"symbol": "ethusdt", "name": "ETH/USDT", "sort": 2, "isOpenLever": "1", "is_grid_open": "1"},
             "b": {"symbol": "btcusdt", "name": "BTC/USDT", "sort": 1, "etfOpen": "1"},
             "c": {"symbol": "xusdt", "name": "X/USDT"}},
    "BTC": {"a": {"symbol": "ethbtc", "name": "ETH/BTC", "sort": "1", "isOpenLever": "1"},
            "b": {"symbol": "ethusdt", "name": "ETH/USDT", "sort": 0}},
    "OLD": "not a dictionary"
  },
  "coinList": {"u": {"name": "USDT", "sort": 2, "otcOpen": "1"}, "b": {"name": "BTC", "sort": 1},
               "x": {"name": "X"}, "e": {"name": "ETH", "sort": 2, "otcOpen": "1"}},
  "followCoinList": {"USDT": {"1": {"name": "USDT", "mainChainName": "TRC20", "sort": 2},
                              "2": {"name": "USDT", "mainChainName": "ERC20", "sort": 1}},
                     "BAD": 5},
  "rate": {"en_US": {"lang_coin": "USD", "BTC": "43000"}, "USD": {"lang_coin": "USD", "BTC": "43001"}}
})";

}  // namespace

TEST_F(Catalogue, ReplyBuildsSortedListsAndMapsWithEachSymbolOnce) {
    vm.setMarketModel(marketReply(kFirstReply));
    // ethusdt sits under two quotes but once in the full list (the first met survives).
    EXPECT_EQ(symbols(vm.marketList), (std::vector<std::string>{"btcusdt", "ethbtc", "ethusdt", "xusdt"}));
    // Sort 2 proves which record survived: the one under USDT, not the one under BTC with sort 0.
    EXPECT_EQ(vm.marketList[2]->doubleSort, 2.0);
    // Within a quote the pairs follow their sort, and xusdt, which has none, stands last. Coins
    // treat a missing sort the other way round, as checked below.
    EXPECT_EQ(symbols(vm.market.at("USDT")), (std::vector<std::string>{"btcusdt", "ethusdt", "xusdt"}));
    // ethusdt (0) goes before ethbtc (1), although the full list has them the other way round.
    EXPECT_EQ(symbols(vm.market.at("BTC")), (std::vector<std::string>{"ethusdt", "ethbtc"}));
    EXPECT_FALSE(vm.market.contains("OLD"));
    EXPECT_EQ(symbols(vm.leverMarketList), (std::vector<std::string>{"ethbtc", "ethusdt"}));
    // The ethusdt entry under BTC carries no isOpenLever, so this quote's margin list holds ethbtc
    // alone.
    EXPECT_EQ(symbols(vm.leverMarket.at("BTC")), (std::vector<std::string>{"ethbtc"}));
    EXPECT_EQ(symbols(vm.etfMarketList), (std::vector<std::string>{"btcusdt"}));
    EXPECT_EQ(symbols(vm.quantMarketList), (std::vector<std::string>{"ethusdt"}));
    // A quote without any grid pair gets no key at all, rather than an empty list.
    EXPECT_FALSE(vm.quantMarket.contains("BTC"));
    // A record in several lists is one shared record.
    EXPECT_EQ(vm.leverMarketList[1], vm.market.at("USDT")[1]);
    EXPECT_EQ(vm.marketList[2], vm.market.at("USDT")[1]);

    // Missing sort counts 0 and goes first; equal keys keep the reply's order.
    EXPECT_EQ(names(vm.coinList), (std::vector<std::string>{"X", "BTC", "USDT", "ETH"}));
    EXPECT_EQ(names(vm.otcCoinList), (std::vector<std::string>{"USDT", "ETH"}));
    // The chains of a coin are ordered by sort, so ERC20 (1) precedes TRC20 (2) despite the
    // reply's order.
    EXPECT_EQ(names(vm.followCoinList), (std::vector<std::string>{"USDT:ERC20", "USDT:TRC20"}));
    // "BAD" holds a number, so it makes no entry.
    EXPECT_EQ(vm.followCoinDict.size(), 1u);
    EXPECT_EQ(names(vm.followCoinDict.at("USDT")), (std::vector<std::string>{"USDT:ERC20", "USDT:TRC20"}));

    // zh_CN has no table: "en_US" is used even though a USD table exists.
    EXPECT_EQ(vm.currentRateMap.find("BTC")->toText(), "43000");
    EXPECT_EQ(vm.fiatSymbol, "");
    EXPECT_EQ(ratePosts, 1);
}

TEST_F(Catalogue, NextReplyDropsDelistedMarketsLapsedMarginAndOldChains) {
    vm.setMarketModel(marketReply(kFirstReply));
    // The second reply has one pair without any switches, so whatever else is still present
    // afterwards must have been left over from the first.
    vm.setMarketModel(marketReply(R"({
      "marketSort": ["USDT"],
      "market": {"USDT": {"a": {"symbol": "btcusdt", "name": "BTC/USDT"}}},
      "coinList": {"b": {"name": "BTC"}},
      "followCoinList": {"ETH": {"1": {"name": "ETH", "mainChainName": "ERC20"}}},
      "rate": {}
    })"));
    EXPECT_EQ(symbols(vm.marketList), (std::vector<std::string>{"btcusdt"}));
    EXPECT_EQ(vm.market.size(), 1u);
    // The maps have to be emptied along with the flat lists; otherwise a pair that lost its margin
    // switch would still be found under its quote.
    EXPECT_TRUE(vm.leverMarket.empty());
    EXPECT_TRUE(vm.quantMarket.empty());
    EXPECT_TRUE(vm.leverMarketList.empty());
    EXPECT_EQ(vm.followCoinDict.size(), 1u);
    EXPECT_FALSE(vm.followCoinDict.contains("USDT"));
    // An empty rate keeps the table in use and is still announced.
    EXPECT_EQ(vm.currentRateMap.find("BTC")->toText(), "43000");
    EXPECT_EQ(ratePosts, 2);
}

TEST_F(Catalogue, RateTableChoiceAndRatesThatAreNotTables) {
    struct Case {
        const char* language;
        const char* rate;
        const char* fiat;
        const char* expectedCoin;  // lang_coin of the table in use, "" when none
        int posts;
    };
    // The rows walk down the choice: the table of the phone language, then "en_US", then the one
    // named by the fiat code, then none. In the third row "en_US" wins over a matching KRW table.
    // In the last row "x" is no dictionary, so no table is taken and nothing is posted, although
    // "en_US" is present.
    const std::vector<Case> cases{
        {"zh_CN", R"({"zh_CN": {"lang_coin": "CNY"}, "en_US": {"lang_coin": "USD"}})", "", "CNY", 1},
        {"zh_TC", R"({"el_GR": {"lang_coin": "HKD"}, "en_US": {"lang_coin": "USD"}})", "", "HKD", 1},
        {"ko_KR", R"({"en_US": {"lang_coin": "USD"}, "KRW": {"lang_coin": "KRW"}})", "KRW", "USD", 1},
        {"ko_KR", R"({"EUR": {"lang_coin": "EUR"}})", "EUR", "EUR", 1},
        {"ko_KR", R"({"JPY": {"lang_coin": "JPY"}})", "EUR", "", 1},
        {"ko_KR", R"({"en_US": {"lang_coin": "USD"}, "x": "1"})", "USD", "", 0},
    };
    for (const auto& c : cases) {
        // A new view model for each row keeps a table chosen earlier from passing as this row's
        // result, since an unusable rate leaves the current table alone.
        EXAppMarketVM fresh;
        ratePosts = 0;
        // Set before updateRate(), which picks the table by the language in force at that moment.
        Keelbase::LanguageHandler::setPhoneLanguage(c.language);
        fresh.updateRate(*platform::json::parse(c.rate)->object(), c.fiat);
        // find() gives a null pointer when no table is in use, which the next line turns into the
        // "" of the expected column.
        const auto* coin = fresh.currentRateMap.find("lang_coin");
        EXPECT_EQ(coin ? coin->toText() : "", c.expectedCoin) << c.rate;
        EXPECT_EQ(ratePosts, c.posts) << c.rate;
        // The tables and the code are stored either way.
        EXPECT_EQ(fresh.fiatSymbol, c.fiat);
        // The size counts every entry, including the "x" that is no table.
        EXPECT_EQ(fresh.appCoinRate.size(), platform::json::parse(c.rate)->object()->size());
    }
}

TEST_F(Catalogue, ClearListsLeavesMapsAndRates) {
    vm.setMarketModel(marketReply(kFirstReply));
    vm.clearLists();
    EXPECT_TRUE(vm.marketList.empty());
    EXPECT_TRUE(vm.coinList.empty());
    EXPECT_TRUE(vm.followCoinList.empty());
    // Both quotes, USDT and BTC, remain reachable by key after the flat lists are gone.
    EXPECT_EQ(vm.market.size(), 2u);
    EXPECT_FALSE(vm.currentRateMap.empty());
}
