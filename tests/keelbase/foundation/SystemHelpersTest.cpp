#include <gtest/gtest.h>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/ShareHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIAlertController.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Keelbase;
using platform::AuthorizationStatus;
using platform::DeviceStandIns;
using platform::RunLoop;
using platform::UIApplication;
using platform::UIViewController;
using platform::UIWindow;

class SystemHelpersTest : public testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().reset();
        DeviceStandIns::reset();
        platform::Bundle::setMainPath(testsupport::resourcesDir());
    }
    void TearDown() override {
        // The window is released first, so the application is reset when the fixture no longer
        // holds a window with controllers in it.
        window_.reset();
        UIApplication::shared().reset();
        DeviceStandIns::reset();
        platform::Bundle::setMainPath({});
    }
    // The fixture keeps the window, so it stays alive after this call. A second call replaces it,
    // which lets one test try several roots.
    void show(std::shared_ptr<UIViewController> root) {
        window_ = UIWindow::create({0, 0, 375, 812});
        window_->setRootViewController(std::move(root));
        window_->makeKeyAndVisible();
    }
    std::shared_ptr<UIWindow> window_;
};

// The lookup goes from the tab controller to its selected tab, index 1, then to the top of that
// navigation stack, which is the pushed controller and not the first one.
TEST_F(SystemHelpersTest, TopControllerFollowsTabsAndNavigationButNotAPlainControllersPresentation) {
    auto tabs = platform::UITabBarController::create();
    auto first = UIViewController::create();
    auto pushed = UIViewController::create();
    auto navigation = platform::UINavigationController::create(first);
    navigation->pushViewController(pushed, false);
    tabs->setViewControllers({UIViewController::create(), navigation});
    tabs->setSelectedIndex(1);
    show(tabs);
    EXPECT_EQ(AppService::topViewController(), pushed);

    auto plain = UIViewController::create();
    show(plain);
    // A controller presented over a plain root is not followed, so the root itself is still the
    // answer.
    plain->presentViewController(UIViewController::create(), false);
    EXPECT_EQ(AppService::topViewController(), plain);
}

// With no window there is nothing to start from. The lookup returns null and prints a message, so
// callers must handle null.
TEST_F(SystemHelpersTest, NoRootGivesNothingAndSaysSoOnTheConsole) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppService::topViewController(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled ViewController class : "), std::string::npos);
}

// Only the authorised status, or a fresh request that the user grants, answers yes; limited access
// counts as no. The grant value matters only while the status is undecided, which is also the only
// case here where the answer waits for the run loop.
TEST_F(SystemHelpersTest, CameraAnswersFollowTheAuthorisationStatus) {
    struct Row {
        const char* name;
        AuthorizationStatus status;
        bool grant;
        bool expected;
        bool answersAtOnce;
    };
    const std::vector<Row> rows = {
        {"authorised", AuthorizationStatus::Authorized, true, true, true},
        {"restricted", AuthorizationStatus::Restricted, true, false, true},
        {"limited", AuthorizationStatus::Limited, true, false, true},
        {"undecided, granted", AuthorizationStatus::NotDetermined, true, true, false},
        {"undecided, refused", AuthorizationStatus::NotDetermined, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DeviceStandIns::reset();
        DeviceStandIns::shared().camera = row.status;
        DeviceStandIns::shared().cameraGrant = row.grant;
        std::vector<bool> answers;
        AppService::checkCameraPrivacyWithCallback([&](bool ok) { answers.push_back(ok); });
        // The count is taken before the run loop runs, to separate immediate answers from delayed
        // ones. The later check for exactly one answer also catches an immediate answer that is
        // given twice.
        EXPECT_EQ(answers.size(), row.answersAtOnce ? 1u : 0u);
        RunLoop::runPending();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], row.expected);
    }
}

// The caller gets its no at once, without waiting for the user to close the alert.
TEST_F(SystemHelpersTest, DeniedCameraShowsTheSettingsAlertOnTheTopControllerAndAnswersNo) {
    DeviceStandIns::shared().camera = AuthorizationStatus::Denied;
    auto root = UIViewController::create();
    show(root);
    std::vector<bool> answers;
    AppService::checkCameraPrivacyWithCallback([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(root->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "Go to Settings");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "Confirm");
}

// Without a window there is no controller to present on, so the alert is skipped, but the callback
// must still run or the caller would wait for ever. The console message of the failed lookup is
// captured and dropped.
TEST_F(SystemHelpersTest, DeniedCameraWithoutAControllerAnswersNoWithoutAnAlert) {
    DeviceStandIns::shared().camera = AuthorizationStatus::Denied;
    testing::internal::CaptureStdout();
    std::vector<bool> answers;
    AppService::checkCameraPrivacyWithCallback([&](bool ok) { answers.push_back(ok); });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

struct ShareCase {
    const char* name;
    std::string text;
    std::string url;
    bool image;
    std::size_t items;
};

// Empty text, an invalid link and a missing image are left out one by one: "hello" with a bad link
// and an image gives two items. With nothing valid, an empty sheet still appears.
TEST_F(SystemHelpersTest, ShareSheetHoldsTheValidItemsAndAlwaysCompletes) {
    const std::vector<ShareCase> rows = {
        {"nothing", "", "", false, 0},
        {"all three", "hello", "https://example.org/r?id=1", true, 3},
        {"bad link dropped", "hello", "not a url", true, 2},
        {"link only", "", "https://example.org", false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto root = UIViewController::create();
        show(root);
        int completions = 0;
        auto image = row.image ? platform::UIImage::imageWithColor(platform::UIColor::redColor()) : nullptr;
        // The user closes the sheet without choosing a service.
        DeviceStandIns::shared().shareAnswer = DeviceStandIns::ShareAnswer{std::nullopt};
        testing::internal::CaptureStdout();
        ShareHandler::share(root, row.text, row.url, image, [&] { ++completions; });
        auto sheet = std::dynamic_pointer_cast<platform::UIActivityViewController>(root->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->activityItems().size(), row.items);
        EXPECT_EQ(sheet->modalPresentationStyle, platform::UIModalPresentationStyle::fullScreen);
        EXPECT_EQ(sheet->excludedActivityTypes.size(), 2u);
        // The sheet is up at once, but its closing is delayed. After one second the completion
        // must have run exactly once, although no service was chosen.
        RunLoop::advance(1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "失败\n");
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SystemHelpersTest, ShareKeepsItemOrderTextLinkImage) {
    auto root = UIViewController::create();
    show(root);
    ShareHandler::share(root, "t", "https://a.b/c", platform::UIImage::create(), {});
    auto sheet = std::dynamic_pointer_cast<platform::UIActivityViewController>(root->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // The size is asserted first because the checks below index the items directly.
    ASSERT_EQ(sheet->activityItems().size(), 3u);
    using Kind = platform::UIActivityItem::Kind;
    EXPECT_EQ(sheet->activityItems()[0].kind, Kind::text);
    EXPECT_EQ(sheet->activityItems()[0].text, "t");
    EXPECT_EQ(sheet->activityItems()[1].kind, Kind::url);
    EXPECT_EQ(sheet->activityItems()[1].text, "https://a.b/c");
    EXPECT_EQ(sheet->activityItems()[2].kind, Kind::image);
}

// presentF comes from the presenter base, which needs a controller to present from; this class
// names itself.
class PresenterController : public UIViewController, public EXNavigationPresenter {
protected:
    UIViewController& presentingController() override { return *this; }
};

TEST_F(SystemHelpersTest, PresentFPresentsFullScreenAndPassesTheCompletionOn) {
    auto root = std::make_shared<PresenterController>();
    show(root);
    auto presented = UIViewController::create();
    bool done = false;
    root->presentF(presented, false, [&] { done = true; });
    // The completion may come after the presentation, so time moves on before the flag is read.
    RunLoop::advance(1);
    EXPECT_EQ(root->presentedViewController(), presented);
    EXPECT_EQ(presented->modalPresentationStyle, platform::UIModalPresentationStyle::fullScreen);
    EXPECT_TRUE(done);
}

}  // namespace
