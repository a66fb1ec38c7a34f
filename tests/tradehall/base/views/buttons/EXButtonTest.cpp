/*
 * Exercises EXButton's behaviour beyond the plain style colours: fallback for unknown raw styles,
 * which title colour wins, colour keys, disabling, borders, the loading state and reuse of
 * background images. The tests take the active theme and trend as they find them and read expected
 * values from the same source, so they hold under either setting. Several outcomes depend on the
 * order of calls on one button, such as a title set before a style or a selection made before
 * disabling.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;
using platform::UIControlStateDisabled;
using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

using testsupport::sameColor;

TEST(EXButtonTest, RawStylesOutsideTheTableGiveTheDefaultStyle) {
    struct Case {
        int raw;
        EXButtonStyles expected;
    };
    // 8 is the last number with its own style and 9 the first without one; -1 covers the negative
    // side.
    const std::vector<Case> cases = {
        {0, EXButtonStyles::defultColor}, {3, EXButtonStyles::blueColor},     {8, EXButtonStyles::blueTextColor},
        {9, EXButtonStyles::defultColor}, {100, EXButtonStyles::defultColor}, {-1, EXButtonStyles::defultColor},
    };
    for (const auto& c : cases) {
        auto button = EXButton::create({0, 0, 100, 40});
        button->setSelectStyleRaw(c.raw);
        EXPECT_EQ(button->selectStyle(), c.expected) << c.raw;
    }
}

TEST(EXButtonTest, RiseAndFallStylesFollowTheTrendSetting) {
    auto button = EXButton::create({0, 0, 100, 40});
    button->setSelectStyle(EXButtonStyles::up);
    // The trend is read rather than set, so the expected colours follow it. With green on, the up
    // style must be 00735C and 008066 when selected; otherwise it must be BE2B42 and A82539.
    const bool green = Keelbase::EXKLineManager::isGreen();
    EXPECT_TRUE(sameColor(button->color(), Keelbase::extColorWithHex(green ? "00735C" : "BE2B42")));
    EXPECT_TRUE(sameColor(button->selectedColor(), Keelbase::extColorWithHex(green ? "008066" : "A82539")));
    // The same button is restyled, which also shows that a later style replaces the face colour
    // left by the up style.
    button->setSelectStyle(EXButtonStyles::down);
    EXPECT_TRUE(sameColor(button->color(), Keelbase::extColorWithHex(green ? "BE2B42" : "00735C")));
    EXPECT_TRUE(sameColor(button->titleColorForState(UIControlStateNormal), platform::UIColor::whiteColor()));
}

// A button holds on to the first title colour it gets, whether the caller sets it or the first
// style supplies it. Later styles change the face but not that title.
TEST(EXButtonTest, FirstTitleColourSurvivesEveryLaterStyle) {
    auto own = EXButton::create({0, 0, 100, 40});
    auto red = platform::UIColor::colorWithRed(1, 0, 0);
    // Set for the normal state alone and before any style, yet it has to show up in the selected
    // and highlighted states once a style is applied.
    own->setTitleColor(red, UIControlStateNormal);
    for (auto style : {EXButtonStyles::blueColor, EXButtonStyles::up, EXButtonStyles::clearBlueColor}) {
        own->setSelectStyle(style);
        // The casts give the braced list a single element type. Disabled is left out because it
        // does not follow the kept colour.
        for (unsigned state :
             {unsigned(UIControlStateNormal), unsigned(UIControlStateSelected), unsigned(UIControlStateHighlighted)})
            EXPECT_TRUE(sameColor(own->titleColorForState(state), red));
        // The disabled title comes from the theme even when the caller has chosen a title colour.
        EXPECT_TRUE(sameColor(own->titleColorForState(UIControlStateDisabled), Keelbase::ThemeLabel::colorMedium()));
    }

    auto plain = EXButton::create({0, 0, 100, 40});
    plain->setSelectStyle(EXButtonStyles::up);
    // The up style has already fixed the title as white. Applied first, this style would give
    // btn.title, so finding white below shows that the earlier colour was kept.
    plain->setSelectStyle(EXButtonStyles::clearBlueColor);
    EXPECT_TRUE(sameColor(plain->titleColorForState(UIControlStateNormal), platform::UIColor::whiteColor()));
    EXPECT_TRUE(sameColor(plain->titleColorForState(UIControlStateSelected), platform::UIColor::whiteColor()));
}

TEST(EXButtonTest, ColourKeysAndTheirEmptyFallbacks) {
    auto button = EXButton::create({0, 0, 100, 40});
    // No style has been applied yet, so these are the colours the button was created with.
    auto before = button->color();
    auto selectedBefore = button->selectedColor();
    button->setIbcolor("");
    button->setIbselected("");
    EXPECT_EQ(button->color(), before);
    EXPECT_EQ(button->selectedColor(), selectedBefore);
    // Put to clear first, so that the colour found below must have come from the next call.
    button->setDisabledColor(platform::UIColor::clearColor());
    // The text is no theme key that matters: whatever is passed, the disabled colour becomes
    // bButtonDisabled.
    button->setIbdisable("anything at all");
    EXPECT_TRUE(sameColor(button->disabledColor(), Keelbase::themeColor("bButtonDisabled")));
    button->setIbcolor("main2");
    EXPECT_TRUE(sameColor(button->color(), Keelbase::themeColor("main2")));
}

// The disabled title depends on whether the button is selected at the moment it is disabled. With
// selection it stays the medium label colour the style gave; without it, the title changes to
// bText5.
TEST(EXButtonTest, DisablingShowsDimTitleOnlyWhenNotAlsoSelected) {
    auto selected = EXButton::create({0, 0, 100, 40});
    selected->setSelectStyle(EXButtonStyles::blueColor);
    // Has to come before disabling, since that is when the selection is taken into account.
    selected->setSelected(true);
    selected->setEnabled(false);
    EXPECT_TRUE(sameColor(selected->titleColorForState(UIControlStateDisabled), Keelbase::ThemeLabel::colorMedium()));

    auto plain = EXButton::create({0, 0, 100, 40});
    plain->setSelectStyle(EXButtonStyles::blueColor);
    plain->setEnabled(false);
    EXPECT_TRUE(sameColor(plain->titleColorForState(UIControlStateDisabled), Keelbase::themeColor("bText5")));
}

TEST(EXButtonTest, BlueLineStyleDropsAnyBorder) {
    auto button = EXButton::create({0, 0, 100, 40});
    // The border is put back to 2 before each of the three steps, so applying the style, selecting
    // and disabling must each remove it. Set just once, it would be gone after the first step and
    // the other two would prove nothing.
    button->layer()->setBorderWidth(2);
    button->setSelectStyle(EXButtonStyles::defultColorBlueLine);
    EXPECT_EQ(button->layer()->borderWidth(), 0);
    button->layer()->setBorderWidth(2);
    button->setSelected(true);
    EXPECT_EQ(button->layer()->borderWidth(), 0);
    button->layer()->setBorderWidth(2);
    button->setEnabled(false);
    EXPECT_EQ(button->layer()->borderWidth(), 0);
}

TEST(EXButtonTest, LoadingHidesTitleAndStopBringsItBack) {
    auto button = EXButton::create({0, 0, 100, 40});
    button->setSelectStyle(EXButtonStyles::blueColor);
    // Saved before loading starts, because loading replaces the normal title colour with clear and
    // this is what stopping must restore.
    const auto title = button->titleColorForState(UIControlStateNormal);
    button->startLoading({26, 26});
    EXPECT_EQ(button->loadingView->superview(), button);
    EXPECT_TRUE(sameColor(button->titleColorForState(UIControlStateNormal), platform::UIColor::clearColor()));
    button->stopLoading();
    // The loading view is detached but still held by the button, so it can be asked for its
    // superview after stopping.
    EXPECT_EQ(button->loadingView->superview(), nullptr);
    EXPECT_TRUE(sameColor(button->titleColorForState(UIControlStateNormal), title));
}

TEST(EXButtonTest, BackgroundImagesAreDrawnOncePerColourRadiusAndScale) {
    auto first = EXButton::create({0, 0, 100, 40});
    first->setSelectStyle(EXButtonStyles::blueColor);
    // The count is shared by all buttons, so it is read after the first one has drawn what the
    // blue style needs. The test then looks at the difference, not at an absolute number.
    const auto drawn = EXButton::backgroundImagesDrawn();
    for (int i = 0; i < 20; ++i) {
        auto more = EXButton::create({0, 0, 100, 40});
        more->setSelectStyle(EXButtonStyles::blueColor);
        // Alternates, so ten of the twenty buttons are selected and ten are not, and neither state
        // may cause another drawing.
        more->setSelected(i % 2 == 0);
    }
    EXPECT_EQ(EXButton::backgroundImagesDrawn(), drawn);

    auto square = EXButton::makeBackgroundImage(platform::UIColor::whiteColor(), nullptr, 0, 0, 0);
    ASSERT_NE(square, nullptr);
    EXPECT_DOUBLE_EQ(square->size().width, 1);
    // With the fourth argument at 0 the image is 1 wide; at 4 it is 9, which is 4 + 1 + 4: a
    // rounded corner on either side of a single point that can stretch. The left cap inset of 4
    // keeps the corner from being stretched.
    auto rounded = EXButton::makeBackgroundImage(platform::UIColor::whiteColor(), nullptr, 0, 4, 0);
    EXPECT_DOUBLE_EQ(rounded->size().width, 9);
    EXPECT_TRUE(rounded->isResizable());
    EXPECT_EQ(rounded->capInsets().left, 4);
}

}  // namespace
