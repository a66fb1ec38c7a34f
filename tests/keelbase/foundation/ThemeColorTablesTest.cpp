/*
 * Pins how the colour accessors turn the active theme and trend into colours: the scope a key
 * follows, the mask's fixed alpha, the swap of rise and fall, and the answer for a key the files
 * lack. The fixture writes two small colour files, a test activates a theme or trend where it
 * needs one, and colours are compared as four doubles. Theme and trend are shared state, so
 * activation comes before the read.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using themetest::grey;
using themetest::rgba;

namespace {

class ThemeColorTablesTest : public themetest::ThemeFixture {
protected:
    void SetUp() override { start(themetest::kLightColors, themetest::kDarkColors); }
};

}  // namespace

TEST_F(ThemeColorTablesTest, ChartKeysFollowTheChartScopeAndOthersTheGlobalScope) {
    struct Case {
        const char* name;
        EXTheme theme;
        std::array<double, 4> labelLite;
        std::array<double, 4> chartLabelLite;
        std::array<double, 4> pageSelect;
    };
    // The third row tells the scopes apart: the plain label and page control stay at the light
    // file's 0x20 and 0x40 while the chart label takes 0xC0 from the dark file.
    const std::vector<Case> cases = {
        {"light", EXTheme::light(), rgba(grey(0x20), grey(0x20), grey(0x20)), rgba(grey(0x30), grey(0x30), grey(0x30)),
         rgba(grey(0x40), grey(0x40), grey(0x40))},
        {"dark", EXTheme::dark(), rgba(grey(0xD0), grey(0xD0), grey(0xD0)), rgba(grey(0xC0), grey(0xC0), grey(0xC0)),
         rgba(grey(0xB0), grey(0xB0), grey(0xB0))},
        {"day with night chart", EXTheme::dayKLineNight(), rgba(grey(0x20), grey(0x20), grey(0x20)),
         rgba(grey(0xC0), grey(0xC0), grey(0xC0)), rgba(grey(0x40), grey(0x40), grey(0x40))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.theme.active();  // read right after activation: nothing to clear
        EXPECT_EQ(rgba(ThemeLabel::colorLite()), c.labelLite);
        EXPECT_EQ(rgba(ThemekLine::labcolorLite()), c.chartLabelLite);
        EXPECT_EQ(rgba(ThemePageControl::select()), c.pageSelect);
    }
}

TEST_F(ThemeColorTablesTest, MaskIsAlwaysHalfTransparent) {
    EXPECT_EQ(rgba(ThemeView::mask()), rgba(0, 0, 0, 0.5));  // opaque entry
    EXTheme::dark().active();
    // The entry's own alpha is replaced, not multiplied: 128/255 times 0.5 would give about 0.25.
    EXPECT_EQ(rgba(ThemeView::mask()), rgba(1, 1, 1, 0.5));  // entry with alpha 128/255
    EXPECT_EQ(ThemeView::mask().get(), ThemeView::mask().get());
}

TEST_F(ThemeColorTablesTest, RiseAndFallSwapAgainstTheDefaultConvention) {
    using Trend = EXTheme::KLineTrend;
    const auto up = rgba(0, 0xAA / 255.0, 0);
    const auto down = rgba(0xAA / 255.0, 0, 0);
    struct Case {
        Trend defaultTrend;
        Trend current;
        std::array<double, 4> upColor;
        std::array<double, 4> downColor;
        std::array<double, 4> up15Color;
    };
    // The colours swap when the current trend differs from the default, whichever is the default.
    // For normal/reversed, up() gives the light file's kline.down, #AA0000, and up15() gives
    // kline.down15 with its alpha of 0.15.
    const std::vector<Case> cases = {
        {Trend::normal, Trend::normal, up, down, rgba(0, 0xBB / 255.0, 0, 0.15)},
        {Trend::normal, Trend::reversed, down, up, rgba(0xBB / 255.0, 0, 0, 0.15)},
        {Trend::reversed, Trend::reversed, up, down, rgba(0, 0xBB / 255.0, 0, 0.15)},
        {Trend::reversed, Trend::normal, down, up, rgba(0xBB / 255.0, 0, 0, 0.15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.defaultTrend.rawValue()) + "/" + std::to_string(c.current.rawValue()));
        // Starting a new run here keeps the previous row's trend out of this one.
        SetUp();
        Trend::defaultTrend() = c.defaultTrend;
        c.current.active();
        EXPECT_EQ(rgba(ThemekLine::up()), c.upColor);
        EXPECT_EQ(rgba(ThemekLine::down()), c.downColor);
        EXPECT_EQ(rgba(ThemekLine::up15()), c.up15Color);
    }
}

TEST_F(ThemeColorTablesTest, MissingKeyIsOpaqueWhite) {
    // The small files have no entry for this colour. A null colour would show here as four -1
    // values.
    EXPECT_EQ(rgba(ThemeView::bg()), rgba(1, 1, 1));
}

TEST_F(ThemeColorTablesTest, KeyConstantsKeepTheirSpellings) {
    // These strings are lookup keys, so they must match the names in the colour files letter for
    // letter, odd spellings included.
    EXPECT_EQ(redpakcet_text_key, "redpacket.text");
    EXPECT_EQ(kline_label_white_key, "kline.label.white");
    EXPECT_EQ(label_medidumcolor_key, "label.colorMedium");
    EXPECT_EQ(view_seperator_key, "view.seperator");
    EXPECT_EQ(shareview_bottomViewBg_key, "shareBottomView.bgcolor");
}
