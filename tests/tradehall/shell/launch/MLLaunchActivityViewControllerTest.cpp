/*
 * Checks the launch screen's one-second completion and the texts and pictures given to the
 * interface kit at launch. The timing tests move the run loop's clock by hand, so they can stop
 * just before and exactly at the deadline. The configuration tests call fillUiDatasource() and
 * then read the shared data source it fills.
 */
#include "tests/support/FakeTexts.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"

#include <gtest/gtest.h>

#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"

namespace Tradehall {
namespace {

TEST(MLLaunchActivityViewControllerTest, CompletionRunsOnceOneSecondAfterTheScreenIsFirstShown) {
    auto launch = MLLaunchActivityViewController::create();
    int runs = 0;
    launch->completionClosure = [&] { ++runs; };
    // Loading the view starts nothing: a window host may still be opening.
    launch->view();
    EXPECT_EQ(launch->imageView()->superview(), launch->view());
    // Twice the delay passes here, so a countdown started by loading the view would show.
    platform::RunLoop::advance(2);
    EXPECT_EQ(runs, 0);

    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    window->setRootViewController(launch);
    window->makeKeyAndVisible();
    // 0.999 and then 0.001 seconds close in on the deadline from both sides: no run just before
    // one second, one run on it.
    platform::RunLoop::advance(0.999);
    EXPECT_EQ(runs, 0);
    platform::RunLoop::advance(0.001);
    EXPECT_EQ(runs, 1);
    // Shown again, it does not count again.
    window->setRootViewController(std::make_shared<platform::UIViewController>());
    window->setRootViewController(launch);
    // Far longer than the delay, so a countdown restarted by the second showing would raise the
    // count to 2.
    platform::RunLoop::advance(5);
    EXPECT_EQ(runs, 1);
}

TEST(MLLaunchActivityViewControllerTest, AReleasedScreenNeverRunsItsCompletion) {
    // Declared outside the inner block because the closure refers to it and time still advances
    // after that block ends.
    int runs = 0;
    {
        auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        auto launch = MLLaunchActivityViewController::create();
        launch->completionClosure = [&] { ++runs; };
        window->setRootViewController(launch);
        window->makeKeyAndVisible();
        // Half a second leaves the countdown running at the moment the screen is let go.
        platform::RunLoop::advance(0.5);
        // The window gives up its reference here and the block's end drops the local one. A
        // countdown that kept the screen alive would still complete within the two seconds that
        // follow.
        window->setRootViewController(nullptr);
    }
    platform::RunLoop::advance(2);
    EXPECT_EQ(runs, 0);
}

TEST(EXAppLaunchConfigTest, KitTextsAreLookedUpAtCallTime) {
    std::string language = "fr";
    // The lookup reads language by reference, so changing the variable changes what later lookups
    // return.
    testsupport::ScopedTexts texts([&](const std::string& key) { return language + ":" + key; });
    EXAppLaunchConfig::fillUiDatasource();
    auto& d = Keelbase::EXUIDatasource::shared();
    struct Row {
        // A pointer to the live field and not a copy, so the same rows can be checked again after
        // the second fill.
        const std::string* field;
        std::string key;
    };
    const std::vector<Row> rows{
        {&d.confirmTitle, "common_text_btnConfirm"},       {&d.cancelTitle, "common_text_btnCancel"},
        {&d.networkError, "check_network_error_settings"}, {&d.no_data, "common_tip_nodata"},
        {&d.scan_photo_title, "scan_text_album"},          {&d.refresh_noMoreData, "common_text_noMoreData"},
        {&d.alertOnlyBtnTitle, "common_text_btnConfirm"},
    };
    for (const auto& r : rows) EXPECT_EQ(*r.field, "fr:" + r.key);

    // The stored texts are replaced by filling again: confirmTitle goes from
    // "fr:common_text_btnConfirm" to "de:common_text_btnConfirm".
    language = "de";
    EXAppLaunchConfig::fillUiDatasource();
    for (const auto& r : rows) EXPECT_EQ(*r.field, "de:" + r.key);
}

TEST(EXAppLaunchConfigTest, KitGetsTheApplicationsPicturesAndIcons) {
    // The rows below copy the image pointers, so the fill has to come before they are built.
    EXAppLaunchConfig::fillUiDatasource();
    const auto& d = Keelbase::EXUIDatasource::shared();
    struct Row {
        const char* field;
        std::shared_ptr<platform::UIImage> image;
    };
    const std::vector<Row> rows{
        {"common_back_img", d.common_back_img},
        {"scan_photo_img", d.scan_photo_img},
        {"check_img", d.check_img},
        {"unCheck_img", d.unCheck_img},
        {"emptyImage", d.emptyImage},
        {"refresh_image", d.refresh_image},
        {"netFailImage", d.netFailImage},
    };
    for (const auto& r : rows) {
        // Stops at a missing picture, since the next line dereferences it.
        ASSERT_TRUE(r.image) << r.field;
        EXPECT_FALSE(r.image->isEmpty()) << r.field;
    }
}

}  // namespace
}  // namespace Tradehall
