/*
 * Turns a range of chart items into layers placed in a section's coordinates, as lines, candles,
 * columns, bars or dots. Each drawing pass starts with reuse_.begin(), works out the slot width
 * and offset with lineSlots, maps values to points, and gathers paths into pooled layers. Those
 * layers are listed in drawing order, extreme-value markers are added last where the series has
 * them, and finishPass installs the list in the result layer. Scratch paths and layers live in
 * reuse_ and carry over between passes, so a pass has to take them in the same order each time to
 * find its earlier layers again.
 */
#include "swap/chart/COChartModel.hpp"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/COSection.hpp"

namespace Swap {

using platform::CGPath;
using platform::CGPoint;
using platform::CGRect;
using platform::UIColor;

namespace {

std::shared_ptr<platform::CAShapeLayer> newModelLayer() {
    return COShapeLayer::layer();
}

double modelScreenScale() {
    return platform::UIScreen::mainScreen().scale();
}

// Where the drawing loops put a point, worked out as `COSection::getLocalY`
// and `COChartModel::slotX` work it (the same sums in the same order, so the
// same numbers to the bit), with the section's terms read once per pass
// instead of two calls per point.
struct COPointPlacer {
    // The section's numbers are copied here, so a change to its frame, padding or axis during a
    // pass does not reach the points still to be placed.
    COPointPlacer(const COSection& s, double pw, double offset, std::size_t start)
        : flat(s.yAxis.max == s.yAxis.min),
          bottom(s.frame.maxY() - s.padding.bottom),
          height(s.frame.height() - s.padding.top - s.padding.bottom),
          span(s.yAxis.max - s.yAxis.min),
          min(s.yAxis.min),
          left(s.frame.minX() + s.padding.left),
          pw(pw),
          offset(offset),
          start(start) {}
    // Larger values get smaller y, as y grows downwards. With bottom 100, height 80, min 10 and
    // span 20, the value 20 lands at 100 - 10 * 80 / 20 = 60. A flat axis has span 0, so it
    // answers 0 and skips the division.
    double y(double value) const { return flat ? 0 : bottom - (value - min) * height / span; }
    // The index must not be below start, because the unsigned difference would wrap. With left 0,
    // pw 8 and offset 4, the third slot begins at 16 - 4 = 12.
    double x(std::size_t i) const { return left + pw * static_cast<double>(i - start) - offset; }

    bool flat;
    double bottom, height, span, min, left, pw, offset;
    std::size_t start;
};

}  // namespace

COChartModel::COChartModel()
    : upStyle{UIColor::greenColor(), true},
      downStyle{UIColor::redColor(), true},
      titleColor(chartThemeColor("kline.viewbg")) {}

// Delegating first gives the members without a parameter their usual defaults; the body then
// overwrites the styles and title colour set there.
COChartModel::COChartModel(COChartStyle up, COChartStyle down, std::string t, std::shared_ptr<UIColor> tc,
                           COChartItems d, int dec, double ext)
    : COChartModel() {
    upStyle = std::move(up);
    downStyle = std::move(down);
    title = std::move(t);
    titleColor = std::move(tc);
    datas = std::move(d);
    decimal = dec;
    plotPaddingExt = ext;
}

COChartItemPtr COChartModel::at(std::size_t index) const {
    return at(index, keyId());
}

// The item is the shared one, not a copy, and its `value` is overwritten with the entry for this
// id. Asking again with another id changes what earlier holders of the same pointer read, so use
// `value` before the next call. An index past the end gives null.
COChartItemPtr COChartModel::at(std::size_t index, COKeyId id) const {
    if (index >= datas.size()) return nullptr;
    auto& p = datas[index];
    p->value = p->ext(id);
    return p;
}

// The base has no shape of its own and answers an empty layer for any range; the derived models
// draw.
std::shared_ptr<platform::CAShapeLayer> COChartModel::drawSerie(std::size_t, std::size_t, bool) {
    return newModelLayer();
}

// The last argument is the padding share of a slot: at 0.165 a slot 10 wide leaves 1.65 free on
// each side and a column 6.7 wide. The key decides which items get drawn, since "Volume" takes
// them all.
std::shared_ptr<COColumnModel> COChartModel::getVolume(COChartStyle up, COChartStyle down, const std::string& k) {
    auto model = std::make_shared<COColumnModel>(std::move(up), std::move(down), "", appThemeColor("label.colorLite"),
                                                 COChartItems{}, 2, 0.165);
    model->title = chartBundleText("Vol");
    model->key = k;
    return model;
}

// Needs start < end: n is an unsigned difference and also the divisor. The drawing methods return
// before this call when the range is empty.
COChartModel::Slots COChartModel::lineSlots(const COSection& s, std::size_t start, std::size_t end) const {
    Slots slots;
    const std::size_t n = end - start, count = datas.size();
    const double width = s.frame.width() - s.padding.left - s.padding.right;
    const bool stretched = static_cast<int>(count) >= minDataCount;
    switch (kind()) {
        case Kind::bar: {
            slots.pw = width / static_cast<double>(n);
            // Few items would give very wide slots, so past maxPlotWidth the normal width takes
            // over. With a width of 300, 100 items get 3 each, while 2 items would get 150 and
            // fall back if the maximum is smaller. The right offset is then dropped too.
            const bool replaced = slots.pw > maxPlotWidth;
            if (replaced) slots.pw = normalPlotWidth;
            slots.offset = !replaced && end == count ? rightOffset : 0;
            break;
        }
        case Kind::round:
            slots.pw = width / static_cast<double>(n);
            break;
        default:
            // Here the total number of items decides, not the number in view: below minDataCount
            // the points keep the normal spacing and are not spread over the full width. The right
            // offset applies just when the range ends at the newest item.
            slots.pw = stretched ? width / static_cast<double>(n) : normalPlotWidth;
            slots.offset = stretched && end == count ? rightOffset : 0;
            break;
    }
    // The floor keeps a gap between neighbours in narrow slots: with a share of 0.165, a slot 10
    // wide pads 1.65, but one 1 wide pads 0.25 where the share alone would give 0.165.
    slots.pad = std::max(slots.pw * plotPaddingExt, 0.25);
    return slots;
}

// Has to stay the same sum as COPointPlacer::x, or the models using one would drift sideways from
// those using the other.
double COChartModel::slotX(const COSection& s, const Slots& slots, std::size_t i, std::size_t start) const {
    return s.frame.minX() + s.padding.left + slots.pw * static_cast<double>(i - start) - slots.offset;
}

std::string COChartModel::guideText(double value, const COSection& s) const {
    // Comparing bits makes the match exact: 0.0 and -0.0 are separate entries, and a NaN can find
    // its own text again, which == would never allow.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (const auto& known : guideTexts_)
        if (known.bits == bits && known.decimal == s.decimal) return known.text;
    std::string text = platform::NumberText::description(value);
    if (s.decimal != 0) text = chartDecimalString1(platform::NumberText::plainDecimal(text), s.decimal);
    // Sixteen entries are enough to keep the linear search short. The text is returned by value,
    // so clearing the list leaves no caller with a dangling reference.
    if (guideTexts_.size() >= 16) guideTexts_.clear();
    guideTexts_.push_back({bits, s.decimal, text});
    return text;
}

// The result is read after placing because chartPlaceSublayers may have put a fresh layer in
// reuse_.result. Early returns come through here too, with nothing pushed since begin().
std::shared_ptr<platform::CAShapeLayer> COChartModel::finishPass() {
    chartPlaceSublayers(reuse_.result, reuse_.resultPlaced);
    return reuse_.result;
}

void COChartModel::addMarkers(const COSection& s, double maxValue, CGPoint maxPoint, double minValue,
                              CGPoint minPoint) {
    // Each marker has its own set of layers, 0 for the maximum and 1 for the minimum, so building
    // one does not disturb the other. The values 0 and DBL_MAX are where the drawing loops start
    // and mean that no extreme was found.
    auto& guides = reuse_.guides;
    if (showMaxVal && maxValue != 0)
        reuse_.markers.push_back(buildGuideValue(guides[0], guideText(maxValue, s), s, maxPoint, COChartItemTrend::up));
    if (showMinVal && minValue != DBL_MAX)
        reuse_.markers.push_back(
            buildGuideValue(guides[1], guideText(minValue, s), s, minPoint, COChartItemTrend::down));
    // Appended behind the series' own layers, so the markers lie on top of them.
    reuse_.resultPlaced.insert(reuse_.resultPlaced.end(), reuse_.markers.begin(), reuse_.markers.end());
}

std::shared_ptr<platform::CAShapeLayer> COChartModel::drawGuideValue(const std::string& value, const COSection& s,
                                                                     CGPoint point, COChartItemTrend trend) const {
    // The parts are local, but the returned pointer is copied before they go, and the container
    // holds on to the sublayers it shows.
    GuideLayers fresh;
    return buildGuideValue(fresh, value, s, point, trend);
}

// Lays a value label beside a point, joined to it by the shape the style asks for. The layers of
// `parts` are kept for all styles, but just those pushed to `placed` are shown. The order of
// pushing is the order of drawing, so the text comes last.
const COShapeLayerPtr& COChartModel::buildGuideValue(GuideLayers& parts, const std::string& value, const COSection& s,
                                                     CGPoint point, COChartItemTrend trend) const {
    parts.placed.clear();
    // The huge constraint keeps the value from being wrapped, so the size is that of the plain
    // text.
    const auto size = ch_newSizeWithConstrained(value, s.labelFont, {1e9, 1e9});
    const double tw = size.width, th = size.height, x = point.x, y = point.y;
    double lx = 0, d = 0;
    // The label turns towards the middle of the section so it does not run off the side. With a
    // frame 300 wide, a point at x 140 and text 40 wide, 160 > 150 sends it left: lx is 80, the
    // text ends at 120 and d is -1.
    if (x + 20 > s.frame.width() / 2) {
        lx = x - 20 - tw;
        d = -1;
    } else {
        lx = x + 20;
        d = 1;
    }
    std::shared_ptr<UIColor> c = upStyle.color;
    // The sign e points away from the series: -1 puts the shapes above a maximum, 1 puts them
    // below a minimum. t is the top of the tag's box, and m is what the text's height is worked
    // out from.
    double e = -1, t = 0, m = 0;
    switch (trend) {
        case COChartItemTrend::up:
            t = y - (th + 10);
            m = y - (th + 5);
            break;
        case COChartItemTrend::down:
            c = downStyle.color;
            e = 1;
            t = y;
            m = y + 5;
            break;
        case COChartItemTrend::equal:
            break;
    }
    const auto& style = ultimateValueStyle;
    bool showText = true;
    switch (style.kind) {
        case COUltimateValueStyle::Kind::arrow: {
            const auto& line = parts.line;
            CGPath path;
            path.moveTo({x, y - e});
            // d sends the short line towards the label: from x 140 with d -1 it ends at 130, ten
            // short of a text that ends at 120.
            path.addLineTo({x + 10 * d, y - e});
            chartSetPath(*line, std::move(path));
            chartSetStrokeColor(*line, style.color);
            chartSetFillColor(*line, nullptr);
            parts.placed.push_back(line);
            break;
        }
        case COUltimateValueStyle::Kind::circle: {
            const auto& circle = parts.circle;
            CGPath path;
            // The ring is 6 across and centred on the point. Its background fill hides the series
            // beneath it, while the stroke takes the colour of the trend.
            path.addEllipseInRect({x - 3, y - 3, 6, 6});
            chartSetPath(*circle, std::move(path));
            chartSetLineWidth(*circle, lineWidth);
            chartSetFillColor(*circle, s.backgroundColor);
            chartSetStrokeColor(*circle, c);
            parts.placed.push_back(circle);
            showText = style.showText;
            break;
        }
        case COUltimateValueStyle::Kind::tag: {
            const auto& triangle = parts.triangle;
            CGPath tri;
            tri.moveTo({x, y + 10 * e});
            // One corner stays at the point's x and the other two lie 20 towards the label, inside
            // the box. With x 140 and text 40 wide to the left, the triangle covers 120 to 140 and
            // the box 70 to 130, so the two join without a gap.
            tri.addLineTo({x + 20 * d, y + 10 * e});
            tri.addLineTo({x + 20 * d, y + 30 * e});
            tri.closeSubpath();
            chartSetPath(*triangle, std::move(tri));
            chartSetFillColor(*triangle, c);
            parts.placed.push_back(triangle);
            const auto& box = parts.box;
            CGPath rect;
            const CGRect r{lx - 10, t, tw + 20, th + 10};
            // The radius may not pass half of either side, or neighbouring arcs would overlap.
            // Text 40 by 12 gives a box 60 by 22, so the radius is 11 and the ends are fully
            // round.
            const double radius = std::min({20.0, r.width() / 2, r.height() / 2});
            rect.moveTo({r.minX() + radius, r.minY()});
            rect.addArcToPoint({r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, radius);
            rect.addArcToPoint({r.maxX(), r.maxY()}, {r.minX(), r.maxY()}, radius);
            rect.addArcToPoint({r.minX(), r.maxY()}, {r.minX(), r.minY()}, radius);
            rect.addArcToPoint({r.minX(), r.minY()}, {r.maxX(), r.minY()}, radius);
            rect.closeSubpath();
            chartSetPath(*box, std::move(rect));
            chartSetFillColor(*box, c);
            parts.placed.push_back(box);
            break;
        }
        case COUltimateValueStyle::Kind::none:
            showText = false;
            break;
    }
    if (showText) {
        const auto& text = parts.text;
        const double ty = e < 0 ? m + th + 4 : m - th - 4;
        chartSetFrame(*text, CGRect{lx, ty, tw, th});
        text->setChartText(value, style.color, s.labelFont);
        // Off a tag the value lies on the chart's own colour: a candle beside it runs under it.
        const bool onTag = style.kind == COUltimateValueStyle::Kind::tag;
        text->setBackgroundColor(!onTag && s.backgroundColor ? s.backgroundColor : UIColor::clearColor());
        text->setContentsScale(modelScreenScale());
        parts.placed.push_back(text);
    }
    // When the style changes, the set of parts differs and the container is exchanged, so callers
    // must take the returned pointer and not one kept from before.
    chartPlaceSublayers(parts.container, parts.placed);
    return parts.container;
}

// --- Line ---

std::shared_ptr<platform::CAShapeLayer> COLineModel::drawSerie(std::size_t start, std::size_t end, bool) {
    // Must come before anything is taken from the pools, and before the early return, so that an
    // empty pass does not inherit the last one's list.
    reuse_.begin();
    // The locked pointer keeps the section alive until the pass ends; the model itself holds it
    // weakly.
    const auto section = this->section.lock();
    if (!section || start >= end) return finishPass();
    const auto& s = *section;
    const Slots slots = lineSlots(s, start, end);
    const COPointPlacer place(s, slots.pw, slots.offset, start);
    const COKeyId id = keyId();
    const bool timeline = key == "Timeline_Timeline";
    const std::size_t last = std::min(end, datas.size());
    auto& points = reuse_.points;
    // The range may start beyond the data: with start 50 and 40 items, last is 40 and the unsigned
    // difference would wrap, hence the test. The size is an upper bound, and just the first
    // `drawn` entries are valid.
    points.resize(last > start ? last - start : 0);
    std::size_t drawn = 0, firstDrawn = 0, lastDrawn = 0;
    double maxValue = 0, minValue = DBL_MAX;
    CGPoint maxPoint, minPoint;
    for (std::size_t i = start; i < last; ++i) {
        const double* const value = datas[i]->extVal.find(id);
        // An item without a value is skipped, not drawn as zero, so the line runs straight from
        // the point before the gap to the one after it.
        if (!value) continue;
        const double v = *value;
        const CGPoint at{place.x(i) + slots.pw / 2, place.y(v)};
        if (drawn == 0) firstDrawn = i;
        lastDrawn = i;
        points[drawn++] = at;
        if (v > maxValue) {
            maxValue = v;
            maxPoint = at;
        }
        if (v < minValue) {
            minValue = v;
            minPoint = at;
        }
    }
    const bool started = drawn > 0;
    // Built straight into the scratch path: the layer keeps its own when they are equal.
    CGPath& line = reuse_.paths[0];
    // With no points the path stays empty and is still handed to the layer, which removes the line
    // of the previous pass.
    if (started) line.moveTo(points[0]);
    for (std::size_t n = 1; n < drawn; ++n) line.addLineTo(points[n]);
    // Only the time line fills the area under it.
    CGPath area;
    std::shared_ptr<platform::CALayer> dot;
    if (timeline && started) {
        // The outline starts on the section's lower edge under the first point, so the fill
        // reaches down to it and not just to the line.
        area.moveTo({points[0].x, s.frame.maxY()});
        for (std::size_t n = 0; n < drawn; ++n) area.addLineTo(points[n]);
        // The dot marks the newest item and so is left out when the view is scrolled back. Its 4
        // by 4 frame with a corner radius of 2 makes a circle around the last point.
        if (lastDrawn == datas.size() - 1) {
            const CGPoint at = points[drawn - 1];
            dot = platform::CALayer::layer();
            dot->setFrame(CGRect{at.x - 2, at.y - 2, 4, 4});
            dot->setCornerRadius(2);
            dot->setMasksToBounds(true);
            dot->setBackgroundColor(chartThemeColor("kline.viewhighlight"));
        }
    }
    // Pushed ahead of the line, so the line is drawn over the dot.
    if (dot) reuse_.resultPlaced.push_back(dot);
    const auto& lineLayer = reuse_.shapes.next();
    chartSetPath(*lineLayer, line);
    chartSetStrokeColor(*lineLayer, upStyle.color);
    // The test is on alpha, not on the pointer, so a fill that is already fully transparent is
    // kept. A filled line layer would close the curve and colour the space inside it.
    if (!lineLayer->fillColor() || lineLayer->fillColor()->alpha() != 0) lineLayer->setFillColor(UIColor::clearColor());
    chartSetLineWidth(*lineLayer, lineWidth);
    if (lineLayer->lineCap() != platform::CGLineCap::round) lineLayer->setLineCap(platform::CGLineCap::round);
    if (lineLayer->lineJoin() != platform::CGLineJoin::bevel) lineLayer->setLineJoin(platform::CGLineJoin::bevel);
    reuse_.resultPlaced.push_back(lineLayer);
    // The outline normally ends at the lower right corner inside the padding. When the first point
    // drawn is already the last slot, as with end 100 and firstDrawn 99, it drops straight down
    // from that point instead.
    if (timeline && started && firstDrawn < end - 1)
        area.addLineTo({s.frame.maxX() - s.padding.right, s.frame.maxY()});
    else if (timeline && started)
        area.addLineTo({area.currentPoint().x, s.frame.maxY()});
    if (timeline && started) {
        auto gradient = platform::CAGradientLayer::layer();
        // The frame begins at 0, 0 so that the mask, whose path is in the chart's coordinates,
        // lines up with the curve. Another origin would shift the filled area.
        gradient->setFrame(CGRect{0, 0, s.frame.width(), s.frame.maxY()});
        gradient->setColors({chartThemeColor("kline.viewhighlight50"), UIColor::clearColor()});
        gradient->setStartPoint({0, 0});
        // Gradient points are fractions of the layer: with maxY 200 the colour has faded to clear
        // at y 120 and the rest stays empty.
        gradient->setEndPoint({0, 0.6});
        gradient->setOpacity(0.8f);
        auto mask = newModelLayer();
        mask->setPath(area);
        // A mask counts by its alpha alone, so the cyan never shows. Its 0.5 together with the
        // layer's opacity of 0.8 leaves the gradient at most 0.4 of its strength.
        mask->setFillColor(UIColor::cyanColor()->colorWithAlphaComponent(0.5));
        mask->setStrokeColor(UIColor::clearColor());
        mask->setLineWidth(lineWidth);
        mask->setLineCap(platform::CGLineCap::round);
        mask->setLineJoin(platform::CGLineJoin::bevel);
        gradient->setMask(mask);
        reuse_.resultPlaced.push_back(gradient);
    }
    addMarkers(s, maxValue, maxPoint, minValue, minPoint);
    return finishPass();
}

// --- Candle ---

void COCandleModel::drawBuySell(platform::CALayer& inView, CGPoint point, bool top, const std::string& text,
                                const std::shared_ptr<UIColor>& fillcollor) {
    // The triangle's tip sits on the point and sign sends the rest up or down. On top with y 100,
    // the triangle spans 94 to 100 and the box 83 to 95, overlapping by one so no gap shows
    // between them.
    const double x = point.x, y = point.y, sign = top ? -1 : 1;
    CGPath tri;
    tri.moveTo({x, y});
    tri.addLineTo({x - 3, y + sign * 6});
    tri.addLineTo({x + 3, y + sign * 6});
    tri.closeSubpath();
    const double boxTop = top ? y - 17 : y + 5;
    CGPath box;
    const CGRect r{x - 6, boxTop, 12, 12};
    box.moveTo({r.minX() + 2, r.minY()});
    box.addArcToPoint({r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, 2);
    box.addArcToPoint({r.maxX(), r.maxY()}, {r.minX(), r.maxY()}, 2);
    box.addArcToPoint({r.minX(), r.maxY()}, {r.minX(), r.minY()}, 2);
    box.addArcToPoint({r.minX(), r.minY()}, {r.maxX(), r.minY()}, 2);
    box.closeSubpath();
    auto shape = [&](const CGPath& path) {
        auto layer = newModelLayer();
        layer->setPath(path);
        layer->setFillColor(fillcollor);
        layer->setLineJoin(platform::CGLineJoin::round);
        layer->setLineCap(platform::CGLineCap::round);
        return layer;
    };
    auto label = COTextLayer::layer();
    label->setFrame(CGRect{x - 5, boxTop + 1, 10, 10});
    label->setAlignmentMode(platform::CATextLayerAlignmentMode::center);
    label->setWrapped(true);
    label->setTruncationMode(platform::CATextLayerTruncationMode::middle);
    label->setForegroundColor(UIColor::whiteColor());
    label->setFont(platform::UIFont::systemFontOfSize(10));
    label->setFontSize(10);
    label->setString(text);
    label->setContentsScale(modelScreenScale());
    // The order matters: the letter has to come after the box that would otherwise cover it.
    inView.addSublayer(shape(box));
    inView.addSublayer(shape(tri));
    inView.addSublayer(label);
}

// Draws candles in runs and follows the highest and lowest price of the range for the markers.
// Besides building layers it writes the section's lastPointEndx, which is why the section is not
// taken as const here.
std::shared_ptr<platform::CAShapeLayer> COCandleModel::drawSerie(std::size_t start, std::size_t end, bool) {
    reuse_.begin();
    const auto section = this->section.lock();
    if (!section || start >= end) return finishPass();
    auto& s = *section;
    const Slots slots = lineSlots(s, start, end);
    const COPointPlacer place(s, slots.pw, slots.offset, start);
    const COKeyId id = keyId();
    // Under the key "Candle" all items are drawn; under another key an item also needs a value for
    // the id.
    const bool all = key == "Candle";
    auto& reuse = reuse_;
    // The wicks and the bodies of each colour are one path apiece, so a pass
    // sets four layers whatever the number of candles. Marks cut the run: a
    // mark lies over the candles before it and under those after it.
    CGPath* const wicks = &reuse.paths[0];
    // Paths 0 and 1 are the wicks and 2 and 3 the bodies, rising first in each pair, so `down` as
    // 0 or 1 picks the colour in both.
    CGPath* const bodies = &reuse.paths[2];
    // Takes four layers in a fixed order, wicks before the bodies that cover them. Since runs
    // always take four, a pooled layer keeps its role even when the number of marks changes.
    // chartSetPath leaves all four paths empty, ready for the next run.
    const auto placeRun = [&] {
        for (int down = 0; down < 2; ++down) {
            // The reference points into the pool's vector, which may move when it grows, so the
            // layer is finished and copied into `placed` before the next one is asked for.
            const auto& wick = reuse.shapes.next();
            chartSetStrokeColor(*wick, down ? downStyle.color : upStyle.color);
            chartSetPath(*wick, wicks[down]);
            reuse.placed.push_back(wick);
        }
        for (int down = 0; down < 2; ++down) {
            const auto& color = down ? downStyle.color : upStyle.color;
            const auto& body = reuse.shapes.next();
            chartSetStrokeColor(*body, color);
            chartSetFillColor(*body, color);
            chartSetLineWidth(*body, lineWidth);
            chartSetPath(*body, bodies[down]);
            reuse.placed.push_back(body);
        }
    };
    double maxValue = 0, minValue = DBL_MAX;
    CGPoint maxPoint, minPoint;
    const std::size_t last = std::min(end, datas.size());
    for (std::size_t i = start; i < last; ++i) {
        const auto& p = *datas[i];
        if (!all && !p.extVal.find(id)) continue;
        const double x0 = place.x(i), xc = x0 + slots.pw / 2, pad = slots.pad;
        // Overwritten by each later candle, so it ends as the right edge of the last one drawn.
        // Slots wholly left of 0 do not count.
        if (x0 + slots.pw > 0) s.lastPointEndx = x0 + slots.pw;
        const auto trend = p.trend();
        const int down = trend == COChartItemTrend::down ? 1 : 0;
        const double yHigh = place.y(p.highPrice), yLow = place.y(p.lowPrice);
        const double yOpen = place.y(p.openPrice), yClose = place.y(p.closePrice);
        CGPath& wick = wicks[down];
        if (drawShadow) {
            wick.moveTo({xc, yHigh});
            wick.addLineTo({xc, yLow});
        }
        // An equal item has no body to fill, so it gets a flat dash at its open price in the wick
        // path. It counts as not falling and therefore takes the rising colour.
        if (trend == COChartItemTrend::equal) {
            wick.moveTo({x0 + pad, yOpen});
            wick.addLineTo({x0 + slots.pw - pad, yOpen});
        } else {
            // The top edge is the close for a rising candle and the open for a falling one, which
            // keeps the height positive. An open at y 80 and a close at y 60 give a top of 60 and
            // a height of 20.
            bodies[down].addRect(trend == COChartItemTrend::up
                                     ? CGRect{x0 + pad, yClose, slots.pw - 2 * pad, yOpen - yClose}
                                     : CGRect{x0 + pad, yOpen, slots.pw - 2 * pad, yClose - yOpen});
        }
        if (p.highPrice > maxValue) {
            maxValue = p.highPrice;
            maxPoint = {xc, yHigh};
        }
        if (p.lowPrice < minValue) {
            minValue = p.lowPrice;
            minPoint = {xc, yLow};
        }
        if (p.buySellPointShow) {
            // Marks are few and made afresh.
            placeRun();
            // This layer is just a holder: its sublayers are copied into the run's list and it is
            // then dropped. As marks are new objects each time, a pass that shows some always
            // rebuilds the inner container.
            auto marks = newModelLayer();
            // The mark stands 3 clear of the wick: a high at y 100 puts the tip at 97 and the box
            // from 80 to 92.
            if (p.buySellKlineShowTop) drawBuySell(*marks, {xc, yHigh - 3}, true, "S", chartDownColor());
            if (p.buySellKlineShowBottom) drawBuySell(*marks, {xc, yLow + 3}, false, "B", chartUpColor());
            reuse.placed.insert(reuse.placed.end(), marks->sublayers().begin(), marks->sublayers().end());
        }
    }
    // Places the candles after the last mark, or all of them when there is none. If a mark fell on
    // the last candle, these four layers get empty paths, which clears what they showed before.
    placeRun();
    // Has to come before the push below: placing may exchange `inner` for a fresh layer, already
    // put in the old one's place in the result. finishPass then finds the list unchanged and
    // leaves the result alone.
    chartPlaceSublayers(reuse.inner, reuse.placed);
    reuse.resultPlaced.push_back(reuse.inner);
    // With the right offset the marked extreme may lie left of the view:
    // find it again among the points surely in view.
    if (slots.offset > 0 && maxValue != 0 && minValue != DBL_MAX) {
        // Just an extreme left of the view is searched again; the other keeps its value and point.
        // If the search finds nothing, the start value remains and addMarkers leaves that marker
        // out.
        const bool resetMin = minPoint.x < 0, resetMax = maxPoint.x < 0;
        if (resetMin) minValue = DBL_MAX;
        if (resetMax) maxValue = 0;
        if (resetMin || resetMax) {
            // Rounds up to whole slots, so a partly hidden one is skipped too: an offset of 20
            // with slots 8 wide is 2.5 slots, and the search starts 3 items later.
            const std::size_t first = start + static_cast<std::size_t>(std::ceil(rightOffset / slots.pw));
            // No clamp to the data is needed, because lineSlots gives an offset just when end
            // equals the number of items.
            for (std::size_t i = first; i < end; ++i) {
                const auto& p = *datas[i];
                const double x = s.frame.minX() + s.padding.left + slots.pw * static_cast<double>(i - first);
                if (resetMax && p.highPrice > maxValue) {
                    maxValue = p.highPrice;
                    maxPoint = {x + slots.pw / 2, s.getLocalY(p.highPrice)};
                }
                if (resetMin && p.lowPrice < minValue) {
                    minValue = p.lowPrice;
                    minPoint = {x + slots.pw / 2, s.getLocalY(p.lowPrice)};
                }
            }
        }
    }
    addMarkers(s, maxValue, maxPoint, minValue, minPoint);
    return finishPass();
}

// --- Column ---

std::shared_ptr<platform::CAShapeLayer> COColumnModel::drawSerie(std::size_t start, std::size_t end, bool) {
    reuse_.begin();
    const auto section = this->section.lock();
    if (!section || start >= end) return finishPass();
    const auto& s = *section;
    const Slots slots = lineSlots(s, start, end);
    const COKeyId id = keyId();
    const bool all = key == "Volume";
    const COPointPlacer place(s, slots.pw, slots.offset, start);
    // All columns share this lower edge, the height of the axis' base value.
    const double base = place.y(s.yAxis.baseValue);
    auto& reuse = reuse_;
    // Each column's left and top, and whether it falls.
    const std::size_t last = std::min(end, datas.size());
    auto& points = reuse.points;
    auto& falls = reuse.falls;
    points.resize(last > start ? last - start : 0);
    falls.resize(points.size());
    std::size_t count = 0;
    for (std::size_t i = start; i < last; ++i) {
        const auto& p = *datas[i];
        if (!all && !p.extVal.find(id)) continue;
        // Used as an index into the two paths below, so it has to be 0 or 1. An equal item counts
        // as rising.
        falls[count] = p.trend() == COChartItemTrend::down;
        // The height comes from `vol` whatever the key is; the id merely decides whether the item
        // is drawn.
        points[count++] = {place.x(i), place.y(p.vol)};
    }
    // The columns of each colour are one path.
    CGPath* const columns = &reuse.paths[0];
    for (std::size_t n = 0; n < count; ++n) {
        const CGPoint at = points[n];
        // Spans from the column's top down to the base: with base 200 and a top at 150 the height
        // is 50. The padding comes off both sides.
        columns[falls[n]].addRect({at.x + slots.pad, at.y, slots.pw - 2 * slots.pad, base - at.y});
    }
    for (int down = 0; down < 2; ++down) {
        const auto& style = down ? downStyle : upStyle;
        // Both colours take a layer even when one has no columns. That keeps the pool order fixed,
        // and the empty path removes columns left from the last pass.
        const auto& column = reuse.shapes.next();
        chartSetPath(*column, columns[down]);
        chartSetStrokeColor(*column, style.color);
        // A style that is not solid leaves the column as an outline, so whatever lies beneath it
        // shows through.
        if (style.isSolid)
            chartSetFillColor(*column, style.color);
        else if (!column->fillColor() || column->fillColor()->alpha() != 0)
            column->setFillColor(UIColor::clearColor());
        chartSetLineWidth(*column, lineWidth);
        reuse.placed.push_back(column);
    }
    chartPlaceSublayers(reuse.inner, reuse.placed);
    reuse.resultPlaced.push_back(reuse.inner);
    return finishPass();
}

// --- Bar ---

std::shared_ptr<platform::CAShapeLayer> COBarModel::drawSerie(std::size_t start, std::size_t end, bool) {
    reuse_.begin();
    const auto section = this->section.lock();
    if (!section || start >= end) return finishPass();
    const auto& s = *section;
    const Slots slots = lineSlots(s, start, end);
    const COKeyId id = keyId();
    const double base = s.getLocalY(s.yAxis.baseValue);
    auto& reuse = reuse_;
    for (std::size_t i = start; i < end; ++i) {
        auto* const p = pointAt(i);
        const auto value = p ? p->ext(id) : std::nullopt;
        // A missing item or value leaves its slot blank without moving the others, since x comes
        // from the index and not from a count of bars.
        if (!value) continue;
        const double v = *value;
        const double x0 = slotX(s, slots, i, start), y = s.getLocalY(v);
        const auto& bar = reuse.shapes.next();
        CGPath& path = reuse.paths[0];
        // The height is signed: with the base at y 100, a value at y 70 gives 30 and one at y 130
        // gives -30, which reaches back up to the base. The path is empty again after each
        // chartSetPath, so one scratch object serves all bars.
        path.addRect({x0 + slots.pad, y, slots.pw - 2 * slots.pad, base - y});
        chartSetPath(*bar, path);
        chartSetLineWidth(*bar, lineWidth);
        // The sign of the value picks the colour, and 0 takes the falling one.
        const auto& color = v > 0 ? upStyle.color : downStyle.color;
        chartSetStrokeColor(*bar, color);
        const std::shared_ptr<UIColor>* fill = &color;
        // Whether a bar is hollow depends on the next value, not on its sign: 3 followed by 5
        // looks at the rising style, 5 followed by 3 at the falling one. A hollow bar is filled
        // with the background colour. The last bar of the range has no next one to compare with
        // and stays solid.
        if (i + 1 < end) {
            auto* const next = pointAt(i + 1);
            const auto nextValue = next ? next->ext(id) : std::nullopt;
            if (nextValue) {
                const auto& style = v <= *nextValue ? upStyle : downStyle;
                if (!style.isSolid) fill = &s.backgroundColor;
            }
        }
        chartSetFillColor(*bar, *fill);
        reuse.placed.push_back(bar);
    }
    chartPlaceSublayers(reuse.inner, reuse.placed);
    reuse.resultPlaced.push_back(reuse.inner);
    return finishPass();
}

// --- Dots ---

std::shared_ptr<platform::CAShapeLayer> CORoundModel::drawSerie(std::size_t start, std::size_t end, bool) {
    reuse_.begin();
    const auto section = this->section.lock();
    if (!section || start >= end) return finishPass();
    const auto& s = *section;
    const Slots slots = lineSlots(s, start, end);
    const COKeyId id = keyId();
    auto& reuse = reuse_;
    double maxValue = 0, minValue = DBL_MAX;
    CGPoint maxPoint, minPoint;
    for (std::size_t i = start; i < end; ++i) {
        auto* const p = pointAt(i);
        const auto value = p ? p->ext(id) : std::nullopt;
        if (!value) continue;
        const double v = *value;
        const double x0 = slotX(s, slots, i, start), y = s.getLocalY(v);
        // The dot is as wide as the slot without its padding: a slot of 10 with a padding of 1.65
        // gives a diameter of 6.7.
        const double size = slots.pw - 2 * slots.pad;
        const auto& dot = reuse.shapes.next();
        CGPath& path = reuse.paths[0];
        path.addEllipseInRect({x0 + slots.pad, y, size, size});
        chartSetPath(*dot, path);
        chartSetLineWidth(*dot, lineWidth);
        // The close is compared with the dot's own value: a close of 12 over a value of 10 takes
        // the rising style, while equality takes the falling one.
        const auto& style = p->closePrice > v ? upStyle : downStyle;
        chartSetStrokeColor(*dot, style.color);
        chartSetFillColor(*dot, style.isSolid ? style.color : s.backgroundColor);
        reuse.placed.push_back(dot);
        // The point kept for the marker is the upper left corner of the dot's box, not its centre.
        if (v > maxValue) {
            maxValue = v;
            maxPoint = {x0 + slots.pad, y};
        }
        if (v < minValue) {
            minValue = v;
            minPoint = {x0 + slots.pad, y};
        }
    }
    chartPlaceSublayers(reuse.inner, reuse.placed);
    reuse.resultPlaced.push_back(reuse.inner);
    addMarkers(s, maxValue, maxPoint, minValue, minPoint);
    return finishPass();
}

}  // namespace Swap
