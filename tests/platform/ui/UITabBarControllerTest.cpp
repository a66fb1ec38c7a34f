#include <gtest/gtest.h>

#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

class TabBarLayout : public testing::Test {
protected:
    void TearDown() override { UIApplication::shared().reset(); }
};

// The bar is opaque: each tab's screen, the first and one switched to, ends
// where the bar begins, and keeps doing so when the window turns.
TEST_F(TabBarLayout, EveryTabScreenEndsWhereTheBarBegins) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto first = UIViewController::create();
    auto second = UIViewController::create();
    auto tabs = UITabBarController::create();
    tabs->setViewControllers({first, second});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    const auto bar = tabs->tabBar()->frame();
    EXPECT_DOUBLE_EQ(bar.maxY(), 812);
    EXPECT_EQ(first->view()->frame(), (CGRect{0, 0, 375, bar.origin.y}));

    tabs->setSelectedIndex(1);
    EXPECT_EQ(second->view()->frame(), (CGRect{0, 0, 375, bar.origin.y}));

    tabs->view()->setFrame({0, 0, 812, 375});
    EXPECT_DOUBLE_EQ(second->view()->frame().maxY(), tabs->tabBar()->frame().origin.y);
    EXPECT_DOUBLE_EQ(second->view()->frame().size.width, 812);
}

}  // namespace
