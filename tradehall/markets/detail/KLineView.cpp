/*
 * Shows candles, volume and indicators as three chart sections over a watermark image that starts
 * hidden. The view is the chart's delegate: the chart pulls the point count, the items and the
 * axis labels from it, all resting on kLineDatas, so new records must be stored there before the
 * chart is reloaded. The style is built when the chart is first asked for and fixes the
 * algorithms, the sections and which series start hidden. The x-axis labels carry state from one
 * call to the next.
 */
#include "tradehall/markets/detail/KLineView.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/chart/COChartAlgorithm.hpp"
#include "swap/chart/COChartModel.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineDetailChartStyle.hpp"

namespace Tradehall {

namespace {

using platform::UIColor;
using Swap::COChartStyle;
using Swap::COSectionValueType;
using Swap::COSeries;

// Takes components from 0 to 255 and scales them to between 0 and 1; the parameters are doubles,
// so the division keeps its fraction.
std::shared_ptr<UIColor> paneRgb(double r, double g, double b) {
    return UIColor::colorWithRed(r / 255, g / 255, b / 255);
}

// Order and count matter: the list goes with the three periods 5, 10 and 30 of the averages, and
// makeStyle picks entries 0 to 2 by index for the BOLL, KDJ and MACD lines.
Swap::COColors paneLineColors() {
    return {paneRgb(221, 221, 221), paneRgb(249, 238, 48), paneRgb(43, 137, 225)};
}

// The rise and fall colours of this pane are fixed here and do not follow klineRiseFall, which
// colours the depth chart.
COChartStyle paneUp() {
    return {paneRgb(12, 194, 164), true};
}

COChartStyle paneDown() {
    return {paneRgb(242, 88, 88), true};
}

// The key is more than a name: kLineChartLabelOnYAxisForValue compares it with "volume" to decide
// on the K form.
Swap::COSectionPtr paneSection(const Swap::COKLineChartStyle& style, COSectionValueType type, const char* key,
                               int ratios) {
    auto section = Swap::COSection::create();
    section->backgroundColor = style.backgroundColor;
    section->valueType = type;
    section->key = key;
    section->ratios = ratios;
    section->hidden = false;
    return section;
}

// Sets the flag on the series passed in and returns the same pointer, so it can wrap a getter
// call. A hidden series still goes into its section's list, ready to be shown by clearing the
// flag.
Swap::COSeriesPtr paneHidden(Swap::COSeriesPtr series, bool hidden = true) {
    series->hidden = hidden;
    return series;
}

// The number's own digits, or to `decimal` places with zeros kept.
std::string paneNumber(double value, int decimal) {
    const auto text = platform::NumberText::plainDecimal(platform::NumberText::description(value));
    // Zero stands for no fixed precision, not for no decimals: 2.5 stays 2.5, while two places
    // give 2.50.
    if (decimal == 0) return text;
    return Keelbase::formatAmountUseDecimal(text, std::to_string(decimal), true, Keelbase::AmountSign::signedValue);
}

}  // namespace

std::shared_ptr<KLineView> KLineView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<KLineView>(frame);
    // The image goes in first and lies behind the chart, whose clear background lets it show
    // through once it is unhidden.
    view->addSubview(view->waterImage());
    view->addSubview(view->chartView());
    view->chartView()->delegate = view;
    return view;
}

KLineView::KLineView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("kline.viewbg"));
}

const std::shared_ptr<Swap::COKLineChartView>& KLineView::chartView() {
    if (!chartView_) {
        chartView_ = Swap::COKLineChartView::create();
        chartView_->setStyle(makeStyle());
        chartView_->macdBarMultiplier = 1;
    }
    return chartView_;
}

const std::shared_ptr<platform::UIImageView>& KLineView::waterImage() {
    if (!waterImage_) {
        waterImage_ = platform::UIImageView::create();
        waterImage_->setImage(Keelbase::UIImageTheme::themeImageNamed("waterImage"));
        waterImage_->setHidden(true);
    }
    return waterImage_;
}

void KLineView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    chartView()->setFrame(bounds());
    // The two tens cancel, so the image's top edge sits at half height: y 187 in a view 374 high.
    waterImage()->setFrame({20, size.height / 2 + 10 - 10, 70, 20});
}

Swap::COKLineChartStylePtr KLineView::makeStyle() {
    using Swap::COChartAlgorithm;
    auto style = std::make_shared<Swap::COKLineChartStyle>();
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = UIColor::colorWithWhite(0.2, 1);
    style->textColor = UIColor::colorWithWhite(0.8, 1);
    style->selectedBGColor = UIColor::colorWithWhite(0.4, 1);
    style->selectedTextColor = UIColor::colorWithRed(0.8, 0.8, 0.8);
    style->padding = {32, 8, 4, 0};
    // Has to be set before the sections are made, as paneSection copies this colour into each of
    // them.
    style->backgroundColor = UIColor::clearColor();
    style->showYAxisLabel = Swap::COYAxisShowPosition::right;
    // The periods drawn below have their entries here: 5, 10 and 30 for both kinds of average.
    // ema(12) and ema(26) match the first two parameters of macd.
    style->algorithms = {COChartAlgorithm::timeline(),      COChartAlgorithm::sar(4, 0.02, 0.2),
                         COChartAlgorithm::ma(5),           COChartAlgorithm::ma(10),
                         COChartAlgorithm::ma(20),          COChartAlgorithm::ma(30),
                         COChartAlgorithm::ema(5),          COChartAlgorithm::ema(10),
                         COChartAlgorithm::ema(12),         COChartAlgorithm::ema(26),
                         COChartAlgorithm::ema(30),         COChartAlgorithm::boll(20, 2),
                         COChartAlgorithm::macd(12, 26, 9), COChartAlgorithm::kdj(9, 3, 3)};
    const auto lines = paneLineColors();
    const auto white8 = UIColor::colorWithWhite(0.8, 1);

    auto master = paneSection(*style, COSectionValueType::master, "master", 3);
    master->titleShowOutSide = true;
    master->padding = {16, 0, 16, 0};
    auto timeline = paneHidden(
        COSeries::getTimelinePrice(paneRgb(174, 71, 92), master, true, Swap::COUltimateValueStyle::none(), 2));
    const auto arrow = Swap::COUltimateValueStyle::arrow(white8);
    auto candle = COSeries::getCandlePrice(paneUp(), paneDown(), white8, master, true, arrow);
    candle->showTitle = true;
    // Of the indicators over the candles only these averages start visible; EMA, BOLL and SAR are
    // built hidden.
    auto ma = COSeries::getMA(false, {5, 10, 30}, lines, "Timeline", master);
    auto ema = paneHidden(COSeries::getMA(true, {5, 10, 30}, lines, "Timeline", master));
    auto boll = paneHidden(COSeries::getBOLL(lines[0], lines[1], lines[2], master));
    auto sar = paneHidden(COSeries::getSAR(paneUp(), paneDown(), paneRgb(221, 221, 221), 0.3, master));
    master->series = {timeline, candle, ma, ema, boll, sar};

    auto volume = paneSection(*style, COSectionValueType::assistant, "volume", 1);
    volume->padding = {16, 0, 8, 0};
    volume->yAxis.tickInterval = 4;
    auto columns = std::make_shared<COSeries>();
    columns->key = "Volume";
    auto bars = Swap::COChartModel::getVolume(paneUp(), paneDown(), "Volume");
    // The getMA calls are given their section, but getVolume takes none, so it is set by hand.
    bars->section = volume;
    bars->useTitleColor = false;
    columns->chartModels = {bars};
    auto volumeMa = COSeries::getMA(false, {5, 10, 30}, lines, "Volume", volume);
    auto volumeEma = paneHidden(COSeries::getMA(true, {5, 10, 30}, lines, "Volume", volume));
    volume->series = {columns, volumeMa, volumeEma};

    auto analysis = paneSection(*style, COSectionValueType::assistant, "analysis", 1);
    analysis->padding = {16, 0, 8, 0};
    analysis->paging = true;
    analysis->yAxis.tickInterval = 4;
    auto kdj = COSeries::getKDJ(lines[0], lines[1], lines[2], analysis);
    // The titles are plain text that repeats the algorithm parameters above, so the two have to be
    // changed together.
    kdj->title = "KDJ(9,3,3)";
    auto macd = COSeries::getMACD(lines[0], lines[1], lines[2], paneUp(), paneDown(), analysis);
    macd->title = "MACD(12,26,9)";
    macd->symmetrical = true;
    analysis->series = {kdj, macd};

    style->sections = {master, volume, analysis};
    style->macdBarMultiplier = 1;
    style->options = klineChartOptions();
    return style;
}

int KLineView::numberOfPointsInKLineChart(Swap::COKLineChartView&) {
    return static_cast<int>(kLineDatas.size());
}

Swap::COChartItemPtr KLineView::kLineChartValueForPointAtIndex(Swap::COKLineChartView&, int index) {
    auto item = std::make_shared<Swap::COChartItem>();
    // An index outside the records gets a default item, which keeps the lookup below within the
    // vector.
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return item;
    const auto& record = kLineDatas[static_cast<std::size_t>(index)];
    item->time = record.time;
    item->openPrice = record.openPrice;
    item->highPrice = record.highPrice;
    item->lowPrice = record.lowPrice;
    item->closePrice = record.closePrice;
    item->vol = record.vol;
    return item;
}

std::string KLineView::kLineChartLabelOnYAxisForValue(Swap::COKLineChartView&, double value, int,
                                                      Swap::COSection& section) {
    // Volumes above 1000 are shown in thousands: with decimal 0, 2500 becomes 2.5K. The test is
    // strict, so exactly 1000 is not shortened.
    if (section.key == "volume" && value / 1000 > 1) return paneNumber(value / 1000, section.decimal) + "K";
    return paneNumber(value, section.decimal);
}

std::optional<std::string> KLineView::kLineChartLabelOnXAxisForIndex(Swap::COKLineChartView&, int index) {
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return std::string();
    const auto time = static_cast<double>(kLineDatas[static_cast<std::size_t>(index)].time);
    const auto day = Keelbase::DateTools::dateToString(time, "MM-dd");
    // A point shows its date when its day differs from that of the label asked for before it,
    // otherwise its time. From index 0, points at 22:00 on 03-04 and at 02:00 and 06:00 on 03-05
    // read 22:00, 03-05 and 06:00, provided the chart asks from left to right. Index 0 shows its
    // time, but its day is still stored for the next call.
    const bool showDay = index > 0 && day != chartXAxisPrevDay;
    chartXAxisPrevDay = day;
    return showDay ? day : Keelbase::DateTools::dateToString(time, "HH:mm");
}

std::optional<int> KLineView::kLineChartDecimalAt(Swap::COKLineChartView&, int) {
    // The section number is ignored, so every section gets the same answer.
    return 8;
}

}  // namespace Tradehall
