/*
 * Drives a resend link through its count-down on simulated time: a tap starts it, the run loop is
 * advanced by hand, and the label, colour and enabled state are read after each step. Setup must
 * show the window and lay the field out before the first tap, because taps are aimed at the link's
 * centre in window coordinates. The owner's callback notes whether the count-down was already
 * running when it was called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

class CountDown : public testing::Test {
protected:
    // Texts show as their keys, so the checks read the keys the fields ask for.
    testsupport::ScopedKeyTexts keyTexts_;
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        field = EXCountField::create({16, 100, 343, 60});
        window->addSubview(field);
        window->layoutIfNeeded();
        field->resendCallback = [this] {
            // The count-down has started before the owner is asked to send.
            sends.push_back(field->countDownStopped.value() ? "idle" : "counting");
        };
    }
    void tapLink() {
        // The bounds are converted anew at each tap, so the point still fits after the link has
        // changed its text.
        const auto frame = field->tapAction->convertRectToView(field->tapAction->bounds(), window.get());
        window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    }
    std::string link() const { return field->timeLabel->text(); }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXCountField> field;
    std::vector<std::string> sends;
};

}  // namespace

TEST_F(CountDown, LinkCountsDownNinetySecondsAndOffersToResend) {
    EXPECT_EQ(link(), "common_action_getCode");
    EXPECT_EQ(field->timeLabel->textColor(), Keelbase::ThemeLabel::colorHighlight());
    EXPECT_TRUE(field->tapAction->isEnabled());

    tapLink();
    EXPECT_EQ(sends, (std::vector<std::string>{"counting"}));
    EXPECT_FALSE(field->tapAction->isEnabled());
    EXPECT_EQ(link(), "(90s) login_action_resendCode");
    EXPECT_EQ(field->timeLabel->textColor(), Keelbase::ThemeLabel::colorMedium());

    // Half a second changes nothing: the text steps when a full second has passed.
    RunLoop::advance(0.5);
    EXPECT_EQ(link(), "(90s) login_action_resendCode");
    RunLoop::advance(0.5);
    EXPECT_EQ(link(), "(89s) login_action_resendCode");
    // With these 88, 89 of the 90 seconds have gone, which leaves 1.
    RunLoop::advance(88);
    EXPECT_EQ(link(), "(1s) login_action_resendCode");
    EXPECT_FALSE(field->tapAction->isEnabled());

    // A tap while counting reaches nothing: the link is disabled.
    tapLink();
    EXPECT_EQ(sends.size(), 1u);

    RunLoop::advance(1);
    EXPECT_EQ(link(), "login_action_resendCode");
    EXPECT_EQ(field->timeLabel->textColor(), Keelbase::ThemeLabel::colorHighlight());
    EXPECT_TRUE(field->tapAction->isEnabled());
    // Ten more seconds must not push the count below zero.
    RunLoop::advance(10);
    EXPECT_EQ(field->countDownSeconds, 0);
}

TEST_F(CountDown, SecondCountDownStartsAgainFromTheFullLength) {
    field->seconds = 3;
    tapLink();
    RunLoop::advance(3);
    EXPECT_TRUE(field->tapAction->isEnabled());
    // Five idle seconds must not eat into the next run, which starts at 3 again.
    RunLoop::advance(5);
    tapLink();
    EXPECT_EQ(link(), "(3s) login_action_resendCode");
    RunLoop::advance(1);
    EXPECT_EQ(link(), "(2s) login_action_resendCode");
    EXPECT_EQ(sends.size(), 2u);
}

TEST_F(CountDown, ReleasedFieldStopsItsTimer) {
    tapLink();
    std::weak_ptr<EXCountField> weak = field;
    // The window holds the field as well, so both owners have to let go; a timer that owned the
    // field would keep the weak pointer valid.
    field->removeFromSuperview();
    field.reset();
    EXPECT_TRUE(weak.expired());
    // No timer may stay scheduled once the field is gone.
    EXPECT_EQ(RunLoop::nextDueIn(), std::nullopt);
    RunLoop::advance(100);
}
