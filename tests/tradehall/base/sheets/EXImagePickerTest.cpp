#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class PickerRecorder : public EXImagePickerDelegate {
public:
    // Keeps the shared pointer itself, so a test can check that the delegate got the very object
    // the picker holds.
    void selectImageFinished(const std::shared_ptr<UIImage>& image) override { images.push_back(image); }
    std::vector<std::shared_ptr<UIImage>> images;
};

// The kit's presenter, with the permission alerts only recorded.
class AuthAlertRecorderUI final : public KitSheetUI {
public:
    // Holds a reference to the caller's vector, which must therefore outlive this presenter.
    explicit AuthAlertRecorderUI(std::vector<bool>& alerts) : alerts_(alerts) {}
    void authAlert(bool album) override { alerts_.push_back(album); }

private:
    std::vector<bool>& alerts_;
};

class ImagePicker : public testing::Test {
protected:
    void SetUp() override {
        DeviceStandIns::reset();
        window = UIWindow::create({0, 0, 375, 812});
        screen = UIViewController::create();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        picker = EXImagePicker::create();
        recorder = std::make_shared<PickerRecorder>();
        picker->delegate = recorder;
    }
    void TearDown() override { DeviceStandIns::reset(); }
    void setStatus(AuthorizationStatus camera, AuthorizationStatus photos) {
        DeviceStandIns::shared().camera = camera;
        DeviceStandIns::shared().photos = photos;
    }
    std::filesystem::path writeImage() {
        auto path = testsupport::makeTempDir("picker") / "photo.png";
        auto bytes = UIImage::imageWithColor(UIColor::redColor(), {4, 4})->pngData();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to anything that reads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<EXImagePicker> picker;
    std::shared_ptr<PickerRecorder> recorder;
    std::vector<bool> alerts;
    // Declared after alerts, so it is destroyed first and the recorder's reference stays valid for
    // as long as it is installed.
    ScopedSheetUI sheets{std::make_shared<AuthAlertRecorderUI>(alerts)};
    std::vector<AuthorizationStatus> refusals;
    EXImagePicker::RefusalHandler handler = [this](AuthorizationStatus s) { refusals.push_back(s); };
};

}  // namespace

// Each row pairs a permission state with the refusals and alerts it should cause. The album flag
// picks which permission counts: a denied camera yields the alert value false, denied photos yield
// true. Without a handler, a refusal causes neither a callback nor an alert.
TEST_F(ImagePicker, RefusedPermissionCallsTheHandlerAtOnceAndTheMatchingAlertLater) {
    struct Row {
        bool album;
        AuthorizationStatus camera, photos;
        bool withHandler;
        std::vector<AuthorizationStatus> refusals;
        std::vector<bool> alerts;
    };
    using S = AuthorizationStatus;
    const std::vector<Row> rows = {
        {false, S::Denied, S::Authorized, true, {S::Denied}, {false}},
        {false, S::Restricted, S::Authorized, true, {S::Restricted}, {false}},
        {false, S::Denied, S::Authorized, false, {}, {}},
        {true, S::Authorized, S::Denied, true, {S::Denied}, {true}},
    };
    for (const auto& row : rows) {
        // The rows share one fixture, so results of the previous row must go before the next is
        // compared.
        refusals.clear();
        alerts.clear();
        setStatus(row.camera, row.photos);
        auto host = EXImagePicker::Host{std::weak_ptr<UIViewController>(screen)};
        if (row.album) {
            picker->openAlbum(host, row.withHandler ? handler : nullptr);
        } else {
            picker->openCamera(host, row.withHandler ? handler : nullptr);
        }
        // Checked before time moves, which proves the handler runs inside the open call.
        EXPECT_EQ(refusals, row.refusals);
        EXPECT_TRUE(alerts.empty()) << "the alert waits";
        RunLoop::advance(0.39);
        EXPECT_TRUE(alerts.empty());
        // Brings the total to 0.41 seconds. With the check at 0.39 this pins the alert to the
        // narrow window around 0.4 seconds.
        RunLoop::advance(0.02);
        EXPECT_EQ(alerts, row.alerts);
        EXPECT_FALSE(screen->presentedViewController());
    }
}

TEST_F(ImagePicker, AlbumOpensWhenOnlyTheCameraIsRefused) {
    // The camera is denied on purpose: opening the album must depend on the photos permission
    // alone.
    setStatus(AuthorizationStatus::Denied, AuthorizationStatus::Authorized);
    picker->openAlbum(std::weak_ptr<UIViewController>(screen), handler);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(screen->presentedViewController(), picker->imagePickerController);
    EXPECT_EQ(picker->imagePickerController->sourceType, UIImagePickerController::SourceType::photoLibrary);
    EXPECT_EQ(picker->imagePickerController->modalPresentationStyle, UIModalPresentationStyle::fullScreen);
}

TEST_F(ImagePicker, NotYetAskedCameraOpensAndThePickedPhotoReachesTheDelegate) {
    DeviceStandIns::shared().cameraImage = writeImage();
    picker->openCamera(std::weak_ptr<UIViewController>(screen), handler);
    EXPECT_EQ(picker->imagePickerController->sourceType, UIImagePickerController::SourceType::camera);
    // The pick and the closing of the picker both happen as time passes; right after openCamera()
    // only the source type is checked.
    RunLoop::advance(1);
    ASSERT_EQ(recorder->images.size(), 1u);
    EXPECT_EQ(picker->image, recorder->images[0]);
    EXPECT_FALSE(screen->presentedViewController()) << "the picker closes after a pick";
}

TEST_F(ImagePicker, CancellingClosesThePickerAndKeepsTheLastImage) {
    DeviceStandIns::shared().libraryImage = writeImage();
    picker->openAlbum(std::weak_ptr<UIViewController>(screen));
    RunLoop::advance(1);
    ASSERT_TRUE(picker->image);
    auto first = picker->image;
    // Without a stand-in's file the album's grid shows; its close button cancels.
    DeviceStandIns::shared().libraryImage.clear();
    // A second picker starts out with the first one's image, so the final comparison shows that
    // cancelling neither clears nor replaces it.
    auto again = EXImagePicker::create();
    again->image = first;
    again->openAlbum(std::weak_ptr<UIViewController>(screen));
    RunLoop::advance(1);
    ASSERT_TRUE(again->imagePickerController->grid.closeButton);
    // The cancel goes through the grid's real close button, which the assert above needs to find
    // once the album has had a second to appear.
    again->imagePickerController->grid.closeButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(again->image, first);
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(ImagePicker, HostsThatAreGoneOrViewsWithoutScreenPresentNothing) {
    DeviceStandIns::shared().cameraImage = writeImage();
    auto gone = UIViewController::create();
    std::weak_ptr<UIViewController> weakGone = gone;
    // Drops the only strong reference, so weakGone has expired by the time openCamera() gets it.
    gone.reset();
    picker->openCamera(weakGone);
    auto loose = UIView::create();
    picker->openCamera(std::weak_ptr<UIView>(loose));
    // Read after both attempts, so a single zero covers the expired controller and the view that
    // is in no window.
    EXPECT_EQ(DeviceStandIns::shared().pickerPresentations, 0);
    // A view inside a screen presents through that screen.
    auto child = UIView::create();
    screen->view()->addSubview(child);
    picker->openCamera(std::weak_ptr<UIView>(child));
    EXPECT_EQ(screen->presentedViewController(), picker->imagePickerController);
}

// The pixel size is 1 / scale: a constant of 1 becomes 1/3 at scale 3 and 0.5 at scale 2, while a
// constant of 2 stays 2 even at scale 3.
TEST(HairlineConstraint, OnlyAConstantOfOneBecomesOnePixel) {
    struct Row {
        CGFloat scale, constant, expected;
    };
    for (auto row : std::vector<Row>{{3, 1, 1.0 / 3}, {2, 1, 0.5}, {3, 2, 2}}) {
        UIScreen::mainScreen().setScale(row.scale);
        auto view = UIView::create();
        EXLayoutConstraint constraint(view, NSLayoutAttribute::height, NSLayoutRelation::equal, nullptr,
                                      NSLayoutAttribute::notAnAttribute, 1, row.constant);
        // Called by hand because the constraint is built in code here, not loaded from a nib.
        constraint.awakeFromNib();
        EXPECT_DOUBLE_EQ(constraint.constant(), row.expected);
    }
    // The main screen is shared by the whole process, so the loop's scale must not stay behind for
    // later tests.
    UIScreen::mainScreen().setScale(3);
}
