#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/info/EXContractInfoDetailCellModel.hpp"

namespace Swap {

// The refresh controls an owner may attach to the list's table.
class EXSLoadMoreFooter {
public:
    virtual ~EXSLoadMoreFooter() = default;
    virtual void resetNoMoreData() = 0;
    virtual void endRefreshingWithNoMoreData() = 0;
};
class EXSPullRefreshHeader {
public:
    virtual ~EXSPullRefreshHeader() = default;
    virtual void endRefreshing() = 0;
};

// The dated history of the insurance-fund and funding-rate screens: a
// header of column titles over one row per entry, or one empty row.
class EXSwapInfoDetailListView : public platform::UIView,
                                 public platform::UITableViewDataSource,
                                 public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXSwapInfoDetailListView> create(const platform::CGRect& frame = {});
    explicit EXSwapInfoDetailListView(const platform::CGRect& frame);

    const std::string historyReUseID = " EXContractInfoDetailHistoryReUseID";
    static constexpr const char* emptyReUseID = "EXTransactionEmptyTC";

    std::vector<EXContractInfoDetailCellModel> tableViewRowDatas;
    std::vector<EXContractInfoDetailCellModel> historyDatas;
    EXContractInfoDetailTab currentTabType = EXContractInfoDetailTab::insurance;
    bool isFirst = true;

    const std::shared_ptr<platform::UITableView>& contentTableView();
    // Shows the still empty list under `header`, filling `host`.
    void fill(platform::UIView& host, const std::shared_ptr<platform::UIView>& header);
    // Attached by an owner that pages or refreshes; neither screen here does.
    std::shared_ptr<EXSLoadMoreFooter> loadMoreFooter;
    std::shared_ptr<EXSPullRefreshHeader> refreshHeader;

    // `limit` is taken and not used, as callers pass it.
    void updateDatas(int page, int limit, const std::vector<EXContractInfoDetailCellModel>& historyArray);
    void updateFundRateRefresh(int page, int limit, const std::vector<EXContractInfoDetailCellModel>& historyArray);
    void updateFooterViewState();

    void layoutSubviews() override;

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 76; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    std::shared_ptr<platform::UITableView> contentTableView_;
};

}  // namespace Swap
