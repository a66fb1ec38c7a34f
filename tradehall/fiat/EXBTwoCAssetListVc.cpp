/*
 * Shows the fiat account's currencies and opens the deposit, withdrawal and journal screens from
 * them. Each balance reply is kept whole in originDataArr, and resultArr is derived from it by the
 * search text and the hide-small switch; the table reads only resultArr. The switch lives in the
 * user defaults and is read again on appearing and on each reply, as it can change outside this
 * page. Deposits and withdrawals, whether started from a row or from the tool bar, first have to
 * get through passesIdentity.
 */
#include "tradehall/fiat/EXBTwoCAssetListVc.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/assetpage/EXAssetInfoCell.hpp"
#include "tradehall/base/kit/assetpage/EXAssetPageBinding.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/fiat/EXBTwoCJournalDetailVc.hpp"
#include "tradehall/fiat/EXBtoCWithDrawVC.hpp"
#include "tradehall/fiat/EXBtoCrechargeVC.hpp"

namespace Tradehall {

namespace {

// The page's tool bar, left to right.
std::vector<EXAssetToolBarItem> fiatToolBarItems() {
    return {EXAssetToolBarItem::make(EXAssetToolBarAction::B2CRecharge, "assets_action_chargeCoin", "assets_deposit"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::B2CWithdraw, "assets_action_withdraw", "assets_withdraw"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::B2CJournalAccount, "assets_action_journalaccount",
                                     "assets_capitalflow")};
}

}  // namespace

namespace {

// How long viewDidAppear waits before it asks for the balances again.
constexpr double kFiatRefreshDelay = 0.5;

// Works byte by byte. The unsigned char parameter matters: std::tolower is undefined for negative
// values, which a plain char could give for bytes above 127.
std::string lowerFiat(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Keeps the order of origin. With the key "us" and hideSmall on, USD worth 0.5 BTC stays, USD
// worth 0.00005 BTC goes because it is below 0.0001, and EUR goes whatever its value because the
// key is not in it.
std::vector<B2CCoinMapItem> fiatVisibleCoins(const std::vector<B2CCoinMapItem>& origin, const std::string& searchKey,
                                             bool hideSmall) {
    const auto key = lowerFiat(searchKey);
    std::vector<B2CCoinMapItem> out;
    for (const auto& coin : origin) {
        // Matches anywhere in the symbol and ignores case, so "sd" finds USD. An empty key lets
        // every currency through.
        if (!key.empty() && lowerFiat(coin.symbol).find(key) == std::string::npos) continue;
        // The limit applies to the value in BTC, not to the amount in the currency itself.
        if (hideSmall && !Keelbase::isBig(coin.btcValue, EXBTwoCAssetListVc::kSmallBalance)) continue;
        out.push_back(coin);
    }
    return out;
}

// Only "1" counts as open here; an empty or other value leaves the action out. With depositOpen
// "1" and withdrawOpen "0" the result is the deposit alone. The order matters to showCoinActions,
// which finds the chosen action by its index.
std::vector<EXAssetToolBarAction> fiatCoinActions(const B2CCoinMapItem& coin) {
    std::vector<EXAssetToolBarAction> actions;
    if (coin.depositOpen == "1") actions.push_back(EXAssetToolBarAction::B2CRecharge);
    if (coin.withdrawOpen == "1") actions.push_back(EXAssetToolBarAction::B2CWithdraw);
    return actions;
}

// The views are built here and not in viewDidLoad, so the header, the switch and the table exist
// for calls that come before the page's view is loaded.
EXBTwoCAssetListVc::EXBTwoCAssetListVc()
    : tableView(platform::UITableView::create()),
      toolbarHeader(EXAccountTableHeader::create()),
      searchHeader(EXAssetSearchHeader::create()) {
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

void EXBTwoCAssetListVc::viewDidLoad() {
    EXAssetBaseVc::viewDidLoad();
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(tableView);
    constraints::makeConstraints(tableView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    tableView->registerCell(EXAssetInfoCell::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<EXAssetInfoCell>(id);
    });
    // shared_from_this needs a shared pointer that already owns the page, so the page has to be
    // made through create().
    auto self = std::static_pointer_cast<EXBTwoCAssetListVc>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // The header holds the account summary above its tool bar, as on the other asset pages.
    toolbarHeader->setFrame({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 163});
    toolbarHeader->toolBar->setItems(fiatToolBarItems());
    // The page owns the header and the header owns this closure, so a strong pointer in it would
    // keep the page alive for good.
    std::weak_ptr<EXBTwoCAssetListVc> weak = self;
    toolbarHeader->toolBar->onToolBarSelected = [weak](EXAssetToolBarAction action) {
        if (auto page = weak.lock()) page->toolBarAction(action);
    };
    tableView->setTableHeaderView(toolbarHeader);
    // The saved setting goes into the box and the field before the subscriptions below. A value
    // reported on subscribing is then the saved one, and hide() cannot overwrite the setting with
    // the box's default.
    searchHeader->checkBox->setChecked(XUserDefault::isHideZeroAssets());
    hideZeroBalance = XUserDefault::isHideZeroAssets();
    rx::ui::text(searchHeader->searchBar)
        .distinctUntilChanged()
        .subscribe([weak](const std::string& text) {
            if (auto page = weak.lock()) page->search(text);
        })
        .disposed(bag_);
    rx::ui::detail::controlValues<bool, EXCheckBox>(
        searchHeader->checkBox, platform::UIControlEventValueChanged, [](EXCheckBox& box) { return box.isChecked; },
        true)
        .distinctUntilChanged()
        .subscribe([weak](bool on) {
            if (auto page = weak.lock()) page->hide(on);
        })
        .disposed(bag_);
    requestBalance();
}

// Picks up a change made to the shared switch while this page was out of sight. The rows are
// filtered again only if the setting differs from the one they were filtered with.
void EXBTwoCAssetListVc::viewWillAppear(bool animated) {
    EXAssetBaseVc::viewWillAppear(animated);
    searchHeader->checkBox->setChecked(XUserDefault::isHideZeroAssets());
    if (searchHeader->checkBox->isChecked != hideZeroBalance) hide(searchHeader->checkBox->isChecked);
}

// Runs on every appearance, so coming back from a deposit or withdrawal also refreshes the
// balances. If the page is gone when the delay ends, no request is sent.
void EXBTwoCAssetListVc::viewDidAppear(bool animated) {
    EXAssetBaseVc::viewDidAppear(animated);
    std::weak_ptr<EXBTwoCAssetListVc> weak = std::static_pointer_cast<EXBTwoCAssetListVc>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(kFiatRefreshDelay, [weak] {
        if (auto page = weak.lock()) page->requestBalance();
    });
}

// Redraws the rows already in resultArr; it neither requests balances nor filters again.
void EXBTwoCAssetListVc::reloadAssets() {
    tableView->reloadData();
}

void EXBTwoCAssetListVc::requestBalance() {
    // The handler is set once and serves all later requests. It holds the page weakly because the
    // page owns vm.
    if (!vm->onBalance) {
        std::weak_ptr<EXBTwoCAssetListVc> weak = std::static_pointer_cast<EXBTwoCAssetListVc>(shared_from_this());
        vm->onBalance = [weak](const EXB2CAccountListModel& reply) {
            if (auto page = weak.lock()) page->applyBalance(reply);
        };
    }
    vm->requestBalance();
}

// The order counts: the list, the switch and the total's symbol must be in place before
// applyFilter reloads the table, since the cells read them. The listener is called last and so
// finds the page already up to date.
void EXBTwoCAssetListVc::applyBalance(const EXB2CAccountListModel& reply) {
    EXB2CAccountListModel::shareInstance().allCoinMap = reply.allCoinMap;
    // Starts from an empty model so that nothing from the previous reply stays behind in fields
    // not set below.
    accountModel = EXCommonAssetModel{};
    accountModel.totalBalance = reply.totalBtcValue;
    accountModel.totalBalanceSymbol = reply.totalBalanceSymbol;
    accountModel.assetType = EXAccountType::b2c;
    originDataArr = reply.allCoinMap;
    hideZeroBalance = XUserDefault::isHideZeroAssets();
    searchHeader->checkBox->setChecked(hideZeroBalance);
    applyFilter();
    if (onAssetupdate) onAssetupdate(accountModel);
}

// Always filters the full list and never the last result, so shortening the search text or turning
// the switch off brings rows back. The reload follows at once because the row count comes from
// resultArr.
void EXBTwoCAssetListVc::applyFilter() {
    resultArr = fiatVisibleCoins(originDataArr, searchkey, hideZeroBalance);
    tableView->reloadData();
}

// The text is kept, so a balance reply that arrives later is filtered by the same search.
void EXBTwoCAssetListVc::search(const std::string& text) {
    searchkey = text;
    applyFilter();
}

// Also saves the switch, which makes the choice hold for later visits and for whatever else reads
// the setting.
void EXBTwoCAssetListVc::hide(bool on) {
    hideZeroBalance = on;
    setHideZeroAssets(on);
    applyFilter();
}

platform::UITableViewCellPtr EXBTwoCAssetListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXAssetInfoCell>(table.dequeueReusableCell(EXAssetInfoCell::kIdentifier));
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < resultArr.size()) {
        const auto& coin = resultArr[static_cast<std::size_t>(indexPath.row)];
        // The cell takes the item type of the spot account, so the fiat fields are copied over to
        // their counterparts; the other fields keep their defaults.
        CoinMapItem row;
        row.coinSymbol = coin.symbol;
        row.normal = coin.normalBalance;
        row.lock = coin.lockBalance;
        row.btcValuation = coin.btcValue;
        cell->configureSpot(row, accountModel.totalBalanceSymbol);
    }
    return cell;
}

void EXBTwoCAssetListVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= resultArr.size()) return;
    showCoinActions(resultArr[static_cast<std::size_t>(indexPath.row)]);
}

void EXBTwoCAssetListVc::showCoinActions(const B2CCoinMapItem& coin) {
    if (coin.withdrawOpen == "0" && coin.depositOpen == "0") return;
    const auto actions = fiatCoinActions(coin);
    std::vector<EXAssetToolBarItem> items;
    for (const auto action : actions) {
        EXAssetToolBarItem item;
        item.action = action;
        item.title = LanguageTools::getString(action == EXAssetToolBarAction::B2CRecharge ? "assets_action_chargeCoin"
                                                                                          : "assets_action_withdraw");
        items.push_back(item);
    }
    std::weak_ptr<EXBTwoCAssetListVc> weak = std::static_pointer_cast<EXBTwoCAssetListVc>(shared_from_this());
    // The sheet answers with an index into items, which was filled in the order of actions: with
    // both open, 0 is the deposit and 1 the withdrawal. Actions and coin are captured by value,
    // because a balance reply may replace resultArr while the sheet is open.
    showAssetActionSheet(items, [weak, actions, coin](int index) {
        auto page = weak.lock();
        if (!page || index < 0 || static_cast<std::size_t>(index) >= actions.size()) return;
        page->coinAction(actions[static_cast<std::size_t>(index)], coin);
    });
}

// Does not wait for the prompt: it returns false as soon as the alert is shown, so the caller
// stops there. After verifying, the user has to start the action again.
bool EXBTwoCAssetListVc::passesIdentity() {
    if (UserInfoEntity::sharedInstance()->authLevel == "1") return true;
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(
        LanguageTools::getString("common_text_tip"), LanguageTools::getString("otcSafeAlert_action_identify"),
        LanguageTools::getString("common_text_btnCancel"), LanguageTools::getString("common_text_btnConfirm"));
    std::weak_ptr<EXBTwoCAssetListVc> weak = std::static_pointer_cast<EXBTwoCAssetListVc>(shared_from_this());
    alert->alertCallback = [weak](int index) {
        auto page = weak.lock();
        // Index 0 is the button that leads on to verification; any other index does nothing here.
        if (!page || index != 0) return;
        auto nav = page->navigationController();
        auto screen = EXSafetyItemScreens::shared().screenFor(SafetyTypes::reaName);
        if (nav && screen) nav->pushViewController(screen, true);
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
    return false;
}

// Identity is checked before the currency's own switch, so an unverified user gets the prompt even
// for a closed currency. The entity is set before the push, so the new screen knows its currency
// when it loads.
void EXBTwoCAssetListVc::coinAction(EXAssetToolBarAction action, const B2CCoinMapItem& coin) {
    auto nav = navigationController();
    if (action == EXAssetToolBarAction::B2CWithdraw) {
        if (!passesIdentity() || coin.withdrawOpen == "0") return;
        auto screen = EXBtoCWithDrawVC::create();
        screen->setEntity(coin);
        if (nav) nav->pushViewController(screen, true);
    } else if (action == EXAssetToolBarAction::B2CRecharge) {
        if (!passesIdentity() || coin.depositOpen == "0") return;
        auto screen = EXBtoCrechargeVC::create();
        screen->setEntity(coin);
        if (nav) nav->pushViewController(screen, true);
    }
}

void EXBTwoCAssetListVc::toolBarAction(EXAssetToolBarAction action) {
    auto nav = navigationController();
    // The journal only shows past entries, so it opens without the identity check.
    if (action == EXAssetToolBarAction::B2CJournalAccount) {
        if (nav) nav->pushViewController(EXAssetScreens::shared().journalScreen(EXAccountType::b2c), true);
        return;
    }
    if (action != EXAssetToolBarAction::B2CWithdraw && action != EXAssetToolBarAction::B2CRecharge) return;
    if (!passesIdentity()) return;
    // The tool bar knows no currency, so the user picks one on the search screen first; sourceType
    // tells that screen which of the two flows was asked for.
    EXCoinSearchStart start;
    start.subsetCoinAccountType = EXAccountType::b2c;
    start.sourceType = action == EXAssetToolBarAction::B2CWithdraw ? RADovuVearchSourceType::sourceForWithdraw
                                                                   : RADovuVearchSourceType::sourceForDeposit;
    start.needPush = true;
    if (nav) nav->pushViewController(EXAssetScreens::shared().coinSearchScreen(start), true);
}

}  // namespace Tradehall
