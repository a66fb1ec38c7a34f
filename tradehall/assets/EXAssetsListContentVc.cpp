/*
 * Runs the spot account page: a table of coins under a header with the total and a tool bar. The
 * view model fetches the balances and sends them back two ways, the summary through
 * onAssetCallback to the header and the rows through a binding into rows_, which the table methods
 * read. Taps on a coin or the tool bar go back to the view model as actions. Closures that outlive
 * a call hold the page weakly, and without a saved login the page shows an empty list.
 */
#include "tradehall/assets/EXAssetsListContentVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "tradehall/assets/EXAssetsPieChartAlert.hpp"
#include "tradehall/assets/journal/EXJournalViews.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/services/EXMarginScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXAssetPageBinding.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

namespace Tradehall {

std::shared_ptr<EXAssetsListContentVc> EXAssetsListContentVc::create() {
    return std::make_shared<EXAssetsListContentVc>();
}

// The table, headers and view model exist from construction on, so methods such as forgetUser()
// find them even before the view loads.
EXAssetsListContentVc::EXAssetsListContentVc()
    : coinAssetTable(platform::UITableView::create()),
      toolbarHeader(EXAccountTableHeader::create()),
      searchHeader(EXAssetSearchHeader::create()),
      assetVm(EXAssetsVm::create()) {
    coinAssetTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

void EXAssetsListContentVc::viewDidLoad() {
    EXAssetBaseVc::viewDidLoad();
    coinAssetTable->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(coinAssetTable);
    constraints::makeConstraints(coinAssetTable,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    assetVm->bindSearch(searchHeader->searchBar, searchHeader->checkBox, EXAssetsVm::kSpot);
    setupToolBarHeader();
    startAssetUpdates();
    exEmptyDataSet(*coinAssetTable, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(100)}};
    });
    std::weak_ptr<EXAssetsListContentVc> weak = std::static_pointer_cast<EXAssetsListContentVc>(shared_from_this());
    // Must exist before the subscription below: balanceFailed holds a value and may deliver it at
    // once, and placeLoadFailure() does nothing without this view.
    loadFailed_ = Keelbase::EXLoadFailedView::create([weak] {
        if (auto self = weak.lock()) self->refreshAssets();
    });
    EXAccountBalanceManager::shared()
        ->balanceFailed
        .subscribe([weak](bool) {
            if (auto self = weak.lock()) self->placeLoadFailure();
        })
        .disposed(disposeBag_);
}

// The failure view is called for only when the last request failed, no coins are held and a login
// is saved. A failed refresh over a filled list therefore leaves the list in sight.
void EXAssetsListContentVc::placeLoadFailure() {
    if (!loadFailed_) return;
    auto store = EXAccountBalanceManager::shared();
    const bool nothingHeld = !store->accountModel || store->accountModel->allCoinMapList.empty();
    // place() is called with false as well, so it also learns when the failure is over.
    loadFailed_->place(*view(), view()->bounds(), store->balanceFailed.value() && nothingHeld && savedLoginToken());
}

void EXAssetsListContentVc::viewWillAppear(bool animated) {
    EXAssetBaseVc::viewWillAppear(animated);
    refreshAssets();
}

void EXAssetsListContentVc::viewDidAppear(bool animated) {
    EXAssetBaseVc::viewDidAppear(animated);
    // Read again at each appearance, because the setting is shared and may have changed while this
    // page was away.
    searchHeader->checkBox->setChecked(XUserDefault::isHideZeroAssets());
}

void EXAssetsListContentVc::reloadAssets() {
    toolbarHeader->assetsInfoView->configure(accountModel);
    coinAssetTable->reloadData();
}

// Rows and amounts are cleared before reloadAssets(), which draws from them. The other fields of
// accountModel, such as the title, stay.
void EXAssetsListContentVc::forgetUser() {
    assetVm->clearRows();
    accountModel.totalBalance.clear();
    accountModel.totalBalanceSymbol.clear();
    reloadAssets();
}

void EXAssetsListContentVc::setupToolBarHeader() {
    // A table takes its header's height from the frame, so the frame is set before
    // setTableHeaderView().
    toolbarHeader->setFrame({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 163});
    toolbarHeader->toolBar->setItems(EXAssetsVm::spotToolBarItems());
    std::weak_ptr<EXAssetsListContentVc> weak = std::static_pointer_cast<EXAssetsListContentVc>(shared_from_this());
    // The page owns the header and so the tool bar; a strong pointer in this handler would keep
    // the page alive for good.
    toolbarHeader->toolBar->onToolBarSelected = [weak](EXAssetToolBarAction action) {
        if (auto self = weak.lock()) self->onToolBarAction(action);
    };
    coinAssetTable->setTableHeaderView(toolbarHeader);
    auto pie = toolbarHeader->assetsInfoView->pieChartButton;
    rx::ui::tap(pie)
        .subscribe([weak](const rx::Unit&) {
            if (auto self = weak.lock()) self->showPieChart();
        })
        .disposed(disposeBag_);
    pie->setHidden(false);
}

void EXAssetsListContentVc::startAssetUpdates() {
    std::weak_ptr<EXAssetsListContentVc> weak = std::static_pointer_cast<EXAssetsListContentVc>(shared_from_this());
    // Set before refreshAssets(), so that an answer arriving at once finds its listener.
    assetVm->onAssetCallback = [weak](const EXCommonAssetModel& summary) {
        if (auto self = weak.lock()) self->applyAssetSummary(summary);
    };
    refreshAssets();
    bindTable();
}

void EXAssetsListContentVc::refreshAssets() {
    if (savedLoginToken()) {
        assetVm->bindCallbacks();
    } else {
        // Accepting an empty list also clears rows of an earlier login, since the table is bound
        // to it.
        assetVm->coinAssetsList.accept({});
    }
}

void EXAssetsListContentVc::bindTable() {
    // The cell class has to be registered before cellForRowAtIndexPath() can dequeue it by
    // identifier.
    EXBaseCell::registerIn<EXJournalAccountListCell>(*coinAssetTable);
    auto self = std::static_pointer_cast<EXAssetsListContentVc>(shared_from_this());
    coinAssetTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    coinAssetTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    std::weak_ptr<EXAssetsListContentVc> weak = self;
    refreshHeader_ = bindAssetTable<EXSpotAssetRow>(
        coinAssetTable, assetVm->coinAssetsList, assetVm->fetchBalanceCompletedSubject,
        [weak](const std::vector<EXSpotAssetRow>& rows) {
            // rows_ is the page's own copy of the bound list; the cell, height and selection
            // methods index into it.
            if (auto page = weak.lock()) page->rows_ = rows;
        },
        [weak] {
            if (auto page = weak.lock()) page->refreshAssets();
        },
        disposeBag_);
}

void EXAssetsListContentVc::applyAssetSummary(const EXCommonAssetModel& summary) {
    // Summaries of other account kinds are ignored, so they cannot overwrite the spot total.
    if (summary.assetType != EXAccountType::coin) return;
    accountModel = summary;
    // The listener is told before the title is set, so it receives the title the summary came
    // with, not the one shown in this header.
    if (onAssetupdate) onAssetupdate(accountModel);
    accountModel.title =
        EXHomeIndexViewModel::homeViewStatus() == EXHomeIndexViewModel::kContractVariant
            ? Keelbase::localized("onlyCo_assets_text_exchange") + Keelbase::localized("assets_text_total")
            : Keelbase::localized("assets_crypto_asset_value");
    toolbarHeader->assetsInfoView->configure(accountModel);
}

platform::UITableViewCellPtr EXAssetsListContentVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXJournalAccountListCell>(
        table.dequeueReusableCell(EXJournalAccountListCell::kIdentifier, indexPath));
    // An index outside rows_ gets a cell that is not filled in, instead of a read past the end.
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < rows_.size())
        cell->configureAsset(*rows_[static_cast<std::size_t>(indexPath.row)], accountModel.totalBalanceSymbol);
    return cell;
}

std::optional<platform::CGFloat> EXAssetsListContentVc::heightForRowAtIndexPath(
    platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows_.size()) return 152;
    const auto* entry =
        EXAppMarketManager::shared()->marketVm->coinNamed(rows_[static_cast<std::size_t>(indexPath.row)]->coinName);
    // A coin flagged as overcharge gets the taller row of 203 points; others, including coins the
    // catalogue does not know, get 152.
    return entry && entry->coin && entry->coin->isOvercharge == "1" ? 203 : 152;
}

void EXAssetsListContentVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows_.size()) return;
    showCoinActions(*rows_[static_cast<std::size_t>(indexPath.row)]);
}

void EXAssetsListContentVc::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (listViewDidScrollCallback) listViewDidScrollCallback(scrollView);
}

void EXAssetsListContentVc::showCoinActions(const EXAccountCoinMapItem& coin) {
    const auto items = EXAssetsVm::toolBarItems(coin);
    if (items.empty()) return;
    std::weak_ptr<EXAssetsVm> vm = assetVm;
    std::weak_ptr<platform::UIViewController> weak = shared_from_this();
    // The sheet reports only an index, so the handler keeps its own copy of the items to make that
    // index mean the same entry as when the sheet opened.
    showAssetActionSheet(items, [items, vm, coin, weak](int index) {
        EXAssetsVm::onToolBarItemSelected(index, items, vm, coin, weak.lock());
    });
}

// OTC goes first: the contract coins are read only when OTC is closed. An empty result means that
// neither is open, or that the open one lists no usable coin.
std::vector<std::string> EXAssetsListContentVc::transferableCoinNames() {
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    std::vector<std::string> names;
    if (config.otcOpen == "1") {
        for (const auto& coin : EXAppMarketManager::shared()->marketVm->otcCoinList) names.push_back(coin->name);
    } else if (config.contractOpen == "1") {
        // Codes, as the spot coins carry them: a display name that differs
        // from the code must not hide the coin.
        for (const auto& item : Swap::EXSwapPersonInfo::shared().getAllSwapAssetItem()) {
            if (!item.coin_code.empty()) names.push_back(item.coin_code);
        }
    }
    return names;
}

// The tool bar belongs to the whole account, yet the actions need a coin, so one is picked here.
// The search runs over the view model's origin list, not rows_, the list on display.
void EXAssetsListContentVc::onToolBarAction(EXAssetToolBarAction action) {
    const auto& origin = assetVm->originCoinModels();
    auto self = shared_from_this();
    if (action != EXAssetToolBarAction::transfer) {
        for (const auto& row : origin) {
            // The first coin that allows the action is taken. If BTC does not allow it and ETH,
            // next in the list, does, ETH is used; if none does, nothing happens.
            if (EXAssetsVm::isActionEnabled(action, row->coinName)) {
                assetVm->handleAssetAction(action, *row, self, accountModel.totalBalanceSymbol);
                return;
            }
        }
        return;
    }
    // Without coins a transfer does nothing, not even open the margin search below.
    if (origin.empty()) return;
    const auto names = transferableCoinNames();
    for (const auto& row : origin) {
        // The account's order decides, not that of names: with coins BTC, USDT, ETH and names ETH,
        // USDT the transfer starts with USDT.
        if (std::find(names.begin(), names.end(), row->coinName) != names.end()) {
            assetVm->handleAssetAction(action, *row, self, accountModel.totalBalanceSymbol);
            return;
        }
    }
    // The margin pair search is a fallback for an empty names list with margin open. When names
    // exist but none matches a held coin, the tap has no effect.
    if (!names.empty() || EXAppConfigManager::shared()->cfgModel().lever_open != "1") return;
    auto search = EXMarginScreens::shared().makeTransferPairSearch();
    // Pushed only if a search screen was made and the page sits in a navigation controller.
    if (auto nav = navigationController(); search && nav) nav->pushViewController(search, true);
}

void EXAssetsListContentVc::showPieChart() {
    const auto slices = assetVm->pieChartData();
    // No slices means there is nothing to chart, so a zero-balance notice is shown in place of an
    // empty pie.
    if (!slices.empty()) {
        auto chart = EXAssetsPieChartAlert::create();
        chart->configure(slices);
        Keelbase::KeelbaseAlert::showAlert(chart, 20, false);
        return;
    }
    auto alert = EXNormalAlert::create();
    alert->configAlert(std::nullopt, Keelbase::localized("assets_balance_zero_tips"),
                       Keelbase::localized("alert_common_iknow"), 12);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
