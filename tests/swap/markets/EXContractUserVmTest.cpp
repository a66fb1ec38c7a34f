/*
 * Drives the favourites store end to end: a change goes in through handleCoFavorite, a read
 * through getFavoriteList, and each test then compares three places that must agree, namely the
 * callback, the list kept on the device and the last list posted to the simulator. The fixture
 * seeds contracts 1 to 4 and an empty favourites list in shared singletons, so its set-up has to
 * run before each test. Whether a test calls syncAs decides the mode: without it changes stay on
 * the device, with it they are posted and can be refused.
 */
#include "swap/markets/EXContractUserVm.hpp"

#include <boost/json.hpp>

#include "platform/foundation/UserDefaults.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using namespace Swap;
using Action = EXContractFavoritesActionType;

// Reads the raw array beneath EXStoreData, so a test can see the empty id that
// getCollectionCoinMap leaves out. A key that was not stored reads as an empty vector, the same as
// a stored empty array.
std::vector<std::string> storedFavouriteIds() {
    return platform::UserDefaults::standard()
        .stringArray("contractsCollectionCoinMaySymbols")
        .value_or(std::vector<std::string>{});
}

// No rows and an empty row list both come out as an empty vector; a test that must tell them apart
// looks at the optional itself.
std::vector<std::int64_t> favouriteIdsOf(const std::optional<std::vector<EXSwapItemModel>>& rows) {
    std::vector<std::int64_t> ids;
    if (rows)
        for (const auto& row : *rows) ids.push_back(row.instrument_id);
    return ids;
}

// The favourites store against the simulator's contract host; tickers are
// stored for the contracts the rows resolve to.
class FavouriteStoreTest : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        ContractClientFixture::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so it has to be
        // asked for here before the seeding goes on.
        if (HasFatalFailure()) return;
        std::vector<EXContractsModel> contracts;
        std::vector<EXSwapItemModel> tickers;
        for (const std::int64_t id : {1, 2, 3, 4}) {
            EXContractsModel contract;
            contract.instrument_id = id;
            contract.symbol = "C" + std::to_string(id);
            contracts.push_back(contract);
            tickers.push_back({id, contract.symbol});
        }
        EXSwapPublicInfo::shared().setSwapInfo(contracts);
        EXSwapPublicInfo::shared().setMarketTickers(tickers);
        // The favourites outlive a single test in shared storage; clearing them keeps one test's
        // list out of the next.
        EXStoreData::renewFavorites({});
    }
    void TearDown() override {
        EXSwapPlatformSDK::shared().activeAccount.reset();
        ContractClientFixture::TearDown();
    }
    // Logged in with an opened contract account: the synced mode.
    void syncAs(const std::string& token) {
        logIn(token);
        EXStoreData::setStoreObjectAndKey(platform::Value(true), "HAS_OPNE_CONTRACT");
    }
    // Gives the list as the comma-joined text of the last set request. "(none)" means no request
    // was found, which differs from "", a request that posted an empty list.
    std::string serverList(const std::string& token) {
        api->setValidToken(token);
        auto reply = api->lastRequest("contract_optional_set");
        return reply ? std::string(reply->params.as_object().at("contractOptionalList").as_string()) : "(none)";
    }
    struct Fetched {
        std::optional<std::vector<EXSwapItemModel>> rows;
        bool failed = false;
        int calls = 0;
    };
    // Waits for the first answer and returns a copy of it. The call count is taken from the old
    // value before the whole struct is overwritten, so it grows by one with each answer.
    Fetched fetch(EXContractUserVm& store) {
        Fetched fetched;
        store.getFavoriteList([&](const std::optional<std::vector<EXSwapItemModel>>& rows, bool failed) {
            fetched = {rows, failed, fetched.calls + 1};
        });
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return fetched.calls > 0; }, testsupport::kWait));
        return fetched;
    }
    // The wait's own result is not checked because an unanswered change returns an empty optional,
    // which equals neither true nor false and so fails either expectation.
    std::optional<bool> change(EXContractUserVm& store, Action action, std::vector<std::string> ids) {
        std::optional<bool> result;
        store.handleCoFavorite(action, ids, [&](bool done) { result = done; });
        platform::RunLoop::runUntil([&] { return result.has_value(); }, testsupport::kWait);
        return result;
    }
    std::shared_ptr<EXContractUserVm> store = EXContractUserVm::create();
};

TEST_F(FavouriteStoreTest, LoggedOutAnEmptyListIsNoneAndAsksNothing) {
    const auto fetched = fetch(*store);
    EXPECT_EQ(fetched.calls, 1);
    EXPECT_FALSE(fetched.rows);
    EXPECT_FALSE(fetched.failed);
    EXPECT_EQ(api->requestCount("contract_optional_list"), 0u);
}

TEST_F(FavouriteStoreTest, ASyncedEmptyReplyIsStoredAsOneEmptyIdAndReadsAsAnEmptyList) {
    syncAs("alice");
    // The planted id 2 has to vanish, which shows that the server's empty reply really replaced
    // the local list.
    EXStoreData::renewFavorites({"2"});
    const auto fetched = fetch(*store);
    ASSERT_TRUE(fetched.rows) << "an empty list, not none";
    EXPECT_TRUE(fetched.rows->empty());
    EXPECT_EQ(storedFavouriteIds(), std::vector<std::string>{""});
    EXPECT_TRUE(EXStoreData::getCollectionCoinMap().empty());
}

TEST_F(FavouriteStoreTest, TheServersOrderReplacesTheLocalListAndUnknownIdsAreSkipped) {
    syncAs("alice");
    ASSERT_EQ(change(*store, Action::other, {"3", "1", "4"}), true);
    // Written straight into the store rather than through a logged-out change, so the fetch
    // replaces 1,2 with 3,1,4 and does not merge them.
    EXStoreData::renewFavorites({"1", "2"});
    const auto fetched = fetch(*store);
    EXPECT_EQ(storedFavouriteIds(), (std::vector<std::string>{"3", "1", "4"}));
    EXPECT_EQ(favouriteIdsOf(fetched.rows), (std::vector<std::int64_t>{3, 1, 4}));
    // The same rule on the text alone: ids in order, those without a row skipped.
    EXSwapPublicInfo::shared().setSwapInfo({});
    EXContractsModel twelve, ninetyNine;
    twelve.instrument_id = 12;
    ninetyNine.instrument_id = 99;
    EXSwapPublicInfo::shared().setSwapInfo({twelve, ninetyNine});
    EXSwapPublicInfo::shared().setMarketTickers({{12, "A"}, {99, "B"}});
    // Id 7 has no contract and no ticker, so 12,7,99 gives 12 and 99 in that order.
    EXPECT_EQ(favouriteIdsOf(EXSwapPublicInfo::shared().getFavirate(exsSplitIds("12,7,99"))),
              (std::vector<std::int64_t>{12, 99}));
}

TEST_F(FavouriteStoreTest, SingleChangesPostTheWholeListAndTouchOnlyTheFirstId) {
    syncAs("alice");
    ASSERT_EQ(change(*store, Action::other, {"1", "2", "3"}), true);
    // The baseline for the counts below: the repeated add makes it one more, the delete two more,
    // and the call without ids leaves it there.
    const auto sets = api->requestCount("contract_optional_set");
    // Adding an id already held changes nothing here but still posts the list.
    EXPECT_EQ(change(*store, Action::singleAdd, {"2"}), true);
    EXPECT_EQ(api->requestCount("contract_optional_set"), sets + 1);
    EXPECT_EQ(serverList("alice"), "1,2,3");
    // Of two ids only the first goes.
    EXPECT_EQ(change(*store, Action::singleDelete, {"1", "3"}), true);
    EXPECT_EQ(EXStoreData::getCollectionCoinMap(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(serverList("alice"), "2,3");
    // No id at all ends at once, unanswered and unsent.
    bool called = false;
    store->handleCoFavorite(Action::singleAdd, {}, [&](bool) { called = true; });
    platform::RunLoop::advance(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(api->requestCount("contract_optional_set"), sets + 2);
    // Replacing with nothing sends an empty list.
    EXPECT_EQ(change(*store, Action::other, {}), true);
    EXPECT_EQ(serverList("alice"), "");
    EXPECT_TRUE(EXStoreData::getCollectionCoinMap().empty());
}

TEST_F(FavouriteStoreTest, ARefusedChangeIsTakenBackOnTheDevice) {
    syncAs("alice");
    ASSERT_EQ(change(*store, Action::other, {"1", "2"}), true);
    struct Row {
        Action action;
        std::vector<std::string> ids;
    };
    for (const Row& row : {Row{Action::singleAdd, {"3"}}, Row{Action::singleDelete, {"1"}}, Row{Action::other, {"4"}}}) {
        // The fault is used up by one request, so each row is refused once. Each row also starts
        // from 1,2, which holds only if the row before it was rolled back; without that, adding 3
        // would leave 1,2,3.
        exchange.script({.path = "contract_optional_set", .count = 1, .code = "500", .msg = "busy"});
        EXPECT_EQ(change(*store, row.action, row.ids), false);
        EXPECT_EQ(EXStoreData::getCollectionCoinMap(), (std::vector<std::string>{"1", "2"}))
            << "the device keeps what the server keeps";
    }
    // The next fetch agrees with both.
    EXPECT_EQ(favouriteIdsOf(fetch(*store).rows), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(FavouriteStoreTest, FavouritesKeptWhileLoggedOutJoinTheServersListAtLogin) {
    syncAs("alice");
    ASSERT_EQ(change(*store, Action::other, {"1", "2"}), true);
    EXSwapPlatformSDK::shared().activeAccount.reset();
    // Logged out: the device alone, every change a success.
    EXPECT_EQ(change(*store, Action::singleAdd, {"3"}), true);
    EXPECT_EQ(change(*store, Action::singleAdd, {"4"}), true);
    // Id 4 is added and removed again while logged out, so the login must bring over 3 alone.
    EXPECT_EQ(change(*store, Action::singleDelete, {"4"}), true);
    syncAs("alice");
    EXPECT_EQ(favouriteIdsOf(fetch(*store).rows), (std::vector<std::int64_t>{1, 2, 3}));
    // The merged list may be posted after the fetch has answered, so the post is waited for rather
    // than read at once.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return serverList("alice") == "1,2,3"; }, testsupport::kWait));
    // Once merged, they are not merged again.
    ASSERT_EQ(change(*store, Action::singleDelete, {"3"}), true);
    EXPECT_EQ(favouriteIdsOf(fetch(*store).rows), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(FavouriteStoreTest, AFailedFetchIsToldFromAnEmptyList) {
    syncAs("alice");
    ASSERT_EQ(change(*store, Action::other, {"1"}), true);
    // Three outcomes have to stay distinct: a failure has no rows and the failed flag, a
    // logged-out empty list has no rows and no flag, and a synced empty list has rows that are
    // empty.
    exchange.script({.path = "contract_optional_list", .count = 1, .status = 500});
    const auto failed = fetch(*store);
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.rows);
    EXPECT_EQ(EXStoreData::getCollectionCoinMap(), std::vector<std::string>{"1"}) << "the list stays";
}

}  // namespace
