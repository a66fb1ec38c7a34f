/*
 * Checks how a chart pane turns its visible points into a value axis, maps values to pixels,
 * places ticks and words its title line. Most tests create a section, attach series whose models
 * name a key, and call buildYAxis with an index range; that call hands the points to the models
 * and leaves max, min and base value in yAxis. Title texts come from models whose datas the tests
 * fill themselves, without that call. Ticks are compared with a set-based reference, and the last
 * test pins what the series builders produce.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COSection.hpp"
#include "tests/swap/chart/ChartTestSupport.hpp"

using charttest::makeBars;
using charttest::makeCloses;
using Swap::COChartItems;
using Swap::COSection;
using Swap::COSectionPtr;
using Swap::COSeries;
using Swap::COSeriesPtr;

namespace {

// A line series reading `key`, with the points' values set under it.
COSeriesPtr valueLine(const COSectionPtr& section, const std::string& key) {
    // The series isn't added to the section; a caller puts it in section->series itself. The
    // model's link to the section doesn't own it, so the caller has to keep the section alive.
    auto series = std::make_shared<COSeries>();
    auto model = std::make_shared<Swap::COLineModel>();
    model->key = key;
    model->section = section;
    series->chartModels.push_back(model);
    return series;
}

COChartItems withValues(const std::vector<double>& values, const std::string& key = "V") {
    // Every close is 1 so that a range built from prices instead of the keyed values would show:
    // for {3, 7, 5} the minimum would come out as 1, not 3.
    auto items = makeCloses(std::vector<double>(values.size(), 1));
    for (std::size_t i = 0; i < values.size(); ++i) items[i]->extVal.set(key, values[i]);
    return items;
}

}  // namespace

TEST(COSectionRange, VisibleValuesGiveTheRangeAndBaseValueOfTheRules) {
    struct Row {
        const char* name;
        std::vector<double> values;
        bool sticky, symmetric;
        double previousBase;
        double max, min, base;
    };
    // The rules act together. {-4, 6} made symmetric takes its longer side and becomes -6..6,
    // while {-8, 2} becomes -8..8. Two values of 100 widen by 30 to 70..130. Two of -10 aren't
    // widened, as the top of 0 already gives them a span of 10.
    const std::vector<Row> rows = {
        {"line values keep their extremes", {3, 7, 5}, false, false, 0, 7, 3, 3},
        {"the top never falls below 0", {-7, -3}, false, false, 0, 0, -7, 0},
        {"crossing 0 puts the base at 0", {-4, 6}, false, false, 0, 6, -4, 0},
        {"symmetric about 0, upper side longer", {-4, 6}, false, true, 0, 6, -6, 0},
        {"symmetric about 0, lower side longer", {-8, 2}, false, true, 0, 8, -8, 0},
        {"sticky base kept inside the range", {2, 5}, true, false, 0, 5, 0, 0},
        {"all equal widen by 30 percent", {100, 100}, false, false, 0, 130, 70, 70},
        {"all zero get a top of 1000", {0, 0}, false, false, 0, 1000, 0, 0},
        {"all -10: top 0, base 0", {-10, -10}, false, false, 0, 0, -10, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto section = COSection::create();
        auto series = valueLine(section, "V");
        series->baseValueSticky = row.sticky;
        series->symmetrical = row.symmetric;
        section->series = {series};
        // Set before buildYAxis, since a sticky base is the one left from before: with {2, 5} and
        // an old base of 0 the minimum is pulled down to 0 instead of staying at 2.
        section->yAxis.baseValue = row.previousBase;
        const auto items = withValues(row.values);
        section->buildYAxis(0, items.size(), items);
        EXPECT_DOUBLE_EQ(section->yAxis.max, row.max);
        EXPECT_DOUBLE_EQ(section->yAxis.min, row.min);
        EXPECT_DOUBLE_EQ(section->yAxis.baseValue, row.base);
        EXPECT_TRUE(section->hasUsableRange());
    }
}

TEST(COSectionRange, CandlesRangeHighsAndLowsOfTheVisiblePointsOnly) {
    auto section = COSection::create();
    section->series = {COSeries::getCandlePrice({}, {}, nullptr, section, false, {})};
    // The first bar's 500 and 1 lie outside the window, whose end index 3 is exclusive. If that
    // bar leaked in, the range would be 1..500; the two visible bars give 120 and 90.
    const auto items = makeBars({{100, 500, 1, 100, 1}, {100, 110, 90, 105, 1}, {100, 120, 95, 110, 1}});
    section->buildYAxis(1, 3, items);
    EXPECT_EQ(section->yAxis.max, 120);
    EXPECT_EQ(section->yAxis.min, 90);
    EXPECT_EQ(section->yAxis.baseValue, 90);
}

TEST(COSectionRange, ModelsTakeTheChartsPointsOfEachReloadOnce) {
    auto section = COSection::create();
    section->series = {COSeries::getCandlePrice({}, {}, nullptr, section, false, {})};
    auto& model = *section->series[0]->chartModels[0];
    const auto first = makeBars({{100, 500, 1, 100, 1}, {100, 110, 90, 105, 1}});
    const auto second = makeBars({{100, 130, 80, 100, 1}, {100, 140, 70, 105, 1}});
    struct Step {
        const char* name;
        const Swap::COChartItems* points;
        std::uint64_t generation;
        double max;  // the range follows the points the model holds
    };
    // The first list reaches 500 and the second 140, so the maximum tells which one was used.
    // Generation 0 names no reload. The fourth step repeats 8 after an unnamed pass has put the
    // first list in the model; skipping it because 8 was seen before would leave 500.
    const std::vector<Step> steps = {
        {"a first reload", &first, 7, 500},
        {"another reload", &second, 8, 140},
        {"no reload named: compared", &first, 0, 500},
        {"a reload named again: compared after the unnamed one", &second, 8, 140},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        section->buildYAxis(0, 2, *step.points, step.generation);
        EXPECT_EQ(model.datas, *step.points);
        EXPECT_EQ(section->yAxis.max, step.max);
    }
    // Points of the same reload are taken once: the held storage stays.
    const auto* held = model.datas.data();
    section->buildYAxis(0, 2, second, 8);
    EXPECT_EQ(model.datas.data(), held);
    // A list of another length is taken whatever the reload says.
    model.datas.pop_back();
    section->buildYAxis(0, 2, second, 8);
    EXPECT_EQ(model.datas, second);
}

TEST(COSectionRange, APagingSectionRangesOnlyItsSelectedSeriesEvenWhenHidden) {
    auto section = COSection::create();
    section->paging = true;
    auto first = valueLine(section, "A");
    // Symmetry would force a range around 0, so a minimum of 3 proves that neither this flag nor
    // this series' -4 was used.
    first->symmetrical = true;
    auto second = valueLine(section, "B");
    second->hidden = true;
    section->series = {first, second};
    section->selectedIndex = 1;
    auto items = withValues({-4, 6}, "A");
    items[0]->extVal.set("B", 3);
    items[1]->extVal.set("B", 9);
    section->buildYAxis(0, 2, items);
    EXPECT_EQ(section->yAxis.max, 9);
    EXPECT_EQ(section->yAxis.min, 3) << "the first series' symmetric flag is ignored";
}

TEST(COSectionRange, APaneWithoutValuesIsEmptyInsteadOfInfinite) {
    auto section = COSection::create();
    // No point has a value under this key, so there is no extreme to work from. The axis still has
    // to stay finite, because getLocalY can be asked for a position anyway.
    section->series = {valueLine(section, "NotWritten")};
    const auto items = makeCloses({1, 2, 3});
    section->buildYAxis(0, 3, items);
    EXPECT_FALSE(section->hasUsableRange());
    EXPECT_TRUE(std::isfinite(section->yAxis.max) && std::isfinite(section->yAxis.min));
    EXPECT_LT(std::abs(section->yAxis.max - section->yAxis.min), 10) << "no huge span reaches the drawing";
    section->frame = {0, 0, 100, 100};
    EXPECT_TRUE(std::isfinite(section->getLocalY(2)));
}

TEST(COSectionMapping, ValuesMapToThePaddedPlotAndBack) {
    auto section = COSection::create();
    section->frame = {0, 100, 300, 200};
    // Padding runs top, left, bottom, right. The plot therefore spans y from 100 + 16 = 116 to 300
    // - 8 = 292, a height of 176, with the maximum at the top. The value 15 is halfway between 10
    // and 20 and lands at 292 - 88 = 204.
    section->padding = {16, 0, 8, 0};
    section->yAxis.min = 10;
    section->yAxis.max = 20;
    struct Row {
        double value, y;
    };
    for (const auto& row : std::vector<Row>{{10, 292}, {20, 116}, {15, 204}}) {
        EXPECT_DOUBLE_EQ(section->getLocalY(row.value), row.y);
        EXPECT_DOUBLE_EQ(section->getRawValue(row.y), row.value);
    }
    section->yAxis.max = 10;
    EXPECT_EQ(section->getLocalY(15), 0) << "a flat axis maps to 0 instead of dividing by zero";
    EXPECT_EQ(section->getRawValue(50), 0);
}

namespace {

// The ticks as a set of the values collects them, the way they were first
// gathered: in order, each once.
std::vector<double> ticksOfASet(const Swap::COYAxis& y) {
    std::set<double> values;
    // Without a positive count, or with an infinite or NaN end, there are no ticks. A NaN or
    // infinite base passes this test and is left to the loops.
    if (y.tickInterval > 0 && std::isfinite(y.max) && std::isfinite(y.min)) {
        const double step = (y.max - y.min) / y.tickInterval;
        // n = 0 gives the base in both loops, and the set keeps it once. For 100..140 with base
        // 117.5 and 4 ticks the step is 10: upward come 117.5, 127.5 and 137.5, downward 107.5,
        // and 97.5 ends the walk.
        for (int n = 0; n <= y.tickInterval; ++n) {
            const double v = y.baseValue + step * n;
            // Going up, just the top is tested. With base 90 and a range of 100..140 the ticks are
            // 90, 100, 110, 120 and 130, so one lies under the minimum.
            if (v > y.max) break;
            // A NaN gets here because comparing it with the top is false. The set finds it
            // equivalent to any element, so a NaN base ends as a single NaN tick.
            values.insert(v);
        }
        for (int n = 0; n <= y.tickInterval; ++n) {
            const double v = y.baseValue - step * n;
            if (v < y.min) break;
            values.insert(v);
        }
    }
    return {values.begin(), values.end()};
}

// Equal element by element, a NaN matching a NaN.
void expectSameTicks(const std::vector<double>& got, const std::vector<double>& want) {
    // A fatal failure leaves this helper before the loop could index past a shorter list, but the
    // calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        // NaN never equals itself, so EXPECT_EQ would fail on matching NaN ticks. The too-wide
        // range yields one as well: its step overflows to infinity, and infinity times 0 is NaN.
        if (std::isnan(want[i]))
            EXPECT_TRUE(std::isnan(got[i])) << i;
        else
            EXPECT_EQ(got[i], want[i]) << i;
    }
}

}  // namespace

TEST(COSectionTicks, TicksAreTheSortedDistinctStepsAroundTheBaseValue) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        double min, max, base;
        int ticks;
    };
    const std::vector<Row> rows = {
        {"base at the bottom", 100, 140, 100, 4},
        {"base at the top", 100, 140, 140, 4},
        {"base inside: steps both ways meet at the base", 100, 140, 117.5, 4},
        {"base outside the range", 100, 140, 90, 4},
        {"a flat range: one value", 5, 5, 5, 4},
        {"one tick", 0, 1, 0.5, 1},
        {"no tick count", 0, 1, 0, 0},
        {"a negative tick count", 0, 1, 0, -2},
        {"a range too wide for a finite step", -1.7e308, 1.7e308, 0, 2},
        {"an infinite top", 0, inf, 0, 4},
        {"a NaN bottom", nan, 10, 0, 4},
        {"an infinite base", 0, 10, inf, 4},
        {"a NaN base", 0, 10, nan, 4},
        {"steps that round onto each other", 0.1, 0.3, 0.2, 8},
    };
    std::vector<double> ticks{42};  // what a last pass left is replaced
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Swap::COYAxis axis;
        axis.min = row.min;
        axis.max = row.max;
        axis.baseValue = row.base;
        axis.tickInterval = row.ticks;
        Swap::coAxisTicks(axis, ticks);
        expectSameTicks(ticks, ticksOfASet(axis));
    }
    // A fixed seed makes the sweep repeat exactly. The generator relies on unsigned arithmetic
    // wrapping, and next() yields multiples of 0.001 from 0 to 99.999.
    unsigned seed = 5;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 100000) / 1000;
    };
    for (int i = 0; i < 2000; ++i) {
        Swap::COYAxis axis;
        axis.min = next() - 50;
        axis.max = axis.min + (i % 7 == 0 ? 0 : next());
        // Every third axis has its base at the minimum; the others put it from 10 below the
        // minimum to just under 90 above, which may lie beyond either end.
        axis.baseValue = i % 3 == 0 ? axis.min : axis.min + next() - 10;
        axis.tickInterval = 1 + i % 9;
        Swap::coAxisTicks(axis, ticks);
        expectSameTicks(ticks, ticksOfASet(axis));
        if (HasFailure()) {
            ADD_FAILURE() << "axis " << i << ": " << axis.min << ".." << axis.max << " base " << axis.baseValue;
            break;
        }
    }
}

// Volume units follow the phone language, which outlives a test. The language is saved when the
// fixture is constructed, before a test body can change it, and put back afterwards.
class COSectionTitles : public testing::Test {
protected:
    void TearDown() override { Keelbase::LanguageHandler::setPhoneLanguage(saved_); }
    std::string saved_ = Keelbase::LanguageHandler::phoneLanguage();

    static std::vector<std::string> texts(const Swap::COTitleLine& line) {
        std::vector<std::string> out;
        for (const auto& e : line) out.push_back(e.title);
        return out;
    }
};

TEST_F(COSectionTitles, EntriesFollowTheSeriesTitleAndEachModel) {
    auto section = COSection::create();
    const auto white = platform::UIColor::whiteColor(), red = platform::UIColor::redColor();
    auto ma = COSeries::getMA(false, {5, 10}, {white, red}, "Timeline", section);
    ma->title = "MA";
    auto items = makeCloses({1, 2});
    // MA5 alone gets a value, so one line shows both a number and the -- placeholder. 12345.6789
    // reads 12345.67, where rounding would give 12345.68.
    items[1]->extVal.set("MA_5_Timeline", 12345.6789);
    for (const auto& m : ma->chartModels) m->datas = items;
    const auto line = section->getTitleAttributesByIndex(1, *ma);
    ASSERT_TRUE(line);
    EXPECT_EQ(texts(*line), (std::vector<std::string>{"MA  ", "MA5: 12345.67  ", "MA10: --  "}));
    EXPECT_EQ((*line)[0].color, section->titleColor);
    EXPECT_EQ((*line)[2].color, red);
    ma->hidden = true;
    EXPECT_FALSE(section->getTitleAttributesByIndex(1, *ma));
}

TEST_F(COSectionTitles, CandleEntryIsEmptyAndValuesAreCutNotRounded) {
    auto section = COSection::create();
    auto candle = COSeries::getCandlePrice({}, {}, nullptr, section, false, {});
    auto items = makeCloses({1});
    candle->chartModels[0]->datas = items;
    EXPECT_EQ(texts(*section->getTitleAttributesByIndex(0, *candle)), (std::vector<std::string>{""}));

    struct Row {
        double value;
        int decial;
        bool seriesDecimals;
        int sectionDecimal;
        std::string text;
    };
    // -1.239 becomes -1.23, cut toward zero, where flooring would give -1.24. With the series'
    // decial, 2.5 stays 2.5 although 4 places are allowed; with the section's decimal it is padded
    // to 2.5000.
    for (const auto& row : std::vector<Row>{
             {-1.239, 2, true, 2, "X: -1.23  "}, {2.5, 4, true, 2, "X: 2.5  "}, {2.5, 2, false, 4, "X: 2.5000  "}}) {
        auto series = std::make_shared<COSeries>();
        auto model = std::make_shared<Swap::COLineModel>();
        model->title = "X";
        model->key = "K";
        model->datas = makeCloses({1});
        model->datas[0]->extVal.set("K", row.value);
        series->chartModels = {model};
        series->decial = row.decial;
        section->options.seriesTitleDecimals = row.seriesDecimals;
        section->decimal = row.sectionDecimal;
        EXPECT_EQ(texts(*section->getTitleAttributesByIndex(0, *series)), (std::vector<std::string>{row.text}));
    }
}

TEST_F(COSectionTitles, VolumesTakeTheLanguagesUnits) {
    struct Row {
        const char* language;
        double vol;
        std::string text;
    };
    // The Chinese unit 万 stands for 10,000, so 2,500,000 is 250 of them but 2.5 million in
    // English. 500 and 0 stay plain numbers.
    for (const auto& row : std::vector<Row>{{"en_US", 2500000, "Vol: 2.5M  "},
                                            {"zh_CN", 2500000, "Vol: 250万  "},
                                            {"en_US", 500, "Vol: 500  "},
                                            {"en_US", 0, "Vol: 0  "}}) {
        SCOPED_TRACE(row.text);
        Keelbase::LanguageHandler::setPhoneLanguage(row.language);
        auto section = COSection::create();
        auto volume = COSeries::getDefaultVolume({}, {}, section);
        volume->chartModels[0]->datas = makeCloses({1}, {row.vol});
        EXPECT_EQ(texts(*section->getTitleAttributesByIndex(0, *volume)), (std::vector<std::string>{row.text}));
    }
}

TEST_F(COSectionTitles, TitleLayerStandsInsideOrOutsideTheSection) {
    auto section = COSection::create();
    section->frame = {0, 200, 300, 100};
    // Inside, the width is 300 less the left 10 and the right 40, so 250, and the text starts 2
    // below the section's top of 200. Outside, the full 300 is used. The x is 5 in both cases.
    section->padding = {16, 10, 8, 40};
    section->setHeader({{"MA5: 1  ", platform::UIColor::whiteColor()}});
    ASSERT_EQ(section->titleLayer->sublayers().size(), 1u);
    EXPECT_EQ(section->titleLayer->sublayers()[0]->frame().origin, (platform::CGPoint{5, 202}));
    EXPECT_EQ(section->titleLayer->sublayers()[0]->frame().size.width, 250);
    section->titleShowOutSide = true;
    section->setHeader({{"MA5: 2  ", platform::UIColor::whiteColor()}});
    ASSERT_EQ(section->titleLayer->sublayers().size(), 1u) << "one title text layer at a time";
    EXPECT_EQ(section->titleLayer->sublayers()[0]->frame().origin, (platform::CGPoint{5, 9}));
    EXPECT_EQ(section->titleLayer->sublayers()[0]->frame().size.width, 300);
}

TEST_F(COSectionTitles, ACustomHeaderViewIsPlacedOnceAndReplacedByAnother) {
    auto section = COSection::create();
    section->frame = {0, 50, 300, 100};
    section->padding = {16, 0, 8, 50};
    auto chart = platform::UIView::create({0, 0, 300, 400});
    auto header = platform::UIView::create({0, 0, 10, 20});
    section->addCustomView(header, *chart);
    EXPECT_EQ(header->frame(), (platform::CGRect{0, 50, 250, 20}));
    // Moved by hand so that a second placement would show, as it would put the view back at 0, 50.
    header->setFrame({7, 7, 10, 20});
    section->addCustomView(header, *chart);
    EXPECT_EQ(header->frame().origin, (platform::CGPoint{7, 7})) << "the same view is not moved";
    auto other = platform::UIView::create({0, 0, 10, 30});
    section->addCustomView(other, *chart);
    EXPECT_EQ(header->superview(), nullptr);
    EXPECT_EQ(other->superview(), chart);
}

TEST(COSeriesBuilders, StandardSeriesCarryTheirKeysTitlesAndModelsInOrder) {
    auto section = COSection::create();
    const auto c = platform::UIColor::whiteColor();
    auto keys = [](const COSeriesPtr& s) {
        std::vector<std::string> out;
        for (const auto& m : s->chartModels) out.push_back(m->key);
        return out;
    };
    auto titles = [](const COSeriesPtr& s) {
        std::vector<std::string> out;
        for (const auto& m : s->chartModels) out.push_back(m->title);
        return out;
    };
    auto ma = COSeries::getMA(false, {5, 10, 30}, {c, c, c}, "Timeline", section);
    EXPECT_EQ(ma->key, "MA");
    EXPECT_EQ(keys(ma), (std::vector<std::string>{"MA_5_Timeline", "MA_10_Timeline", "MA_30_Timeline"}));
    EXPECT_EQ(titles(ma), (std::vector<std::string>{"MA5", "MA10", "MA30"}));
    auto volume = COSeries::getVolumeWithMA({}, {}, true, {5, 10}, {c, c}, section);
    EXPECT_EQ(volume->key, "Volume");
    EXPECT_EQ(keys(volume), (std::vector<std::string>{"Volume", "EMA_5_Volume", "EMA_10_Volume"}));
    EXPECT_EQ(keys(COSeries::getMACD(c, c, c, {}, {}, section)),
              (std::vector<std::string>{"MACD_BAR", "MACD_DIF", "MACD_DEA"}));
    EXPECT_EQ(keys(COSeries::getPriceSAM(30, {}, c, section)),
              (std::vector<std::string>{"SAM_30_Timeline", "SAM_30_Timeline_BAR"}));
    EXPECT_EQ(keys(COSeries::getVolumeSAM(30, {}, c, section)),
              (std::vector<std::string>{"SAM_30_Volume", "SAM_30_Volume_BAR"}));
    // An arrow style is passed in, yet with true as the third argument the model ends up with kind
    // none.
    auto timeline = COSeries::getTimelinePrice(c, section, true, Swap::COUltimateValueStyle::arrow(c), 1);
    EXPECT_EQ(timeline->chartModels[0]->ultimateValueStyle.kind, Swap::COUltimateValueStyle::Kind::none);
    EXPECT_EQ(timeline->chartModels[0]->section.lock(), section);
    EXPECT_TRUE(section->series.empty()) << "builders never add the series";
    auto plain = std::make_shared<COSeries>();
    EXPECT_TRUE(plain->showTitle && !plain->hidden);
    EXPECT_EQ(plain->decial, 2);
}
