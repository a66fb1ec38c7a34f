/*
 * Drives the sort and selector controls with simulated taps in a window and checks their state,
 * arrow and layout. Taps go through the window's hit testing, so a control must be in the window
 * and laid out before it is tapped or measured. EXDirectionButton ignores a second tap that comes
 * within a second, which is why tests move the run loop's clock forward between taps. Closing a
 * sheet reaches the buttons through a notification, and the triangle geometry is also checked
 * directly on the view without a window.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"

using namespace Tradehall;
using platform::CGPoint;

namespace {

// Gives each test its own window, since GoogleTest builds a new fixture object per test. Buttons
// left in a window therefore never receive another test's taps.
class DirectionControls : public ::testing::Test {
protected:
    void SetUp() override { window->makeKeyAndVisible(); }

    // Puts the control at (20, 100) with size 120 x 30, so the tests' tap at (30, 115) lands 10 in
    // from its left edge and halfway down. Each touch-up action that gets through adds one to the
    // counter. The handler keeps the pointer, so the counter must live as long as the control can
    // be tapped.
    template <typename Control>
    std::shared_ptr<Control> place(std::shared_ptr<Control> control, int* actions) {
        control->setFrame({{20, 100}, {120, 30}});
        window->addSubview(control);
        control->addTarget([actions](platform::UIControl&, const platform::UIEvent*) { ++*actions; },
                           platform::UIControlEventTouchUpInside);
        // Frames of inner views are valid only after layout, and hit testing depends on them.
        window->layoutIfNeeded();
        return control;
    }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
};

// The sort runs through three states while the triangle flips on every tap, so the two drift
// apart. Ascending points up on tap 1 but down on tap 4, and the direction of the arrow cannot be
// derived from the state.
TEST_F(DirectionControls, EachSortTapCyclesStateAndFlipsTheSingleTriangle) {
    int actions = 0;
    auto button = place(EXDirectionButton::create(), &actions);
    button->titleLabel->setText("Price");
    struct Step {
        DirectionActionType state;
        bool pointsUp;
    };
    const std::vector<Step> steps{{DirectionActionType::ascending, true},
                                  {DirectionActionType::descending, false},
                                  {DirectionActionType::none, true},
                                  {DirectionActionType::ascending, false}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Longer than the one-second minimum, so each tap in the loop is accepted.
        platform::RunLoop::advance(1.5);
        window->tap({30, 115});
        EXPECT_EQ(button->dirState, steps[i].state) << "tap " << i + 1;
        EXPECT_EQ(button->triangleView->isChecked, steps[i].pointsUp) << "tap " << i + 1;
        EXPECT_EQ(button->isChecked, steps[i].pointsUp) << "tap " << i + 1;
        EXPECT_EQ(actions, static_cast<int>(i + 1));
    }
}

TEST_F(DirectionControls, TapWithinASecondNeitherReachesTheOwnerNorMovesTheState) {
    int actions = 0;
    auto button = place(EXDirectionButton::create(), &actions);
    // Lets time pass before the first tap, so that the interval rule does not come into play for
    // it.
    platform::RunLoop::advance(2);
    window->tap({30, 115});
    platform::RunLoop::advance(0.5);
    window->tap({30, 115});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->dirState, DirectionActionType::ascending);
    EXPECT_TRUE(button->triangleView->isChecked);

    // Past the second the next tap goes through again.
    platform::RunLoop::advance(0.6);
    // This comes 0.5 + 0.6 = 1.1 seconds after the accepted tap but just 0.6 after the ignored
    // one. Its success shows that the second is counted from the last accepted tap; an ignored tap
    // does not start the wait anew.
    window->tap({30, 115});
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(button->dirState, DirectionActionType::descending);
}

// The sheet's closing message turns the arrows down in both buttons, although neither is told
// which sheet it was. The sort state and the highlighted index stay as they were.
TEST_F(DirectionControls, ClosingAnySheetTurnsEveryTriangleDownKeepingTheSort) {
    int actions = 0;
    auto first = place(EXDirectionButton::create(), &actions);
    auto second = EXDirectionButton::create();
    second->setFrame({{200, 100}, {120, 30}});
    window->addSubview(second);
    second->addTarget([](platform::UIControl&, const platform::UIEvent*) {}, platform::UIControlEventTouchUpInside);
    window->layoutIfNeeded();
    platform::RunLoop::advance(2);
    window->tap({30, 115});
    // Follows the first tap with no time in between and is still accepted, so the minimum interval
    // is kept per button and not shared.
    window->tap({210, 115});
    ASSERT_TRUE(first->triangleView->isChecked);
    ASSERT_TRUE(second->triangleView->isChecked);

    // The name must match what the buttons listen for letter by letter, including its spelling.
    platform::NotificationCenter::defaultCenter().post("EXSheetDissmissed");
    for (const auto& button : {first, second}) {
        EXPECT_FALSE(button->triangleView->isChecked);
        EXPECT_FALSE(button->isChecked);
        EXPECT_EQ(button->dirState, DirectionActionType::ascending);
        // Index 1 goes with ascending, so the highlight still agrees with the kept sort.
        EXPECT_EQ(button->triangleView->highlightIdx, 1);
    }
}

TEST_F(DirectionControls, TouchOnTheContainersEmptyAreaIsTrackedByTheButton) {
    int actions = 0;
    auto button = place(EXDirectionButton::create(), &actions);
    button->titleLabel->setText("Volume");
    // The new text changes the title's width, so layout has to run again before the frames are
    // read.
    window->layoutIfNeeded();
    const auto title = button->titleLabel->frame();
    const auto container = button->container->frame();
    // Without space beyond the title there would be no gap to touch, and the test would mean
    // nothing.
    ASSERT_GT(container.size.width, title.size.width);
    // The gap between the title and the triangle belongs to the container only.
    const CGPoint gap{container.origin.x + title.origin.x + title.size.width + 4 + 20,
                      container.origin.y + container.size.height / 2 + 100};
    // The hit must be the button and not the container; were the container returned, the button
    // would not track the touch and its action would not fire.
    EXPECT_EQ(window->hitTest(gap), button);
    platform::RunLoop::advance(2);
    window->tap(gap);
    EXPECT_EQ(actions, 1);
}

TEST_F(DirectionControls, ContainerFollowsTheAlignment) {
    int actions = 0;
    auto button = place(EXDirectionButton::create(), &actions);
    button->titleLabel->setText("Name");
    struct Case {
        HorizontalMargin alighment;
        double expectedMinX;  // in the button; negative: right-aligned
    };
    // 0 is a left edge to compare with, while -1 is just a mark that the right edge is to be
    // checked instead. The container's width depends on the text, so for right alignment the fixed
    // figure is the button's width of 120.
    const std::vector<Case> cases{{HorizontalMargin::marginLeft, 0}, {HorizontalMargin::marginRight, -1}};
    for (const auto& c : cases) {
        button->setAlighment(c.alighment);
        window->layoutIfNeeded();
        const auto frame = button->container->frame();
        if (c.expectedMinX >= 0) {
            EXPECT_DOUBLE_EQ(frame.origin.x, c.expectedMinX);
        } else {
            EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width, 120);
        }
        // The container is centred in the button: half of the height of 30 is 15.
        EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height / 2, 15);
        EXPECT_DOUBLE_EQ(frame.size.height, 16);
        EXPECT_LE(frame.size.width, 120);
        // The triangle sits 8 after the title and closes the container.
        const auto triangle = button->triangleView->frame();
        EXPECT_DOUBLE_EQ(triangle.origin.x,
                         button->titleLabel->frame().origin.x + button->titleLabel->frame().size.width + 8);
        EXPECT_DOUBLE_EQ(triangle.origin.x + triangle.size.width, frame.size.width);
    }
}

TEST(EXDirectionTriangle, DrawsOneFlippingOrTwoStackedTriangles) {
    using Triangle = std::array<CGPoint, 3>;
    // An empty corners list means that just the colours are checked for that row. The length of
    // highlighted also gives the number of triangles expected, one for the single style and two
    // for the double.
    struct Case {
        const char* name;
        bool doubleStyle;
        bool checked;
        int highlightIdx;
        std::vector<Triangle> corners;
        std::vector<bool> highlighted;
    };
    // Bounds 20 x 14: cx = 16, single top = 4.5, double half = 5 around cy = 7.
    const std::vector<Case> cases{
        {"single down", false, false, 0, {{CGPoint{12, 4.5}, CGPoint{16, 9.5}, CGPoint{20, 4.5}}}, {false}},
        {"single up", false, true, 2, {{CGPoint{16, 4.5}, CGPoint{12, 9.5}, CGPoint{20, 9.5}}}, {false}},
        {"double none",
         true,
         false,
         0,
         {{CGPoint{16, 2}, CGPoint{12, 6}, CGPoint{20, 6}}, {CGPoint{16, 12}, CGPoint{12, 8}, CGPoint{20, 8}}},
         {false, false}},
        {"double upper", true, false, 1, {}, {true, false}},
        {"double lower", true, true, 2, {}, {false, true}},
    };
    for (const auto& c : cases) {
        auto view = EXDirectionTriangle::create();
        view->setFrame({{0, 0}, {20, 14}});
        view->doubleTriangleStyle = c.doubleStyle;
        view->isChecked = c.checked;
        view->highlightIdx = c.highlightIdx;
        const auto drawn = view->triangles();
        // Stops the test on a wrong count, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(drawn.size(), c.highlighted.size()) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // In the double style, index 1 lights the upper triangle, 2 the lower and 0 neither.
            EXPECT_EQ(drawn[i].color, c.highlighted[i] ? view->highlight : view->fillColor) << c.name << " " << i;
            if (c.corners.empty()) continue;
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_DOUBLE_EQ(drawn[i].corners[k].x, c.corners[i][k].x) << c.name << " " << i << "/" << k;
                EXPECT_DOUBLE_EQ(drawn[i].corners[k].y, c.corners[i][k].y) << c.name << " " << i << "/" << k;
            }
        }
    }
}

TEST(EXDirectionTriangle, DefaultsToTheThemeColours) {
    auto view = EXDirectionTriangle::create();
    EXPECT_EQ(view->fillColor, Keelbase::ThemeLabel::colorMedium());
    EXPECT_EQ(view->highlight, Keelbase::ThemeLabel::colorLite());
}

TEST_F(DirectionControls, DoubleStyleHighlightsTheTriangleOfTheSort) {
    int actions = 0;
    auto button = place(EXDirectionButton::create(), &actions);
    button->setDoubleTriangleStyle(true);
    ASSERT_TRUE(button->triangleView->doubleTriangleStyle);
    // One row per tap, upper triangle first: ascending lights the upper one, descending the lower,
    // and the third tap returns to no sort and no highlight.
    const std::vector<std::vector<bool>> expected{{true, false}, {false, true}, {false, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        platform::RunLoop::advance(1.5);
        window->tap({30, 115});
        const auto drawn = button->triangleView->triangles();
        ASSERT_EQ(drawn.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            // Lit means drawn in the highlight colour, so this check needs the highlight and fill
            // colours to differ.
            EXPECT_EQ(drawn[k].color == button->triangleView->highlight, expected[i][k]) << "tap " << i + 1;
        }
    }
}

TEST_F(DirectionControls, IconButtonPicturesFollowTheSortAndResetToDefault) {
    int actions = 0;
    auto button = place(EXDoubleArrorwIconButton::create(), &actions);
    // The picture for no sort is in place before the first tap, and the third tap comes back to
    // it.
    EXPECT_EQ(button->imageName(), "quotes_default");
    struct Step {
        DirectionActionType state;
        const char* image;
    };
    const std::vector<Step> steps{{DirectionActionType::ascending, "quotes_on"},
                                  {DirectionActionType::descending, "quotes_under"},
                                  {DirectionActionType::none, "quotes_default"}};
    // No minimum interval: taps in quick succession all count.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        window->tap({30, 115});
        EXPECT_EQ(button->dirState, steps[i].state) << "tap " << i + 1;
        EXPECT_EQ(button->imageName(), steps[i].image) << "tap " << i + 1;
    }
    EXPECT_EQ(actions, 3);

    // The third tap left the button unsorted, so a fourth moves it to ascending and gives reset
    // something to undo.
    window->tap({30, 115});
    button->reset();
    EXPECT_EQ(button->highlightIdx, 0);
    EXPECT_EQ(button->dirState, DirectionActionType::none);
    EXPECT_EQ(button->imageName(), "quotes_default");
}

TEST_F(DirectionControls, SelectorKeepsTitleAndArrowAtItsInsets) {
    auto selector = EXDirectionSelector::create();
    selector->setFrame({{0, 200}, {150, 32}});
    window->addSubview(selector);
    selector->titleLabel()->setText("Depth");
    struct Case {
        std::optional<platform::UIEdgeInsets> insets;
        double left;
        double right;
    };
    // The row without insets must stay first, since both rows use one selector and a set value
    // would hide the defaults of 12. With 12, the 11 wide icon spans 127 to 138 and the title
    // fills 12 to 127; with 8, the icon spans 131 to 142 and the title 8 to 131.
    const std::vector<Case> cases{{std::nullopt, 12, 12}, {platform::UIEdgeInsets{0, 8, 0, 8}, 8, 8}};
    for (const auto& c : cases) {
        if (c.insets) selector->setInsets(*c.insets);
        window->layoutIfNeeded();
        const auto title = selector->titleLabel()->frame();
        const auto icon = selector->icon()->frame();
        EXPECT_DOUBLE_EQ(title.origin.x, c.left);
        EXPECT_DOUBLE_EQ(icon.origin.x + icon.size.width, 150 - c.right);
        EXPECT_DOUBLE_EQ(icon.size.width, 11);
        // The title takes all the width up to the icon, so a long text meets the icon's left edge
        // rather than running under it.
        EXPECT_DOUBLE_EQ(title.origin.x + title.size.width, icon.origin.x);
    }
    EXPECT_DOUBLE_EQ(selector->layer()->cornerRadius(), 4);
    EXPECT_EQ(selector->layer()->borderColor(), Keelbase::ThemeView::border());
}

TEST(EXTriangleIndicator, TriangleSitsAfterTheTitleWithItsRightAngleBottomRight) {
    auto indicator = EXTriangleIndicator::create({{0, 0}, {100, 30}});
    indicator->setTitle("Limit", platform::UIControlStateNormal);
    indicator->layoutIfNeeded();
    const auto title = indicator->titleLabel()->frame();
    const auto corners = indicator->triangle(indicator->bounds());
    // The corner with the right angle lies 6 past the title's right edge and 12 below its top. The
    // legs are 6 long and run up and to the left, so the leftmost corner, at x - 6, just touches
    // the end of the title.
    const double x = title.origin.x + title.size.width + 6;
    const double y = title.origin.y + 12;
    EXPECT_DOUBLE_EQ(corners[0].x, x);
    EXPECT_DOUBLE_EQ(corners[0].y, y);
    EXPECT_DOUBLE_EQ(corners[1].x, x);
    EXPECT_DOUBLE_EQ(corners[1].y, y - 6);
    EXPECT_DOUBLE_EQ(corners[2].x, x - 6);
    EXPECT_DOUBLE_EQ(corners[2].y, y);
    EXPECT_EQ(indicator->titleColorForState(platform::UIControlStateSelected), Keelbase::ThemeLabel::colorLite());
    EXPECT_EQ(indicator->titleColorForState(platform::UIControlStateNormal), Keelbase::ThemeLabel::colorMedium());
}

}  // namespace
