/*
 * Drives the journal list and its detail screen by touches, pulls and direct filter confirms, and
 * checks what they show against what the simulated exchange was asked and what it keeps. The
 * fixture sets the account on a journal screen, pushes it in the test window, and the tests then
 * wait for row counts that prove a page has landed. From there they page to the end, change the
 * scene, cancel a withdrawal or refresh. Request counts are read before an action and compared
 * after it, so both a sent request and an unsent one can be told.
 */
#include <gtest/gtest.h>

#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/assets/journal/EXJournalAccountDetailVc.hpp"
#include "tradehall/assets/journal/EXJournalAccountVc.hpp"
#include "tradehall/assets/journal/EXJournalViews.hpp"
#include "tradehall/assets/transfer/EXTransferVm.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;

namespace {

// openJournal has to run before a test touches nav, which is null until then. The controller is a
// member because the cancel test pushes a second screen on it and later asks which one is on top.
class JournalScreenTouch : public transfertest::TransferOnline {
protected:
    // The account type is set before the push, so the screen already knows its account when it
    // comes up. The closing settle does not promise a loaded page; callers wait for the row count
    // they expect.
    std::shared_ptr<EXJournalAccountVc> openJournal(EXAccountType type) {
        auto screen = EXJournalAccountVc::create();
        screen->assetType = type;
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        // The program's own bars stand in for the platform's.
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        settle(0.3);
        return screen;
    }
    // Pulls the list past its end, as a finger does, and waits for the page.
    void pullUp(EXJournalAccountVc& screen, std::size_t rowsBefore) {
        // Starting the footer by code stands in for the drag. A failed ASSERT leaves just this
        // helper and not the test, which is why the callers check the row count again after each
        // pull.
        auto footer = refresh::footer(*screen.journalTable);
        ASSERT_TRUE(footer);
        footer->beginRefreshing();
        // Either outcome ends the wait: more rows than before, or a footer that has reached its
        // end. Without the second, a pull that brings no rows would run into the timeout.
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return screen.rows().size() > rowsBefore || footer->state() == refresh::RefreshState::noMoreData;
        }));
    }
    bool footerAtEnd(EXJournalAccountVc& screen) {
        return refresh::footer(*screen.journalTable)->state() == refresh::RefreshState::noMoreData;
    }
    std::shared_ptr<platform::UINavigationController> nav;
};

TEST_F(JournalScreenTouch, TheSpotJournalPagesToItsEndAndItsFilterNarrowsIt) {
    // The README's picture shows the shipped texts.
    const auto shipped = testsupport::docsTexts();
    auto screen = openJournal(EXAccountType::coin);
    // The first scene of the catalogue ("deposit") lists 45 seeded records: 20, 20, 5.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->rows().size() == 20;
    }));
    EXPECT_EQ(screen->sceneKey, "deposit");
    EXPECT_FALSE(footerAtEnd(*screen));
    // The cast gives null both for a missing cell and for a cell of another class, so the
    // assertion after it covers the two cases.
    auto first = std::dynamic_pointer_cast<EXAssetsHistoryCell>(
        screen->journalTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel->text(), screen->selectScene.key_text);
    // A plain word is expected because the shipped texts are in place here; the cancel test below,
    // without them, sees a key behind "L:".
    EXPECT_EQ(first->rightValueLabel->text(), "Completed");

    pullUp(*screen, 20);
    EXPECT_EQ(screen->rows().size(), 40u);
    pullUp(*screen, 40);
    EXPECT_EQ(screen->rows().size(), 45u);
    // 20 + 20 + 5 makes 45, and the short third page already ends the list: the last request asked
    // for page 3, so no fourth one was needed to find the end.
    EXPECT_TRUE(footerAtEnd(*screen));
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("page"), "3");

    // The filter opens from the bar; its confirm asks for the chosen scene and coin from page 1.
    tap(*screen->navigation()->rightItems().back());
    // The tap proves that the last bar item opens the filter. The sheet is then dismissed and the
    // choice handed straight to the confirm handler.
    ASSERT_TRUE(screen->filter->isShow);
    screen->filter->dismiss();
    screen->filterConfirmWithParams({{"transactionScene", "withdraw"}, {"coinSymbol", "BTC"}});
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->rows().size() == 2;
    })) << screen->rows().size();
    // The count fell from 45 to 2, so the answer replaced the old rows instead of joining them,
    // and the scene followed the confirm.
    EXPECT_EQ(screen->selectScene.key, "withdraw");
    EXPECT_TRUE(footerAtEnd(*screen));
    for (const auto& row : screen->rows()) EXPECT_EQ(row.coinSymbol, "BTC");
    // A confirm without a type keeps the list as it is.
    const auto asked = api->requestCount("record/ex_transfer_list_v4");
    screen->filterConfirmWithParams({{"coinSymbol", "ETH"}});
    settle(0.3);
    // The settle gives a request time to go out, so an unchanged count means none was sent. The
    // new coin is still kept in filterParam although nothing was asked with it.
    EXPECT_EQ(api->requestCount("record/ex_transfer_list_v4"), asked);
    EXPECT_EQ(screen->filterParam.at("coinSymbol"), "ETH");
}

TEST_F(JournalScreenTouch, ThePendingWithdrawalOpensItsDetailAndIsCancelledThere) {
    auto screen = openJournal(EXAccountType::coin);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->rows().size() == 20;
    }));
    // Changing the scene after the first 20 rows are in keeps the opening load from mixing with
    // the 7 rows waited for next.
    screen->filterConfirmWithParams({{"transactionScene", "withdraw"}});
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->rows().size() == 7;
    }));
    // Taken as a copy, so the id and address compared at the end stay valid even if the screen
    // replaces its rows. Status "0" is the state this test can cancel from.
    const auto record = screen->rows().front();
    ASSERT_EQ(record.status, "0");
    auto detail = EXJournalAccountDetailVc::create();
    // The detail is built by hand and not by a tap on the row, so its record, scene and callback
    // must be filled in before the push; the rows checked below follow from the scene.
    detail->financeItem = record;
    detail->sceneKey = "withdraw";
    int cancelled = 0;
    detail->onCancelSuccessCallback = [&] { ++cancelled; };
    nav->pushViewController(detail, false);
    settle(0.3);
    EXPECT_EQ(detail->rowDatas,
              (std::vector<std::string>{"financeRowTime", "financeRowType", "financeRowStatus", "financeRowAddress",
                                        "financeRowRemark", "financeRowFee", "financeRowTXID", "financeRowProcessTime",
                                        "financeRowAmount"}));
    // The address copies on a tap of its row.
    platform::UIPasteboard::general().clear();
    // Row 3 is financeRowAddress in the list just checked, counting from 0. The pasteboard was
    // emptied first, so the text found there can come from this tap alone.
    auto address = detail->journalTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(3, 0));
    ASSERT_TRUE(address);
    tap(*address);
    EXPECT_EQ(platform::UIPasteboard::general().string().value_or(""), record.addressTo);

    ASSERT_FALSE(detail->footerView->isHidden());
    tap(*detail->confirmBtn);
    tap(*detail->confirmBtn);  // a second tap while the question is up asks nothing more
    int shown = 0;
    // Returning false for each alert keeps the search going, which turns the lookup into a count
    // of the alerts on show.
    testsupport::shownView<EXNormalAlert>([&](const EXNormalAlert&) {
        ++shown;
        return false;
    });
    EXPECT_EQ(shown, 1);
    auto question = testsupport::shownView<EXNormalAlert>();
    ASSERT_TRUE(question);
    // The alert lives in the window of EntryDisplay, so the tap has to be sent there and not to
    // the test's own window.
    tap(*question->positiveBtn, EntryKit::EntryDisplay::window());
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return nav->topViewController() != detail;
    }));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(api->requestCount("finance/cancel_withdraw"), 1u);
    EXPECT_EQ(api->lastRequest("finance/cancel_withdraw")->textParam("withdrawId"), record.id);
    // The journal on the exchange's side is read as well: its first withdrawal moved from "0" to
    // "2", so the cancel is not just a change on the screen.
    EXPECT_EQ(journals->entries(demo, "withdraw").front().status, "2");
    EXPECT_EQ(ui.successes.empty() ? "" : ui.successes.back(), "L:withdraw_tip_didCancelWithdraw");
}

}  // namespace

namespace {

TEST_F(JournalScreenTouch, TheOtcJournalRefreshesIntoItsOwnRows) {
    auto vm = EXTransferVm::create();
    // One finished transfer gives this journal its single row. The call returns before the reply,
    // so the screen is opened after transferring has gone back to false.
    ASSERT_TRUE(vm->doTransfer(EXAccountType::coin, EXAccountType::otc, "5", "USDT", {}));
    ASSERT_TRUE(waitFor([&] { return !vm->transferring.value(); }));
    auto screen = openJournal(EXAccountType::otc);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->rows().size() == 1;
    }));
    EXPECT_EQ(screen->sceneKey, "otc_transfer");
    // The cell is asked from the screen itself, and it is another class than in the spot journal;
    // its title is the record's status_text, not the scene's name.
    auto row = std::dynamic_pointer_cast<EXJournalAccountListCell>(
        screen->cellForRowAtIndexPath(*screen->journalTable, platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel->text(), screen->rows().front().status_text);
    const auto asked = api->requestCount("record/ex_transfer_list_v4");
    refresh::header(*screen->journalTable)->beginRefreshing();
    // Both conditions are needed: a header that is not refreshing could also be one that has not
    // started, and the grown request count rules that out.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return api->requestCount("record/ex_transfer_list_v4") > asked &&
               !refresh::header(*screen->journalTable)->isRefreshing();
    }));
    EXPECT_EQ(api->lastRequest("record/ex_transfer_list_v4")->textParam("transactionScene"), "otc_transfer");
    EXPECT_EQ(screen->rows().size(), 1u);
    // The refreshed row is still one and not two, and the view model's exjournalList stays empty,
    // so the answer went into the rows this account keeps apart.
    EXPECT_TRUE(screen->journalVm->exjournalList.value().empty());
    EXPECT_TRUE(refresh::footer(*screen->journalTable)->state() == refresh::RefreshState::noMoreData);
}

}  // namespace
