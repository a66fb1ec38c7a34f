/*
 * Feeds the spot and OTC asset pages from the shared balance store. A reply enters through a store
 * callback, becomes rows inside one of two row filters, and publish() sends the filtered rows to
 * the relay the page watches. Search text and the hide switch are one shared state for both kinds,
 * so a change to either goes back through publish(). Tapped tool-bar items take the other path: an
 * index is turned into an action, the action's checks run, and a screen is pushed on the
 * presenter's navigation stack. The object must be owned by a shared_ptr before anything is bound,
 * since the handlers capture it weakly.
 */
#include "tradehall/assets/EXAssetsVm.hpp"

#include <algorithm>
#include <charconv>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "tradehall/assets/EXAssetsPickerVc.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"
#include "tradehall/assets/journal/EXJournalAccountVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/assets/transfer/EXCoinWithInternalTransferVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/models/EXTransferFlow.hpp"
#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"

namespace Tradehall {

namespace {

// Spot and OTC records name their code and BTC valuation differently; these four readers hide that
// from the row filter. They return references into the record, valid only while the row is alive.
const std::string& spotCode(const EXSpotAssetRow& row) {
    return row->coinName;
}
const std::string& spotValue(const EXSpotAssetRow& row) {
    return row->allBtcValuatin;
}
const std::string& otcCode(const EXOtcAssetRow& row) {
    return row->coinSymbol;
}
const std::string& otcValue(const EXOtcAssetRow& row) {
    return row->btcValuation;
}

// A valuation read as a number for the chart's shares; what does not read counts 0.
double chartNumber(const std::string& text) {
    // Reading stops at the first character that is not part of a number, so "12.5x" gives 12.5,
    // while empty text or a value out of range gives 0. The decimal point is read as "." whatever
    // the locale.
    double value = 0;
    const auto* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value).ec != std::errc{}) return 0;
    return value;
}

// Without a presenter, or with one outside a navigation stack, nothing is pushed and the screen is
// simply dropped, so callers need no test of their own.
void pushOn(const std::shared_ptr<platform::UIViewController>& presenter,
            const std::shared_ptr<platform::UIViewController>& screen) {
    if (!presenter) return;
    if (auto nav = presenter->navigationController()) nav->pushViewController(screen, true);
}

}  // namespace

// No handler is bound here because weak_from_this() yields an empty pointer until a shared_ptr
// owns the object; create() provides that owner.
EXAssetsVm::EXAssetsVm()
    : safetyCheckVm(EXOTCSafetyCheckVm::shared()), spotRows_(spotCode, spotValue), otcRows_(otcCode, otcValue) {}

// Copies from the unfiltered rows, so a screen given this list sees every coin of the last reply
// even while a search or the hide switch narrows the page.
std::vector<EXAccountCoinMapItem> EXAssetsVm::originCoinRecords() const {
    std::vector<EXAccountCoinMapItem> out;
    out.reserve(originCoinModels().size());
    for (const auto& row : originCoinModels()) out.push_back(*row);
    return out;
}

// The relays are emptied directly instead of through publish(), and the search text stays, so it
// still applies to the next rows that arrive.
void EXAssetsVm::clearRows() {
    spotRows_.setRows({});
    otcRows_.setRows({});
    searchRstModels.clear();
    searchotcRstModels.clear();
    coinAssetsList.accept({});
    otcAssetsList.accept({});
}

// The store is shared and can outlive this page, so its handlers hold the view model weakly. A
// strong capture would keep the view model alive for as long as the store kept the handler.
void EXAssetsVm::bindCallbacks() {
    auto store = EXAccountBalanceManager::shared();
    store->requestBalance();
    std::weak_ptr<EXAssetsVm> weak = weak_from_this();
    store->accountCallback = [weak](const std::shared_ptr<EXAccountBalanceModel>& reply) {
        if (auto self = weak.lock()) self->handleSpotBalance(reply);
    };
    store->doRequestCompleted = balanceCompletedHandler();
}

// The handler can be kept anywhere: once the view model is gone the lock fails and a late reply is
// ignored.
std::function<void(const std::shared_ptr<EXOTCAccountListModel>&)> EXAssetsVm::otcBalanceHandler() {
    std::weak_ptr<EXAssetsVm> weak = weak_from_this();
    return [weak](const std::shared_ptr<EXOTCAccountListModel>& reply) {
        if (auto self = weak.lock()) self->handleOtcBalance(reply);
    };
}

// Signals only that a request ended and carries no rows; those arrive through the balance
// handlers. A PublishSubject does not replay, so a subscriber must be in place before the signal.
std::function<void()> EXAssetsVm::balanceCompletedHandler() {
    std::weak_ptr<EXAssetsVm> weak = weak_from_this();
    return [weak] {
        if (auto self = weak.lock()) self->fetchBalanceCompletedSubject.onNext(rx::Unit{});
    };
}

// A null reply leaves the previous rows and summary on show. For a real one the order matters to
// listeners: when onAssetCallback runs, originCoinModels() already holds the new rows, but
// coinAssetsList still has the old ones until the last call publishes.
void EXAssetsVm::handleSpotBalance(const std::shared_ptr<EXAccountBalanceModel>& reply) {
    if (!reply) return;
    EXCommonAssetModel summary;
    summary.totalBalance = reply->totalBalance;
    summary.totalBalanceSymbol = reply->totalBalanceSymbol;
    summary.assetType = EXAccountType::coin;
    std::vector<EXSpotAssetRow> rows;
    rows.reserve(reply->allCoinMapList.size());
    // The row points at the record inside the reply but shares ownership of the whole reply, so
    // nothing is copied. The reply's list must not grow or shrink while rows exist, or their
    // pointers would dangle.
    for (const auto& coin : reply->allCoinMapList) rows.emplace_back(reply, &coin);
    spotRows_.setRows(std::move(rows));
    if (onAssetCallback) onAssetCallback(summary);
    // The stored setting is read again for each reply and overrides the flag in memory, so a
    // switch changed on another page takes effect here and the check box follows.
    hideZeroBalance = XUserDefault::isHideZeroAssets();
    if (searchCheck) searchCheck->setChecked(hideZeroBalance);
    applyHideZero(hideZeroBalance, kSpot);
}

// Runs the same steps as handleSpotBalance() on the OTC reply and ends in otcAssetsList; the spot
// rows and their relay stay untouched. The rows again share ownership of the reply they point
// into.
void EXAssetsVm::handleOtcBalance(const std::shared_ptr<EXOTCAccountListModel>& reply) {
    if (!reply) return;
    EXCommonAssetModel summary;
    summary.totalBalance = reply->totalBalance;
    summary.totalBalanceSymbol = reply->totalBalanceSymbol;
    summary.assetType = EXAccountType::otc;
    std::vector<EXOtcAssetRow> rows;
    rows.reserve(reply->allCoinMap.size());
    for (const auto& coin : reply->allCoinMap) rows.emplace_back(reply, &coin);
    otcRows_.setRows(std::move(rows));
    if (onAssetCallback) onAssetCallback(summary);
    hideZeroBalance = XUserDefault::isHideZeroAssets();
    if (searchCheck) searchCheck->setChecked(hideZeroBalance);
    applyHideZero(hideZeroBalance, kOtc);
}

// Either control may be null and is then left unbound. The subscriptions live as long as
// disposeBag, and a second call adds new ones beside the old, so bind a page's controls once.
void EXAssetsVm::bindSearch(const std::shared_ptr<platform::UITextField>& field,
                            const std::shared_ptr<EXCheckBox>& checkBox, int kind) {
    // Kept so that later replies can bring the box in line with the stored setting; passing null
    // makes them skip that step.
    searchCheck = checkBox;
    // Set before the subscription below, so the box already shows the stored setting when its
    // values start to be read.
    if (checkBox) checkBox->setChecked(XUserDefault::isHideZeroAssets());
    std::weak_ptr<EXAssetsVm> weak = weak_from_this();
    if (field) {
        rx::ui::text(field)
            .distinctUntilChanged()
            .subscribe([weak, kind](const std::string& text) {
                if (auto self = weak.lock()) self->filterBySearch(text, kind);
            })
            .disposed(disposeBag);
    }
    if (checkBox) {
        rx::ui::detail::controlValues<bool, EXCheckBox>(
            checkBox, platform::UIControlEventValueChanged, [](EXCheckBox& box) { return box.isChecked; }, true)
            .distinctUntilChanged()
            .subscribe([weak, kind](bool hide) {
                if (auto self = weak.lock()) self->applyHideZero(hide, kind);
            })
            .disposed(disposeBag);
    }
}

// Both result lists are cleared whatever the kind, because the search text is shared and old
// results would no longer match it. An unknown kind still stores the text but publishes nothing.
void EXAssetsVm::filterBySearch(const std::string& text, int kind) {
    searchRstModels.clear();
    searchotcRstModels.clear();
    searchkey = text;
    if (kind != kSpot && kind != kOtc) return;
    publish(kind);
}

// The flag is recorded even for an unknown kind; only the publishing is skipped. Balance replies
// end here as well, which is how new rows reach the page.
void EXAssetsVm::applyHideZero(bool hide, int kind) {
    hideZeroBalance = hide;
    setHideZeroAssets(hide);
    if (kind != kSpot && kind != kOtc) return;
    publish(kind);
}

// Filters from the full rows each time and never from the last result, so shortening the search
// text or turning the switch off brings rows back. Any kind but kSpot lands in the OTC branch, so
// callers must rule out unknown kinds first.
void EXAssetsVm::publish(int kind) {
    const auto& catalogue = *EXAppMarketManager::shared()->marketVm;
    if (kind == kSpot) {
        auto rows = spotRows_.filter(catalogue, searchkey, hideZeroBalance);
        // The result list is filled only during a search; without search text it stays as
        // filterBySearch() left it, which is empty.
        if (!searchkey.empty()) searchRstModels = rows;
        coinAssetsList.accept(rows);
    } else {
        auto rows = otcRows_.filter(catalogue, searchkey, hideZeroBalance);
        if (!searchkey.empty()) searchotcRstModels = rows;
        otcAssetsList.accept(rows);
    }
}

// Works on the rows on show, so search text and the hide switch change the chart too. An empty
// result means there is nothing to draw.
std::vector<EXAssetsPieChartData> EXAssetsVm::pieChartData() const {
    auto shown = coinAssetsList.value();
    // This order decides which coins get a slice of their own, as only the first five kept rows
    // do. It sorts a copy, leaving the page's order alone, and rows of equal value keep their
    // order.
    std::stable_sort(shown.begin(), shown.end(), [](const EXSpotAssetRow& a, const EXSpotAssetRow& b) {
        return Keelbase::isBig(a->allBtcValuatin, b->allBtcValuatin);
    });
    std::vector<EXSpotAssetRow> kept;
    for (const auto& row : shown) {
        if (isAssetValueAboveSmall(row->allBtcValuatin)) kept.push_back(row);
    }
    std::vector<EXAssetsPieChartData> slices;
    if (kept.empty()) return slices;
    // Only kept rows count towards the total, so the slices add up to a whole without the small
    // holdings. The test below also prevents a division by zero when no valuation can be read.
    double total = 0;
    for (const auto& row : kept) total += chartNumber(row->allBtcValuatin);
    if (total <= 0) return slices;
    const auto& catalogue = *EXAppMarketManager::shared()->marketVm;
    double rest = 0;
    // With kept values 50, 20, 10, 8, 6, 4 and 2 the total is 100: the first five become shares
    // 0.50, 0.20, 0.10, 0.08 and 0.06, and the last two add up to a rest of 6, a share of 0.06.
    for (const auto& row : kept) {
        const double value = chartNumber(row->allBtcValuatin);
        if (slices.size() < 5) {
            slices.push_back(EXAssetsPieChartData{catalogue.coinDisplayName(row->coinName), value / total, ""});
        } else {
            rest += value;
        }
    }
    // With five kept rows or fewer the rest stays 0 and no such slice is added; otherwise it comes
    // sixth, at index 5.
    if (rest > 0)
        slices.push_back(EXAssetsPieChartData{Keelbase::localized("appeal_action_reasonOther"), rest / total, ""});
    // Colours go by final position, so this runs once the slices are complete. Six slices at most
    // use indexes 0 to 5, just the range pieColorForIndex() answers.
    for (std::size_t i = 0; i < slices.size(); ++i) slices[i].colorHexString = pieColorForIndex(static_cast<int>(i));
    return slices;
}

// Index 0 takes the theme colour, or a fixed blue when no theme is set, and 1 to 5 come from the
// palette. More slices would need both a longer palette and a wider range check, since other
// indexes return empty text.
std::string EXAssetsVm::pieColorForIndex(int index) {
    static const char* const palette[] = {"", "ED6821", "7A2AE3", "13B887", "FFB965", "461B72"};
    if (index < 0 || index > 5) return {};
    if (index > 0) return palette[index];
    const std::string& theme = Keelbase::SvgConfigManger::shared()->newThemeColor();
    return theme.empty() ? "3078FF" : theme;
}

// A fixed list that does not ask isActionEnabled(): it belongs to no single coin, and
// handleAssetAction() tells the user when no coin is open for a deposit or withdrawal.
std::vector<EXAssetToolBarItem> EXAssetsVm::spotToolBarItems() {
    return {EXAssetToolBarItem::make(EXAssetToolBarAction::recharge, "assets_action_chargeCoin", "assets_deposit"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::withdraw, "assets_action_withdraw", "assets_withdraw"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::transfer, "assets_action_transfer", "assets_transfer"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::journalAccount, "assets_action_journalaccount",
                                     "assets_capitalflow")};
}

std::vector<EXAssetToolBarItem> EXAssetsVm::otcToolBarItems() {
    return {
        EXAssetToolBarItem::make(EXAssetToolBarAction::paymentTerm, "noun_order_paymentTerm", "assets_paymentmethod"),
        EXAssetToolBarItem::make(EXAssetToolBarAction::transfer, "assets_action_transfer", "assets_transfer"),
        EXAssetToolBarItem::make(EXAssetToolBarAction::journalAccount, "assets_action_journalaccount",
                                 "assets_capitalflow")};
}

// Both actions are ones handleOtcAction() handles; an action it does not know would give a button
// that does nothing.
std::vector<EXAssetToolBarItem> EXAssetsVm::otcCoinToolBarItems() {
    return {EXAssetToolBarItem::make(EXAssetToolBarAction::transfer, "assets_action_transfer"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::transaction, "assets_action_transaction")};
}

// The items depend on the coin's switches, so their positions vary from coin to coin. A tapped
// index has meaning only together with the very list that was shown.
std::vector<EXAssetToolBarItem> EXAssetsVm::toolBarItems(const EXAccountCoinMapItem& coin) {
    std::vector<EXAssetToolBarItem> items;
    const std::pair<EXAssetToolBarAction, const char*> actions[] = {
        {EXAssetToolBarAction::recharge, "assets_action_chargeCoin"},
        {EXAssetToolBarAction::withdraw, "assets_action_withdraw"},
        {EXAssetToolBarAction::transfer, "assets_action_transfer"},
        {EXAssetToolBarAction::internalTransfer, "assets_action_internalTransfer"}};
    for (const auto& [action, key] : actions) {
        if (isActionEnabled(action, coin.coinName)) items.push_back(EXAssetToolBarItem::make(action, key));
    }
    // Trading needs three things: a home variant other than the contract one, a pair in the market
    // catalogue and an exchange symbol on the record itself. The variant is tested first, which
    // spares the catalogue lookup when it already rules trading out.
    if (EXHomeIndexViewModel::homeViewStatus() != EXHomeIndexViewModel::kContractVariant &&
        isActionEnabled(EXAssetToolBarAction::transaction, coin.coinName) && !coin.exchange_symbol.empty()) {
        items.push_back(EXAssetToolBarItem::make(EXAssetToolBarAction::transaction, "assets_action_transaction"));
    }
    return items;
}

// Static, so it reads the shared stores and not this page's rows; the answer can change with the
// next balance reply or configuration.
bool EXAssetsVm::isActionEnabled(EXAssetToolBarAction action, const std::string& coinName) {
    switch (action) {
        case EXAssetToolBarAction::recharge:
        case EXAssetToolBarAction::withdraw:
        case EXAssetToolBarAction::internalTransfer: {
            const auto& coins = EXAccountBalanceManager::shared()->accountModel->allCoinMapList;
            const auto found = std::find_if(coins.begin(), coins.end(),
                                            [&](const EXAccountCoinMapItem& c) { return c.coinName == coinName; });
            // A coin missing from the balance list has no switches to read and counts as enabled.
            // For a listed coin only the text "1" means open; empty or other text means closed.
            if (found == coins.end()) return true;
            if (action == EXAssetToolBarAction::recharge) return found->depositOpen == "1";
            if (action == EXAssetToolBarAction::withdraw) return found->withdrawOpen == "1";
            // An internal transfer needs the withdrawal switch as well: withdrawOpen "1" with
            // innerTransferOpen "0" offers withdrawal but no internal transfer, and "0" with "1"
            // offers neither.
            return found->withdrawOpen == "1" && found->innerTransferOpen == "1";
        }
        case EXAssetToolBarAction::transfer: {
            const auto& config = EXAppConfigManager::shared()->cfgModel();
            // When OTC is open its coin list decides alone; contract assets are asked only when it
            // is closed. With both closed there is no other account to move coins to, so the
            // action is off.
            if (config.otcOpen == "1") {
                const auto& otc = EXAppMarketManager::shared()->marketVm->otcCoinList;
                return std::any_of(otc.begin(), otc.end(), [&](const CoinListPtr& c) { return c->name == coinName; });
            }
            if (config.contractOpen == "1") {
                // Codes against codes: a display name differing from the code
                // must not hide the action.
                for (const auto& item : Swap::EXSwapPersonInfo::shared().getAllSwapAssetItem()) {
                    if (item.coin_code == coinName) return true;
                }
                return false;
            }
            return false;
        }
        case EXAssetToolBarAction::transaction:
            // A missing pair is recognised by its empty name, not by a null pointer; the result is
            // dereferenced directly.
            return !EXAppMarketManager::shared()->pairForCoin(coinName)->name.empty();
        default:
            return true;
    }
}

// When the limit for this kind is off, the check is skipped and the action goes on. Otherwise the
// answer comes from checkKyc(), and a false result means the caller must stop without pushing
// anything.
bool EXAssetsVm::passesIdentityGate(const std::string& kind,
                                    const std::shared_ptr<platform::UIViewController>& presenter) {
    if (!EXAppConfigManager::shared()->isKycLimitOpen(kind)) return true;
    return safetyCheckVm.checkKyc(presenter, "0");
}

// For a bar that stands above the whole list, where no coin is chosen yet: deposit and withdrawal
// first open a coin picker. Other actions go on to handleCoinAction() with the coin given.
void EXAssetsVm::handleAssetAction(EXAssetToolBarAction action, const EXAccountCoinMapItem& coin,
                                   const std::shared_ptr<platform::UIViewController>& presenter,
                                   const std::string& totalBalanceSymbol) {
    auto store = EXAccountBalanceManager::shared();
    if (action == EXAssetToolBarAction::recharge) {
        if (!passesIdentityGate("1", presenter)) return;
        // Asked before the picker opens, so the user gets a message instead of a list in which no
        // coin can be used.
        if (!store->hasOpenCoin(EXBalanceActionType::sourceForDeposit)) {
            Keelbase::KeelbaseAlert::showFail(Keelbase::localized("charge_tip_notavailable"));
            return;
        }
        auto picker = RADovuVearchListVc::create();
        picker->sourceType = RADovuVearchSourceType::sourceForDeposit;
        picker->needPush = true;
        pushOn(presenter, picker);
        return;
    }
    if (action == EXAssetToolBarAction::withdraw) {
        // The checks run one at a time and the first that fails ends the action, so the user meets
        // one demand per tap.
        if (!safetyCheckVm.checkGoogleForWithdraw(presenter)) return;
        if (!passesIdentityGate("2", presenter)) return;
        if (!store->hasOpenCoin(EXBalanceActionType::sourceForWithdraw)) {
            Keelbase::KeelbaseAlert::showFail(Keelbase::localized("withdraw_tip_notavailable"));
            return;
        }
        auto picker = EXAssetsPickerVc::create();
        picker->source = originCoinRecords();
        picker->totalBalanceSymbol = totalBalanceSymbol;
        pushOn(presenter, picker);
        return;
    }
    handleCoinAction(action, coin, presenter);
}

// Here the coin is known, so deposit and withdrawal open its screen directly without a picker. The
// coin's switches are not read again; toolBarItems() consults them when it builds the items.
void EXAssetsVm::handleCoinAction(EXAssetToolBarAction action, const EXAccountCoinMapItem& coin,
                                  const std::shared_ptr<platform::UIViewController>& presenter) {
    switch (action) {
        case EXAssetToolBarAction::recharge: {
            if (!passesIdentityGate("1", presenter)) return;
            auto deposit = EXCoinRechageVc::create();
            deposit->symbol = coin.coinName;
            pushOn(presenter, deposit);
            return;
        }
        case EXAssetToolBarAction::withdraw: {
            if (!safetyCheckVm.checkGoogleForWithdraw(presenter)) return;
            if (!passesIdentityGate("2", presenter)) return;
            auto withdraw = EXCoinWithdrawVc::create();
            withdraw->coinModel = coin;
            // The form gets the full unfiltered list beside the chosen coin, so an active search
            // does not limit it.
            withdraw->allCoins = originCoinRecords();
            pushOn(presenter, withdraw);
            return;
        }
        case EXAssetToolBarAction::transfer: {
            auto transfer = EXAccountTransferVc::create();
            transfer->coinModel = coin;
            transfer->symbol = coin.coinName;
            transfer->transferFlow = EXTransferFlow::exchangeToOther;
            pushOn(presenter, transfer);
            return;
        }
        // Shares identity kind "2" with withdrawals but has its own Google check,
        // checkGoogleBinding().
        case EXAssetToolBarAction::internalTransfer: {
            if (!safetyCheckVm.checkGoogleBinding(presenter)) return;
            if (!passesIdentityGate("2", presenter)) return;
            auto internal = EXCoinWithInternalTransferVc::create();
            internal->coinModel = coin;
            pushOn(presenter, internal);
            return;
        }
        // The journal opens for the whole spot account; the coin passed in plays no part.
        case EXAssetToolBarAction::journalAccount: {
            auto journal = EXJournalAccountVc::create();
            journal->assetType = EXAccountType::coin;
            pushOn(presenter, journal);
            return;
        }
        case EXAssetToolBarAction::transaction: {
            // Passes the pair's symbol, whereas isActionEnabled() looks at its name. The trade
            // screen is requested first, then the asset screens are popped to the root without
            // animation; without a presenter only the trade screen is requested.
            EXScreenNavigator::shared().openSpotTrade(EXAppMarketManager::shared()->pairForCoin(coin.coinName)->symbol,
                                                      "buy");
            if (presenter) {
                if (auto nav = presenter->navigationController()) nav->popToRootViewControllerAnimated(false);
            }
            return;
        }
        case EXAssetToolBarAction::redPack:
            if (!safetyCheckVm.checkSecurity(presenter)) return;
            pushOn(presenter, EXRedPacketFormScreens::shared().makeSendForm());
            return;
        // Actions that belong to OTC alone, such as paymentTerm, end here without effect.
        default:
            return;
    }
}

// The same action values mean something else than for spot: transfers run from OTC to the
// exchange, the journal shows the OTC account, and trading takes the coin's symbol without looking
// up a pair.
void EXAssetsVm::handleOtcAction(EXAssetToolBarAction action, const CoinMapItem& coin,
                                 const std::shared_ptr<platform::UIViewController>& presenter) {
    switch (action) {
        case EXAssetToolBarAction::transfer: {
            auto transfer = EXAccountTransferVc::create();
            transfer->otcModel = coin;
            transfer->transferFlow = EXTransferFlow::otcToExchange;
            std::weak_ptr<EXAssetsVm> weak = weak_from_this();
            // A finished transfer changes the OTC balances, so they are asked for again; the rows
            // return through the handler loadOtcRows() set on the store. The lock serves only to
            // skip the request once this page is gone.
            transfer->onTrasferSuccessCallback = [weak] {
                if (auto self = weak.lock()) EXAccountBalanceManager::shared()->loadOtcAccountList();
            };
            pushOn(presenter, transfer);
            return;
        }
        case EXAssetToolBarAction::journalAccount: {
            auto journal = EXJournalAccountVc::create();
            journal->assetType = EXAccountType::otc;
            pushOn(presenter, journal);
            return;
        }
        case EXAssetToolBarAction::paymentTerm:
            // Through the command link, so the assets need nothing of the OTC screens.
            EXScreenNavigator::shared().openCommonJump("collection_way", "", "");
            return;
        case EXAssetToolBarAction::transaction:
            EXScreenNavigator::shared().openOtcTrade(coin.coinSymbol, "buy");
            return;
        default:
            return;
    }
}

// Static with a weak pointer, so a tool bar can keep what it needs for this call without keeping
// the view model alive. An index outside the list is ignored: with three items, 3 and -1 both do
// nothing.
void EXAssetsVm::onToolBarItemSelected(int index, const std::vector<EXAssetToolBarItem>& items,
                                       const std::weak_ptr<EXAssetsVm>& vm, const EXAccountCoinMapItem& coin,
                                       const std::shared_ptr<platform::UIViewController>& presenter) {
    auto self = vm.lock();
    if (!self || index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    self->handleCoinAction(items[static_cast<std::size_t>(index)].action, coin, presenter);
}

// The OTC twin of onToolBarItemSelected(): same guards, but the action goes to handleOtcAction()
// with an OTC record.
void EXAssetsVm::onOtcToolBarItemSelected(int index, const std::vector<EXAssetToolBarItem>& items,
                                          const std::weak_ptr<EXAssetsVm>& vm, const CoinMapItem& coin,
                                          const std::shared_ptr<platform::UIViewController>& presenter) {
    auto self = vm.lock();
    if (!self || index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    self->handleOtcAction(items[static_cast<std::size_t>(index)].action, coin, presenter);
}

// Fills the same doRequestCompleted slot as bindCallbacks(), so the handler assigned last is the
// one in place. The rows then pass through handleOtcBalance().
void EXAssetsVm::loadOtcRows() {
    auto store = EXAccountBalanceManager::shared();
    store->loadOtcAccountList();
    store->otcAccountCallback = otcBalanceHandler();
    store->doRequestCompleted = balanceCompletedHandler();
}

}  // namespace Tradehall
