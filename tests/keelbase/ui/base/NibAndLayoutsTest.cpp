/*
 * Checks a view that takes its content from an overridable factory method, and two ready-made grid
 * layouts. The view is created, laid out and recoloured, and its content has to follow each step.
 * The grids are attached to a collection view 375 wide so that they can work out their item size
 * from the space left between the insets.
 */
#include <gtest/gtest.h>

#include "keelbase/ui/base/KeelbaseLayouts.hpp"
#include "keelbase/ui/base/KeelbaseNibView.hpp"
#include "platform/ui/UILabel.hpp"

using namespace platform;
using namespace Keelbase;

namespace {

// Content built in code, as the class's interface file would have held it.
class PriceHeader : public KeelbaseNibView {
public:
    using KeelbaseNibView::KeelbaseNibView;

protected:
    // Supplies the content during creation. Its single label lets the test recognise this view by
    // its subview count.
    std::shared_ptr<UIView> makeNibView() override {
        auto content = UIView::create();
        content->addSubview(UILabel::create());
        return content;
    }
};

}  // namespace

TEST(KeelbaseNibView, ContentFillsTheViewAndTakesItsBackground) {
    auto view = KeelbaseNibView::create<PriceHeader>(CGRect{0, 0, 200, 60});
    ASSERT_NE(view->nibView(), nullptr);
    EXPECT_EQ(view->nibView()->subviews().size(), 1u);
    EXPECT_EQ(view->subviews(), (std::vector<UIViewPtr>{view->nibView()}));
    // The content gets its frame in a layout pass, so the pass has to run before the frame is
    // compared.
    view->layoutIfNeeded();
    EXPECT_EQ(view->nibView()->frame(), (CGRect{0, 0, 200, 60}));
    const auto red = UIColor::redColor();
    view->setBackgroundColor(red);
    // Compares pointers: the content receives the very same colour object as the outer view.
    EXPECT_EQ(view->nibView()->backgroundColor(), red);
}

TEST(KeelbaseLayouts, GridsShareTheRowAmongTheirItems) {
    struct Case {
        std::shared_ptr<KeelbaseGridLayout> layout;
        int perRow;
        CGFloat height, lineSpacing;
        UIEdgeInsets insets;
        CGSize footer;
    };
    const std::vector<Case> cases = {
        {KeelbaseLayouts::homeMenuVerticalLayouts(), 5, 58, 8, {10, 10, 10, 10}, {0, 0}},
        {KeelbaseLayouts::contractMenuVerticalLayouts(), 4, 50, 20, {20, 16, 20, 16}, {375, 52}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.layout->itemsPerRow, c.perRow);
        EXPECT_EQ(c.layout->minimumLineSpacing, c.lineSpacing);
        EXPECT_EQ(c.layout->minimumInteritemSpacing, 0);
        EXPECT_EQ(c.layout->sectionInset, c.insets);
        EXPECT_TRUE(c.layout->sectionHeadersPinToVisibleBounds);
        EXPECT_EQ(c.layout->footerReferenceSize, c.footer);

        // The layout needs a collection view to have a width to share out, so it is attached
        // before it is prepared.
        auto grid = UICollectionView::create({0, 0, 375, 600}, c.layout);
        grid->registerClass<UICollectionViewCell>("cell");
        c.layout->prepareLayout();
        // The share is (375 - 10 - 10) / 5 = 71 for the first grid and (375 - 16 - 16) / 4 = 85.75
        // for the second. The width may differ slightly, while the height must match exactly.
        const CGFloat share = (375 - c.insets.left - c.insets.right) / c.perRow;
        EXPECT_NEAR(c.layout->itemSize.width, share, 1e-3);
        EXPECT_EQ(c.layout->itemSize.height, c.height);
    }
}
