/*
 * Reads stream dictionaries into plain bars, converts bars to and from JSON, and answers a chart
 * view's questions about them. The view is the delegate of its own chart: the chart asks for the
 * number of points, then for values and axis labels, and the answers come from kLineDatas.
 * Changing that vector does not redraw anything by itself. Views should come from create(), since
 * the constructor adds no subviews and sets no style, delegate or constraints.
 */
#include "swap/marketdetail/EXSKLineView.hpp"

#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/COChartLayers.hpp"
#include "swap/chart/COSection.hpp"

namespace Swap {

namespace {

using platform::UIColor;

// A whole number only: "12", or a number without a fraction.
std::optional<std::int64_t> plainChartInteger(const platform::Value& value) {
    if (const auto* number = value.number()) {
        if (number->isInteger) return number->integer;
        return std::nullopt;
    }
    // Text is held to the same rule as a number: "12" passes, "12.5" gives nullopt.
    if (const auto* text = value.string()) {
        const auto parsed = platform::Value::numberFromText(*text);
        if (const auto* n = parsed.number(); n && n->isInteger) return n->integer;
    }
    return std::nullopt;
}

}  // namespace

void EXSKlineChartData::setEntityWithDict(const platform::Value::Object& d) {
    EXSuperEntity::setEntityWithDict(d);
    // The bar's type picks the time key, so it has to be right before the dictionary is read. A
    // missing or fractional time leaves the field unchanged.
    if (type == "History") {
        if (const auto* id = d.find("id"))
            if (const auto seconds = plainChartInteger(*id)) time = *seconds;
    } else if (const auto* ts = d.find("ts")) {
        // Brings milliseconds to the seconds that History bars use; integer division drops the
        // rest, so 1700000000999 becomes 1700000000.
        if (const auto ms = plainChartInteger(*ts)) time = *ms / 1000;
    }
    const auto read = [&](const char* key, double& field) {
        // An absent key keeps the field's present value, so a partial dictionary changes only what
        // it carries.
        if (const auto* value = d.find(key)) field = Keelbase::NumberHandler::handleDouble(*value);
    };
    read("close", closePrice);
    read("open", openPrice);
    read("high", highPrice);
    read("low", lowPrice);
    read("vol", vol);
    // Avoids a division by zero; without a positive open price both fields stay as they were. The
    // ratio is a percentage: open 200 and close 210 give an amplitude of 10 and a ratio of 5.
    if (openPrice > 0) {
        amplitude = closePrice - openPrice;
        amplitudeRatio = amplitude / openPrice * 100;
    }
}

// The keys have to match those in fromJson, which refuses an object that lacks one of them.
platform::Value::Object EXSKlineChartData::toJson() const {
    // Written as an integer because fromJson accepts no other kind of number for the time.
    return {{"time", platform::Value(static_cast<long long>(time))},
            {"lowPrice", lowPrice},
            {"highPrice", highPrice},
            {"openPrice", openPrice},
            {"closePrice", closePrice},
            {"vol", vol},
            {"amplitude", amplitude},
            {"amplitudeRatio", amplitudeRatio},
            {"type", type}};
}

std::optional<EXSKlineChartData> EXSKlineChartData::fromJson(const platform::Value::Object& json) {
    EXSKlineChartData data;
    const auto* time = json.find("time");
    const auto* seconds = time ? time->number() : nullptr;
    if (!seconds || !seconds->isInteger) return std::nullopt;
    data.time = seconds->integer;
    // Pointers into the local bar let one loop read the seven numbers. The first one missing or of
    // another kind ends the read, so a caller never gets a half-filled bar.
    const std::pair<const char*, double*> numbers[] = {{"lowPrice", &data.lowPrice},
                                                       {"highPrice", &data.highPrice},
                                                       {"openPrice", &data.openPrice},
                                                       {"closePrice", &data.closePrice},
                                                       {"vol", &data.vol},
                                                       {"amplitude", &data.amplitude},
                                                       {"amplitudeRatio", &data.amplitudeRatio}};
    for (const auto& [key, field] : numbers) {
        const auto* value = json.find(key);
        const auto* number = value ? value->number() : nullptr;
        if (!number) return std::nullopt;
        *field = number->real;
    }
    const auto* type = json.find("type");
    if (!type || !type->string()) return std::nullopt;
    data.type = *type->string();
    return data;
}

// The delegate and the constraints need a shared pointer to the view, which does not exist yet
// while the constructor runs.
std::shared_ptr<EXSKLineView> EXSKLineView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSKLineView>(frame);
    // Added first, so it lies beneath the chart; the chart style's clear background lets it show
    // once it is unhidden.
    view->addSubview(view->waterImage);
    view->addSubview(view->chartView);
    view->chartView->setStyle(loadStyle());
    view->chartView->delegate = std::static_pointer_cast<EXSKLineView>(view);
    constraints::makeConstraints(view->chartView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view); });
    constraints::makeConstraints(view->waterImage, [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(70);
        make.height().equalTo(20);
        make.left().equalTo(view).offset(20);
        make.centerY().equalTo(view).offset(10);
    });
    return view;
}

EXSKLineView::EXSKLineView(const platform::CGRect& frame)
    : platform::UIView(frame), waterImage(platform::UIImageView::create()) {
    setBackgroundColor(chartThemeColor("kline.viewbg"));
    waterImage->setImage(Keelbase::UIImageTheme::themeImageNamed("waterImage"));
    waterImage->setHidden(true);
}

COKLineChartStylePtr EXSKLineView::loadStyle() {
    // The colour components run from 0 to 1. Dividing by 255.0 keeps the fraction, where an
    // integer 255 would turn nearly every component into 0.
    const auto rgb = [](int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0); };
    return COKLineChartStyle::candlePreset({.background = UIColor::clearColor(),
                                            .rise = rgb(12, 194, 164),
                                            .fall = rgb(242, 88, 88),
                                            .third = rgb(43, 137, 225),
                                            .volumeTitleColour = true});
}

int EXSKLineView::numberOfPointsInKLineChart(COKLineChartView&) {
    return static_cast<int>(kLineDatas.size());
}

COChartItemPtr EXSKLineView::kLineChartValueForPointAtIndex(COKLineChartView&, int index) {
    // Made before the range check, so an index outside the bars still gets a point with default
    // values and never a null pointer.
    auto item = std::make_shared<COChartItem>();
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return item;
    const auto& bar = kLineDatas[static_cast<std::size_t>(index)];
    item->time = bar.time;
    item->openPrice = bar.openPrice;
    item->highPrice = bar.highPrice;
    item->lowPrice = bar.lowPrice;
    item->closePrice = bar.closePrice;
    item->vol = bar.vol;
    return item;
}

std::string EXSKLineView::kLineChartLabelOnYAxisForValue(COKLineChartView&, double value, int, COSection& section) {
    const auto cut = [&](double number) {
        const std::string text = platform::shortestText(number);
        // With a decimal of 0 the shortest text is returned without any cutting.
        if (section.decimal == 0) return text;
        return Keelbase::formatAmountUseDecimal(text, std::to_string(section.decimal), true,
                                                Keelbase::AmountSign::signedValue);
    };
    // Only volumes above 1000 are shortened: 1500 becomes 1.5 and, in a section with decimal 0,
    // reads "1.5K", while exactly 1000 stays whole.
    if (section.key == "volume" && value / 1000 > 1) return cut(value / 1000) + "K";
    return cut(value);
}

std::optional<std::string> EXSKLineView::kLineChartLabelOnXAxisForIndex(COKLineChartView&, int index) {
    // An index outside the bars gives an empty label, not nullopt, and leaves chartXAxisPrevDay
    // alone.
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return std::string();
    chartXAxisPrevDay = ch_newGetTimeByStamp(kLineDatas[static_cast<std::size_t>(index)].time, "MM-dd HH:mm");
    return chartXAxisPrevDay;
}

}  // namespace Swap
