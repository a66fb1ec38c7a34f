#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXWindowAlert.hpp"

namespace {

TEST(EXWindowAlertTest, ShowsAViewAboveEverythingAndHidesItAgain) {
    platform::UIApplication::shared().reset();
    auto main = platform::UIWindow::create({0, 0, 375, 812});
    main->makeKeyAndVisible();
    Swap::EXWindowAlert alert;
    std::weak_ptr<platform::UIView> weakNote;
    {
        auto note = platform::UIView::create({16, 300, 343, 200});
        weakNote = note;
        alert.show(note);
        auto window = alert.alertWindow();
        EXPECT_EQ(note->superview(), window);
        EXPECT_EQ(window->frame(), main->frame());
        EXPECT_EQ(window->windowLevel(), platform::UIWindowLevelAlert);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(platform::UIApplication::shared().windows().back(), window);
    }
    const auto window = alert.alertWindow();
    alert.dissmiss();
    EXPECT_FALSE(window->isVisible());
    // The shared alert keeps only the view it showed last.
    auto next = platform::UIView::create();
    alert.show(next);
    EXPECT_TRUE(weakNote.expired());
    EXPECT_EQ(alert.alertWindow(), window);
    alert.dissmiss();
    platform::UIApplication::shared().reset();
}

}  // namespace
