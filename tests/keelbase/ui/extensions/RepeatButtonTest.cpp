/*
 * Checks that a button drops a touch coming too soon after the last one, while an accepted touch
 * reaches every target added for its events. The fixture puts one button in a key window and
 * records deliveries by name in a shared log. Tests add their targets first, then send touches,
 * move the clock with RunLoop::advance and judge by the names in the log.
 */
#include "keelbase/ui/extensions/RepeatButton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Keelbase::RepeatButton;
using Phase = UITouch::Phase;

namespace {

class RepeatGuard : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        button = RepeatButton::create({100, 100, 100, 40});
        window->addSubview(button);
        window->makeKeyAndVisible();
    }
    void record(const std::string& name, unsigned events) {
        button->addTarget([this, name](UIControl&, const UIEvent*) { log.push_back(name); }, events);
    }
    // The centre of the button: 100 + 100 / 2 = 150 across and 100 + 40 / 2 = 120 down.
    void tap() { window->tap({150, 120}); }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<RepeatButton> button;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(RepeatGuard, SecondTapPassesOnlyWhenMoreThanTheIntervalHasGone) {
    struct Case {
        double gap;
        std::size_t delivered;
    };
    // A gap of exactly 1.0 is still dropped, so the comparison with the interval is strict; 1.2
    // lets the second tap through.
    const std::vector<Case> cases = {{0.4, 1}, {1.0, 1}, {1.2, 2}};
    for (const auto& c : cases) {
        // A fresh button for each case, or the click time of the previous case would block the
        // first tap. SetUp leaves the log alone, hence the clear.
        SetUp();
        log.clear();
        record("tap", UIControlEventTouchUpInside);
        tap();
        RunLoop::advance(c.gap);
        tap();
        EXPECT_EQ(log.size(), c.delivered) << "gap " << c.gap;
    }
}

TEST_F(RepeatGuard, EveryDeliveryOfOneTouchReachesItsTarget) {
    record("down", UIControlEventTouchDown);
    record("first", UIControlEventTouchUpInside);
    record("second", UIControlEventTouchUpInside);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "first", "second"}));
    EXPECT_GT(button->lastClickTime, 0);
}

TEST_F(RepeatGuard, TouchHeldLongerThanTheIntervalStillEndsInItsTap) {
    record("down", UIControlEventTouchDown);
    record("up", UIControlEventTouchUpInside);
    window->sendTouch(Phase::began, {150, 120});
    RunLoop::advance(0.5);
    window->sendTouch(Phase::ended, {150, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(RepeatGuard, RepeatedTouchWithinTheIntervalIsDroppedWhole) {
    record("down", UIControlEventTouchDown);
    record("up", UIControlEventTouchUpInside);
    tap();
    RunLoop::advance(0.3);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(RepeatGuard, ProgrammaticSendCountsAsOneTouchOfItsOwn) {
    record("first", UIControlEventTouchUpInside);
    record("second", UIControlEventTouchUpInside);
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(log.size(), 2u);
    // A real touch right after is a repeat as well.
    tap();
    EXPECT_EQ(log.size(), 2u);
    // 1.1 is past the interval, so both targets run again: 2 + 2 = 4 entries.
    RunLoop::advance(1.1);
    tap();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RepeatGuard, IntervalIsAdjustable) {
    // The gap of 0.2 below passes only because of this; the default interval would drop it.
    button->interval = 0.1;
    record("tap", UIControlEventTouchUpInside);
    tap();
    RunLoop::advance(0.2);
    tap();
    EXPECT_EQ(log.size(), 2u);
}
