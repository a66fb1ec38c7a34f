#include "tests/support/FakeTexts.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"

#include <gtest/gtest.h>

#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/network/NetworkUI.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"

namespace Tradehall {
namespace {

TEST(MLLaunchActivityViewControllerTest, CompletionRunsOnceOneSecondAfterTheViewLoaded) {
    auto launch = MLLaunchActivityViewController::create();
    int runs = 0;
    launch->completionClosure = [&] { ++runs; };
    // Nothing runs before the view exists.
    platform::RunLoop::advance(2);
    EXPECT_EQ(runs, 0);

    launch->view();
    EXPECT_EQ(launch->imageView()->superview(), launch->view());
    platform::RunLoop::advance(0.999);
    EXPECT_EQ(runs, 0);
    platform::RunLoop::advance(0.001);
    EXPECT_EQ(runs, 1);
    platform::RunLoop::advance(5);
    EXPECT_EQ(runs, 1);
}

TEST(MLLaunchActivityViewControllerTest, AReleasedScreenNeverRunsItsCompletion) {
    int runs = 0;
    {
        auto launch = MLLaunchActivityViewController::create();
        launch->completionClosure = [&] { ++runs; };
        launch->view();
    }
    platform::RunLoop::advance(2);
    EXPECT_EQ(runs, 0);
}

TEST(EXAppLaunchConfigTest, KitTextsAreLookedUpAtCallTime) {
    std::string language = "fr";
    testsupport::ScopedTexts texts([&](const std::string& key) { return language + ":" + key; });
    EXAppLaunchConfig::fillUiDatasource();
    auto& d = Keelbase::EXUIDatasource::shared();
    struct Row {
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

    language = "de";
    EXAppLaunchConfig::fillUiDatasource();
    for (const auto& r : rows) EXPECT_EQ(*r.field, "de:" + r.key);
}

}  // namespace
}  // namespace Tradehall
