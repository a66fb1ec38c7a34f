/*
 * Draws a series as a line with a gradient below it. Two shape layers share the geometry: one
 * strokes the line, the other masks the gradient to the area under it. Each drawing replaces the
 * layers and brings back the default colours, so call setLineColor after drawLine.
 */
#include "tradehall/base/kit/views/controls/XSHLineChartView.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

using platform::CGFloat;
using platform::CGPoint;

std::shared_ptr<XSHLineChartView> XSHLineChartView::create(const platform::CGRect& frame) {
    return std::make_shared<XSHLineChartView>(frame);
}

XSHLineChartView::XSHLineChartView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(platform::UIColor::whiteColor());
    setupLayers();
    attachLayers();
}

void XSHLineChartView::attachLayers() {
    // The gradient goes in first, so the line lies on top of it.
    layer()->addSublayer(granLayer);
    granLayer->setMask(maskLayer);
    layer()->addSublayer(shapeLayer);
}

void XSHLineChartView::setupLayers() {
    const auto frame = bounds();
    granLayer = platform::CAGradientLayer::layer();
    granLayer->setFrame(frame);
    granLayer->setColors({Keelbase::ThemeView::highlight(), Keelbase::ThemeView::bg()});
    granLayer->setLocations({0, 1});
    granLayer->setStartPoint({0, 0});
    granLayer->setEndPoint({0, 1});

    maskLayer = platform::CAShapeLayer::layer();
    maskLayer->setFrame(granLayer->bounds());
    // A mask uses only the alpha of its fill, so 0.5 shows the gradient at half strength.
    maskLayer->setFillColor(Keelbase::ThemeView::highlight()->withAlphaComponent(0.5));

    shapeLayer = platform::CAShapeLayer::layer();
    shapeLayer->setFrame(frame);
    shapeLayer->setStrokeColor(Keelbase::ThemeView::highlight());
    shapeLayer->setLineWidth(0.5);
    shapeLayer->setFillColor(platform::UIColor::clearColor());
}

// Moves the frames but keeps the paths, so a new size needs another drawLine.
void XSHLineChartView::resetLayers() {
    granLayer->setFrame(bounds());
    shapeLayer->setFrame(bounds());
    maskLayer->setFrame(granLayer->bounds());
}

void XSHLineChartView::drawLine(const std::vector<double>& xs, const std::vector<double>& ys) {
    // Iterates over a copy, since removing a layer changes the list.
    const auto old = layer()->sublayers();
    for (const auto& sub : old) sub->removeFromSuperlayer();
    setupLayers();
    attachLayers();

    const std::size_t n = std::min(xs.size(), ys.size());
    // The old drawing is already gone here, so too few points or a value that is not finite leave
    // an empty chart.
    if (n < 2) return;
    if (!std::all_of(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(n),
                     [](double v) { return std::isfinite(v); })) {
        return;
    }
    const auto [lo, hi] = std::minmax_element(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(n));
    const double minimum = *lo;
    const double maximum = *hi;
    const CGFloat width = frame().size.width;
    const CGFloat height = frame().size.height;
    const CGFloat step = width / static_cast<CGFloat>(n - 1);
    const bool flat = maximum - minimum <= 0;
    // Width 100, height 40 and values 1, 3, 2 give step 50 and scale 20, hence the points (0, 40),
    // (50, 0) and (100, 20). A flat series would divide by zero.
    const CGFloat scale = flat ? 0 : height / (maximum - minimum);
    auto yOf = [&](double v) { return flat ? height / 2 : scale * (maximum - v); };

    platform::CGPath line;
    line.moveTo({0, yOf(ys[0])});
    for (std::size_t i = 0; i < n; ++i) line.addLineTo({step * static_cast<CGFloat>(i), yOf(ys[i])});
    shapeLayer->setPath(line);

    // Extends the line down to the bottom edge and back to the left to enclose the fill.
    platform::CGPath area = line;
    area.addLineTo({step * static_cast<CGFloat>(n - 1), height});
    area.addLineTo({0, height});
    area.closeSubpath();
    maskLayer->setPath(area);
}

void XSHLineChartView::setLineColor(const std::shared_ptr<platform::UIColor>& color) {
    granLayer->setColors({color, Keelbase::ThemeView::bg()});
    maskLayer->setFillColor(color->withAlphaComponent(0.5));
    shapeLayer->setStrokeColor(color);
}

}  // namespace Tradehall
