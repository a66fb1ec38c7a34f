/*
 * Draws weighted slices as a ring, finds the slice under a touch and keeps which slices are
 * selected. angles() turns the weights into spans and geometry() turns the bounds into radii;
 * draw() and sliceAt() both work from them, so the picture and the touch areas agree. A touch goes
 * through sliceAt() to selectSlice(), which stores the flag, asks for a redraw and tells the
 * delegate. The selection flags share their index with the slices, so both lists must keep the
 * same length.
 */
#include "libs/charts/PieChartView.hpp"

#include <cmath>
#include <numbers>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/CGPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIEvent.hpp"

namespace charts {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The hole is this share of the radius; a selected slice moves out by this share.
constexpr double kHole = 0.6;
constexpr double kPop = 0.08;

}  // namespace

std::shared_ptr<PieChartView> PieChartView::create(const platform::CGRect& frame) {
    return std::make_shared<PieChartView>(frame);
}

PieChartView::PieChartView(const platform::CGRect& frame) : platform::UIView(frame) {}

void PieChartView::setSlices(std::vector<PieSlice> slices) {
    slices_ = std::move(slices);
    // A new set starts with nothing selected, and the delegate is not told of selections dropped
    // here.
    selected_.assign(slices_.size(), false);
    setNeedsDisplay();
}

void PieChartView::setOutlineColor(platform::UIColorPtr color) {
    outline_ = std::move(color);
    setNeedsDisplay();
}

void PieChartView::setSliceSelected(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(selected_.size())) return;
    selected_[static_cast<std::size_t>(index)] = selected;
    setNeedsDisplay();
}

void PieChartView::selectSlice(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(selected_.size())) return;
    setSliceSelected(index, selected);
    // Told once the flag is stored, so isSliceSelected() already gives the new state; a call that
    // repeats the current state is passed on too.
    if (auto listener = delegate.lock()) listener->pieChartSliceSelectionChanged(*this, index, selected);
}

bool PieChartView::isSliceSelected(int index) const {
    return index >= 0 && index < static_cast<int>(selected_.size()) && selected_[static_cast<std::size_t>(index)];
}

PieChartView::Geometry PieChartView::geometry() const {
    const auto size = bounds().size;
    const double radius = std::min(size.width, size.height) / 2;
    // Leaves room for a selected slice, as outer plus pop is the full radius again: a 216 by 216
    // view has radius 108, so outer is 100, the hole 60 and the pop 8.
    const double outer = radius / (1 + kPop);
    return {{size.width / 2, size.height / 2}, outer, outer * kHole, outer * kPop};
}

std::vector<std::pair<double, double>> PieChartView::angles() const {
    double total = 0;
    for (const auto& slice : slices_) total += std::max(0.0, slice.weight);
    std::vector<std::pair<double, double>> out;
    double start = 0;
    for (const auto& slice : slices_) {
        // A negative weight counts as zero but still gets an empty span, so positions keep
        // matching the slices. Weights 1, 1 and 2 end at a quarter, a half and the whole of the
        // turn.
        const double sweep = total > 0 ? std::max(0.0, slice.weight) / total * kTwoPi : 0;
        out.emplace_back(start, start + sweep);
        start += sweep;
    }
    return out;
}

void PieChartView::draw(const platform::CGRect&) {
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context || slices_.empty()) return;
    const auto g = geometry();
    const auto spans = angles();
    for (std::size_t i = 0; i < slices_.size(); ++i) {
        const auto [start, end] = spans[i];
        if (end <= start) continue;
        // A selected slice moves along its middle angle: one spanning 0 to pi has its middle at
        // pi/2, so it moves straight right.
        const double mid = (start + end) / 2;
        const double shift = selected_[i] ? g.pop : 0;
        // Angles run clockwise from the top; the context's run from the x axis.
        const platform::CGPoint c{g.center.x + shift * std::sin(mid), g.center.y - shift * std::cos(mid)};
        const double a0 = start - std::numbers::pi / 2;
        const double a1 = end - std::numbers::pi / 2;
        platform::CGPath ring;
        ring.addArc(c, g.outer, a0, a1, true);
        ring.addArc(c, g.inner, a1, a0, false);
        ring.closeSubpath();
        context->beginPath();
        context->addPath(ring);
        context->setFillColor(slices_[i].color ? slices_[i].color : platform::UIColor::grayColor());
        if (outline_) {
            context->setStrokeColor(outline_);
            context->setLineWidth(1.5);
            context->drawPath(platform::CGPathDrawingMode::fillStroke);
        } else {
            context->fillPath();
        }
    }
}

int PieChartView::sliceAt(platform::CGPoint point) const {
    const auto g = geometry();
    const auto spans = angles();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [start, end] = spans[i];
        if (end <= start) continue;
        const double mid = (start + end) / 2;
        const double shift = selected_[i] ? g.pop : 0;
        // Measured from the slice's own moved centre, as draw() places it, so a selected slice is
        // hit where it is seen.
        const double dx = point.x - (g.center.x + shift * std::sin(mid));
        const double dy = point.y - (g.center.y - shift * std::cos(mid));
        const double distance = std::hypot(dx, dy);
        if (distance < g.inner || distance > g.outer) continue;
        // With the arguments in this order the angle runs clockwise from the top: straight up is 0
        // and right is pi/2. The left half comes out negative, so -pi/2 becomes 3*pi/2 to fit the
        // spans.
        double angle = std::atan2(dx, -dy);
        if (angle < 0) angle += kTwoPi;
        if (angle >= start && angle < end) return static_cast<int>(i);
    }
    return -1;
}

void PieChartView::touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent* event) {
    platform::UIView::touchesEnded(touches, event);
    if (touches.empty()) return;
    const int index = sliceAt(touches.front()->locationInView(this));
    if (index >= 0) selectSlice(index, !isSliceSelected(index));
}

}  // namespace charts
