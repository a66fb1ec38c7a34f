#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/PHPickerViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"

using Keelbase::EXImagePHPicker;
using platform::AuthorizationStatus;
using platform::DeviceStandIns;
using platform::RunLoop;

namespace {

class EXImagePHPickerTest : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        dir = testsupport::makeTempDir("picker");
        picture = dir / "red.png";
        auto image = platform::UIImage::imageWithColor(platform::UIColor::redColor(), {4, 4});
        const auto bytes = image->pngData();
        // The temporary stream closes at the end of this statement, so the picture is complete on
        // disk before any pick can load it.
        std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        setPhotos(AuthorizationStatus::Authorized, picture);
    }
    void TearDown() override {
        // These closures capture the locals of the test that has just ended, so they must not stay
        // in the shared picker.
        EXImagePHPicker::shared().pickerSuccess = nullptr;
        EXImagePHPicker::shared().pickerFail = nullptr;
        PresenterFixture::TearDown();
    }

    // The grant matters only while the status is undecided: it is the answer to the request. With
    // Denied and a grant of Authorized the picker still stays closed.
    static void setPhotos(AuthorizationStatus status, const std::filesystem::path& pick,
                          AuthorizationStatus grant = AuthorizationStatus::Authorized) {
        std::lock_guard lock(DeviceStandIns::mutex());
        auto& s = DeviceStandIns::shared();
        s.photos = status;
        s.photosGrant = grant;
        s.libraryImage = pick;
    }
    static int pickerPresentations() {
        std::lock_guard lock(DeviceStandIns::mutex());
        return DeviceStandIns::shared().pickerPresentations;
    }
    // Runs the main queue until the picker has answered and the load has come back.
    static bool waitFor(const std::atomic<int>& count, int expected) {
        // Each check first moves the main queue on by 0.1, because the picker's own steps run
        // there while the load finishes elsewhere. Returns false if the count is not reached
        // within the limit of 5, and the callers then stop the test.
        return RunLoop::runUntil(
            [&] {
                RunLoop::advance(0.1);
                return count.load() >= expected;
            },
            5);
    }

    std::filesystem::path dir, picture;
};

TEST_F(EXImagePHPickerTest, PickedPictureReachesTheSuccessClosureOnceOffTheMainThread) {
    std::atomic<int> successes{0}, failures{0};
    // Starts as true, so the test passes only if the closure really ran on another thread. It is
    // written before the counter goes up, so it is settled once waitFor sees the count.
    std::atomic<bool> onMain{true};
    EXImagePHPicker::shared().selectImageFromAlbumSuccess(
        [&](std::shared_ptr<platform::UIImage> image) {
            onMain = platform::DispatchQueue::isMainThread();
            if (image && image->pixelWidth() == 4) ++successes;
        },
        [&] { ++failures; });
    ASSERT_TRUE(waitFor(successes, 1));
    // The extra time gives a second, unwanted delivery the chance to show up before the count is
    // compared.
    RunLoop::advance(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(onMain);
    EXPECT_FALSE(root->presentedViewController()) << "the picker is dismissed";
}

struct AccessCase {
    std::string what;
    AuthorizationStatus status;
    AuthorizationStatus grant;
    bool opens;
};

TEST_F(EXImagePHPickerTest, PickerOpensOnlyWithAccessAskingWhenUndecided) {
    const std::vector<AccessCase> cases = {
        {"granted", AuthorizationStatus::Authorized, AuthorizationStatus::Authorized, true},
        {"limited", AuthorizationStatus::Limited, AuthorizationStatus::Authorized, true},
        {"undecided, then granted", AuthorizationStatus::NotDetermined, AuthorizationStatus::Authorized, true},
        {"undecided, then limited", AuthorizationStatus::NotDetermined, AuthorizationStatus::Limited, true},
        {"undecided, then refused", AuthorizationStatus::NotDetermined, AuthorizationStatus::Denied, false},
        {"denied", AuthorizationStatus::Denied, AuthorizationStatus::Authorized, false},
        {"restricted", AuthorizationStatus::Restricted, AuthorizationStatus::Authorized, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the presentation count back to zero for the case. It has to come before
        // setPhotos, as it would otherwise wipe the status just set.
        DeviceStandIns::reset();
        setPhotos(c.status, {}, c.grant);
        bool called = false;
        EXImagePHPicker::shared().selectImageFromAlbumSuccess([&](auto) { called = true; }, [&] { called = true; });
        RunLoop::advance(2);
        // The album's grid shows; the user closes it.
        if (auto grid = std::dynamic_pointer_cast<PHPickerViewController>(root->presentedViewController())) {
            grid->grid.closeButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
            RunLoop::advance(2);
        }
        EXPECT_EQ(pickerPresentations(), c.opens ? 1 : 0);
        EXPECT_FALSE(called) << "cancelling or refusing reports nothing";
    }
}

TEST_F(EXImagePHPickerTest, ItemThatIsNotAPictureReachesTheFailClosure) {
    const auto broken = dir / "broken.png";
    std::ofstream(broken) << "not a picture";
    // Replaces the good picture that SetUp put in place. Picking works as usual and the failure
    // comes only when the file is loaded as an image.
    setPhotos(AuthorizationStatus::Authorized, broken);
    std::atomic<int> successes{0}, failures{0};
    EXImagePHPicker::shared().selectImageFromAlbumSuccess([&](auto) { ++successes; }, [&] { ++failures; });
    ASSERT_TRUE(waitFor(failures, 1));
    EXPECT_EQ(successes, 0);
}

TEST_F(EXImagePHPickerTest, SecondPickWhileTheFirstPickerIsOpenNeverTakesTheFirstCallersPicture) {
    std::atomic<int> first{0}, second{0};
    EXImagePHPicker::shared().selectImageFromAlbumSuccess([&](auto) { ++first; });
    // This call replaces the closures in the shared fields while the first picker is still open.
    // The first caller can get its picture only if the open picker works with the closures of its
    // own call and not with whatever the fields hold when the load finishes.
    EXImagePHPicker::shared().selectImageFromAlbumSuccess([&](auto) { ++second; });
    ASSERT_TRUE(waitFor(first, 1));
    RunLoop::advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the second call's picker never opened, so it has nothing to receive";
    EXPECT_TRUE(EXImagePHPicker::shared().pickerSuccess) << "the shared fields hold the latest call's closures";
}

}  // namespace
