/*
 * Checks the pop-up item menu and the queued guide bubbles inside a key window. The menu tests
 * compare its size with its titles, press its buttons and check that the chosen item, the show
 * flag and the dismiss callback agree. The guide tests fill the shared manager's queue, start it
 * and click through to the finish callback. Closing takes time, so the tests advance the run loop
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/EXPopMenuView.hpp"
#include "tradehall/markets/list/EXPopGuidManger.hpp"

using namespace Tradehall;

namespace {

// Measures with the default item font, the one twoItems gives its entries, so the expected width
// follows the font and not a fixed number.
platform::CGFloat menuTextWidth(const std::string& text) {
    return Keelbase::textSizeWithFont(text, PopMenuItem::defaultFont(), 300,
                                      platform::NSStringDrawingUsesLineFragmentOrigin)
        .width;
}

class PopMenuAndGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        source = platform::UIView::create({20, 300, 335, 56});
        window->addSubview(source);
        menu = std::make_shared<EXPopMenuView>();
    }
    void TearDown() override {
        // The guide manager outlives each test. Its queue and callback are cleared before the
        // dismissal, so closing a leftover bubble can neither bring up another nor call a lambda
        // whose captured locals are gone.
        auto& guide = *EXPopGuidManger::shared();
        guide.guideItems.clear();
        guide.finshCallBack = nullptr;
        if (guide.isShowing) guide.pop()->dismiss();
        platform::RunLoop::advance(2);
        guide.isShowing = false;
    }

    std::vector<PopMenuItem> twoItems() const {
        return {PopMenuItem{"Pin", PopMenuItem::defaultFont(), PopMenuType::top},
                PopMenuItem{"Remove", PopMenuItem::defaultFont(), PopMenuType::delete_}};
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIView> source;
    std::shared_ptr<EXPopMenuView> menu;
};

TEST_F(PopMenuAndGuideTest, MenuIsSizedByItsTitlesPlusMargins) {
    const auto size = menu->setMenuData(twoItems());
    // Each title adds 10 to its text width, and the menu adds 30 once. Text widths of 20 and 45,
    // for example, would give 20 + 10 + 45 + 10 + 30 = 115; an empty menu keeps just the 30.
    EXPECT_DOUBLE_EQ(size.width, menuTextWidth("Pin") + 10 + menuTextWidth("Remove") + 10 + 30);
    EXPECT_DOUBLE_EQ(size.height, 34);
    EXPECT_DOUBLE_EQ(menu->setMenuData({}).width, 30);
    EXPECT_TRUE(menu->btnItems.empty());
}

TEST_F(PopMenuAndGuideTest, SecondPopWhileOpenIsIgnoredAndTheNextAfterClosingWorks) {
    std::vector<PopMenuType> chosen;
    int dismissed = 0;
    menu->pop(source, twoItems(), [&](const PopMenuItem& item) { chosen.push_back(item.type); });
    // Set while the menu is already open, and it still has to run once for this closing.
    menu->dismissend = [&] { ++dismissed; };
    EXPECT_TRUE(menu->show);
    // This call must leave both the buttons and the first handler alone: two buttons remain, and
    // the press below reports delete_, not add.
    menu->pop(source, {PopMenuItem{"Add"}}, [&](const PopMenuItem&) { chosen.push_back(PopMenuType::add); });
    ASSERT_EQ(menu->btnItems.size(), 2u);

    // Index 1 is the Remove item. The event goes straight to the button, so hit testing plays no
    // part here.
    menu->btnItems[1]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::advance(1);
    EXPECT_EQ(chosen, std::vector<PopMenuType>{PopMenuType::delete_});
    EXPECT_FALSE(menu->show);
    EXPECT_EQ(dismissed, 1);

    menu->pop(source, {PopMenuItem{"Add"}}, [&](const PopMenuItem& item) { chosen.push_back(item.type); });
    EXPECT_TRUE(menu->show);
    ASSERT_EQ(menu->btnItems.size(), 1u);
    // An item without a handler only closes the menu.
    menu->clickViewBlock = nullptr;
    menu->btnItems[0]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::advance(1);
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(menu->show);
}

TEST_F(PopMenuAndGuideTest, TouchesOnTheMarginsPickTheNearerItem) {
    const auto size = menu->setMenuData(twoItems());
    menu->setFrame({0, 0, size.width, size.height});
    menu->layoutIfNeeded();
    // Both points lie close to a corner of the menu, and hitTest has to answer with a button
    // there, not with the menu itself.
    EXPECT_EQ(menu->hitTest({1, 1}), menu->btnItems[0]);
    EXPECT_EQ(menu->hitTest({size.width - 1, size.height - 2}), menu->btnItems[1]);

    const auto one = menu->setMenuData({PopMenuItem{"Add"}});
    // New items change the menu's size, so the frame and the layout must be redone before the next
    // hit test.
    menu->setFrame({0, 0, one.width, one.height});
    menu->layoutIfNeeded();
    EXPECT_EQ(menu->hitTest({one.width - 1, 1}), menu->btnItems[0]);
}

TEST_F(PopMenuAndGuideTest, GuideShowsBubblesInTurnAndFinishesOnce) {
    auto& guide = *EXPopGuidManger::shared();
    auto second = platform::UIView::create({100, 60, 80, 40});
    window->addSubview(second);
    PopGuideItem first;
    first.title = "First";
    first.subTitle = "Got it";
    first.popoverType = 0;
    first.formView = source;
    // The copy keeps the subtitle of the first item; the title, popover type and target view are
    // replaced.
    PopGuideItem next = first;
    next.title = "Second";
    next.popoverType = 1;
    next.formView = second;
    guide.guideItems = {first, next};
    guide.showGuide();
    int finished = 0;
    // Set after showGuide has begun, so the manager must read the callback when the queue ends and
    // not when it starts.
    guide.finshCallBack = [&] { ++finished; };

    ASSERT_TRUE(guide.shownBubble());
    EXPECT_EQ(guide.shownBubble()->titleLabel()->text(), "First");
    // A second start while a bubble shows changes nothing.
    guide.showGuide();
    // The item on screen still counts in the queue, hence 2 and not 1.
    EXPECT_EQ(guide.guideItems.size(), 2u);

    guide.shownBubble()->click();
    platform::RunLoop::advance(1);
    ASSERT_TRUE(guide.shownBubble());
    EXPECT_EQ(guide.shownBubble()->titleLabel()->text(), "Second");
    EXPECT_EQ(finished, 0);

    guide.shownBubble()->click();
    platform::RunLoop::advance(1);
    EXPECT_FALSE(guide.isShowing);
    EXPECT_TRUE(guide.guideItems.empty());
    EXPECT_EQ(finished, 1);
}

TEST_F(PopMenuAndGuideTest, EmptyQueueRunsTheCallbackSetNow) {
    auto& guide = *EXPopGuidManger::shared();
    int finished = 0;
    guide.finshCallBack = [&] { ++finished; };
    // With nothing queued the callback runs inside this call, so the count is checked without
    // advancing the run loop.
    guide.showGuide();
    EXPECT_EQ(finished, 1);
}

TEST_F(PopMenuAndGuideTest, BubbleWithoutSubtitleCentresItsTitle) {
    PopGuideItem item;
    item.title = "Swipe to see more";
    item.showSubTitle = false;
    const auto title =
        Keelbase::textSizeWithFont(item.title, item.tilteFont, 375, platform::NSStringDrawingUsesLineFragmentOrigin);
    const auto size = EXPopGuidItemView::bubbleSize(item);
    // The spacing is counted once even though no subtitle is shown, along with the top and bottom
    // margins.
    EXPECT_DOUBLE_EQ(size.height,
                     title.height + EXPopGuidItemView::itemsSpacing + 2 * EXPopGuidItemView::marginTopBottom);
    EXPECT_DOUBLE_EQ(size.width, title.width + 2 * EXPopGuidItemView::marginLeftRight);
    EXPopGuidItemView bubble({0, 0, size.width, size.height});
    // The bubble is built without the guide manager, so the item is assigned and applied by hand.
    // It must be assigned first, because applyItem takes no argument.
    bubble.item = item;
    bubble.applyItem();
    const auto frame = bubble.titleLabel()->frame();
    EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width / 2, size.width / 2);
    EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height / 2, size.height / 2);
    EXPECT_TRUE(bubble.subTitleLabel()->isHidden());
}

}  // namespace
