/*
 * Checks a drawer title view inside a real window: the text and frames it starts with, and that a
 * tap on its icon or title reaches the owner through a callback.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSNaviDrawerView.hpp"

namespace {

class DrawerTitleTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        // Placed away from the window's origin, so local and window coordinates differ: local (20,
        // 22) is (80, 62) in the window.
        view = Swap::EXCOCustomBaseView::create<Swap::EXSNaviDrawerView>(platform::CGRect{60, 40, 200, 44});
        window->addSubview(view);
        window->layoutIfNeeded();
    }
    // Sends the touch through the window, so that the usual hit testing picks the target, and
    // steps the run loop so that one tap is finished before the next.
    void tap(platform::CGPoint local) {
        const auto at = view->convertPointToView(local, window.get());
        window->sendTouch(platform::UITouch::Phase::began, at);
        window->sendTouch(platform::UITouch::Phase::ended, at);
        platform::RunLoop::advance(0.5);
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Swap::EXSNaviDrawerView> view;
};

TEST_F(DrawerTitleTest, ShowsDashesUntilTheOwnerSetsTheName) {
    EXPECT_EQ(view->titleLabel()->text(), "--");
    // Centred in the height of 44: (44 − 40) / 2 = 2, and for the line (44 − 14) / 2 = 15.
    EXPECT_EQ(view->chooseBtn()->frame(), (platform::CGRect{0, 2, 40, 40}));
    EXPECT_EQ(view->titleLabel()->frame().minX(), 40);
    EXPECT_EQ(view->line()->frame(), (platform::CGRect{0, 15, 1, 14}));
    EXPECT_TRUE(view->chooseBtn()->imageForState(platform::UIControlStateNormal));
}

TEST_F(DrawerTitleTest, EachTapOnTheIconOrTheTitleReportsOnce) {
    tap({20, 22});  // with nothing set, nothing happens
    int taps = 0;
    view->btnClick = [&] { ++taps; };
    tap({20, 22});
    EXPECT_EQ(taps, 1);
    view->titleLabel()->setText("BTCUSDT");
    // The new text changes the title's width, so its middle is read after a layout.
    window->layoutIfNeeded();
    tap({view->titleLabel()->frame().midX(), 22});
    EXPECT_EQ(taps, 2);
}

}  // namespace
