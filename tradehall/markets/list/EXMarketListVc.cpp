/*
 * Runs one zone list on screen, carrying prices from the ticker stream to the cells.
 * `receiveTicker()` only parks a ticker in the model; a self-renewing task on the main queue
 * flushes the model and re-binds the rows it names. That task lives from `viewWillAppear` to
 * `viewWillDisappear`, while the ticker batch also waits for `tryToSubCoins()` on each visit.
 * Flushes and reviews re-bind only rows noted in `model.subIdxPaths`, so the snapshot is retaken
 * when the page appears, the sort changes or scrolling ends.
 */
#include "tradehall/markets/list/EXMarketListVc.hpp"

#include <cmath>
#include <map>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/net/WebSocket.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/EXQuoteTimingVm.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kZoneBarHeight = 34;
constexpr platform::CGFloat kSortHeaderHeight = 45;
constexpr const char* kMarketRowIdentifier = "HomePageTC";
constexpr const char* kGuideShownKey = "appGuideMarketShow";

}  // namespace

std::shared_ptr<EXMarketListVc> EXMarketListVc::create() {
    return std::make_shared<EXMarketListVc>();
}

// The tasks hold the page weakly and would do nothing once it is gone; cancelling takes them off
// the queue early.
EXMarketListVc::~EXMarketListVc() {
    auto& main = platform::DispatchQueue::main();
    if (flushTask_) main.cancel(*flushTask_);
    if (reportTask_) main.cancel(*reportTask_);
}

void EXMarketListVc::bindMarketsAndZone(std::vector<CoinDetailsList> markets, std::vector<EXCoinZoneType> zones) {
    if (!model.bindMarketsAndZone(std::move(markets), std::move(zones))) return;
    // A binding that arrives before the view exists is only stored; `viewDidLoad` then builds the
    // bar and the layout from it.
    if (!isViewLoaded()) return;
    buildZoneBar();
    layoutPage();
    marketListTable()->reloadData();
}

const std::shared_ptr<platform::UITableView>& EXMarketListVc::marketListTable() {
    // Made on first use, so the table can be asked for before `viewDidLoad` has run.
    if (!table_) table_ = PairRows::makeTable<HomePageTC>(kMarketRowIdentifier);
    return table_;
}

const std::shared_ptr<HomePageHV>& EXMarketListVc::sortMenu() {
    if (!sortMenu_) {
        sortMenu_ = HomePageHV::create();
        // The page owns the menu and the menu owns this block, so a strong pointer here would keep
        // both alive for good.
        std::weak_ptr<EXMarketListVc> weak = std::static_pointer_cast<EXMarketListVc>(shared_from_this());
        sortMenu_->clickBtnBlock = [weak](EXDoubleArrorwIconButton& button) {
            if (auto self = weak.lock()) self->clickSortButton(button);
        };
    }
    return sortMenu_;
}

void EXMarketListVc::viewDidLoad() {
    Keelbase::ScreenBase::viewDidLoad();
    view()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    // The channel list is built when the closure runs, so a renewal follows the sort and zone of
    // that moment. Until the tickers are asked for it yields an empty subscription.
    tickers_ = holdWhileShown([this] {
        return tickersAsked_ ? EXMarketService::shared()->hold("sub_batch", model.subscriptionChannels())
                             : EXMarketSubscription();
    });
    view()->addSubview(sortMenu());
    view()->addSubview(marketListTable());
    auto self = std::static_pointer_cast<EXMarketListVc>(shared_from_this());
    marketListTable()->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    marketListTable()->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    exEmptyDataSet(*marketListTable());
    // The bar has to exist before the layout, which leaves room for it only when `zoneBg_` is set.
    buildZoneBar();
    layoutPage();
}

void EXMarketListVc::setCatalogueRead(bool read) {
    Keelbase::setListLoad(*marketListTable(), read ? Keelbase::EXListLoad::answered : Keelbase::EXListLoad::failed,
                          [] { EXMarketCatalogueVm().reload(); });
}

void EXMarketListVc::buildZoneBar() {
    const auto keys = model.zoneTitleKeys();
    // `zoneBg_` doubles as the mark that the bar was built. A call without titles leaves it unset,
    // so the bar can still be made when the markets are bound after loading.
    if (keys.empty() || zoneBg_) return;
    zoneBg_ = platform::UIView::create();
    zoneBg_->setBackgroundColor(Keelbase::ThemeView::bg());
    std::weak_ptr<EXMarketListVc> weak = std::static_pointer_cast<EXMarketListVc>(shared_from_this());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->setTitle(Keelbase::localized(keys[index]), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
        button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
        button->setSelected(static_cast<int>(index) == model.currentZoneIdx);
        button->addTarget(
            [weak, index](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->pageTitleViewSelectedIndex(static_cast<int>(index));
            },
            platform::UIControlEventTouchUpInside);
        zoneBg_->addSubview(button);
        zoneButtons_.push_back(std::move(button));
    }
    view()->addSubview(zoneBg_);
}

void EXMarketListVc::layoutPage() {
    const auto bounds = view()->bounds();
    platform::CGFloat top = 0;
    if (zoneBg_) {
        zoneBg_->setFrame({0, 0, bounds.size.width, kZoneBarHeight});
        platform::CGFloat x = 16;
        for (const auto& button : zoneButtons_) {
            const auto size = button->sizeThatFits({bounds.size.width, 22});
            button->setFrame({x, 0, size.width + 8, 22});
            // The step is 8 points wider than the button, which leaves the gap: a title 40 wide
            // gives a button 48 wide at x 16, and the next one starts at 72.
            x += size.width + 16;
        }
        top = kZoneBarHeight;
    }
    // With a zone bar the header starts at 34 and the table at 79; without one, at 0 and 45. In a
    // view 600 high the table gets 521 or 555, and a view too low for the bars gives it height 0,
    // not a negative one.
    sortMenu()->setFrame({0, top, bounds.size.width, kSortHeaderHeight});
    sortMenu()->layoutIfNeeded();
    marketListTable()->setFrame({0, top + kSortHeaderHeight, bounds.size.width,
                                 std::max<platform::CGFloat>(0, bounds.size.height - top - kSortHeaderHeight)});
}

void EXMarketListVc::pageTitleViewSelectedIndex(int index) {
    // A tap on the zone already shown ends here, without a reload.
    if (!model.selectZone(index)) return;
    for (std::size_t i = 0; i < zoneButtons_.size(); ++i) zoneButtons_[i]->setSelected(static_cast<int>(i) == index);
    marketListTable()->reloadData();
}

void EXMarketListVc::clickSortButton(EXDoubleArrorwIconButton& button) {
    model.setSortType(sortMenu()->sortTypeOf(button));
    marketListTable()->reloadData();
    // Other rows may be in view after the reload, and later flushes re-bind only the noted ones.
    snapshotVisibleRows();
}

// Starts a new measurement as well as the batch: the begin time is set, the end time waits for the
// first ticker, and a report still pending from an earlier call is replaced.
void EXMarketListVc::tryToSubCoins() {
    track_begin = platform::RunLoop::now();
    track_end.reset();
    auto& main = platform::DispatchQueue::main();
    if (reportTask_) main.cancel(*reportTask_);
    std::weak_ptr<EXMarketListVc> weak = std::static_pointer_cast<EXMarketListVc>(shared_from_this());
    reportTask_ = main.schedule(kReportDelay, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->reportTask_.reset();
        auto first = std::dynamic_pointer_cast<HomePageTC>(
            self->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
        // Without a first row on screen there is nothing to judge, and no report is sent.
        if (!first) return;
        using Shown = EXQuoteTimingVm::Shown;
        // The first row stands for the page: `quote` when it has its quote, `blank` when its
        // change or price still reads "--", and `partial` for what lies between.
        const Shown shown = !first->hasNoQuote()                                          ? Shown::quote
                            : first->entity->rose == "--" || first->entity->close == "--" ? Shown::blank
                                                                                          : Shown::partial;
        EXQuoteTimingVm(EXInterfaceData::Page::market, EXInterfaceData::Action::sub_batch)
            .report(shown, self->track_begin, self->track_end);
    });
    // The closure given to `holdWhileShown` reads this flag, so it is set before the renewal.
    tickersAsked_ = true;
    tickers_.renew();
}

void EXMarketListVc::stopAskingTickers() {
    // With the flag down, the closure yields an empty subscription in place of the batch.
    tickersAsked_ = false;
    tickers_.renew();
}

void EXMarketListVc::receiveTicker(const std::string& pair, const EXTickerModel& ticker) {
    model.receiveTicker(pair, ticker);
    // Only the first ticker after a subscription stops the clock: asked at 100.0 with tickers at
    // 100.4 and 100.9, the end stays 100.4.
    if (!track_end) track_end = platform::RunLoop::now();
}

void EXMarketListVc::snapshotVisibleRows() {
    model.subIdxPaths = PairRows::visibleRows(*marketListTable());
}

void EXMarketListVc::flush() {
    // An empty snapshot may only mean that the table had no rows in view when it was taken, so it
    // is tried again before the flush.
    if (model.subIdxPaths.empty()) snapshotVisibleRows();
    for (const int row : model.flush()) bindRow(row);
}

void EXMarketListVc::applyReview(const platform::Value::Object& review) {
    // A review can reach a page whose view was never loaded. Its records are still refreshed, but
    // there are no visible rows to note or bind.
    if (model.subIdxPaths.empty() && isViewLoaded()) snapshotVisibleRows();
    for (const int row : model.applyReview(review)) bindRow(row);
}

void EXMarketListVc::bindRow(int row) {
    const auto& rows = model.rowSource();
    // The row number comes from the model's last pass, so it is checked against the list as it
    // stands now.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
    PairRows::rebind(*marketListTable(), row, rows[static_cast<std::size_t>(row)]);
}

// Each run flushes and then schedules the next, so one task is pending at a time and a slow flush
// delays the following one instead of overlapping it. Cancelling the pending task ends the chain,
// as does the page's end.
void EXMarketListVc::scheduleFlush() {
    std::weak_ptr<EXMarketListVc> weak = std::static_pointer_cast<EXMarketListVc>(shared_from_this());
    flushTask_ = platform::DispatchQueue::main().schedule(kFlushInterval, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->flush();
        self->scheduleFlush();
    });
}

void EXMarketListVc::viewWillAppear(bool animated) {
    Keelbase::ScreenBase::viewWillAppear(animated);
    layoutPage();
    snapshotVisibleRows();
    EXMarketService::shared()->republishLatestTicker();
    // Without this, a second appearance with no disappearance between would leave two flush chains
    // running.
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
    // The prices that came while away go into the records first, then each
    // row in view is bound once, in its own cell: a reload would hand the
    // rows other cells and lay out and measure every one of them again.
    model.flush();
    // The rows returned by the flush are not needed, because the loop goes over all the visible
    // ones. Those for which the table has no cell are collected and reloaded together.
    std::vector<platform::NSIndexPath> unbound;
    const auto& rows = model.rowSource();
    for (const int row : model.visibleRows()) {
        auto cell = std::dynamic_pointer_cast<HomePageTC>(
            marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
        if (cell) {
            bindShownRow(*cell, rows[static_cast<std::size_t>(row)]);
        } else {
            unbound.push_back(platform::NSIndexPath::indexPathForRow(row, 0));
        }
    }
    if (!unbound.empty()) marketListTable()->reloadRowsAtIndexPaths(unbound, platform::UITableViewRowAnimation::none);
    // The waiting prices have just been applied, so the first timed flush comes a full interval
    // later.
    scheduleFlush();
}

void EXMarketListVc::viewDidAppear(bool animated) {
    Keelbase::ScreenBase::viewDidAppear(animated);
    snapshotVisibleRows();
    // Any value stored under the key counts as shown; its text is not looked at.
    if (EXAppCache::shared().string(kGuideShownKey)) return;
    // The hub's guide points at the first row once the list has settled.
    std::weak_ptr<EXMarketListVc> weak = std::static_pointer_cast<EXMarketListVc>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(kGuideDelay, [weak] {
        auto self = weak.lock();
        // Asked again after the delay, as the page may have left the screen or been covered in the
        // meantime.
        if (!self || !self->isUncovered()) return;
        // The visible first row serves as it is; reloading the table for it would re-lay every row.
        self->marketListTable()->layoutIfNeeded();
        auto cell = self->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0));
        // An empty list, or one scrolled away from its top, has no first cell to point at, and
        // nothing is posted.
        if (!cell) return;
        auto anchors = std::make_shared<std::map<std::string, std::shared_ptr<platform::UIView>>>();
        (*anchors)["cell"] = cell;
        platform::NotificationCenter::defaultCenter().post(AppNotification::bibiViewDidAppear, anchors);
    });
}

bool EXMarketListVc::isUncovered() const {
    // A screen presented over the list's screens (a login over the tabs)
    // would lie under the guide's overlay and lose its taps.
    return window() && !presentedViewController();
}

void EXMarketListVc::viewWillDisappear(bool animated) {
    Keelbase::ScreenBase::viewWillDisappear(animated);
    // The batch ends with the visit; the pages ask for the next one's.
    tickersAsked_ = false;
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
    flushTask_.reset();
    // Tickers left waiting would be written by the flush of the next `viewWillAppear`, over any
    // newer prices a review had put into the records.
    model.tickerReceiver.clear();
}

int EXMarketListVc::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(model.numberOfRows());
}

platform::UITableViewCellPtr EXMarketListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kMarketRowIdentifier, indexPath);
    const auto& rows = model.rowSource();
    auto row = std::dynamic_pointer_cast<HomePageTC>(cell);
    // A row beyond the current list gets its dequeued cell back unbound, so the list is not read
    // past its end.
    if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows.size()) return cell;
    bindShownRow(*row, rows[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

void EXMarketListVc::bindShownRow(HomePageTC& cell, const std::shared_ptr<CoinDetailsEntity>& record) {
    // No ticker yet: the last review snapshot may know the pair.
    if (record->rose == "--") PairRows::fillFromReview(*record);
    // The name again as well: a favourite starred or a tag changed while away.
    cell.bindName(record);
    cell.bindTicker(*record);
}

void EXMarketListVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto& rows = model.rowSource();
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows.size()) return;
    const auto* pair =
        EXAppMarketManager::shared()->marketVm->pairNamed(rows[static_cast<std::size_t>(indexPath.row)]->name);
    // A name the market store does not know opens the detail screen with an empty entity. Without
    // a navigation controller the tap opens nothing.
    auto detail = EXKlineDetailNewVC::create(pair ? *pair : std::make_shared<CoinMapEntity>());
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

// A drag released without momentum ends here only. One that goes on gliding is noted here and
// again when it comes to rest; rows that scroll in meanwhile are bound by the table's own request.
void EXMarketListVc::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    snapshotVisibleRows();
}

void EXMarketListVc::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    snapshotVisibleRows();
}

}  // namespace Tradehall
