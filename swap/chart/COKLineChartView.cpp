/*
 * Draws a chart of stacked sections from points that a delegate supplies, with axes, titles, a
 * cross-hair and a marker for the latest price. resetData fetches the points, runs the indicator
 * algorithms over them and numbers the resulting list. redraw then settles the visible window from
 * rangeFrom up to but not including rangeTo, lays the sections out and draws them one after
 * another. Layers come from pools that are rewound at the start of a pass, and placed_ collects
 * those in use, from back to front, for placeLayers to put in the draw layer. Changing a style, a
 * hidden flag or the latest price only stores it until a redraw follows.
 */
#include "swap/chart/COKLineChartView.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/chart/COChartDeceleration.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/COChartModel.hpp"
#include "swap/chart/COChartNowMarker.hpp"

namespace Swap {

using platform::CGPath;
using platform::CGPoint;
using platform::CGRect;
using platform::UIColor;

// Construction takes two steps because initUI needs shared_from_this, which works only once a
// shared_ptr owns the view. Calling initUI from the constructor would throw, and a view made
// without create has no subviews or gestures.
std::shared_ptr<COKLineChartView> COKLineChartView::create(const CGRect& frame) {
    auto view = std::make_shared<COKLineChartView>(frame);
    view->initUI();
    return view;
}

// oneScreenCount scales 33 points on a screen 375 wide to the actual screen and drops the
// fraction: a width of 414 gives 36.43, so 36.
COKLineChartView::COKLineChartView(const CGRect& frame)
    : platform::UIView(frame),
      labelFont(chartMinimumRegularFont()),
      lineColor(UIColor::colorWithWhite(0.2, 1)),
      textColor(UIColor::colorWithWhite(0.8, 1)),
      oneScreenCount(static_cast<int>(33 * platform::UIScreen::mainScreen().bounds().width() / 375)),
      selectedBGColor(chartThemeColor("kline.labelcolorMedium")),
      selectedTextColor(UIColor::colorWithRed(0.8, 0.8, 0.8, 1)),
      drawLayer_(COShapeLayer::layer()) {}

COKLineChartView::~COKLineChartView() = default;

std::shared_ptr<COKLineChartView> COKLineChartView::self() {
    return std::static_pointer_cast<COKLineChartView>(shared_from_this());
}

// Tapping and the cross-hair go together: this also overwrites showSelection_. A caller wanting a
// different value must call setShowSelection afterwards.
void COKLineChartView::setEnableTap(bool enable) {
    enableTap_ = enable;
    setShowSelection(enable);
}

// The flag is stored even before the views exist, and the early return keeps the null views from
// being touched. Showing reveals the two lines and two tags but not the sight dot, which is only
// ever hidden here. The last call fades or restores axis labels to match.
void COKLineChartView::setShowSelection(bool show) {
    showSelection_ = show;
    if (!uiReady_) return;
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{verticalLineView_, horizontalLineView_,
                                                                        selectedXAxisLabel_, selectedYAxisLabel_})
        v->setHidden(!show);
    if (!show) sightView_->setHidden(true);
    hideLabelsUnderSelection();
}

// Copies the style's values into the chart without fetching points or drawing; resetStyle does all
// of it. A null style only clears style_, so the values copied before stay in force, and the MACD
// multiplier and small-chart flag fall back to the chart's own defaults.
void COKLineChartView::setStyle(const COKLineChartStylePtr& s) {
    style_ = s;
    if (!s) return;
    // Only the pointers are copied, so the chart and the style hold the same section objects.
    // Hiding a section or series through the chart is therefore seen by another chart given the
    // same style.
    sections = s->sections;
    setBackgroundColor(s->backgroundColor);
    padding = s->padding;
    handlerOfAlgorithms = s->algorithms;
    lineColor = s->lineColor;
    textColor = s->textColor;
    labelFont = s->labelFont;
    showYAxisLabel = s->showYAxisLabel;
    selectedBGColor = s->selectedBGColor;
    selectedTextColor = s->selectedTextColor;
    isInnerYAxis = s->isInnerYAxis;
    setEnableTap(s->enableTap);
    enablePinch = s->enablePinch;
    enablePan = s->enablePan;
    // Has to come after setEnableTap, which sets the same flag: a style with tapping off and
    // selection on would otherwise lose its cross-hair.
    setShowSelection(s->showSelection);
    showXAxisOnSection = s->showXAxisOnSection;
    isShowAll = s->isShowAll;
    showXAxisLabel = s->showXAxisLabel;
    borderWidth = s->borderWidth;
    const bool newMarker = static_cast<bool>(s->options.nowMarkerViewFactory);
    // The options must be stored before the marker is installed, as installNowMarker takes the
    // factory from them. A style without a factory leaves the present marker in place.
    options = s->options;
    // A host's own marker replaces the one made with the chart.
    if (uiReady_ && newMarker) installNowMarker();
}

// Made on first use and then kept, so the font is the labelFont in force at that moment. Callers
// may rely on a non-null label.
const std::shared_ptr<platform::UILabel>& COKLineChartView::nowValueLabel() {
    if (!nowValueLabel_) {
        nowValueLabel_ = platform::UILabel::create();
        nowValueLabel_->setFont(labelFont);
        // On the highlight colour white reads at 1.8:1: the theme's text on it.
        nowValueLabel_->setTextColor(chartThemeColor("bText4"));
        nowValueLabel_->setBackgroundColor(chartThemeColor("kline.viewhighlight"));
        nowValueLabel_->setTextAlignment(platform::NSTextAlignment::center);
        nowValueLabel_->layer()->setCornerRadius(2);
        nowValueLabel_->setClipsToBounds(true);
    }
    return nowValueLabel_;
}

// Builds the subviews, the draw layer and the gestures, then loads the points. The cross-hair
// views start hidden and are added once; later code only moves, shows or hides them.
void COKLineChartView::initUI() {
    verticalLineView_ = platform::UIView::create({0, 0, lineWidth, 0});
    verticalLineView_->setBackgroundColor(appThemeColor("text3"));
    horizontalLineView_ = COHorizontalXLineView::create();
    horizontalLineView_->setBackgroundColor(chartThemeColor("kline.labelcolorMedium"));
    selectedYAxisLabel_ = COSelectedYAxisLabel::create({0, 0, 50, 22});
    selectedYAxisLabel_->fillcolor = selectedBGColor;
    selectedYAxisLabel_->indexLabel->setFont(labelFont);
    selectedYAxisLabel_->indexLabel->setTextColor(selectedTextColor);
    selectedYAxisLabel_->indexLabel->setTextAlignment(platform::NSTextAlignment::center);
    selectedXAxisLabel_ = platform::UILabel::create();
    selectedXAxisLabel_->setBackgroundColor(selectedBGColor);
    selectedXAxisLabel_->setFont(labelFont);
    selectedXAxisLabel_->setTextColor(selectedTextColor);
    selectedXAxisLabel_->setTextAlignment(platform::NSTextAlignment::center);
    sightView_ = platform::UIView::create({0, 0, 4, 4});
    sightView_->setBackgroundColor(appThemeColor("text1"));
    sightView_->layer()->setCornerRadius(3);
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
             verticalLineView_, horizontalLineView_, selectedYAxisLabel_, selectedXAxisLabel_, sightView_}) {
        v->setHidden(true);
        addSubview(v);
    }
    layer()->addSublayer(drawLayer_);

    // The view owns its recognisers and they own these closures, so a strong pointer here would
    // form a cycle and keep the chart alive for good. The weak one is locked on each event and the
    // event is dropped if the chart has gone.
    const std::weak_ptr<COKLineChartView> weak = self();
    // Turns a member function into a recogniser callback, so that the four gestures share one
    // lifetime check.
    auto forward = [weak](void (COKLineChartView::*handler)(platform::UIGestureRecognizer&)) {
        return [weak, handler](platform::UIGestureRecognizer& g) {
            if (auto chart = weak.lock()) ((*chart).*handler)(g);
        };
    };
    pan_ = std::make_shared<COPanDirectionGestureRecognizer>(COPanDirectionGestureRecognizer::PanDirection::horizontal,
                                                             forward(&COKLineChartView::doPanAction));
    tap_ = std::make_shared<platform::UITapGestureRecognizer>(forward(&COKLineChartView::doTapAction));
    pinch_ = std::make_shared<platform::UIPinchGestureRecognizer>(forward(&COKLineChartView::doPinchAction));
    longPress_ =
        std::make_shared<platform::UILongPressGestureRecognizer>(forward(&COKLineChartView::doLongPressAction));
    longPress_->minimumPressDuration = 0.5;
    // Pan, tap and pinch ask the chart, as their delegate, how to behave; the long press is added
    // apart and keeps the recogniser's default behaviour.
    for (const auto& g : std::vector<std::shared_ptr<platform::UIGestureRecognizer>>{pan_, tap_, pinch_}) {
        g->delegate = self();
        addGestureRecognizer(g);
    }
    addGestureRecognizer(longPress_);
    // From here on setShowSelection and layoutSubviews may touch the subviews, which all have to
    // exist by then.
    uiReady_ = true;

    if (auto d = delegate.lock())
        if (auto r = d->initRangeInKLineChart(*this)) range = *r;
    resetData();

    installNowMarker();
    // The accessor creates the label, so this line must run before nowValueLabel_ is used directly
    // below.
    nowValueLabel()->setHidden(true);
    addSubview(nowValueLabel_);
}

// Can be called again at any time after the view is owned: the former marker is taken out first.
// The new one starts hidden, and drawNow decides in the next pass whether it shows.
void COKLineChartView::installNowMarker() {
    const std::weak_ptr<COKLineChartView> weak = self();
    if (nowLineView_) nowLineView_->removeFromSuperview();
    nowLineView_ = options.nowMarkerViewFactory ? options.nowMarkerViewFactory() : EXSCurrentLine::create();
    if (auto button = nowLineView_->actionButton()) {
        button->addTarget(
            weak.lock(),
            [weak](platform::UIControl&, const platform::UIEvent*) {
                auto chart = weak.lock();
                if (!chart) return;
                // Jumps to the newest points, keeping the zoom. With 500 points and a range of 40
                // the window becomes 460 to 500; with 30 points the start is held at 0. Setting
                // selectedIndex to -1 makes initChart select the last visible point again.
                chart->rangeTo = chart->plotCount;
                chart->rangeFrom = chart->plotCount - chart->range >= 1 ? chart->plotCount - chart->range : 0;
                chart->selectedIndex = -1;
                chart->redraw();
            },
            platform::UIControlEventTouchUpInside);
    }
    nowLineView_->setHidden(true);
    addSubview(nowLineView_);
    // The marker was just added on top of the other subviews, so the price label is raised above
    // it again when it already exists.
    if (nowValueLabel_) bringSubviewToFront(nowValueLabel_);
    // The marker gets its frame in layoutSubviews, so a replacement needs a layout pass before it
    // can be shown at the right width.
    setNeedsLayout();
}

// --- Data and range ---

void COKLineChartView::resetData() {
    // Fetches and computes the points anew, then finds out whether the list really differs from
    // the last one handed to the models.
    resetPoints();
    // The models then compare their points with the chart's only when this
    // list changed, instead of each on every reload. Main thread only, as
    // the whole engine.
    static std::uint64_t lists = 0;
    const std::size_t same = sameChartPoints(sharedPoints_, datas);
    // Both sizes are compared because a shortened list can match completely: 90 new points equal
    // to the first 90 of 100 old ones are still a change. Generation 0 means no list was numbered
    // yet, so even an empty first list goes on to get a number.
    if (same == datas.size() && sharedPoints_.size() == datas.size() && pointsGeneration != 0) return;
    // A model still holding the list before takes the rest of this one
    // without comparing its thousands of points again.
    pointsChange_ = {pointsGeneration, sharedPoints_.size(), same};
    // Overwrites sharedPoints_, so pointsChange_ above has to record the old generation and size
    // before this.
    takeChartPoints(sharedPoints_, datas, same);
    // The counter is shared by all charts, so two charts never use the same number for different
    // lists, even where they share sections. It is raised before use, which keeps 0 free for "none
    // yet".
    pointsGeneration = ++lists;
}

void COKLineChartView::resetPoints() {
    // Fills datas with exactly plotCount points, or empties it. The early return below also covers
    // a missing delegate, whose count reads as 0, so d can be used without a check after it.
    auto d = delegate.lock();
    plotCount = d ? d->numberOfPointsInKLineChart(*this) : 0;
    if (plotCount < 1) {
        datas.clear();
        return;
    }
    // The delegate may hand over the list in one go. If it declines, or the size differs from the
    // count it gave, the points are asked for one by one instead.
    if (!d->kLineChartFillPoints(*this, datas) || datas.size() != static_cast<std::size_t>(plotCount)) {
        datas.clear();
        datas.reserve(static_cast<std::size_t>(plotCount));
        for (int i = 0; i < plotCount; ++i) {
            auto item = d->kLineChartValueForPointAtIndex(*this, i);
            // A point the delegate cannot give becomes an empty item rather than being skipped,
            // because the indices must keep matching the delegate's.
            datas.push_back(item ? std::move(item) : std::make_shared<COChartItem>());
        }
    }
    const double m = style_ ? style_->macdBarMultiplier : macdBarMultiplier;
    // The algorithms form a chain: each takes over the list and returns it with its results, so
    // their order in the style is the order of calculation.
    for (const auto& algorithm : handlerOfAlgorithms) datas = algorithm->handleAlgorithm(std::move(datas), m);
}

// The zoom goes back to 40 points. The position is only noted here and is applied once by
// initChart. With reset false the held points are drawn again, unless the delegate's count has
// changed, in which case initChart fetches them after all.
void COKLineChartView::reloadData(COChartViewScrollPosition toPosition, bool reset) {
    scrollToPosition = toPosition;
    range = 40;
    if (reset) resetData();
    redraw();
}

void COKLineChartView::reloadPreData() {
    scrollToPosition = COChartViewScrollPosition::none;
    range = 40;
    // The old count has to be taken before resetData replaces the list.
    const int before = static_cast<int>(datas.size());
    resetData();
    // Move by the points actually put in front: the last older page is
    // short or empty, and a fixed page size would jump the view.
    const int added = std::max(0, plotCount - before);
    // Shifting both ends keeps the same candles on screen. If 200 points grow to 300 at the front,
    // a window of 0 to 40 becomes 100 to 140.
    rangeFrom += added;
    rangeTo += added;
    redraw();
}

void COKLineChartView::resetStyle(const COKLineChartStylePtr& s) {
    setStyle(s);
    // setStyle may just have turned the cross-hair on, so it is hidden after that call and not
    // before.
    setShowSelection(false);
    scrollToPosition = COChartViewScrollPosition::none;
    range = 40;
    resetData();
    redraw();
}

// Settles the window and puts the chart's background into placed_. Returns false when there is
// nothing to draw; redraw then empties the sections and shows the background alone.
bool COKLineChartView::initChart() {
    auto d = delegate.lock();
    plotCount = d ? d->numberOfPointsInKLineChart(*this) : 0;
    // A changed count means the held points no longer match the delegate's, and the window
    // arithmetic below would run past the end of datas.
    if (plotCount != static_cast<int>(datas.size())) resetData();
    if (plotCount < 1) {
        scrollToPosition = COChartViewScrollPosition::none;
    } else {
        if (isShowAll) {
            range = plotCount;
            rangeFrom = 0;
            rangeTo = plotCount;
        }
        // A window that was never set, or that reaches beyond a list which has become shorter,
        // cannot be kept, so the chart moves to the newest points.
        if (scrollToPosition == COChartViewScrollPosition::none && (rangeTo == 0 || rangeTo > plotCount))
            scrollToPosition = COChartViewScrollPosition::end;
        switch (scrollToPosition) {
            case COChartViewScrollPosition::top:
                rangeFrom = 0;
                rangeTo = range < plotCount ? range : plotCount;
                selectedIndex = -1;
                break;
            case COChartViewScrollPosition::end:
                rangeTo = plotCount;
                // With 500 points and a range of 40 the window is 460 to 500. When the range
                // covers the whole list the start is held at 0.
                rangeFrom = plotCount - range >= 1 ? plotCount - range : 0;
                // A short list can be shown at the one-screen count instead of the current zoom.
                // With 50 points, if that is below minDataCount, and 33 to a screen, the window is
                // 17 to 50.
                if (options.fewPointsWindow && plotCount < minDataCount) {
                    rangeTo = plotCount;
                    rangeFrom = oneScreenCount < plotCount ? plotCount - oneScreenCount : 0;
                }
                selectedIndex = -1;
                break;
            case COChartViewScrollPosition::none:
                break;
        }
    }
    // A requested position counts for one pass only; left in place it would pull the view back on
    // the next redraw after a pan.
    scrollToPosition = COChartViewScrollPosition::none;
    // -1 stands for "no point chosen", and the titles then show the values of the last visible
    // point.
    if (selectedIndex == -1) selectedIndex = rangeTo - 1;

    const auto b = bounds();
    const auto& background = pools_.backgrounds.next();
    // One path object serves all the drawing steps and is not cleared between them, so a shape has
    // to be handed over with chartSetPath before the next one is begun.
    CGPath& path = scratchPath_;
    path.addRect({0, 0, b.width(), b.height()});
    chartSetPath(*background, path);
    chartSetFillColor(*background, backgroundColor());
    // The order of placed_ is the stacking order wherever zPosition is equal. The background goes
    // in first and so lies beneath everything else.
    placed_.push_back(background);
    const bool small = style_ && style_->isSmallKline;
    if ((!small || options.sectionNightGradient) && !chartThemeIsDay())
        drawNightGradient({0, 0, b.width(), b.height()});
    return !datas.empty();
}

void COKLineChartView::drawNightGradient(const CGRect& frame) {
    const auto& gradient = pools_.gradients.next();
    chartSetFrame(*gradient, frame);
    // The gradient layers are reused from pass to pass, so the colours are set only on one that
    // has none yet.
    if (gradient->colors().empty()) gradient->setColors({UIColor::hex(0x010101), UIColor::hex(0x111111)});
    placed_.push_back(gradient);
}

void COKLineChartView::LayerPools::begin() {
    // Rewinds the pools so that next() starts again with the layers of the last pass. It must run
    // before the first layer of a pass is taken.
    for (auto* pool : {&backgrounds, &borders, &gridContainers, &gridLines, &referenceLines, &dashes, &labelContainers})
        pool->begin();
    yLabels.begin();
    xLabels.begin();
    logos.begin();
    gradients.begin();
}

void COKLineChartView::placeLayers() {
    // A pass that used the same layers in the same order has nothing to move, which is common when
    // only paths and texts changed. The hierarchy is rebuilt only when the lists differ.
    if (drawLayer_->sublayers() == placed_) return;
    // Walks a copy, because taking a layer out changes the very list being walked.
    for (const auto& layer : std::vector(drawLayer_->sublayers())) layer->removeFromSuperlayer();
    for (const auto& layer : placed_) drawLayer_->addSublayer(layer);
}

// Empties the section, series and draw layers but leaves points, window and placed_ alone. A
// following redraw finds the draw layer different from its own list and fills it again.
void COKLineChartView::removeLayerView() {
    for (const auto& section : sections) {
        section->removeLayerView();
        for (const auto& series : section->series)
            for (const auto& layer : std::vector(series->seriesLayer->sublayers())) layer->removeFromSuperlayer();
    }
    for (const auto& layer : std::vector(drawLayer_->sublayers())) layer->removeFromSuperlayer();
}

void COKLineChartView::redraw() {
    // Each pass takes the layers of the last one again and puts in the draw
    // layer only what it drew this time.
    pools_.begin();
    placed_.clear();
    passXLabels_.clear();
    // Has to follow the clearing of placed_, since initChart already adds the background and
    // perhaps the gradient.
    const bool drawn = initChart();
    if (drawn) {
        pendingXLabels_.clear();
        // The master section leaves its time labels in pendingXLabels_. They are drawn after the
        // loop, because the section that shows them may lie further down and has no frame for this
        // pass until then.
        buildSections([this](COSection& section, int position) { drawSectionStep(section, position); });
        if (auto xSection = getSecionWhichShowXAxis()) drawXAxisLabel(*xSection, pendingXLabels_);
        // Label layers are reused and can carry the opacity of an earlier pass, so it is worked
        // out again for the new texts and places.
        hideLabelsUnderSelection();
    } else {
        for (const auto& section : sections) {
            section->removeLayerView();
            for (const auto& series : section->series)
                for (const auto& layer : std::vector(series->seriesLayer->sublayers())) layer->removeFromSuperlayer();
        }
    }
    // Runs for an empty chart as well: this is what removes the previous chart's layers when the
    // points have gone.
    placeLayers();
    if (!drawn) return;
    // The delegate hears of the refresh only after the layers are in place, and not at all when
    // there was nothing to draw.
    if (auto d = delegate.lock()) d->didFinishKLineChartRefresh(*this);
}

// Takes the latest price as text. A refused text returns false and leaves the former price
// standing. Nothing is drawn here, so the caller has to redraw for the marker to move.
bool COKLineChartView::takeNowPrice(std::string_view close) {
    const auto price = Keelbase::finiteAmount(close);
    if (!price || !Keelbase::isShowableAmount(*price, Keelbase::AmountSign::nonNegative)) return false;
    nowValue = price->toDouble();
    return true;
}

void COKLineChartView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    if (!uiReady_) return;
    redraw();
    const auto b = bounds();
    if (options.nowMarkerFrameOnce) {
        // The marker is made once for the portrait chart, whose rotated
        // landscape host takes the bounds' height across.
        // Never wider than the chart in portrait, where its tag would run off the screen.
        const double across = std::min(b.width(), b.height());
        // The frame is written only when the height is not yet 12 or the marker is wider than the
        // chart. Otherwise it is left alone, which keeps the place drawNow gave it. A chart of 667
        // by 375 uses 375 across.
        if (nowLineView_->frame().height() != 12 || nowLineView_->frame().width() > b.width())
            nowLineView_->setFrame({0, 0, across, 12});
    } else {
        nowLineView_->setFrame({0, 0, b.width(), 12});
    }
}

// --- Layout of the sections ---

void COKLineChartView::buildSections(const std::function<void(COSection&, int)>& drawSectionFn) {
    auto d = delegate.lock();
    // Height reserved for the time labels. It is taken off the space for the sections below,
    // whichever section shows the labels.
    const double h = d ? d->heightForXAxisInKLineChart(*this).value_or(kXAxisHegiht) : kXAxisHegiht;
    int ratioSum = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        sections[i]->index = static_cast<int>(i);
        // Hidden sections and those without a ratio do not count, so their share goes to the
        // others. Ratios 3:1:1 over 500 give 300, 100 and 100; with one small pane hidden they
        // give 375 and 125.
        if (!sections[i]->hidden && sections[i]->ratios > 0) ratioSum += sections[i]->ratios;
    }
    const CGRect v = frame();
    double left = v.height() - padding.top - padding.bottom - h;
    const double width = v.width() - padding.left - padding.right;
    double y = padding.top;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        auto& s = *sections[i];
        if (s.hidden) continue;
        double height = 0;
        if (s.fixHeight > 0) {
            height = s.fixHeight;
            left -= s.fixHeight;
        } else {
            height = ratioSum > 0 ? left * s.ratios / ratioSum : 0;
        }
        const double w = d ? d->widthForYAxisLabelInKLineChart(*this).value_or(kYAxisLabelWidth) : kYAxisLabelWidth;
        yAxisLabelWidth = w;
        // Side padding makes room for the value labels when they stand outside the plot. Inner
        // labels are drawn over the plot, so the section keeps its own padding on that side. The
        // result is written back into the section on each pass.
        switch (showYAxisLabel) {
            case COYAxisShowPosition::left:
                s.padding.left = isInnerYAxis ? s.padding.left : w;
                s.padding.right = 0;
                break;
            case COYAxisShowPosition::right:
                s.padding.left = 0;
                s.padding.right = isInnerYAxis ? s.padding.right : w;
                break;
            case COYAxisShowPosition::none:
                s.padding.left = 0;
                s.padding.right = 0;
                break;
        }
        s.frame = {padding.left, y, width, height};
        y += height;
        // Leaves the gap for the time labels under the chosen section. With -1 no section matches
        // and the reserved height remains below the last one.
        if (static_cast<int>(i) == showXAxisOnSection) y += h;
        drawSectionFn(s, static_cast<int>(i));
    }
}

// Draws one section, once its frame is known. The steps depend on each other: the axis range comes
// first, because ticks, curves and the price marker are all placed by it.
void COKLineChartView::drawSectionStep(COSection& s, int position) {
    auto d = delegate.lock();
    s.options = options;
    s.titleSurface = surfaceShown();
    s.decimal = d ? d->kLineChartDecimalAt(*this, position).value_or(2) : 2;
    // KDJ, RSI and WR run from 0 to 100 whatever the pair is priced in.
    if (s.showsOnlyOscillators()) s.decimal = 2;
    // Also hands the visible window and the points to the section's models, which drawChart relies
    // on. The generation and the recorded change let them avoid comparing points again.
    if (!s.series.empty())
        s.buildYAxis(static_cast<std::size_t>(rangeFrom), static_cast<std::size_t>(rangeTo), datas, pointsGeneration,
                     pointsChange_);
    drawSection(s);
    auto underPoints = drawXLineAxis(s);
    const auto yLabels = drawYAxis(s);
    drawLogo(s);
    drawChart(s);
    drawYAxisLabel(yLabels);
    // drawNow must come after drawYAxisLabel: it hides the value labels beneath the price tag and
    // finds them in yLabelsPlaced_, which that call has just filled for this section.
    if (s.key == "master") {
        pendingXLabels_ = drawXAxis(s, std::move(underPoints));
        drawNow(s);
    }
    placed_.push_back(s.titleLayer);
    // The selected index can lie outside the list, for example after it was replaced by a shorter
    // one. The delegate is then given a null item.
    const COChartItemPtr item =
        selectedIndex >= 0 && selectedIndex < static_cast<int>(datas.size()) ? datas[selectedIndex] : nullptr;
    s.beginTitle();
    // The header is chosen in order of preference: the delegate's view, then the delegate's title,
    // then the section's own title for the selected point. A custom view also turns the section's
    // title off.
    if (auto view = d ? d->kLineChartViewForHeaderInSection(*this, position) : nullptr) {
        s.showTitle = false;
        s.addCustomView(view, *this);
    } else if (auto title = d ? d->kLineChartTitleForHeaderInSection(*this, s, selectedIndex, item) : nullptr) {
        s.drawTitleForHeader(title);
    } else {
        s.drawTitle(selectedIndex);
    }
    s.endTitle();
}

std::shared_ptr<UIColor> COKLineChartView::surfaceShown() const {
    // Starts at the chart itself and climbs through its superviews to the first opaque fill. A
    // fill with alpha 0.5 is passed over, since what lies behind it still shows through. Null
    // means no opaque fill was found up to the root.
    for (const platform::UIView* v = this; v; v = v->superview().get()) {
        const auto& fill = v->backgroundColor();
        platform::CGFloat r = 0, g = 0, b = 0, a = 0;
        if (fill && fill->getRed(&r, &g, &b, &a) && a >= 1) return fill;
    }
    return nullptr;
}

void COKLineChartView::drawSection(COSection& s) {
    const CGRect f = s.frame;
    const auto& q = s.padding;
    const auto& background = pools_.backgrounds.next();
    CGPath& area = scratchPath_;
    area.addRect(f);
    chartSetPath(*background, area);
    chartSetFillColor(*background, s.backgroundColor);
    placed_.push_back(background);
    CGPath& border = scratchPath_;
    // The edges are thin filled rectangles, so their thickness comes from borderWidth and the fill
    // colour is lineColor. A width of 0 leaves that edge out.
    if (borderWidth.bottom > 0) border.addRect({f.minX() + q.left, f.maxY(), f.width() - q.left, borderWidth.bottom});
    if (borderWidth.top > 0) border.addRect({f.minX() + q.left, f.minY(), f.width() - q.left, borderWidth.top});
    if (borderWidth.right > 0) border.addRect({f.minX() + f.width() - q.right, 0, borderWidth.right, f.maxY()});
    const auto& borderLayer = pools_.borders.next();
    chartSetPath(*borderLayer, border);
    chartSetLineWidth(*borderLayer, lineWidth);
    chartSetStrokeColor(*borderLayer, chartThemeColor("kline.viewseperator"));
    chartSetFillColor(*borderLayer, lineColor);
    placed_.push_back(borderLayer);
    // Placed after the section's background and borders, so it lies over both.
    if (options.sectionNightGradient && !chartThemeIsDay()) drawNightGradient(f);
}

// Width of one point's slot: a frame 375 wide with 55 of padding and 40 visible points gives 8.
// The window must not be empty, as its size is the divisor.
double COKLineChartView::plotWidth(const COSection& s) const {
    const int n = rangeTo - rangeFrom;
    return (s.frame.width() - s.padding.left - s.padding.right) / n;
}

std::string COKLineChartView::xLabelText(int index) {
    auto d = delegate.lock();
    if (!d) return {};
    return d->kLineChartLabelOnXAxisForIndex(*this, index).value_or("");
}

// Looks up or makes the label of one point for the current pass, so that sections asking for the
// same index do not ask the delegate and measure again. redraw empties the list at the start of a
// pass. The returned reference points into that list and may not outlast the next call.
const COKLineChartView::PassXLabel& COKLineChartView::passXLabel(int index) {
    for (const auto& label : passXLabels_)
        if (label.index == index) return label;
    std::string text = xLabelText(index);
    const auto size = ch_newSizeWithConstrained(text, labelFont, {1e9, 1e9});
    return passXLabels_.emplace_back(PassXLabel{index, std::move(text), size});
}

COKLineChartView::XLabels COKLineChartView::drawXLineAxis(COSection& s) {
    XLabels labels;
    const int n = rangeTo - rangeFrom;
    if (n <= 0) return labels;
    const CGRect f = s.frame;
    const auto& q = s.padding;
    // Points between two grid lines: 40 points with an interval count of 4 give 10. The lower
    // bound of 1 matters when fewer points than intervals are visible, as a step of 0 would never
    // end the loop.
    const int step = std::max(1, n / std::max(1, xAxisPerInterval));
    const double pw = (f.width() - q.left - q.right) / n;
    const int lines = n / step;
    auto& container = pools_.gridContainers.next();
    gridPlaced_.clear();
    const auto& ref = s.xAxis.referenceStyle;
    int j = 0;
    for (int k = rangeFrom; k < rangeTo; k += step, ++j) {
        // With even labels a position is named after the point one step further on, held at the
        // last point of the list.
        const int named =
            options.evenXAxisLabels
                ? (k + step >= static_cast<int>(datas.size()) ? static_cast<int>(datas.size()) - 1 : k + step)
                : k;
        // Spread labels are drawn apart from these, whose texts only place the
        // grid lines: every section asks for the same ones in a pass.
        PassXLabel asked;
        if (!options.evenXAxisLabels) {
            asked.text = xLabelText(named);
            asked.size = ch_newSizeWithConstrained(asked.text, labelFont, {1e9, 1e9});
        }
        const auto& label = options.evenXAxisLabels ? passXLabel(named) : asked;
        const std::string& text = label.text;
        const auto size = label.size;
        const double b = (text.empty() ? 0 : size.width) + 4;
        const double x = f.minX() + q.left + pw * j * step;
        // Centres the box on the point's slot, then pushes it back inside the plot. With slots of
        // 8, a step of 10 and a box 34 wide, the second box starts at 80 + 4 - 17 = 67.
        double boxX = x + pw / 2 - b / 2;
        if (boxX < 0) boxX = x;
        if (boxX + b > f.minX() + f.width() - q.right) boxX = f.minX() + f.width() - q.right - b;
        if (!options.evenXAxisLabels) labels.push_back({CGRect{boxX, f.maxY(), b, size.height}, text});
        // The first position gets no line, nor does a remainder at the end: 43 points with a step
        // of 10 have five positions, and lines stand at the second, third and fourth. The line
        // runs through the centre of the label's box, so it follows a box that was pushed inward.
        if (j >= 1 && j < lines && ref.kind != COAxisReferenceStyle::Kind::none) {
            const auto& line = pools_.gridLines.next();
            CGPath& path = scratchPath_;
            path.moveTo({boxX + b / 2, 0});
            path.addLineTo({boxX + b / 2, f.maxY()});
            chartSetPath(*line, path);
            chartSetLineWidth(*line, lineWidth);
            chartSetStrokeColor(*line, ref.color);
            chartSetFillColor(*line, nullptr);
            gridPlaced_.push_back(line);
        }
    }
    chartPlaceSublayers(container, gridPlaced_);
    placed_.push_back(container);
    return labels;
}

COKLineChartView::XLabels COKLineChartView::drawYAxis(COSection& s) {
    XLabels labels;
    // A pane without values has no range to tick.
    if (!s.series.empty() && !s.hasUsableRange()) return labels;
    const CGRect f = s.frame;
    const auto& q = s.padding;
    const auto& y = s.yAxis;
    double labelX = 0, tickX = f.minX();
    switch (showYAxisLabel) {
        case COYAxisShowPosition::right:
            // For a frame ending at 375 and labels 55 wide, outer labels start at 321 and inner
            // ones at 315.
            labelX = f.maxX() - yAxisLabelWidth + (isInnerYAxis ? -3 : 3) - 2;
            tickX = f.minX() + q.left + f.width() - q.right;
            break;
        case COYAxisShowPosition::left:
            labelX = isInnerYAxis ? f.minX() + 3 : f.minX() - 3;
            tickX = f.minX() + q.left - 2;
            break;
        case COYAxisShowPosition::none:
            break;
    }
    auto& values = tickValues_;
    coAxisTicks(y, values);
    if (values.empty()) return labels;
    labels.reserve(values.size());
    // Relies on the ticks being in ascending order, as does the choice of labels to keep further
    // down.
    const double smallest = values.front(), largest = values.back();
    const bool hasReference = y.referenceStyle.kind != COAxisReferenceStyle::Kind::none;
    auto d = delegate.lock();
    int position = 0;
    for (const double v : values) {
        // Maps a value to a height, with y growing downward. In a frame from 0 to 200 with 16 of
        // padding above and below, a value halfway up the range lands at 200 - 16 - 84 = 100. A
        // range without extent would divide by zero and gets 0 instead.
        const double ly =
            y.max == y.min ? 0 : f.maxY() - q.bottom - (v - y.min) * (f.height() - q.top - q.bottom) / (y.max - y.min);
        // The lowest and highest ticks get no reference line, only a label.
        if (hasReference && v > smallest && v < largest) {
            const auto& line = pools_.referenceLines.next();
            CGPath& path = scratchPath_;
            if (!isInnerYAxis) {
                path.moveTo({tickX, ly});
                path.addLineTo({tickX + 2, ly});
            }
            path.moveTo({f.minX() + q.left, ly});
            path.addLineTo({f.minX() + f.width(), ly});
            chartSetPath(*line, path);
            chartSetLineWidth(*line, lineWidth);
            chartSetStrokeColor(*line, y.referenceStyle.color);
            chartSetFillColor(*line, nullptr);
            placed_.push_back(line);
        }
        if (showYAxisLabel != COYAxisShowPosition::none) {
            const std::string text = d ? d->kLineChartLabelOnYAxisForValue(*this, v, position, s) : std::string();
            double width = yAxisLabelWidth, x = labelX;
            const double textWidth = text.empty() ? 0 : ch_newSizeWithConstrained(text, labelFont, {1e9, 1e9}).width;
            const double needed = textWidth + 4;
            // A figure longer than the axis's room (a price of many decimals)
            // takes the room it needs, inward, rather than losing its first digits.
            if (options.fittedYAxisLabels || needed > width) {
                width = needed;
                if (showYAxisLabel == COYAxisShowPosition::right) x = f.maxX() - width + (isInnerYAxis ? -3 : 3) - 2;
            }
            // An inner label shares its space with the reference line, so it sits above the line
            // instead of across it. Other labels, 12 high, are roughly centred on the tick.
            double labelY = (isInnerYAxis && hasReference) ? ly - 14 : ly - 7;
            // The end labels are shifted after that: the lowest moves down by 6, the highest down
            // by 10. With fitted labels, the highest moves down only in assistant sections and
            // elsewhere up by 5.
            if (v == smallest) {
                labelY += 6;
            } else if (v == largest) {
                if (!options.fittedYAxisLabels)
                    labelY += 10;
                else
                    labelY += s.valueType == COSectionValueType::assistant ? 10 : -5;
            }
            labels.push_back({CGRect{x, labelY, width, 12}, text, textWidth});
        }
        ++position;
    }
    // A short pane cannot hold all its labels apart: the larger values keep
    // theirs, a label that would run into one of them is left out.
    auto& kept = keptLabels_;
    kept.assign(labels.size(), 0);
    // Goes from the largest value to the smallest and compares only with labels already kept. If
    // the middle one of three runs into the top one it is dropped, and the lowest may then stay
    // although it touched the middle one.
    for (std::size_t i = labels.size(); i-- > 0;) {
        bool clear = true;
        for (std::size_t j = i + 1; j < labels.size() && clear; ++j)
            clear = !kept[j] || !labels[i].rect.intersects(labels[j].rect);
        kept[i] = clear;
    }
    std::size_t apart = 0;
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (kept[i]) {
            // Closes the gaps in place while keeping the order; the test avoids moving a label
            // onto itself.
            if (apart != i) labels[apart] = std::move(labels[i]);
            ++apart;
        }
    labels.resize(apart);
    return labels;
}

void COKLineChartView::drawYAxisLabel(const XLabels& labels) {
    // Right alignment is wanted where the labels' right side is the fixed one: outer labels left
    // of the plot and inner labels at its right edge.
    const bool alignRight = (showYAxisLabel == COYAxisShowPosition::left && !isInnerYAxis) ||
                            (showYAxisLabel == COYAxisShowPosition::right && isInnerYAxis);
    const auto alignment =
        alignRight ? platform::CATextLayerAlignmentMode::right : platform::CATextLayerAlignmentMode::left;
    yLabelsPlaced_.clear();
    for (const auto& [rect, text, textWidth] : labels) {
        const auto& layer = pools_.yLabels.next();
        // hideYLabelsUnder may have hidden this layer in an earlier pass, and the pool hands it
        // out again as it was.
        if (layer->isHidden()) layer->setHidden(false);
        yLabelsPlaced_.push_back(layer);
        CGRect frame = rect;
        auto align = alignment;
        if (alignRight) {
            // A figure set flush to its frame's right edge loses the ink a
            // digit runs past its advance: it is set from where it starts,
            // with room after it.
            frame = CGRect{rect.maxX() - textWidth, rect.minY(), textWidth + 2, rect.height()};
            align = platform::CATextLayerAlignmentMode::left;
        }
        chartSetFrame(*layer, frame);
        layer->setChartText(text, textColor, labelFont);
        if (layer->alignmentMode() != align) layer->setAlignmentMode(align);
        if (!layer->backgroundColor()) layer->setBackgroundColor(UIColor::clearColor());
        layer->setContentsScale(chartScreenScale());
        // Above the sections' curves and the logo, which are both at 100.
        layer->setZPosition(101);
        placed_.push_back(layer);
    }
}

void COKLineChartView::drawLogo(COSection& s) {
    if (!s.logo) return;
    const auto& logo = pools_.logos.next();
    chartSetFrame(*logo, s.frame);
    logo->setZPosition(100);
    logo->setContentsScale(chartScreenScale());
    auto image = options.watermarkImageName ? platform::UIImage::imageNamed(*options.watermarkImageName) : nullptr;
    // The layer is asked to display again only when the image object differs, since this runs on
    // every redraw. Without a configured name the image is null and the layer stays empty.
    if (image != logo->contents) {
        logo->contents = std::move(image);
        logo->setNeedsDisplay();
    }
    placed_.push_back(logo);
}

void COKLineChartView::drawChart(COSection& s) {
    // A paging section draws only its chosen series.
    std::size_t first = 0, end = s.series.size();
    if (s.paging) {
        // A chosen page outside the series list, for instance after a series was removed, draws
        // nothing: first and end are then both 0.
        const bool chosen = s.selectedIndex >= 0 && s.selectedIndex < static_cast<int>(s.series.size());
        first = chosen ? static_cast<std::size_t>(s.selectedIndex) : 0;
        end = chosen ? first + 1 : 0;
    }
    auto& inSection = sectionPlaced_;
    auto& inSeries = seriesPlaced_;
    inSection.clear();
    for (std::size_t i = first; i < end; ++i) {
        const auto& series = s.series[i];
        inSeries.clear();
        if (!series->hidden) {
            // The models were handed this pass's points when the section's axis was built.
            for (const auto& model : series->chartModels) {
                inSeries.push_back(model->drawSerie(static_cast<std::size_t>(rangeFrom),
                                                    static_cast<std::size_t>(rangeTo), series->isSwap));
            }
        }
        // A hidden series arrives here with an empty list, so the curves of its last pass are
        // taken off its layer. The layer itself stays in the section.
        chartPlaceSublayers(series->seriesLayer, inSeries);
        inSection.push_back(series->seriesLayer);
    }
    // The values marked at the extremes lie over every line of the section,
    // not under the averages drawn after the candles.
    for (std::size_t i = first; i < end; ++i)
        if (!s.series[i]->hidden)
            for (const auto& model : s.series[i]->chartModels)
                inSection.insert(inSection.end(), model->placedMarkers().begin(), model->placedMarkers().end());
    // These lists are members kept to reuse their memory. They are emptied after use so that they
    // do not hold on to layers until the next pass.
    inSeries.clear();
    chartPlaceSublayers(s.sectionLayer, inSection);
    inSection.clear();
    s.sectionLayer->setZPosition(100);
    placed_.push_back(s.sectionLayer);
}

// Returns the time labels for the section's window. Unless they are to be evenly spread, those
// worked out under the grid points are passed through unchanged.
COKLineChartView::XLabels COKLineChartView::drawXAxis(COSection& s, XLabels underPoints) {
    if (!options.evenXAxisLabels) return underPoints;
    XLabels labels;
    const int n0 = rangeTo - rangeFrom;
    if (n0 <= 0) return labels;
    const CGRect f = s.frame;
    const auto& q = s.padding;
    // The label of point 0 stands for the size of them all, so the spacing fits texts of about
    // equal length.
    const auto sample = passXLabel(0).size;
    const double lw = sample.width, lh = sample.height;
    double u = f.width();
    if (s.lastPointEndx > 0) {
        // If the curve ends less than 60 short of the right edge, five labels span the whole
        // width; otherwise four span the part up to the last point. The number is stored in the
        // chart, so the grid lines of the sections after this one, and of the next pass, follow
        // it.
        if (u - s.lastPointEndx < 60) {
            xAxisPerInterval = 5;
        } else {
            xAxisPerInterval = 4;
            u = s.lastPointEndx;
        }
    }
    const int n = xAxisPerInterval;
    // Rounded up so that there are never more positions than labels wanted: 43 points for 5 labels
    // give a step of 9 and starts at 0, 9, 18, 27 and 36.
    const int step = std::max(1, static_cast<int>(std::ceil(static_cast<double>(n0) / n)));
    // Shares the free room between the labels. With 320 usable, labels 30 wide plus 4 and five of
    // them, the gaps are (320 - 170) / 4 = 37.5 and the spacing is 71.5.
    const double spacing = (u - q.left - q.right - (lw + 4) * n) / (n - 1) + lw + 4;
    int j = 0;
    for (int k = rangeFrom; k < rangeTo; k += step, ++j) {
        // The first label names the first visible point and the last one the last; those between
        // name the point a step ahead. For 40 points from 0 and a step of 8 the indices are 0, 16,
        // 24, 32 and 39.
        int index = 0;
        if (j == 0)
            index = rangeFrom;
        else if (j == n - 1)
            index = rangeTo - 1;
        else
            index = k + step > rangeTo - 1 ? rangeTo - step : k + step;
        double x = q.left + spacing * j;
        // A single label divides by zero above, and infinity times a j of 0 is not a number.
        if (std::isnan(x)) x = 0;
        // Keeps the last label inside the plot. In the example above it would start at 286 and end
        // exactly at 320, so it is set to 285.
        if (x + lw + 4 >= u - q.right) x = u - q.right - lw - 5;
        labels.push_back({CGRect{x, f.maxY(), lw + 4, lh}, passXLabel(index).text});
    }
    return labels;
}

void COKLineChartView::drawXAxisLabel(COSection& s, const XLabels& labels) {
    if (!showXAxisLabel || labels.empty()) return;
    auto& container = pools_.labelContainers.next();
    labelsPlaced_.clear();
    for (const auto& label : labels) {
        const auto& layer = pools_.xLabels.next();
        const auto& rect = label.rect;
        // The labels were placed for the master section. Only their horizontal position is kept,
        // and the height comes from the section that shows the axis.
        chartSetFrame(*layer, CGRect{rect.minX(), s.frame.maxY(), rect.width(), rect.height()});
        layer->setChartText(label.text, textColor, labelFont);
        if (layer->alignmentMode() != platform::CATextLayerAlignmentMode::center)
            layer->setAlignmentMode(platform::CATextLayerAlignmentMode::center);
        if (!layer->backgroundColor()) layer->setBackgroundColor(UIColor::clearColor());
        layer->setContentsScale(chartScreenScale());
        labelsPlaced_.push_back(layer);
    }
    chartPlaceSublayers(container, labelsPlaced_);
    placed_.push_back(container);
}

void COKLineChartView::hideLabelsUnderSelection() {
    // The selected point's time and value are read over the axes: a label
    // either would cut is left out while they show (faded, so what hides a
    // label for good stays as it is).
    const auto clear = [&](const std::vector<std::shared_ptr<platform::CALayer>>& labels,
                           const std::shared_ptr<platform::UIView>& tip) {
        const bool shown = showSelection_ && tip && !tip->isHidden();
        // With the tag hidden the box is not consulted and the labels return to full opacity, so
        // this has to be called whenever a tag appears, moves or goes away.
        const CGRect box = shown ? tip->frame() : CGRect{};
        for (const auto& layer : labels) {
            const float opacity = shown && layer->frame().intersects(box) ? 0.0f : 1.0f;
            if (layer->opacity() != opacity) layer->setOpacity(opacity);
        }
    };
    clear(labelsPlaced_, selectedXAxisLabel_);
    clear(yLabelsPlaced_, selectedYAxisLabel_);
}

// Uses the hidden flag and not the opacity, so it does not disturb the fading under the
// cross-hair. drawYAxisLabel shows the layers again in the next pass.
void COKLineChartView::hideYLabelsUnder(const CGRect& tag) {
    // The latest price's tag is read over the axis: a label it would cut in half is left out.
    for (const auto& layer : yLabelsPlaced_)
        if (layer->frame().intersects(tag)) layer->setHidden(true);
}

// Shows the latest price in one of two ways: a tag with a dashed line when the newest point is in
// view, or the full-width marker when the chart is scrolled back. Whichever is not used is hidden.
void COKLineChartView::drawNow(COSection& s) {
    const int n = rangeTo - rangeFrom;
    if (n <= 0) return;
    // No price taken yet, or none above zero: no marker reads "0.00000000".
    if (!std::isfinite(nowValue) || nowValue <= 0) {
        nowValueLabel()->setHidden(true);
        if (nowLineView_) nowLineView_->setHidden(true);
        return;
    }
    const CGRect f = s.frame;
    const auto& q = s.padding;
    double y = s.getLocalY(nowValue);
    const double top = s.getLocalY(s.yAxis.max);
    // A price above the visible range is held at the height of the axis maximum, so the marker
    // does not leave the plot.
    if (y < top) y = top;
    const double bottom = f.height() + padding.top + padding.bottom;
    if (y > bottom) y = bottom;
    const std::string text =
        chartDecimalString1(platform::NumberText::plainDecimal(platform::NumberText::description(nowValue)), s.decimal);
    const auto b = bounds();
    // The price's tag stays whole inside its section, whose next one is drawn over what runs past it.
    const auto tagTop = [&](double height) { return std::max(f.minY(), std::min(y - 5, f.maxY() - height)); };
    auto& label = nowValueLabel();
    // rangeTo is one past the last visible point, so equality means the newest point is on screen.
    if (plotCount == rangeTo) {
        nowLineView_->setHidden(true);
        double x = 0;
        if (plotCount < minDataCount) {
            // A short list does not fill the width, so the dashes start behind its last point at
            // the normal slot width. The other branch starts them 60 before the right end of the
            // plot.
            x = f.minX() + q.left + normalPlotWidth * n;
        } else {
            x = f.minX() + q.left + (f.width() - q.left - q.right) / n * n - 60;
        }
        label->setText(text);
        double dashWidth = 0;
        if (options.measuredNowLabel) {
            // The price changes less often than the chart redraws.
            if (text != nowLabelText_) {
                nowLabelText_ = text;
                nowLabelWidth_ = Keelbase::getTextWidth(text, platform::UIScreen::mainScreen().bounds().width(), 10, 0);
            }
            const double lw = nowLabelWidth_ + 3;
            label->setFrame({b.width() - lw - 3, tagTop(12), lw, 12});
            // The dashes end where the tag begins: in a view 375 wide with x at 260 and a tag of
            // 50, the tag starts at 322 and the dashes are 62 long.
            dashWidth = b.width() - x - lw - 3;
        } else {
            label->setFrame({b.width() - label->bounds().width() - 5, tagTop(10), 70, 10});
            label->sizeToFit();
            label->setFrame({label->frame().origin.x, tagTop(label->bounds().height()), label->bounds().width(),
                             label->bounds().height()});
            dashWidth = b.width() - x - label->bounds().width() - 5;
        }
        // The cross-hair's tag reads the price there: the latest price under it is not laid over it.
        label->setHidden(showSelection_ && selectedYAxisLabel_ && !selectedYAxisLabel_->isHidden() &&
                         selectedYAxisLabel_->frame().intersects(label->frame()));
        // The axis labels give way only to a tag that is really shown; one suppressed by the
        // cross-hair must not leave a hole in the axis.
        if (!label->isHidden()) hideYLabelsUnder(label->frame());
        const auto& dash = pools_.dashes.next();
        // An empty pattern marks a layer fresh from the pool; the fixed settings are made once and
        // stay with it.
        if (dash->lineDashPattern().empty()) {
            dash->setFillColor(UIColor::clearColor());
            dash->setLineWidth(1);
            dash->setLineJoin(platform::CGLineJoin::round);
            dash->setLineDashPhase(0);
            dash->setLineDashPattern({3, 3});
        }
        chartSetFrame(*dash, CGRect{x, y, dashWidth, 6});
        chartSetStrokeColor(*dash, chartThemeColor("kline.viewhighlight"));
        CGPath& path = scratchPath_;
        path.moveTo({0, 0});
        path.addLineTo({b.width() - x - label->bounds().width() - 5, 0});
        chartSetPath(*dash, path);
        placed_.push_back(dash);
    } else {
        const double half = nowLineView_->bounds().height() / 2;
        // The centre is held half the marker's height inside the section: for a section from 0 to
        // 300 and a marker 12 high it stays between 6 and 294. The horizontal centre is left as it
        // was.
        nowLineView_->setCenter({nowLineView_->center().x, std::max(f.minY() + half, std::min(y, f.maxY() - half))});
        if (auto valueLabel = nowLineView_->valueLabel()) {
            valueLabel->setText(text);
            // The value label lies inside the marker, so its rectangle is converted to the chart's
            // coordinates before it is compared with the axis labels.
            hideYLabelsUnder(valueLabel->convertRectToView(valueLabel->bounds(), this));
        }
        label->setHidden(true);
        nowLineView_->setHidden(false);
    }
}

// --- Hosts' operations ---

void COKLineChartView::setSerie(bool hidden, const std::string& by, int inSection) {
    // Shows or hides series by key. A negative inSection means every section, and one past the end
    // does nothing. The flags are only stored, so the caller redraws when its changes are
    // complete.
    std::vector<COSectionPtr> targets;
    if (inSection >= 0) {
        if (inSection >= static_cast<int>(sections.size())) return;
        targets.push_back(sections[static_cast<std::size_t>(inSection)]);
    } else {
        targets = sections;
    }
    for (const auto& s : targets) {
        // An empty key addresses every series of the section. A paging section has no use for the
        // flag there and returns to its first page.
        if (by.empty()) {
            if (s->paging)
                s->selectedIndex = 0;
            else
                for (const auto& series : s->series) series->hidden = hidden;
            continue;
        }
        for (std::size_t i = 0; i < s->series.size(); ++i) {
            if (s->series[i]->key != by) continue;
            // In a paging section, showing a series means turning to its page, and hiding one is
            // ignored. With KDJ and MACD in the list, showing MACD by its key sets the page to 1.
            if (s->paging) {
                if (!hidden) s->selectedIndex = static_cast<int>(i);
            } else {
                s->series[i]->hidden = hidden;
            }
            break;
        }
    }
}

// Only assistant sections can be hidden; a master section with the same key is passed over. The
// search stops at the first match, and the others share the freed height at the next redraw.
void COKLineChartView::setSection(bool hidden, const std::string& byKey) {
    for (const auto& s : sections) {
        if (s->key == byKey && s->valueType == COSectionValueType::assistant) {
            s->hidden = hidden;
            return;
        }
    }
}

// Follows the same rule by position: an index out of range or a master section leaves everything
// unchanged.
void COKLineChartView::setSection(bool hidden, int byIndex) {
    if (byIndex < 0 || byIndex >= static_cast<int>(sections.size())) return;
    auto& s = *sections[static_cast<std::size_t>(byIndex)];
    if (s.valueType == COSectionValueType::assistant) s.hidden = hidden;
}

void COKLineChartView::setHeader(const COTitleLine& titles, int inSection) {
    if (inSection < 0 || inSection >= static_cast<int>(sections.size())) return;
    sections[static_cast<std::size_t>(inSection)]->setHeader(titles);
}

// Redraws at once, unlike setSerie and setSection, so adding several series costs a pass for each.
// An index out of range is ignored without a redraw.
void COKLineChartView::addSeries(const COSeriesPtr& series, int inSection) {
    if (inSection < 0 || inSection >= static_cast<int>(sections.size())) return;
    sections[static_cast<std::size_t>(inSection)]->series.push_back(series);
    redraw();
}

void COKLineChartView::removeSeries(const std::string& key, int inSection) {
    if (inSection < 0 || inSection >= static_cast<int>(sections.size())) return;
    sections[static_cast<std::size_t>(inSection)]->removeSeries(key);
    redraw();
}

std::shared_ptr<platform::UIImage> COKLineChartView::image() {
    const CGRect b = bounds();
    platform::UIGraphicsImageRenderer renderer(b.size, {chartScreenScale(), false});
    // Passing true lets pending changes take effect before the picture is taken, so a redraw made
    // just before is included.
    return renderer.image([&](platform::CGContext&) { drawViewHierarchyInRect(b, true); });
}

// Works on the frames of the last layout, in the chart's own coordinates. A point outside them,
// such as one on the time labels, gives -1 and null.
std::pair<int, COSectionPtr> COKLineChartView::getSectionByTouchPoint(CGPoint point) const {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i]->frame.contains(point)) return {static_cast<int>(i), sections[i]};
    }
    return {-1, nullptr};
}

// Falls back to the last visible section when the configured one is hidden or the setting is -1.
// It compares the index that buildSections writes, so it has to run after that. Null means that
// every section is hidden.
COSectionPtr COKLineChartView::getSecionWhichShowXAxis() const {
    COSectionPtr chosen, last;
    for (const auto& s : sections) {
        if (s->hidden) continue;
        last = s;
        if (s->index == showXAxisOnSection) chosen = s;
    }
    return chosen ? chosen : last;
}

COSectionPtr COKLineChartView::firstVisibleSection() const {
    for (const auto& s : sections)
        if (!s->hidden) return s;
    return nullptr;
}

}  // namespace Swap
