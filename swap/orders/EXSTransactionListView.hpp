#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/orders/EXSwapTransactionTypes.hpp"

namespace Swap {

// One page of the all-orders screen: a table of orders (current or
// history, ordinary or plan) or of closed positions. It picks the cell and
// the row height from its two kinds, forwards cancels and taps of history
// orders to its owner and shows the forced-reduction notice itself. The
// owner fills the rows and reloads. Create with `create()`.
class EXSTransactionListView : public platform::UIView,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate,
                               public segmentedtitle::ListContainerList,
                               public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXSTransactionListView> create(const platform::CGRect& frame = {});
    explicit EXSTransactionListView(const platform::CGRect& frame = {});

    EXSwapTransactionType transactionType = EXSwapTransactionType::current;
    EXSwapTransactionPriceType transactionPriceType = EXSwapTransactionPriceType::limit;
    std::function<void(const EXContractOrderModel&, EXSwapTransactionPriceType)> cancelTransactionCallback;
    std::vector<EXContractOrderModel> tableViewRowDatas;
    std::function<void(const EXContractOrderModel&)> selectHistoryTransactionCallback;
    const std::string currentOrderCellReUseID = "EXSwapCurrentTransactionCell_ID";
    const std::string limitCellReUseID = "EXSwapLimitTransactionCell_ID";
    const std::string planCellReUseID = "EXSwapPlanTransactionCell_ID";
    const std::string profitRecordCellReUseID = "EXSwapTransactionCell_ID3";
    std::vector<EXSwapPositionModel> positionArr;

    const std::shared_ptr<platform::UITableView>& contentTableView() const { return contentTableView_; }

    // A forced reduction or a position merge explains itself in an alert.
    void showForceDetailAlert(const EXContractOrderModel& model, const EXSwapMarketOrderType& type);

    std::shared_ptr<platform::UIView> listView() override { return shared_from_this(); }

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void build();
    std::shared_ptr<platform::UITableView> contentTableView_;
};

}  // namespace Swap
