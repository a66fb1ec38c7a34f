#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/PHPickerViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using platform::AuthorizationStatus;
using platform::CGRect;
using platform::DeviceStandIns;
using platform::RunLoop;

namespace {

struct ShownCode {
    std::string text;
    CGRect rect;
};

// A screen-sized picture (375 x 812 pixels) with QR codes at the given places.
std::filesystem::path picture(const std::string& name, const std::vector<ShownCode>& codes) {
    QRCodeCreate creator;
    // Scale 1 makes one pixel equal one point, so a rectangle in screen coordinates lands on the
    // same numbers in the picture.
    platform::UIGraphicsImageRenderer renderer({375, 812}, {1, true});
    const auto image = renderer.image([&](platform::CGContext& ctx) {
        ctx.setFillColor(platform::UIColor::colorWithWhite(0.9));
        ctx.fill({0, 0, 375, 812});
        // The rectangle's width sets the size of the generated code, so rectangles should be
        // square or drawing stretches the modules. An empty list leaves plain grey, which is the
        // picture without a code.
        for (const auto& code : codes)
            creator.creteScancode(code.text, code.rect.size.width, "H")->drawInRect(code.rect);
    });
    const auto path = testsupport::makeTempDir("scan") / (name + ".png");
    const auto bytes = image->pngData();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// Inside the scan area, which spans x 60...315 and y 234.5...489.5 on this screen.
const CGRect kInArea{90, 260, 200, 200};

class EXScanVcTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        start();
        DeviceStandIns::reset();
        window = platform::UIWindow::create({0, 0, 375, 812});
        home = platform::UIViewController::create();
        nav = platform::UINavigationController::create(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        scanner = EXScanVc::create();
        // Reports are appended rather than overwritten, so comparing the vector also catches a
        // second report of the same code.
        scanner->onScanResultCallback = [this](const std::string& text) { results.push_back(text); };
        scanner->albumFailedResultCallback = [this] { ++failures; };
    }
    void TearDown() override {
        DeviceStandIns::reset();
        themetest::ThemeFixture::TearDown();
    }

    void pushScanner() {
        nav->pushViewController(scanner, false);
        RunLoop::advance(0.01);
        window->layoutIfNeeded();
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIViewController> home;
    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<EXScanVc> scanner;
    std::vector<std::string> results;
    int failures = 0;
};

}  // namespace

TEST_F(EXScanVcTest, ControlsAreLaidOutOnceAroundTheScanArea) {
    pushScanner();
    const auto& root = scanner->view();
    EXPECT_EQ(scanner->backBtn()->superview(), root);
    // The bar heights are the kit's metrics, fixed at their first read.
    EXPECT_EQ(scanner->backBtn()->frame(), (CGRect{16, NAV_H() - 30, 20, 20}));
    // Centred across the screen: (375 - 44) / 2 = 165.5. The button ends 22 above the tab bar
    // height, and its title starts 4 below that edge.
    EXPECT_EQ(scanner->albumBtn()->frame(), (CGRect{165.5, 812 - TABBAR_H() - 22 - 44, 44, 44}));
    EXPECT_EQ(scanner->albumBtnTitle()->frame().origin.y, 812 - TABBAR_H() - 22 + 4);
    // 15 below the area's bottom edge: 812/2 - 255/2 - 44 + 255 + 15.
    EXPECT_EQ(scanner->tipLabel()->frame().origin.y, 504.5);
    // The 255-point square is centred across, (375 - 255) / 2 = 60, and sits 44 above the middle:
    // 406 - 127.5 - 44 = 234.5.
    EXPECT_EQ(scanner->scanAreaView()->scanRect(), (CGRect{60, 234.5, 255, 255}));
    EXPECT_EQ(scanner->preferredStatusBarStyle(), platform::UIStatusBarStyle::lightContent);
    const auto count = root->subviews().size();

    // Appearing again after something covered it adds nothing.
    scanner->presentViewController(platform::UIViewController::create(), false);
    RunLoop::advance(0.01);
    scanner->dismissViewControllerAnimated(false);
    RunLoop::advance(0.01);
    EXPECT_EQ(root->subviews().size(), count);
}

TEST_F(EXScanVcTest, TheCameraReportsACodeInsideTheScanAreaAndTheScreenStays) {
    {
        // The lock covers just the swap of the picture and is released before the run loop
        // advances, so a reader that takes the same mutex is not held up.
        std::lock_guard lock(DeviceStandIns::mutex());
        // This code starts at y 560, which is 70.5 below the scan area's bottom edge at 489.5.
        DeviceStandIns::shared().cameraImage = picture("outside", {{"outside", {90, 560, 200, 200}}});
    }
    pushScanner();
    RunLoop::advance(1);
    EXPECT_TRUE(results.empty());  // recognition keeps to the area
    // Shows that the empty result comes from the area limit and not from a scanner that has
    // stopped.
    EXPECT_TRUE(scanner->isScanning());
    {
        std::lock_guard lock(DeviceStandIns::mutex());
        DeviceStandIns::shared().cameraImage = picture("inside", {{"0xAbC123", kInArea}});
    }
    RunLoop::advance(0.25);
    EXPECT_EQ(results, std::vector<std::string>{"0xAbC123"});
    // A camera result leaves the scanner on top, unlike a picked photo, which closes it.
    EXPECT_EQ(nav->topViewController(), scanner);
    EXPECT_EQ(failures, 0);
}

// The refusal arrives through albumFailedResultCallback, the same callback that reports refused
// album access, and it must arrive exactly once.
TEST_F(EXScanVcTest, ARefusedCameraReportsAFailure) {
    DeviceStandIns::shared().cameraGrant = false;
    pushScanner();
    RunLoop::runPending();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(scanner->isScanning());
}

TEST_F(EXScanVcTest, AlbumAccessDecidesBetweenThePickerAndAFailure) {
    struct Case {
        const char* name;
        AuthorizationStatus status;
        AuthorizationStatus grant;
        int pickers;
        int failures;
    };
    // The grant is the answer to a permission request, so it counts just for the undecided rows.
    // The restricted and denied rows carry an Authorized grant to show that a settled refusal is
    // not asked about again.
    const std::vector<Case> cases = {
        {"undecided, then refused", AuthorizationStatus::NotDetermined, AuthorizationStatus::Denied, 0, 1},
        {"undecided, then limited", AuthorizationStatus::NotDetermined, AuthorizationStatus::Limited, 1, 0},
        {"restricted", AuthorizationStatus::Restricted, AuthorizationStatus::Authorized, 0, 1},
        {"denied", AuthorizationStatus::Denied, AuthorizationStatus::Authorized, 0, 1},
        {"authorised", AuthorizationStatus::Authorized, AuthorizationStatus::Authorized, 1, 0},
    };
    pushScanner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceStandIns::shared().photos = c.status;
        DeviceStandIns::shared().photosGrant = c.grant;
        // One scanner serves all the rows, so both counters go back to zero before each one.
        DeviceStandIns::shared().pickerPresentations = 0;
        failures = 0;
        scanner->albumAction();
        RunLoop::advance(1);
        // The album's grid shows; the user closes it.
        if (auto grid = std::dynamic_pointer_cast<PHPickerViewController>(scanner->presentedViewController())) {
            // Closing the grid leaves nothing presented for the next row. In the refused rows the
            // presented controller is null, the cast gives null and this block is skipped.
            grid->grid.closeButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
            RunLoop::advance(1);
        }
        EXPECT_EQ(DeviceStandIns::shared().pickerPresentations, c.pickers);
        EXPECT_EQ(failures, c.failures);
        EXPECT_FALSE(scanner->presentedViewController());  // a cancelled picker goes away
    }
}

TEST_F(EXScanVcTest, APickedPhotoIsReadAndTheScreenCloses) {
    DeviceStandIns::shared().photos = AuthorizationStatus::Authorized;
    DeviceStandIns::shared().libraryImage = picture("photo", {{"bc1qxy2kgdygjrsqtzq2n0yrf2493p83kkfjhx0wlh", kInArea}});
    pushScanner();
    // (22, 22) is the middle of the 44-point button, and a null target view converts it to window
    // coordinates, which the tap expects.
    window->tap(scanner->albumBtn()->convertPointToView({22, 22}, nullptr));
    // The picture loads off the main queue.
    EXPECT_TRUE(RunLoop::runUntil(
        [&] {
            RunLoop::advance(0.05);
            return !results.empty();
        },
        10));
    // The text can arrive before the screen changes are finished, so another second passes before
    // the stack is checked.
    RunLoop::advance(1);
    EXPECT_EQ(results, std::vector<std::string>{"bc1qxy2kgdygjrsqtzq2n0yrf2493p83kkfjhx0wlh"});
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(EXScanVcTest, AnImagePickerAnswerPrefersTheEditedImage) {
    struct Case {
        const char* name;
        std::optional<std::string> edited;
        std::optional<std::string> original;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"edited and original", "edited", "original", {"edited"}},
        {"original only", std::nullopt, "original", {"original"}},
        {"neither", std::nullopt, std::nullopt, {}},
    };
    pushScanner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // Builds an image whose code spells the given text, so the reported string tells which of
        // the two images was read. No text gives a null image.
        const auto load = [](const std::optional<std::string>& text) -> platform::UIImagePtr {
            if (!text) return nullptr;
            return platform::UIImage::imageWithContentsOfFile(picture(*text, {{*text, kInArea}}));
        };
        auto picker = platform::UIImagePickerController::create();
        scanner->presentViewController(picker, false);
        RunLoop::advance(0.01);
        // The original goes first and the edited image second, the reverse of the order in the
        // table.
        scanner->imagePickerControllerDidFinishPickingMedia(*picker, {load(c.original), load(c.edited)});
        RunLoop::advance(1);
        // With neither image there is no report at all, which differs from the empty string
        // reported for a photo that has no code.
        EXPECT_EQ(results, c.reported);
        EXPECT_FALSE(scanner->presentedViewController());
        // A photo that was read has closed the scanner, so the same object is pushed again and the
        // next row starts from the same stack.
        if (nav->topViewController() != scanner) pushScanner();
    }
}

TEST_F(EXScanVcTest, PhotosWithoutACodeReportEmptyTextAndTwoCodesOnlyTheFirst) {
    struct Case {
        const char* name;
        bool stacked;
        std::vector<ShownCode> codes;
        std::vector<std::string> reported;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"no code, in a stack", true, {}, {""}, true},
        {"no code, alone", false, {}, {""}, false},
        {"one code", true, {{"only", kInArea}}, {"only"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // A new scanner replaces the member in each row, so the result callback has to be attached
        // again before an image is set.
        scanner = EXScanVc::create();
        scanner->onScanResultCallback = [this](const std::string& text) { results.push_back(text); };
        if (c.stacked) pushScanner();
        const auto photo = platform::UIImage::imageWithContentsOfFile(picture("p", c.codes));
        scanner->setImage(photo);
        EXPECT_TRUE(results.empty());  // reported on a later turn of the main queue
        RunLoop::advance(1);
        EXPECT_EQ(results, c.reported);
        // Comes out false in all three rows: the stacked ones close after their report, and the
        // lone one was not pushed at all.
        EXPECT_EQ(nav->topViewController() == scanner, c.stacked && !c.closes);
        EXPECT_EQ(scanner->navigationController() != nullptr, c.stacked && !c.closes);
    }
    // Two codes: the first the search lists.
    results.clear();
    const auto photo = platform::UIImage::imageWithContentsOfFile(
        picture("two", {{"left", {10, 300, 170, 170}}, {"right", {195, 300, 170, 170}}}));
    // The expected text is taken from the search itself, so the test does not depend on whether
    // the left or the right code is listed first.
    const auto listed = QRScanViewController::recognizeImage(*photo);
    ASSERT_EQ(listed.size(), 2u);
    scanner->setImage(photo);
    RunLoop::advance(1);
    EXPECT_EQ(results, std::vector<std::string>{*listed.front().messageString});
}

TEST_F(EXScanVcTest, BackPopsFromAStackAndDismissesOtherwise) {
    pushScanner();
    scanner->pop();
    RunLoop::advance(1);
    EXPECT_EQ(nav->topViewController(), home);

    // Presented modally, alone in its own stack: dismissed.
    auto alone = EXScanVc::create();
    // As the root of its own stack the scanner has nothing beneath it to pop to, so pop() has to
    // dismiss the presented stack instead.
    auto own = platform::UINavigationController::create(alone);
    home->presentViewController(own, false);
    RunLoop::advance(1);
    EXPECT_EQ(home->presentedViewController(), own);
    alone->pop();
    RunLoop::advance(1);
    EXPECT_FALSE(home->presentedViewController());
}

TEST_F(EXScanVcTest, TheBackSwipeIsRefusedWhenTheScannerIsTheOnlyScreen) {
    pushScanner();
    EXPECT_TRUE(scanner->gestureRecognizerShouldBegin());
    EXPECT_TRUE(nav->performInteractivePop());
    RunLoop::advance(1);

    auto alone = EXScanVc::create();
    auto own = platform::UINavigationController::create(alone);
    // The new stack becomes the window's root, so the second scanner is on screen but has no
    // screen below it to swipe back to.
    window->setRootViewController(own);
    RunLoop::advance(1);
    EXPECT_FALSE(alone->gestureRecognizerShouldBegin());
    EXPECT_FALSE(own->performInteractivePop());
}

TEST_F(EXScanVcTest, TheScanAreaIsClearInsideDarkenedOutsideAndMarkedAtItsCornersOutside) {
    pushScanner();
    auto area = scanner->scanAreaView();
    // A non-opaque canvas starts transparent, so the alpha read back is what draw() itself put
    // there.
    platform::UIGraphicsImageRenderer renderer({375, 812}, {1, false});
    const auto image = renderer.image([&](platform::CGContext&) { area->draw(area->bounds()); });
    struct Case {
        const char* name;
        int x, y;
        int alpha;
    };
    // The area spans x 60...315, y 234.5...489.5; corner marks 3 wide sit just outside it.
    for (const auto& c : std::vector<Case>{{"inside", 187, 360, 0},
                                           {"above", 187, 100, 128},
                                           {"left", 20, 360, 128},
                                           {"top-left mark", 65, 233, 255},
                                           {"no outline mid-edge", 187, 233, 128}}) {
        SCOPED_TRACE(c.name);
        // About 128 is half of 255, and the tolerance of 2 absorbs rounding. Row 233 lies 1.5
        // above the area's top edge, inside the 3-wide band of the marks: x 65 hits the corner
        // mark, while x 187 at mid-edge shows just the darkening.
        EXPECT_NEAR(image->pixelAt(c.x, c.y).a, c.alpha, 2);
    }
    const auto mark = image->pixelAt(65, 233);
    // 0.851 x 255 is 217.0. The mark is fully opaque, so the red value is not altered by blending.
    EXPECT_NEAR(mark.r, 217, 2);  // the light grey of 0.851
}
