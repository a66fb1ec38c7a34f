/*
 * Checks how the base views are set up: the order of their creation hooks, the theme colours they
 * start with, and the layout callback that a root view makes to its screen. Views are built
 * through their create functions and then read back through their properties or their layer. The
 * theme tests build new views after switching to the dark theme, and compare colours by component
 * instead of by object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/base/EXBaseView.hpp"
#include "keelbase/ui/base/EXGradientView.hpp"
#include "keelbase/ui/base/LayoutReportingView.hpp"
#include "platform/ui/UIButton.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace platform;
using namespace Keelbase;

namespace {

class BaseViews : public themetest::ThemeFixture {};

// Records the hooks as they run, with the background seen at that moment.
class RecordingView : public EXBaseView {
public:
    using EXBaseView::EXBaseView;
    // These members are filled by overrides of virtual hooks. A call from the base constructor
    // would not reach the overrides, so the recorded entries show that the hooks run once the
    // whole object exists.
    std::vector<std::string> calls;
    std::vector<UIColorPtr> backgrounds;

protected:
    void setSubView() override {
        calls.push_back("setSubView");
        backgrounds.push_back(backgroundColor());
    }
    void setData() override {
        calls.push_back("setData");
        backgrounds.push_back(backgroundColor());
    }
};

// Compares the four colour components with a small tolerance, so two separate colour objects with
// the same value count as equal.
void expectSameColour(const UIColorPtr& shown, const UIColorPtr& expected) {
    const auto a = themetest::rgba(shown), b = themetest::rgba(expected);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-6);
}

}  // namespace

TEST_F(BaseViews, HooksRunOnceInOrderAfterTheThemeBackgroundInEitherTheme) {
    for (bool night : {false, true}) {
        if (night) EXTheme::dark().active();
        // The empty frame is included because the hooks and the background must not depend on the
        // view having a size.
        for (const CGRect frame : {CGRect{0, 0, 100, 50}, CGRect{}}) {
            auto view = EXBaseView::create<RecordingView>(frame);
            EXPECT_EQ(view->calls, (std::vector<std::string>{"setSubView", "setData"}));
            ASSERT_EQ(view->backgrounds.size(), 2u);
            expectSameColour(view->backgrounds[0], UIColorEx().bBg1());
            EXPECT_EQ(view->frame(), frame);
        }
    }
    // Day white and night black really differ, so the check above meant something.
    expectSameColour(UIColorEx().bBg1(), UIColor::hex(0x0B0E11));
}

namespace {

// The landscape screens' root: the screen lays its parts by hand after the
// root's own pass, and a screen that went is not called.
TEST(LayoutReportingRoot, TheScreenLaysOutAfterEachPassAndIsHeldWeakly) {
    struct Screen : UIViewController {
        std::vector<CGSize> seen;
        void layOut() { seen.push_back(view()->bounds().size); }
    };
    auto screen = std::make_shared<Screen>();
    // The screen passes itself and a member function; the root installed by this call becomes the
    // screen's view, as the cast below confirms.
    setLayoutReportingRoot(*screen, &Screen::layOut);
    auto root = std::dynamic_pointer_cast<LayoutReportingView>(screen->view());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->frame(), UIScreen::mainScreen().bounds());
    root->setFrame({0, 0, 812, 375});
    root->layoutIfNeeded();
    // Calling back() on an empty vector is undefined, hence the hard assertion. Only the last size
    // is compared, so extra layout passes do not matter.
    ASSERT_FALSE(screen->seen.empty());
    EXPECT_EQ(screen->seen.back(), (CGSize{812, 375}));
    // The test still holds the root here. If the root held the screen strongly, resetting the
    // screen pointer would not destroy it and the weak pointer would stay valid.
    std::weak_ptr<Screen> gone = screen;
    screen.reset();
    ASSERT_TRUE(gone.expired()) << "the root keeps no hold on its screen";
    // A pass after the screen went lays nothing out and does not fail.
    root->setFrame({0, 0, 375, 812});
    root->layoutIfNeeded();
}

}  // namespace

TEST_F(BaseViews, GradientStartsFromTheThemeDefaultsInEachTheme) {
    for (bool night : {false, true}) {
        if (night) EXTheme::dark().active();
        auto view = EXGradientView::create({0, 0, 40, 40});
        EXPECT_EQ(view->type(), CAGradientLayerType::axial);
        // From (0, 0) to (1, 1) in unit coordinates, the gradient runs diagonally from the top
        // left corner to the bottom right one.
        EXPECT_EQ(view->startPoint(), (CGPoint{0, 0}));
        EXPECT_EQ(view->endPoint(), (CGPoint{1, 1}));
        const auto expected = UIColorEx().defaultColors();
        ASSERT_TRUE(expected);
        const auto colors = view->colors();
        ASSERT_TRUE(colors);
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(colors->size(), expected->size());
        for (std::size_t i = 0; i < colors->size(); ++i) expectSameColour((*colors)[i], (*expected)[i]);
    }
}

TEST_F(BaseViews, GradientPropertiesAreAWindowOnTheLayer) {
    auto view = EXGradientView::create({0, 0, 40, 40});
    // Absent colours are stored in the layer as an empty list, and an empty list in the layer is
    // read back as absent.
    view->setColors(std::nullopt);
    EXPECT_FALSE(view->colors());
    EXPECT_TRUE(view->gradientLayer()->colors().empty());
    view->setColors(std::vector<UIColorPtr>{UIColor::redColor(), UIColor::blueColor()});
    ASSERT_TRUE(view->colors());
    expectSameColour(view->colors()->at(1), UIColor::blueColor());
    view->setLocations(std::vector<CGFloat>{0, 0.3});
    EXPECT_EQ(view->gradientLayer()->locations(), (std::vector<CGFloat>{0, 0.3}));
    view->setType(CAGradientLayerType::radial);
    EXPECT_EQ(view->gradientLayer()->type(), CAGradientLayerType::radial);
    // The gradient layer is the view's own backing layer, not a sublayer, so there is no second
    // frame to keep in step with the view.
    EXPECT_EQ(view->layer(), view->gradientLayer());
}

TEST_F(BaseViews, SnapshotColourNeedsAnArea) {
    // With a height of 0 there is nothing to draw, so the result is null and callers have to check
    // for it. A 4 x 4 view gives a colour that carries a pattern image.
    auto flat = EXGradientView::create({0, 0, 40, 0});
    EXPECT_EQ(flat->snapshotColor(), nullptr);
    auto view = EXGradientView::create({0, 0, 4, 4});
    auto colour = view->snapshotColor();
    ASSERT_NE(colour, nullptr);
    EXPECT_NE(colour->patternImage(), nullptr);
}
