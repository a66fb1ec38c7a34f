#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/models/EXContractInfoRecords.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orders/EXSwapHorThreeCell.hpp"
#include "swap/orders/EXSwapOrderFillsVm.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace Swap {

enum class EXHistoryDetailSectionType { orderDetail, profirtAndLoss, feelist };

// A section's title over the detail's cards.
class EXSHistorySectionHeaderView : public platform::UITableViewHeaderFooterView {
public:
    explicit EXSHistorySectionHeaderView(std::string reuseIdentifier = {});

    bool showTopRounder = false;
    // Kept for the rounded top; not on screen.
    std::shared_ptr<platform::UIView> view = platform::UIView::create();
    std::shared_ptr<platform::UILabel> tipLabel;

    void layoutSubviews() override;
};

// The order's memo in a warning strip over the table.
class EXSHistoryDetailWarningView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UIImageView> imageIV;
    std::shared_ptr<platform::UILabel> tipLabel;

protected:
    void setSubView() override;
};

// One finished order: its detail, the take-profit and stop-loss orders
// attached to it, and its fills with their total fee.
class EXSwapDetailTransactionVC : public EXSNavCustomVC,
                                  public platform::UITableViewDataSource,
                                  public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXSwapDetailTransactionVC> create() {
        return std::make_shared<EXSwapDetailTransactionVC>();
    }

    // The contract of the opening screen and the order shown; set before loading.
    std::optional<EXSwapItemModel> itemMdoel;
    std::optional<EXContractOrderModel> orderModel;

    // The fills' request, the fills and their total.
    const std::shared_ptr<EXSwapOrderFillsVm> fillsVm = EXSwapOrderFillsVm::create();
    std::vector<EXContractTradeDetailItem>& tableViewRowDatas = fillsVm->fills;
    const std::string cellReUseID = "EXDetailTransactionCell_ID1";
    const std::string cellHeaderReUseID = "EXDetailTransactionHeaderCell_ID1";
    const std::string stopPLReUseID = "EXSwapStopPLDetailCell";
    const std::string detailCellReUseID = "EXDetailTransactionCell_ID2";
    const std::string sectionHeaderId = "EXSHistorySectionHeaderView";
    const std::string emptyTCId = "EXSTransactionEmptyTC";
    std::string& feeValue = fillsVm->feeValue;
    std::vector<EXHistoryDetailSectionType> sections;
    std::vector<EXSwapHorThreeCellModel> protiftAndLossData;

    const std::shared_ptr<platform::UITableView>& contentTableView();

    // Whether the order carries a take-profit or a stop-loss.
    bool shouldShowStopPL() const;
    // The take-profit card, then the stop-loss card, of those attached.
    std::vector<EXSwapHorThreeCellModel> getStopCellModels() const;

    void viewDidLoad() override;
    void setNavCustomV() override;

    int numberOfSectionsInTableView(platform::UITableView&) override;
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int section) override;
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int section) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int) override;

private:
    void initLayout();
    void requestHistoryData(std::int64_t instrumentId, std::int64_t oid);
    // The rows of a section's list: attached orders or fills.
    std::size_t listCount(EXHistoryDetailSectionType section) const;
    std::shared_ptr<platform::UITableView> contentTableView_;
};

}  // namespace Swap
