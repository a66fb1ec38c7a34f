/*
 * Draws a dated series as a line chart by feeding a MirovChartView. The constructor sets the
 * chart's fonts, colours and styles once; configChartView then turns each point into a number and
 * a time label, hands both lists to the chart and calls show. A later call replaces the earlier
 * points.
 */
#include "swap/info/EXSWaplineChartView.hpp"

#include <charconv>
#include <cmath>

#include "keelbase/foundation/SvgConfigManger.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/linechart/MirovChartView.hpp"

namespace Swap {

std::shared_ptr<EXSWaplineChartView> EXSWaplineChartView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSWaplineChartView>(frame);
    // The constructor makes the chart but does not add it, so a view made without create shows no
    // chart.
    view->addSubview(view->chartView);
    return view;
}

EXSWaplineChartView::EXSWaplineChartView(const platform::CGRect& frame) : platform::UIView(frame) {
    chartView = MirovChartView::create({0, 0, frame.width(), frame.height()});
    auto& chart = *chartView;
    chart.x_Font = chart.y_Font = platform::UIFont::systemFontOfSize(10);
    chart.x_Color = chart.y_Color = Keelbase::ThemeLabel::colorMedium();
    chart.Xmargin = 50;
    chart.setBackgroundColor(Keelbase::ThemeView::bg());
    const std::string theme = Keelbase::SvgConfigManger::shared()->newThemeColor();
    chart.leftColorStrArr = {theme.empty() ? std::string("#3078FF") : theme};
    // Without a theme colour the pair runs between two blues; with one, both ends are the same,
    // which gives a plain colour.
    if (theme.empty()) {
        chart.colors = {{Keelbase::extColorWithHex("#3078FF"), Keelbase::extColorWithHex("#35BBF8")}};
    } else {
        chart.colors = {{Keelbase::extColorWithHex(theme), Keelbase::extColorWithHex(theme)}};
    }
    chart.chartViewStyle = 1;
    chart.chartLayerStyle = 2;
    chart.lineLayerStyle = 0;
    chart.lineWidth = 2.5;
    chart.drawDashLineColor = Keelbase::ThemeView::seperator();
    chart.proportion = 0.5;
}

void EXSWaplineChartView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // With the default empty frame the chart starts at zero size and gets its real one only here.
    chartView->setFrame(bounds());
}

double EXSWaplineChartView::chartValue(const std::string& text) {
    std::string_view digits = text;
    // from_chars accepts a leading minus but no plus. With the sign removed, "+0.01" gives 0.01;
    // "0.01%" and "12abc" stop before their end and give 0, as does an empty text.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "nan" and "inf" read as numbers but cannot be placed on the axis.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return 0;
    return value;
}

void EXSWaplineChartView::configChartView(const std::vector<EXContractInfoDetailCellModel>& data) {
    valuesArray.clear();
    dateString.clear();
    // Views left in the chart by the former drawing are removed before show draws again.
    Keelbase::clearSubViews(*chartView);
    std::vector<MirovValue> series;
    series.reserve(data.size());
    for (const auto& point : data) {
        // A value that cannot be read still adds a 0, so values and time labels keep the same
        // length and index.
        valuesArray.push_back(chartValue(point.right));
        dateString.push_back(point.left);
        series.emplace_back(valuesArray.back());
    }
    chartView->leftDataArr = {std::move(series)};
    chartView->dataArrOfX = dateString;
    chartView->show();
}

}  // namespace Swap
