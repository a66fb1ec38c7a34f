#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/margin/EXLeverAccounts.hpp"
#include "tradehall/margin/EXLeverageAccountListModel.hpp"
#include "tradehall/base/core/models/EXAssetToolBarAction.hpp"
#include "tradehall/base/core/services/EXMarginScreens.hpp"
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"
#include "tradehall/base/kit/assetpage/EXAssetBaseVc.hpp"
#include "tradehall/base/kit/assetpage/EXAssetSearchHeader.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace refresh {
class RefreshHeader;
}  // namespace refresh

namespace Tradehall {

// One margin pair account: its two coins with their available and borrowed
// amounts, and the account's value in the user's fiat currency.
class EXLeverageAssetListCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXLeverageAssetListCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> topTitleLab, symbolLab, availableLab, borrowLab, topSymbolLab, topAvailableLab,
        topBorrowLab, bottomSymbolLab, bottomAvaiableLab, bottomBorrowLab, convertLab;
    std::shared_ptr<platform::UIView> line;
    std::string totalBalanceSymbol = "BTC";
    EXLeverageCoinMapItem currentModel;

    // Amounts show as "*****" while the assets are hidden.
    void configure(const EXLeverageCoinMapItem& item);
    std::string convertText() const;
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The assets tab's margin page: the net value card, the tool bar (borrow,
// transfer, journal), the search strip and one row per pair account.
class EXLeverageAssetsListVc : public EXAssetBaseVc,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXLeverageAssetsListVc> create() { return std::make_shared<EXLeverageAssetsListVc>(); }
    EXLeverageAssetsListVc();

    std::shared_ptr<platform::UITableView> tableView;
    const std::shared_ptr<EXAccountTableHeader> toolbarHeader;
    const std::shared_ptr<EXAssetSearchHeader> searchHeader;
    EXCommonAssetModel accountModel;
    std::vector<EXLeverageCoinMapItem> searchotcRstModels;
    std::vector<EXLeverageCoinMapItem> hideotcRstModels;
    std::string searchkey;
    bool hideZeroBalance = false;
    EXLeverageCoinMapList originDataArr;
    std::vector<EXLeverageCoinMapItem> resultArr;

    // The rows: the pairs whose display name holds the key (any case), then,
    // with the switch on, those above 0.0001.
    static std::vector<EXLeverageCoinMapItem> filterRows(const EXLeverageCoinMapList& origin, const std::string& key,
                                                         bool hideSmall);

    void loadAccountList();
    void applyAccountList(const EXLeverageAccountListModel& model);
    void searchPairs(const std::string& key);
    void hideZeroBalances(bool on);
    void handleToolBarAction(EXAssetToolBarAction action);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void reloadAssets() override;
    void refreshAssets() override { loadAccountList(); }
    void forgetUser() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(resultArr.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 155;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 50; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override {
        return searchHeader;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

private:
    // The margin accounts this page asks for.
    std::shared_ptr<EXLeverAccounts> accounts_ = EXLeverAccounts::create();
    void runFilter();
    void openPairSearch(EXLeverageCoinSearchType type);
    void endRefresh();
    rx::DisposeBag bag_;
    // Each load's number: only the newest load's reply is applied.
    int generation_ = 0;
};

// The margin screens the asset screens open.
class EXLeverScreens : public EXMarginScreens {
public:
    std::shared_ptr<EXAssetBaseVc> makeAssetsPage(const EXCommonAssetModel& model) override;
    std::shared_ptr<platform::UIViewController> makeTransferRecords(const std::string& symbol,
                                                                    const std::string& coinName) override;
    std::shared_ptr<platform::UIViewController> makeTransferPairSearch() override;
    bool marginAgreementDue() override;
    void askMarginAgreement(std::function<void()> accepted, std::function<void()> declined) override;
};

}  // namespace Tradehall
