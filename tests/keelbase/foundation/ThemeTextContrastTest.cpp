#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

namespace {

// Text colour keys over the surfaces they are written on, as the shipped
// colour files give them in both modes. A text must reach 4.5:1 against its
// surface (laid over the page when the surface is see-through).
struct TextOn {
    const char* text;
    const char* surface;
};

std::vector<TextOn> textsOnTheirSurfaces() {
    std::vector<TextOn> rows;
    // Every text colour of the page on every page and card surface.
    for (const char* text : {"bText1",
                             "bText2",
                             "text1",
                             "text2",
                             "text3",
                             "label.colorLite",
                             "label.colorMedium",
                             "label.colorDark",
                             "label.colorHighlight",
                             "main4",
                             "label.share",
                             "btn.title",
                             "btn.cancelTitleColor",
                             "bRise",
                             "bFall",
                             "rise1",
                             "fall1",
                             "state.success",
                             "state.fail",
                             "state.warning",
                             "warning1",
                             "bPrompt",
                             "error1",
                             "redpacket.text"})
        for (const char* surface :
             {"bBg1", "bBg2", "bCard", "view.bg", "view.newbg", "view.midbg", "view.card1", "view.card2", "view.bgCard",
              "view.alertBg", "view.bgGap", "fill1", "fill2", "searchpage.bg", "nav.bg", "tab.bg"})
            rows.push_back({text, surface});
    // Titles of filled brand buttons and sheets.
    for (const char* text : {"bText4", "text4"})
        for (const char* surface : {"bButton", "bMain", "main", "main1", "main2", "btn.normal", "btn.touch",
                                    "btn.highlight", "view.highlight", "view.yellow"})
            rows.push_back({text, surface});
    // Titles of disabled buttons and covers on the disabled face: a disabled
    // control still says what it is.
    for (const char* text : {"label.colorMedium", "label.colorLite", "bText5"})
        for (const char* surface : {"bButtonDisabled", "btn.disable", "btn.disablep"}) rows.push_back({text, surface});
    // Strong text on the light brand face of tags and chosen options.
    for (const char* text : {"bText1", "text1", "label.colorLite", "label.colorMedium"})
        rows.push_back({text, "main3"});
    // Prices over the depth bars of their own side.
    rows.push_back({"rise1", "rise3"});
    rows.push_back({"fall1", "fall3"});
    rows.push_back({"btn.cancelTitleColor", "btn.cancelBg"});
    // The chart area's texts on the chart's surfaces.
    for (const char* text : {"kline.labelcolorLite", "kline.labelcolorMedium", "kline.labelcolorDark",
                             "kline.labelcolorHighlight", "kline.up", "kline.down"})
        for (const char* surface : {"kline.viewbg", "kline.viewbgTab", "kline.navbg", "kline.tagbg"})
            rows.push_back({text, surface});
    rows.push_back({"kline.up", "kline.up15"});
    rows.push_back({"kline.down", "kline.down15"});
    return rows;
}

class ThemeTextContrastTest : public themetest::ThemeFixture {};

TEST_F(ThemeTextContrastTest, EveryTextColourReadsOnItsSurfacesInDayAndNight) {
    for (const auto& theme : {Keelbase::EXTheme::light(), Keelbase::EXTheme::dark()}) {
        theme.active();
        const std::string mode = theme == Keelbase::EXTheme::light() ? "day" : "night";
        const auto& page = Keelbase::themeColor("bBg1");
        for (const auto& row : textsOnTheirSurfaces()) {
            const auto page2 =
                std::string(row.surface).starts_with("kline.") ? Keelbase::themeColor("kline.viewbg") : page;
            EXPECT_GE(themetest::contrast(Keelbase::themeColor(row.text), Keelbase::themeColor(row.surface), page2),
                      4.5)
                << row.text << " on " << row.surface << " in the " << mode << " theme";
        }
    }
}

}  // namespace
