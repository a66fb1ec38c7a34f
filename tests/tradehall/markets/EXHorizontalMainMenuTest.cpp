/*
 * Checks the menu that picks the chart's main indicator: the order and texts of its four buttons,
 * how the current choice is marked, and which taps are reported. The fixture builds the menu with
 * fake texts and records each reported choice as a number. selectType changes the marking without
 * a report, while a tap goes through the button's control event and reports a change to a known
 * choice.
 */
#include "tradehall/markets/EXHorizontalMainMenu.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tests/support/FakeTexts.hpp"

using namespace Tradehall;

namespace {

// Built from raw values on purpose of comparison with button tags: a choice's raw value is also
// the tag and the position of its button, so renumbering the enum breaks these tests.
constexpr auto kMenuNone = static_cast<MasterAlgorithmType>(0);
constexpr auto kMenuMA = static_cast<MasterAlgorithmType>(1);
constexpr auto kMenuBOLL = static_cast<MasterAlgorithmType>(2);

// Compares the fonts by value, since two equal fonts need not be the same object.
bool isBoldTitle(const platform::UIButton& button) {
    return *button.titleLabel()->font() == *Keelbase::ThemeFont::SecondaryBold();
}

class HorizontalMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        menu = EXHorizontalMainMenu::create();
        menu->masterAlgorithmCallback = [this](MasterAlgorithmType type) {
            reported.push_back(static_cast<int>(type));
        };
    }
    // Sends the event a finished press sends, so the menu's own button wiring is tested along with
    // its reaction.
    void tap(int index) { menu->menuBtns[index]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside); }

    // Members are built before SetUp runs, so the fake texts are in place when the menu is created
    // there.
    testsupport::ScopedTexts texts{[](const std::string& key) { return "text of " + key; }};
    std::shared_ptr<EXHorizontalMainMenu> menu;
    std::vector<int> reported;
};

TEST_F(HorizontalMainMenu, ChoicesAreInRawValueOrderWithTheToggleLast) {
    ASSERT_EQ(menu->menuBtns.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(menu->menuBtns[i]->tag(), i);
    EXPECT_EQ(menu->hideBtn, menu->menuBtns[3]);
    EXPECT_EQ(menu->menuBtns[0]->titleForState(platform::UIControlStateNormal), "text of kline_action_main");
    EXPECT_EQ(menu->menuBtns[1]->titleForState(platform::UIControlStateNormal), "text of kline_action_ma");
    EXPECT_EQ(menu->menuBtns[2]->titleForState(platform::UIControlStateNormal), "text of kline_action_boll");
    // The toggle's two icons are drawn from the shipped images.
    for (unsigned state : {platform::UIControlStateNormal, platform::UIControlStateSelected}) {
        const auto icon = menu->hideBtn->imageForState(state);
        ASSERT_TRUE(icon);
        EXPECT_DOUBLE_EQ(icon->size().width, 16);
    }
    // A new menu stands on MA before anything has been selected.
    EXPECT_EQ(menu->currentType, kMenuMA);
}

TEST_F(HorizontalMainMenu, SelectingBollMarksOnlyTheThirdButtonSelectedAndBold) {
    menu->selectType(kMenuBOLL);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu->menuBtns[i]->isSelected(), i == 2);
        EXPECT_EQ(isBoldTitle(*menu->menuBtns[i]), i == 2);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(HorizontalMainMenu, TapsReportOnlyNewKnownChoices) {
    // Button 1 is the current choice already, so tapping it reports nothing.
    menu->selectType(kMenuMA);
    tap(1);
    EXPECT_TRUE(reported.empty());

    tap(0);
    EXPECT_EQ(reported, std::vector<int>{0});
    EXPECT_EQ(menu->currentType, kMenuNone);
    EXPECT_TRUE(menu->menuBtns[0]->isSelected());
    EXPECT_FALSE(menu->menuBtns[1]->isSelected());

    // The toggle is a choice like the others, with raw value 3, and becomes the current type.
    tap(3);
    EXPECT_EQ(reported, (std::vector<int>{0, 3}));
    EXPECT_TRUE(menu->hideBtn->isSelected());

    // A tag that names no choice is ignored.
    menu->menuBtns[2]->setTag(7);
    // The button is still third in the list, but the tap goes by its tag. Since 7 is no choice,
    // both the reports and the current type stay at 3.
    tap(2);
    EXPECT_EQ(reported, (std::vector<int>{0, 3}));
    EXPECT_EQ(static_cast<int>(menu->currentType), 3);
}

}  // namespace
