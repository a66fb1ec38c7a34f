/*
 * Checks the colours an EXButton takes from its style, one raw style number at a time, against a
 * table of expected values. The active theme mode and trend are shared state outside the button,
 * so a test first calls use, then creates a button, then applies a style. Expected colours are
 * held as callables and resolved after that switch, which lets one table serve both modes. Two
 * further tests cover what happens when the mode changes under an existing button, and whether
 * titles keep enough contrast with the face behind them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;
using platform::UIColorPtr;
using platform::UIControlStateDisabled;
using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;
using themetest::rgba;

namespace {

using Color = std::function<UIColorPtr()>;

// The key is looked up when the returned callable runs, not when the table row is built. An
// immediate lookup would fix the colour to whichever mode was active while the table was being
// filled. The lambda keeps just the pointer, so pass a string that outlives it, such as a literal.
Color theme(const char* key) {
    return [key] { return Keelbase::themeColor(key); };
}
// A fixed colour at alpha 1, wrapped like the theme lookups so that both kinds fit the same
// column. It too keeps just the pointer to its text.
Color hex(const char* text) {
    return [text] { return Keelbase::extColorWithHex(text, 1); };
}
Color white() {
    return [] { return platform::UIColor::whiteColor(); };
}
Color clear() {
    return [] { return platform::UIColor::clearColor(); };
}

enum class Mode { day, night };
enum class Trend { green, red };

class EXButtonStylesTest : public themetest::ThemeFixture {
protected:
    // The base fixture sets up first. The default trend is then put to normal, so each test starts
    // from the same value there.
    void SetUp() override {
        ThemeFixture::SetUp();
        Keelbase::EXTheme::KLineTrend::defaultTrend() = Keelbase::EXTheme::KLineTrend::normal;
    }
    // Activates the mode and then the trend, where green stands for the normal trend and red for
    // the reversed one. The setting outlasts the call, so call this before creating a button or
    // resolving an expected colour; otherwise the two sides of a comparison may come from
    // different modes.
    static void use(Mode mode, Trend trend) {
        (mode == Mode::day ? Keelbase::EXTheme::light() : Keelbase::EXTheme::dark()).active();
        Keelbase::EXTheme::KLineTrend(trend == Trend::green ? Keelbase::EXTheme::KLineTrend::normal
                                                            : Keelbase::EXTheme::KLineTrend::reversed)
            .active();
    }
};

// Every style's four colours, in both modes and both trend settings where
// they matter, and the raw values outside the table falling back to the
// default style. The expected colours are resolved in the row's mode.
TEST_F(EXButtonStylesTest, EveryRawStyleGivesItsColoursAndUnknownOnesTheDefault) {
    // One row is a raw number in one mode and trend, with the style and colours it must give.
    struct Case {
        int raw;
        Mode mode;
        Trend trend;
        EXButtonStyles style;
        // The pressed colour is expected for both the selected and the highlighted face, and
        // pressedTitle for both of those title states, so neither pair has columns of its own.
        Color background, pressed, title, pressedTitle;
    };
    // Expected for raw 0 and also for 9, 100 and -1, which lie just past the table, far past it
    // and below it.
    const auto def = EXButtonStyles::defultColor;
    // Styles 1 and 2 trade colours when the trend flips. Style 1 is 00735C under green and BE2B42
    // under red, while style 2 is BE2B42 under green and 00735C under red. The other styles name
    // theme keys or clear, so their rows do not depend on the trend.
    const std::vector<Case> cases = {
        {0, Mode::day, Trend::green, def, theme("view.bg"), theme("view.bg"), theme("btn.title"), theme("btn.title")},
        {0, Mode::night, Trend::green, def, theme("view.bg"), theme("view.bg"), theme("btn.title"), theme("btn.title")},
        {1, Mode::day, Trend::green, EXButtonStyles::up, hex("00735C"), hex("008066"), white(), white()},
        {1, Mode::day, Trend::red, EXButtonStyles::up, hex("BE2B42"), hex("A82539"), white(), white()},
        {2, Mode::day, Trend::green, EXButtonStyles::down, hex("BE2B42"), hex("A82539"), white(), white()},
        {2, Mode::night, Trend::red, EXButtonStyles::down, hex("00735C"), hex("008066"), white(), white()},
        {3, Mode::day, Trend::green, EXButtonStyles::blueColor, theme("main2"), theme("bButton"), theme("bText4"),
         theme("bText4")},
        {3, Mode::night, Trend::green, EXButtonStyles::blueColor, theme("main2"), theme("bButton"), theme("bText4"),
         theme("bText4")},
        {4, Mode::day, Trend::green, EXButtonStyles::defultColorBlueLine, theme("view.card2"), theme("view.bgTab"),
         theme("label.colorLite"), theme("label.colorLite")},
        {5, Mode::day, Trend::green, EXButtonStyles::lightColor, theme("btn.normal"), theme("btn.touch"),
         theme("bText4"), theme("bText4")},
        {6, Mode::night, Trend::green, EXButtonStyles::lightBlueColor, theme("btn.normal"), theme("btn.highlight"),
         theme("bText4"), theme("bText4")},
        {7, Mode::day, Trend::green, EXButtonStyles::clearBlueColor, clear(), clear(), theme("btn.title"),
         theme("label.colorHighlight")},
        {8, Mode::day, Trend::green, EXButtonStyles::blueTextColor, clear(), clear(), theme("label.colorHighlight"),
         theme("label.colorHighlight")},
        {9, Mode::day, Trend::green, def, theme("view.bg"), theme("view.bg"), theme("btn.title"), theme("btn.title")},
        {100, Mode::night, Trend::green, def, theme("view.bg"), theme("view.bg"), theme("btn.title"),
         theme("btn.title")},
        {-1, Mode::day, Trend::red, def, theme("view.bg"), theme("view.bg"), theme("btn.title"), theme("btn.title")},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, for example "raw 2 night red", since the checks
        // below are shared by all rows.
        SCOPED_TRACE("raw " + std::to_string(c.raw) + (c.mode == Mode::day ? " day" : " night") +
                     (c.trend == Trend::green ? " green" : " red"));
        // Must come before the style is applied and before the row's callables run, because both
        // read the active theme.
        use(c.mode, c.trend);
        // A new button for each row is needed because a button keeps the first title colour it
        // receives through later styles. Reusing one would carry the first row's title into the
        // rows after it.
        auto button = EXButton::create({0, 0, 100, 40});
        button->setSelectStyleRaw(c.raw);
        EXPECT_EQ(button->selectStyle(), c.style);
        // Colours are compared through rgba rather than as pointers, because the expected side may
        // be a different object holding the same colour.
        EXPECT_EQ(rgba(button->color()), rgba(c.background()));
        EXPECT_EQ(rgba(button->selectedColor()), rgba(c.pressed()));
        EXPECT_EQ(rgba(button->highlightedColor()), rgba(c.pressed()));
        // The disabled face and the disabled title are the same for all rows, whatever the style,
        // so they are written here and not in the table.
        EXPECT_EQ(rgba(button->disabledColor()), rgba(Keelbase::themeColor("bButtonDisabled")));
        EXPECT_EQ(rgba(button->titleColorForState(UIControlStateNormal)), rgba(c.title()));
        EXPECT_EQ(rgba(button->titleColorForState(UIControlStateSelected)), rgba(c.pressedTitle()));
        EXPECT_EQ(rgba(button->titleColorForState(UIControlStateHighlighted)), rgba(c.pressedTitle()));
        EXPECT_EQ(rgba(button->titleColorForState(UIControlStateDisabled)), rgba(Keelbase::ThemeLabel::colorMedium()));
        EXPECT_EQ(button->layer()->cornerRadius(), 4);
        EXPECT_TRUE(button->layer()->masksToBounds());
    }
}

// Colours are taken from the theme when the style is applied: applying it
// again after the mode changes picks up the new mode's colours.
TEST_F(EXButtonStylesTest, ApplyingTheStyleAgainFollowsAChangedMode) {
    use(Mode::day, Trend::green);
    auto button = EXButton::create({0, 0, 100, 40});
    button->setSelectStyle(EXButtonStyles::defultColor);
    // Kept as a value taken in day mode, so the switch below cannot alter what it is compared
    // with.
    const auto day = rgba(button->color());
    use(Mode::night, Trend::green);
    // Read after the switch to night, so this is the night value of the background.
    const auto night = rgba(Keelbase::ThemeView::bg());
    // Guards the test itself: if both modes shared one colour, the checks below would pass even
    // for a button that never updated.
    ASSERT_NE(day, night) << "the shipped theme gives view.bg a colour per mode";
    EXPECT_EQ(rgba(button->color()), day) << "nothing changes until the style is applied again";
    // The style passed is the one already set. The setter must therefore do its work even when the
    // style is unchanged, or the button would keep its day colours.
    button->setSelectStyle(EXButtonStyles::defultColor);
    EXPECT_EQ(rgba(button->color()), night);
}

// Whatever the style, mode and trend, the title reads against the button's
// face (a clear face shows the page behind it), normal, pressed and disabled.
TEST_F(EXButtonStylesTest, EveryStyleTitleReadsOnItsFaceInDayAndNight) {
    // Two modes, two trends and nine styles give 36 combinations, each with its own button.
    for (const Mode mode : {Mode::day, Mode::night}) {
        for (const Trend trend : {Trend::green, Trend::red}) {
            use(mode, trend);
            // 0 to 8 are the numbers with a style of their own; 9 already falls back to the
            // default and would repeat style 0.
            for (int raw = 0; raw <= 8; ++raw) {
                SCOPED_TRACE("style " + std::to_string(raw) + (mode == Mode::day ? " day" : " night") +
                             (trend == Trend::green ? " green" : " red"));
                auto button = EXButton::create({0, 0, 100, 40});
                button->setSelectStyleRaw(raw);
                // Passed as the third colour for faces that are clear, as in styles 7 and 8, where
                // the title is really read against the page. It has to be fetched after the mode
                // is set.
                const auto& page = Keelbase::ThemeView::bg();
                // 4.5 is the lowest contrast accepted, here and in the checks below.
                EXPECT_GE(themetest::contrast(button->titleColorForState(UIControlStateNormal), button->color(), page),
                          4.5);
                // Selected is not measured separately, because the table above expects the same
                // face and title for it as for highlighted.
                EXPECT_GE(themetest::contrast(button->titleColorForState(UIControlStateHighlighted),
                                              button->highlightedColor(), page),
                          4.5);
                EXPECT_GE(themetest::contrast(button->titleColorForState(UIControlStateDisabled),
                                              button->disabledColor(), page),
                          4.5);
                // Disabling an unselected button can change its disabled title, as the blue style
                // does in going from the medium label colour to bText5. The check made before this
                // call therefore says nothing about the title shown afterwards, and is repeated.
                button->setEnabled(false);
                EXPECT_GE(themetest::contrast(button->titleColorForState(UIControlStateDisabled),
                                              button->disabledColor(), page),
                          4.5)
                    << "disabled through isEnabled";
            }
        }
    }
}

}  // namespace
