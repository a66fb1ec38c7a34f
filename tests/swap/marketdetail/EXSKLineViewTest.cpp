/*
 * Checks the parts of the plain contract chart without drawing anything: filling a bar from a JSON
 * dictionary, turning it to JSON and back, and the labels and panes of the view. The view's label
 * methods are called directly, as the chart would call them, with sections and bars built by hand.
 * Reading a dictionary is lenient and puts 0 for what it can't read, while reading back the bar's
 * own JSON is strict and gives no bar at all.
 */
#include "swap/marketdetail/EXSKLineView.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "swap/chart/COChartLayers.hpp"
#include "swap/chart/COSection.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using namespace Swap;

// Returns a copy, since the parsed value is a temporary that ends with this line. The text has to
// be a valid JSON object, as nothing is checked before the dereference.
platform::Value::Object plainChartDict(const char* json) {
    return *platform::json::parse(json)->object();
}

class PlainContractChartTest : public swapui::SwapUIFixture {};

TEST_F(PlainContractChartTest, BarsTakeTheirTimeByKindAndTheirSwingFromAPositiveOpen) {
    struct Row {
        const char* name;
        const char* type;
        const char* dict;
        std::int64_t time;
        double amplitude;
        double ratio;
    };
    // History bars take id as seconds; the others take ts in milliseconds, cut to whole seconds,
    // so 1999 gives 1. The swing is close minus open, and the ratio is that in percent of open: 95
    // - 100 = -5, and -5%. An id of 10.5 is no whole number and reads as 0.
    const Row rows[] = {
        {"history by id", "History", R"({"id":1000,"ts":5000,"open":100,"close":105})", 1000, 5, 5},
        {"others by ts in ms", "Live", R"({"id":1000,"ts":1999,"open":"100","close":"95"})", 1, -5, -5},
        {"a fractional id", "History", R"({"id":10.5,"open":0,"close":3})", 0, 7, 7},
        {"open 0 keeps the swing", "History", R"({"id":60,"open":0,"close":105})", 60, 7, 7},
    };
    for (const auto& row : rows) {
        EXSKlineChartData bar;
        bar.type = row.type;
        // A value no row would compute, so that a swing left alone at open 0 can be told from one
        // set to 0.
        bar.amplitude = 7;
        bar.amplitudeRatio = 7;
        bar.setEntityWithDict(plainChartDict(row.dict));
        EXPECT_EQ(bar.time, row.time) << row.name;
        EXPECT_DOUBLE_EQ(bar.amplitude, row.amplitude) << row.name;
        EXPECT_DOUBLE_EQ(bar.amplitudeRatio, row.ratio) << row.name;
    }
    EXSKlineChartData text;
    text.setEntityWithDict(plainChartDict(R"({"high":"12.5","low":"x","vol":3})"));
    EXPECT_EQ(text.highPrice, 12.5);
    EXPECT_EQ(text.lowPrice, 0);
    EXPECT_EQ(text.vol, 3);
}

TEST_F(PlainContractChartTest, JsonRoundTripsAndRefusesAMissingOrMistypedKey) {
    EXSKlineChartData bar;
    bar.time = 1'700'000'000;
    bar.openPrice = 100;
    bar.closePrice = 105.5;
    bar.type = "Live";
    const auto json = bar.toJson();
    const auto back = EXSKlineChartData::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->time, bar.time);
    EXPECT_EQ(back->closePrice, 105.5);
    EXPECT_EQ(back->type, "Live");
    for (const char* key : {"time", "vol", "type"}) {
        auto missing = json;
        missing.erase(key);
        EXPECT_FALSE(EXSKlineChartData::fromJson(missing)) << key;
    }
    auto mistyped = json;
    // A price as text is refused here, though setEntityWithDict accepts it.
    mistyped.set("openPrice", platform::Value("100"));
    EXPECT_FALSE(EXSKlineChartData::fromJson(mistyped));
}

TEST_F(PlainContractChartTest, LabelsCutToTheSectionAndPanesStandAtThreeToOneToOne) {
    auto view = EXSKLineView::create({0, 0, 375, 400});
    auto& chart = *view->chartView;
    auto volume = COSection::create();
    volume->key = "volume";
    volume->decimal = 2;
    auto price = COSection::create();
    price->key = "master";
    price->decimal = 0;
    struct Row {
        COSectionPtr section;
        double value;
        const char* label;
    };
    // Volume is shortened from thousands and otherwise follows the section's decimal, 2. The price
    // keeps its own digits: 12.345 is not cut to 12 by the decimal of 0.
    const Row rows[] = {{volume, 2500, "2.50K"}, {volume, 800, "800.00"}, {price, 12.345, "12.345"}};
    for (const auto& row : rows)
        EXPECT_EQ(view->kLineChartLabelOnYAxisForValue(chart, row.value, 0, *row.section), row.label) << row.label;
    EXPECT_EQ(view->kLineChartDecimalAt(chart, 0), 8);

    EXSKlineChartData bar;
    bar.time = 1'700'000'000;
    view->kLineDatas = {bar};
    const auto label = view->kLineChartLabelOnXAxisForIndex(chart, 0);
    EXPECT_EQ(label, ch_newGetTimeByStamp(bar.time, "MM-dd HH:mm"));
    // Asking for a label also stores its text in the view, so the call changes state.
    EXPECT_EQ(view->chartXAxisPrevDay, *label);

    const auto style = EXSKLineView::loadStyle();
    ASSERT_EQ(style->sections.size(), 3u);
    EXPECT_EQ(style->sections[0]->ratios, 3);
    EXPECT_EQ(style->sections[1]->ratios, 1);
    EXPECT_EQ(style->sections[2]->ratios, 1);
    EXPECT_TRUE(style->sections[2]->paging);
    EXPECT_TRUE(view->waterImage->isHidden());
}

}  // namespace
