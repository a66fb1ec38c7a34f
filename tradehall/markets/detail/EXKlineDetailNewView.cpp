/*
 * Builds the scrolling detail page: a table whose header is the chart block and whose one row
 * holds a horizontal pager of tab pages, with the trading footer below it. Events from the view
 * model arrive in onBind and rebuild the tabs when the pair or its coin brief changes. A tab
 * choice ends in showPage, which reloads the table so that the row takes the height of the page
 * shown. titles, pages_ and selectedIndex describe the same tab set, so reloadTabs resets them
 * together. onCreate has to run before onBind, which uses the header, table and footer made there.
 */
#include "tradehall/markets/detail/EXKlineDetailNewView.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetItemView.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"
#include "tradehall/markets/detail/EXKlineDetailDepthView.hpp"
#include "tradehall/markets/detail/EXKlineDetailExtraPages.hpp"
#include "tradehall/markets/detail/EXKlineDetailWarehouseView.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

constexpr const char* kPageCellId = "EXKlineDetailPageCell";

// Gives null for an empty slot as well as for a page that is no EXKlineDetailList, so callers test
// the result before using it.
EXKlineDetailList* klineDetailList(const std::shared_ptr<EXView>& page) {
    return dynamic_cast<EXKlineDetailList*>(page.get());
}

}  // namespace

// Builds the parts and hangs the buttons on footerBg. footerBg and lineV join the footer itself in
// create(), so a footer made by the constructor alone has neither on it.
EXKlineFooter::EXKlineFooter(KLineAccountType type) : footerType(type) {
    footerBg = platform::UIView::create();
    footerBg->setBackgroundColor(klineColor("kline.viewbg"));
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(klineColor("kline.viewseperator"));
    buyBtn = platform::UIButton::create();
    buyBtn->setTitle(Keelbase::localized("trade_title"), UIControlStateNormal);
    // On the button colour white reads at 1.8:1: the theme's text on it.
    buyBtn->setTitleColor(klineColor("bText4"), UIControlStateNormal);
    buyBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadMedium());
    buyBtn->setBackgroundColor(klineColor("btn.normal"));
    // Half of the 42 points that layoutSubviews gives the button's height, which makes both ends
    // full half circles.
    buyBtn->layer()->setCornerRadius(21);
    sellBtn = platform::UIButton::create();
    sellBtn->setTitle(Keelbase::localized("trade_contract_title"), UIControlStateNormal);
    sellBtn->titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    sellBtn->setTitleColor(klineColor("bText2"), UIControlStateNormal);
    footerBg->addSubview(buyBtn);
    footerBg->addSubview(sellBtn);
}

std::shared_ptr<EXKlineFooter> EXKlineFooter::create(KLineAccountType type) {
    auto footer = std::make_shared<EXKlineFooter>(type);
    footer->addSubview(footer->footerBg);
    // Added after footerBg so that the line is drawn over the background, not under it.
    footer->addSubview(footer->lineV);
    return footer;
}

void EXKlineFooter::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    footerBg->setFrame(bounds());
    // One device pixel: at a screen scale of 3 the line is a third of a point high.
    lineV->setFrame({0, 0, size.width, 1 / platform::UIScreen::mainScreen().scale()});
    // The contract button is as wide as its title but at least 24, and the trade button takes the
    // rest. With a width of 375 and a title of 48, the contract button starts at 297 and the trade
    // button runs from 16 to 267, which leaves a gap of 30.
    const double contractWidth = std::max(24.0, sellBtn->intrinsicContentSize().width);
    sellBtn->setFrame({size.width - 30 - contractWidth, 15, contractWidth, 42});
    buyBtn->setFrame({16, 15, size.width - 16 - 30 - contractWidth - 30, 42});
}

EXKlineDetailNewView::EXKlineDetailNewView(std::shared_ptr<EXKlineDetailNewViewModel> model)
    : viewModel(std::move(model)) {}

// Needs the view to be owned by a shared_ptr already, because shared_from_this supplies the data
// source and the delegates.
void EXKlineDetailNewView::onCreate() {
    setBackgroundColor(klineColor("kline.viewbg"));
    auto self = std::static_pointer_cast<EXKlineDetailNewView>(shared_from_this());
    // The refresh block is kept by a part of this view's own table, so a strong pointer in it
    // would keep the view alive for good.
    std::weak_ptr<EXKlineDetailNewView> weak = self;
    mainTable_ = platform::UITableView::create();
    mainTable_->setBackgroundColor(klineColor("kline.viewbg"));
    mainTable_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    mainTable_->registerClass<platform::UITableViewCell>(kPageCellId);
    mainTable_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    mainTable_->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // Lets this view decide whether the table's pan may run together with another one; see
    // allowSimultaneousPan.
    mainTable_->panGestureRecognizer()->delegate =
        std::static_pointer_cast<platform::UIGestureRecognizerDelegate>(self);
    refresh::setHeader(*mainTable_,
                       refresh::RefreshComponent::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
                           if (auto view = weak.lock()) view->refreshHistory();
                       }));
    pagingHeader_ = EXView::create<EXKlineDetailHeader>(viewModel);
    mainTable_->setTableHeaderView(pagingHeader_);
    footer_ = EXKlineFooter::create(viewModel ? viewModel->kDetailType : KLineAccountType::coin);

    // Not added to a parent here: the table gets the bar from viewForHeaderInSection as its
    // section header.
    tabBar_ = platform::UIView::create({0, 0, klineScreenWidth(), kTabBarHeight});
    tabBar_->setBackgroundColor(klineColor("kline.viewbg"));
    segmentedDataSource_ = std::make_shared<Keelbase::EKMaskSegmentDatasource>();
    segmentedDataSource_->titleNormalColor = klineColor("kline.labelcolorMedium");
    segmentedDataSource_->titleSelectedColor = klineColor("kline.labelcolorLite");
    segmentedView_ = segmentedtitle::SegmentedTitleView::create({4, 0, klineScreenWidth(), kTabBarHeight});
    segmentedView_->setDataSource(segmentedDataSource_);
    auto indicator = Keelbase::EKIndicatorSegmentIndicator::create();
    indicator->indicatorColor = klineColor("kline.viewhighlight");
    segmentedView_->setIndicators({indicator});
    segmentedView_->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(self);
    tabBar_->addSubview(segmentedView_);

    // The pager also has no parent yet; cellForRowAtIndexPath puts it into the table's row.
    listContainer_ = platform::UIScrollView::create();
    listContainer_->setPagingEnabled(true);
    listContainer_->showsHorizontalScrollIndicator = false;
    listContainer_->setBackgroundColor(klineColor("kline.viewbg"));
    segmentedView_->setContentScrollView(listContainer_);

    addSubview(mainTable_);
    addSubview(footer_);
    // Comes last because it touches the title strip, the pager and the table, which must all exist
    // by then.
    reloadTabs();
}

void EXKlineDetailNewView::onBind() {
    std::weak_ptr<EXKlineDetailNewView> weak = std::static_pointer_cast<EXKlineDetailNewView>(shared_from_this());
    // The new height is applied in a later turn of the main queue, not inside the header's own
    // callback. The view may be gone by then, hence the second lock.
    pagingHeader_->heightCallback = [weak](double height) {
        platform::DispatchQueue::main().async([weak, height] {
            auto self = weak.lock();
            if (!self) return;
            auto f = self->pagingHeader_->frame();
            f.size.height = height;
            self->pagingHeader_->setFrame(f);
            // The same header is assigned again because a table view takes over a changed header
            // height only on assignment.
            self->mainTable_->setTableHeaderView(self->pagingHeader_);
        });
    };
    if (viewModel) {
        viewModel->wsEventSubject
            .subscribe([weak](const EXKlineSocketEvent& event) {
                auto self = weak.lock();
                if (!self) return;
                // Whatever the model reports ends a pull to refresh.
                if (auto header = refresh::header(*self->mainTable_); header && header->isRefreshing())
                    header->endRefreshing();
                // The pair and the coin brief decide which tabs there are, so these two events
                // rebuild them, which also returns the page to the first tab. Other events leave
                // the chosen tab alone.
                if (std::holds_alternative<E::KLineChangedEntity>(event) ||
                    std::holds_alternative<E::KLineCoinBrief>(event))
                    self->reloadTabs();
            })
            .disposed(disposeBag_);
    }
    // The footer's buttons belong to this view, so their handlers hold it weakly to avoid a cycle
    // of ownership.
    footer_->buyBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->buyAction();
        },
        platform::UIControlEventTouchUpInside);
    footer_->sellBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->sellAction();
        },
        platform::UIControlEventTouchUpInside);
}

// Only starts the renewal. The refresh header keeps turning until the next model event reaches the
// handler in onBind.
void EXKlineDetailNewView::refreshHistory() {
    if (!viewModel) return;
    // From the first page again, taken before the old records end.
    viewModel->wsService->renewDetail();
}

bool EXKlineDetailNewView::allowSimultaneousPan(const platform::UIGestureRecognizer& gesture,
                                                const platform::UIGestureRecognizer& other) const {
    // Must come before the general test: the strip's recognizer is a pan too and would pass it. It
    // is recognised by address, so other pans, such as the chart's, are not caught here.
    if (segmentedView_ && &other == segmentedView_->collectionView()->panGestureRecognizer().get()) return false;
    return dynamic_cast<const platform::UIPanGestureRecognizer*>(&gesture) &&
           dynamic_cast<const platform::UIPanGestureRecognizer*>(&other);
}

// The footer grows by the bottom safe area while its buttons keep their distance from its top.
// With a height of 700 and an inset of 34, the footer is 108 high and starts at 592, where the
// table ends. The lower bound of zero covers a view shorter than its footer, such as one with no
// size yet.
void EXKlineDetailNewView::layoutSubviews() {
    EXView::layoutSubviews();
    const auto size = bounds().size;
    double footerHeight = EXKlineFooter::kHeight;
    const double bottomInset = platform::UIScreen::mainScreen().safeAreaInsets().bottom;
    if (bottomInset > 0) footerHeight += bottomInset;
    mainTable_->setFrame({0, 0, size.width, std::max(0.0, size.height - footerHeight)});
    footer_->setFrame({0, size.height - footerHeight, size.width, footerHeight});
}

// Rebuilds the tab set from the model and starts again at the first tab. An ordinary pair has two
// tabs, one with a coin brief three, and an ETF pair four. makeTabPage relies on this order, so a
// change here needs one there.
void EXKlineDetailNewView::reloadTabs() {
    // titles is assigned afresh, so repeated calls don't pile up tabs. Without a pair it keeps its
    // content, which at first is empty and gives the table no row.
    if (viewModel && viewModel->entity) {
        titles = {Keelbase::localized("kline_action_entrustMentOrder"),
                  Keelbase::localized("kline_action_dealHistory")};
        const auto coinInfo = Keelbase::localized("market_text_coinInfo");
        // The ETF tabs win over the coin brief: an ETF pair shows no coin info tab even when a
        // brief has been loaded.
        if (viewModel->entity->etfOpen == "1") {
            titles.push_back(Keelbase::localized("market_text_tab_etf_info"));
            titles.push_back(Keelbase::localized("market_text_tab_etf_rule"));
        } else if (viewModel->coinBrief && !viewModel->coinBrief->coinSymbol.empty() &&
                   std::find(titles.begin(), titles.end(), coinInfo) == titles.end()) {
            titles.push_back(coinInfo);
        }
    }
    segmentedDataSource_->titles = titles;
    // The old pages leave the pager before their slots are dropped; otherwise the pager would go
    // on holding and showing them.
    for (const auto& old : pages_)
        if (old) old->removeFromSuperview();
    pages_.assign(titles.size(), nullptr);
    // showPage returns early for the index already selected, so without this reset the first tab
    // would get no new page when it was the one on show.
    selectedIndex = -1;
    segmentedView_->defaultSelectedIndex = 0;
    listContainer_->setContentOffset({0, 0});
    std::weak_ptr<EXKlineDetailNewView> weak = std::static_pointer_cast<EXKlineDetailNewView>(shared_from_this());
    // The bar and the pager settle in a later turn, as the tab set may change again first.
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->segmentedView_->reloadData();
        // Does nothing while the first tab is still selected. It matters when the selection has
        // moved since reloadTabs ran.
        self->showPage(0);
    });
    // Shows the first page in this turn too, without waiting for the strip. With no titles
    // showPage returns at once and selectedIndex stays -1.
    showPage(0);
}

// Can be null for a valid tab as well, because the strip's cells lag behind titles until it has
// reloaded.
std::shared_ptr<platform::UIView> EXKlineDetailNewView::tabItem(int index) const {
    const auto& cells = segmentedView_->cells();
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(index)];
}

// Index 2 has two meanings, coin info or ETF info, so the pair and the titles decide between them.
// Index 3 occurs only with the four ETF tabs, and the last line serves index 1.
std::shared_ptr<EXView> EXKlineDetailNewView::makeTabPage(int index) {
    if (index == 0) return EXKlineDetailDepthView::create(viewModel);
    if (index == 2) {
        const auto coinInfo = Keelbase::localized("market_text_coinInfo");
        const bool brief = viewModel && viewModel->entity && viewModel->entity->etfOpen != "1" &&
                           std::find(titles.begin(), titles.end(), coinInfo) != titles.end();
        if (brief) return EXView::create<EXKlineDetailBriefView>(viewModel);
        return EXView::create<EXKlineDetailETFInfoView>(viewModel);
    }
    if (index == 3) return EXView::create<EXKlineDetailWarehouseView>(viewModel);
    return EXKlineDetailDealView::initViewModel(viewModel);
}

std::shared_ptr<EXView> EXKlineDetailNewView::page(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    // A reference into pages_, so the vector must not be resized while the page is being made.
    // Later calls find the slot filled and return the same page.
    auto& slot = pages_[static_cast<std::size_t>(index)];
    if (!slot) {
        slot = makeTabPage(index);
        if (auto* list = klineDetailList(slot)) {
            // The outer list scrolls; a page shows all its rows at once.
            list->setListScrollEnabled(false);
            std::weak_ptr<EXKlineDetailNewView> weak =
                std::static_pointer_cast<EXKlineDetailNewView>(shared_from_this());
            // Only the selected page sets the row's height, so a change in a hidden page needs no
            // reload; showPage reloads the table when that page is chosen.
            list->listHeightChanged = [weak, index] {
                auto self = weak.lock();
                if (self && self->selectedIndex == index) self->mainTable_->reloadData();
            };
        }
        listContainer_->addSubview(slot);
        layoutPages();
    }
    return slot;
}

// Goes through the strip when its cells match the titles, so that its highlight moves too, and the
// page follows through didSelectedItemAt. Between reloadTabs and the strip's own reload the counts
// can differ, and then the page is shown directly.
void EXKlineDetailNewView::selectTab(int index) {
    if (index < 0 || index >= static_cast<int>(titles.size())) return;
    if (segmentedView_->cells().size() == titles.size() && segmentedView_->selectedIndex() != index) {
        segmentedView_->selectItemAt(index);
        return;
    }
    showPage(index);
}

void EXKlineDetailNewView::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    showPage(index);
}

void EXKlineDetailNewView::showPage(int index) {
    if (index == selectedIndex || index < 0 || index >= static_cast<int>(titles.size())) return;
    // Set before the reload, because the row's height is worked out from selectedIndex.
    selectedIndex = index;
    mainTable_->reloadData();
    // The page is told once it lies in the list, so its rows are there to fill.
    mainTable_->layoutIfNeeded();
    // The first two pages are made here on first use. Later ones may exist already, as
    // heightForRowAtIndexPath makes a page in order to measure it.
    if (auto* list = klineDetailList(page(index))) list->listWillAppear();
}

// Lays the pages out by index, and slots still empty keep their room. With a width of 375 and
// three tabs the pages start at 0, 375 and 750 in a content width of 1125, and selected tab 2 puts
// the offset at 750. Until the view has a size, the screen's width is used.
void EXKlineDetailNewView::layoutPages() {
    const double width = bounds().size.width > 0 ? bounds().size.width : klineScreenWidth();
    const double height = listContainer_->bounds().size.height;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]) pages_[i]->setFrame({width * static_cast<double>(i), 0, width, height});
    listContainer_->setContentSize({width * static_cast<double>(pages_.size()), height});
    if (selectedIndex >= 0) listContainer_->setContentOffset({width * selectedIndex, 0});
}

platform::UITableViewCellPtr EXKlineDetailNewView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kPageCellId, indexPath);
    cell->selectionStyle = platform::UITableViewCellSelectionStyle::none;
    const double width = bounds().size.width > 0 ? bounds().size.width : klineScreenWidth();
    // Has to come before layoutPages, which reads the pager's height for the pages. The height
    // method returns a value on every path, so the optional can be dereferenced.
    listContainer_->setFrame({0, 0, width, *heightForRowAtIndexPath(table, indexPath)});
    // There is one pager for all cells: it moves to the cell in use and is left alone when it is
    // already there.
    if (listContainer_->superview() != cell->contentView()) cell->contentView()->addSubview(listContainer_);
    layoutPages();
    return cell;
}

// The first two tabs get 21 × 30 = 630 points. From index 2 on this is the minimum: a list of 900
// points makes the row 900 high, one of 400 leaves it at 630.
std::optional<platform::CGFloat> EXKlineDetailNewView::heightForRowAtIndexPath(platform::UITableView&,
                                                                               const platform::NSIndexPath&) {
    // The book and the deals hold 21 rows; the other pages as much as they show.
    double height = 21 * 30.0;
    if (selectedIndex >= 2) {
        if (auto shown = page(selectedIndex)) {
            // The page gets its real width and is laid out first, so that the content height read
            // next fits that width. layoutPages sets the final frame later.
            shown->setFrame({shown->frame().origin.x, 0, bounds().size.width, height});
            shown->layoutIfNeeded();
            if (auto* list = klineDetailList(shown)) height = std::max(height, list->listContentHeight());
        }
    }
    return height;
}

namespace {

// Back to the tab bar on the tab of this module, then tells the trading hub
// which trading mode to show.
void klineDetailOpenTradeTab(EXAppConfigModules module, int type, const char* image, const char* nameKey) {
    if (!Keelbase::AppService::topViewController()) return;
    const auto index = EXScreenNavigator::shared().tabIndexOfModule(module);
    if (!index) return;
    // The notification is posted from the callback, not before the tab change is asked for. image
    // and nameKey are captured as bare pointers, so callers must pass strings that outlive the
    // callback, such as literals.
    EXScreenNavigator::shared().popToTab(
        *index, [type, image, nameKey](const std::shared_ptr<platform::UIViewController>&) {
            auto model = EXTradingTabSheetModel::create(type, Keelbase::UIImageTheme::themeImageNamed(image),
                                                        Keelbase::localized(nameKey), false);
            platform::NotificationCenter::defaultCenter().post(AppNotification::tradeIndex, nullptr,
                                                               {{AppNotification::tradeIndexKey, std::any(model)}});
        });
}

}  // namespace

// Does nothing for a contract pair. A lever pair is passed on as "leverBuy", other types as "buy".
// The symbol is handed over before the tab is changed.
void EXKlineDetailNewView::buyAction() {
    if (!viewModel || !viewModel->entity) return;
    const auto type = viewModel->kDetailType;
    if (type == KLineAccountType::contract) return;
    EXScreenNavigator::shared().openSpotTrade(viewModel->entity->symbol,
                                              type == KLineAccountType::lever ? "leverBuy" : "buy");
    klineDetailOpenTradeTab(EXAppConfigModules::transaction, 2, "ic_spot_trading", "tab_coin2coin_trade");
}

// Opens the contract trading tab and places no sell order. It requires a pair to be loaded but
// passes no symbol along.
void EXKlineDetailNewView::sellAction() {
    if (!viewModel || !viewModel->entity) return;
    klineDetailOpenTradeTab(EXAppConfigModules::contract, 1, "ic_contract_trading", "contract_trading");
}

}  // namespace Tradehall
