#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/orders/EXSwapTransactionTypes.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Keelbase {
class RepeatButton;
}  // namespace Keelbase

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Swap {

class SLSwapHorDetailView;

// One plan (trigger) order: side, contract, time, trigger type, a
// reduce-only tag, trigger and execution price, volume or value and expiry.
// Live orders carry a cancel button; finished ones show their status and
// last change instead.
class EXSwapPlanTransactionCell : public platform::UITableViewCell {
public:
    EXSwapPlanTransactionCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    EXSwapTransactionType transactionType() const { return transactionType_; }
    // Switches between the live and the finished presentation.
    void setTransactionType(EXSwapTransactionType type);
    std::optional<EXContractOrderModel> orderModel;
    std::function<void(const EXContractOrderModel&)> cancelOrderCallback;

    std::shared_ptr<platform::UILabel> dealTypeLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UILabel> contractTypeLabel;
    std::shared_ptr<platform::UILabel> onlySubtractView;
    std::shared_ptr<Keelbase::RepeatButton> cancelButton;
    std::shared_ptr<SLSwapHorDetailView> triggerPriceView;
    std::shared_ptr<SLSwapHorDetailView> excutivePriceView;
    std::shared_ptr<SLSwapHorDetailView> excutiveVolumeView;
    std::shared_ptr<SLSwapHorDetailView> valueView;
    std::shared_ptr<SLSwapHorDetailView> expireTimeView;
    std::shared_ptr<platform::UIView> horLineView;
    std::shared_ptr<platform::UILabel> orderTypeLabel;

    void updateCell(const EXContractOrderModel& model);
    void clickCancelButton();

private:
    void updateVolumeLabel(const EXContractOrderModel& model);
    void updatePriceLabel(const EXContractOrderModel& model);
    void initLayout();
    // Places the rows once; `layoutRows` then only moves the rows' right edge.
    void buildRows();
    void layoutRows();

    EXSwapTransactionType transactionType_ = EXSwapTransactionType::current;
    std::shared_ptr<constraints::Constraint> rowsRight_;
};

}  // namespace Swap
