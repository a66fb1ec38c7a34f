/*
 * Checks the market catalogue store in two settings. The lookup tests put a small hand-written
 * catalogue straight into a private store and ask for pairs, precisions, rates and chains,
 * fallbacks included. The online tests run the shared store against a local exchange and follow a
 * fetch through its replies, the publish flag, the rate notifications, the disk cache and the
 * refresh timer. Replies arrive on the run loop, so those tests wait for a visible effect before
 * they check anything. The last test reads the shared catalogue through the free functions that
 * take a pair.
 */
#include <gtest/gtest.h>

#include <set>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;

namespace {

// Keeps the precisions the store hands on and answers the omni switch the test sets.
class RecordingCatalogueHost final : public EXAppMarketHost {
public:
    std::map<std::string, int> precisions;
    std::string omni;
    void setCoinPrecisionMap(const std::map<std::string, int>& m) override { precisions = m; }
    std::string usdtOpenOmni() override { return omni; }
};

// Names an entry by its chain, or by the coin when it has no chain, so one list of texts can show
// coins and chains in their order.
std::vector<std::string> chainNames(const CoinListList& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c->mainChainName.empty() ? c->name : c->mainChainName);
    return out;
}

class MarketStoreLookups : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("marketlookups");
        // en_US is also the key of the "$" rate table below, which the rate tests expect to be the
        // current one.
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        // Several tests rest on the odd entries: SPARE is missing from marketSort, ETH's precision
        // is "x", ERC20's is empty, TRC20 is closed for deposits and BEP20 for withdrawals, and
        // KRW gives its precision as a number.
        store->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
          "marketSort": ["BTC", "USDT", "ETH"],
          "market": {
            "USDT": {"1": {"symbol": "ethusdt", "name": "ETH/USDT", "sort": 1},
                     "2": {"symbol": "btcusdt", "name": "BTC/USDT", "sort": 2},
                     "3": {"symbol": "ltcusdt", "name": "LTC/USDT", "sort": 3}},
            "BTC": {"1": {"symbol": "ltcbtc", "name": "LTC/BTC", "sort": 1}},
            "ETH": {"1": {"symbol": "dotEth", "name": "DOT/ETH", "sort": 1}},
            "SPARE": {"1": {"symbol": "aaaspare", "name": "AAA/SPARE"}}
          },
          "coinList": {"a": {"name": "BTC", "showPrecision": "6", "sort": 1},
                       "b": {"name": "ETH", "showPrecision": "x", "sort": 2},
                       "c": {"name": "USDT", "showPrecision": "2", "sort": 3},
                       "d": {"name": "DOT", "showPrecision": 5, "sort": 4}},
          "followCoinList": {"usdt": {
              "1": {"name": "USDT", "mainChainName": "ERC20", "showPrecision": "", "depositOpen": "1", "withdrawOpen": "1", "sort": 1},
              "2": {"name": "USDT", "mainChainName": "Omni", "showPrecision": "4", "depositOpen": "1", "withdrawOpen": "1", "sort": 2},
              "3": {"name": "USDT", "mainChainName": "TRC20", "showPrecision": "4", "depositOpen": "0", "withdrawOpen": "1", "sort": 3},
              "4": {"name": "USDT", "mainChainName": "BEP20", "showPrecision": "4", "depositOpen": "1", "withdrawOpen": "0", "sort": 4}}},
          "rate": {"en_US": {"lang_logo": "$", "lang_coin": "USD", "coin_precision": "3", "BTC": "43000.5", "ETH": 2300.25},
                   "KRW": {"lang_logo": "W", "lang_coin": "KRW", "coin_precision": 0, "BTC": "57000000"}}
        })")
                                                                              ->object()));
    }
    std::shared_ptr<RecordingCatalogueHost> host = std::make_shared<RecordingCatalogueHost>();
    // Member order matters: the scope is built from host and is in place before the store below is
    // created, and the members are destroyed in reverse.
    ScopedAppMarketHost hostScope{host};

    // A store of the test's own, so nothing set here reaches the shared one.
    std::shared_ptr<EXAppMarketManager> store = EXAppMarketManager::create();
};

}  // namespace

TEST_F(MarketStoreLookups, PairForCoinWalksQuotesInDisplayOrderAndFallsBackToBtcUsdt) {
    struct Case {
        const char* coin;
        const char* pair;
    };
    // LTC is listed under both BTC and USDT, so the order of the walk decides. USDT and XYZ are
    // the base coin of no pair and get the fallback.
    for (const auto& c : std::vector<Case>{{"LTC", "LTC/BTC"},  // BTC comes first in the display order
                                           {"ETH", "ETH/USDT"},
                                           {"DOT", "DOT/ETH"},
                                           {"USDT", "BTC/USDT"},
                                           {"eth", "BTC/USDT"},  // names compare exactly
                                           {"AAA", "BTC/USDT"},  // a quote missing from the display order is not walked
                                           {"XYZ", "BTC/USDT"}}) {
        EXPECT_EQ(store->pairForCoin(c.coin)->name, c.pair) << c.coin;
    }
    // The same record the catalogue lists, not a copy.
    EXPECT_EQ(store->pairForCoin("ETH"), store->marketVm->market.at("USDT")[0]);

    // With no catalogue even BTC/USDT cannot be found. The caller still gets a pair to
    // dereference, one with an empty name and number -1.
    auto bare = EXAppMarketManager::create();
    EXPECT_EQ(bare->pairForCoin("USDT")->name, "");
    EXPECT_EQ(bare->pairForCoin("BTC")->app_serial_number, -1);
}

TEST_F(MarketStoreLookups, PrecisionsAndRatesWithTheirFallbacks) {
    struct Precision {
        const char* coin;
        int shown;
    };
    // 8 is the fallback, both for a text that is no integer (ETH's "x") and for a name not found.
    // Names compare exactly here, so "btc" gets 8 and not BTC's 6. DOT shows that a JSON number is
    // accepted too.
    for (const auto& c :
         std::vector<Precision>{{"BTC", 6}, {"ETH", 8}, {"DOT", 5}, {"USDT", 2}, {"btc", 8}, {"NONE", 8}}) {
        EXPECT_EQ(store->coinShowPrecision(c.coin), c.shown) << c.coin;
    }
    EXPECT_EQ(store->fiatPrecision(), 3);

    struct Rate {
        const char* coin;
        const char* sign;
        const char* rate;
        int precision;
    };
    // Unlike the precision lookup, this one finds "btc" under BTC. ETH's rate was a JSON number
    // and comes out as text. A coin without a rate gives an empty sign and rate with precision 2,
    // not the table's 3.
    for (const auto& c :
         std::vector<Rate>{{"btc", "$", "43000.5", 3}, {"ETH", "$", "2300.25", 3}, {"DOT", "", "", 2}}) {
        const auto info = store->rateInfo(c.coin);
        EXPECT_EQ(info.sign, c.sign) << c.coin;
        EXPECT_EQ(info.rate, c.rate) << c.coin;
        EXPECT_EQ(info.precision, c.precision) << c.coin;
    }
    // A precision given as a number is not an integer text: 2.
    store->marketVm->currentRateMap = *store->marketVm->appCoinRate.find("KRW")->object();
    EXPECT_EQ(store->fiatPrecision(), 2);
    EXPECT_EQ(store->rateInfo("BTC").precision, 2);
    EXPECT_EQ(store->rateInfo("BTC").sign, "W");

    EXPECT_EQ(store->currencyModel("KRW").lang_logo, "W");
    // An unknown code gives a USD record, but not the loaded one: its precision is "4", where the
    // en_US table says "3".
    const auto unknown = store->currencyModel("EUR");
    EXPECT_EQ(unknown.lang_coin, "USD");
    EXPECT_EQ(unknown.coin_precision, "4");
}

TEST_F(MarketStoreLookups, ChainsForCoinByActionWithOmniOnlyWhenSwitchedOn) {
    struct Case {
        const char* coin;
        EXAssetToolBarAction action;
        const char* omni;
        std::vector<std::string> chains;
    };
    // Starting from the four USDT chains, recharge drops TRC20 (deposits closed), withdraw drops
    // BEP20 (withdrawals closed), and Omni appears only while the switch reads "1"; an empty
    // switch counts as off. The coin may be written in lower case, and one without chains gives an
    // empty list.
    const std::vector<Case> cases{
        {"USDT", EXAssetToolBarAction::none, "0", {"ERC20", "TRC20", "BEP20"}},
        {"usdt", EXAssetToolBarAction::none, "1", {"ERC20", "Omni", "TRC20", "BEP20"}},
        {"USDT", EXAssetToolBarAction::recharge, "", {"ERC20", "BEP20"}},
        {"USDT", EXAssetToolBarAction::withdraw, "1", {"ERC20", "Omni", "TRC20"}},
        {"BTC", EXAssetToolBarAction::none, "1", {}},
    };
    for (const auto& c : cases) {
        // The switch belongs to the host, so it has to be set before the store is asked.
        host->omni = c.omni;
        EXPECT_EQ(chainNames(store->chainsForCoin(c.coin, c.action)), c.chains) << c.coin << " " << c.omni;
    }
}

TEST_F(MarketStoreLookups, MergedCoinsAndPrecisionMapPreferTheChains) {
    // USDT's own entry gives way to its chains, which follow the plain coins: 4 - 1 + 4 = 7
    // entries.
    EXPECT_EQ(chainNames(store->allCoins()),
              (std::vector<std::string>{"BTC", "ETH", "DOT", "ERC20", "Omni", "TRC20", "BEP20"}));
    // USDT: 2 from the coin list, removed by the first chain's empty text, set again by the next.
    EXPECT_EQ(store->buildCoinPrecisionMap(), (std::map<std::string, int>{{"BTC", 6}, {"DOT", 5}, {"USDT", 4}}));
    // These two steps leave just ERC20. Its empty precision removes the 2 from the coin list and
    // no later chain sets a new one, so USDT drops out of the map.
    store->marketVm->followCoinList.pop_back();
    store->marketVm->followCoinList.erase(store->marketVm->followCoinList.begin() + 1,
                                          store->marketVm->followCoinList.end());
    EXPECT_EQ(store->buildCoinPrecisionMap(), (std::map<std::string, int>{{"BTC", 6}, {"DOT", 5}}));
    store->marketVm->followCoinList.clear();
    // With no chains left, USDT is listed as a plain coin again.
    EXPECT_EQ(store->allCoins().size(), 4u);
}

namespace {

// The store against the local exchange, on a data folder of its own.
class MarketStoreOnline : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("marketstore");
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        // Requests have to go to the local server, so the address is set after the exchange has
        // started and before a test asks for the store.
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
        ratesToken = platform::NotificationCenter::defaultCenter().addObserver(
            "AppRateUpdated", nullptr, [this](const platform::Notification&) { ++ratePosts; });
    }
    void TearDown() override { exchange.stop(); }

    // Runs the loop until the condition holds, for up to ten seconds. A timeout gives false, so
    // callers wrap it in ASSERT_TRUE to stop before they check stale state.
    bool waitFor(const std::function<bool()>& done) { return platform::RunLoop::runUntil(done, 10.0); }

    nettest::UIRecorder ui;
    // The fixed seed lets tests compare with exact values such as the BTC rate.
    ExchangeSim::Exchange exchange{
        {.seed = 5, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into exchange, so it has to be declared after it.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    int ratePosts = 0;
    platform::ObserverToken ratesToken;
};

}  // namespace

TEST_F(MarketStoreOnline, LoadsCatalogueAndRatesCachesThemAndASecondStartReadsTheCacheFirst) {
    auto host = std::make_shared<RecordingCatalogueHost>();
    ScopedAppMarketHost hostScope(host);
    // A reference, so it shows the map as it stands after the fetch.
    const auto& contractPrecisions = host->precisions;
    auto store = EXAppMarketManager::shared();
    EXPECT_TRUE(store->marketVm->marketList.empty());
    std::vector<bool> published;
    rx::DisposeBag bag;
    // Subscribing delivers the current value at once, so a finished load has published false and
    // then true.
    bag.insert(store->onMarketPublish.subscribe([&](bool v) { published.push_back(v); }));

    store->fetchMarket();
    // The hot coins come in a reply of their own, so the publish flag alone would not show that
    // they are cached.
    ASSERT_TRUE(waitFor([&] { return published.size() == 2 && EXAppCache::shared().hotCoins().has_value(); }));
    ASSERT_TRUE(waitFor([&] { return ratePosts >= 2; }));  // the market reply's tables, then the rate reply

    const auto& vm = *store->marketVm;
    EXPECT_EQ(published, (std::vector<bool>{false, true}));
    EXPECT_GE(vm.marketList.size(), 300u);
    EXPECT_EQ(vm.market.size(), 5u);
    EXPECT_EQ(vm.followCoinDict.at("USDT").size(), 4u);
    EXPECT_EQ(store->pairForCoin("ETH")->name, "ETH/USDT");
    EXPECT_EQ(store->rateInfo("BTC").rate, "43125.37");
    EXPECT_EQ(store->rateInfo("BTC").sign, "$");
    // Every coin and every chain that goes by a name of its own.
    std::set<std::string> named;
    // The precision map is keyed by coin name, so the four USDT chains count once; the set merges
    // them the same way.
    for (const auto* list : {&vm.coinList, &vm.followCoinList})
        for (const auto& coin : *list) named.insert(coin->name);
    EXPECT_EQ(contractPrecisions.size(), named.size());
    // The first rate request went out before any table was known: no code, none saved.
    EXPECT_EQ(api->lastRequest("common/rate")->textParam("fiat"), "");
    EXPECT_FALSE(platform::UserDefaults::standard().contains("userFiatSymbol"));
    EXPECT_EQ(vm.fiatSymbol, "");
    EXPECT_EQ(EXAppCache::shared().hotCoins()->size(), 6u);
    ASSERT_TRUE(EXAppCache::shared().string("appPbmarketCache"));
    // Kept as plain values to compare with the store of the next run.
    const auto pairs = vm.marketList.size();
    const auto firstPair = vm.marketList.front()->symbol;

    // A new run whose market reply is slow: the cached catalogue is there at
    // once, before the exchange answers, and the reply then replaces it.
    server.setDelay(0.3, "common/public_info_market");
    const testsupport::FreshRun restarted;
    // Set again for the new run, before its store is asked for.
    EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    const int postsBefore = ratePosts;

    auto restartedStore = EXAppMarketManager::shared();
    // Held as a pointer because identity tells the cached record from one built out of the reply,
    // even when both carry the same symbol.
    const auto cachedFirst = restartedStore->marketVm->marketList.front();
    EXPECT_EQ(restartedStore->marketVm->marketList.size(), pairs);
    EXPECT_EQ(cachedFirst->symbol, firstPair);
    EXPECT_EQ(restartedStore->pairForCoin("ETH")->name, "ETH/USDT");
    EXPECT_EQ(restartedStore->rateInfo("BTC").rate, "43125.37");
    EXPECT_EQ(restartedStore->onMarketPublish.value(), false);
    // Loading the cached tables posts one rate update, before any request is made.
    EXPECT_EQ(ratePosts, postsBefore + 1);
    // The refresh timer is started by fetchMarket, not by loading the cache.
    EXPECT_FALSE(restartedStore->timer);

    restartedStore->fetchMarket();
    // Calling fetchMarket does not empty the store: the cached records stay until the reply has
    // been handled.
    EXPECT_EQ(restartedStore->marketVm->marketList.front(), cachedFirst);
    ASSERT_TRUE(waitFor([&] { return restartedStore->onMarketPublish.value(); }));
    // Same first symbol and same count, but a different object: the reply has replaced the cached
    // catalogue.
    EXPECT_NE(restartedStore->marketVm->marketList.front(), cachedFirst);
    EXPECT_EQ(restartedStore->marketVm->marketList.front()->symbol, firstPair);
    EXPECT_EQ(restartedStore->marketVm->marketList.size(), pairs);
}

TEST_F(MarketStoreOnline, RatesRefreshEveryMinuteOnOneTimerWithTheSavedCode) {
    // Saved before the store is first used, so even the first rate request carries the code.
    platform::UserDefaults::standard().set("userFiatSymbol", platform::Value("EUR"));
    auto store = EXAppMarketManager::shared();
    store->fetchMarket();
    // Two posts make one full refresh: the tables in the market reply, then the rate reply.
    ASSERT_TRUE(waitFor([&] { return store->onMarketPublish.value() && ratePosts == 2; }));
    EXPECT_EQ(api->lastRequest("common/rate")->textParam("fiat"), "EUR");
    const auto firstTimer = store->timer;
    ASSERT_TRUE(firstTimer);

    store->fetchMarket();  // a second refresh keeps the one timer
    EXPECT_EQ(store->timer, firstTimer);
    // The second fetch adds two more posts. Both must be in before the count is taken, or a late
    // one would pass for a tick of the timer.
    ASSERT_TRUE(waitFor([&] { return ratePosts >= 4; }));

    // The next tick comes only after a minute of the clock, then one each minute.
    const int posts = ratePosts;
    // At 59 seconds nothing may be due, and runPending gives a tick that came too early the chance
    // to show. One more second completes the minute.
    platform::RunLoop::advance(59.0);
    platform::RunLoop::runPending();
    EXPECT_EQ(ratePosts, posts);
    platform::RunLoop::advance(1.0);
    // The count must be exactly one higher; a second timer left by the second fetch would add a
    // post of its own.
    ASSERT_TRUE(waitFor([&] { return ratePosts == posts + 1; }));
    platform::RunLoop::advance(60.0);
    ASSERT_TRUE(waitFor([&] { return ratePosts == posts + 2; }));
    EXPECT_EQ(platform::UserDefaults::standard().object("userFiatSymbol")->toText(), "EUR");
    EXPECT_EQ(store->marketVm->appCoinRate.find("EUR")->find("lang_coin")->toText(), "EUR");
}

TEST_F(MarketStoreOnline, RefusedRepliesLeaveCatalogueRatesAndCacheAsTheyWere) {
    auto store = EXAppMarketManager::shared();
    // All three requests of a fetch are refused: catalogue, rates and recommended coins.
    api->forceCode("500", "busy", "common/public_info_market");
    api->forceCode("500", "busy", "common/rate");
    api->forceCode("500", "busy", "common/recommend_coin");
    store->fetchMarket();
    // Each refusal reaches the common handler, which shows its message.
    ASSERT_TRUE(waitFor([&] { return ui.toasts.size() == 3; }));
    EXPECT_TRUE(store->marketVm->marketList.empty());
    EXPECT_FALSE(store->onMarketPublish.value());
    EXPECT_EQ(ratePosts, 0);
    EXPECT_FALSE(EXAppCache::shared().string("appPbmarketCache"));
    EXPECT_FALSE(EXAppCache::shared().string("appHotCoinCache"));
}

TEST(MarketStoreCoinRecords, PairFindsItsCoinsInTheSharedCatalogueOrADefault) {
    // There is no fixture here, so the shared store gets its empty data folder by hand before
    // first use.
    storetest::freshDataFolder("marketcoins");
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
      "coinList": {"b": {"name": "BTC", "showPrecision": "6"}},
      "followCoinList": {"USDT": {"1": {"name": "USDT", "mainChainName": "TRC20", "showPrecision": "4"}}}})")
                                                                                                 ->object()));
    CoinMapEntity pair = makeRecordFromJson<CoinMapEntity>(R"({"name": "BTC/USDT"})").value();
    // The two functions look at different sides of the pair: coinListEntity finds the base coin
    // BTC with precision 6, marketEntity the quote coin USDT, here through its TRC20 chain.
    EXPECT_EQ(coinListEntity(pair).showPrecision, "6");
    EXPECT_EQ(marketEntity(pair).mainChainName, "TRC20");
    // EUR is not in the catalogue, so a default record comes back, with an empty name and the
    // precision text "0".
    pair = makeRecordFromJson<CoinMapEntity>(R"({"name": "DOGE/EUR"})").value();
    EXPECT_EQ(marketEntity(pair).name, "");
    EXPECT_EQ(marketEntity(pair).showPrecision, "0");
}
