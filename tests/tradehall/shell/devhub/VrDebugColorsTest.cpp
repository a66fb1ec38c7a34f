/*
 * Checks how the colour viewer turns day and night colour descriptors into sections of names and
 * values, and how its cells show them. The screen tests put the colour files in place, or take
 * them away, before the viewer opens; the parser is also called directly on odd input without a
 * screen. The lists categorys and colorsArr run in parallel, so a section's title and rows share
 * one index.
 */
#include <gtest/gtest.h>

#include "tradehall/shell/devhub/VrDebugColors.hpp"

#include "tests/tradehall/shell/devhub/DevhubTestSupport.hpp"

using namespace Tradehall;

namespace {

// view.yellow stands before view.bg, and bBg1 and kline.up differ from their night values, so the
// results reveal both the sorting and which table was used.
const char* kDay = R"([
  {"category": "base", "name": "bBg1", "color": "#101010"},
  {"category": "view", "name": "view.yellow", "color": "#202020"},
  {"category": "kline", "name": "kline.up", "color": "#00AA00"},
  {"category": "gradient", "name": "gradient.default", "colors": ["#FF0000", "#0000FF"]},
  {"category": "view", "name": "view.bg", "color": "#303030", "alpha": "0.5"}
])";
const char* kNight = R"([
  {"category": "base", "name": "bBg1", "color": "#E0E0E0"},
  {"category": "kline", "name": "kline.up", "color": "#00CC00"},
  {"category": "kline", "name": "kline.down", "color": "#CC0000"}
])";

class ColorViewer : public devhubtest::ScreenFixture {
protected:
    std::shared_ptr<VrDebugColors> open() {
        auto screen = VrDebugColors::create();
        show(screen);
        return screen;
    }
};

TEST_F(ColorViewer, CategoriesOfTheDayTablesWithTheNightChartColours) {
    start(kDay, kNight);
    auto screen = open();
    // Categories keep the order of their first appearance; the second view entry, at the end of
    // the table, joins the section already there.
    EXPECT_EQ(screen->categorys, (std::vector<std::string>{"base", "view", "kline"})) << "the gradient is no text";
    ASSERT_EQ(screen->colorsArr.size(), 3u);
    EXPECT_EQ(screen->colorsArr[0], (VrDebugColors::ColorTable{{"bBg1", "#101010"}}));
    // The category prefix is cut off and the names are sorted, so "view.yellow" becomes "yellow"
    // and moves behind "bg".
    EXPECT_EQ(screen->colorsArr[1], (VrDebugColors::ColorTable{{"bg", "#303030"}, {"yellow", "#202020"}}));
    // This section comes from the night table: up is #00CC00 and not the day's #00AA00, and down
    // exists only at night. The base section above keeps its day value.
    EXPECT_EQ(screen->colorsArr[2], (VrDebugColors::ColorTable{{"down", "#CC0000"}, {"up", "#00CC00"}}));

    auto& table = *screen->colorTable;
    ASSERT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(table.numberOfRowsInSection(1), 2);
    EXPECT_EQ(table.sectionIndexTitles(), screen->categorys);
    EXPECT_EQ(table.rectForHeaderInSection(0).size.height, 40);
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).size.height, 80);

    struct Case {
        platform::NSIndexPath row;
        std::string name, value;
        std::array<double, 4> swatch;
    };
    // The swatch is the theme's own colour and not a reading of the text beside it. For "up" the
    // text says #00CC00 while the swatch is the day's 0xAA green, and "bg" has an alpha of 0.5
    // that its text does not mention.
    const std::vector<Case> cases{
        {{0, 0},
         "bBg1",
         "#101010",
         themetest::rgba(themetest::grey(0x10), themetest::grey(0x10), themetest::grey(0x10))},
        {{1, 0},
         "bg",
         "#303030",
         themetest::rgba(themetest::grey(0x30), themetest::grey(0x30), themetest::grey(0x30), 0.5)},
        {{1, 1},
         "yellow",
         "#202020",
         themetest::rgba(themetest::grey(0x20), themetest::grey(0x20), themetest::grey(0x20))},
        {{2, 1}, "up", "#00CC00", themetest::rgba(0, themetest::grey(0xAA), 0)},  // the live chart colour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell =
            std::dynamic_pointer_cast<VrDebugColorCell>(table.dataSource()->cellForRowAtIndexPath(table, c.row));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->reuseIdentifier(), "VrDebugColorCell");
        EXPECT_EQ(text(cell->colorName), c.name);
        EXPECT_EQ(text(cell->colorValue), c.value);
        EXPECT_EQ(themetest::rgba(cell->colorView->backgroundColor()), c.swatch);
    }
}

TEST_F(ColorViewer, WithoutTheColourFilesTheListIsEmpty) {
    // The main bundle now points to an empty folder, so neither colour file can be found.
    platform::Bundle::setMainPath(testsupport::makeTempDir("no-resources"));
    auto screen = open();
    EXPECT_TRUE(screen->categorys.empty());
    EXPECT_TRUE(screen->colorsArr.empty());
    EXPECT_EQ(screen->colorTable->numberOfSections(), 0);
}

TEST(ColorTables, EntriesThatAreNoTextDescriptorsAreLeftOut) {
    // An entry needs a category and a colour given as text, so "odd", with the number 7, yields no
    // section. A name loses its prefix only if something remains: "label." stays whole, as does
    // "other.fail", which does not begin with "state.".
    const auto tables = VrDebugColors::parseTables(R"([
      "stray",
      {"name": "nocategory", "color": "#FFFFFF"},
      {"category": "label", "name": "label.colorLite", "color": "#111111"},
      {"category": "label", "name": "label.", "color": "#222222"},
      {"category": "odd", "name": "odd.one", "color": 7},
      {"category": "state", "name": "other.fail", "color": "#333333"}
    ])");
    EXPECT_EQ(tables.categorys, (std::vector<std::string>{"label", "state"}));
    ASSERT_EQ(tables.colorsArr.size(), 2u);
    EXPECT_EQ(tables.colorsArr[0], (VrDebugColors::ColorTable{{"colorLite", "#111111"}, {"label.", "#222222"}}));
    EXPECT_EQ(tables.colorsArr[1], (VrDebugColors::ColorTable{{"other.fail", "#333333"}}));

    // Anything but a top-level array gives empty tables, even an object that holds colours.
    for (const char* unusable : {"", "{}", "not json", R"({"base": {"bBg1": "#FFFFFF"}})"}) {
        const auto none = VrDebugColors::parseTables(unusable);
        EXPECT_TRUE(none.categorys.empty()) << unusable;
        EXPECT_TRUE(none.colorsArr.empty()) << unusable;
    }
}

}  // namespace
