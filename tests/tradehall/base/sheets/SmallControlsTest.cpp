/*
 * Checks a drop-down menu button's look as selection changes, the conversion of raw integers to
 * section types, and the page count and indicator of an image preview. The button and conversion
 * tests need no window. The indicator test builds a window with a horizontal collection view, lays
 * it out, moves its offset and only then asks the paging helper for the page.
 */
#include <gtest/gtest.h>

#include <map>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIPageControl.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/sheets/EXDropMenuBtn.hpp"
#include "tradehall/base/kit/views/preview/ImagePreviewPaging.hpp"

using namespace Tradehall;
using namespace platform;

TEST(DropMenuButton, BackgroundIsClearUntilSelectionIsSetThenTintedOrWhite) {
    auto button = EXDropMenuBtn::create({0, 0, 80, 30});
    Keelbase::UIColorEx ex;
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), ex.named("bText2"));
    EXPECT_EQ(button->layer()->borderWidth(), 1);
    EXPECT_EQ(button->layer()->cornerRadius(), 4);
    EXPECT_EQ(button->layer()->borderColor(), ex.named("bBorder"));
    // Until setSelected is first called, a missing background and a fully transparent one both
    // count as clear.
    EXPECT_TRUE(!button->backgroundColor() || button->backgroundColor()->alpha() == 0);

    button->setSelected(true);
    ASSERT_TRUE(button->backgroundColor());
    EXPECT_NEAR(button->backgroundColor()->alpha(), 0.08, 1e-6);
    EXPECT_EQ(button->layer()->borderColor(), Keelbase::ThemekLine::viewHighlight());
    EXPECT_EQ(button->currentTitleColor(), ex.named("main"));

    // Deselecting does not bring the clear background back: it leaves an opaque one, so a
    // deselected button differs from one never selected.
    button->setSelected(false);
    ASSERT_TRUE(button->backgroundColor());
    EXPECT_EQ(button->backgroundColor()->alpha(), 1);
    EXPECT_EQ(button->layer()->borderColor(), ex.named("bBorder"));
}

TEST(DropDownRecords, SectionTypeOutsideZeroToFiveGivesNoValue) {
    EXPECT_EQ(dropDownSectionTypeFromRaw(5), DropDownSectionType::inputExpandMixStyle);
    EXPECT_EQ(dropDownSectionTypeFromRaw(6), std::nullopt);
    EXPECT_EQ(dropDownSectionTypeFromRaw(-1), std::nullopt);
}

namespace {

class Pages : public UICollectionViewDataSource {
public:
    int numberOfItemsInSection(UICollectionView&, int) override { return 3; }
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view,
                                                                 const NSIndexPath& indexPath) override {
        return view.dequeueReusableCell("page", indexPath);
    }
};

}  // namespace

TEST(ImagePreview, PageCountFollowsTheBrowserType) {
    // The unequal counts show which argument is used: image takes the third (3), urlString the
    // second (2).
    EXPECT_EQ(ImagePreviewPaging::numberOfPages(ImagePreviewVCType::image, 2, 3), 3);
    EXPECT_EQ(ImagePreviewPaging::numberOfPages(ImagePreviewVCType::urlString, 2, 3), 2);
}

TEST(ImagePreview, IndicatorFollowsTheFirstVisiblePageAfterASwipe) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->itemSize = {375, 400};
    layout->minimumLineSpacing = 0;
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    auto collection = UICollectionView::create({0, 0, 375, 400}, layout);
    collection->registerClass<UICollectionViewCell>("page");
    auto pages = std::make_shared<Pages>();
    collection->setDataSource(pages);
    window->addSubview(collection);
    window->makeKeyAndVisible();
    collection->layoutIfNeeded();
    auto control = UIPageControl::create();
    control->setNumberOfPages(3);

    // Pages are 375 wide with no spacing, so an offset of 375 is exactly the second page, index 1.
    // The layout pass brings the visible cells up to date with the offset before the helper looks
    // at them.
    collection->setContentOffset({375, 0});
    collection->layoutIfNeeded();
    ImagePreviewPaging::pageDidEndDisplaying(*collection, control.get());
    EXPECT_EQ(control->currentPage(), 1);
    // Without an indicator nothing happens (and nothing breaks).
    ImagePreviewPaging::pageDidEndDisplaying(*collection, nullptr);
}
