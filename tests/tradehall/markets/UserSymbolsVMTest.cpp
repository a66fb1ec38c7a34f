/*
 * Exercises the favourites store, which keeps the device's list of pairs in step with the list a
 * server holds for the logged-in user. The first group feeds replies straight into
 * applyServerList, or changes favourites while logged out, and reads the result back from
 * XUserDefault. The second group runs the same store against a local exchange and also compares
 * the server's list and the requests sent. Device list, token and market catalogue are shared
 * state outside the store, so they must be set up before it fetches or reconciles. didComplete
 * signals a reconciliation that went through, whereas a change reports through its own callback.
 */
#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/Favourites.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;

namespace {

// Three pairs are usable. ghostusdt has an empty name and is expected to be treated as unlisted,
// like nopeusdt and zzzusdt, which do not appear here at all.
constexpr const char* kFavouriteCatalogue = R"({
  "marketSort": ["USDT"],
  "market": {"USDT": {
    "1": {"symbol": "btcusdt", "name": "BTC/USDT"},
    "2": {"symbol": "ethusdt", "name": "ETH/USDT"},
    "3": {"symbol": "ltcusdt", "name": "LTC/USDT"},
    "4": {"symbol": "ghostusdt", "name": ""}}}
})";

using Symbols = std::vector<std::string>;

// Writes under the key that getCollectionCoinMap reads back. ASSERT_TRUE needs a void function and
// leaves just this helper on failure, not the calling test.
void setDeviceList(const Symbols& symbols) {
    platform::Value::Array list;
    for (const auto& s : symbols) list.emplace_back(s);
    ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::move(list)), "collectionCoinMap").ok());
}

void logIn(const std::string& token) {
    ASSERT_TRUE(XUserDefault::setObject(platform::Value(token), "token").ok());
}

CoinMapEntity pairOf(const std::string& symbol) {
    CoinMapEntity pair;
    pair.symbol = symbol;
    return pair;
}

// Keeps the keys of the success messages shown.
class FavouriteToastRecorder final : public XUserDefaultUI {
public:
    // Keeps a reference, so the vector must outlive the recorder.
    explicit FavouriteToastRecorder(std::vector<std::string>& keys) : keys_(keys) {}
    void showSuccess(const std::string& textKey) override { keys_.push_back(textKey); }

private:
    std::vector<std::string>& keys_;
};

class Favourites : public ::testing::Test {
protected:
    void SetUp() override { markettest::loadCatalogue("favourites", kFavouriteCatalogue); }
    // Declared before toastRecorder, because members are built in order and destroyed in reverse:
    // the vector exists before the recorder refers to it and is still there when the recorder
    // goes.
    std::vector<std::string> toasts;
    ScopedXUserDefaultUI toastRecorder{std::make_shared<FavouriteToastRecorder>(toasts)};
};

// Reconciliation of one list reply against the device list.
TEST_F(Favourites, ServerListReconcilesWithTheDeviceList) {
    struct Row {
        const char* name;
        Symbols device;
        const char* reply;
        Symbols expected;
        // Whether didComplete is expected to fire, once, for this reply.
        bool completes;
    };
    // Status "0" merges and "1" lets the server's list win. In the first row the device's btcusdt
    // and ETHUSDT come first, the latter lowercased, then the server's ltcusdt is appended and its
    // ethusdt is not repeated. For a synced list the order is ignored in the comparison, so the
    // same pairs in another order leave the device untouched. An unlisted symbol in the reply
    // still causes a rewrite and a completion, even though the resulting list is the same. A
    // synced reply without symbols counts as an empty list, whereas a reply without data is
    // ignored.
    const Row rows[] = {
        {"first sync merges device and server",
         {"btcusdt", "ETHUSDT"},
         R"({"data": {"symbols": ["ethusdt", "ltcusdt"], "sync_status": "0"}})",
         {"btcusdt", "ethusdt", "ltcusdt"},
         true},
        {"first sync drops unlisted symbols",
         {"nopeusdt", "btcusdt"},
         R"({"data": {"symbols": ["ghostusdt"], "sync_status": "0"}})",
         {"btcusdt"},
         true},
        {"synced list in another order changes nothing",
         {"ethusdt", "btcusdt"},
         R"({"data": {"symbols": ["btcusdt", "ethusdt"], "sync_status": "1"}})",
         {"ethusdt", "btcusdt"},
         false},
        {"synced list with an unlisted symbol rewrites",
         {"btcusdt"},
         R"({"data": {"symbols": ["btcusdt", "zzzusdt"], "sync_status": "1"}})",
         {"btcusdt"},
         true},
        {"synced list replaces the device list",
         {"btcusdt", "ltcusdt"},
         R"({"data": {"symbols": ["ethusdt"], "sync_status": "1"}})",
         {"ethusdt"},
         true},
        {"synced empty list empties the device", {"btcusdt"}, R"({"data": {"sync_status": "1"}})", {}, true},
        {"other status changes nothing",
         {"btcusdt"},
         R"({"data": {"symbols": ["ethusdt"], "sync_status": "2"}})",
         {"btcusdt"},
         false},
        {"no data changes nothing", {"btcusdt"}, R"({"symbols": ["ethusdt"], "sync_status": "1"})", {"btcusdt"}, false},
        {"not JSON changes nothing", {"btcusdt"}, "<html>", {"btcusdt"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setDeviceList(row.device);
        // A new store for each row keeps the state of one reply from reaching the next.
        auto store = UserSymbolsVM::create();
        int completions = 0;
        store->didComplete = [&] { ++completions; };
        store->applyServerList(row.reply);
        EXPECT_EQ(XUserDefault::getCollectionCoinMap(), row.expected);
        EXPECT_EQ(completions, row.completes ? 1 : 0);
    }
}

// Before the catalogue loads every symbol reads as unlisted: reconciling then
// wiped the device-only favourites before they were ever uploaded.
TEST_F(Favourites, NothingIsReconciledBeforeTheCatalogueHasLoaded) {
    // SetUp has already loaded the catalogue, so an empty model is put in its place.
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel{});
    for (const char* status : {"0", "1"}) {
        SCOPED_TRACE(status);
        setDeviceList({"btcusdt", "ethusdt"});
        auto store = UserSymbolsVM::create();
        int completions = 0;
        store->didComplete = [&] { ++completions; };
        store->applyServerList(std::string(R"({"data": {"symbols": ["ltcusdt"], "sync_status": ")") + status + "\"}}");
        EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (Symbols{"btcusdt", "ethusdt"}));
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(Favourites, LoggedOutChangesStayOnTheDeviceAndSucceed) {
    setDeviceList({"btcusdt"});
    auto store = UserSymbolsVM::create();
    std::vector<bool> results;
    const auto record = [&](bool ok) { results.push_back(ok); };
    store->updateFavorites(UserSymbolsAction::add, {pairOf("btcusdt")}, record);  // already listed
    store->updateFavorites(UserSymbolsAction::add, {pairOf("ethusdt")}, record);
    store->updateFavorites(UserSymbolsAction::remove, {pairOf("btcusdt")}, record);
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (Symbols{"ethusdt"}));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
    // The device list's own toast for a real change, then the store's each time.
    EXPECT_EQ(toasts, (std::vector<std::string>{"kline_tip_addCollectionSuccess", "kline_tip_addCollectionSuccess",
                                                "kline_tip_addCollectionSuccess", "kline_tip_removeCollectionSuccess",
                                                "kline_tip_removeCollectionSuccess"}));

    // A replacement takes over the given order, ltcusdt first, and drops ethusdt.
    store->updateFavorites(UserSymbolsAction::replace, {pairOf("ltcusdt"), pairOf("btcusdt")}, record);
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (Symbols{"ltcusdt", "btcusdt"}));

    int completions = 0;
    store->didComplete = [&] { ++completions; };
    store->fetchFavorites();  // nothing while logged out
    // Gives a late callback time to arrive before its absence is checked.
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(completions, 0);
}

// The store against the local exchange's favourites of one user.
class FavouritesOnline : public Favourites {
protected:
    // The token has to match on both sides: the exchange accepts it as valid and the device stores
    // it as the login. The host is taken from the server once the exchange has started.
    void SetUp() override {
        Favourites::SetUp();
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        favourites = simtest::held(exchange.favourites());
        api->setValidToken("tok-fav");
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
        logIn("tok-fav");
    }
    // Stops the exchange before the base fixture is torn down.
    void TearDown() override {
        exchange.stop();
        Favourites::TearDown();
    }
    // Runs the loop while waiting, so that replies can be delivered. Callers assert the result,
    // which turns a timeout into a failure.
    bool waitFor(const std::function<bool()>& done) { return platform::RunLoop::runUntil(done, 10.0); }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into exchange and must therefore stay declared after it.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Favourites> favourites;
};

TEST_F(FavouritesOnline, FirstSyncMergesThenUploadsTheDeviceOnlyPairs) {
    setDeviceList({"btcusdt", "ethusdt"});
    // The last argument marks the server's list as not yet synced, which leads to the merge.
    favourites->setFavourites("tok-fav", {"ethusdt", "ltcusdt"}, false);
    auto store = UserSymbolsVM::create();
    int completions = 0;
    store->didComplete = [&] { ++completions; };
    store->fetchFavorites();
    // Waits for the server's synced flag instead of didComplete, since the upload checked below
    // follows the merge.
    ASSERT_TRUE(waitFor([&] { return favourites->synced("tok-fav"); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (Symbols{"btcusdt", "ethusdt", "ltcusdt"}));
    EXPECT_EQ(api->lastRequest("optional/update_symbol")->textParam("operationType"), "0");
    // ethusdt is on both sides, so btcusdt alone is uploaded. The two lists end with the same
    // pairs in different order: the device puts its own first, the server appends the newcomer.
    EXPECT_EQ(api->lastRequest("optional/update_symbol")->textParam("symbols"), "btcusdt");
    EXPECT_EQ(favourites->favourites("tok-fav"), (Symbols{"ethusdt", "ltcusdt", "btcusdt"}));
}

TEST_F(FavouritesOnline, FetchBeforeTheCatalogueMergesOnceItHasLoaded) {
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel{});
    setDeviceList({"btcusdt", "ethusdt"});
    favourites->setFavourites("tok-fav", {"ltcusdt"}, false);
    auto store = UserSymbolsVM::create();
    int completions = 0;
    store->didComplete = [&] { ++completions; };
    store->fetchFavorites();
    // The request must have reached the exchange before the catalogue is applied, or the test
    // would not cover a fetch that came too early.
    ASSERT_TRUE(waitFor([&] { return api->lastRequest("optional/list_symbol").has_value(); }));

    // fetchFavorites is not called again, so the store itself has to take up the merge once the
    // manager applies the model.
    EXAppMarketManager::shared()->applyMarketModel(
        EXAppMarketModel::fromDictionary(*platform::json::parse(kFavouriteCatalogue)->object()));
    ASSERT_TRUE(waitFor([&] { return favourites->synced("tok-fav"); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (Symbols{"btcusdt", "ethusdt", "ltcusdt"}));
    EXPECT_EQ(favourites->favourites("tok-fav"), (Symbols{"ltcusdt", "btcusdt", "ethusdt"}));
}

TEST_F(FavouritesOnline, ChangesGoToTheServerAndARefusalIsNotRolledBack) {
    favourites->setFavourites("tok-fav", {"ethusdt"}, true);
    setDeviceList({"ethusdt"});
    auto store = UserSymbolsVM::create();
    std::vector<bool> results;
    const auto record = [&](bool ok) { results.push_back(ok); };

    store->updateFavorites(UserSymbolsAction::add, {pairOf("btcusdt")}, record);
    ASSERT_TRUE(waitFor([&] { return results.size() == 1; }));
    EXPECT_TRUE(results[0]);
    EXPECT_EQ(toasts, (std::vector<std::string>{"kline_tip_addCollectionSuccess", "kline_tip_addCollectionSuccess"}));
    EXPECT_EQ(favourites->favourites("tok-fav"), (Symbols{"ethusdt", "btcusdt"}));

    // Refuses just the endpoint for single changes; the replacement further down uses
    // optional/update_all_symbol and succeeds.
    api->forceCode("10001", "refused", "optional/update_symbol");
    store->updateFavorites(UserSymbolsAction::remove, {pairOf("ethusdt")}, record);
    ASSERT_TRUE(waitFor([&] { return results.size() == 2; }));
    // The callback reports the failure and no message is shown. The device has already dropped
    // ethusdt and leaves it dropped, so the two lists differ until a later fetch or replacement.
    EXPECT_FALSE(results[1]);
    EXPECT_TRUE(ui.toasts.empty());
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (Symbols{"btcusdt"}));

    // An empty replacement is a valid request: it sends an empty symbols text and clears the
    // server's list.
    store->updateFavorites(UserSymbolsAction::replace, {}, record);
    ASSERT_TRUE(waitFor([&] { return results.size() == 3; }));
    EXPECT_TRUE(results[2]);
    EXPECT_EQ(api->lastRequest("optional/update_all_symbol")->textParam("symbols"), "");
    EXPECT_TRUE(favourites->favourites("tok-fav").empty());

    // The next fetch brings the server's list back to the device.
    favourites->setFavourites("tok-fav", {"ethusdt", "btcusdt"}, true);
    int completions = 0;
    store->didComplete = [&] { ++completions; };
    store->fetchFavorites();
    ASSERT_TRUE(waitFor([&] { return completions == 1; }));
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (Symbols{"ethusdt", "btcusdt"}));
}

}  // namespace
