/*
 * Feeds two lists of ticker rows to the home view model and checks which "sub_batch" subscription
 * the market service then has on record. The symbols of both lists become one set of channels,
 * held only while the page is shown and the app is in the foreground. The view model keeps two
 * records: combinedSymbols is what the lists ask for, currentSubCoins is what is really
 * subscribed. The tests read the outcome from the texts of resumeTasks(), so nothing has to reach
 * a server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/foundation/Json.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/home/page/EXHomeWsDataVm.hpp"

using namespace Tradehall;

namespace {

std::vector<std::shared_ptr<EXHomeTicker>> batchRows(std::initializer_list<const char*> symbols) {
    std::vector<std::shared_ptr<EXHomeTicker>> rows;
    for (const char* s : symbols) {
        rows.push_back(std::make_shared<EXHomeTicker>());
        rows.back()->symbol = s;
    }
    return rows;
}

// The channel sets of the recorded "sub_batch" texts, in order.
std::vector<std::set<std::string>> recordedBatches(const std::vector<std::string>& tasks, const char* event) {
    std::vector<std::set<std::string>> out;
    for (const auto& text : tasks) {
        auto parsed = platform::json::parse(text);
        if (!parsed || !parsed->object()) continue;
        const auto* e = parsed->find("event");
        if (!e || !e->string() || *e->string() != event) continue;
        std::set<std::string> channels;
        std::string list = *parsed->find("params")->find("channel")->string();
        for (std::size_t at = 0; !list.empty();) {
            const auto comma = list.find(',', at);
            // For "x,y" the first pass takes substr(0, 1) and moves on to 2. The second finds no
            // comma, and substr cuts the huge count npos - 2 down to the end of the text, giving
            // "y".
            channels.insert(list.substr(at, comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        out.push_back(std::move(channels));
    }
    return out;
}

// A client whose socket exists but never connects: subscriptions are recorded, not sent.
// The home page stands in as the shown holds the batch is kept in.
class HomeBatch : public ::testing::Test {
protected:
    void SetUp() override {
        // The socket has to exist first, because without one a subscription is not recorded at
        // all. The page is shown before the hold is kept, so the first list already finds it
        // shown.
        market->connect("ws://placeholder.invalid/kline-api/ws");
        page.show();
        vm->followBatch(page.keep([this] { return vm->holdBatch(); }));
        vm->bindHomeCoins();
    }
    std::vector<std::set<std::string>> batches() const { return recordedBatches(market->resumeTasks(), "sub_batch"); }

    std::shared_ptr<EXMarketService> market = EXMarketService::create(std::make_shared<SelectedLineMarketHost>());
    std::shared_ptr<EXHomeWsDataVm> vm = EXHomeWsDataVm::create(market);
    // Declared last, so destroyed first: the kept callback uses vm, which is still alive at that
    // point. Likewise market stands before vm, whose initialiser needs it.
    Keelbase::ShownHolds page;
};

}  // namespace

TEST_F(HomeBatch, BatchIsTheUnionOfTheShownListsAsASetAndIsNeverResentUnchanged) {
    vm->rx_rankingV2.accept(batchRows({"a", "b"}));
    // One list is enough; the batch does not wait for the other to arrive.
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batches()[0], (std::set<std::string>{"market_a_ticker", "market_b_ticker"}));

    vm->rx_recommendedV2.accept(batchRows({"b", "c"}));
    ASSERT_EQ(batches().size(), 1u) << "the earlier batch is withdrawn, not kept beside";
    EXPECT_EQ(batches()[0], (std::set<std::string>{"market_a_ticker", "market_b_ticker", "market_c_ticker"}));
    const auto recorded = market->resumeTasks();

    // The same pairs again, in another order or repeated, send nothing.
    vm->rx_rankingV2.accept(batchRows({"b", "a"}));
    vm->rx_recommendedV2.accept(batchRows({"c", "c", "b"}));
    // Whole texts are compared, so another channel order within the same set would fail too.
    // Together the lists still ask for a, b and c.
    EXPECT_EQ(market->resumeTasks(), recorded);
}

TEST_F(HomeBatch, OneListGoingEmptyKeepsTheOtherListsPairs) {
    vm->rx_rankingV2.accept(batchRows({"a", "b"}));
    vm->rx_recommendedV2.accept(batchRows({"h"}));
    vm->rx_rankingV2.accept({});
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batches()[0], (std::set<std::string>{"market_h_ticker"}));
    // These are plain symbols, without the "market_" and "_ticker" that surround them in the
    // channels.
    EXPECT_EQ(vm->currentSubCoins, (std::vector<std::string>{"h"}));
    vm->rx_recommendedV2.accept({});
    EXPECT_TRUE(batches().empty()) << "nothing shown, nothing subscribed";
    EXPECT_TRUE(vm->currentSubCoins.empty());
}

TEST_F(HomeBatch, TheBackgroundEndsOnlyTheHomeBatchAndTheForegroundSendsItAgain) {
    // Held under the event "sub", which recordedBatches tells from "sub_batch" by exact
    // comparison, so each kind is counted on its own.
    auto another = market->hold("sub", "market_x_depth_step0", "");
    vm->rx_rankingV2.accept(batchRows({"a"}));
    vm->setInBackground(true);
    EXPECT_TRUE(batches().empty());
    EXPECT_EQ(recordedBatches(market->resumeTasks(), "sub").size(), 1u) << "another screen's subscription stays";
    EXPECT_TRUE(vm->currentSubCoins.empty());
    vm->setInBackground(false);
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batches()[0], (std::set<std::string>{"market_a_ticker"}));
    EXPECT_EQ(recordedBatches(market->resumeTasks(), "sub").size(), 1u);
}

TEST(HomeBatchNoSocket, BatchIsTakenAsSubscribedOnlyOnceRecorded) {
    // Built by hand, since the fixture's SetUp would connect at once.
    auto market = EXMarketService::create(std::make_shared<SelectedLineMarketHost>());
    auto vm = EXHomeWsDataVm::create(market);
    Keelbase::ShownHolds page;
    page.show();
    vm->followBatch(page.keep([&] { return vm->holdBatch(); }));
    vm->bindHomeCoins();
    vm->rx_rankingV2.accept(batchRows({"a"}));
    EXPECT_TRUE(vm->currentSubCoins.empty()) << "no socket: nothing was sent or recorded";
    // The wish is remembered although nothing was subscribed, which lets the later show() take the
    // batch without a new list.
    EXPECT_EQ(vm->combinedSymbols, (std::vector<std::string>{"a"}));
    market->connect("ws://placeholder.invalid/kline-api/ws");
    // The page comes back with the socket there.
    page.hide();
    page.show();
    EXPECT_EQ(vm->currentSubCoins, (std::vector<std::string>{"a"}));
    EXPECT_EQ(recordedBatches(market->resumeTasks(), "sub_batch").size(), 1u);
}

TEST_F(HomeBatch, ListsArrivingInTheBackgroundWaitForTheReturn) {
    vm->rx_rankingV2.accept(batchRows({"a"}));
    vm->setInBackground(true);
    vm->rx_rankingV2.accept(batchRows({"a", "b"}));
    EXPECT_TRUE(batches().empty());
    // Lists are still merged in the background and only the subscribing waits, so the return uses
    // the newest list and not the one held on leaving.
    EXPECT_EQ(vm->combinedSymbols, (std::vector<std::string>{"a", "b"}));
    vm->setInBackground(false);
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batches()[0], (std::set<std::string>{"market_a_ticker", "market_b_ticker"}));
}

TEST_F(HomeBatch, ThePageGoingEndsTheBatchAndComingBackTakesItAgain) {
    vm->rx_rankingV2.accept(batchRows({"a"}));
    ASSERT_EQ(batches().size(), 1u);
    page.hide();
    EXPECT_TRUE(batches().empty()) << "the batch outlived the page";
    vm->rx_rankingV2.accept(batchRows({"a", "b"}));
    EXPECT_TRUE(batches().empty()) << "taken while the page is away";
    // Showing the page takes the batch from the current lists, so b is included although it
    // arrived while the page was away.
    page.show();
    ASSERT_EQ(batches().size(), 1u) << "not taken again when the page came back";
    EXPECT_EQ(batches()[0], (std::set<std::string>{"market_a_ticker", "market_b_ticker"}));
}
