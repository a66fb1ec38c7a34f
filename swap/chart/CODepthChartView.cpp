/*
 * Draws an order depth chart with bids and asks side by side, and a marker with two info boxes at
 * the touched place. resetData pulls the points from the delegate, splits them by side and sums
 * their amounts; redraw then rebuilds the layers under drawLayer_ from what is loaded, so a change
 * of size needs no new load. Within redraw the frame settles the padding and the axis settles the
 * value range before anything is placed, since getLocalY depends on both. Touches go through the
 * same slot division as the drawing to find their entry.
 */
#include "swap/chart/CODepthChartView.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/chart/COChartFormat.hpp"

namespace Swap {

using platform::CGPath;
using platform::CGPoint;
using platform::CGRect;
using platform::UIColor;

namespace {

// The null fill leaves only the stroke visible. A pattern is set for the dash kind alone, so other
// kinds give a solid line; both callers leave out the lines when the kind is none.
void applyReference(platform::CAShapeLayer& layer, const COAxisReferenceStyle& style) {
    layer.setStrokeColor(style.color);
    layer.setFillColor(nullptr);
    if (style.kind == COAxisReferenceStyle::Kind::dash) layer.setLineDashPattern(style.pattern);
}

}  // namespace

// initUI calls shared_from_this(), which works only once a shared pointer owns the view, so it
// cannot run in the constructor.
std::shared_ptr<CODepthChartView> CODepthChartView::create(const CGRect& frame) {
    auto view = std::make_shared<CODepthChartView>(frame);
    view->initUI();
    return view;
}

// These colours and the font stand until setStyle replaces them.
CODepthChartView::CODepthChartView(const CGRect& frame)
    : platform::UIView(frame),
      bidColor{UIColor::greenColor(), UIColor::greenColor(), 1},
      askColor{UIColor::redColor(), UIColor::redColor(), 1},
      labelFont(chartMinimumRegularFont()),
      lineColor(UIColor::colorWithWhite(0.2, 1)),
      textColor(UIColor::colorWithWhite(0.8, 1)),
      drawLayer_(COShapeLayer::layer()) {}

void CODepthChartView::initUI() {
    layer()->addSublayer(drawLayer_);
    // The view owns the recognizers and they own these closures. A strong reference here would
    // form a cycle and keep the view alive for good.
    const std::weak_ptr<CODepthChartView> weak = std::static_pointer_cast<CODepthChartView>(shared_from_this());
    tap_ = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
        if (auto chart = weak.lock()) chart->doTapAction(g);
    });
    longPress_ = std::make_shared<platform::UILongPressGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
        if (auto chart = weak.lock()) chart->doLongAction(g);
    });
    for (const auto& g : std::vector<std::shared_ptr<platform::UIGestureRecognizer>>{tap_, longPress_}) {
        g->delegate = weak.lock();
        addGestureRecognizer(g);
    }
    // create() gets here before its caller can set a delegate, so the chart starts empty. The
    // points come with a later reloadData() or resetStyle().
    resetData();
}

// Copies the settings without loading or drawing; a null style leaves the old one in force. The
// left and right padding taken here may be overwritten by drawChartFrame on the next pass.
void CODepthChartView::setStyle(const COKLineChartStylePtr& s) {
    if (!s) return;
    style_ = s;
    setBackgroundColor(s->backgroundColor);
    padding = s->padding;
    lineColor = s->lineColor;
    textColor = s->textColor;
    labelFont = s->labelFont;
    showYAxisLabel = s->showYAxisLabel;
    isInnerYAxis = s->isInnerYAxis;
    enableTap = s->enableTap;
    showXAxisLabel = s->showXAxisLabel;
    borderWidth = s->borderWidth;
    bidColor = s->bidColor;
    askColor = s->askColor;
    bidChartOnDirection = s->bidChartOnDirection;
    enablePan = s->enablePan;
    options = s->options;
}

void CODepthChartView::reloadData() {
    resetData();
    redraw();
}

void CODepthChartView::resetStyle(const COKLineChartStylePtr& s) {
    // The points are loaded again because the style's direction decides the order in which
    // computeDepthValue sums them.
    setStyle(s);
    resetData();
    redraw();
}

void CODepthChartView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    redraw();
}

// --- Loading ---

void CODepthChartView::resetData() {
    // Both sides are emptied first, so without a delegate the chart holds no points and the two
    // decimal counts fall back to 4.
    bidItems.clear();
    askItems.clear();
    auto d = delegate.lock();
    plotCount = d ? d->numberOfPointsInDepthChart(*this) : 0;
    decimal = d ? d->depthChartOfDecimal(*this) : 4;
    numDecimal = d ? d->depthChartOfVolDecimal(*this) : 4;
    for (int i = 0; i < plotCount && d; ++i) {
        auto item = d->depthChartValueForPointAtIndex(*this, i);
        // A missing item is replaced by a default one rather than skipped. The two sides together
        // then hold exactly plotCount entries, which the slot width and the lookup in
        // setSelectedIndexByPoint rely on.
        if (!item) item = std::make_shared<COKDepthChartItem>();
        (item->type == COKDepthChartItemType::bid ? bidItems : askItems).push_back(item);
    }
    if (plotCount >= 1) {
        computeDepthValue(bidItems, COKDepthChartItemType::bid);
        computeDepthValue(askItems, COKDepthChartItemType::ask);
    }
}

// Turns single amounts into running totals, each including the item's own amount. When the
// delegate answers false, the items keep the depthAmount they came with.
void CODepthChartView::computeDepthValue(std::vector<COKDepthChartItemPtr>& items, COKDepthChartItemType type) {
    if (auto d = delegate.lock())
        if (d->depthChartOfNeedCalculateDepth(*this) == false) return;
    // The walking order is the assigned style's; without one the view's own.
    const auto direction = style_ ? style_->bidChartOnDirection : bidChartOnDirection;
    // With the direction left, asks are summed from first to last and bids from last to first;
    // otherwise the two orders swap. For left, bid amounts 5, 3, 2 become depths 10, 5, 2, and ask
    // amounts 1, 4 become 1, 5.
    const bool forward = (direction == COKDepthChartOnDirection::left) == (type == COKDepthChartItemType::ask);
    double sum = 0;
    if (forward) {
        for (auto& item : items) item->depthAmount = sum += item->amount;
    } else {
        for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->depthAmount = sum += (*it)->amount;
    }
}

// --- Drawing ---

void CODepthChartView::removeLayerView() {
    // Walks a copy, because removing a layer changes the list it came from.
    for (const auto& layer : std::vector(drawLayer_->sublayers())) layer->removeFromSuperlayer();
}

// The order sets what lies on top: the background first, then grid lines, curves and finally the
// label texts. That is why drawYAxis and drawChart return their labels instead of drawing them.
void CODepthChartView::redraw() {
    removeLayerView();
    drawChartFrame();
    initXYAxis();
    const auto yLabels = drawYAxis();
    drawXAxis();
    const auto priceLabels = drawChart();
    drawYAxisLabel(yLabels);
    drawXAxisLabel(priceLabels);
    // removeLayerView took the selection layers out as well. Choosing the last point again puts
    // them back while showInfo is set, with the height worked out from the new range.
    setSelectedIndexByPoint(selectedPoint);
    if (auto d = delegate.lock()) d->didFinishDepthChartRefresh(*this);
}

// Besides drawing the background and borders, this settles yAxisLabelWidth and the side padding
// that the later steps use, so it must run before them.
void CODepthChartView::drawChartFrame() {
    const CGRect b = bounds();
    auto background = COShapeLayer::layer();
    CGPath path;
    path.addRect(b);
    background->setPath(path);
    background->setFillColor(backgroundColor());
    drawLayer_->addSublayer(background);
    // The gradient covers the plain background, so it has to be added after it.
    if (appThemeIsNight()) {
        auto gradient = platform::CAGradientLayer::layer();
        gradient->setFrame(b);
        gradient->setColors({UIColor::hex(0x010101), UIColor::hex(0x111111)});
        drawLayer_->addSublayer(gradient);
    }
    auto d = delegate.lock();
    yAxisLabelWidth = d ? d->widthForYAxisLabelInDepthChart(*this).value_or(kYAxisLabelWidth) : kYAxisLabelWidth;
    // An outer axis reserves the label width on its own side. An inner axis draws over the plot
    // and leaves that side's padding as it was. The side without labels gets no padding.
    switch (showYAxisLabel) {
        case COYAxisShowPosition::left:
            if (!isInnerYAxis) padding.left = yAxisLabelWidth;
            padding.right = 0;
            break;
        case COYAxisShowPosition::right:
            padding.left = 0;
            if (!isInnerYAxis) padding.right = yAxisLabelWidth;
            break;
        case COYAxisShowPosition::none:
            padding.left = 0;
            padding.right = 0;
            break;
    }
    const double x = b.minX(), y = b.minY(), w = b.width(), h = b.height(), l = padding.left, r = padding.right;
    // The borders are thin filled rectangles, so their thickness comes from borderWidth and their
    // colour from the fill. A side with width 0 adds nothing.
    CGPath border;
    if (options.depthBottomBorder && borderWidth.bottom > 0) border.addRect({x + l, y + h, w - l, borderWidth.bottom});
    if (borderWidth.top > 0) border.addRect({x + l, y, w - l, borderWidth.top});
    if (borderWidth.left > 0) border.addRect({x + l, y, borderWidth.left, h});
    if (borderWidth.right > 0) border.addRect({x + w - r, y, borderWidth.right, h});
    auto borderLayer = COShapeLayer::layer();
    borderLayer->setPath(border);
    borderLayer->setLineWidth(lineWidth);
    borderLayer->setFillColor(lineColor);
    drawLayer_->addSublayer(borderLayer);
}

void CODepthChartView::initXYAxis() {
    // With no points the previous range stays as it was.
    if (bidItems.empty() && askItems.empty()) return;
    yAxis.decimal = decimal;
    // Both ends start at 0, so the range includes zero whatever the depths are. Depths of 20 to 80
    // give a range of 0 to 80, which the delegate's base value can only widen.
    yAxis.max = 0;
    yAxis.min = 0;
    for (const auto* side : {&bidItems, &askItems})
        for (const auto& item : *side) {
            yAxis.max = std::max(yAxis.max, item->depthAmount);
            yAxis.min = std::min(yAxis.min, item->depthAmount);
        }
    if (auto d = delegate.lock())
        if (auto base = d->baseValueForYAxisInDepthChart(*this)) {
            yAxis.baseValue = *base;
            yAxis.min = std::min(yAxis.min, *base);
            yAxis.max = std::max(yAxis.max, *base);
        }
}

// Maps a value to a height in the view, with the minimum on the bottom padding line and the
// maximum on the top one. With bounds from 0 to 200, paddings of 20 and a range of 0 to 80, the
// value 20 lands at 180 - 20 * 160 / 80 = 140.
double CODepthChartView::getLocalY(double value) const {
    // A range without extent would divide by zero below.
    if (yAxis.max == yAxis.min) return 0;
    const CGRect b = bounds();
    return b.maxY() - padding.bottom -
           (value - yAxis.min) * (b.height() - padding.top - padding.bottom) / (yAxis.max - yAxis.min);
}

// Draws the reference lines at once and returns the label rectangles and texts for drawYAxisLabel.
// The tick mark outside the plot is drawn only for an outer axis.
CODepthChartView::Labels CODepthChartView::drawYAxis() {
    Labels labels;
    const CGRect b = bounds();
    double labelX = 0, tickStart = 0;
    switch (showYAxisLabel) {
        case COYAxisShowPosition::right:
            labelX = b.minX() + b.width() - yAxisLabelWidth + (isInnerYAxis ? -3 : 3);
            tickStart = b.minX() + padding.left + b.width() - padding.right;
            break;
        case COYAxisShowPosition::left:
            labelX = isInnerYAxis ? b.minX() + 3 : b.minX() - 3;
            tickStart = b.minX() + padding.left - 2;
            break;
        case COYAxisShowPosition::none:
            break;
    }
    double step = 0;
    auto d = delegate.lock();
    if (auto increment = d ? d->incrementValueForYAxisInDepthChart(*this) : std::nullopt) {
        step = *increment;
    } else {
        // Without an increment from the delegate the range is divided into an even number of
        // steps. An interval of 5 becomes 6, so a range of 0 to 60 gives steps of 10.
        int ticks = yAxis.tickInterval;
        if (ticks > 0 && ticks % 2 == 1) ++ticks;
        step = ticks > 0 ? (yAxis.max - yAxis.min) / ticks : 0;
    }
    std::set<double> values;
    // A step of 0, as a flat range gives, would never end the loop. Values start at the base and
    // may pass the maximum by a fifth: with base 0, step 10 and maximum 60 the limit is 72, so the
    // last one is 70.
    if (step > 0 && std::isfinite(step))
        for (double v = yAxis.baseValue; v <= 1.2 * yAxis.max; v += step) values.insert(v);
    const auto& ref = yAxis.referenceStyle;
    const bool hasReference = ref.kind != COAxisReferenceStyle::Kind::none;
    for (const double v : values) {
        const double y = getLocalY(v);
        if (hasReference) {
            auto line = COShapeLayer::layer();
            line->setLineWidth(lineWidth);
            applyReference(*line, ref);
            CGPath path;
            if (!isInnerYAxis) {
                path.moveTo({tickStart, y});
                path.addLineTo({tickStart + 2, y});
            }
            path.moveTo({b.minX() + padding.left, y});
            path.addLineTo({b.minX() + b.width() - padding.right, y});
            line->setPath(path);
            drawLayer_->addSublayer(line);
        }
        if (showYAxisLabel != COYAxisShowPosition::none) {
            // The label is 12 high. An offset of -7 sets it about level with its value, while -14
            // lifts it clear above the line that an inner label would otherwise lie on.
            const double offset = (isInnerYAxis && hasReference) ? -14 : -7;
            labels.push_back({CGRect{labelX, y + offset, yAxisLabelWidth, 12},
                              d ? d->depthChartLabelOnYAxisForValue(*this, v) : std::string()});
        }
    }
    return labels;
}

void CODepthChartView::drawYAxisLabel(const Labels& labels) {
    // Text is set against the plot's edge for an outer left axis and against the view's right edge
    // for an inner right one; the other cases align left.
    const bool alignRight = (showYAxisLabel == COYAxisShowPosition::left && !isInnerYAxis) ||
                            (showYAxisLabel == COYAxisShowPosition::right && isInnerYAxis);
    for (const auto& [rect, text] : labels) {
        auto layer = COTextLayer::layer();
        layer->setFrame(rect);
        layer->setAttributedString(chartText(Keelbase::NumberHandler::dealDataFormate(text), textColor, labelFont));
        layer->setAlignmentMode(alignRight ? platform::CATextLayerAlignmentMode::right
                                           : platform::CATextLayerAlignmentMode::left);
        layer->setBackgroundColor(UIColor::clearColor());
        layer->setContentsScale(chartScreenScale());
        drawLayer_->addSublayer(layer);
    }
}

void CODepthChartView::drawXAxis() {
    const auto& ref = yAxis.referenceStyle;
    if (ref.kind == COAxisReferenceStyle::Kind::none) return;
    const CGRect b = bounds();
    // Five lines, a fifth of the frame's width apart, starting at the left padding. With a width
    // of 300 and no padding they stand at 0, 60, 120, 180 and 240.
    for (int i = 0; i <= 4; ++i) {
        const double x = b.minX() + padding.left + i * (frame().width() / 5);
        auto line = COShapeLayer::layer();
        line->setLineWidth(lineWidth);
        applyReference(*line, ref);
        CGPath path;
        path.moveTo({x, b.minY()});
        path.addLineTo({x, b.maxY() - padding.bottom});
        line->setPath(path);
        drawLayer_->addSublayer(line);
    }
}

// Gives the sides in the order they appear from left to right. drawChart and
// setSelectedIndexByPoint both go through here, so a touch finds the entry drawn under it; a
// change of order in one place only would break that.
std::pair<std::vector<COKDepthChartItemPtr>, std::vector<COKDepthChartItemPtr>> CODepthChartView::drawnSides() const {
    if (bidChartOnDirection == COKDepthChartOnDirection::left) return {bidItems, askItems};
    return {std::vector(askItems.rbegin(), askItems.rend()), std::vector(bidItems.rbegin(), bidItems.rend())};
}

// Used for the end labels and for the touch box, so a price reads the same in both.
std::string CODepthChartView::priceText(double value) const {
    const std::string plain = Keelbase::decimalNumberWithDouble(platform::NumberText::description(value));
    return chartDecimalString1(plain, decimal);
}

CODepthChartView::Labels CODepthChartView::drawChart() {
    Labels labels;
    if (plotCount < 1) return labels;
    const CGRect b = bounds();
    // Both sides share slots of equal width. With 300 of plot width and 10 points a slot is 30
    // wide; if 4 entries are in the first side, it covers 0 to 120 and the second begins at slot
    // 4.
    const double slot = (b.width() - padding.left - padding.right) / plotCount;
    const bool left = bidChartOnDirection == COKDepthChartOnDirection::left;
    const auto [first, second] = drawnSides();
    // The end labels name the entries drawn at the ends.
    if (!first.empty())
        labels.push_back({CGRect{b.minX() + padding.left, b.maxY(), 100, 18}, priceText(first.front()->value)});
    drawLayer_->addSublayer(drawDepthChart(first, 0, left ? bidColor : askColor));
    drawLayer_->addSublayer(drawDepthChart(second, first.size(), left ? askColor : bidColor));
    if (!second.empty())
        labels.push_back({CGRect{b.minX() + padding.left + slot * plotCount - 100, b.maxY(), 100, 18},
                          priceText(second.back()->value)});
    return labels;
}

// Draws one side as an open line with a filled area below it. startIndex is the number of slots
// taken to its left. An empty side still returns a container, only without paths, so the caller
// can add it unchecked.
std::shared_ptr<platform::CALayer> CODepthChartView::drawDepthChart(const std::vector<COKDepthChartItemPtr>& items,
                                                                    std::size_t startIndex,
                                                                    const CODepthSideColor& color) {
    auto container = COShapeLayer::layer();
    auto lineLayer = COShapeLayer::layer();
    auto fillLayer = COShapeLayer::layer();
    if (plotCount >= 1 && !items.empty()) {
        const CGRect b = bounds();
        const double slot = (b.width() - padding.left - padding.right) / plotCount;
        auto slotStart = [&](std::size_t k) { return b.minX() + padding.left + static_cast<double>(k) * slot; };
        std::vector<CGPoint> points;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::size_t k = startIndex + i;
            // Inner points sit in the middle of their slot, while the first and last move to the
            // outer edges so that the side fills its whole width. With slots of 30, startIndex 4
            // and three items, x is 120, 165 and 210.
            double x = slotStart(k) + slot / 2;
            if (i == 0)
                x = slotStart(k);
            else if (i + 1 == items.size())
                x = slotStart(k + 1);
            points.push_back({x, getLocalY(items[i]->depthAmount)});
        }
        // One point alone makes no line, so a second at the slot's right edge turns it into a
        // level stretch.
        if (items.size() == 1) points.push_back({slotStart(startIndex + 1), points.front().y});
        CGPath line;
        line.moveTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) line.addLineTo(points[i]);
        lineLayer->setPath(line);
        // The area follows the line and then closes along the bottom of the plot. It has its own
        // layer so that the stroke does not run along the sides and the bottom.
        CGPath area = line;
        area.addLineTo({points.back().x, b.maxY() - padding.bottom});
        area.addLineTo({points.front().x, b.maxY() - padding.bottom});
        area.closeSubpath();
        fillLayer->setPath(area);
    }
    lineLayer->setStrokeColor(color.stroke);
    lineLayer->setFillColor(UIColor::clearColor());
    lineLayer->setLineWidth(color.lineWidth);
    lineLayer->setLineCap(platform::CGLineCap::round);
    lineLayer->setLineJoin(platform::CGLineJoin::bevel);
    fillLayer->setFillColor(color.fill);
    fillLayer->setStrokeColor(UIColor::clearColor());
    // The fill is added after the line, and this puts it behind.
    fillLayer->setZPosition(-1);
    container->addSublayer(lineLayer);
    container->addSublayer(fillLayer);
    return container;
}

void CODepthChartView::drawXAxisLabel(const Labels& labels) {
    if (!showXAxisLabel || labels.empty()) return;
    const CGRect b = bounds();
    auto container = COShapeLayer::layer();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [rect, text] = labels[i];
        auto layer = COTextLayer::layer();
        // Only the horizontal place and the size of the rectangle are used. The height is set
        // anew, 2 below the plot's bottom edge.
        layer->setFrame(CGRect{rect.minX(), b.maxY() - padding.bottom + 2, rect.width(), rect.height()});
        layer->setAttributedString(chartText(text, textColor, labelFont));
        layer->setAlignmentMode(i == 0 ? platform::CATextLayerAlignmentMode::left
                                       : platform::CATextLayerAlignmentMode::right);
        layer->setBackgroundColor(UIColor::clearColor());
        layer->setContentsScale(chartScreenScale());
        container->addSublayer(layer);
    }
    drawLayer_->addSublayer(container);
}

// --- Selection ---

bool CODepthChartView::shouldReceiveTouch(platform::UIGestureRecognizer& recognizer, const platform::UITouch&) {
    // Refuses touches for recognizers other than the chart's own two, and for those as well while
    // enablePan is off.
    return (&recognizer == tap_.get() || &recognizer == longPress_.get()) && enablePan;
}

void CODepthChartView::doLongAction(platform::UIGestureRecognizer& recognizer) {
    if (!enablePan) return;
    switch (recognizer.state()) {
        case platform::UIGestureRecognizer::State::began:
        case platform::UIGestureRecognizer::State::changed:
        case platform::UIGestureRecognizer::State::ended:
            // Must be set before the selection, because the three drawing steps return at once
            // without it. The end of the press leaves the info on screen until a tap; a cancelled
            // or failed press removes it.
            showInfo = true;
            setSelectedIndexByPoint(recognizer.locationInView(this));
            break;
        default:
            removeDescribeLayer();
            break;
    }
}

void CODepthChartView::doTapAction(platform::UIGestureRecognizer&) {
    if (showInfo) removeDescribeLayer();
}

void CODepthChartView::removeDescribeLayer() {
    showInfo = false;
    // A layer is null until its first use. The layers stay in their members after removal, to be
    // used again by the next press, and selectedPoint stays too.
    for (const auto& layer :
         {selectedItemYLayer_, selectedItemXLayer_, selectedTagCenterlayer_, selectedTagGraphslayer_})
        if (layer) layer->removeFromSuperlayer();
}

// Finds the entry whose slot holds the point and draws the marker and both boxes for it. A point
// outside the slots changes nothing, so the earlier selection remains.
void CODepthChartView::setSelectedIndexByPoint(CGPoint p) {
    // The exact point (0, 0) counts as no selection, which matters because redraw passes
    // selectedPoint on every pass.
    if ((!enableTap && !enablePan) || plotCount < 1 || (p.x == 0 && p.y == 0)) return;
    const CGRect b = bounds();
    const double slot = (b.width() - padding.left - padding.right) / plotCount;
    const double d = p.x - (b.minX() + padding.left);
    // Keeps the division and the lookup below within range: k is at least 1, and a slot width of
    // zero or less ends here too.
    if (d <= 0 || p.x >= b.minX() + padding.left + slot * plotCount) return;
    selectedPoint = p;
    // Slots count from 1 here. With slots of 30, no padding and 4 entries in the first side, x =
    // 100 gives 4 and so first[3], while x = 121 gives 5 and so second[0].
    const auto k = static_cast<std::size_t>(std::ceil(d / slot));
    const auto [first, second] = drawnSides();
    const COKDepthChartItemPtr item = k <= first.size() ? first[k - 1] : second[k - first.size() - 1];
    selectedItem_ = item;
    // The marker follows the finger's own x but takes its height from the entry, so it jumps in
    // height from one slot to the next.
    const CGPoint marker{p.x, getLocalY(item->depthAmount)};
    drawTagGraph(marker, *item);
    drawItemInfoX(marker, *item);
    drawItemInfoY(marker, *item);
}

void CODepthChartView::drawTagGraph(CGPoint point, const COKDepthChartItem& item) {
    if (!showInfo) return;
    if (!selectedTagGraphslayer_) selectedTagGraphslayer_ = COShapeLayer::layer();
    if (!selectedTagCenterlayer_) selectedTagCenterlayer_ = COShapeLayer::layer();
    auto d = delegate.lock();
    if (auto view = d ? d->depthChartTagView(*this, item) : nullptr) {
        // The layer is kept between calls, so the tag view of the previous selection has to come
        // out first.
        for (const auto& sub : std::vector(selectedTagGraphslayer_->sublayers())) sub->removeFromSuperlayer();
        const auto size = view->frame().size;
        selectedTagGraphslayer_->setFrame(
            CGRect{point.x - size.width / 2, point.y - size.height / 2, size.width, size.height});
        selectedTagGraphslayer_->addSublayer(view->layer());
    } else {
        // Without a tag view the marker is a disc of 16 with a dot of 8, both centred on the
        // point. For (100, 50) their frames start at (92, 42) and (96, 46).
        const bool ask = item.type == COKDepthChartItemType::ask;
        selectedTagGraphslayer_->setFrame(CGRect{point.x - 8, point.y - 8, 16, 16});
        selectedTagGraphslayer_->setCornerRadius(8);
        selectedTagGraphslayer_->setBackgroundColor(ask ? chartDown15Color() : chartUp15Color());
        selectedTagCenterlayer_->setFrame(CGRect{point.x - 4, point.y - 4, 8, 8});
        selectedTagCenterlayer_->setCornerRadius(4);
        selectedTagCenterlayer_->setBackgroundColor(ask ? chartDownColor() : chartUpColor());
    }
    // Added on every call, as redraw empties drawLayer_; the centre dot goes in last to lie over
    // the disc.
    drawLayer_->addSublayer(selectedTagGraphslayer_);
    drawLayer_->addSublayer(selectedTagCenterlayer_);
}

// Gives both info boxes the same look.
static void styleInfoBox(platform::CALayer& box) {
    box.setCornerRadius(2);
    box.setBackgroundColor(chartThemeColor("kline.viewbg"));
    box.setBorderWidth(0.5);
    box.setBorderColor(chartThemeColor("kline.viewseperator"));
}

void CODepthChartView::drawItemInfoX(CGPoint point, const COKDepthChartItem& item) {
    if (!showInfo) return;
    if (!selectedItemXLayer_) selectedItemXLayer_ = COShapeLayer::layer();
    const std::string text = priceText(item.value);
    // The box is 20 wider than its text, and the label inside is centred across the full width.
    const double width = Keelbase::textHeightSizeWithFont(text, chartMinimumRegularFont(), 10, 0).width + 20;
    const double screen = platform::UIScreen::mainScreen().bounds().width();
    // Centres the box on the finger, then holds it within the screen's width. On a screen of 390 a
    // box of 60 at x = 380 would reach 410, so it starts at 330; at x = 10 it starts at 0 instead
    // of -20.
    double x = point.x - width / 2;
    if (screen < point.x + width / 2)
        x = screen - width;
    else if (x < 0)
        x = 0;
    selectedItemXLayer_->setFrame(CGRect{x, bounds().maxY() - 40, width, 20});
    styleInfoBox(*selectedItemXLayer_);
    for (const auto& sub : std::vector(selectedItemXLayer_->sublayers())) sub->removeFromSuperlayer();
    auto label = COTextLayer::layer();
    label->setFrame(CGRect{0, 5, width, 10});
    label->setAlignmentMode(platform::CATextLayerAlignmentMode::center);
    label->setAttributedString(chartText(text, appThemeColor("label.colorLite"), labelFont));
    label->setBackgroundColor(UIColor::clearColor());
    label->setContentsScale(chartScreenScale());
    selectedItemXLayer_->addSublayer(label);
    drawLayer_->addSublayer(selectedItemXLayer_);
}

void CODepthChartView::drawItemInfoY(CGPoint point, const COKDepthChartItem& item) {
    if (!showInfo) return;
    if (!selectedItemYLayer_) selectedItemYLayer_ = COShapeLayer::layer();
    const std::string text = Keelbase::NumberHandler::dealVolumFormate(
        platform::NumberText::plainDecimal(platform::NumberText::description(item.depthAmount)));
    const auto font = chartMinimumRegularFont();
    const double width = Keelbase::textHeightSizeWithFont(text, font, 10, 0).width;
    const double screen = platform::UIScreen::mainScreen().bounds().width();
    const double maxY = bounds().maxY();
    // Centres the box of 20 on the marker but keeps it above the price box, whose top is at maxY -
    // 40. With maxY 300, a marker at 260 puts the box at 240 to 260, just touching the price box;
    // a marker at 5 puts it at 0.
    const double y = point.y > maxY - 50 ? maxY - 60 : std::max(0.0, point.y - 10);
    // The box stands against the screen's right edge, and its width is the text plus 10 on each
    // side.
    selectedItemYLayer_->setFrame(CGRect{screen - width - 20, y, width + 20, 20});
    styleInfoBox(*selectedItemYLayer_);
    for (const auto& sub : std::vector(selectedItemYLayer_->sublayers())) sub->removeFromSuperlayer();
    auto label = COTextLayer::layer();
    label->setFrame(CGRect{10, 5, width, 10});
    label->setAlignmentMode(platform::CATextLayerAlignmentMode::center);
    label->setAttributedString(chartText(text, appThemeColor("label.colorLite"), font));
    label->setBackgroundColor(UIColor::clearColor());
    label->setContentsScale(chartScreenScale());
    selectedItemYLayer_->addSublayer(label);
    drawLayer_->addSublayer(selectedItemYLayer_);
}

}  // namespace Swap
