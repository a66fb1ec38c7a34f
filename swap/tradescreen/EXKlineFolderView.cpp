/*
 * Draws a strip that shows the contract's title while folded and interval buttons with a candle
 * chart while open. A tap on the arrow goes through toggle, which changes the visible state at
 * once and leaves the chart work to dealKline shortly after. Market data arrives through
 * subscriptions made once in handlekLineWs, and the chart feeds among them pass takesData first,
 * so a folded or scrolling screen drops them. The chosen interval lives in the user defaults and
 * is sent to the socket service through candleScale. The view model is reached through a weak
 * pointer, so each use locks it and copes with its absence.
 */
#include "swap/tradescreen/EXKlineFolderView.hpp"

#include <numbers>

#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"

namespace Swap {

namespace {

// Removes every "%@" placeholder from the localized suffix, as nothing is formatted into it. With
// showName "BTCUSDT", a suffix of "%@ Perpetual" gives "BTCUSDT Perpetual". The loop ends because
// each pass shortens the string.
std::string folderTitle(const EXContractsModel& contract) {
    std::string suffix = EXLanguageTools::getString("cp_contract_perpetual_chart");
    for (auto at = suffix.find("%@"); at != std::string::npos; at = suffix.find("%@")) suffix.erase(at, 2);
    return contract.showName() + suffix;
}

}  // namespace

std::shared_ptr<EXKlineFolderView> EXKlineFolderView::create(std::shared_ptr<EXContractHomeViewModel> viewModel) {
    return EXSwapView::create<EXKlineFolderView>(std::move(viewModel));
}

EXKlineFolderView::EXKlineFolderView(std::shared_ptr<EXContractHomeViewModel> viewModel)
    : EXSwapView(platform::CGRect{}), viewModel_(viewModel) {}

// A key that is not among the known intervals falls back to defuatKeyIndex, so the result can
// always be used to mark a button.
int EXKlineFolderView::selectIndexFor(const std::string& key) {
    const auto index = swapKlineIntervalIndex(key);
    return index ? static_cast<int>(*index) : defuatKeyIndex;
}

// Needs the view to be owned by a shared_ptr already, because shared_from_this is used throughout;
// it cannot run from the constructor. It appends to scaleButtons and subscribes, so it must run
// only once.
void EXKlineFolderView::setupView() {
    setClipsToBounds(true);
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setText("--");
    rightArrow = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    klineTimeView = platform::UIScrollView::create();
    klineTimeView->setHidden(true);
    // The button handlers hold the view weakly. A strong pointer would form a cycle, since the
    // view owns the buttons and the buttons own their handlers.
    std::weak_ptr<EXKlineFolderView> weak = std::static_pointer_cast<EXKlineFolderView>(shared_from_this());
    double x = 0;
    int index = 0;
    for (const auto& interval : kSwapKlineIntervals) {
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->setTitle(swapKlineIntervalTitle(interval.key), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
        // Buttons are laid out by hand from their text width, 4 points of slack and a gap of 16.
        // Text widths of 20 and 30 put the first at 0 with width 24, the second at 40 with width
        // 34, and leave a content width of 90.
        const double width = button->titleLabel()->intrinsicContentSize().width + 4;
        button->setFrame({x, 0, width, 34});
        button->addTarget(
            [weak, index](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->segmentDidSelect(index);
            },
            platform::UIControlEventTouchUpInside);
        klineTimeView->addSubview(button);
        // The position in scaleButtons equals the index in kSwapKlineIntervals; the selection code
        // relies on the two staying in step.
        scaleButtons.push_back(button);
        x += width + 16;
        ++index;
    }
    klineTimeView->setContentSize({x, 34});

    addSubview(titleLabel);
    addSubview(rightArrow);
    addSubview(klineTimeView);
    auto self = shared_from_this();
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(15);
        make.top().equalTo(self);
        make.height().equalTo(kFoldedHeight);
    });
    constraints::makeConstraints(rightArrow, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self).offset(-10);
        make.centerY().equalTo(titleLabel);
        make.width().height().equalTo(30);
    });
    constraints::makeConstraints(klineTimeView, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(15);
        make.right().equalTo(constraints::of(rightArrow).left()).offset(-10);
        make.top().equalTo(self).offset(2);
        make.height().equalTo(34);
    });
    rightArrow->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto folder = weak.lock()) folder->toggle();
        },
        platform::UIControlEventTouchUpInside);
    // Comes after the subviews exist, because an item update writes to titleLabel.
    handlekLineWs();
}

// Gate for the chart feeds. It also guarantees that klineView exists, so handlers that pass it may
// use the chart without a check of their own.
bool EXKlineFolderView::takesData() const {
    auto vm = viewModel_.lock();
    return open && klineView && vm && !vm->isScrolling;
}

void EXKlineFolderView::makeChart() {
    // Made at the first opening and kept; folding only hides it.
    klineView = EXSmallKlineView::create(EXSPricelineStyle::lineStyle());
    klineView->isSwap = true;
    // isBottom is read only here, so it has to be set before the first opening to have an effect.
    if (isBottom) klineView->chartsView->setBackgroundColor(Keelbase::ThemeView::card1());
    addSubview(klineView);
    auto self = shared_from_this();
    constraints::makeConstraints(klineView, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(self);
        make.top().equalTo(self).offset(kFoldedHeight);
        // Starting at kFoldedHeight, the chart fills exactly what the open height adds below the
        // strip.
        make.height().equalTo(kOpenHeight - kFoldedHeight);
    });
}

// Without a view model nothing is subscribed, and setupView does not try again.
void EXKlineFolderView::handlekLineWs() {
    auto vm = viewModel_.lock();
    if (!vm) return;
    std::weak_ptr<EXKlineFolderView> weak = std::static_pointer_cast<EXKlineFolderView>(shared_from_this());
    vm->wsEventSubject
        .subscribe([weak](const EXContractEvent& event) {
            auto self = weak.lock();
            auto vm = self ? self->viewModel_.lock() : nullptr;
            // Does not ask for an open view, unlike the chart feeds, so the title follows the
            // contract while folded too.
            if (self && vm && !vm->isScrolling && event.kind == EXContractEvent::Kind::updateItemModel)
                self->upateEntity();
        })
        .disposed(bag_);
    auto& service = *vm->wsService;
    service.kLineHistroyDatas
        .subscribe([weak](const EXSKLineHistoryPage& page) {
            auto self = weak.lock();
            if (self && self->takesData()) self->handleHistory(*page.bars, page.olderPage);
        })
        .disposed(bag_);
    service.kLineHistroyFinish
        .subscribe([weak](bool finished) {
            auto self = weak.lock();
            if (!self || !self->takesData() || !finished) return;
            // Stops further requests for older bars until handleScale picks another interval.
            self->hasLoadedAllKline = true;
            self->klineView->hideLoading();
        })
        .disposed(bag_);
    service.kLineNowDatas
        .subscribe([weak](const EXSKLineChartItem& bar) {
            auto self = weak.lock();
            if (self && self->takesData()) self->klineView->appendData(bar);
        })
        .disposed(bag_);
    service.tickPriceData
        .subscribe([weak](const EXSTickItem& tick) {
            auto self = weak.lock();
            if (!self || !self->takesData()) return;
            self->klineView->chartsView->takeNowPrice(tick.close);
            self->klineView->chartsView->redraw();
        })
        .disposed(bag_);
    prePage_ = eventbus::EventBus::shared().subscribe(
        kContractOnKlinePrePageTrigger, eventbus::Delivery::Main, [weak](const std::any& payload) {
            auto self = weak.lock();
            // Only this chart's own start asks for older bars.
            if (!self || !self->takesData() || self->hasLoadedAllKline ||
                !self->klineView->isPrePageEventFromSelf(payload))
                return;
            if (auto vm = self->viewModel_.lock()) vm->wsService->wsHistoryKLinePre();
            // Hidden again when the history page or the finish event arrives.
            self->klineView->showLoading();
        });
}

void EXKlineFolderView::handleHistory(const std::vector<EXSKLineChartItem>& klineData, bool prepage) {
    klineView->hideLoading();
    auto& chart = *klineView->chartsView;
    // The visible range is read before the new bars go in, as the shift below is relative to the
    // old positions.
    const int from = chart.rangeFrom;
    const int to = chart.rangeTo;
    klineView->kLineDatas = klineData;
    chart.range = 40;
    if (prepage) {
        // By the bars that came in front, so the same bars stay in view.
        auto vm = viewModel_.lock();
        // If bars 0 to 40 were in view and 100 older ones came in front, the range becomes 100 to
        // 140.
        const int shift = vm ? vm->wsService->lastPrependedCount : 0;
        chart.rangeFrom = from + shift;
        chart.rangeTo = to + shift;
        chart.reloadData(COChartViewScrollPosition::none, true);
    } else {
        chart.reloadData(COChartViewScrollPosition::end, true);
    }
}

// Runs on item updates and at the first opening. The title is refreshed in either state; the rest
// needs an open view with a chart.
void EXKlineFolderView::upateEntity() {
    auto vm = viewModel_.lock();
    const auto& item = vm ? vm->currentItemModel() : std::optional<EXSwapItemModel>{};
    const auto info = item ? item->ex_contractInfo() : std::optional<EXContractsModel>{};
    if (info) titleLabel->setText(folderTitle(*info));
    if (!open || !info || !klineView) return;
    klineView->contactM = *info;
    klineView->setPriceDecimal(info->coinResultVo.symbolPricePrecision);
    klineView->setVolumeDecimal(std::to_string(volumePlaces(*info)));
    // vm cannot be null here, since info is only filled from its item. The contract and decimals
    // are set first, so the chart is ready when bars arrive.
    vm->subscribeKline();
}

void EXKlineFolderView::toggle() {
    // One page view per tap, from the title as from the arrow.
    ++trackedPageViews;
    open = !open;
    titleLabel->setHidden(open);
    if (klineView) klineView->setHidden(!open);
    klineTimeView->setHidden(!open);
    // The arrow points down folded and up unfolded.
    rightArrow->setTransform(open ? platform::CGAffineTransform::rotation(std::numbers::pi)
                                  : platform::CGAffineTransform{});
    // The view does not resize itself; its owner does so through this block.
    if (heightChangeBlock) heightChangeBlock(open);
    std::weak_ptr<EXKlineFolderView> weak = std::static_pointer_cast<EXKlineFolderView>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        // Reads open when the delay ends, not at the tap. Opening and closing within 0.1 seconds
        // makes both pending calls run with false, so no chart is built for a folded view.
        if (auto self = weak.lock()) self->dealKline(self->open);
    });
}

void EXKlineFolderView::updateSelectIndex() {
    selectedIndex_ = selectIndexFor(EXSMarketKlineService::storedScale());
    for (std::size_t i = 0; i < scaleButtons.size(); ++i)
        scaleButtons[i]->setSelected(static_cast<int>(i) == selectedIndex_);
}

// Applies the whole visible state again, so repeating it with the same value is harmless. Folding
// stops early and keeps the chart and its subscription.
void EXKlineFolderView::dealKline(bool unfold) {
    open = unfold;
    if (klineView) klineView->setHidden(!open);
    klineTimeView->setHidden(!open);
    titleLabel->setHidden(open);
    if (!open) return;
    updateSelectIndex();
    if (!klineView) makeChart();
    const std::string stored = EXSMarketKlineService::storedScale();
    // Records the interval the chart starts with, so that tapping the same one again is ignored by
    // handleScale.
    lastScaleKey = stored;
    klineView->chartSerieSwitchToLineMode(stored == "Line");
    klineView->updateMasterAlgorithm(storedMasterAlgorithm(), true);
    // Only the first opening asks for data here. If no contract is present yet, the next item
    // update reaches the same subscription through upateEntity.
    if (!hasSubKline) {
        upateEntity();
        hasSubKline = true;
    }
}

// Marks the button even when the interval is unchanged; handleScale decides whether anything has
// to be reloaded.
void EXKlineFolderView::segmentDidSelect(int index) {
    if (index < 0 || index >= static_cast<int>(kSwapKlineIntervals.size())) return;
    platform::UserDefaults::standard().setInteger(kScaleIndexKey, index);
    selectedIndex_ = index;
    for (std::size_t i = 0; i < scaleButtons.size(); ++i) scaleButtons[i]->setSelected(static_cast<int>(i) == index);
    handleScale(std::string(kSwapKlineIntervals[static_cast<std::size_t>(index)].key));
}

void EXKlineFolderView::handleScale(const std::string& key) {
    if (key == lastScaleKey) return;
    // The end of history was reached for the previous interval only. Left set, it would block
    // older pages of the new one.
    hasLoadedAllKline = false;
    lastScaleKey = key;
    // Stored before candleScale emits, so a subscriber that looks up the key finds the new one.
    platform::UserDefaults::standard().setString(EXSMarketKlineService::kScaleKey, key);
    if (auto vm = viewModel_.lock()) vm->wsService->candleScale.accept(key);
    // Before the first opening the choice is still stored and sent; dealKline applies it once the
    // chart is made.
    if (!klineView) return;
    klineView->showLoading();
    klineView->chartSerieSwitchToLineMode(key == "Line");
    klineView->updateMasterAlgorithm(storedMasterAlgorithm(), true);
}

}  // namespace Swap
