/*
 * Checks a two-column grid of tickable cards with a confirm button below it and a placeholder for
 * an empty list. The fixture puts the grid in a key window, fills the shared EXUIDatasource with
 * known images and text, and collects what the btnClick callback hands over. Tests pass a list to
 * setItems, let the window lay out, then read frames or send taps at points converted from a card
 * or the button to the window. Ticks live in RecommendItem objects held by both test and grid, so
 * a tap shows on the item as well as on its card.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Keelbase::EXRecommendCollectionViewCell;
using Keelbase::EXRecommendView;
using Keelbase::EXUIDatasource;
using Keelbase::RecommendItem;
using Keelbase::RecommendItemPtr;

namespace {

// Keys start at 100 so that they can't be mistaken for positions: the item at position 4 reports
// "104". Title and subtitle carry the position too, as "T4" and "S4".
std::vector<RecommendItemPtr> makeItems(int count, bool ticked) {
    std::vector<RecommendItemPtr> items;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<RecommendItem>();
        item->index = std::to_string(100 + i);
        item->title = "T" + std::to_string(i);
        item->attrtitle = NSAttributedString::create(item->title);
        item->subtitle = "S" + std::to_string(i);
        item->isSelected = ticked;
        items.push_back(item);
    }
    return items;
}

// EXUIDatasource is one shared object, so SetUp writes its values again before each test. The grid
// is 400 high here, more than the 234 its tallest tested list takes.
struct GridFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<EXRecommendView> grid;
    std::vector<std::vector<std::string>> reports;

    void SetUp() override {
        auto& texts = EXUIDatasource::shared();
        texts.check_img = UIImage::imageWithColor(UIColor::greenColor(), {16, 16});
        texts.unCheck_img = UIImage::imageWithColor(UIColor::grayColor(), {16, 16});
        texts.no_data = "Nothing here";
        grid = Keelbase::EXBaseView::create<EXRecommendView>(CGRect{0, 0, 375, 400});
        grid->btnClick = [this](const std::vector<std::string>& keys) { reports.push_back(keys); };
        window->addSubview(grid);
        window->makeKeyAndVisible();
    }

    // Null when the collection gives no cell for the item or a cell of another class, so callers
    // assert on it before use.
    std::shared_ptr<EXRecommendCollectionViewCell> card(int item) const {
        return std::dynamic_pointer_cast<EXRecommendCollectionViewCell>(
            grid->mainCollection->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(item, 0)));
    }
    // Layout has to run first, because the tap point comes from the card's current frame. {20, 30}
    // is half way down a card 60 high. The ASSERT leaves just this helper on failure; the calling
    // test carries on.
    void tapCard(int item) {
        window->layoutIfNeeded();
        auto c = card(item);
        ASSERT_TRUE(c);
        window->tap(c->convertPointToView({20, 30}, nullptr));
        RunLoop::advance(0.5);
    }
    void tapConfirm() {
        window->layoutIfNeeded();
        window->tap(grid->sureBtm->convertPointToView({50, 24}, nullptr));
        RunLoop::advance(0.5);
    }
};

}  // namespace

// Two cards share a row, and each started row adds 72 to a base of 18. Five items take three rows:
// 18 + 3 * 72 = 234.
TEST(RecommendGrid, HeightFollowsTheRowCount) {
    const std::vector<std::pair<int, CGFloat>> cases = {{0, 18},  {1, 90},  {2, 90}, {3, 162},
                                                        {4, 162}, {5, 234}, {6, 234}};
    for (const auto& [count, height] : cases) EXPECT_EQ(EXRecommendView::getViewHeight(count), height) << count;
}

TEST_F(GridFixture, CardsFillTwoColumnsAndTheGridTakesTheirHeight) {
    struct Case {
        int count;
        CGFloat gridHeight;
        CGRect lastCard;
    };
    // The 47 is the left inset of 16, the gap of 15 between the columns and the right inset of 16.
    // That leaves 164 per card, and puts the right column at 16 + 164 + 15 = 195.
    const CGFloat w = (375 - 47) / 2.0;
    const std::vector<Case> cases = {
        {1, 90, {16, 30, w, 60}},
        {5, 234, {16, 30 + 2 * 72, w, 60}},  // the last row holds one card, on the left
        {6, 234, {16 + w + 15, 30 + 2 * 72, w, 60}},
    };
    // One grid takes the lists in turn, so it also has to grow from 90 to 234 when a longer list
    // replaces a shorter one. The first row starts at 30 and rows are 72 apart, so the third row
    // ends at 30 + 144 + 60 = 234, the grid's own height.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        grid->setItems(makeItems(c.count, true));
        window->layoutIfNeeded();
        EXPECT_EQ(grid->mainCollection->frame(), (CGRect{0, 0, 375, c.gridHeight}));
        ASSERT_TRUE(card(c.count - 1));
        EXPECT_EQ(card(c.count - 1)->frame(), c.lastCard);
        EXPECT_DOUBLE_EQ(grid->sureBtm->frame().origin.y, c.gridHeight + 20);
        EXPECT_FALSE(grid->sureBtm->isHidden());
        EXPECT_TRUE(grid->empty->isHidden());
    }
}

TEST_F(GridFixture, EmptyListShowsThePlaceholderInsteadOfTheButton) {
    grid->setItems({});
    window->layoutIfNeeded();
    EXPECT_TRUE(grid->sureBtm->isHidden());
    EXPECT_FALSE(grid->empty->isHidden());
    // Over the grid it stands for, whose list check looks there.
    EXPECT_EQ(grid->empty->frame(), (CGRect{(375 - 200) / 2.0, 234 / 2.0 - 127 / 2.0, 200, 127}));
    EXPECT_EQ(grid->empty->label->text(), "Nothing here");
    EXPECT_TRUE(grid->empty->retryBtn->isHidden()) << "an answered load offers no retry";
    // An empty list doesn't shrink the grid to the 18 that getViewHeight gives for no items. It
    // keeps the height of three rows, and the placeholder is centred on that: 117 - 63.5 = 53.5
    // from the top.
    EXPECT_EQ(grid->mainCollection->frame().size.height, 234);

    // A failed load says so and its button runs the retry; an answered one says there is none again.
    int retries = 0;
    grid->empty->showLoad(Keelbase::EXListLoad::failed, [&] { ++retries; });
    window->layoutIfNeeded();
    EXPECT_NE(grid->empty->label->text(), "Nothing here");
    ASSERT_FALSE(grid->empty->retryBtn->isHidden());
    window->tap(grid->empty->retryBtn->convertPointToView({100, 15}, nullptr));
    RunLoop::advance(0.5);
    EXPECT_EQ(retries, 1);
    grid->empty->showLoad(Keelbase::EXListLoad::answered);
    EXPECT_EQ(grid->empty->label->text(), "Nothing here");
    EXPECT_TRUE(grid->empty->retryBtn->isHidden());

    // Items arriving after the empty state must undo all of it: placeholder away, button back,
    // height down from 234 to the 90 of one row.
    grid->setItems(makeItems(2, true));
    window->layoutIfNeeded();
    EXPECT_TRUE(grid->empty->isHidden());
    EXPECT_FALSE(grid->sureBtm->isHidden());
    EXPECT_EQ(grid->mainCollection->frame().size.height, 90);
}

TEST_F(GridFixture, TicksFlipPerTapAndTheButtonNeedsOneTicked) {
    // The test keeps its own pointers to the items, which is how it sees the ticks the grid writes
    // into them.
    auto items = makeItems(3, true);
    grid->setItems(items);
    tapCard(0);
    tapCard(0);
    EXPECT_TRUE(items[0]->isSelected);
    EXPECT_EQ(card(0)->checkImg->image(), EXUIDatasource::shared().check_img);

    // After two taps card 0 is ticked again, so this round takes all three from ticked to
    // unticked. With none left the button goes disabled, and a single tick on card 2 enables it
    // again.
    for (int i = 0; i < 3; ++i) tapCard(i);
    EXPECT_FALSE(grid->sureBtm->isEnabled());
    EXPECT_EQ(card(1)->checkImg->image(), EXUIDatasource::shared().unCheck_img);
    tapCard(2);
    EXPECT_TRUE(grid->sureBtm->isEnabled());
}

TEST_F(GridFixture, ConfirmReportsTickedKeysInGridOrder) {
    grid->setItems(makeItems(6, false));
    // Tapped as 4 then 1 but reported as 101 then 104: the keys follow the positions in the list,
    // not the order of the taps.
    tapCard(4);
    tapCard(1);
    tapConfirm();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (std::vector<std::string>{"101", "104"}));
    // Nothing ticked still reports, with an empty list.
    tapCard(4);
    tapCard(1);
    // Called directly, since with nothing ticked the button is disabled and a tap would not get
    // through to it.
    grid->clickBtn();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].empty());
    EXPECT_FALSE(grid->isHidden());  // hiding is the owner's call
}

TEST_F(GridFixture, CardShowsTheStyledTitleAndSwitchesToOneLine) {
    auto items = makeItems(2, false);
    items[0]->attrtitle = std::make_shared<NSAttributedString>();  // empty wins over the plain title
    items[1]->sigle = true;
    grid->setItems(items);
    window->layoutIfNeeded();
    EXPECT_EQ(card(0)->titleLabel->text(), "");
    EXPECT_EQ(card(0)->subTitleLabel->text(), "S0");
    EXPECT_FALSE(card(0)->subTitleLabel->isHidden());
    EXPECT_DOUBLE_EQ(card(0)->titleLabel->frame().origin.y, 11);

    auto single = card(1);
    EXPECT_TRUE(single->subTitleLabel->isHidden());
    // Despite the one-line layout the title has no line limit, as 0 means unlimited. What makes it
    // single is the hidden subtitle and the title centred at 30, half of the card's 60.
    EXPECT_EQ(single->titleLabel->numberOfLines(), 0);
    const CGRect title = single->titleLabel->frame();
    EXPECT_NEAR(title.origin.y + title.size.height / 2, 30, 0.5);
    EXPECT_DOUBLE_EQ(title.origin.x, 16);

    // Given a two-line item again, a card takes the two-line layout back.
    single->setItem(items[0]);
    window->layoutIfNeeded();
    EXPECT_FALSE(single->subTitleLabel->isHidden());
    EXPECT_DOUBLE_EQ(single->titleLabel->frame().origin.y, 11);
}

TEST_F(GridFixture, ButtonTakesTheStyleTitleAndACapsuleShape) {
    grid->setItems(makeItems(2, true));
    grid->setBtnTitle("Add all");
    grid->setBtnStyle(Keelbase::BtnStyle::cancel);
    window->layoutIfNeeded();
    const auto& button = *grid->sureBtm;
    EXPECT_EQ(button.titleForState(UIControlStateNormal), "Add all");
    EXPECT_EQ(*button.titleColorForState(UIControlStateNormal),
              *Keelbase::BtnStyle(Keelbase::BtnStyle::cancel).titleColor());
    // Each control state needs a background of its own choosing here, the disabled one included,
    // because unticking the last card puts the button in that state.
    for (unsigned state :
         {UIControlStateNormal, UIControlStateHighlighted, UIControlStateSelected, UIControlStateDisabled})
        EXPECT_TRUE(button.backgroundImageForState(state)) << state;
    EXPECT_EQ(button.frame().size.height, 48);
    EXPECT_EQ(button.frame().origin.x, 16);
    EXPECT_EQ(button.frame().size.width, 375 - 32);
    // The capsule comes from a mask on the layer. It is looked up after layout, when the button
    // has its final 343 by 48 size.
    EXPECT_TRUE(button.layer()->mask());
}
