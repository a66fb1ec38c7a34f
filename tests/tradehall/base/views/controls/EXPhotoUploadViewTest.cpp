/*
 * Checks an upload tile that shows a picture with a delete mark and reports through callbacks set
 * by its owner. Taps on the picture go through the window, while the mark is pressed by calling
 * tapped() on it directly. The tile sits at the window's origin with a size of 100 by 100, so
 * window and tile coordinates agree.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/controls/EXPhotoUploadView.hpp"

using namespace Tradehall;

namespace {

class PhotoUploadTile : public ::testing::Test {
protected:
    void SetUp() override {
        window->makeKeyAndVisible();
        tile->setFrame({{0, 0}, {100, 100}});
        window->addSubview(tile);
        window->layoutIfNeeded();
        tile->onImgDeletedCallback = [this] { ++deletes; };
    }
    std::shared_ptr<platform::UIImage> picture() { return platform::UIImage::create(); }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<EXPhotoUploadView> tile = EXPhotoUploadView::create();
    int deletes = 0;
};

TEST_F(PhotoUploadTile, StartsEmptyAndReportsTapsOnlyToAnOwner) {
    ASSERT_TRUE(tile->iconView && tile->tapBtn);
    EXPECT_TRUE(tile->checkMarkView()->isHidden());
    window->tap({50, 60});  // nothing set: nothing happens
    int taps = 0;
    tile->imgTapCallback = [&] { ++taps; };
    window->tap({50, 60});
    EXPECT_EQ(taps, 1);
}

TEST_F(PhotoUploadTile, PictureShowsTheDeleteMarkUnlessReadOnly) {
    for (const bool readOnly : {false, true}) {
        tile->needHideCheckMark = readOnly;
        auto image = picture();
        // needHideCheckMark is set first so that setChecked() can see it. The second round
        // replaces a picture whose mark is showing, and the mark must go away although it still
        // counts as checked.
        tile->setChecked(image);
        EXPECT_EQ(tile->iconView->image(), image);
        EXPECT_EQ(tile->checkMarkView()->isHidden(), readOnly);
        EXPECT_TRUE(tile->checkMarkView()->checked);
    }
}

TEST_F(PhotoUploadTile, EachTapOnTheMarkClearsAndReportsOnce) {
    auto image = picture();
    // The second round shows that a cleared tile takes a new picture and reports again, with
    // deletes rising by one per round.
    for (int round = 1; round <= 2; ++round) {
        tile->setChecked(image);
        window->layoutIfNeeded();
        const auto mark = tile->checkMarkView()->frame();
        EXPECT_DOUBLE_EQ(mark.size.width, 32);
        EXPECT_DOUBLE_EQ(mark.origin.x + mark.size.width, 100);
        tile->checkMarkView()->tapped();
        EXPECT_EQ(deletes, round);
        EXPECT_TRUE(tile->checkMarkView()->isHidden());
        // Only says that the picture is gone; the icon may show some other image.
        EXPECT_NE(tile->iconView->image(), image);
    }
}

TEST_F(PhotoUploadTile, AddressesThatCannotLoadLeaveTheTileAsItWas) {
    auto image = picture();
    tile->setChecked(image);
    for (const char* url : {"", "not a url", "ftp://host/x.png", "file:///etc/passwd"}) {
        tile->loadImage(url);
        // Gives a delayed answer a second to arrive, so a late change of picture would still be
        // caught.
        platform::RunLoop::advance(1);
        EXPECT_EQ(tile->iconView->image(), image) << url;
        EXPECT_FALSE(tile->checkMarkView()->isHidden()) << url;
    }
}

TEST(CommonUploadTile, InterfaceFileSuppliesItsOutlets) {
    auto tile = EXCommonUploadImageView::create();
    EXPECT_TRUE(tile->titleLabel && tile->uploadImg && tile->uploadBtn);
}

}  // namespace
