/*
 * Covers a drop-down selector button and its small relatives: the arrow view and the triangle
 * shapes. A touch flips the arrow and sets isChecked, and the notification that a sheet was
 * dismissed turns both back, so the button needs no link to the sheet it opened. In centred mode
 * text() also sizes the button to its title through a width constraint. Tests that read arrow or
 * frame state first let the run loop pass the animation or lay the views out.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "keelbase/ui/misc/DirectionTriangles.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;

namespace {

class EXSDirectionButtonTest : public swapui::SwapUIFixture {
protected:
    // Reads the state from the transform: the resting arrow has the identity, and any other
    // transform counts as flipped.
    bool arrowUp(const EXSDirectionButton& button) { return !button.imageView->transform().isIdentity(); }
};

}  // namespace

TEST_F(EXSDirectionButtonTest, CentredButtonsSizeToTheirTitleOthersAnswerFifty) {
    auto left = EXSDirectionButton::create({0, 0, 120, 30});
    // Outside centred mode the answer is a flat 50, whatever the title.
    EXPECT_EQ(left->text("Limit"), 50);
    EXPECT_EQ(left->widthConstraint(), nullptr) << "no constraint changes outside centred mode";

    auto centred = EXSDirectionButton::create({0, 0, 120, 30});
    centred->setAlighment(EXSHorizontalMargin::marginCenter);
    EXPECT_EQ(centred->updateSubView(), 50) << "no title yet: nothing to size to";
    EXPECT_EQ(centred->text(""), 30);
    centred->paddingleftRight = 10;
    centred->lableRightmargin = 6;
    // Padding and margin count when text() runs: the same empty title that gave 30 now gives 36.
    EXPECT_EQ(centred->text(""), 36);
    const auto wide = centred->text("Market price");
    EXPECT_GT(wide, 36);
    ASSERT_TRUE(centred->widthConstraint());
    // The width returned is also the constant of the live constraint, so a caller may rely on
    // either.
    EXPECT_EQ(centred->widthConstraint()->constant(), wide);
}

TEST_F(EXSDirectionButtonTest, TouchFlipsTheArrowAndAnyClosedSheetFlipsItBack) {
    auto button = EXSDirectionButton::create({0, 0, 120, 30});
    window->addSubview(button);
    int actions = 0;
    button->addTarget([&](platform::UIControl&, const platform::UIEvent*) { ++actions; },
                      platform::UIControlEventTouchUpInside);
    tapCentre(*button);
    // Waits a little longer than the animation, so the arrow is read at rest and not part of the
    // way round.
    RunLoop::advance(EXSDirectionButton::kArrowAnimation + 0.05);
    EXPECT_TRUE(button->isChecked);
    EXPECT_TRUE(arrowUp(*button));
    EXPECT_EQ(actions, 1);

    // The post names no particular sheet, so the button resets whichever one has closed.
    platform::NotificationCenter::defaultCenter().post(Keelbase::KeelbaseAlert::sheetDismissedNotification);
    RunLoop::advance(EXSDirectionButton::kArrowAnimation + 0.05);
    EXPECT_FALSE(button->isChecked);
    EXPECT_FALSE(arrowUp(*button));
    // Already down: the reset still runs and leaves it down.
    platform::NotificationCenter::defaultCenter().post(Keelbase::KeelbaseAlert::sheetDismissedNotification);
    RunLoop::advance(EXSDirectionButton::kArrowAnimation + 0.05);
    EXPECT_FALSE(button->isChecked);

    // With the animator off a touch leaves isChecked alone too, not just the picture of the arrow.
    button->arrowAnimator = false;
    tapCentre(*button);
    RunLoop::advance(EXSDirectionButton::kArrowAnimation + 0.05);
    EXPECT_FALSE(button->isChecked);
    EXPECT_FALSE(arrowUp(*button));
    EXPECT_EQ(actions, 2) << "the owner's action still fires";
}

TEST_F(EXSDirectionButtonTest, InformationButtonCallsItsBlockAndMovesTheTitle) {
    auto button = EXSDirectionButton::create({0, 0, 160, 30});
    window->addSubview(button);
    int info = 0;
    button->btnClickBlock = [&] { ++info; };
    EXPECT_TRUE(button->indicatorBtn()->isHidden());
    button->setShowIndcator(true);
    window->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel->frame().origin.x, EXSDirectionButton::kIndicatorTitleInset);
    EXPECT_GT(button->titleLabel->frame().origin.x, button->indicatorBtn()->frame().maxX())
        << "the title starts clear of the information button";
    tapCentre(*button->indicatorBtn());
    EXPECT_EQ(info, 1);
}

TEST_F(EXSDirectionButtonTest, ReleasedButtonsLeaveNoObserverBehind) {
    std::weak_ptr<EXSDirectionButton> weak;
    {
        auto button = EXSDirectionButton::create({0, 0, 120, 30});
        weak = button;
    }
    // Expiry shows that the notification centre does not own the button. The post that follows
    // would run a handler left behind on an object that is already gone.
    EXPECT_TRUE(weak.expired());
    platform::NotificationCenter::defaultCenter().post(Keelbase::KeelbaseAlert::sheetDismissedNotification);
}

TEST_F(EXSDirectionButtonTest, DropArrowReportsEachNewState) {
    auto arrow = EXCOCustomBaseView::create<EXDropImageView>(platform::CGRect{0, 0, 20, 20});
    std::vector<bool> states;
    arrow->openBlock = [&](bool open) { states.push_back(open); };
    arrow->click();
    // The pause lets the first flip finish before the second click; the last check confirms that
    // the arrow accepts touches again afterwards.
    RunLoop::advance(0.3);
    arrow->click();
    RunLoop::advance(0.3);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(arrow->isUserInteractionEnabled());
}

TEST(EXSDirectionShapes, RawSortValuesAndTriangleHighlights) {
    EXPECT_EQ(exsDirectionActionType(2), EXSDirectionActionType::descending);
    EXPECT_FALSE(exsDirectionActionType(3).has_value());

    Keelbase::DirectionTriangleShape shape;
    shape.doubleTriangleStyle = true;
    // Index 1 lights the first triangle and 2 the second; 0 and the out-of-range 5 light neither.
    for (int idx : {0, 1, 2, 5}) {
        shape.highlightIdx = idx;
        const auto triangles = Keelbase::directionTriangles(shape, {20, 20});
        ASSERT_EQ(triangles.size(), 2u);
        EXPECT_EQ(triangles[0].highlighted, idx == 1);
        EXPECT_EQ(triangles[1].highlighted, idx == 2);
    }
    shape.doubleTriangleStyle = false;
    shape.isChecked = true;
    const auto up = Keelbase::directionTriangles(shape, {20, 15});
    EXPECT_EQ(up[0].corners[0], (platform::CGPoint{16, 5})) << "the apex hugs the right edge";
}

// A form that pins a centred selector between its edges keeps that width: the
// title's own width gives way without a layout warning, and the title still
// sits clear of the information button.
TEST_F(EXSDirectionButtonTest, PinnedEdgesWinOverTheTitleWidthAndTheTitleClearsTheIndicator) {
    std::vector<std::string> warnings;
    auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view text) {
        // Keeps layout warnings and drops other log lines. The text arrives as a view, so it is
        // copied into a string to outlast the call.
        if (text.find("unable to satisfy") != std::string_view::npos) warnings.emplace_back(text);
    });
    auto host = platform::UIView::create(platform::CGRect{0, 0, 224, 100});
    window->addSubview(host);
    auto button = EXSDirectionButton::create();
    host->addSubview(button);
    constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(host);
        // 15 off each side of the host's 224 leaves 194, the width checked below. These edges
        // compete with the width that centred mode asks for.
        make.left().right().equalTo(host).inset(15);
        make.height().equalTo(26);
    });
    button->setShowIndcator(true);
    button->setAlighment(EXSHorizontalMargin::marginCenter);
    const auto wanted = button->text("Market order");
    host->layoutIfNeeded();
    // The sink captures the local list by reference, so the former one has to be back before this
    // test returns.
    platform::setLogSink(previous);

    // front() is evaluated only when the expectation fails, that is, when the list has an entry.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(button->frame().size.width, 194);
    const auto title = button->titleLabel->frame();
    EXPECT_GE(title.origin.x, EXSDirectionButton::kIndicatorTitleInset);
    EXPECT_GT(title.origin.x, button->indicatorBtn()->frame().maxX())
        << "the title starts clear of the information button";
    // Title, margin and arrow must fit side by side in the container; the half point allows for
    // rounding.
    EXPECT_LE(title.maxX() + button->lableRightmargin + button->imageW, button->container->frame().size.width + 0.5)
        << "title and arrow fit the container of width " << wanted;
}
