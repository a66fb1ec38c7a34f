#include <gtest/gtest.h>

#include "keelbase/ui/misc/EXDrawerVC.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using platform::RunLoop;
using platform::UITouch;

namespace {

class EXDrawerVCTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        start();
        window = platform::UIWindow::create({0, 0, 375, 812});
        root = platform::UIViewController::create();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        drawer = EXDrawerVC::create();
        drawer->pullBlock = [this] { ++pulls; };
    }

    void open() {
        drawer->addView(platform::UIView::create());
        RunLoop::advance(0.5);
        ASSERT_TRUE(drawer->isOpen);
    }
    void tapBackdrop() {
        window->tap({330, 400});
        RunLoop::advance(0.5);
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<EXDrawerVC> drawer;
    int pulls = 0;
};

}  // namespace

TEST_F(EXDrawerVCTest, PanelIsTwoThirdsOfTheScreenAndStartsJustOutsideTheLeftEdge) {
    EXPECT_NEAR(dr_Width(), 250, 1e-9);
    const auto frame = drawer->drawerV()->frame();
    EXPECT_NEAR(frame.origin.x, -250, 1e-9);
    EXPECT_EQ(frame.size.height, 812);
    EXPECT_EQ(drawer->view()->subviews().front(), drawer->backView());
    EXPECT_EQ(drawer->view()->subviews().back(), drawer->drawerV());
}

TEST_F(EXDrawerVCTest, SlidesInOverTheWindowAndABackdropTapClosesItOnceAndCallsPullBlock) {
    auto content = platform::UIView::create();
    drawer->addView(content);
    EXPECT_EQ(drawer->view()->superview(), window);
    EXPECT_EQ(content->superview(), drawer->drawerV());
    EXPECT_FALSE(drawer->isOpen);
    EXPECT_FALSE(drawer->view()->isUserInteractionEnabled());
    tapBackdrop();  // during the slide-in: ignored
    EXPECT_TRUE(drawer->isOpen);
    EXPECT_EQ(pulls, 0);
    EXPECT_EQ(drawer->drawerV()->frame().origin.x, 0);
    window->layoutIfNeeded();
    EXPECT_NEAR(content->frame().size.width, 250, 1e-9);

    tapBackdrop();
    EXPECT_FALSE(drawer->isOpen);
    EXPECT_EQ(pulls, 1);
    EXPECT_FALSE(drawer->view()->superview());
    EXPECT_NEAR(drawer->drawerV()->frame().origin.x, -250, 1e-9);
    drawer->pullAnimation();  // already closed
    RunLoop::advance(0.5);
    EXPECT_EQ(pulls, 1);
    // Content stays in the panel; handing more opens it again.
    EXPECT_EQ(content->superview(), drawer->drawerV());
    open();
    EXPECT_EQ(drawer->drawerV()->subviews().size(), 2u);
}

TEST_F(EXDrawerVCTest, CallbackCloseCallsOnlyTheGivenClosure) {
    open();
    int given = 0;
    drawer->pullAnimationCallback([&] { ++given; });
    RunLoop::advance(0.5);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(pulls, 0);
}

TEST_F(EXDrawerVCTest, ContentHandedToAnOpenDrawerIsIgnoredButControllersAreStillAdopted) {
    open();
    auto late = platform::UIView::create();
    drawer->addView(late);
    EXPECT_FALSE(late->superview());
    auto controller = platform::UIViewController::create();
    drawer->addVC(controller);
    EXPECT_EQ(controller->parentViewController(), drawer);
    EXPECT_NE(controller->view()->superview(), drawer->drawerV());
    EXPECT_TRUE(drawer->isOpen);
}

TEST_F(EXDrawerVCTest, ALeftEdgePanOnTheOpenDrawerChangesNothing) {
    open();
    window->sendTouch(UITouch::Phase::began, {2, 400});
    for (int i = 1; i <= 5; ++i) {
        RunLoop::advance(0.02);
        window->sendTouch(UITouch::Phase::moved, {2.0 + 30 * i, 400});
    }
    window->sendTouch(UITouch::Phase::ended, {152, 400});
    RunLoop::advance(0.5);
    EXPECT_TRUE(drawer->isOpen);
    EXPECT_EQ(drawer->drawerV()->frame().origin.x, 0);
    EXPECT_EQ(pulls, 0);
}

TEST_F(EXDrawerVCTest, ADrawerAlreadyAdoptedByTheRootScreenKeepsOthersOffTheWindow) {
    struct Case {
        const char* name;
        std::shared_ptr<platform::UIViewController> child;
        bool attaches;
    };
    struct SubDrawer : EXDrawerVC {};
    const std::vector<Case> cases = {
        {"a drawer child", EXDrawerVC::create(), false},
        {"a subclass does not count", std::make_shared<SubDrawer>(), true},
        {"another controller", platform::UIViewController::create(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root->addChildViewController(c.child);
        auto another = EXDrawerVC::create();
        another->addView(platform::UIView::create());
        EXPECT_EQ(another->view()->superview() == window, c.attaches);
        RunLoop::advance(0.5);
        EXPECT_TRUE(another->isOpen);  // the slide-in runs either way
        c.child->removeFromParentViewController();
        another->view()->removeFromSuperview();
    }
}
