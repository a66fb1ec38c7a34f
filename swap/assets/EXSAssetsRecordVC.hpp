/*
 * Declares the account-wide journal screen, which answers both its table and its filter menu. The
 * current coin and record type are the state behind each request, the pager holds the rows that
 * came back, and the table methods add one captions row in front of them. Setting
 * currentMarginCoin before the view loads chooses the coin it opens with.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/assets/EXContractAssetRecordCell.hpp"
#include "swap/assets/EXSwapAssetRecords.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"
#include "swap/ui/YDMenu.hpp"

namespace Swap {

// The contract account's journal: a filter of margin coin and record type
// over the pages of records.
class EXSAssetsRecordVC : public EXSNavCustomVC,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate,
                          public YDMenuDataSource,
                          public YDMenuDelegate,
                          public Keelbase::EXEmptyDataSetable {
public:
    static constexpr const char* headerCellReUseID = EXContractAssetRecordHeaderCell::kReuseID;
    static constexpr const char* cellReUseID = EXContractAssetRecordCell::kReuseID;

    // Loading calls shared_from_this(), so the screen has to live in a shared_ptr.
    static std::shared_ptr<EXSAssetsRecordVC> create() { return std::make_shared<EXSAssetsRecordVC>(); }

    std::string currentMarginCoin;
    EXSwapTransactionRecordType currentRecordWay = EXSwapTransactionRecordType::all;
    // Follows currentMarginCoin through chooseCoin; empty when no contract uses the coin, and
    // amounts then stay unformatted.
    std::optional<EXContractsModel> currentContractsModel;
    bool isBouns = false;
    EXContractAssetRecordVM vm;
    // Its type and symbol are overwritten on each request, so set the current coin and type
    // instead of editing them here.
    EXSQueryTransactionRecordList queryModel;
    Keelbase::PagedRows<EXContractAssetRecordModel> pager{kExsRecordPageSize};

    const std::vector<EXContractAssetRecordModel>& tableViewRowDatas() const { return pager.rows; }
    const std::shared_ptr<YDMenu>& menu();
    const std::shared_ptr<platform::UITableView>& contentTableView();

    void setNavCustomV() override;
    void viewDidLoad() override;
    void configData();
    void requestAssetsRecordData(EXSwapTransactionRecordType way, const std::string& coinCode, bool firstPage);

    std::vector<std::vector<std::string>> menuTitles(YDMenu&) override;
    using platform::UITableViewDelegate::didSelectRowAtIndexPath;
    // The menu's overload. Without the using-declaration above, declaring it would hide the table
    // delegate's method of the same name.
    void didSelectRowAtIndexPath(YDMenu& menu, const YDMenuIndex& index) override;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override {
        // The captions row is 30 points high and a record row 68.5, so two records take 30 + 2 *
        // 68.5 = 167.
        return indexPath.row == 0 ? 30 : 68.5;
    }

private:
    void chooseCoin(const std::string& coin);
    std::shared_ptr<YDMenu> menu_;
    std::shared_ptr<platform::UITableView> table_;
};

// The first contract whose margin coin is `coin`; none when there is none.
std::optional<EXContractsModel> exsContractWithMarginCoin(const std::string& coin);

}  // namespace Swap
