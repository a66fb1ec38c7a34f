/*
 * Checks how the three-column view spreads its items over left, middle and right, and how the
 * selection title bar builds, selects and places its tabs. Taps go through a real key window at
 * converted coordinates, so hidden buttons, touch margins and layout all count. The title bar
 * tests share a fixture that records each reported index, which tells a selection made by a tap
 * from one made silently by setTitles. The last test rebuilds every tab with layout constraints
 * and compares the solver's frames with those the tab computed itself.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/PlacedFrames.hpp"
#include "tradehall/base/kit/sheets/EXSelectionTitleBar.hpp"
#include "tradehall/base/kit/views/buttons/EXTitleBarItem.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

// Titles are "t0", "t1" and so on, values "v0", "v1", so a label's text tells which item landed in
// it. A count of 0 gives an empty list.
std::vector<std::shared_ptr<ExThreeColumnDataModel>> items(int n) {
    std::vector<std::shared_ptr<ExThreeColumnDataModel>> out;
    for (int i = 0; i < n; ++i)
        out.push_back(ExThreeColumnDataModel::create("t" + std::to_string(i), "v" + std::to_string(i)));
    return out;
}

}  // namespace

TEST(ThreeColumnView, ItemCountDecidesWhichColumnsAreFilledAndHidden) {
    struct Row {
        int count;
        bool ignore;
        std::string left, middle, right;
        bool middleHidden, rightHidden;
    };
    // Without the ignore flag, two items go to the outer columns and the middle one is hidden,
    // while a single item hides both others. With the flag, items fill from the left and no column
    // is hidden, so two items give "v0", "v1" and an empty right column. No items, or four, leave
    // every text empty and every column visible.
    const std::vector<Row> rows = {
        {3, false, "v0", "v1", "v2", false, false}, {2, false, "v0", "", "v1", true, false},
        {2, true, "v0", "v1", "", false, false},    {1, false, "v0", "", "", true, true},
        {1, true, "v0", "", "", false, false},      {0, false, "", "", "", false, false},
        {4, true, "", "", "", false, false},
    };
    for (const auto& row : rows) {
        // A new view for each row, because hidden columns carry over from one setItems call to the
        // next.
        auto view = EXThreeColumnView::create();
        view->setItems(items(row.count), row.ignore);
        // A failure prints the count and the flag side by side: "21" means two items with the flag
        // set.
        EXPECT_EQ(view->bottomLeft->text(), row.left) << row.count << row.ignore;
        EXPECT_EQ(view->bottomMiddle->text(), row.middle) << row.count << row.ignore;
        EXPECT_EQ(view->bottomRight->text(), row.right) << row.count << row.ignore;
        EXPECT_EQ(view->middleBgView->isHidden(), row.middleHidden) << row.count << row.ignore;
        EXPECT_EQ(view->rightBgView->isHidden(), row.rightHidden) << row.count << row.ignore;
    }
}

TEST(ThreeColumnView, LabelsTakeTheItemStyleAndTheMiddleTurnsLeftAligned) {
    auto view = EXThreeColumnView::create();
    auto data = items(3);
    // Only the middle item gets a style of its own here, so the checks below look at the middle
    // labels alone.
    data[1]->style = ExThreeColumnStyle::makeDefault();
    view->setItems(data, false);
    EXPECT_EQ(view->titleMiddle->font(), data[1]->style->topLabelFont);
    EXPECT_EQ(view->bottomMiddle->textColor(), data[1]->style->bottomLabelColor);
    EXPECT_EQ(view->bottomMiddle->textAlignment(), NSTextAlignment::left);
    // Hidden columns stay hidden when more items come later.
    auto two = EXThreeColumnView::create();
    two->setItems(items(2), false);
    two->setItems(items(3), false);
    EXPECT_TRUE(two->middleBgView->isHidden());
}

TEST(ThreeColumnView, HintTapsWithinTwentyPointsCallTheBlockOnce) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto view = EXThreeColumnView::create({15, 100, 345, 44});
    window->addSubview(view);
    window->makeKeyAndVisible();
    view->setItems(items(1), false);
    int clicks = 0;
    view->btnClickBlock = [&] { ++clicks; };
    window->layoutIfNeeded();
    // Converting to a null view gives window coordinates, which is what tap expects.
    auto frame = view->indicatorBtn->convertRectToView(view->indicatorBtn->bounds(), nullptr);
    EXPECT_EQ(frame.size.width, 16);
    window->tap({frame.origin.x + 8, frame.origin.y + 8});
    EXPECT_EQ(clicks, 0) << "hidden until the owner shows it";
    view->indicatorBtn->setHidden(false);
    window->tap({frame.origin.x + 8, frame.origin.y + 8});
    EXPECT_EQ(clicks, 1);
    // The button is 16 wide, so this point lies 15 past its right edge and still counts. The next
    // tap, 25 past the edge, is outside the 20-point margin and leaves the count at 2.
    window->tap({frame.origin.x + 16 + 15, frame.origin.y + 8});
    EXPECT_EQ(clicks, 2);
    window->tap({frame.origin.x + 16 + 25, frame.origin.y + 8});
    EXPECT_EQ(clicks, 2);
}

namespace {

// Puts a bar in a key window and collects in taps every index the bar reports, in order.
class TitleBar : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        bar = EXSelectionTitleBar::create({0, 100, 375, 44});
        window->addSubview(bar);
        window->makeKeyAndVisible();
        bar->titleBarCallback = [this](int index) { taps.push_back(index); };
    }
    // Taps the middle of a tab's button. The layout pass comes first because setTitles replaces
    // the tabs, and new ones have no settled frame until then. An index past the last tab throws
    // from at.
    void tapTab(std::size_t i) {
        window->layoutIfNeeded();
        auto button = bar->titleBtns.at(i)->btnItem;
        auto frame = button->convertRectToView(button->bounds(), nullptr);
        window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<EXSelectionTitleBar> bar;
    std::vector<int> taps;
};

}  // namespace

TEST_F(TitleBar, TappingMovesTheIndicatorAndReportsEveryTapEvenARepeat) {
    auto red = UIColor::redColor(), green = UIColor::greenColor();
    bar->setTitles({"Add", "Remove"}, {red, green});
    // setTitles has already selected the first tab, yet nothing was reported: the callback is for
    // taps only.
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(bar->titleBtns[0]->isSelected());
    EXPECT_EQ(bar->titleBtns[0]->indicator->backgroundColor(), red);
    tapTab(1);
    EXPECT_EQ(taps, std::vector<int>{1});
    EXPECT_FALSE(bar->titleBtns[0]->btnItem->isSelected());
    EXPECT_TRUE(bar->titleBtns[1]->btnItem->isSelected());
    EXPECT_EQ(bar->titleBtns[1]->indicator->backgroundColor(), green);
    EXPECT_EQ(bar->titleBtns[0]->indicator->backgroundColor(), bar->titleBtns[0]->normalColor);
    // Tab buttons let one tap through a second.
    platform::RunLoop::advance(1.1);
    tapTab(1);
    // The second tap lands on the tab already selected. It is reported again and does not switch
    // the selection off.
    EXPECT_EQ(taps, (std::vector<int>{1, 1}));
    EXPECT_TRUE(bar->titleBtns[1]->isSelected());
}

TEST_F(TitleBar, TabsWithoutAColourUseTheDefaultAndResettingSelectsTheFirstSilently) {
    // One colour for three tabs: the third has no entry in the list, so it must match the colour
    // of a freshly created item.
    bar->setTitles({"A", "B", "C"}, {UIColor::redColor()});
    EXPECT_EQ(bar->titleBtns[2]->selectedColor, EXTitleBarItem::create()->selectedColor);
    tapTab(2);
    bar->setTitles({"X", "Y"}, {});
    // Still only the tap on the third tab. The new titles selected their first tab without adding
    // a 0.
    EXPECT_EQ(taps, std::vector<int>{2});
    ASSERT_EQ(bar->titleBtns.size(), 2u);
    EXPECT_TRUE(bar->titleBtns[0]->isSelected());
    EXPECT_FALSE(bar->titleBtns[1]->isSelected());
    EXPECT_EQ(bar->baseScroll->subviews().size() >= 2, true);
    bar->setTitles({}, {});
    EXPECT_TRUE(bar->titleBtns.empty());
    EXPECT_EQ(taps, std::vector<int>{2});
}

TEST_F(TitleBar, FirstTabStartsAtFifteenAndTabsAreThirtyApart) {
    bar->setTitles({"One", "Two", "Three"}, {});
    window->layoutIfNeeded();
    // The expected positions are built from measured frames, so the test does not depend on how
    // wide the font draws each title. The content ends at the last tab's right edge, with no
    // margin after it.
    auto f0 = bar->titleBtns[0]->frame(), f1 = bar->titleBtns[1]->frame(), f2 = bar->titleBtns[2]->frame();
    EXPECT_EQ(f0.origin.x, 15);
    // Tabs without any width would also satisfy the spacing sums below, so that is ruled out
    // first.
    EXPECT_GT(f0.size.width, 0);
    EXPECT_DOUBLE_EQ(f1.origin.x, f0.origin.x + f0.size.width + 30);
    EXPECT_DOUBLE_EQ(f2.origin.x, f1.origin.x + f1.size.width + 30);
    EXPECT_DOUBLE_EQ(bar->baseScroll->contentSize().width, f2.origin.x + f2.size.width);
    EXPECT_EQ(bar->titleBtns[0]->indicatorWidth, 15);
}

namespace {

// A tab as its constraints once placed it: the content pinned to the tab,
// the button on the content's top, left and right down to the indicator,
// the indicator centred on the bottom at its own size.
testsupport::PlacedFrames solvedTab(const EXTitleBarItem& placed) {
    auto window = UIWindow::create({0, 0, 375, 812});
    // The copy takes the real tab's frame as given, so only the placement inside the tab is
    // compared, not the tab's place in the bar.
    auto tab = UIView::create(placed.frame());
    window->addSubview(tab);
    auto content = UIView::create();
    auto button = EXFlatBtn::create();
    auto indicator = UIView::create();
    button->titleLabel()->setFont(placed.btnItem->titleLabel()->font());
    button->setTitle(placed.btnItem->titleForState(UIControlStateNormal).value_or(""), UIControlStateNormal);
    // Left on, autoresizing would turn each view's empty frame into constraints that clash with
    // those below. The cast is needed because a braced list in a range loop must hold a single
    // type.
    for (const auto& v : {content, std::static_pointer_cast<UIView>(button), indicator})
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The views are joined into one tree before the constraints are activated, since a constraint
    // between views needs a common ancestor.
    tab->addSubview(content);
    content->addSubview(button);
    content->addSubview(indicator);
    // The button gets the tab's height less the indicator's. The indicator is centred at its own
    // width and may overhang: 40 points wide in a tab 20 wide, it would start at (20 - 40) / 2 =
    // -10.
    NSLayoutConstraint::activateConstraints({
        content->topAnchor().constraintEqualToAnchor(tab->topAnchor()),
        content->leftAnchor().constraintEqualToAnchor(tab->leftAnchor()),
        content->rightAnchor().constraintEqualToAnchor(tab->rightAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(tab->bottomAnchor()),
        button->topAnchor().constraintEqualToAnchor(content->topAnchor()),
        button->leftAnchor().constraintEqualToAnchor(content->leftAnchor()),
        button->rightAnchor().constraintEqualToAnchor(content->rightAnchor()),
        button->bottomAnchor().constraintEqualToAnchor(indicator->topAnchor()),
        indicator->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor()),
        indicator->centerXAnchor().constraintEqualToAnchor(content->centerXAnchor()),
        indicator->widthAnchor().constraintEqualToConstant(placed.indicatorWidth),
        indicator->heightAnchor().constraintEqualToConstant(placed.indicatorHeight),
    });
    window->layoutIfNeeded();
    return testsupport::placedFrames(*tab);
}

}  // namespace

// Each tab places its button and indicator by arithmetic where the solver
// placed them: short and long titles, an indicator wider than its title,
// bars of other heights and fonts, after the titles change.
TEST(TitleBarTabs, PlaceTheirPartsAsTheirConstraintsDid) {
    struct Case {
        const char* what;
        CGRect bar;
        std::vector<std::string> titles;
        CGFloat indicatorWidth;
        std::shared_ptr<UIFont> font;
    };
    const std::vector<Case> cases = {
        {"two tabs of the P2P home", {0, 0, 375, 42}, {"Buy", "Sell"}, 15, Keelbase::ThemeFont::HeadBold()},
        {"a merchant's three", {0, 0, 375, 42}, {"Buy", "Sell", "My adverts"}, 15, Keelbase::ThemeFont::HeadBold()},
        {"an indicator wider than its title", {0, 100, 375, 44}, {"A", "Long title of a tab"}, 40,
         Keelbase::ThemeFont::BodyRegular()},
        {"an empty title", {0, 0, 320, 30}, {"", "x"}, 20, Keelbase::ThemeFont::HeadBold()},
        {"more tabs than the bar is wide", {0, 0, 200, 44}, {"First tab", "Second tab", "Third tab", "Fourth"}, 15,
         Keelbase::ThemeFont::HeadBold()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = UIWindow::create({0, 0, 375, 812});
        auto bar = EXSelectionTitleBar::create(c.bar);
        // The style is set before the first setTitles, so that the tabs are created with the width
        // and font of the case.
        bar->style->indicatorWidth = c.indicatorWidth;
        bar->style->titleFont = c.font;
        window->addSubview(bar);
        // A first set of tabs is built and laid out only to be replaced, so the frames compared
        // belong to tabs made by a later title change.
        bar->setTitles({"placeholder"}, {});
        window->layoutIfNeeded();
        bar->setTitles(c.titles, {});
        window->layoutIfNeeded();
        // Stops the test on a wrong number of tabs; the loop below would otherwise just compare
        // fewer of them.
        ASSERT_EQ(bar->titleBtns.size(), c.titles.size());
        for (const auto& tab : bar->titleBtns) {
            // Two collapsed buttons would agree with each other, so the real one must have some
            // height before the comparison means anything.
            EXPECT_GT(tab->btnItem->frame().size.height, 0);
            testsupport::expectPlacedAlike(testsupport::placedFrames(*tab), solvedTab(*tab));
        }
    }
}
