#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Phase = UITouch::Phase;

namespace {

class ButtonTouches : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        button = UIButton::create({100, 100, 100, 40});
        window->addSubview(button);
        window->makeKeyAndVisible();
        button->addTarget([this](UIControl&, const UIEvent*) { log.push_back("down"); }, UIControlEventTouchDown);
        button->addTarget([this](UIControl&, const UIEvent*) { log.push_back("upInside"); },
                          UIControlEventTouchUpInside);
        button->addTarget([this](UIControl&, const UIEvent*) { log.push_back("upOutside"); },
                          UIControlEventTouchUpOutside);
        button->addTarget([this](UIControl&, const UIEvent*) { log.push_back("exit"); }, UIControlEventTouchDragExit);
        button->addTarget([this](UIControl&, const UIEvent*) { log.push_back("cancel"); }, UIControlEventTouchCancel);
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIButton> button;
    std::vector<std::string> log;
};

}  // namespace

TEST(UIButtonStates, MissingStateValuesFallBackToNormal) {
    auto button = UIButton::create();
    auto red = UIColor::redColor(), blue = UIColor::blueColor();
    button->setTitle("Buy", UIControlStateNormal);
    button->setTitle("Selected", UIControlStateSelected);
    button->setTitleColor(red, UIControlStateNormal);
    button->setTitleColor(blue, UIControlStateSelected | UIControlStateHighlighted);

    EXPECT_EQ(button->titleForState(UIControlStateHighlighted), "Buy");
    EXPECT_EQ(button->titleForState(UIControlStateDisabled), "Buy");
    EXPECT_EQ(button->titleForState(UIControlStateSelected), "Selected");
    EXPECT_EQ(button->titleColorForState(UIControlStateSelected | UIControlStateHighlighted), blue);
    EXPECT_EQ(button->titleColorForState(UIControlStateSelected), red);

    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "Selected");
    EXPECT_EQ(button->titleLabel()->text(), "Selected");
    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitleColor(), blue);
    button->setSelected(false);
    button->setHighlighted(false);
    button->setEnabled(false);
    EXPECT_EQ(button->state(), UIControlStateDisabled);
    EXPECT_EQ(button->titleLabel()->text(), "Buy");
}

TEST(UIButtonStates, ImagesAndBackgroundsFollowTheState) {
    auto button = UIButton::create();
    auto normal = UIImage::imageWithColor(UIColor::redColor(), {10, 10});
    auto selected = UIImage::imageWithColor(UIColor::blueColor(), {12, 12});
    auto bg = UIImage::imageWithColor(UIColor::greenColor(), {60, 44});
    button->setImage(normal, UIControlStateNormal);
    button->setImage(selected, UIControlStateSelected);
    button->setBackgroundImage(bg, UIControlStateNormal);
    EXPECT_EQ(button->imageView()->image(), normal);
    button->setSelected(true);
    EXPECT_EQ(button->imageView()->image(), selected);
    EXPECT_EQ(button->currentBackgroundImage(), bg);
    // The background image sets a floor on the natural size.
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{60, 44}));
}

TEST(UIButtonLayout, ContentInsetsGrowTheSizeAndImageInsetsOnlyMoveTheImage) {
    auto button = UIButton::create();
    button->setImage(UIImage::imageWithColor(UIColor::redColor(), {20, 20}), UIControlStateNormal);
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{20, 20}));
    button->setContentEdgeInsets({5, 10, 5, 10});
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{40, 30}));

    button->setFrame({0, 0, 100, 40});
    button->layoutIfNeeded();
    EXPECT_EQ(button->imageView()->frame(), (CGRect{40, 10, 20, 20}));
    button->setImageEdgeInsets({0, 6, 0, 0});
    button->layoutIfNeeded();
    EXPECT_EQ(button->imageView()->frame(), (CGRect{46, 10, 20, 20}));
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{40, 30}));
}

TEST(UIButtonLayout, TitleSitsRightOfTheImageAndSizesTheButton) {
    auto button = UIButton::create();
    button->setTitle("Deposit", UIControlStateNormal);
    const CGSize titleOnly = button->intrinsicContentSize();
    EXPECT_GT(titleOnly.width, 20);
    EXPECT_GT(titleOnly.height, 10);
    button->setImage(UIImage::imageWithColor(UIColor::redColor(), {16, 16}), UIControlStateNormal);
    EXPECT_EQ(button->intrinsicContentSize().width, titleOnly.width + 16);
    button->setFrame({0, 0, 200, 44});
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().origin.x, button->imageView()->frame().origin.x + 16);
}

TEST_F(ButtonTouches, ReleaseInsideSendsUpInsideOnce) {
    int primary = 0;
    button->addTarget([&](UIControl&, const UIEvent*) { ++primary; }, UIControlEventPrimaryActionTriggered);
    window->sendTouch(Phase::began, {150, 120});
    EXPECT_TRUE(button->isHighlighted());
    window->sendTouch(Phase::ended, {150, 120});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(log, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_EQ(primary, 1);
}

TEST_F(ButtonTouches, ReleaseWithinTheSlopStillCountsAsInside) {
    window->sendTouch(Phase::began, {150, 120});
    window->sendTouch(Phase::moved, {150, 200});  // 60 pt below the button
    EXPECT_TRUE(button->isHighlighted());
    window->sendTouch(Phase::ended, {150, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "upInside"}));
}

TEST_F(ButtonTouches, ReleaseBeyondTheSlopSendsUpOutside) {
    window->sendTouch(Phase::began, {150, 120});
    window->sendTouch(Phase::moved, {150, 300});
    EXPECT_FALSE(button->isHighlighted());
    window->sendTouch(Phase::ended, {150, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "exit", "upOutside"}));
}

TEST_F(ButtonTouches, CancelledTouchSendsCancelAndNoTap) {
    window->sendTouch(Phase::began, {150, 120});
    window->sendTouch(Phase::cancelled, {150, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTouches, DisabledButtonSendsNothing) {
    button->setEnabled(false);
    window->tap({150, 120});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTouches, ActionsOfAReleasedTargetAreSkippedAndRemovedTargetsStop) {
    auto owner = std::make_shared<int>(0);
    int ownerTaps = 0;
    button->addTarget(
        owner, [&](UIControl&, const UIEvent*) { ++ownerTaps; }, UIControlEventTouchUpInside);
    auto id = button->addTarget([&](UIControl&, const UIEvent*) { log.push_back("extra"); },
                                UIControlEventTouchUpInside | UIControlEventTouchDown);
    window->tap({150, 120});
    EXPECT_EQ(ownerTaps, 1);
    owner.reset();
    button->removeTarget(id, UIControlEventTouchDown);
    log.clear();
    window->tap({150, 120});
    EXPECT_EQ(ownerTaps, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "upInside", "extra"}));
}

namespace {

// Drops every action while `blocked`: the one dispatch point a subclass filters.
class GuardedButton : public UIButton {
public:
    using UIButton::UIButton;
    bool blocked = false;
    void sendAction(const UIControlTargetAction& action, const UIEvent* event) override {
        if (!blocked) UIButton::sendAction(action, event);
    }
};

}  // namespace

TEST(UIControlDispatch, SubclassFiltersEveryActionThroughSendAction) {
    auto button = std::make_shared<GuardedButton>();
    int taps = 0;
    button->addTarget([&](UIControl&, const UIEvent*) { ++taps; }, UIControlEventTouchUpInside);
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    button->blocked = true;
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 1);
}

TEST(UIControlDispatch, ActionRemovingItselfDuringDispatchIsSafe) {
    auto control = UIControl::create();
    int calls = 0;
    std::uint64_t id = 0;
    id = control->addTarget(
        [&](UIControl& c, const UIEvent*) {
            ++calls;
            c.removeTarget(id);
        },
        UIControlEventValueChanged);
    control->sendActionsForControlEvents(UIControlEventValueChanged);
    control->sendActionsForControlEvents(UIControlEventValueChanged);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(control->allControlEvents(), 0u);
}

namespace {

// Sees each batch of deliveries whole: one entry per touch phase or send.
class BatchRecordingButton : public UIButton {
public:
    using UIButton::UIButton;
    std::vector<unsigned> batches;
    void sendActionsForControlEvents(unsigned events, const UIEvent* event = nullptr) override {
        batches.push_back(events);
        UIButton::sendActionsForControlEvents(events, event);
    }
};

}  // namespace

TEST(UIControlDispatch, TouchTrackingSendsThroughTheOverridableBatchPoint) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto button = std::make_shared<BatchRecordingButton>(CGRect{100, 100, 100, 40});
    window->addSubview(button);
    window->makeKeyAndVisible();
    int taps = 0;
    button->addTarget([&](UIControl&, const UIEvent*) { ++taps; }, UIControlEventTouchUpInside);
    window->tap({150, 120});
    EXPECT_EQ(taps, 1);
    ASSERT_EQ(button->batches.size(), 2u);
    EXPECT_EQ(button->batches[0], unsigned(UIControlEventTouchDown));
    EXPECT_TRUE(button->batches[1] & UIControlEventTouchUpInside);
}

TEST(UIButtonHitTest, ProcessWideHookAnswersForEveryButtonUntilCleared) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto button = UIButton::create({100, 100, 20, 20});
    auto other = UIButton::create({200, 100, 20, 20});
    window->addSubview(button);
    window->addSubview(other);
    // Grows only `button`'s target by 30 points on every side.
    UIButton::setHitTestHook([&](UIButton& b, CGPoint p, const UIEvent*) -> std::optional<std::shared_ptr<UIView>> {
        if (&b != button.get()) return std::nullopt;
        const CGRect grown{-30, -30, 80, 80};
        return grown.contains(p) ? b.shared_from_this() : nullptr;
    });
    EXPECT_EQ(window->hitTest({90, 90}), button);
    EXPECT_EQ(window->hitTest({210, 110}), other);
    EXPECT_EQ(window->hitTest({195, 110}), window);
    UIButton::setHitTestHook({});
    EXPECT_EQ(window->hitTest({90, 90}), window);
}
