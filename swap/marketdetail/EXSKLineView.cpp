#include "swap/marketdetail/EXSKLineView.hpp"

#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/chart/COChartAlgorithm.hpp"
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
    if (const auto* text = value.string()) {
        const auto parsed = platform::Value::numberFromText(*text);
        if (const auto* n = parsed.number(); n && n->isInteger) return n->integer;
    }
    return std::nullopt;
}

}  // namespace

void EXSKlineChartData::setEntityWithDict(const platform::Value::Object& d) {
    EXSuperEntity::setEntityWithDict(d);
    if (type == "History") {
        if (const auto* id = d.find("id"))
            if (const auto seconds = plainChartInteger(*id)) time = *seconds;
    } else if (const auto* ts = d.find("ts")) {
        if (const auto ms = plainChartInteger(*ts)) time = *ms / 1000;
    }
    const auto read = [&](const char* key, double& field) {
        if (const auto* value = d.find(key)) field = Keelbase::NumberHandler::handleDouble(*value);
    };
    read("close", closePrice);
    read("open", openPrice);
    read("high", highPrice);
    read("low", lowPrice);
    read("vol", vol);
    if (openPrice > 0) {
        amplitude = closePrice - openPrice;
        amplitudeRatio = amplitude / openPrice * 100;
    }
}

platform::Value::Object EXSKlineChartData::toJson() const {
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

std::shared_ptr<EXSKLineView> EXSKLineView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSKLineView>(frame);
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
    auto style = std::make_shared<COKLineChartStyle>();
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = UIColor::colorWithWhite(0.2, 1);
    style->textColor = UIColor::colorWithWhite(0.8, 1);
    style->selectedBGColor = UIColor::colorWithWhite(0.4, 1);
    style->selectedTextColor = UIColor::colorWithRed(0.8, 0.8, 0.8);
    style->padding = {32, 8, 4, 0};
    style->backgroundColor = UIColor::clearColor();
    style->showYAxisLabel = COYAxisShowPosition::right;
    style->algorithms = {COChartAlgorithm::timeline(),      COChartAlgorithm::sar(4, 0.02, 0.2),
                         COChartAlgorithm::ma(5),           COChartAlgorithm::ma(10),
                         COChartAlgorithm::ma(20),          COChartAlgorithm::ma(30),
                         COChartAlgorithm::ema(5),          COChartAlgorithm::ema(10),
                         COChartAlgorithm::ema(12),         COChartAlgorithm::ema(26),
                         COChartAlgorithm::ema(30),         COChartAlgorithm::boll(20, 2),
                         COChartAlgorithm::macd(12, 26, 9), COChartAlgorithm::kdj(9, 3, 3)};
    const auto rgb = [](int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0); };
    const auto rise = rgb(12, 194, 164), fall = rgb(242, 88, 88);
    const auto grey = rgb(221, 221, 221), yellow = rgb(249, 238, 48), blue = rgb(43, 137, 225);
    const auto timeRed = rgb(174, 71, 92);
    const COChartStyle up{rise, true}, down{fall, true};
    const COColors three{grey, yellow, blue};
    const auto white8 = UIColor::colorWithWhite(0.8, 1);

    auto master = COSection::create();
    master->valueType = COSectionValueType::master;
    master->key = "master";
    master->backgroundColor = style->backgroundColor;
    master->titleShowOutSide = true;
    master->ratios = 3;
    master->padding = {16, 0, 16, 0};
    auto timeline = COSeries::getTimelinePrice(timeRed, master, true, COUltimateValueStyle::none(), 2);
    timeline->hidden = true;
    auto candle = COSeries::getCandlePrice(up, down, white8, master, true, COUltimateValueStyle::arrow(white8));
    auto ma = COSeries::getMA(false, {5, 10, 30}, three, "Timeline", master);
    auto ema = COSeries::getMA(true, {5, 10, 30}, three, "Timeline", master);
    ema->hidden = true;
    auto boll = COSeries::getBOLL(grey, yellow, blue, master);
    boll->hidden = true;
    auto sar = COSeries::getSAR(up, down, grey, 0.3, master);
    sar->hidden = true;
    master->series = {timeline, candle, ma, ema, boll, sar};

    auto volume = COSection::create();
    volume->valueType = COSectionValueType::assistant;
    volume->key = "volume";
    volume->backgroundColor = style->backgroundColor;
    volume->titleShowOutSide = false;
    volume->ratios = 1;
    volume->yAxis.tickInterval = 4;
    volume->padding = {16, 0, 8, 0};
    auto bars = std::make_shared<COSeries>();
    bars->key = "Volume";
    auto column = COChartModel::getVolume(up, down, "Volume");
    column->section = volume;
    column->useTitleColor = true;
    bars->chartModels = {column};
    auto volumeMA = COSeries::getMA(false, {5, 10, 30}, three, "Volume", volume);
    auto volumeEMA = COSeries::getMA(true, {5, 10, 30}, three, "Volume", volume);
    volumeEMA->hidden = true;
    volume->series = {bars, volumeMA, volumeEMA};

    auto analysis = COSection::create();
    analysis->valueType = COSectionValueType::assistant;
    analysis->key = "analysis";
    analysis->backgroundColor = style->backgroundColor;
    analysis->titleShowOutSide = false;
    analysis->ratios = 1;
    analysis->paging = true;
    analysis->yAxis.tickInterval = 4;
    analysis->padding = {16, 0, 8, 0};
    auto kdj = COSeries::getKDJ(grey, yellow, blue, analysis);
    kdj->title = "KDJ(9,3,3)";
    auto macd = COSeries::getMACD(grey, yellow, blue, up, down, analysis);
    macd->title = "MACD(12,26,9)";
    macd->symmetrical = true;
    analysis->series = {kdj, macd};

    style->sections = {master, volume, analysis};
    return style;
}

int EXSKLineView::numberOfPointsInKLineChart(COKLineChartView&) {
    return static_cast<int>(kLineDatas.size());
}

COChartItemPtr EXSKLineView::kLineChartValueForPointAtIndex(COKLineChartView&, int index) {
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
        if (section.decimal == 0) return text;
        return Keelbase::formatAmountUseDecimal(text, std::to_string(section.decimal), true,
                                                Keelbase::AmountSign::signedValue);
    };
    if (section.key == "volume" && value / 1000 > 1) return cut(value / 1000) + "K";
    return cut(value);
}

std::optional<std::string> EXSKLineView::kLineChartLabelOnXAxisForIndex(COKLineChartView&, int index) {
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return std::string();
    chartXAxisPrevDay = ch_newGetTimeByStamp(kLineDatas[static_cast<std::size_t>(index)].time, "MM-dd HH:mm");
    return chartXAxisPrevDay;
}

}  // namespace Swap
