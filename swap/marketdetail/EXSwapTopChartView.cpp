/*
 * Answers a K-line chart's questions from the bars in kLineDatas and the two precision texts. The
 * chart fills the view and pulls what it needs through the delegate methods: how many points there
 * are, the values of each, the axis labels and the decimals. Nothing here redraws when the bars or
 * precisions change, so whoever changes them has to ask the chart for it.
 */
#include "swap/marketdetail/EXSwapTopChartView.hpp"

#include <charconv>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "swap/marketdetail/EXSKLinePoint.hpp"

namespace Swap {

namespace {

// Decimals written as a whole number; anything else takes eight.
int topChartDecimals(const std::string& text) {
    // The whole text has to be consumed: "3" gives 3, while "0.01", "3x", an empty text or a
    // number too large for an int gives 8.
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() ? value : 8;
}

}  // namespace

std::shared_ptr<EXSwapTopChartView> EXSwapTopChartView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSwapTopChartView>(frame);
    view->addSubview(view->chartsView);
    constraints::makeConstraints(view->chartsView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view); });
    // Runs here and not in the constructor because config calls shared_from_this, which works only
    // once a shared_ptr owns the view.
    view->config();
    return view;
}

EXSwapTopChartView::EXSwapTopChartView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXSwapTopChartView::config() {
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    chartsView->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    chartsView->isInnerYAxis = true;
    chartsView->setStyle(EXCOKlineStyle::normalStyle(false));
    chartsView->delegate = std::static_pointer_cast<EXSwapTopChartView>(shared_from_this());
}

int EXSwapTopChartView::numberOfPointsInKLineChart(COKLineChartView&) {
    return static_cast<int>(kLineDatas.size());
}

COChartItemPtr EXSwapTopChartView::kLineChartValueForPointAtIndex(COKLineChartView&, int index) {
    auto item = std::make_shared<COChartItem>();
    // An index outside the bars gets a blank item, never null; the X-axis label likewise becomes
    // an empty text.
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return item;
    const auto& bar = kLineDatas[static_cast<std::size_t>(index)];
    fillPointFromBar(*item, bar);
    return item;
}

std::string EXSwapTopChartView::kLineChartLabelOnYAxisForValue(COKLineChartView&, double value, int,
                                                               COSection& section) {
    return kLineYAxisLabel(value, section, priceDecimal, volumeDecimal);
}

std::optional<std::string> EXSwapTopChartView::kLineChartLabelOnXAxisForIndex(COKLineChartView&, int index) {
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return std::string();
    return kLineDatas[static_cast<std::size_t>(index)].ds.str();
}

std::optional<int> EXSwapTopChartView::kLineChartDecimalAt(COKLineChartView&, int section) {
    // Section 0 is the price chart; any other section takes the volume's decimals.
    return topChartDecimals(section == 0 ? priceDecimal : volumeDecimal);
}

}  // namespace Swap
