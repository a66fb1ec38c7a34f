#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/orders/EXSwapTransactionTypes.hpp"

namespace platform {
class UIButton;
class UIControl;
class UILabel;
}  // namespace platform

namespace Keelbase {
class RepeatButton;
}  // namespace Keelbase

namespace Swap {

class EXCircleProgressView;
class SLSwapHorDetailView;

// One open contract order: contract, time, type and direction, a close-only
// tag, a fill gauge with the filled and ordered quantity, the price and the
// attached take-profit and stop-loss triggers, and a cancel button that
// hands the order to the owner.
class EXSwapCurrentOrderTableViewCell : public platform::UITableViewCell {
public:
    EXSwapCurrentOrderTableViewCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    EXSwapTransactionType transactionType = EXSwapTransactionType::current;
    std::optional<EXContractOrderModel> orderModel;
    std::function<void(const EXContractOrderModel&, const EXSwapMarketOrderType&)> showDetailCallback;
    std::function<void(const EXContractOrderModel&)> cancelOrderCallback;

    std::shared_ptr<EXCircleProgressView> progressView;
    std::shared_ptr<platform::UILabel> dealTypeLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    // Filled but not placed in the cell.
    std::shared_ptr<platform::UILabel> contractTypeLabel;
    std::shared_ptr<platform::UILabel> onlySubTypeLabel;
    std::shared_ptr<Keelbase::RepeatButton> cancelButton;
    // Not placed in the cell.
    std::shared_ptr<platform::UIControl> detailView;
    std::shared_ptr<SLSwapHorDetailView> priceView;
    std::shared_ptr<SLSwapHorDetailView> volumeView;
    std::shared_ptr<SLSwapHorDetailView> stopProfitView;
    std::shared_ptr<platform::UIView> horLineView;

    void updateCell(const EXContractOrderModel& model);
    void clickCancelButton();
    void clickDetailButton();
    void clickpromptButton();

    // The gauge's percent of the filled part: cut to whole percent, at most 100.
    static double fillPercent(const std::string& cumQty, const std::string& qty);

private:
    void updateVolumeLabel(const EXContractOrderModel& model);
    void initLayout();
};

}  // namespace Swap
