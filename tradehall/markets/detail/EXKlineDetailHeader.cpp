/*
 * Feeds one chart block from a stream of socket events and resizes itself to fit the
 * leveraged-token note under the chart. onCreate builds the views, hands the chart to the view
 * model and paints the current pair; onBind then hooks up the event bus, the view model's events
 * and the chart's menu. Data comes in through handleSocketEvent, while applyScale and
 * onPrePageTrigger send requests out and start the loading state that a later history event stops.
 * hasLoadedAllKline links the two: a finished history sets it, a first page or a new interval
 * clears it.
 */
#include "tradehall/markets/detail/EXKlineDetailHeader.hpp"

#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;

namespace {

// The note of a leveraged-token pair; empty for any other pair.
std::string klineEtfNote(const std::optional<CoinMapEntity>& pair) {
    // A pair counts as a leveraged token when etfOpen is exactly "1". The note is filled in two
    // steps: the multiple goes into a phrase chosen by side, where anything but "S" takes the L
    // phrase, and that phrase becomes the third argument of the full sentence.
    if (!pair || pair->etfOpen != "1") return {};
    const auto multiple = Keelbase::formatWithArguments(
        Keelbase::localized(pair->etfSide == "S" ? "etf_notes_multipleS" : "etf_notes_multipleL"), {pair->etfMultiple});
    return Keelbase::formatWithArguments(Keelbase::localized("etf_notes_explain_tips"),
                                         {pair->coinName, pair->etfBase, multiple});
}

}  // namespace

EXKlineDetailHeader::EXKlineDetailHeader(std::shared_ptr<EXKlineDetailNewViewModel> model)
    : viewModel(std::move(model)) {}

// Built on first use and kept, so a call before onCreate works and later ones get the same chart.
// Code that reads kline_ directly relies on an earlier call to this.
const std::shared_ptr<EXKlineDetailTableHeader>& EXKlineDetailHeader::kline() {
    if (!kline_) {
        kline_ =
            EXKlineDetailTableHeader::create(viewModel && viewModel->entity ? *viewModel->entity : CoinMapEntity{});
        // The page shows the token's net value in its own tabs; the bar stays closed here.
        kline_->collapseEtfBar();
    }
    return kline_;
}

const std::shared_ptr<platform::UILabel>& EXKlineDetailHeader::promptLabel() {
    if (!promptLabel_) {
        promptLabel_ = klineLabel(Keelbase::ThemeFont::SecondaryMedium(), "label.colorHighlight");
        promptLabel_->setNumberOfLines(0);
        promptLabel_->setText("");
    }
    return promptLabel_;
}

void EXKlineDetailHeader::onCreate() {
    setBackgroundColor(klineColor("kline.viewbg"));
    addSubview(kline());
    addSubview(promptLabel());
    gap_ = platform::UIView::create();
    gap_->setBackgroundColor(klineColor("kline.navbg"));
    addSubview(gap_);
    if (viewModel) viewModel->kineView = kline_;
    // This must come last: updateEntity forces a layout, and layoutSubviews uses kline_,
    // promptLabel_ and gap_ unchecked. Without a pair it still gives the header its height.
    updateEntity(viewModel ? viewModel->entity : std::nullopt);
}

void EXKlineDetailHeader::onBind() {
    // The handlers hold the header weakly; a strong reference in the menu callback would make a
    // cycle, since the header owns the chart that stores it. kline_ is used unchecked below, so
    // onCreate has to run first.
    std::weak_ptr<EXKlineDetailHeader> weak = std::static_pointer_cast<EXKlineDetailHeader>(shared_from_this());
    prePage_ = eventbus::EventBus::shared().subscribe(AppEvent::onKlinePrePageTrigger, eventbus::Delivery::Main,
                                                      [weak](const std::any&) {
                                                          if (auto self = weak.lock()) self->onPrePageTrigger();
                                                      });
    if (viewModel) {
        viewModel->wsEventSubject
            .subscribe([weak](const EXKlineSocketEvent& event) {
                if (auto self = weak.lock()) self->handleSocketEvent(event);
            })
            .disposed(disposeBag_);
    }
    kline_->onMenuActionCallback = [weak](KLineFilterMenuAction action, platform::UIButton&, const std::string& key) {
        auto self = weak.lock();
        if (!self) return;
        if (action == KLineFilterMenuAction::changeScale) self->applyScale(key);
        if (action == KLineFilterMenuAction::zoom && self->openLandscapeCallback) self->openLandscapeCallback();
    };
}

void EXKlineDetailHeader::layoutSubviews() {
    EXView::layoutSubviews();
    const double width = bounds().size.width;
    kline_->setFrame({0, 0, width, EXKlineDetailTableHeader::kHeight});
    // These offsets add up to the height worked out in updateEntity: the note, 10 points of space,
    // then the 10-point gap. A header 375 wide gives the label 343.
    promptLabel_->setFrame({16, EXKlineDetailTableHeader::kHeight, width - 32, noteHeight_});
    gap_->setFrame({0, EXKlineDetailTableHeader::kHeight + noteHeight_ + 10, width, 10});
}

void EXKlineDetailHeader::updateEntity(const std::optional<CoinMapEntity>& pair) {
    const auto note = klineEtfNote(pair);
    promptLabel()->setText(note);
    kline()->coinEntity = pair.value_or(CoinMapEntity{});
    kline_->updateEntity();
    noteHeight_ = 0;
    if (!note.empty()) {
        platform::NSTextAttributes attributes;
        attributes.font = Keelbase::ThemeFont::SecondaryMedium();
        // Measured at the width the label gets when the header spans the screen; 1e6 leaves the
        // height unbounded in practice. An empty note skips this and keeps the height at 0.
        noteHeight_ = platform::boundingRectWithSize(note, {klineScreenWidth() - 32, 1e6},
                                                     platform::NSStringDrawingUsesLineFragmentOrigin, attributes)
                          .size.height;
    }
    // Rounded up to whole points: with a whole kHeight, a note of 33.4 gives kHeight + 54.
    const double height = std::ceil(noteHeight_ + EXKlineDetailTableHeader::kHeight + 10 + 10);
    auto f = frame();
    f.size.width = f.size.width > 0 ? f.size.width : klineScreenWidth();
    f.size.height = height;
    setFrame(f);
    setNeedsLayout();
    layoutIfNeeded();
    if (heightCallback) heightCallback(height);
}

void EXKlineDetailHeader::handleSocketEvent(const EXKlineSocketEvent& event) {
    const auto& host = kline()->klineView();
    if (const auto* changed = std::get_if<E::KLineChangedEntity>(&event)) {
        updateEntity(changed->entity);
    } else if (const auto* history = std::get_if<E::KLineHistory>(&event)) {
        host->stopLoading();
        if (history->prePage) {
            host->prependBars(history->items);
        } else {
            // A first page means the service started over: older pages exist again.
            hasLoadedAllKline = false;
            host->replaceBars(history->items);
        }
    } else if (const auto* finish = std::get_if<E::KLineHistoryFinish>(&event)) {
        if (finish->finished) {
            hasLoadedAllKline = true;
            host->stopLoading();
        }
    } else if (const auto* bar = std::get_if<E::KLineData>(&event)) {
        host->applyLiveBar(bar->item);
    } else if (const auto* networth = std::get_if<E::KLineNetworth>(&event)) {
        kline_->etfBar()->update(networth->item.second, kline_->coinEntity.symbol);
    } else if (const auto* price = std::get_if<E::KLinePrice>(&event)) {
        kline_->updateTicker(price->item);
    } else if (const auto* chart = std::get_if<E::KLineDepthChart>(&event)) {
        if (viewModel && viewModel->entity) {
            kline_->klineDepthView()->reloadDepth(chart->chartItem, chart->price.empty() ? "--" : chart->price,
                                                  *viewModel->entity, viewModel->maxDepth);
        }
    }
}

void EXKlineDetailHeader::onPrePageTrigger() {
    // Once a finished history has arrived there is nothing older to ask for, so no loading state
    // is started for it.
    if (hasLoadedAllKline) return;
    if (viewModel) viewModel->wsService->requestPreviousKlinePage();
    kline()->klineView()->startLoading();
}

// Takes over the stored interval. When it equals lastScaleKey, the final applyScale returns at
// once, yet the indicators, the bar and the pane have been refreshed by then.
void EXKlineDetailHeader::applyLandscapeMenu() {
    kline()->restoreIndicators();
    const auto current = EXMenuSelectionModel::currentKlineScale();
    kline_->menuBar()->selectScale(current);
    // The bar now names an interval, so its K-line shows, not the depth chart.
    kline_->showKlinePane();
    applyScale(current);
}

void EXKlineDetailHeader::applyScale(const std::string& key) {
    // Choosing the interval already shown must not clear the paging flag or show loading again.
    // lastScaleKey starts empty, so the first real key passes.
    if (key == lastScaleKey) return;
    hasLoadedAllKline = false;
    if (viewModel) {
        viewModel->startTrackTimer();
        (void)XUserDefault::setObject(platform::Value(key), EXMenuSelectionModel::kScaleKey);
    }
    lastScaleKey = key;
    if (viewModel) viewModel->wsService->candleScale.accept(key);
    const auto& host = kline()->klineView();
    host->startLoading();
    host->setTimeLineMode(key == "Line");
    const auto stored = platform::UserDefaults::standard().integer(kKlineMasterIndexKey);
    // The stored number 2 gives BOLL and 3 gives Hides; any other, such as 0 or 1, falls back to
    // MA.
    host->setMasterIndicator(stored == 2   ? MasterAlgorithmType::BOLL
                             : stored == 3 ? MasterAlgorithmType::Hides
                                           : MasterAlgorithmType::MA);
}

}  // namespace Tradehall
