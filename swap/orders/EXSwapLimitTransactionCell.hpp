#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/orders/EXSwapTransactionTypes.hpp"

namespace platform {
class UIControl;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

class SLSwapHorDetailView;

// One finished ordinary order of the order lists: contract, time, a source
// marker (forced reduction, position merge, system close-out or delivery),
// type and direction, average and order price, filled and total quantity,
// the realised profit in history mode (the closing mark otherwise) and the
// status. A tap on the forced-reduction marker asks for its notice.
class EXSwapLimitTransactionCell : public platform::UITableViewCell {
public:
    EXSwapLimitTransactionCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    EXSwapTransactionType transactionType() const { return transactionType_; }
    // Live orders hide the status and the arrow; the others show them.
    void setTransactionType(EXSwapTransactionType type);
    std::optional<EXContractOrderModel> orderModel;
    std::function<void(const EXContractOrderModel&, const EXSwapMarketOrderType&)> showDetailCallback;

    std::shared_ptr<platform::UILabel> dealTypeLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UILabel> statusLabel;
    std::shared_ptr<platform::UIImageView> imgArrow;
    std::shared_ptr<platform::UIControl> forcereduceBtn;
    std::shared_ptr<SLSwapHorDetailView> priceView;
    std::shared_ptr<SLSwapHorDetailView> volumeView;
    std::shared_ptr<SLSwapHorDetailView> profitandlossView;
    std::shared_ptr<platform::UIView> horLineView;

    void updateCell(const EXContractOrderModel& model);
    void clickDetailButton();

private:
    void initLayout();

    EXSwapTransactionType transactionType_ = EXSwapTransactionType::current;
};

}  // namespace Swap
