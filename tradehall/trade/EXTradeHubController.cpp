/*
 * Runs the trade hub, one screen that swaps between spot, margin and grid pages, each with its own
 * current pair. rowDatas holds the tabs and currentIdx the one shown; currentType() joins the two
 * and decides which page and pair an action reaches. Market frames come in through one
 * subscription and are passed on only when they concern the tab shown. A pair with an empty symbol
 * counts as missing and is filled in once the market store has data. The pairs must be restored
 * before the title and the pages are made, since both take them over.
 */
#include "tradehall/trade/EXTradeHubController.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/UIScrollBindings.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/drawer/EXPairDrawerPresenter.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetItemView.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetSettings.hpp"
#include "tradehall/trade/EXBouncedView.hpp"
#include "tradehall/trade/EXSpotMenuSheet.hpp"
#include "tradehall/trade/EXTradeHubScreens.hpp"
#include "tradehall/trade/EXTransactionTradeVC.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

namespace Tradehall {

namespace {

// The unsigned char parameter matters: tolower is undefined for negative values, which a plain
// char can hold. "BTCUSDT" becomes "btcusdt".
std::string lowerText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The pair of the list with this symbol, else its first, else a new empty one.
CoinMapEntity hubPreferredPair(const CoinMapList& list, const std::string& symbol) {
    for (const auto& pair : list)
        if (pair && pair->symbol == symbol) return *pair;
    // Only the first entry is tried as the fallback; if it is null the result is an empty pair,
    // even when later entries are set.
    if (!list.empty() && list.front()) return *list.front();
    return {};
}

// Walks the quotes in the market's sort order and takes the first pair of the first quote that has
// one. With quotes A and B and no pairs under A, the first pair of B is returned. While the store
// is empty the result is an empty pair, which fillMissingPairs later recognises by its symbol.
CoinMapEntity hubFirstSpotPair() {
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    for (const auto& quote : market.marketModel.marketSort) {
        auto it = market.market.find(quote);
        if (it != market.market.end() && !it->second.empty() && it->second.front()) return *it->second.front();
    }
    return {};
}

}  // namespace

EXTradeHubController::EXTradeHubController(std::string title) {
    setTitle(std::move(title));
}

EXTradeHubController::~EXTradeHubController() = default;

// The page gets the hub's pair once, when it is made. After that a changed exEntity reaches it
// only through switchPair, so the two have to be updated together.
const std::shared_ptr<EXTransactionTradeVC>& EXTradeHubController::tradeVC() {
    if (!tradeVC_) {
        tradeVC_ = EXTransactionTradeVC::create();
        tradeVC_->entity = exEntity;
    }
    return tradeVC_;
}

// As with the spot page, leverEntity is copied in at creation and later changes go through
// switchPair.
const std::shared_ptr<EXLeverTradeVC>& EXTradeHubController::leverVC() {
    if (!leverVC_) {
        leverVC_ = EXLeverTradeVC::create();
        leverVC_->entity = leverEntity;
    }
    return leverVC_;
}

const std::shared_ptr<EXHubGridPage>& EXTradeHubController::quantVC() {
    if (!quantVC_) quantVC_ = EXTradeHubScreens::shared().makeGridPage(quantEntity);
    return quantVC_;
}

// Gives no value while rowDatas is empty or the index lies outside it, and callers then do
// nothing. With tabs trade, lever and quant, index 1 gives lever.
std::optional<HubNavType> EXTradeHubController::currentType() const {
    if (currentIdx < 0 || currentIdx >= static_cast<int>(rowDatas.size())) return std::nullopt;
    return rowDatas[static_cast<std::size_t>(currentIdx)];
}

// Makes the page if it does not exist yet, so asking for a type has a lasting effect. A type
// without a page of its own, such as fiat, gives null, which callers must check.
std::shared_ptr<platform::UIViewController> EXTradeHubController::childOf(HubNavType type) {
    switch (type) {
        case HubNavType::trade:
            return tradeVC();
        case HubNavType::lever:
            return leverVC();
        case HubNavType::quant:
            return quantVC();
        default:
            return nullptr;
    }
}

// The pointer leads into the hub's own member, so a write through it changes that tab's pair, and
// it is valid only as long as the hub lives.
CoinMapEntity* EXTradeHubController::pairOf(HubNavType type) {
    switch (type) {
        case HubNavType::trade:
            return &exEntity;
        case HubNavType::lever:
            return &leverEntity;
        case HubNavType::quant:
            return &quantEntity;
        default:
            return nullptr;
    }
}

// Spot starts on the market's first pair, while margin and grid prefer "btcusdt" and fall back to
// the first of their lists. A tab that is switched off in the configuration keeps its pair
// untouched.
void EXTradeHubController::restoreEntities() {
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    const auto config = EXAppConfigManager::shared();
    exEntity = hubFirstSpotPair();
    if (config->cfgModel().lever_open == "1") leverEntity = hubPreferredPair(market.leverMarketList, "btcusdt");
    if (config->isGridTradeEnabled()) quantEntity = hubPreferredPair(market.quantMarketList, "btcusdt");
}

void EXTradeHubController::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXTradeHubController>(shared_from_this());
    // The callbacks below outlive this call and are held by streams, buttons and the navigation,
    // so they take the hub weakly and do nothing once it is gone.
    std::weak_ptr<EXTradeHubController> weak = self;
    view()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    EXMarketService::shared()
        ->onwskLineEventCallback
        .subscribe([weak](const EXMarketKlineMessage& message) {
            if (auto hub = weak.lock())
                hub->handleMarketEvent(std::string(rawValue(message.event)), message.frame, message.symbol);
        })
        .disposed(bag_);
    // Restored before the title is set and the pages are made in layoutChildren, as both read the
    // pairs.
    restoreEntities();
    navigation_ = EXHubNavigation::create(self, HubNavType::trade);
    navigation_->setBackgroundColor(Keelbase::ThemeNav::bg());
    navigation_->coinMapNavi()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    navigation_->setTitle(exEntity);
    const auto& header = navigation_->coinMapNavi();
    header->marketBtn()->addTarget(
        [weak](platform::UIControl& sender, const platform::UIEvent*) {
            auto hub = weak.lock();
            if (hub) hub->clickLeftBtn(std::static_pointer_cast<platform::UIButton>(sender.shared_from_this()));
        },
        platform::UIControlEventTouchUpInside);
    header->detailBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto hub = weak.lock()) hub->goToKlineDetail();
        },
        platform::UIControlEventTouchUpInside);
    header->exchangeBtn()->addTarget(
        [weak](platform::UIControl& sender, const platform::UIEvent*) {
            if (auto hub = weak.lock())
                hub->changeCoinPair(std::static_pointer_cast<platform::UIView>(sender.shared_from_this()));
        },
        platform::UIControlEventTouchUpInside);
    header->moreBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto hub = weak.lock()) hub->moreBtnAction();
        },
        platform::UIControlEventTouchUpInside);
    // Taps on the segments arrive here, so selectTab is the one place that swaps pages for them.
    navigation_->onSegmentCallback = [weak](int index) {
        if (auto hub = weak.lock()) hub->selectTab(index);
    };
    platform::NotificationCenter::defaultCenter().addObserver<EXTradeHubController>(
        self, AppNotification::tradeIndex,
        [](EXTradeHubController& hub, const platform::Notification& n) { hub.onRefreshSegement(n); });
    // Filled before layoutChildren, which makes a page for each tab in it. Until this point
    // currentType() has no value, so a market frame arriving earlier is dropped.
    rowDatas = EXHubNavigation::switchedOnModes();
    layoutChildren();
    // Opened before the market store filled, the hub shown then gets its pairs once it does;
    // the value the store holds now is left to `viewWillAppear`.
    auto skipCurrent = std::make_shared<bool>(true);
    EXAppMarketManager::shared()
        ->onMarketPublish
        .subscribe([weak, skipCurrent](bool published) {
            // The exchange returns true once and false from then on, so exactly the first delivery
            // is skipped. The flag is shared because the lambda's own copy would be constant.
            if (std::exchange(*skipCurrent, false)) return;
            // A hub that is not on screen skips the fill, as viewWillAppear does it when the hub
            // is shown again.
            if (auto hub = weak.lock(); hub && published && hub->isVisible()) hub->fillMissingPairs();
        })
        .disposed(bag_);
}

// The segment row and its space exist only with two tabs or more. With a top bar of 88 on a screen
// 844 high and two tabs, each page starts at 88 + 44 = 132. The spot page is 844 - 88 - 30 = 726
// high and the others 682, because only the spot page moves up when the segment row folds away;
// both then end at 814.
void EXTradeHubController::layoutChildren() {
    std::weak_ptr<EXTradeHubController> weak = std::static_pointer_cast<EXTradeHubController>(shared_from_this());
    const auto bounds = platform::UIScreen::mainScreen().bounds();
    const platform::CGFloat top = EXHubNavigation::topBarHeight();
    const bool tabs = rowDatas.size() >= 2;
    const platform::CGFloat title = tabs ? 44 : 0;
    const platform::CGFloat bar = tabs ? 30 : 0;
    for (const auto type : rowDatas) {
        if (type == HubNavType::trade) {
            const auto& child = tradeVC();
            child->view()->setFrame({0, top + title, bounds.size.width, bounds.size.height - top - bar});
            // Placed by its frame, a page solves its own constraints: a switch
            // then moves none of them in or out of the window's solver.
            child->view()->setOwnsLayout(true);
            addChildViewController(child);
            // Index 0 puts the page beneath the navigation, which must stay visible and tappable
            // above it. The other pages are only made children here; selectTab inserts their views
            // when they are chosen.
            view()->insertSubview(child->view(), 0);
            // Only the spot page's table drives the folding of the title row, so a scroll on the
            // other pages leaves the navigation as it is.
            rx::contentOffset(child->transactionTable())
                .changed()
                .subscribe([weak](platform::CGPoint offset) {
                    if (auto hub = weak.lock()) hub->followChildScroll(offset);
                })
                .disposed(bag_);
        } else if (type == HubNavType::lever || type == HubNavType::quant) {
            auto child = childOf(type);
            child->view()->setFrame({0, top + title, bounds.size.width, bounds.size.height - top - bar - title});
            child->view()->setOwnsLayout(true);
            addChildViewController(child);
        }
    }
}

// Missing pairs are filled before a tab is chosen, so the title of the chosen tab has a pair to
// show. With the spot sheet layout the hub goes back to the spot tab on each appearance, if there
// is one.
void EXTradeHubController::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    fillMissingPairs();
    if (EXTradingTabSheetSettings::current().tabSheetLayout == EXTradingTabSheetLayout::spot && navigation_) {
        auto it = std::find(rowDatas.begin(), rowDatas.end(), HubNavType::trade);
        if (it != rowDatas.end()) navigation_->chooseTab(static_cast<int>(it - rowDatas.begin()));
    }
}

// Can run any number of times: a pair that has a symbol is left alone, so the user's own choice
// survives. If the store is still empty, the pair stays empty and the next call tries again.
void EXTradeHubController::fillMissingPairs() {
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    const auto config = EXAppConfigManager::shared();
    // A hub made before the market store filled gets its pairs now.
    if (exEntity.symbol.empty()) {
        exEntity = hubFirstSpotPair();
        tradeVC()->switchPair(exEntity);
        // The title belongs to the tab shown, so a filled spot pair changes it only while spot is
        // current.
        if (navigation_ && currentType() == HubNavType::trade) navigation_->setTitle(exEntity);
    }
    if (config->cfgModel().lever_open == "1" && leverEntity.symbol.empty()) {
        leverEntity = hubPreferredPair(market.leverMarketList, "btcusdt");
        // Asking for the page here also makes it if needed; it then gets the pair through
        // switchPair like an existing one.
        leverVC()->switchPair(leverEntity);
    }
    if (config->isGridTradeEnabled() && quantEntity.symbol.empty()) {
        quantEntity = hubPreferredPair(market.quantMarketList, "btcusdt");
        quantVC()->switchSymbol(quantEntity);
    }
}

// The hub's own copy is changed along with the page, because handleMarketEvent compares frames
// with that copy. If only the page switched, the frames of its new pair would be dropped and those
// of the old one still delivered. Without a current tab nothing changes.
void EXTradeHubController::changePair(const CoinMapEntity& pair) {
    const auto type = currentType();
    if (!type) return;
    switch (*type) {
        case HubNavType::trade:
            exEntity = pair;
            tradeVC()->switchPair(pair);
            break;
        case HubNavType::lever:
            leverEntity = pair;
            leverVC()->switchPair(pair);
            break;
        case HubNavType::quant:
            quantEntity = pair;
            quantVC()->switchSymbol(pair);
            break;
        default:
            break;
    }
    if (navigation_) navigation_->setTitle(pair);
}

// Moves from the page shown to the one at index, in the order title, appearance, views, index. An
// index outside the segments, or the one already current, changes nothing, so calling it twice for
// the same tab does no harm.
void EXTradeHubController::selectTab(int index) {
    if (!navigation_) return;
    const auto& types = navigation_->segmentTypes();
    if (index < 0 || index >= static_cast<int>(types.size())) return;
    const auto current = currentType();
    if (!current || index == currentIdx) return;
    const HubNavType type = types[static_cast<std::size_t>(index)];
    // Fiat is a separate screen pushed on top, not a page of the hub. The segment selection is put
    // back and currentIdx stays, so the user returns to the page left behind.
    if (type == HubNavType::fiat) {
        if (auto nav = navigationController()) nav->pushViewController(EXTradeHubScreens::shared().makeP2PHome(), true);
        navigation_->titleBar()->selectItemAt(currentIdx);
        return;
    }
    navigation_->hubType = type;
    if (auto* pair = pairOf(type)) navigation_->setTitle(*pair);
    auto oldChild = childOf(*current);
    auto newChild = childOf(type);
    if (oldChild && newChild) {
        // The tab shown appears and the one left disappears, so each page
        // runs its own poll only while it is on screen.
        const bool visible = isVisible();
        // While the hub is off screen neither page is told that it appears, since nothing becomes
        // visible. Each begin here needs its end after the swap, so both look at the same stored
        // value.
        if (visible) {
            oldChild->beginAppearanceTransition(false, false);
            newChild->beginAppearanceTransition(true, false);
        }
        const auto frame = oldChild->view()->frame();
        oldChild->view()->removeFromSuperview();
        auto& shown = newChild->view();
        // A page without a height yet takes over the frame of the page it replaces; one that was
        // laid out keeps its own.
        if (shown->frame().size.height <= 0) shown->setFrame(frame);
        view()->insertSubview(shown, 0);
        if (visible) {
            oldChild->endAppearanceTransition();
            newChild->endAppearanceTransition();
        }
    }
    // Changed last, after the old page was found from the previous index and removed.
    currentIdx = index;
}

// Marks the first segment and shows its page. If the first tab is current already, selectTab
// returns at once.
void EXTradeHubController::switchTransaction() {
    if (navigation_ && !navigation_->segmentTypes().empty()) navigation_->titleBar()->selectItemAt(0);
    selectTab(0);
}

// Opens a pair on the tab a command names and selects the buy or sell side there. The command is
// recorded before the lookup, so lastTradeCmd holds it even when the symbol is unknown; in that
// case nothing else changes. The symbol is looked up in lower case, so "BTCUSDT" finds "btcusdt".
void EXTradeHubController::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    const auto* found = EXAppMarketManager::shared()->marketVm->namedPairWithSymbol(lowerText(symbol));
    if (!found || !*found || (*found)->name.empty()) return;
    // A copy, so the tab and page switches below do not depend on the store keeping its entry.
    const CoinMapEntity pair = **found;
    // The tab first, then that tab's pair: a command names the tab it trades on.
    if (action == "buy" || action == "sell") {
        const auto it = std::find(rowDatas.begin(), rowDatas.end(), HubNavType::trade);
        if (it != rowDatas.end() && currentType() != HubNavType::trade) {
            const int index = static_cast<int>(it - rowDatas.begin());
            // The segment bar is marked and the page swapped separately. selectTab ignores an
            // index that is already current.
            if (navigation_ && !navigation_->segmentTypes().empty()) navigation_->titleBar()->selectItemAt(index);
            selectTab(index);
        }
        // Without a navigation the spot page still takes the pair, and only the title is left out.
        if (currentType() == HubNavType::trade || !navigation_) {
            exEntity = pair;
            tradeVC()->switchPair(pair);
            if (navigation_) navigation_->setTitle(pair);
        }
        tradeVC()->selectTradeSide(action);
    } else if (action == "leverBuy" || action == "leverSell") {
        // Without a margin tab there is nothing to trade on.
        const auto it = std::find(rowDatas.begin(), rowDatas.end(), HubNavType::lever);
        if (it == rowDatas.end()) return;
        const int index = static_cast<int>(it - rowDatas.begin());
        if (navigation_ && !navigation_->segmentTypes().empty()) navigation_->titleBar()->selectItemAt(index);
        selectTab(index);
        // changePair acts on the current tab, so it must come after selectTab. With tabs trade and
        // lever, "leverSell" first moves to index 1 and then sets leverEntity; the other way round
        // the spot pair would change.
        changePair(pair);
        leverVC()->selectTradeSide(action);
    } else {
        // Any other action only brings the pair to the tab shown, and no side is selected.
        changePair(pair);
    }
}

void EXTradeHubController::onRefreshSegement(const platform::Notification& notification) {
    auto it = notification.userInfo.find(AppNotification::tradeIndexKey);
    if (it == notification.userInfo.end()) return;
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // a notification with a different payload is ignored. Only a model of type 2 leads to the spot
    // tab.
    const auto* model = std::any_cast<std::shared_ptr<EXTradingTabSheetModel>>(&it->second);
    if (!model || !*model || (*model)->type != 2 || !navigation_) return;
    auto trade = std::find(rowDatas.begin(), rowDatas.end(), HubNavType::trade);
    if (trade != rowDatas.end()) navigation_->chooseTab(static_cast<int>(trade - rowDatas.begin()));
}

// Passes a frame on by event, tab and symbol, so a page that is not shown gets none. On the margin
// tab with "ethusdt", a ticker for "btcusdt" matches no branch and is dropped.
void EXTradeHubController::handleMarketEvent(const std::string& event, const platform::ValueObject& frame,
                                             const std::string& symbol) {
    const auto type = currentType();
    if (!type) return;
    // Frames of other pairs are dropped before anything is decoded.
    if (event == rawValue(EXMarketWsEvent::ticker)) {
        if (*type == HubNavType::trade && symbol == exEntity.symbol) {
            auto model = EXKlineTictModel::fromDictionary(frame);
            // The title takes the tick before the model is moved into the page, as the moved model
            // may no longer hold it.
            if (navigation_) navigation_->setTitle(exEntity, model.tick);
            tradeVC()->ticker = std::move(model);
            tradeVC()->applyTicker();
        } else if (*type == HubNavType::trade && !exEntity.etfUpAndDown.empty() &&
                   std::find(exEntity.etfUpAndDown.begin(), exEntity.etfUpAndDown.end(), symbol) !=
                       exEntity.etfUpAndDown.end()) {
            // A ticker of one of the spot pair's leveraged tokens goes to the page alone; the
            // title keeps the price of the pair itself.
            tradeVC()->updateEtfTicker(symbol, EXKlineTictModel::fromDictionary(frame));
        } else if (*type == HubNavType::lever && symbol == leverEntity.symbol) {
            auto model = EXKlineTictModel::fromDictionary(frame);
            if (navigation_) navigation_->setTitle(leverEntity, model.tick);
            leverVC()->ticker = std::move(model);
            leverVC()->applyTicker();
        } else if (*type == HubNavType::quant && symbol == quantEntity.symbol) {
            // The grid page receives its ticker as an argument, while the spot and margin pages
            // get it stored first and are then told to apply it.
            auto model = EXKlineTictModel::fromDictionary(frame);
            if (navigation_) navigation_->setTitle(quantEntity, model.tick);
            quantVC()->showTicker(std::move(model));
        }
        return;
    }
    // Depth frames go to spot and margin only; a grid tab matches neither branch below.
    if (event != rawValue(EXMarketWsEvent::klineDepth)) return;
    if (*type == HubNavType::trade && symbol == exEntity.symbol) {
        tradeVC()->depth = bookDepthFrame(frame);
        tradeVC()->applyDepth();
    } else if (*type == HubNavType::lever && symbol == leverEntity.symbol) {
        leverVC()->depth = bookDepthFrame(frame);
        leverVC()->applyDepth();
    }
}

// Folds the title row when the list is scrolled down and unfolds it when the list is pulled past
// its top. An offset of exactly 0 changes nothing, so a list that comes to rest at the top keeps
// the state it had.
void EXTradeHubController::followChildScroll(platform::CGPoint offset) {
    const auto type = currentType();
    if (!type || !navigation_ || offset.y == 0) return;
    auto child = childOf(*type);
    if (!child) return;
    const platform::CGFloat top = EXHubNavigation::topBarHeight();
    auto frame = child->view()->frame();
    if (offset.y > 0) {
        navigation_->titleBarBg()->setHidden(true);
        navigation_->collapse();
        navigation_->setBackgroundColor(Keelbase::themeColor("bBg1"));
        // The page moves up into the space of the folded segment row. With a top bar of 88 and two
        // tabs it goes from 132 to 88, and back in the other branch.
        frame.origin.y = top;
    } else {
        navigation_->titleBarBg()->setHidden(false);
        navigation_->expand();
        navigation_->setBackgroundColor(Keelbase::themeColor("bCard"));
        frame.origin.y = top + (rowDatas.size() >= 2 ? 44 : 0);
    }
    child->view()->setFrame(frame);
}

void EXTradeHubController::clickLeftBtn(const std::shared_ptr<platform::UIButton>& sender) {
    const auto type = currentType();
    if (!type) return;
    const CoinMapEntity* pair = pairOf(*type);
    if (!pair) return;
    if (!drawers_) drawers_ = EXPairDrawerPresenter::create();
    if (sender) sender->setEnabled(false);
    std::weak_ptr<EXTradeHubController> weak = std::static_pointer_cast<EXTradeHubController>(shared_from_this());
    std::weak_ptr<platform::UIButton> weakSender = sender;
    // Spot hands over the symbols of the pair and its leveraged tokens, while margin and grid need
    // just the pair's own.
    const auto symbols =
        *type == HubNavType::trade ? pair->getAllSymbolsAndETFs() : std::vector<std::string>{pair->symbol};
    drawers_->open(
        *type, pair->symbol, symbols,
        [weak, weakSender](const CoinDetailsEntity& row) {
            if (auto button = weakSender.lock()) button->setEnabled(true);
            auto hub = weak.lock();
            if (!hub) return;
            // The drawer's row is only a name, so the full pair is looked up when it is chosen. A
            // name the market does not know gives an empty pair, which counts as missing at the
            // next fillMissingPairs.
            const auto* found = EXAppMarketManager::shared()->marketVm->pairNamed(row.name);
            hub->changePair(found && *found ? **found : CoinMapEntity{});
        },
        *type == HubNavType::trade);
    // Closed without a choice: the name button works again.
    if (sender) sender->setEnabled(true);
}

// Opens the detail page for the current tab's pair, with the margin account for margin and the
// coin account for spot and grid. Without a navigation controller there is nowhere to push it, so
// nothing happens.
void EXTradeHubController::goToKlineDetail() {
    const auto type = currentType();
    auto nav = navigationController();
    if (!type || !nav) return;
    if (*type == HubNavType::trade)
        EXScreenNavigator::shared().pushPairDetail(nav, exEntity, KLineAccountType::coin);
    else if (*type == HubNavType::lever)
        EXScreenNavigator::shared().pushPairDetail(nav, leverEntity, KLineAccountType::lever);
    else if (*type == HubNavType::quant)
        EXScreenNavigator::shared().pushPairDetail(nav, quantEntity, KLineAccountType::coin);
}

namespace {

using MenuCase = EXBouncedModelAction::Kind;

// The name is localised as the entry is made, so a menu has to be built anew to follow a change of
// language. An entry with an empty img gets its picture from the caller through image.
std::shared_ptr<EXBouncedModel> hubMenuEntry(std::string img, const char* key, MenuCase action,
                                             bool separator = false) {
    auto entry = EXBouncedModel::create();
    entry->img = std::move(img);
    entry->name = Keelbase::localized(key);
    entry->action = action;
    entry->showSeperator = separator;
    return entry;
}

// The layout entry offers the other layout.
std::shared_ptr<EXBouncedModel> hubLayoutEntry(bool horizontal, bool separator) {
    // In landscape the entry carries the portrait text and action, so a choice always leads to the
    // other layout and not to the one shown.
    return hubMenuEntry(horizontal ? "exchange_horizontalversion" : "exchange_verticalversion",
                        horizontal ? "coin_text_verticalDish" : "coin_text_horizontalDish",
                        horizontal ? MenuCase::vertical : MenuCase::horizontal, separator);
}

// Reads the stored list on each call, so the star in the menu and the decision in toggleFavorite
// both follow the latest state.
bool hubIsFavourite(const std::string& symbol) {
    const auto stored = XUserDefault::getCollectionCoinMap();
    return std::find(stored.begin(), stored.end(), symbol) != stored.end();
}

}  // namespace

// Holds recharge, layout and favourite, with transfer in second place when otcOpen is "1": four
// entries then, three otherwise.
std::vector<std::shared_ptr<EXBouncedModel>> EXTradeHubController::spotMenuItems() {
    const bool otc = EXAppConfigManager::shared()->cfgModel().otcOpen == "1";
    std::vector<std::shared_ptr<EXBouncedModel>> items{
        hubMenuEntry("coins_recharge", "coin_text_recharge", MenuCase::recharge, true)};
    if (otc) items.push_back(hubMenuEntry("coins_more_transfer", "assets_action_transfer", MenuCase::transfer, true));
    items.push_back(hubLayoutEntry(tradeVC()->headerLayout == TradeHeaderLayout::horizontal, true));
    auto favourite = hubMenuEntry("", "market_text_customZoneAdd", MenuCase::favorite);
    // The picture is chosen as the menu is built, so it shows whether the spot pair is stored as a
    // favourite at that moment.
    favourite->image = hubIsFavourite(exEntity.symbol)
                           ? svgIconImage("public_favorites", false)
                           : Keelbase::UIImageTheme::themeImageNamed("public_notfavorites_kline");
    items.push_back(favourite);
    return items;
}

// Margin has the same four entries whatever otcOpen says. Borrow and repay set their pictures
// directly because these are tinted in the theme's text colour.
std::vector<std::shared_ptr<EXBouncedModel>> EXTradeHubController::leverMenuItems() {
    const auto tinted = [](const char* name) {
        return Keelbase::UIImageTheme::themeImageNamed(name)->withTintColor(Keelbase::themeColor("text1"));
    };
    auto borrow = hubMenuEntry("", "leverage_borrow", MenuCase::leverBorrow);
    borrow->image = tinted("coins_borrow");
    auto repay = hubMenuEntry("", "leverage_return", MenuCase::leverReturn);
    repay->image = tinted("coins_return");
    return {borrow, hubMenuEntry("coins_more_transfer", "assets_action_transfer", MenuCase::transfer), repay,
            hubLayoutEntry(leverVC()->leverHeaderLayout, false)};
}

// Has no layout or favourite entry, so it holds one entry, or two when otcOpen is "1".
std::vector<std::shared_ptr<EXBouncedModel>> EXTradeHubController::quantMenuItems() {
    std::vector<std::shared_ptr<EXBouncedModel>> items{
        hubMenuEntry("coins_recharge", "coin_text_recharge", MenuCase::recharge, true)};
    if (EXAppConfigManager::shared()->cfgModel().otcOpen == "1")
        items.push_back(hubMenuEntry("coins_more_transfer", "assets_action_transfer", MenuCase::transfer, true));
    return items;
}

void EXTradeHubController::moreBtnAction() {
    const auto type = currentType();
    if (!type) return;
    auto sheet = EXSpotMenuSheet::create({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 220});
    if (*type == HubNavType::trade)
        sheet->sudokudatas = spotMenuItems();
    else if (*type == HubNavType::lever)
        sheet->sudokudatas = leverMenuItems();
    else if (*type == HubNavType::quant)
        sheet->sudokudatas = quantMenuItems();
    // The rows must be in place before the reload, which is what makes the sheet take them up.
    sheet->reloadData();
    std::weak_ptr<EXTradeHubController> weak = std::static_pointer_cast<EXTradeHubController>(shared_from_this());
    // The tab is noted when the menu opens, so a choice is applied to the tab it was made for,
    // even if another one has become current.
    const HubNavType tab = *type;
    sheet->menuItemCallback = [weak, tab](const EXBouncedModelAction& action) {
        if (auto hub = weak.lock()) hub->handleMenuAction(action, tab);
    };
    lastMenuSheet = sheet;
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

// Adds or removes by what the store says at the time of the tap. The record carries the symbol
// alone, the same key hubIsFavourite searches for.
void EXTradeHubController::toggleFavorite(const CoinMapEntity& pair) {
    if (!favourites_) favourites_ = UserSymbolsVM::create();
    CoinMapEntity record;
    record.symbol = pair.symbol;
    favourites_->updateFavorites(hubIsFavourite(pair.symbol) ? UserSymbolsAction::remove : UserSymbolsAction::add,
                                 {record});
}

// Closes the menu and carries out the choice in a fixed order: layout and favourite first, as they
// need no login, then the login check, then what moves or borrows funds. Putting a new entry
// before or after that check decides whether it asks for a login.
void EXTradeHubController::handleMenuAction(const EXBouncedModelAction& chosen, HubNavType tab) {
    Keelbase::KeelbaseAlert::dismiss();
    const auto action = chosen.kind();
    if (action == MenuCase::horizontal || action == MenuCase::vertical) {
        const bool horizontal = action == MenuCase::horizontal;
        if (tab == HubNavType::lever) {
            leverVC()->applyLeverLayout(horizontal);
        } else if (tab == HubNavType::trade) {
            tradeVC()->applyMenuAction(horizontal ? TradeHeaderLayout::horizontal : TradeHeaderLayout::vertical);
        }
        return;
    }
    if (action == MenuCase::favorite) {
        toggleFavorite(exEntity);
        return;
    }
    // Without a stored token the login opens and the choice is dropped; after logging in the user
    // has to choose again.
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    // Borrow and repay belong to the margin page. Coming from another tab they match none of the
    // branches below and nothing happens.
    if (tab == HubNavType::lever && (action == MenuCase::leverBorrow || action == MenuCase::leverReturn)) {
        leverVC()->handleMenuAction(chosen);
        return;
    }
    auto nav = navigationController();
    if (action == MenuCase::recharge) {
        EXCoinSearchStart start;
        start.sourceType = RADovuVearchSourceType::sourceForDeposit;
        start.needPush = true;
        if (nav) nav->pushViewController(EXAssetScreens::shared().coinSearchScreen(start), true);
    } else if (action == MenuCase::transfer) {
        EXTransferStart start;
        // The tab's own account decides the flow: margin moves the margin
        // pair's funds, spot and the grid bots the spot account's.
        if (tab == HubNavType::lever) {
            // Margin names the whole pair, while the spot account below names a single symbol.
            start.transferFlow = EXTransferFlow::leverageToExchagne;
            start.coinMapName = leverEntity.name;
        } else {
            start.transferFlow = EXTransferFlow::exchangeToOther;
            // The symbol ends up in upper case whatever the case of marketName: "Usdt" goes
            // through "usdt" to "USDT". Grid uses its own pair's market and the other tabs the
            // spot pair's.
            start.symbol = lowerText(tab == HubNavType::quant ? quantEntity.marketName : exEntity.marketName);
            std::transform(start.symbol.begin(), start.symbol.end(), start.symbol.begin(),
                           [](unsigned char c) { return std::toupper(c); });
        }
        if (nav) nav->pushViewController(EXAssetScreens::shared().transferScreen(start), true);
    }
}

// Lists the pairs that share the current pair's coin, the current one included and highlighted.
// For a coin traded against three quotes this gives three rows. Tabs other than spot and margin,
// and a hub without a current tab, give an empty list.
std::vector<std::shared_ptr<EXBouncedModel>> EXTradeHubController::pairSwitchItems() {
    const auto type = currentType();
    std::vector<std::shared_ptr<EXBouncedModel>> items;
    if (type != HubNavType::trade && type != HubNavType::lever) return items;
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    const CoinMapEntity& current = type == HubNavType::trade ? exEntity : leverEntity;
    const auto add = [&](const CoinMapList& pairs) {
        for (const auto& pair : pairs) {
            if (!pair || pair->coinName != current.coinName) continue;
            const bool same = pair->name == current.name;
            auto entry = EXBouncedModel::create();
            entry->selectedColor = same ? Keelbase::ThemeView::bgTab() : Keelbase::ThemeView::bg();
            entry->titleColor = same ? Keelbase::ThemeView::highlight() : Keelbase::ThemeLabel::colorLite();
            // The text shown is the listed pair's showName, with the plain name as a fallback when
            // the pair is not listed or has none. An empty name is not looked up at all.
            const auto* listed = pair->name.empty() ? nullptr : market.pairNamed(pair->name);
            entry->name = listed && *listed && !(*listed)->showName.empty() ? (*listed)->showName : pair->name;
            // The action carries the plain name and not the shown one, because changeCoinPair
            // finds the pair by it.
            entry->action = EXBouncedModelAction::changeCoinMap(pair->name);
            entry->showArrow = true;
            entry->showSeperator = true;
            items.push_back(entry);
        }
    };
    if (type == HubNavType::trade) {
        // Spot rows follow the market's sort order of quotes, and a quote without an entry is
        // passed over. Margin rows come in the order leverMarket iterates.
        for (const auto& quote : market.marketModel.marketSort) {
            auto it = market.market.find(quote);
            if (it != market.market.end()) add(it->second);
        }
    } else {
        for (const auto& [quote, pairs] : market.leverMarket) add(pairs);
    }
    return items;
}

// With no pairs to offer, or no view to point from, no popover opens.
void EXTradeHubController::changeCoinPair(const std::shared_ptr<platform::UIView>& sender) {
    auto entries = pairSwitchItems();
    if (entries.empty() || !sender) return;
    auto popover = Keelbase::EXPopover::create(
        std::vector<Keelbase::EXPopoverOption>{
            Keelbase::EXPopoverOption::type(Keelbase::EXPopoverType::auto_), Keelbase::EXPopoverOption::cornerRadius(4),
            Keelbase::EXPopoverOption::showBlackOverlay(true),
            Keelbase::EXPopoverOption::blackOverlayColor(Keelbase::ThemeView::mask()),
            Keelbase::EXPopoverOption::arrowSize({10, 0.0001}), Keelbase::EXPopoverOption::ignoreFromViewHeight(true)},
        nullptr, nullptr);
    popover->popoverColor = Keelbase::ThemeView::bg();
    // The list is sized to its rows, 50 points each, so three entries make it 150 high. The row
    // height passed to reloadRows must stay the same number.
    auto list = EXBouncedView::create({0, 0, 180, 50 * static_cast<platform::CGFloat>(entries.size())});
    list->reloadRows(entries, 50);
    std::weak_ptr<EXTradeHubController> weak = std::static_pointer_cast<EXTradeHubController>(shared_from_this());
    // The list is shown inside the popover, so its block holds the popover weakly to avoid the two
    // keeping each other alive.
    std::weak_ptr<Keelbase::EXPopover> weakPopover = popover;
    list->clickViewBlock = [weak, weakPopover](const EXBouncedModelAction& action) {
        // The popover closes whatever was tapped, even if the hub is gone or the action is of
        // another kind.
        if (auto shown = weakPopover.lock()) shown->dismiss();
        auto hub = weak.lock();
        if (!hub || action.kind() != MenuCase::changeCoinMap) return;
        // Looked up again at the tap, so the pair comes from the market data as it is then and not
        // as it was when the rows were built.
        const auto* found = EXAppMarketManager::shared()->marketVm->pairNamed(action.payload());
        hub->changePair(found && *found ? **found : CoinMapEntity{});
    };
    popover->show(list, sender);
}

}  // namespace Tradehall
