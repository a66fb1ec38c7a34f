/*
 * Checks how the transfer history screen pages and filters its list by calling its loading and
 * filter methods directly and reading both the rows it keeps and the requests the exchange
 * received. Replies arrive later than the calls, so each step waits for a row count or a request
 * count before it compares anything.
 */
#include <gtest/gtest.h>

#include "libs/refresh/RefreshComponent.hpp"
#include "tests/tradehall/assets/wallet/WalletTestSupport.hpp"
#include "tradehall/assets/wallet/EXChargeHistoryVc.hpp"

using namespace Tradehall;

namespace {

class ChargeHistory : public wallettest::WalletOnline {
protected:
    // The scene is set before the screen is shown, because showing it sends the first request and
    // the scene decides what that asks for.
    std::shared_ptr<EXChargeHistoryVc> open(EXJournalListSceneKey scene) {
        auto screen = EXChargeHistoryVc::create();
        screen->historyScene = scene;
        show(screen);
        return screen;
    }
};

// The seeded 45 deposits come as pages of 20, 20 and 5; a failed page leaves
// the page to ask for where it was, and a refresh starts again from the first.
TEST_F(ChargeHistory, PagesAdvanceOnlyOnSuccessAndAShortPageEndsLoadMore) {
    auto screen = open(EXJournalListSceneKey::deposit);
    ASSERT_TRUE(settleUntil([&] { return screen->financeLists.size() == 20; }));
    // The field holds the next page to ask for, not the last one loaded.
    EXPECT_EQ(screen->page, 2);
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("transactionScene"), "deposit");
    EXPECT_EQ(screen->navigation()->middleTitle()->text(), "L:charge_action_chargeHistory");
    // The forced code is used up by one request: the same call further down succeeds without
    // clearing it.
    api->forceCode("10099", "busy", "record/ex_transfer_list_v4");
    const auto asked = api->requestCount("record/ex_transfer_list_v4");
    screen->loadPage(screen->page);
    // A failure adds no rows to wait for, so the request count shows that it went out, and the
    // short settle leaves time for its reply to be handled.
    ASSERT_TRUE(settleUntil([&] { return api->requestCount("record/ex_transfer_list_v4") > asked; }));
    settle(0.3);
    EXPECT_EQ(screen->page, 2);
    EXPECT_EQ(screen->financeLists.size(), 20u);
    screen->loadPage(screen->page);
    ASSERT_TRUE(settleUntil([&] { return screen->financeLists.size() == 40; }));
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("page"), "2");
    screen->loadPage(screen->page);
    ASSERT_TRUE(settleUntil([&] { return screen->financeLists.size() == 45; }));
    EXPECT_EQ(refresh::footer(*screen->historyTable)->state(), refresh::RefreshState::noMoreData);
    // A refresh and a load-more in flight together: only the latest is taken.
    screen->loadPage(screen->page);
    screen->loadPage(1);
    ASSERT_TRUE(settleUntil([&] { return screen->financeLists.size() == 20; }));
    // Leaves time for the overtaken reply to arrive, as it could still add rows to the fresh 20.
    settle(0.5);
    EXPECT_EQ(screen->financeLists.size(), 20u);
    EXPECT_EQ(screen->page, 2);
}

TEST_F(ChargeHistory, DatesGoOnlyAsAPair) {
    auto screen = open(EXJournalListSceneKey::withdraw);
    ASSERT_TRUE(settleUntil([&] { return api->requestCount("record/ex_transfer_list_v4") >= 1; }));
    // Opening the screen has already sent a request to this endpoint, so the helper waits for the
    // count to grow beyond its value before the filter.
    auto sendAndWait = [&](const FilterParams& dates) {
        const auto before = api->requestCount("record/ex_transfer_list_v4");
        screen->filterConfirmWithParams(dates);
        ASSERT_TRUE(settleUntil([&] { return api->requestCount("record/ex_transfer_list_v4") > before; }));
    };
    // A start without an end is dropped and goes out as empty text.
    sendAndWait({{"startTime", "2026-01-01"}});
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("startTime"), "");
    sendAndWait({{"startTime", "2026-01-01"}, {"endTime", "2026-02-01"}});
    const auto sent = api->lastRequest("record/ex_transfer_list_v4");
    EXPECT_EQ(sent->textParam("startTime"), "2026-01-01");
    EXPECT_EQ(sent->textParam("endTime"), "2026-02-01");
    // A new filter starts again at the first page and keeps the scene.
    EXPECT_EQ(sent->textParam("page"), "1");
    EXPECT_EQ(sent->textParam("transactionScene"), "withdraw");
}

}  // namespace
