/*
 * Feeds the chart engine from kLineDatas and turns the screen's choices into series and section
 * switches. Whatever changes the bars first updates kLineDatas and then reloads, since the chart
 * asks back through the delegate methods for the count, the values and the labels. Selecting a
 * candle puts infoView on the chart, and pinching, scrolling or clearSelection takes it off. The
 * spinner runs on its own path: startLoading schedules performLoding, and stopLoading ends it.
 */
#include "tradehall/markets/detail/EXKLineView.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/hud/LoadingView.hpp"
#include "tradehall/markets/detail/EXKlineDetailChartStyle.hpp"

namespace Tradehall {

using Swap::COChartViewScrollPosition;

namespace {

// A whole number written as text, else the fallback.
int klineWholeNumber(const std::string& text, int fallback) {
    if (text.empty()) return fallback;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return fallback;
    // Every character is checked first because std::stoi would accept "12abc" as 12. A lone sign
    // has already gone to the fallback.
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return fallback;
    // Digits alone can still exceed the range of int, in which case stoi throws and the fallback
    // is used.
    try {
        return std::stoi(text);
    } catch (...) {
        return fallback;
    }
}

}  // namespace

std::shared_ptr<EXKlineProgress> EXKlineProgress::create(double width, double height) {
    auto progress = std::make_shared<EXKlineProgress>(width, height);
    progress->addSubview(progress->imgV);
    return progress;
}

EXKlineProgress::EXKlineProgress(double width, double height) : platform::UIView({0, 0, width, height}) {
    // Lets touches go past the spinner to the chart under it.
    setUserInteractionEnabled(false);
    imgV = platform::UIImageView::create();
    imgV->setImage(Keelbase::UIImageTheme::themeImageNamed("loading"));
    imgV->setFrame({width / 2 - 12, height / 2 - 12, 24, 24});
}

// setupChart has to run here and not in the constructor: it ends in startLoading, whose
// weak_from_this is empty until a shared_ptr owns the view. The delegate is set before it because
// the indicator setters already reload the chart.
std::shared_ptr<EXKLineView> EXKLineView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXKLineView>(frame);
    view->addSubview(view->chartsView);
    view->chartsView->delegate = view;
    view->setupChart();
    return view;
}

EXKLineView::EXKLineView(const platform::CGRect& frame)
    : platform::UIView(frame),
      chartsView(Swap::COKLineChartView::create({0, 0, frame.size.width, frame.size.height})) {}

EXKLineView::~EXKLineView() {
    if (loadingTask_) platform::DispatchQueue::main().cancel(*loadingTask_);
}

void EXKLineView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    chartsView->setFrame(bounds());
    if (progressHud) progressHud->setFrame(bounds());
}

void EXKLineView::setupChart() {
    setBackgroundColor(klineColor("kline.viewbg"));
    chartsView->setBackgroundColor(klineColor("kline.viewbg"));
    chartsView->isInnerYAxis = true;
    chartsView->setStyle(klineDetailChartStyle());
    chartsView->macdBarMultiplier = 1;
    setAssistantIndicator(storedAssistant());
    setMasterIndicator(storedMaster());
    startLoading();
}

// Delays the spinner by kLoadingDelay, so that a quick load need not flash it. Calls made while a
// load is running do nothing.
void EXKLineView::startLoading() {
    if (isLoading) return;
    isLoading = true;
    // The queued task holds only a weak pointer, so waiting for it does not keep the view alive.
    std::weak_ptr<UIView> weak = weak_from_this();
    loadingTask_ = platform::DispatchQueue::main().schedule(kLoadingDelay, [weak] {
        if (auto self = std::static_pointer_cast<EXKLineView>(weak.lock())) self->performLoding();
    });
}

void EXKLineView::performLoding() {
    // The task has now run, so its id is dropped and the destructor has nothing left to cancel.
    loadingTask_.reset();
    // stopLoading clears the flag but leaves the scheduled task in the queue, so the flag is
    // checked again when the task fires.
    if (!isLoading) return;
    if (!progressHud) {
        progressHud = EXKlineProgress::create(frame().size.width, frame().size.height);
        addSubview(progressHud);
    }
    progressHud->imgV->layer()->addAnimation(makeRotationAnimation(), "rotate");
}

// Can be called at any time, even before the spinner has appeared. The progress view is discarded,
// and the next performLoding builds a new one at the current size.
void EXKLineView::stopLoading() {
    isLoading = false;
    if (!progressHud) return;
    progressHud->imgV->layer()->removeAnimationForKey("rotate");
    progressHud->imgV->removeFromSuperview();
    progressHud->removeFromSuperview();
    progressHud.reset();
}

// The first argument of setSerie means hidden, and section 0 holds the main chart. MA and BOLL
// exclude each other, so each choice sets both; none leaves them as they are and only reloads.
void EXKLineView::setMasterIndicator(MasterAlgorithmType type) {
    switch (type) {
        case MasterAlgorithmType::none:
            break;
        case MasterAlgorithmType::MA:
            chartsView->setSerie(false, "MA", 0);
            chartsView->setSerie(true, "BOLL", 0);
            break;
        case MasterAlgorithmType::BOLL:
            chartsView->setSerie(true, "MA", 0);
            chartsView->setSerie(false, "BOLL", 0);
            break;
        case MasterAlgorithmType::Hides:
            chartsView->setSerie(true, "MA", 0);
            chartsView->setSerie(true, "BOLL", 0);
            break;
    }
    reloadKeepingRange();
}

void EXKLineView::setAssistantIndicator(AssistantAlgorithmType type) {
    static constexpr const char* kSeries[] = {"MACD", "KDJ", "RSI", "WR"};
    switch (type) {
        case AssistantAlgorithmType::none:
            return;
        case AssistantAlgorithmType::Hides:
            chartsView->setSection(true, std::string("assistant"));
            break;
        default:
            chartsView->setSection(false, std::string("assistant"));
            for (const char* key : kSeries) chartsView->setSerie(true, key, 2);
            // The raw value less one is the index into kSeries, so 1 picks MACD and 4 picks WR.
            // The enum and this array must keep the same order, and a new type needs an entry here
            // or the index runs past the end.
            chartsView->setSerie(false, kSeries[static_cast<int>(type) - 1], 2);
            break;
    }
    reloadKeepingRange();
}

void EXKLineView::setTimeLineMode(bool timeLine) {
    chartsView->setSerie(!timeLine, "Timeline", 0);
    chartsView->setSerie(timeLine, "Candle", 0);
    chartsView->setSerie(timeLine, "MA", 0);
    reloadKeepingRange();
}

void EXKLineView::replaceBars(std::vector<KLineChartItem> bars) {
    kLineDatas = std::move(bars);
    chartsView->reloadData(COChartViewScrollPosition::end, true);
}

// Takes the complete list with the older page already in front, not just the older bars, because
// it replaces kLineDatas.
void EXKLineView::prependBars(std::vector<KLineChartItem> bars) {
    kLineDatas = std::move(bars);
    chartsView->reloadPreData();
}

// Merges one bar by comparing ids with the last one: an equal id replaces it, a smaller id is
// dropped as late, and a larger id is appended.
void EXKLineView::applyLiveBar(const KLineChartItem& bar) {
    if (kLineDatas.empty()) {
        kLineDatas.push_back(bar);
        chartsView->reloadData(COChartViewScrollPosition::none, false);
        return;
    }
    auto& last = kLineDatas.back();
    if (last.id() == bar.id()) {
        last = bar;
        reloadKeepingRange();
        return;
    }
    if (last.id() > bar.id()) return;
    // The reference last must not be used after this, since push_back may move the vector's
    // storage.
    kLineDatas.push_back(bar);
    const int n = static_cast<int>(kLineDatas.size());
    // Scrolls on only if the old last bar was in view. When a bar is added to 100, n is 101: a
    // window from 50 with range 50 reaches 100 and follows, while one from 40 reaches 90 and stays
    // where it is.
    const bool following = chartsView->rangeFrom + chartsView->range >= n - 1;
    chartsView->reloadData(following ? COChartViewScrollPosition::end : COChartViewScrollPosition::none, true);
}

void EXKLineView::clearSelection() {
    infoView->removeFromSuperview();
    chartsView->setShowSelection(false);
    chartsView->sightView()->setHidden(true);
}

int EXKLineView::numberOfPointsInKLineChart(Swap::COKLineChartView&) {
    return static_cast<int>(kLineDatas.size());
}

Swap::COChartItemPtr EXKLineView::kLineChartValueForPointAtIndex(Swap::COKLineChartView&, int index) {
    auto item = std::make_shared<Swap::COChartItem>();
    // An index out of range gets a blank item rather than a null pointer.
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return item;
    const auto& bar = kLineDatas[static_cast<std::size_t>(index)];
    item->time = bar.time;
    item->openPrice = bar.open();
    item->highPrice = bar.high;
    item->lowPrice = bar.low;
    item->closePrice = bar.close;
    item->vol = bar.vol;
    return item;
}

std::string EXKLineView::kLineChartLabelOnYAxisForValue(Swap::COKLineChartView&, double value, int,
                                                        Swap::COSection& section) {
    return Swap::kLineYAxisLabel(value, section, priceDecimal, volumeDecimal);
}

std::optional<std::string> EXKLineView::kLineChartLabelOnXAxisForIndex(Swap::COKLineChartView&, int index) {
    if (index < 0 || index >= static_cast<int>(kLineDatas.size())) return std::string();
    const auto time = static_cast<double>(kLineDatas[static_cast<std::size_t>(index)].time);
    const auto day = Keelbase::DateTools::dateToString(time, "MM-dd");
    // The date replaces the time where the day differs from that of the previous call, so the
    // result depends on the order in which labels are asked for. Successive bars at 22:00 and
    // 23:00 on 03-01 and 00:00 on 03-02, starting at index 0, read "22:00", "23:00", "03-02".
    const bool showDay = index > 0 && day != chartXAxisPrevDay;
    chartXAxisPrevDay = day;
    return showDay ? day : Keelbase::DateTools::dateToString(time, "HH:mm");
}

std::optional<int> EXKLineView::kLineChartDecimalAt(Swap::COKLineChartView& chart, int section) {
    // The volume pane counts in the pair's volume places, the others in its price's.
    const auto& sections = chart.sections;
    const bool volume = section >= 0 && static_cast<std::size_t>(section) < sections.size() &&
                        sections[static_cast<std::size_t>(section)] &&
                        sections[static_cast<std::size_t>(section)]->key == "volume";
    return klineWholeNumber(volume ? volumeDecimal : priceDecimal, 8);
}

void EXKLineView::kLineChartDidSelectAt(Swap::COKLineChartView& chart, int index, const Swap::COChartItemPtr& item) {
    if (didTapklineCallback) didTapklineCallback();
    // Removing and adding again puts the box above the chart's other subviews.
    infoView->removeFromSuperview();
    chart.addSubview(infoView);
    if (item) infoView->updateInfo(*item, priceDecimal, volumeDecimal);
    const int mid = (chart.rangeFrom + chart.rangeTo) / 2;
    const double top = chart.style() ? chart.style()->padding.top : 38;
    // The box goes to the side away from the candle. With a range of 0 to 100 and a width of 375,
    // index 70 puts it at x 5 and index 30 at 375 - 5 - 120 = 250.
    const double x = mid < index ? 5 : chart.frame().size.width - 5 - EXKLineSelectedInfoView::kWidth;
    infoView->setFrame({x, top, EXKLineSelectedInfoView::kWidth, EXKLineSelectedInfoView::kHeight});
}

void EXKLineView::kLineChartPinched() {
    infoView->removeFromSuperview();
}

void EXKLineView::kLineChartScrolled() {
    infoView->removeFromSuperview();
}

// Only announces the wish on the event bus; the bars come back through a separate call.
void EXKLineView::kLinePrePage() {
    eventbus::EventBus::shared().post(AppEvent::onKlinePrePageTrigger);
}

}  // namespace Tradehall
