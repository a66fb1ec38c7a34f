/*
 * Draws line series in a horizontally scrolling plot, with value labels at the left and a strip of
 * X labels below. Drawing starts by finding the common value range, from which the label width,
 * the grid and the point positions follow; the frames are then set and each series becomes a
 * smoothed curve layer. The plot and the strip are separate scroll views that copy each other's
 * offset. A finished touch is turned back into a point index, using the same column width that
 * placed the points, and marks it with a line, a bubble and a circle per series.
 */
#include "swap/linechart/MirovChartView.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COChartFormat.hpp"

namespace Swap {

using platform::CGPath;
using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;
using platform::UIColor;

namespace {

// A value that is no finite number once narrowed (NaN, infinity, beyond the
// float range) is plotted at 0: it would leave the whole range undefined.
float mirovFloat(const MirovValue& value) {
    const double wide = std::holds_alternative<double>(value)
                            ? std::get<double>(value)
                            : platform::NumberText::leadingDouble(std::get<std::string>(value));
    const auto narrow = static_cast<float>(wide);
    return std::isfinite(narrow) ? narrow : 0.0f;
}

// "#" and six hex digits; digits that do not read count as 0.
std::shared_ptr<UIColor> mirovHexColor(std::string_view text, double alpha = 1) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Reads two digits as one channel from 0 to 1; positions past the end count as '0'. "#3078FF"
    // gives 48/255, 120/255 and 255/255, and "#30" gives 48/255 with green and blue at 0.
    auto part = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const char c = i < text.size() ? text[i] : '0';
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            v = v * 16 + digit;
        }
        return v / 255.0;
    };
    return UIColor::colorWithRed(part(0), part(2), part(4), alpha);
}

std::shared_ptr<platform::CABasicAnimation> strokeAnimation() {
    // Running strokeEnd from 0 to 1 makes the line draw itself from its first point. A shape
    // layer's own strokeEnd is 1 by default, so the line stays whole once the animation is gone.
    auto animation = platform::CABasicAnimation::animation("strokeEnd");
    animation->fromValue = 0.0;
    animation->toValue = 1.0;
    animation->duration = 2;
    animation->timingFunction = platform::CAMediaTimingFunction(platform::CAMediaTimingFunction::Name::EaseInEaseOut);
    animation->autoreverses = false;
    return animation;
}

double mirovTextWidth(const std::string& text, const std::shared_ptr<platform::UIFont>& font) {
    platform::NSTextAttributes attributes;
    // The width is only right for text drawn in this same font, so callers pass the one their
    // label uses; without one, 12 point system is assumed.
    attributes.font = font ? font : platform::UIFont::systemFontOfSize(12);
    return platform::sizeWithAttributes(text, attributes).width;
}

}  // namespace

// --- Bubble ---

std::shared_ptr<DalvLinesPaoPaoView> DalvLinesPaoPaoView::create() {
    auto view = std::make_shared<DalvLinesPaoPaoView>();
    // The labels are attached here and not in the constructor, so a bubble has to come from this
    // factory to show any text.
    view->addSubview(view->titleLabel);
    view->addSubview(view->contentLabel);
    return view;
}

DalvLinesPaoPaoView::DalvLinesPaoPaoView()
    : platform::UIView(CGRect{}), titleLabel(platform::UILabel::create()), contentLabel(platform::UILabel::create()) {
    setBackgroundColor(mirovHexColor("#000000", 0.7));
    layer()->setCornerRadius(2);
    setClipsToBounds(true);
    for (const auto& label : {titleLabel, contentLabel}) {
        label->setFont(platform::UIFont::systemFontOfSize(10));
        label->setTextColor(UIColor::whiteColor());
        label->setTextAlignment(platform::NSTextAlignment::center);
    }
}

void DalvLinesPaoPaoView::layoutSubviews() {
    const auto b = bounds();
    titleLabel->setFrame({0, 0, b.width(), b.height() / 2});
    contentLabel->setFrame({0, b.height() / 2, b.width(), b.height() / 2});
}

void DalvLinesPaoPaoView::show(const std::vector<MirovValue>& values, const std::string& title,
                               const std::vector<std::shared_ptr<UIColor>>&) {
    // Without a title or a value the bubble keeps the text it had.
    if (title.empty() || values.empty()) return;
    titleLabel->setText(title);
    const int decimals = static_cast<int>(platform::NumberText::leadingDouble(number));
    // Only the first value is written, and it goes through the same narrowing as the plotted
    // points, so an unplottable value reads as 0 here too.
    std::string text = chartFixed(static_cast<double>(mirovFloat(values.front())), decimals);
    if (showPrecent) text += "%";
    contentLabel->setText(text);
}

double DalvLinesPaoPaoView::getWidthAndHeight(const std::vector<MirovValue>& values) {
    double widest = 80;
    // Only values held as text can widen the bubble, measured at 12 point while its labels draw at
    // 10. With nothing wider than 80 the result is 80 + 20 = 100.
    for (const auto& value : values)
        if (const auto* text = std::get_if<std::string>(&value))
            widest = std::max(widest, mirovTextWidth(*text, platform::UIFont::systemFontOfSize(12)));
    return widest + 20;
}

// --- X cell and touch forwarding ---

DalvLinesCell::DalvLinesCell() : label_(platform::UILabel::create()) {
    label_->setTextAlignment(platform::NSTextAlignment::center);
    contentView()->addSubview(label_);
    // A weak handle for the data source, which has to lock it before use; label_ and the content
    // view are what keep the label alive.
    titleLB = label_;
}

void DalvLinesCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    label_->setFrame(contentView()->bounds());
}

// The plot's touches land on this scroll view first. Passing them to the next responder is how
// they reach the chart, whose touchesEnded makes the selection.
void DalvTouchScroll::touchesBegan(const platform::UITouchSet& touches, const platform::UIEvent* event) {
    // The inherited handling only passes touches on up the chain, which
    // would hand the chart the same touch twice.
    if (auto* next = nextResponder()) next->touchesBegan(touches, event);
}

void DalvTouchScroll::touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent* event) {
    // The inherited handling only passes touches on up the chain, which
    // would hand the chart the same touch twice.
    if (auto* next = nextResponder()) next->touchesEnded(touches, event);
}

void DalvTouchCollectionView::touchesBegan(const platform::UITouchSet& touches, const platform::UIEvent* event) {
    // The inherited handling only passes touches on up the chain, which
    // would hand the chart the same touch twice.
    if (auto* next = nextResponder()) next->touchesBegan(touches, event);
}

void DalvTouchCollectionView::touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent* event) {
    // The inherited handling only passes touches on up the chain, which
    // would hand the chart the same touch twice.
    if (auto* next = nextResponder()) next->touchesEnded(touches, event);
}

// --- Chart ---

std::shared_ptr<MirovChartView> MirovChartView::create(const CGRect& frame) {
    auto chart = std::make_shared<MirovChartView>(frame);
    // An empty plot area with its grid and labels, which `show` replaces.
    chart->chartScrollView_ = std::make_shared<DalvTouchScroll>(CGRect{});
    for (int i = 0; i < chart->row; ++i) {
        chart->dashlines_.push_back(platform::UIView::create());
        chart->Ylabels_.push_back(platform::UILabel::create());
        chart->addSubview(chart->dashlines_.back());
        chart->addSubview(chart->Ylabels_.back());
    }
    chart->addSubview(chart->chartScrollView_);
    return chart;
}

MirovChartView::MirovChartView(const CGRect& frame) : platform::UIView(frame) {}

std::shared_ptr<MirovChartView> MirovChartView::self() {
    // Works only while a shared_ptr owns the chart, so it must not be called from the constructor.
    return std::static_pointer_cast<MirovChartView>(shared_from_this());
}

std::string MirovChartView::valueText(double value, const std::string& decimals) const {
    // The number of decimals arrives as text, "5" meaning five. The per-cent sign is only
    // appended; the value is not multiplied by 100, so it must already be in per cent.
    const int n = static_cast<int>(platform::NumberText::leadingDouble(decimals));
    std::string text = chartFixed(value, n);
    if (showPrecent) text += "%";
    return text;
}

void MirovChartView::canculateData() {
    bool any = false;
    float lo = FLT_MAX, hi = -FLT_MAX;
    // All left series share one range, so their curves can be compared with each other. The right
    // series take no part in it.
    for (const auto& series : leftDataArr)
        for (const auto& value : series) {
            const float v = mirovFloat(value);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            any = true;
        }
    // With no value at all the earlier range stays in place; otherwise the FLT_MAX starting values
    // would end up as the limits.
    if (!any) return;
    Ymin_ = lo;
    Ymax_ = hi;
    totalDiff_ = std::abs(Ymax_ - Ymin_);
    // Remembered because a flat range has a difference of 0, which the point placement would
    // divide by.
    same_ = Ymax_ == Ymin_;
    // The value step from one grid row to the next: a range from 0 to 10 over 5 rows gives 2.
    leftJiange_ = totalDiff_ / row;
    const auto font = y_Font ? y_Font : platform::UIFont::systemFontOfSize(10);
    // Both ends are measured because the lowest value can be the longer text, for instance through
    // its minus sign. The extra 5 is breathing space.
    titleWOfY_ =
        std::max(mirovTextWidth(valueText(Ymax_, number), font), mirovTextWidth(valueText(Ymin_, number), font)) + 5;
}

void MirovChartView::show() {
    Ylabels_.clear();
    dashlines_.clear();
    leftPointArr_.clear();
    curves_.clear();
    // Has to come before the layout, which places the plot by the label width and fills the labels
    // from the range found here.
    canculateData();
    chartScrollView_ = std::make_shared<DalvTouchScroll>(CGRect{});
    chartScrollView_->setBackgroundColor(UIColor::clearColor());
    chartScrollView_->setDelegate(self());
    chartScrollView_->showsHorizontalScrollIndicator = false;
    for (int i = 0; i < row; ++i) {
        auto line = platform::UIView::create();
        dashlines_.push_back(line);
        addSubview(line);
        auto label = platform::UILabel::create();
        label->setTextAlignment(platform::NSTextAlignment::right);
        if (y_Font) label->setFont(y_Font);
        if (y_Color) label->setTextColor(y_Color);
        Ylabels_.push_back(label);
        addSubview(label);
    }
    addSubview(chartScrollView_);
    // The strip is made once and reused by later calls, unlike the plot. Its item width is taken
    // from Xmargin only here, so Xmargin has to be set before the first call, or the labels and
    // the points would be spaced differently.
    if (!xAxiCollectionView_) {
        auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
        layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
        layout->minimumLineSpacing = 0;
        layout->minimumInteritemSpacing = 0;
        layout->sectionInset = {0, 4, 0, 0};
        layout->itemSize = {Xmargin, 20};
        xAxiCollectionView_ = std::make_shared<DalvTouchCollectionView>(CGRect{}, layout);
        xAxiCollectionView_->setBackgroundColor(UIColor::clearColor());
        xAxiCollectionView_->showsHorizontalScrollIndicator = false;
        xAxiCollectionView_->setDataSource(self());
        xAxiCollectionView_->setDelegate(self());
        xAxiCollectionView_->registerClass<DalvLinesCell>("DalvLinesCell");
    }
    addSubview(xAxiCollectionView_);
    // Frames come before any drawing, because the curves take their height from the plot's bounds.
    // The content size set below must be in place as well, since the gradient layers take their
    // width from it.
    layoutChart();
    xAxiCollectionView_->reloadData();
    // One column of Xmargin per X label: 20 labels at 50 make the content 1000 wide. The height of
    // 0 leaves nothing to scroll vertically.
    if (!dataArrOfX.empty()) chartScrollView_->setContentSize({Xmargin * static_cast<double>(dataArrOfX.size()), 0});
    // Styles 0 to 2 draw the left series; any other value leaves just the grid and the labels.
    if (chartViewStyle >= 0 && chartViewStyle <= 2) showLeftRightView();
    scrollToEnd();
}

void MirovChartView::layoutChart() {
    const auto b = bounds();
    const double w = b.width(), h = b.height(), l = titleWOfY_;
    chartScrollView_->setFrame({l + 5, 0, w - l - 10, h - 40});
    // The lowest 40 belong to the strip: a gap of 10, labels 20 high, and 10 left over below them.
    xAxiCollectionView_->setFrame({l + 5, (h - 40) + 10, w - l - 10 + 3, 20});
    const double d = (h - 40) - 2 * topBottomInset;
    // Height of one grid band. A chart 240 high with an inset of 10 has 240 - 40 - 20 = 180 to
    // share, so 6 rows are 30 apart.
    const double step = d / row;
    for (int n = 0; n < row; ++n) {
        auto& label = Ylabels_[static_cast<std::size_t>(n)];
        label->setFrame({0, topBottomInset + n * step, l, step});
        // Label n holds the value n steps below the maximum: with 10 at the top and 2 per row,
        // label 1 reads 8.
        label->setText(valueText(Ymax_ - n * leftJiange_, number));
        // Every second label is hidden, beginning with the topmost, so of 5 rows only labels 1 and
        // 3 can be seen.
        label->setHidden(n % 2 == 0);
    }
    for (int k = 1; k <= row; ++k) {
        auto& view = dashlines_[static_cast<std::size_t>(k - 1)];
        // Line k runs along the lower edge of band k. Counting from 1 puts the last line at the
        // bottom of the value area and none at its top.
        view->setFrame({l + 5, topBottomInset + k * step, w - l - 10, 0.5});
        auto dash = platform::CAShapeLayer::layer();
        dash->setBounds(view->bounds());
        dash->setPosition({view->bounds().width() / 2, 0});
        dash->setFillColor(nullptr);
        dash->setStrokeColor(drawDashLineColor);
        dash->setLineWidth(view->bounds().height());
        dash->setLineJoin(platform::CGLineJoin::round);
        dash->setLineDashPattern({1, 1});
        CGPath path;
        path.moveTo({0, 0});
        path.addLineTo({view->bounds().width(), 0});
        dash->setPath(path);
        view->layer()->addSublayer(dash);
    }
}

void MirovChartView::showLeftRightView() {
    const double plotHeight = chartScrollView_->bounds().height();
    const float d = static_cast<float>(plotHeight - 2 * topBottomInset);
    for (std::size_t i = 0; i < leftDataArr.size(); ++i) {
        const auto& series = leftDataArr[i];
        std::vector<CGPoint> points;
        for (std::size_t k = 0; k < series.size(); ++k) {
            // Each point stands in the middle of its column: with Xmargin 50 the first is at 25
            // and the third at 125. The selection code reverses this formula, so the two must
            // change together.
            const double x = Xmargin * static_cast<double>(k) + Xmargin / 2;
            // A flat series, or a single value, runs through the middle of the value area, since
            // it has no range to be placed in.
            float y = 3 + d * 0.5f;
            if (!same_) {
                const float ratio =
                    (mirovFloat(series[k]) - static_cast<float>(Ymin_)) / static_cast<float>(totalDiff_);
                // Y grows downwards, hence 1 - ratio. In a plot 200 high with an inset of 10, d is
                // 180: the maximum lies at 3, the minimum at 183 and a value halfway between them
                // at 93.
                y = 3 + d * (1 - ratio);
            }
            points.push_back({x, y});
        }
        if (!points.empty()) drawSeries(points, i);
        // Stored even when the series is empty, so that an index in leftPointArr_ keeps naming the
        // same series in leftDataArr and the same colour.
        leftPointArr_.push_back(points);
    }
}

void MirovChartView::addGradientFill(const CGPath& outline, const std::shared_ptr<UIColor>& color) {
    const double plotHeight = chartScrollView_->bounds().height();
    auto container = platform::CALayer::layer();
    container->setFrame({0, 0, chartScrollView_->contentSize().width, plotHeight});
    auto gradient = platform::CAGradientLayer::layer();
    gradient->setStartPoint({0, 0});
    gradient->setEndPoint({0, 1});
    gradient->setColors({color->colorWithAlphaComponent(0.05), color->colorWithAlphaComponent(0)});
    gradient->setLocations({0.5});
    gradient->setCornerRadius(5);
    gradient->setMasksToBounds(true);
    // Starts with no width and is widened by the animation below; the outline mask on the
    // container cuts the gradient to the area under the curve.
    gradient->setFrame({0, 0, 0, plotHeight});
    auto grow = platform::CABasicAnimation::animation("bounds");
    // A layer's bounds grow around its centre, which here sits at x 0, so only the right half
    // comes into view. To reach a last point at 500 the width has to become 1000, hence the
    // doubling. lastPoint_ must already belong to this series.
    grow->toValue = CGRect{5, 0, 2 * lastPoint_.x, plotHeight - 60};
    grow->duration = 2;
    grow->timingFunction = platform::CAMediaTimingFunction(platform::CAMediaTimingFunction::Name::EaseInEaseOut);
    // The layer's own bounds stay without width, so the finished fill exists only as long as the
    // animation is held at its end. Letting it be removed would make the fill vanish.
    grow->fillMode = platform::CAAnimation::FillMode::Forwards;
    grow->removedOnCompletion = false;
    gradient->addAnimation(grow, "bounds");
    auto mask = platform::CAShapeLayer::layer();
    mask->setPath(outline);
    mask->setFillColor(UIColor::blackColor());
    container->setMask(mask);
    container->addSublayer(gradient);
    chartScrollView_->layer()->addSublayer(container);
    drawn_.push_back(container);
}

void MirovChartView::drawSeries(const std::vector<CGPoint>& points, std::size_t index) {
    std::vector<CGPoint> all;
    // The curve is carried on level to both edges of its columns: three points at 25, 75 and 125
    // are drawn from 0 to 150. The points must not be empty, as the first and last are read
    // unchecked. The added ends stay out of the stored points, so they can't be selected.
    all.push_back({0, points.front().y});
    all.insert(all.end(), points.begin(), points.end());
    all.push_back({Xmargin * static_cast<double>(points.size()), points.back().y});
    CGPath curve;
    curve.moveTo(all.front());
    for (std::size_t i = 1; i < all.size(); ++i) {
        const CGPoint q = all[i - 1], p = all[i];
        // Both control points lie at the middle x, each at the height of its own end, so the curve
        // is level at every point and never overshoots a value. From (25, 100) to (75, 40) they
        // are (50, 100) and (50, 40).
        const double m = (q.x + p.x) / 2;
        curve.addCurveTo({m, q.y}, {m, p.y}, p);
    }
    lastPoint_ = all.back();
    const double plotHeight = chartScrollView_->bounds().height();
    // A copy is closed along the bottom of the plot for the fill, while the curve itself stays
    // open; stroking the closed path would draw the sides and the bottom too.
    CGPath outline = curve;
    outline.addLineTo({lastPoint_.x, plotHeight});
    outline.addLineTo({all.front().x, plotHeight});
    outline.closeSubpath();
    const std::string hex = index < leftColorStrArr.size() ? leftColorStrArr[index] : std::string("#3078FF");
    const auto color = mirovHexColor(hex);
    // Style 0 strokes the curve in one colour. Any other style lays a gradient over the whole
    // content and uses the curve as its mask.
    if (lineLayerStyle == 0) {
        auto line = platform::CAShapeLayer::layer();
        line->setPath(curve);
        line->setFillColor(nullptr);
        line->setStrokeColor(color);
        line->setLineWidth(2);
        if (chartLayerStyle == 2) {
            line->setShadowOffset({0, 5});
            line->setShadowColor(color);
            line->setShadowOpacity(0.5f);
        }
        // Added before the line, so that the fill lies beneath it.
        if (chartLayerStyle == 1) addGradientFill(outline, color);
        chartScrollView_->layer()->addSublayer(line);
        line->addAnimation(strokeAnimation(), "stroke");
        curves_.push_back(line);
        drawn_.push_back(line);
        return;
    }
    if (chartLayerStyle == 1) addGradientFill(outline, color);
    auto gradient = platform::CAGradientLayer::layer();
    gradient->setFrame({0, 0, chartScrollView_->contentSize().width, plotHeight});
    auto list = index < colors.size() ? colors[index] : std::vector<std::shared_ptr<UIColor>>{};
    if (list.empty()) list = {UIColor::redColor(), UIColor::blueColor()};
    gradient->setColors(list);
    gradient->setStartPoint({0.1, 1});
    gradient->setEndPoint({0.9, 1});
    gradient->setLocations({proportion});
    auto percent = platform::CAShapeLayer::layer();
    percent->setPath(curve);
    percent->setLineWidth(lineWidth);
    percent->setLineCap(platform::CGLineCap::round);
    percent->setFillColor(nullptr);
    // A mask counts only by its opacity, so black here means that the gradient shows through and
    // is never seen as a colour.
    percent->setStrokeColor(UIColor::blackColor());
    percent->setStrokeStart(0);
    percent->setStrokeEnd(1);
    if (chartLayerStyle == 2) {
        percent->setShadowOffset({0, 5});
        percent->setShadowOpacity(0.5f);
    }
    gradient->setMask(percent);
    chartScrollView_->layer()->addSublayer(gradient);
    percent->addAnimation(strokeAnimation(), "stroke");
    curves_.push_back(percent);
    // The gradient is recorded, not the curve, because it is the layer attached to the plot;
    // removing it takes its mask along.
    drawn_.push_back(gradient);
}

void MirovChartView::clear() {
    // Takes away only the curves and fills. The grid, the labels, the stored points and a current
    // selection remain.
    for (const auto& layer : drawn_) layer->removeFromSuperlayer();
    drawn_.clear();
}

void MirovChartView::scrollToEnd() {
    if (dataArrOfX.empty() || !xAxiCollectionView_) return;
    // The strip has just been reloaded, so its layout is forced first; the content width read next
    // would otherwise be out of date.
    xAxiCollectionView_->layoutIfNeeded();
    // Content 1004 wide in a strip of 300 scrolls to 704; content that fits entirely stays at 0.
    const double end = std::max(0.0, xAxiCollectionView_->contentSize().width - xAxiCollectionView_->bounds().width());
    xAxiCollectionView_->setContentOffset({end, 0}, true);
    chartScrollView_->setContentOffset(xAxiCollectionView_->contentOffset());
}

void MirovChartView::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (!xAxiCollectionView_ || !chartScrollView_) return;
    if (&scrollView == chartScrollView_.get()) {
        // Setting an offset calls this method again for the other view. The comparison ends that
        // exchange as soon as both agree.
        if (xAxiCollectionView_->contentOffset() != chartScrollView_->contentOffset())
            xAxiCollectionView_->setContentOffset(chartScrollView_->contentOffset());
    } else if (&scrollView == xAxiCollectionView_.get()) {
        if (chartScrollView_->contentOffset() != xAxiCollectionView_->contentOffset())
            chartScrollView_->setContentOffset(xAxiCollectionView_->contentOffset());
        // Scrolling the plot arrives here as well, through the offset it passes to the strip, so
        // the bubble is hidden whichever of the two is dragged.
        if (paopaoView_) paopaoView_->setHidden(true);
    }
}

std::shared_ptr<platform::UICollectionViewCell> MirovChartView::cellForItemAtIndexPath(
    platform::UICollectionView& view, const platform::NSIndexPath& path) {
    auto cell = view.dequeueReusableCell("DalvLinesCell", path);
    if (auto lines = std::dynamic_pointer_cast<DalvLinesCell>(cell)) {
        if (auto label = lines->titleLB.lock()) {
            const auto& text = dataArrOfX.at(static_cast<std::size_t>(path.item()));
            // Shows the part before the first space: "Mon 08:00" becomes "Mon". Text without a
            // space is shown whole, as find then returns npos. The bubble's title still uses the
            // full text.
            label->setText(text.substr(0, text.find(' ')));
            if (x_Font) label->setFont(x_Font);
            if (x_Color) label->setTextColor(x_Color);
        }
    }
    return cell;
}

// The touch stops here without effect, since a selection is made only when it ends.
void MirovChartView::touchesBegan(const platform::UITouchSet&, const platform::UIEvent*) {}

void MirovChartView::touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent*) {
    if (chartViewStyle == 0 || touches.empty()) return;
    const auto& touch = touches.front();
    const auto view = touch->view();
    if (!view) return;
    if (view == chartScrollView_ || view->superview() == chartScrollView_) {
        // The old bubble is dropped, not just hidden, so the selection builds a new one and picks
        // up the current showPrecent.
        if (paopaoView_) paopaoView_->removeFromSuperview();
        paopaoView_.reset();
        // Positions inside a scroll view include its offset, so this is already the x in the
        // content, whatever part is in view.
        selectAtContentX(touch->locationInView(chartScrollView_.get()).x);
        return;
    }
    // A touch outside the plot counts only when it is on an X label's cell; it then selects the
    // point above that label.
    for (auto v = view; v; v = v->superview())
        if (std::dynamic_pointer_cast<platform::UICollectionViewCell>(v)) {
            selectAtContentX(touch->locationInView(xAxiCollectionView_.get()).x);
            return;
        }
}

void MirovChartView::clearSelection() {
    if (selectView_) selectView_->setHidden(true);
    if (paopaoView_) paopaoView_->setHidden(true);
    // The circles are discarded because their number depends on the series, while the line and the
    // bubble are hidden for reuse.
    for (const auto& circle : charCircleViewArr_) circle->removeFromSuperview();
    charCircleViewArr_.clear();
    showSelect_ = false;
}

void MirovChartView::selectAtContentX(double x) {
    if (chartViewStyle == 0) return;
    const float position = static_cast<float>((x - Xmargin / 2) / Xmargin);
    const float whole = std::trunc(position);
    // Rounds to the nearest column, a half going down. With Xmargin 50, x 130 gives 2.1 and index
    // 2, x 155 gives 2.6 and index 3, and x 0 gives -0.5 and index 0.
    const int index = static_cast<int>(whole) + ((position - whole) > 0.5f ? 1 : 0);
    if (index < 0 || dataArrOfX.empty() || index >= static_cast<int>(dataArrOfX.size())) return;
    // Choosing the point already selected takes the selection away again.
    if (showSelect_ && selectIndex_ == index) {
        clearSelection();
        return;
    }
    showSelect_ = true;
    selectIndex_ = index;
    const double center = Xmargin * index + Xmargin / 2;
    if (!selectView_) {
        selectView_ = platform::UIView::create({0, 0, 1, chartScrollView_->bounds().height()});
        selectView_->setBackgroundColor(drawDashLineColor);
    }
    selectView_->setHidden(false);
    selectView_->setFrame({center, 0, 1, selectView_->frame().height()});
    // The plot's scroll view is made anew on every show, so the line may still hang in an earlier
    // one and has to move over; the bubble is checked the same way.
    if (selectView_->superview() != chartScrollView_) chartScrollView_->addSubview(selectView_);
    if (!paopaoView_) {
        paopaoView_ = DalvLinesPaoPaoView::create();
        paopaoView_->showPrecent = showPrecent;
    }
    if (paopaoView_->superview() != chartScrollView_) chartScrollView_->addSubview(paopaoView_);
    paopaoView_->setHidden(false);
    paopaoView_->number = paoPaoNumber.empty() ? number : paoPaoNumber;
    std::vector<MirovValue> values;
    for (const auto& series : leftDataArr)
        if (index < static_cast<int>(series.size())) values.push_back(series[static_cast<std::size_t>(index)]);
    if (chartViewStyle == 2)
        for (const auto& series : rightDataArr)
            if (index < static_cast<int>(series.size())) values.push_back(series[static_cast<std::size_t>(index)]);
    std::vector<std::shared_ptr<UIColor>> circleColors;
    for (const auto& hex : leftColorStrArr) circleColors.push_back(mirovHexColor(hex));
    if (chartViewStyle == 2)
        for (const auto& hex : rightColorStrArr) circleColors.push_back(mirovHexColor(hex));
    const double w = DalvLinesPaoPaoView::getWidthAndHeight(values);
    // Inside the part of the chart in view, whole, however near its edge the point stands.
    const double contentWidth = chartScrollView_->contentSize().width;
    const double shownFrom = std::max(0.0, chartScrollView_->contentOffset().x);
    const double shownTo = std::min(contentWidth, shownFrom + chartScrollView_->bounds().width());
    double bx = center - w / 2;
    // With 200 to 500 in view and a bubble 100 wide, a point at 475 moves the left edge from 425
    // to 400, and one at 225 moves it from 175 to 200. The left limit comes last, so a bubble
    // wider than the view keeps its beginning visible.
    if (bx > shownTo - w) bx = shownTo - w;
    if (bx < shownFrom) bx = shownFrom;
    paopaoView_->setFrame({bx, paopaoView_->frame().minY(), w, 30});
    paopaoView_->show(values, dataArrOfX[static_cast<std::size_t>(index)], circleColors);
    for (const auto& circle : charCircleViewArr_) circle->removeFromSuperview();
    charCircleViewArr_.clear();
    for (std::size_t i = 0; i < leftPointArr_.size(); ++i) {
        if (index >= static_cast<int>(leftPointArr_[i].size())) continue;
        const CGPoint p = leftPointArr_[i][static_cast<std::size_t>(index)];
        auto circle = platform::UIView::create({p.x - 3, p.y - 3, 6, 6});
        circle->layer()->setCornerRadius(3);
        circle->layer()->setBorderColor(UIColor::whiteColor());
        circle->layer()->setBorderWidth(1);
        circle->setClipsToBounds(true);
        if (i < circleColors.size()) {
            circle->setBackgroundColor(circleColors[i]);
        } else {
            const std::string brand = Keelbase::SvgConfigManger::shared()->newThemeColor();
            circle->setBackgroundColor(mirovHexColor(brand.empty() ? "#3078FF" : brand));
        }
        chartScrollView_->addSubview(circle);
        charCircleViewArr_.push_back(circle);
        if (i == 0 && isFloating) {
            // The first series alone decides the height. A point at 93 puts a bubble 30 high at
            // 60; one at 20 would give -13, so the bubble goes below the point, at 23.
            const double above = p.y - paopaoView_->frame().height() - 3;
            auto f = paopaoView_->frame();
            f.origin.y = above >= 0 ? above : p.y + 3;
            paopaoView_->setFrame(f);
        }
    }
    // The circles were added after the bubble and would otherwise cover it.
    chartScrollView_->bringSubviewToFront(paopaoView_);
}

}  // namespace Swap
