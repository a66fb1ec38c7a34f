/*
 * Exercises the deposit, withdrawal and internal transfer histories, which share one screen and
 * one list request and differ by the scene set before showing. The tests watch the request count
 * and the last request's parameters alongside the rows held by the screen, so that what was asked
 * and what was kept are checked together. They cover paging with a failed and an overtaken load,
 * the date filter, and the way from a row to its detail and back.
 */
#include <gtest/gtest.h>

#include "libs/refresh/RefreshComponent.hpp"
#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/journal/EXJournalAccountDetailVc.hpp"

using namespace Tradehall;

namespace {

class ChargeHistory : public wallettest::WalletOnline {
protected:
    // The scene must be set before show, because showing the screen starts the first load and that
    // request already carries the scene.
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
    ASSERT_TRUE(settleUntil([&] { return screen->pages.rows.size() == 20; }));
    // nextPage names the page to ask for, not the one held: with page 1 loaded it is 2.
    EXPECT_EQ(screen->pages.nextPage(), 2);
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("transactionScene"), "deposit");
    EXPECT_EQ(screen->navigation()->middleTitle()->text(), "L:charge_action_chargeHistory");
    // The forced code serves one reply only, which is why the same load succeeds further down
    // without anything being reset.
    api->forceCode("10099", "busy", "record/ex_transfer_list_v4");
    const auto asked = api->requestCount("record/ex_transfer_list_v4");
    screen->loadPage(false);
    ASSERT_TRUE(settleUntil([&] { return api->requestCount("record/ex_transfer_list_v4") > asked; }));
    // A refused page changes neither the rows nor the page number, so there is no change to wait
    // for; the extra time lets the reply be handled before both are checked.
    settle(0.3);
    EXPECT_EQ(screen->pages.nextPage(), 2);
    EXPECT_EQ(screen->pages.rows.size(), 20u);
    screen->loadPage(false);
    ASSERT_TRUE(settleUntil([&] { return screen->pages.rows.size() == 40; }));
    // Page 2 is asked for again after the failure. Had the counter moved on the refused reply,
    // page 3 would have gone out and rows 21 to 40 would be missing.
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("page"), "2");
    screen->loadPage(false);
    ASSERT_TRUE(settleUntil([&] { return screen->pages.rows.size() == 45; }));
    // The third page brings 5 rows where a full one has 20, and that shortfall is what ends
    // loading more.
    EXPECT_EQ(refresh::footer(*screen->historyTable)->state(), refresh::RefreshState::noMoreData);
    // A refresh and a load-more in flight together: only the latest is taken.
    screen->loadPage(false);
    screen->loadPage(true);
    ASSERT_TRUE(settleUntil([&] { return screen->pages.rows.size() == 20; }));
    // Time for the overtaken reply to land: if it were still taken, the rows or the page number
    // checked below would move away from a fresh first page.
    settle(0.5);
    EXPECT_EQ(screen->pages.rows.size(), 20u);
    EXPECT_EQ(screen->pages.nextPage(), 2);
}

TEST_F(ChargeHistory, DatesGoOnlyAsAPair) {
    auto screen = open(EXJournalListSceneKey::withdraw);
    ASSERT_TRUE(settleUntil([&] { return api->requestCount("record/ex_transfer_list_v4") >= 1; }));
    // The count is read before the filter is confirmed, so the wait is met only by the request
    // this filter causes and not by the one from opening the screen.
    auto sendAndWait = [&](const FilterParams& dates) {
        const auto before = api->requestCount("record/ex_transfer_list_v4");
        screen->filterConfirmWithParams(dates);
        ASSERT_TRUE(settleUntil([&] { return api->requestCount("record/ex_transfer_list_v4") > before; }));
    };
    sendAndWait({{"startTime", "2026-01-01"}});
    // With only a start date the request goes out all the same, but its start reads back empty, so
    // a half-filled range does not narrow the list.
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("startTime"), "");
    sendAndWait({{"startTime", "2026-01-01"}, {"endTime", "2026-02-01"}});
    const auto sent = api->lastRequest("record/ex_transfer_list_v4");
    EXPECT_EQ(sent->textParam("startTime"), "2026-01-01");
    EXPECT_EQ(sent->textParam("endTime"), "2026-02-01");
    // A new filter starts again from the first page, since a page number counted in the old list
    // means nothing in the new one.
    EXPECT_EQ(sent->textParam("page"), "1");
    EXPECT_EQ(sent->textParam("transactionScene"), "withdraw");
}

// A tapped row opens its record's detail, labelled with the list's kind; an
// internal transfer is titled as a transfer in the list but named as what it
// is in the detail. Coming back loads the first page again.
TEST_F(ChargeHistory, ATappedRowOpensItsDetail) {
    // The internal transfer case needs a record of its own kind, added before the screens open so
    // that the first load already finds it.
    journals->record(demo, {"inner-1", "inner_withdraw", "USDT", "12", "1", "uid-77", "0.5", 1767225600000, ""});
    struct Case {
        EXJournalListSceneKey scene;
        std::string symbol, rowTitle, detailLabel, sceneKey, lastRow;
    };
    // The row title and the detail label are separate columns because they differ in the last
    // case, where the list says transfer and the detail says internal transfer.
    const std::vector<Case> cases{
        {EXJournalListSceneKey::deposit, "", "L:assets_action_chargeCoin", "L:assets_action_chargeCoin", "deposit",
         EXJournalAccountDetailVc::financeRowAmount},
        {EXJournalListSceneKey::withdraw, "", "L:assets_action_withdraw", "L:assets_action_withdraw", "withdraw",
         EXJournalAccountDetailVc::financeRowAmount},
        {EXJournalListSceneKey::internalTransfer, "USDT", "L:assets_action_transfer",
         "L:assets_action_internalTransfer", "inner_withdraw", EXJournalAccountDetailVc::financeRowAmount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sceneKey);
        auto screen = EXChargeHistoryVc::create();
        screen->historyScene = c.scene;
        screen->symbol = c.symbol;
        auto nav = show(screen);
        ASSERT_TRUE(settleUntil([&] { return !screen->pages.rows.empty(); }));
        settle(0.3);
        // Copied so that the comparison holds even if the screen replaces its rows while the
        // detail is open.
        const auto record = screen->pages.rows.front();
        auto row = std::static_pointer_cast<EXChargeHistoryCell>(
            screen->historyTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->titleLabel->text(), c.rowTitle);
        // Taken before the tap, so that the load on coming back can be told from the one that
        // filled the list.
        const auto asked = api->requestCount("record/ex_transfer_list_v4");
        tap(*row);
        std::shared_ptr<EXJournalAccountDetailVc> detail;
        ASSERT_TRUE(settleUntil([&] {
            detail = std::dynamic_pointer_cast<EXJournalAccountDetailVc>(nav->topViewController());
            return detail != nullptr;
        }));
        settle(0.5);
        EXPECT_EQ(detail->sceneKey, c.sceneKey);
        EXPECT_EQ(detail->financeItem.id, record.id);
        EXPECT_EQ(detail->financeItem.amount, record.amount);
        EXPECT_EQ(detail->financeItem.transactionScene, c.detailLabel);
        ASSERT_FALSE(detail->rowDatas.empty());
        EXPECT_EQ(detail->rowDatas.back(), c.lastRow);
        EXPECT_EQ(detail->contentFor(EXJournalAccountDetailVc::financeRowType).content, c.detailLabel);
        nav->popViewControllerAnimated(false);
        // Both conditions are needed: the screen is on top as soon as the pop is done, while the
        // new request may follow later.
        ASSERT_TRUE(settleUntil([&] {
            return nav->topViewController() == screen && api->requestCount("record/ex_transfer_list_v4") > asked;
        }));
        EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("page"), "1");
    }
}

}  // namespace
