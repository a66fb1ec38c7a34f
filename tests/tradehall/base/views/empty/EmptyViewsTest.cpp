/*
 * Lays out the empty-state views at given sizes and checks positions, then taps the page to see
 * which block runs. Frames are read only after layoutIfNeeded(), since the layout sets them. Tap
 * points are computed from the laid-out frames with centre(), so the tap test does not depend on
 * fixed coordinates.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/empty/EXTransactionEmptyTC.hpp"
#include "tradehall/base/kit/views/empty/EmptyPageView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

CGPoint centre(const CGRect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

}  // namespace

TEST(EmptyPageView, PictureSits75AboveCentreAndCaptionSpansTheWidthAtAnySize) {
    for (CGSize size : {CGSize{375, 600}, CGSize{200, 300}, CGSize{414, 896}}) {
        auto page = EmptyPageView::create(CGRect{0, 0, size.width, size.height});
        page->layoutIfNeeded();
        const auto picture = page->addBtn()->frame();
        EXPECT_DOUBLE_EQ(centre(picture).x, size.width / 2) << size.width;
        // At 375 by 600 the centre is (187.5, 300), so the picture's centre lies at (187.5, 225).
        EXPECT_DOUBLE_EQ(centre(picture).y, size.height / 2 - 75) << size.width;
        EXPECT_DOUBLE_EQ(picture.size.width, 62);
        const auto caption = page->label()->frame();
        EXPECT_DOUBLE_EQ(caption.origin.y, picture.origin.y + picture.size.height + 20) << size.width;
        EXPECT_DOUBLE_EQ(caption.origin.x, 0);
        EXPECT_DOUBLE_EQ(caption.size.width, size.width);
        EXPECT_DOUBLE_EQ(caption.size.height, 15);
    }
}

TEST(EmptyPageView, TapsOnPictureAndCaptionReachTheirOwnBlocksAndAreHarmlessWithout) {
    auto window = UIWindow::create(CGRect{0, 0, 375, 812});
    window->setRootViewController(UIViewController::create());
    window->makeKeyAndVisible();
    auto page = EmptyPageView::create(CGRect{0, 0, 375, 812});
    // The page starts at the window's origin, so frames inside it serve directly as window points
    // for the taps.
    window->addSubview(page);
    window->layoutIfNeeded();

    // No blocks: nothing happens and nothing breaks.
    window->tap(centre(page->addBtn()->frame()));
    window->tap(centre(page->label()->frame()));
    // Lets anything the taps set off run before the blocks are installed, so it cannot be counted
    // below.
    RunLoop::advance(1);

    int pictureTaps = 0, captionTaps = 0;
    page->clickBtnBlock = [&] { ++pictureTaps; };
    page->clickLabelBlock = [&] { ++captionTaps; };
    window->tap(centre(page->addBtn()->frame()));
    RunLoop::advance(1);
    window->tap(centre(page->label()->frame()));
    RunLoop::advance(1);
    EXPECT_EQ(pictureTaps, 1);
    EXPECT_EQ(captionTaps, 1);
}

TEST(EXTransactionEmptyTC, CaptionLies68BelowTheRowTop) {
    auto cell = EXTransactionEmptyTC::create();
    EXPECT_EQ(cell->reuseIdentifier(), "EXTransactionEmptyTC");
    cell->setFrame(CGRect{0, 0, 375, 120});
    cell->layoutIfNeeded();
    // A frame is relative to the direct superview, which need not be the cell, so the caption is
    // converted to the cell's coordinates.
    const auto caption = cell->label()->convertRectToView(cell->label()->bounds(), cell.get());
    EXPECT_DOUBLE_EQ(caption.origin.y, 68);
    EXPECT_DOUBLE_EQ(caption.size.width, 375);
    EXPECT_DOUBLE_EQ(cell->imgV()->frame().size.width, 28);
    // Labels ignore touches by default, so this has to be switched on for the caption to take
    // taps.
    EXPECT_TRUE(cell->label()->isUserInteractionEnabled());
}
