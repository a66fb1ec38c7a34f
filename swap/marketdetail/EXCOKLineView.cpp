/*
 * Keeps a contract's bars in kLineDatas and serves them to the chart as its delegate: the chart
 * asks back for points, axis labels and decimals. appendData and showHistoryPage choose how the
 * visible window moves and then make the chart draw again. Set-up installs the delegate first and
 * applies the stored indicators after it, since that ends in a reload. Selecting a bar puts the
 * info box on the chart; a pinch, a scroll or clearSelection removes it. A delayed task shows the
 * loading spinner, and hideLoading or the destructor cancels it if it is still pending.
 */
#include "swap/marketdetail/EXCOKLineView.hpp"

#include <algorithm>
#include <cfloat>
#include <numbers>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/chart/COChartLayers.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "swap/marketdetail/EXSKLinePoint.hpp"

namespace Swap {

namespace {

// A whole number written as text, else the fallback.
int klineViewWholeNumber(const std::string& text, int fallback) {
    // Nine digits at most fit a 32-bit int, so std::stoi below cannot overflow. A sign or a
    // decimal point also leads to the fallback.
    if (text.empty() || text.size() > 9) return fallback;
    for (char c : text)
        if (c < '0' || c > '9') return fallback;
    return std::stoi(text);
}

// One full turn per second, repeated FLT_MAX times, which in practice means until hideLoading
// removes the animation by its key.
std::shared_ptr<platform::CABasicAnimation> klineSpinAnimation() {
    auto animation = platform::CABasicAnimation::animation("transform.rotation.z");
    animation->toValue = platform::AnimationValue(2 * std::numbers::pi);
    animation->duration = 1;
    animation->repeatCount = FLT_MAX;
    animation->fillMode = platform::CAAnimation::FillMode::Forwards;
    return animation;
}

// The point of one bar; its indicator values are left to the chart.
void fillBarPoint(COChartItem& item, const EXSKLineChartItem& bar, bool isSwap) {
    fillPointFromBar(item, bar);
    item.buySellPointShow = bar.buySellPointShow;
    item.buySellKlineShowTop = bar.buySellKlineShowTop;
    item.buySellKlineShowBottom = bar.buySellKlineShowBottom;
    item.isSwap = isSwap;
}

// Takes the pointer by value and hands it back, so a caller can fill a point, new or reused, and
// return it in one expression.
COChartItemPtr klineViewPoint(COChartItemPtr item, const EXSKLineChartItem& bar, bool isSwap) {
    fillBarPoint(*item, bar, isSwap);
    return item;
}

bool klineDateOnlyScale(const std::string& scale) {
    return scale == "1day" || scale == "1week" || scale == "1month";
}

}  // namespace

// The image is added and constrained here because the centre constraint needs the shared pointer,
// which does not exist yet inside the constructor.
std::shared_ptr<EXKlineProgress> EXKlineProgress::create(const platform::CGRect& frame) {
    auto progress = std::make_shared<EXKlineProgress>(frame);
    progress->addSubview(progress->imgV);
    constraints::makeConstraints(progress->imgV, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(progress);
        make.width().height().equalTo(kImageSize);
    });
    return progress;
}

// Drops the origin of the frame: the caller passes its own frame, given in its parent's
// coordinates, while this view is placed inside the caller and must start at 0, 0.
EXKlineProgress::EXKlineProgress(const platform::CGRect& frame)
    : platform::UIView({0, 0, frame.size.width, frame.size.height}), imgV(platform::UIImageView::create()) {
    // Lets touches through to the chart while the spinner covers it.
    setUserInteractionEnabled(false);
    imgV->setImage(svg_themeImageNamed("loading"));
}

std::shared_ptr<EXCOKLineView> EXCOKLineView::create(const COKLineChartStylePtr& style) {
    return EXCOCustomBaseView::create<EXCOKLineView>(style);
}

std::shared_ptr<EXSmallKlineView> EXSmallKlineView::create(const COKLineChartStylePtr& style) {
    return EXCOCustomBaseView::create<EXSmallKlineView>(style);
}

EXCOKLineView::EXCOKLineView(COKLineChartStylePtr chartStyle)
    : EXCOCustomBaseView(platform::CGRect{}), style(std::move(chartStyle)) {
    // config dereferences style without a check, so a null one is replaced here.
    if (!style) style = EXCOKlineStyle::normalStyle(false);
}

EXCOKLineView::~EXCOKLineView() {
    // The delayed task holds a weak pointer and would do nothing after this; cancelling also takes
    // it off the main queue.
    if (loadingTask_) platform::DispatchQueue::main().cancel(*loadingTask_);
}

// Runs on an object already owned by a shared pointer, since both this method and config call
// shared_from_this, which throws std::bad_weak_ptr inside a constructor.
void EXCOKLineView::setSubView() {
    addSubview(chartsView);
    constraints::makeConstraints(chartsView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(shared_from_this()); });
    config();
}

void EXCOKLineView::config() {
    setBackgroundColor(style->backgroundColor);
    chartsView->setBackgroundColor(style->backgroundColor);
    chartsView->isInnerYAxis = true;
    chartsView->setStyle(style);
    // Has to come before applyStoredIndicators, whose reload makes the chart ask its delegate for
    // the bars.
    chartsView->delegate = std::static_pointer_cast<EXCOKLineView>(shared_from_this());
    applyStoredIndicators();
}

void EXSmallKlineView::config() {
    chartsView->setBackgroundColor(Keelbase::UIColorEx().named("fill1"));
    chartsView->isInnerYAxis = true;
    // The chart gets the price-line style here, not the style member the view was created with.
    chartsView->setStyle(EXSPricelineStyle::lineStyle());
    chartsView->delegate = std::static_pointer_cast<EXCOKLineView>(shared_from_this());
    applyStoredIndicators();
}

void EXCOKLineView::applyStoredIndicators() {
    // The lower indicator is switched without a reload and the main one with it, so a single
    // reload covers both changes.
    updateAssistantAlgorithm(storedAssistantAlgorithm(), false);
    updateMasterAlgorithm(storedMasterAlgorithm(), true);
    showLoading();
}

void EXCOKLineView::setPriceDecimal(const std::string& decimals) {
    priceDecimal_ = decimals;
    // The text is stored for the axis labels in either case; series are touched for a contract
    // only, so isSwap should be set before the decimals.
    if (!isSwap) return;
    const int places = klineViewWholeNumber(priceDecimal_, 2);
    for (const auto& section : chartsView->sections)
        for (const auto& series : section->series)
            if (series->key == "MA" || series->key == "BOLL" || series->key == "MACD" || series->key == "master")
                series->decial = places;
}

void EXCOKLineView::setVolumeDecimal(const std::string& decimals) {
    volumeDecimal_ = decimals;
    if (!isSwap) return;
    const int places = klineViewWholeNumber(volumeDecimal_, 2);
    for (const auto& section : chartsView->sections) {
        // Besides the decimals, this call is what marks the chart's sections and series as
        // belonging to a contract. It reaches those present now; series added later need another
        // call.
        section->isSwap = true;
        for (const auto& series : section->series) {
            series->isSwap = true;
            if (series->key == "Volume") series->decial = places;
        }
    }
}

void EXCOKLineView::showLoading() {
    if (isLoading) return;
    // The flag goes up at once while the spinner waits for kLoadingDelay, so a load that ends
    // sooner shows no spinner. Further calls during the wait return above and start no second
    // task.
    isLoading = true;
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    loadingTask_ = platform::DispatchQueue::main().schedule(kLoadingDelay, [weak] {
        if (auto self = std::static_pointer_cast<EXCOKLineView>(weak.lock())) self->performLoding();
    });
}

void EXCOKLineView::performLoding() {
    // The task has started, so its handle is dropped first; otherwise hideLoading or the
    // destructor would try to cancel a task that already ran.
    loadingTask_.reset();
    if (!isLoading) return;
    if (!progressHud) {
        progressHud = EXKlineProgress::create(frame());
        addSubview(progressHud);
    }
    progressHud->imgV->layer()->addAnimation(klineSpinAnimation(), "rotate");
}

// May be called at any stage: before the delay is over it cancels the task, afterwards it takes
// the spinner down, and with neither present it just clears the flag. The spinner view is
// released, and the next load builds a new one.
void EXCOKLineView::hideLoading() {
    isLoading = false;
    if (loadingTask_) {
        platform::DispatchQueue::main().cancel(*loadingTask_);
        loadingTask_.reset();
    }
    if (!progressHud) return;
    progressHud->imgV->layer()->removeAnimationForKey("rotate");
    progressHud->imgV->removeFromSuperview();
    progressHud->removeFromSuperview();
    progressHud.reset();
}

// The first argument of setSerie is the hidden flag, so true hides a series. MA and BOLL exclude
// each other, and none leaves both as they are but still reloads when asked to.
void EXCOKLineView::updateMasterAlgorithm(EXSMasterAlgorithmType type, bool reloadData) {
    switch (type) {
        case EXSMasterAlgorithmType::none:
            break;
        case EXSMasterAlgorithmType::MA:
            chartsView->setSerie(false, "MA", 0);
            chartsView->setSerie(true, "BOLL", 0);
            break;
        case EXSMasterAlgorithmType::BOLL:
            chartsView->setSerie(true, "MA", 0);
            chartsView->setSerie(false, "BOLL", 0);
            break;
        case EXSMasterAlgorithmType::Hides:
            chartsView->setSerie(true, "MA", 0);
            chartsView->setSerie(true, "BOLL", 0);
            break;
    }
    if (reloadData) chartsView->reloadData(COChartViewScrollPosition::none, true);
}

void EXCOKLineView::updateAssistantAlgorithm(EXSAssistantAlgorithmType type, bool reloadData) {
    static constexpr const char* kLowerSeries[] = {"MACD", "KDJ", "RSI", "WR"};
    switch (type) {
        case EXSAssistantAlgorithmType::none:
            // Returns at once, so unlike in updateMasterAlgorithm no reload follows, even with
            // reloadData set.
            return;
        case EXSAssistantAlgorithmType::Hides:
            chartsView->setSection(true, std::string("assistant"));
            break;
        default:
            chartsView->setSection(false, std::string("assistant"));
            // Hides all four and then shows the chosen one, so the previous choice need not be
            // known. The raw values start at 1 for MACD, hence the minus 1: KDJ has value 2 and
            // picks entry 1.
            for (const char* key : kLowerSeries) chartsView->setSerie(true, key, 2);
            chartsView->setSerie(false, kLowerSeries[static_cast<int>(type) - 1], 2);
            break;
    }
    if (reloadData) chartsView->reloadData(COChartViewScrollPosition::none, true);
}

void EXCOKLineView::chartSerieSwitchToLineMode(bool on) {
    // The hidden flag is inverted here: with on set, Timeline gets false and appears, while Candle
    // and MA get true and disappear.
    chartsView->setSerie(!on, "Timeline", 0);
    chartsView->setSerie(on, "Candle", 0);
    chartsView->setSerie(on, "MA", 0);
    chartsView->setSerie(on, "KDJ", 0);
    chartsView->setSerie(!on, "volume", 0);
    chartsView->reloadData(COChartViewScrollPosition::none, true);
}

void EXCOKLineView::reloadKeepingRange(COChartViewScrollPosition position, bool reset) {
    // The position is stored before the redraw, so that the redraw finds it. reset drops the
    // chart's computed data first, which is needed once bars were replaced or added.
    chartsView->scrollToPosition = position;
    if (reset) chartsView->resetData();
    chartsView->redraw();
}

// Expects the new bars to be in kLineDatas already; this method just moves the window and reloads.
// prepended is the number of bars put in front and matters for an earlier page only.
void EXCOKLineView::showHistoryPage(bool prepage, int prepended) {
    hideLoading();
    auto& chart = *chartsView;
    if (prepage) {
        const int from = chart.rangeFrom;
        const int to = chart.rangeTo;
        chart.scrollToPosition = COChartViewScrollPosition::none;
        // Each old bar moved up by prepended places, so the window moves with it and the user
        // keeps seeing the same bars: 10 to 50 with 100 new bars becomes 110 to 150. The floor of
        // 1 on range avoids an empty window.
        chart.rangeFrom = from + prepended;
        chart.rangeTo = to + prepended;
        chart.range = std::max(1, to - from);
        chart.reloadData(COChartViewScrollPosition::none, true);
        return;
    }
    // A first page or a new interval starts at the newest bars, 40 of them in view.
    chart.scrollToPosition = COChartViewScrollPosition::end;
    chart.range = 40;
    chart.reloadData(COChartViewScrollPosition::end, true);
}

// Keeps kLineDatas in ascending id order: a bar with the last id replaces it, as happens while an
// interval is still running, a newer one is added, and an older one is dropped.
void EXCOKLineView::appendData(const EXSKLineChartItem& data) {
    if (kLineDatas.empty()) {
        kLineDatas.push_back(data);
        reloadKeepingRange(COChartViewScrollPosition::none, false);
        return;
    }
    const auto lastId = kLineDatas.back().id();
    if (data.id() == lastId) {
        kLineDatas.back() = data;
        reloadKeepingRange(COChartViewScrollPosition::none, true);
        return;
    }
    if (data.id() < lastId) return;
    // Read before the reload: the user sees the newest bars when the window reaches the new last index.
    const bool following = chartsView->rangeFrom + chartsView->range >= static_cast<int>(kLineDatas.size());
    kLineDatas.push_back(data);
    reloadKeepingRange(following ? COChartViewScrollPosition::end : COChartViewScrollPosition::none, true);
}

void EXCOKLineView::clearSelection() {
    // Removes the box together with the chart's own selection marks, so no crosshair stays behind
    // without its figures.
    infoView->removeFromSuperview();
    chartsView->setShowSelection(false);
    if (const auto& sight = chartsView->sightView()) sight->setHidden(true);
}

// Every chart view posts on the shared bus, so a listener compares the sender to tell its own
// chart's request from another's. A payload of another type gives false. The sender pointer is
// compared here, not dereferenced.
bool EXCOKLineView::isPrePageEventFromSelf(const std::any& payload) const {
    const auto* event = std::any_cast<EXCOKlinePrePageEvent>(&payload);
    return event && event->sender == this;
}

int EXCOKLineView::numberOfPointsInKLineChart(COKLineChartView&) {
    return static_cast<int>(kLineDatas.size());
}

COChartItemPtr EXCOKLineView::kLineChartValueForPointAtIndex(COKLineChartView&, int index) {
    // An index outside the list yields a blank point, not a null one.
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return std::make_shared<COChartItem>();
    const auto& bar = kLineDatas[static_cast<std::size_t>(index)];
    // The chart asks for every bar in order on each reload: the n-th bar
    // takes back the n-th point of the last reload, emptied, instead of a
    // fresh one. The models then find the same points in the same places
    // and keep their lists, whatever bars came in.
    if (index == 0) {
        // A new pass begins: the points handed out last time become the pool, and pointCursor_
        // walks through it from the start.
        lastPoints_.swap(points_);
        points_.clear();
        pointCursor_ = 0;
    } else if (index != nextPointIndex_) {
        // Asked out of turn: a point of its own, so none the chart shows changes.
        return klineViewPoint(std::make_shared<COChartItem>(), bar, isSwap);
    }
    nextPointIndex_ = index + 1;
    COChartItemPtr item;
    if (pointCursor_ < lastPoints_.size()) {
        // Old indicator values are cleared because the point may now stand for another bar. If
        // there are more bars than last time, the pool runs out and the rest get new points.
        item = std::move(lastPoints_[pointCursor_++]);
        item->value.reset();
        item->extVal.clear();
    } else {
        item = std::make_shared<COChartItem>();
    }
    points_.push_back(item);
    return klineViewPoint(std::move(item), bar, isSwap);
}

bool EXCOKLineView::kLineChartFillPoints(COKLineChartView&, COChartItems& points) {
    // The n-th bar takes the n-th point of the last reload, as one asked in
    // turn would, without a call and two reference counts per bar.
    points_.clear();
    // Both lists of the one-by-one path are emptied, so its next pass starts without old points
    // that the chart's list may share. With nextPointIndex_ at 0, a request for a later index
    // counts as out of turn until index 0 is asked for.
    lastPoints_.clear();
    nextPointIndex_ = 0;
    // Shrinking drops the surplus points at the end; growing adds null entries, which the loop
    // fills with new points.
    points.resize(kLineDatas.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto& item = points[i];
        if (item) {
            item->value.reset();
            item->extVal.clear();
        } else {
            item = std::make_shared<COChartItem>();
        }
        fillBarPoint(*item, kLineDatas[i], isSwap);
    }
    return true;
}

std::string EXCOKLineView::kLineChartLabelOnYAxisForValue(COKLineChartView&, double value, int, COSection& section) {
    const bool volume = section.key == "volume";
    const std::string& decimals = volume ? volumeDecimal_ : priceDecimal_;
    // Everything compared here is part of the key, so a change of decimals misses the old entries
    // and builds a new text. The lookup is linear, which the limit of 64 entries keeps short.
    for (const auto& label : yLabels_)
        if (label.value == value && label.decimal == section.decimal && label.volume == volume &&
            label.decimals == decimals)
            return label.text;
    std::string text = kLineYAxisLabel(value, section, priceDecimal_, volumeDecimal_);
    if (yLabels_.size() >= 64) yLabels_.clear();
    yLabels_.push_back({value, section.decimal, volume, decimals, text});
    return text;
}

std::optional<std::string> EXCOKLineView::kLineChartLabelOnXAxisForIndex(COKLineChartView&, int index) {
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return std::string();
    auto& defaults = platform::UserDefaults::standard();
    // Called for each label, so the stored interval is read again only if the defaults object or
    // its change count differs from last time.
    if (scaleDefaults_ != &defaults || scaleChanges_ != defaults.changeCount()) {
        scaleDefaults_ = &defaults;
        scaleChanges_ = defaults.changeCount();
        const auto scale = storedKlineScale();
        dateOnlyScale_ = !scale.empty() && klineDateOnlyScale(scale);
    }
    const bool dateOnly = dateOnlyScale_;
    const std::int64_t time = kLineDatas[static_cast<std::size_t>(index)].time;
    const auto zone = platform::TimeZone::current();
    // The zone belongs to the key because the same time stamp reads differently in another zone.
    for (const auto& label : xLabels_)
        if (label.time == time && label.dateOnly == dateOnly && label.zone == zone.identifier()) return label.text;
    std::string text = ch_newGetTimeByStamp(time, dateOnly ? "MM/dd" : "MM/dd HH:mm");
    if (xLabels_.size() >= 64) xLabels_.clear();
    xLabels_.push_back({time, dateOnly, zone.identifier(), text});
    return text;
}

std::optional<int> EXCOKLineView::kLineChartDecimalAt(COKLineChartView&, int section) {
    // Section 0 holds prices and the other sections use the volume places. Without a usable number
    // the answer is 8, not the 2 used for the series.
    return klineViewWholeNumber(section == 0 ? priceDecimal_ : volumeDecimal_, 8);
}

void EXCOKLineView::kLineChartDidSelectAt(COKLineChartView& chart, int index, const COChartItemPtr& item) {
    infoView->removeFromSuperview();
    chart.addSubview(infoView);
    const auto& chartStyle = chart.style();
    // Must precede setIsSwap, which reads isSmallKline to choose its colours.
    infoView->isSmallKline = chartStyle && chartStyle->isSmallKline;
    infoView->setIsSwap(isSwap);
    if (item) infoView->updateItems(*item, priceDecimal_, volumeDecimal_, contactM ? &*contactM : nullptr);

    const double top = chartStyle ? chartStyle->infoViewTop : 38;
    const double width = chartStyle ? chartStyle->infoViewW : 120;
    const double height = chartStyle ? chartStyle->infoViewH : 134;
    // With a window from 60 to 100 the middle is 80: bar 90 puts the box on the left at x = 5. Bar
    // 80 itself counts as left, so on a chart 400 wide a 120 wide box stands at 275.
    const int mid = (chart.rangeFrom + chart.rangeTo) / 2;
    // The box stands on the side away from the bar, the price labels opposite it.
    const bool barOnRight = mid < index;
    const auto labels = barOnRight ? COYAxisShowPosition::right : COYAxisShowPosition::left;
    // The label side is written to both the style and the chart, which each hold a value of their
    // own.
    if (chartStyle) chartStyle->showYAxisLabel = labels;
    chart.showYAxisLabel = labels;
    const double x = barOnRight ? 5 : chart.frame().size.width - 5 - width;
    infoView->setFrame({x, top, width, height});

    // Repeats the small box's day colours because setIsSwap returns early when isSwap is false;
    // here they apply with or without a contract.
    if (infoView->isSmallKline && !Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::global)) {
        infoView->setBackgroundColor(platform::UIColor::whiteColor());
        infoView->layer()->setBorderColor(Keelbase::ThemeView::card2());
    }
}

void EXCOKLineView::kLineChartPinched() {
    infoView->removeFromSuperview();
}

void EXCOKLineView::kLineChartScrolled() {
    infoView->removeFromSuperview();
}

void EXCOKLineView::kLinePrePage() {
    // Asks for older bars without knowing who loads them; the answer comes back through
    // showHistoryPage with prepage set.
    eventbus::EventBus::shared().post(kContractOnKlinePrePageTrigger, EXCOKlinePrePageEvent{this});
}

}  // namespace Swap
