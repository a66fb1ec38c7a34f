/*
 * Exercises the alert cards from configuration to release: which rows show, how the card is laid
 * out on screen, and when a button's index is reported. Cards are shown through the shared EXAlert
 * presenter, which puts them in a window of its own, so tests that need frames lay out the
 * application's windows and convert coordinates. The run loop is advanced by hand to step through
 * presentation and delayed callbacks. A shown card must be gone before the next test or case
 * begins, since the presenter is shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXAlert;
using Swap::EXSNormalAlert;

class NormalAlertTest : public swapui::SwapUIFixture {};

// One configuration and the row state it must lead to. passive is used just for two-button alerts,
// and an empty string there stands for leaving that button out.
struct LayoutCase {
    bool twoButtons;
    const char* title;
    const char* message;
    const char* passive;
    bool titleRowHidden;
    // Expected constant of btnHeight, which despite its name follows the title: 36 with a title, 0
    // without one.
    double titleRow;
    bool messageHidden;
    bool passiveHidden;
};

// An empty title or message collapses its row. In the one-button case without a title, the title
// row is hidden as well as zero high; with two buttons and no title its height is 0 but the view
// is not hidden.
TEST_F(NormalAlertTest, RowsFollowTheConfiguration) {
    const LayoutCase cases[] = {
        {false, "", "Leverage changed", "", true, 0, false, true},
        {false, "Notice", "Leverage changed", "", false, 36, false, true},
        {true, "", "Close all positions?", "Cancel", false, 0, false, false},
        {true, "Close", "", "Cancel", false, 36, true, false},
        {true, "Close", "Sure?", "", false, 36, false, true},
    };
    for (const auto& c : cases) {
        auto alert = EXSNormalAlert::create();
        // The outlets are checked first because the lines below dereference them.
        ASSERT_TRUE(alert->titleLabel && alert->positiveBtn && alert->passiveBtn && alert->btnHeight);
        if (c.twoButtons)
            alert->configAlert(std::string(c.title), c.message, c.passive, "Confirm");
        else
            alert->configSigleAlert(std::string(c.title), c.message, "I know", std::nullopt);
        SCOPED_TRACE(std::string(c.title) + "/" + c.message + "/" + c.passive);
        EXPECT_EQ(alert->titleView->isHidden(), c.titleRowHidden);
        EXPECT_EQ(alert->btnHeight->constant(), c.titleRow);
        EXPECT_EQ(alert->messageView->isHidden(), c.messageHidden);
        EXPECT_EQ(alert->passiveBtn->isHidden(), c.passiveHidden);
        // The gap between the buttons goes with the passive button; left visible, it would take
        // room beside a lone main button.
        EXPECT_EQ(alert->marginView.lock()->isHidden(), c.passiveHidden);
        if (!c.twoButtons) {
            EXPECT_EQ(alert->msgtopConstant.lock()->constant(), 0);
            EXPECT_EQ(alert->msgBottomConstant.lock()->constant(), 32);
            EXPECT_EQ(alert->positiveBtn->titleForState(platform::UIControlStateNormal), "I know");
        }
    }
}

TEST_F(NormalAlertTest, ALineHeightSetsTheMessageLeftAlignedWithThatSpacing) {
    auto alert = EXSNormalAlert::create();
    alert->configSigleAlert(std::nullopt, "Line one\nLine two", "OK", 6.0);
    // The label is held weakly by the alert, so it is locked for the read. Passing a line height
    // is what makes the message an attributed text whose style can be inspected.
    auto text = alert->msgLabel.lock()->attributedText();
    ASSERT_TRUE(text);
    const auto attributes = text->attributesAtIndex(0);
    ASSERT_TRUE(attributes.paragraphStyle);
    EXPECT_EQ(attributes.paragraphStyle->lineSpacing, 6);
    EXPECT_EQ(attributes.paragraphStyle->alignment, platform::NSTextAlignment::left);
}

// Confirm reports 0 and the passive button 1. The report comes some 0.4 s after the tap, by which
// time the presenter no longer counts the card as displayed.
TEST_F(NormalAlertTest, TheAlertClosesFirstAndReportsTheButtonLater) {
    struct Case {
        bool passive;
        int reported;
    };
    for (const auto& c : {Case{false, 0}, Case{true, 1}}) {
        std::vector<int> reports;
        // Starts as true so that only a callback which ran with no alert displayed can make the
        // later check pass.
        bool shownWhenReported = true;
        std::weak_ptr<EXSNormalAlert> weak;
        {
            auto alert = EXSNormalAlert::create();
            alert->configAlert(std::string("Close position"), "Close the whole position?", "Cancel", "Confirm");
            alert->alertCallback = [&](int index) {
                reports.push_back(index);
                shownWhenReported = EXAlert::isCurrentlyDisplaying();
            };
            EXAlert::showAlert(alert, 20, false);
            RunLoop::advance(1);
            ASSERT_TRUE(EXAlert::isCurrentlyDisplaying());
            // The alert shows in the presenter's own window, above the screen.
            std::shared_ptr<platform::UIView> top = alert;
            while (top->superview()) top = top->superview();
            // Layout has to be settled before the button's centre is computed, or the tap would
            // land on a stale position.
            top->layoutIfNeeded();
            const auto& button = c.passive ? *alert->passiveBtn : *alert->positiveBtn;
            // The tap goes through the window and its hit testing, so the button's bounds are
            // converted to the coordinates of the topmost view.
            const auto r = button.convertRectToView(button.bounds(), top.get());
            auto shown = std::dynamic_pointer_cast<platform::UIWindow>(top);
            ASSERT_TRUE(shown);
            shown->tap({r.midX(), r.midY()});
            // The strong pointers end with this block, leaving the pending callback and the
            // presenter as the possible owners. The expiry check further down shows that neither
            // keeps the card.
            weak = alert;
        }
        // Samples on both sides of the delay: 0.3 s after the tap nothing has been reported, and
        // at 0.5 s the index has arrived.
        RunLoop::advance(0.3);
        EXPECT_TRUE(reports.empty()) << "not before 0.4 s";
        RunLoop::advance(0.2);
        EXPECT_EQ(reports, std::vector<int>{c.reported});
        EXPECT_FALSE(shownWhenReported);
        RunLoop::advance(1);
        EXPECT_TRUE(weak.expired()) << "a closed alert is released";
    }
}

// Shown, the card's rows fit it with no layout warning: a tip with its title
// and one button, as the futures equity's, and a choice of two.
TEST_F(NormalAlertTest, TheCardIsInsetByTheOffsetWithRoundedCorners) {
    std::vector<std::string> warnings;
    // Layout conflicts are only logged, so the test collects matching log lines and fails on them.
    // The earlier sink is kept to be put back at the end.
    auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view text) {
        if (text.find("unable to satisfy") != std::string_view::npos) warnings.emplace_back(text);
    });
    // The equity tip's message runs over two lines of the card.
    const std::string longer = "Equity is the account balance plus the unrealised profit and loss of its positions.";
    // Kind 0 is one button with a short message, 1 is two buttons, and 2 is one button with the
    // long message.
    for (const int kind : {0, 1, 2}) {
        const bool two = kind == 1;
        SCOPED_TRACE(kind == 0 ? "one button" : two ? "two buttons" : "one button under a long message");
        auto alert = EXSNormalAlert::create();
        if (two)
            alert->configAlert(std::string("Close"), "Close all positions?", "Cancel", "Confirm");
        else
            alert->configSigleAlert(std::string("Notice"), kind == 2 ? longer : "Your leverage was changed to 20x.",
                                    "I know", std::nullopt);
        EXAlert::showAlert(alert, 20, false);
        RunLoop::advance(1);
        window->layoutIfNeeded();
        // The card is in the presenter's window, so laying out the fixture's own window is not
        // enough.
        for (const auto& shown : platform::UIApplication::shared().windows()) shown->layoutIfNeeded();
        const auto frame = alert->convertRectToView(alert->bounds(), nullptr);
        // The offset of 20 applies on both sides: 335 + 2 * 20 = 375. Content inside the card is
        // inset by another 20 on each side, which gives the 295 used below.
        EXPECT_NEAR(frame.size.width, 335, 0.5);
        EXPECT_GT(frame.size.height, 100);
        EXPECT_EQ(alert->positiveBtn->frame().height(), 44);
        if (!two) {
            EXPECT_EQ(alert->positiveBtn->frame().width(), 295) << "alone, the main button takes the row";
        }
        // The message is as wide as the card's row and tall enough for its lines.
        const auto message = alert->msgLabel.lock();
        ASSERT_TRUE(message);
        EXPECT_NEAR(message->frame().width(), 295, 0.5);
        // The bound rises from 15 to 30 points for the long message, so a label squeezed to a
        // single line fails.
        EXPECT_GT(message->frame().height(), kind == 2 ? 30 : 15);
        // The title and the message are on the card, above its buttons.
        const auto button = alert->positiveBtn->convertRectToView(alert->positiveBtn->bounds(), nullptr);
        for (const platform::UIView* text : {static_cast<const platform::UIView*>(alert->titleLabel.get()),
                                             static_cast<const platform::UIView*>(message.get())}) {
            const auto at = text->convertRectToView(text->bounds(), nullptr);
            EXPECT_GE(at.minY(), frame.minY());
            EXPECT_LE(at.maxY(), button.minY());
            EXPECT_GE(at.minX(), frame.minX());
            EXPECT_LE(at.maxX(), frame.maxX());
        }
        // The card is dismissed and given time to go before the next kind is shown.
        EXAlert::dismiss();
        RunLoop::advance(1);
    }
    // The sink captures warnings by reference and must not outlive it, so the earlier one is
    // restored before the test ends.
    platform::setLogSink(previous);
    // The streamed front() is evaluated only when the expectation fails, so it is not reached with
    // an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Shown, a one-button note draws its title and its message inside the card,
// over its button.
TEST_F(NormalAlertTest, AShownNoteDrawsItsTitleAndMessageOverItsButton) {
    auto alert = EXSNormalAlert::create();
    alert->configSigleAlert(std::string("Note"), "Equity is the balance plus the unrealised profit.", "I know",
                            std::nullopt);
    EXAlert::showAlert(alert, 20, false);
    RunLoop::advance(1);
    // Without this pass the labels' frames in the presenter's window could still be those from
    // before layout.
    for (const auto& shown : platform::UIApplication::shared().windows()) shown->layoutIfNeeded();
    const auto card = alert->convertRectToView(alert->bounds(), nullptr);
    const auto title = alert->titleLabel->convertRectToView(alert->titleLabel->bounds(), nullptr);
    auto message = alert->msgLabel.lock();
    ASSERT_TRUE(message);
    const auto text = message->convertRectToView(message->bounds(), nullptr);
    const auto button = alert->positiveBtn->convertRectToView(alert->positiveBtn->bounds(), nullptr);
    EXPECT_GT(title.width(), 0);
    EXPECT_GT(text.height(), 10) << "the message has no room";
    EXPECT_GE(title.minY(), card.minY());
    // Half a point of slack allows for rounding where the message ends right at the button.
    EXPECT_LE(text.maxY(), button.minY() + 0.5);
    EXPECT_GE(text.minX(), card.minX());
    EXPECT_LE(text.maxX(), card.maxX());
    EXAlert::dismiss();
    RunLoop::advance(1);
}

// Cancelling closes the card in silence, and confirming reports 0 after a delay shorter than that
// of the nib-based alert.
TEST_F(NormalAlertTest, TheCodeBuiltVariantReportsOnlyItsConfirm) {
    std::vector<int> reports;
    auto alert = Swap::EXSwapView::create<Swap::EXNormalNewAlert>();
    alert->alertCallback = [&](int index) { reports.push_back(index); };
    EXAlert::showAlert(alert, 20, false);
    RunLoop::advance(1);
    alert->cancel();
    RunLoop::advance(1);
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());
    EXPECT_TRUE(reports.empty());
    // The same object is shown again, so its callback is still set from before and the earlier
    // cancel has not used it up.
    EXAlert::showAlert(alert, 20, false);
    RunLoop::advance(1);
    alert->sure();
    // No run loop turn lies between sure() and this check: the presenter stops counting the card
    // as displayed at once, while the report waits. It is absent after 0.1 s and there by 0.3 s.
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());
    RunLoop::advance(0.1);
    EXPECT_TRUE(reports.empty());
    RunLoop::advance(0.2);
    EXPECT_EQ(reports, std::vector<int>{0});
}

TEST_F(NormalAlertTest, TheLiquidationNoticeShowsTheCleanedMessageWithOneButton) {
    auto& texts = Keelbase::EXUIDatasource::shared();
    // The button title lives in a shared data source, so the old value is kept and put back at the
    // end for other tests.
    const auto savedOnly = texts.alertOnlyBtnTitle;
    texts.alertOnlyBtnTitle = "I know";
    Swap::EXContractOrderModel order;
    // Mixes three things to be cleaned: an @ that is dropped, a backslash followed by the letter n
    // as two characters, and a <br /> tag. The last two each become a real line break, so three
    // lines are shown.
    order.liqPositionMsg = "Closed @by the system\\nat mark price<br />ok";
    std::weak_ptr<Keelbase::EXCommonAlert> weak;
    {
        EXSNormalAlert::alertShow(order, Swap::EXSwapMarketOrderType::planOrder(true));
        RunLoop::advance(1);
        ASSERT_TRUE(EXAlert::isCurrentlyDisplaying());
        // alertShow returns nothing to hold on to, so the card is looked up among the shown views
        // by its type.
        auto alert = testsupport::shownView<Keelbase::EXCommonAlert>();
        ASSERT_TRUE(alert);
        weak = alert;
        EXPECT_EQ(alert->titleLabel()->text(), "Liquidation details");
        ASSERT_TRUE(alert->contentLabel()->attributedText());
        EXPECT_EQ(alert->contentLabel()->attributedText()->string(), "Closed by the system\nat mark price\nok");
        EXPECT_EQ(order.liqPositionMsg, "Closed @by the system\\nat mark price<br />ok") << "the record is kept";
        EXPECT_TRUE(alert->btn1()->isHidden());
        // With a single button it is btn2 that stays, carrying the title set in the data source
        // above.
        EXPECT_FALSE(alert->btn2()->isHidden());
        EXPECT_EQ(alert->btn2()->titleForState(platform::UIControlStateNormal), "I know");
        alert->btn2()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    }
    // The block above has released the test's own pointer, so after the closing time the card
    // should have no owner left.
    RunLoop::advance(1);
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying()) << "the card closes itself";
    EXPECT_TRUE(weak.expired()) << "a closed notice is released";
    texts.alertOnlyBtnTitle = savedOnly;
}

}  // namespace
