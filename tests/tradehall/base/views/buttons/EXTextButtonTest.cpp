/*
 * Checks how EXTextButton builds on EXButton: it starts with clear faces, lights its title when
 * selected, and draws a thin border for selection when supportCheckHighlight is on. Selecting
 * drives the title and border, while clearing the colours runs the button's own set-up again. That
 * set-up must be repeatable, since it also adds a background layer that may appear just once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

using namespace Tradehall;
using platform::UIControlStateDisabled;
using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

using testsupport::sameColor;

// No colour and a fully transparent one look the same, so both count as cleared. The null test
// comes first because alpha is read through the pointer.
bool clearOrNone(const platform::UIColorPtr& c) {
    return !c || c->alpha() == 0;
}

// Counts how often the button's background layer occurs among its sublayers. A count rather than a
// simple search is needed to notice a second insertion when the set-up runs twice.
std::size_t timesInLayer(const EXTextButton& button) {
    const auto& subs = button.layer()->sublayers();
    return static_cast<std::size_t>(std::count(subs.begin(), subs.end(), button.bgLayer));
}

const std::vector<unsigned> kStates = {UIControlStateNormal, UIControlStateHighlighted, UIControlStateSelected,
                                       UIControlStateDisabled};

TEST(EXTextButton, StartsClearInEveryStateWithDimTitleAndLitChosenTitle) {
    auto button = EXTextButton::create({0, 0, 100, 32});
    // Built with the same colours and radius as the button is expected to use. The comparison
    // below is by equality of the returned images, so it relies on makeBackgroundImage handing
    // back the image already drawn for those values.
    const auto clearImage =
        EXButton::makeBackgroundImage(platform::UIColor::clearColor(), platform::UIColor::clearColor(), 0, 4, 0);
    for (unsigned state : kStates) EXPECT_EQ(button->backgroundImageForState(state), clearImage) << state;
    EXPECT_TRUE(sameColor(button->titleColorForState(UIControlStateNormal), Keelbase::ThemeLabel::colorMedium()));
    EXPECT_TRUE(sameColor(button->titleColorForState(UIControlStateHighlighted), Keelbase::ThemeLabel::colorLite()));
    EXPECT_TRUE(sameColor(button->titleColorForState(UIControlStateSelected), Keelbase::ThemeLabel::colorLite()));
    EXPECT_EQ(button->layer()->cornerRadius(), 4);
    EXPECT_TRUE(button->clipsToBounds());
    EXPECT_FALSE(button->adjustsImageWhenHighlighted());

    // The background layer is there but has no path, so it paints nothing.
    EXPECT_EQ(timesInLayer(*button), 1u);
    EXPECT_EQ(button->bgLayer->lineWidth(), 0);
    EXPECT_FALSE(button->bgLayer->path());
    EXPECT_TRUE(sameColor(button->bgLayer->strokeColor(), platform::UIColor::whiteColor()));
    EXPECT_TRUE(sameColor(button->bgLayer->fillColor(), Keelbase::ThemeView::highlight()));
    // Off by default, so a plain text button shows no border until the owner turns it on.
    EXPECT_FALSE(button->supportCheckHighlight);
    EXPECT_EQ(button->layer()->borderWidth(), 0);
}

TEST(EXTextButton, WithoutCheckHighlightSelectionChangesOnlyTheTitleColour) {
    auto button = EXTextButton::create({0, 0, 100, 32});
    button->setColor(Keelbase::ThemeView::bgTab());
    // Border, background and title are recorded after the colour is set and before any selection,
    // so a difference found later can only stem from selecting.
    const auto borderColor = button->layer()->borderColor();
    const auto background = button->backgroundColor();
    const auto titleBefore = button->currentTitleColor();

    // Ends on true, so the title read after the loop is the selected one. The false in the middle
    // makes sure that deselecting leaves the border and background alone too.
    for (bool selected : {true, false, true}) {
        button->setSelected(selected);
        EXPECT_EQ(button->isSelected(), selected);
        EXPECT_EQ(button->layer()->borderWidth(), 0);
        EXPECT_EQ(button->layer()->borderColor(), borderColor);
        EXPECT_EQ(button->backgroundColor(), background);
        EXPECT_EQ(button->layer()->cornerRadius(), 4);
    }
    EXPECT_TRUE(sameColor(titleBefore, Keelbase::ThemeLabel::colorMedium()));
    EXPECT_TRUE(sameColor(button->currentTitleColor(), Keelbase::ThemeLabel::colorLite()));
}

TEST(EXTextButton, CheckHighlightDrawsAHalfPointBorderOnlyWhileSelectedInEitherTheme) {
    struct Case {
        const char* name;
        Keelbase::EXTheme theme;
    };
    for (const auto& c : {Case{"day", Keelbase::EXTheme::light()}, Case{"night", Keelbase::EXTheme::dark()}}) {
        SCOPED_TRACE(c.name);
        // The theme is switched before the button is created, so the button picks up its colours
        // in the theme being tested.
        c.theme.active();
        auto button = EXTextButton::create({0, 0, 100, 32});
        // Set before the first selection, because the border is worked out when the selection
        // changes.
        button->supportCheckHighlight = true;
        for (bool selected : {true, false, true, false}) {
            button->setSelected(selected);
            // The width alone turns the border on and off, 0.5 when selected and 0 when not. Its
            // colour is highlightColor in both states, which does no harm at zero width.
            EXPECT_EQ(button->layer()->borderWidth(), selected ? 0.5 : 0) << selected;
            EXPECT_TRUE(sameColor(button->layer()->borderColor(), button->highlightColor));
            EXPECT_EQ(button->layer()->cornerRadius(), 4);
            EXPECT_TRUE(sameColor(button->backgroundColor(), Keelbase::themeColor("main3")));
            EXPECT_TRUE(
                sameColor(button->currentTitleColor(), selected ? button->highlighTextColor : button->normalTextColor));
        }
    }
    // The active theme outlives the test, so day is put back for whatever runs next.
    Keelbase::EXTheme::light().active();
}

TEST(EXTextButton, ClearingColoursThroughTheBaseRunsTheTextButtonSetUpAgain) {
    auto button = EXTextButton::create({0, 0, 100, 32});
    button->setColor(Keelbase::ThemeView::bgTab());
    button->setSelectedColor(Keelbase::ThemeView::bgTab());
    // The field and the corner radius are changed to values the set-up would not leave as they
    // are. Afterwards a radius of 4 and a red title show that the set-up really ran again and read
    // the current normalTextColor.
    button->normalTextColor = platform::UIColor::redColor();
    button->layer()->setCornerRadius(0);

    // The call goes through the base type, as from code that knows just EXButton, and must still
    // reach the text button's own set-up.
    EXButton& base = *button;
    base.clearColors();
    EXPECT_TRUE(clearOrNone(button->color()));
    EXPECT_TRUE(clearOrNone(button->selectedColor()));
    EXPECT_TRUE(clearOrNone(button->highlightedColor()));
    EXPECT_TRUE(clearOrNone(button->disabledColor()));
    EXPECT_EQ(button->layer()->cornerRadius(), 4);
    EXPECT_TRUE(sameColor(button->titleColorForState(UIControlStateNormal), platform::UIColor::redColor()));
    // Set up twice, the background layer is still there once.
    EXPECT_EQ(timesInLayer(*button), 1u);
}

}  // namespace
