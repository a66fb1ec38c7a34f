/*
 * Tests a popover menu from its computed size, through touch handling, to a full open, choose and
 * close cycle. Setting the data rebuilds the buttons and returns a rectangle, which the caller
 * applies as the frame before layout. Opening and closing take run loop time, so the last test
 * advances the clock before it reads the shown state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "swap/ui/EXPopMenuView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;

namespace {

class EXPopMenuViewTest : public swapui::SwapUIFixture {
protected:
    static PopMenuItem item(const std::string& name, PopMenuType type = PopMenuType::add) {
        PopMenuItem i;
        i.name = name;
        i.type = type;
        return i;
    }
};

}  // namespace

// The menu's size: each button as wide as its name + 10, 30 more around them, 34 high.
TEST_F(EXPopMenuViewTest, SizeFollowsTheMeasuredNames) {
    auto menu = EXPopMenuView::create();
    // Measures the name with the menu's default font. The width limit of 300 leaves room for this
    // short name on one line.
    const auto name = Keelbase::textSizeWithFont("Favourite", PopMenuItem::defaultFont(), 300,
                                                 platform::NSStringDrawingUsesLineFragmentOrigin)
                          .width;
    const auto one = menu->setMenuData({item("Favourite")});
    // One entry comes to the name's width + 40.
    EXPECT_NEAR(one.size.width, name + 10 + 30, 1e-9);
    EXPECT_EQ(one.size.height, 34);
    ASSERT_EQ(menu->btnItems.size(), 1u);
    EXPECT_NEAR(menu->btnItems[0]->intrinsicContentSize().width, name + 10, 1e-9);
    // Binding an empty list removes the earlier button and leaves just the surrounding 30.
    const auto none = menu->setMenuData({});
    EXPECT_EQ(none, (platform::CGRect{0, 0, 30, 34}));
    EXPECT_TRUE(menu->btnItems.empty());
}

TEST_F(EXPopMenuViewTest, TouchesBesideTheButtonsPickByHalf) {
    auto menu = EXPopMenuView::create();
    menu->setFrame(menu->setMenuData({item("Top", PopMenuType::top), item("Remove", PopMenuType::delete_)}));
    window->addSubview(menu);
    window->layoutIfNeeded();
    const auto w = menu->bounds().size.width;
    // The point lies in the corner beside the buttons. The left half of the menu gives the first
    // button and the right half the second, so a near miss still picks an entry.
    EXPECT_EQ(menu->hitTest({2, 2}, nullptr), menu->btnItems[0]);
    EXPECT_EQ(menu->hitTest({w - 2, 2}, nullptr), menu->btnItems[1]);

    menu->setFrame(menu->setMenuData({item("Only")}));
    window->layoutIfNeeded();
    // With a single entry there is no second button for the right half, so the first one must
    // answer there too.
    EXPECT_EQ(menu->hitTest({menu->bounds().size.width - 2, 30}, nullptr), menu->btnItems[0]);
}

TEST_F(EXPopMenuViewTest, AChoiceIsToldBeforeTheMenuCloses) {
    auto menu = EXPopMenuView::memuView();
    auto row = platform::UIView::create({20, 300, 335, 50});
    window->addSubview(row);
    // The row is in the window and laid out before the menu opens, because the popover is anchored
    // to it.
    window->layoutIfNeeded();
    std::vector<std::string> log;
    menu->pop(row, {item("Add"), item("Remove", PopMenuType::delete_)},
              [&](const PopMenuItem& chosen) { log.push_back("chose " + chosen.name); });
    menu->dismissend = [&] { log.push_back("closed"); };
    RunLoop::advance(1);
    ASSERT_TRUE(menu->show);
    // Ignored while shown: the first entries and callback stay.
    menu->pop(row, {item("Other")}, [&](const PopMenuItem&) { log.push_back("other"); });
    ASSERT_EQ(menu->acionItems.size(), 2u);
    menu->itemClick(*menu->btnItems[1]);
    RunLoop::advance(1);
    // The order matters to a caller that cleans up in the closing callback: the choice has to
    // arrive first.
    EXPECT_EQ(log, (std::vector<std::string>{"chose Remove", "closed"}));
    EXPECT_FALSE(menu->show);

    // After closing, the same menu accepts new entries, unlike the call made while it was shown.
    menu->pop(row, {item("Again")}, [&](const PopMenuItem&) {});
    RunLoop::advance(1);
    EXPECT_TRUE(menu->show);
    EXPECT_EQ(menu->acionItems.size(), 1u);
    // Closing the popover directly, with no entry chosen, must clear the shown flag as well, or
    // the next pop would be ignored.
    menu->popover->dismiss();
    RunLoop::advance(1);
    EXPECT_FALSE(menu->show);
    // The closure holds the local log by reference, so it is removed before the log goes out of
    // scope.
    menu->dismissend = nullptr;
}
