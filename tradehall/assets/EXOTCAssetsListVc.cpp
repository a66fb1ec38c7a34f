#include "tradehall/assets/EXOTCAssetsListVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/assetpage/EXAssetInfoCell.hpp"
#include "tradehall/base/kit/assetpage/EXAssetPageBinding.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"

namespace Tradehall {

std::shared_ptr<EXOTCAssetsListVc> EXOTCAssetsListVc::create() {
    return std::make_shared<EXOTCAssetsListVc>();
}

EXOTCAssetsListVc::EXOTCAssetsListVc()
    : otcAssetTable(platform::UITableView::create()),
      toolbarHeader(EXAccountTableHeader::create()),
      searchHeader(EXAssetSearchHeader::create()),
      assetVm(EXAssetsVm::create()) {
    otcAssetTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

void EXOTCAssetsListVc::viewDidLoad() {
    EXAssetBaseVc::viewDidLoad();
    otcAssetTable->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(otcAssetTable);
    constraints::makeConstraints(otcAssetTable,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    setupToolBarHeader();
    bindTable();
    loadOtcAssets();
    std::weak_ptr<EXOTCAssetsListVc> weak = std::static_pointer_cast<EXOTCAssetsListVc>(shared_from_this());
    assetVm->onAssetCallback = [weak](const EXCommonAssetModel& summary) {
        if (auto self = weak.lock()) self->applyAssetSummary(summary);
    };
    assetVm->bindSearch(searchHeader->searchBar, searchHeader->checkBox, EXAssetsVm::kOtc);
}

void EXOTCAssetsListVc::viewWillAppear(bool animated) {
    EXAssetBaseVc::viewWillAppear(animated);
    loadOtcAssets();
}

void EXOTCAssetsListVc::viewDidAppear(bool animated) {
    EXAssetBaseVc::viewDidAppear(animated);
    searchHeader->checkBox->setChecked(XUserDefault::isHideZeroAssets());
}

void EXOTCAssetsListVc::reloadAssets() {
    toolbarHeader->assetsInfoView->configure(accountModel);
    otcAssetTable->reloadData();
}

void EXOTCAssetsListVc::forgetUser() {
    assetVm->clearRows();
    accountModel.totalBalance.clear();
    accountModel.totalBalanceSymbol.clear();
    reloadAssets();
}

void EXOTCAssetsListVc::setupToolBarHeader() {
    toolbarHeader->setFrame({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 163});
    toolbarHeader->toolBar->setItems(EXAssetsVm::otcToolBarItems());
    std::weak_ptr<EXOTCAssetsListVc> weak = std::static_pointer_cast<EXOTCAssetsListVc>(shared_from_this());
    toolbarHeader->toolBar->onToolBarSelected = [weak](EXAssetToolBarAction action) {
        if (auto self = weak.lock()) self->onToolBarAction(action);
    };
    otcAssetTable->setTableHeaderView(toolbarHeader);
}

void EXOTCAssetsListVc::loadOtcAssets() {
    if (!savedLoginToken()) {
        assetVm->otcAssetsList.accept({});
        return;
    }
    assetVm->loadOtcRows();
}

void EXOTCAssetsListVc::bindTable() {
    otcAssetTable->registerCell(
        EXAssetInfoCell::kIdentifier,
        [](const std::string& id) -> platform::UITableViewCellPtr { return std::make_shared<EXAssetInfoCell>(id); });
    auto self = std::static_pointer_cast<EXOTCAssetsListVc>(shared_from_this());
    otcAssetTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    otcAssetTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    std::weak_ptr<EXOTCAssetsListVc> weak = self;
    refreshHeader_ = bindAssetTable<EXOtcAssetRow>(
        otcAssetTable, assetVm->otcAssetsList, assetVm->fetchBalanceCompletedSubject,
        [weak](const std::vector<EXOtcAssetRow>& rows) {
            if (auto page = weak.lock()) page->rows_ = rows;
        },
        [weak] {
            if (auto page = weak.lock()) page->loadOtcAssets();
        },
        disposeBag_);
}

void EXOTCAssetsListVc::applyAssetSummary(const EXCommonAssetModel& summary) {
    if (summary.assetType != EXAccountType::otc) return;
    accountModel = summary;
    if (onAssetupdate) onAssetupdate(accountModel);
    accountModel.title = Keelbase::localized("assets_fiat_account_value");
    toolbarHeader->assetsInfoView->configure(accountModel);
}

platform::UITableViewCellPtr EXOTCAssetsListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                      const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<EXAssetInfoCell>(table.dequeueReusableCell(EXAssetInfoCell::kIdentifier, indexPath));
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < rows_.size())
        cell->configureSpot(*rows_[static_cast<std::size_t>(indexPath.row)], accountModel.totalBalanceSymbol);
    return cell;
}

void EXOTCAssetsListVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows_.size()) return;
    showCoinActions(*rows_[static_cast<std::size_t>(indexPath.row)]);
}

void EXOTCAssetsListVc::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (listViewDidScrollCallback) listViewDidScrollCallback(scrollView);
}

void EXOTCAssetsListVc::showCoinActions(const CoinMapItem& coin) {
    const auto items = EXAssetsVm::otcCoinToolBarItems();
    std::weak_ptr<EXAssetsVm> vm = assetVm;
    std::weak_ptr<platform::UIViewController> weak = shared_from_this();
    showAssetActionSheet(items, [items, vm, coin, weak](int index) {
        EXAssetsVm::onOtcToolBarItemSelected(index, items, vm, coin, weak.lock());
    });
}

void EXOTCAssetsListVc::onToolBarAction(EXAssetToolBarAction action) {
    const auto& origin = assetVm->originOtcModels();
    if (origin.empty()) return;
    assetVm->handleOtcAction(action, *origin.front(), shared_from_this());
}

}  // namespace Tradehall
