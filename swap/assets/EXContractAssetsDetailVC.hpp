/*
 * Declares the account screen, the figures header above its journal and the masking helper used
 * for amounts. The screen is its own table's data source and delegate, and its public state drives
 * what they return: the filter selects the query, the pager holds the rows and instrumentId
 * decides how amounts are formatted. Set `property` before the view loads; changing it later
 * doesn't refresh the figures by itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/assets/EXContractAssetRecordCell.hpp"
#include "swap/assets/EXSwapAssetRecords.hpp"
#include "swap/orders/EXSwapScreeningView.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// Masked figures read "*****" while the user hides amounts ("swapAsset").
std::string exsMaskedFigure(const std::string& text);

// The five figures of one margin-coin account.
class ESAssetsDetailSectionHeader : public platform::UIView {
public:
    // The way to get a usable header: it constructs the object and then builds its subviews, which
    // the constructor alone doesn't do.
    static std::shared_ptr<ESAssetsDetailSectionHeader> create(const platform::CGRect& frame = {});
    explicit ESAssetsDetailSectionHeader(const platform::CGRect& frame = {});

    std::shared_ptr<SLSwapVerDetailView> accountEquityView, avivable, unrealisedPNLView, walletBalanceView,
        marginBalanceView;
    std::shared_ptr<platform::UIView> bottomMarginView;

    // The figures at the contract's value decimals, masked while amounts are hidden.
    void updateInfo(const EXContractAssetModel& model, std::int64_t instrument_id);

private:
    // Called once, from create(); a second call would add a second set of subviews over the first.
    void build();
};

// One margin-coin account: its figures over its journal, filtered by type.
class EXContractAssetsDetailVC : public EXSNavCustomVC,
                                 public platform::UITableViewDataSource,
                                 public platform::UITableViewDelegate,
                                 public Keelbase::EXEmptyDataSetable {
public:
    // Aliases of the ids exsRecordTable registers, so dequeuing can't drift from registration.
    static constexpr const char* headerCellReUseID = EXContractAssetRecordHeaderCell::kReuseID;
    static constexpr const char* cellReUseID = EXContractAssetRecordCell::kReuseID;

    // The screen calls shared_from_this() while loading, so it must be owned by a shared_ptr and
    // not placed on the stack.
    static std::shared_ptr<EXContractAssetsDetailVC> create() { return std::make_shared<EXContractAssetsDetailVC>(); }

    EXContractAssetModel property;
    // The filter in force. Refresh gestures read it at the time they fire.
    EXSwapTransactionRecordType currentRecordWay = EXSwapTransactionRecordType::all;
    EXContractAssetRecordVM vm;
    EXSQueryTransactionRecordList queryModel;
    // Only record rows are kept here; the captions row is added by the table methods, which shift
    // the index by one.
    Keelbase::PagedRows<EXContractAssetRecordModel> pager{kExsRecordPageSize};
    // 0 means that no contract uses the account's coin, or that the view hasn't loaded yet;
    // amounts are then shown unformatted.
    std::int64_t instrumentId = 0;

    const std::vector<EXContractAssetRecordModel>& tableViewRowDatas() const { return pager.rows; }
    const std::shared_ptr<ESAssetsDetailSectionHeader>& tableHeaderView();
    const std::shared_ptr<EXSwapScreeningView>& screeningView();
    const std::shared_ptr<platform::UITableView>& contentTableView();

    void setNavCustomV() override;
    void viewDidLoad() override;
    // Page 1 of the filter (replacing the rows), or its next page.
    void requestAssetsRecordData(EXSwapTransactionRecordType way, bool firstPage);
    void chooseRecordType(int index);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override {
        // The captions row is lower than a record row. Two records give 28 + 2 * 67 = 162 points
        // below the filter bar.
        return indexPath.row == 0 ? 28 : 67;
    }
    // Must stay equal to the height of the view built in viewForHeaderInSection, whose hairline
    // sits on the last half point.
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 52; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    std::shared_ptr<ESAssetsDetailSectionHeader> tableHeaderView_;
    std::shared_ptr<EXSwapScreeningView> screeningView_;
    std::shared_ptr<platform::UIView> sectionHeaderView_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UITableView> table_;
};

// The equity tip of the asset screens.
void exsShowEquityTip();

}  // namespace Swap
