/*
 * Pins down how a tag sizes and colours itself and how a three-column view spreads its items. The
 * tag tests change a property and read the size or colour straight back, without a layout pass.
 * The column tests bind models whose titles and values carry their index, so the text found in a
 * label tells which item landed there. The last test runs layout before and after binding and
 * compares the frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/ui/EXCOTagView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::UIColor;

namespace {

class EXCOTagViewTest : public swapui::SwapUIFixture {};

// Compares by value, because two separate colour objects can be equal. A null on either side gives
// false, so a colour that is missing fails the check instead of being dereferenced.
bool sameTagColor(const std::shared_ptr<UIColor>& a, const std::shared_ptr<UIColor>& b) {
    return a && b && *a == *b;
}

// columns(2) gives T0 with V0 and T1 with V1. The models are shared pointers, so a test can change
// one through its own vector and bind again.
std::vector<std::shared_ptr<EXCOThreeColumnDataModel>> columns(std::size_t n) {
    std::vector<std::shared_ptr<EXCOThreeColumnDataModel>> items;
    for (std::size_t i = 0; i < n; ++i) {
        auto item = EXCOThreeColumnDataModel::create("T" + std::to_string(i));
        item->content = "V" + std::to_string(i);
        items.push_back(item);
    }
    return items;
}

}  // namespace

TEST_F(EXCOTagViewTest, AnEmptyTagIsSquareAndPaddingXOnlySizesIt) {
    auto tag = EXCOTagView::create();
    const auto size = tag->intrinsicContentSize();
    // With no text the height is 10 + 4 = 14, and the width must equal it.
    EXPECT_EQ(size.height, 10 + 2 * 2);
    EXPECT_EQ(size.width, size.height);
    auto titled = EXCOTagView::create("20x");
    const auto insets = titled->titleEdgeInsets();
    // The new width is compared with this one, so the check does not depend on how wide "20x"
    // measures in the font.
    const auto before = titled->intrinsicContentSize().width;
    titled->paddingX = 10;
    EXPECT_EQ(titled->intrinsicContentSize().width, before + 12);
    EXPECT_EQ(titled->titleEdgeInsets(), insets) << "the title does not move";
}

TEST_F(EXCOTagViewTest, StatesPickTheirColoursOrFallBack) {
    auto tag = EXCOTagView::create("x");
    tag->setBorderColor(UIColor::blueColor());
    tag->setSelectedTextColor(UIColor::redColor());
    tag->setSelected(true);
    // No selected background was set, so highlight25 stands in, and the ordinary border colour
    // still serves the selected tag.
    EXPECT_TRUE(sameTagColor(tag->backgroundColor(), Keelbase::ThemeView::highlight25()));
    EXPECT_TRUE(sameTagColor(tag->layer()->borderColor(), UIColor::blueColor()));
    // The selected text colour is read back under the normal state, so code that reads that
    // state's colour sees it change with selection.
    EXPECT_TRUE(sameTagColor(tag->titleColorForState(platform::UIControlStateNormal), UIColor::redColor()));

    // The tag is still selected here, so this covers both states at once.
    tag->setHighlighted(true);
    EXPECT_TRUE(sameTagColor(tag->backgroundColor(), Keelbase::ThemeView::highlight25()))
        << "no highlighted colour: the background stays";
    // Setting the colour while the tag is highlighted must repaint it at once, without another
    // setHighlighted call.
    tag->setHighlightedBackgroundColor(UIColor::greenColor());
    EXPECT_TRUE(sameTagColor(tag->backgroundColor(), UIColor::greenColor()));

    int presses = 0;
    tag->onLongPress = [&](EXCOTagView&) { ++presses; };
    tag->longPress();
    EXPECT_EQ(presses, 1);
}

TEST_F(EXCOTagViewTest, ColumnsFillByCountOrInOrder) {
    auto four = EXCOThreeColumnView::create();
    // Four items filled by count match no layout: the titles stay empty and the middle panel stays
    // visible.
    four->bindItems(columns(4), false);
    EXPECT_FALSE(four->middleBgView->isHidden());
    EXPECT_EQ(four->titleLeft->text(), "");

    auto byCount = EXCOThreeColumnView::create();
    // By count, two items take the outer columns: item 1 goes to the right, and the middle panel
    // is hidden.
    byCount->bindItems(columns(2), false);
    EXPECT_TRUE(byCount->middleBgView->isHidden());
    EXPECT_EQ(byCount->bottomRight->text(), "V1");
    EXPECT_EQ(byCount->titleMiddle->text(), "");

    auto inOrder = EXCOThreeColumnView::create();
    // In order, the same two items fill from the left, so item 1 lands in the middle and that
    // panel stays visible.
    inOrder->bindItems(columns(2), true);
    EXPECT_FALSE(inOrder->middleBgView->isHidden());
    EXPECT_EQ(inOrder->bottomMiddle->text(), "V1");
    EXPECT_EQ(inOrder->titleMiddle->textAlignment(), platform::NSTextAlignment::left);

    // Rebinding three items to the view that hid its middle panel does not bring the panel back. A
    // view that is reused keeps that state.
    byCount->bindItems(columns(3), false);
    EXPECT_TRUE(byCount->middleBgView->isHidden()) << "hidden panels stay hidden";
    EXPECT_EQ(*byCount->titleLeft->font(), *EXCOThreeColumnStyle().topLabelFont);
}

TEST_F(EXCOTagViewTest, OnlyHttpsLogosLoad) {
    auto view = EXCOThreeColumnView::create();
    auto items = columns(3);
    // The refused logos come first. After a successful bind, an address left over from it could
    // not be told from one accepted now.
    items[2]->logo = "http://127.0.0.1:1/a.png";
    view->bindItems(items, true);
    EXPECT_FALSE(view->iconAddress());
    items[2]->logo = "";
    view->bindItems(items, true);
    EXPECT_FALSE(view->iconAddress());
    items[2]->logo = "https://127.0.0.1:1/a.png";
    view->bindItems(items, true);
    EXPECT_EQ(view->iconAddress(), "https://127.0.0.1:1/a.png");
}

// Three equal panels whatever shows; in each the title 8 in from the panel's
// sides and top, the value 4 under it, each as high as its text; the icon
// under the right value at its right end. A text that comes later moves what
// lies under it on the next layout.
TEST_F(EXCOTagViewTest, ColumnsSplitTheWidthAndStackTitleOverValue) {
    struct Case {
        const char* name;
        platform::CGRect frame;
        std::size_t items;
        bool inOrder;
    };
    // The panels are 115, 100 and 30 wide, which leaves 99, 84 and 14 for text. The second frame
    // starts at 15, 54 to show that panel positions count from the view's own corner and not from
    // its parent's.
    const Case cases[] = {{"three at the default size", {0, 0, 345, 60}, 3, true},
                          {"two by count, the middle hidden", {15, 54, 300, 40}, 2, false},
                          {"one on a narrow box", {0, 0, 90, 80}, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = EXCOThreeColumnView::create(c.frame);
        // Laying out before binding records where the value sits under an empty title, the
        // baseline for the check that text pushes it down.
        view->layoutIfNeeded();
        const platform::CGFloat emptyTitle = view->bottomLeft->frame().minY();
        view->bindItems(columns(c.items), c.inOrder);
        view->layoutIfNeeded();
        const platform::CGFloat third = c.frame.size.width / 3;
        // The left panel is held weakly by the view and has to be locked; the other two are read
        // directly.
        const std::shared_ptr<platform::UIView> panels[] = {view->leftbgView.lock(), view->middleBgView,
                                                            view->rightBgView};
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(panels[i]->frame().minX(), i * third);
            EXPECT_DOUBLE_EQ(panels[i]->frame().size.width, third);
            EXPECT_DOUBLE_EQ(panels[i]->frame().size.height, c.frame.size.height);
        }
        EXPECT_EQ(view->middleView->frame(), view->middleBgView->bounds());
        const std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<platform::UILabel>> pairs[] = {
            {view->titleLeft, view->bottomLeft},
            {view->titleMiddle, view->bottomMiddle},
            {view->titleRight, view->bottomRight}};
        // Columns that received no item go through the same checks, so a hidden or empty column
        // must still be laid out in full.
        for (const auto& [title, value] : pairs) {
            EXPECT_EQ(title->frame().origin, (platform::CGPoint{8, 8}));
            EXPECT_DOUBLE_EQ(title->frame().size.width, third - 16);
            EXPECT_DOUBLE_EQ(title->frame().size.height, title->intrinsicContentSize().height);
            EXPECT_DOUBLE_EQ(value->frame().minX(), 8);
            EXPECT_DOUBLE_EQ(value->frame().minY(), title->frame().maxY() + 4);
            EXPECT_DOUBLE_EQ(value->frame().size.width, third - 16);
            EXPECT_DOUBLE_EQ(value->frame().size.height, value->intrinsicContentSize().height);
        }
        EXPECT_GT(view->bottomLeft->frame().minY(), emptyTitle) << "the title's text did not move its value down";
        // Both frames are in the right panel's coordinates. At width 345 the value spans 8 to 107,
        // so the icon starts at 91.
        const auto icon = view->bottomIcon->frame(), value = view->bottomRight->frame();
        EXPECT_EQ(icon, (platform::CGRect{value.maxX() - 16, value.maxY() + 4, 16, 16}));
    }
}
