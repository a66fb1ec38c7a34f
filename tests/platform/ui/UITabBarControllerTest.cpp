#include <gtest/gtest.h>

#include "platform/ui/NSLayoutConstraint.hpp"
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

// Each tab's screen solves its own constraints, so a switch moves none of
// them through the window's solver; what is inside still follows the tab's
// frame and changes made while it was away.
TEST_F(TabBarLayout, TabScreensKeepTheirOwnLayoutThroughSwitches) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto first = UIViewController::create();
    auto second = UIViewController::create();
    auto tabs = UITabBarController::create();
    tabs->setViewControllers({first, second});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    auto footer = UIView::create();
    footer->setTranslatesAutoresizingMaskIntoConstraints(false);
    first->view()->addSubview(footer);
    auto gap = footer->bottomAnchor().constraintEqualToAnchor(first->view()->bottomAnchor(), -10);
    NSLayoutConstraint::activateConstraints({
        gap,
        footer->leftAnchor().constraintEqualToAnchor(first->view()->leftAnchor()),
        footer->rightAnchor().constraintEqualToAnchor(first->view()->rightAnchor()),
        footer->heightAnchor().constraintEqualToConstant(40),
    });
    window->layoutIfNeeded();
    const CGFloat barTop = tabs->tabBar()->frame().origin.y;
    EXPECT_TRUE(first->view()->ownsLayout());
    EXPECT_EQ(footer->frame(), (CGRect{0, barTop - 50, 375, 40}));

    tabs->setSelectedIndex(1);
    gap->setConstant(-20);
    tabs->view()->setFrame({0, 0, 812, 375});
    tabs->setSelectedIndex(0);
    window->layoutIfNeeded();
    EXPECT_EQ(footer->frame(), (CGRect{0, tabs->tabBar()->frame().origin.y - 60, 812, 40}));
}

}  // namespace
