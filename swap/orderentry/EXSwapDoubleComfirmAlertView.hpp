#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// The card that asks the user to confirm a contract order before it goes
// out: direction, contract, margin mode and leverage, price and size, and for
// plan orders the trigger and execution prices. Confirming stores the tick
// box's choice, closes the card and calls the creator's submit hook; it sends
// nothing itself. Create with `create()`, then `config` the order.
class EXSwapDoubleComfirmAlertView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapDoubleComfirmAlertView> create();
    EXSwapDoubleComfirmAlertView();

    std::function<void()> confimModelCallBack;
    std::optional<EXContractOrderModel> currentModel;

    const std::shared_ptr<platform::UILabel>& typeLabel();
    const std::shared_ptr<platform::UILabel>& nameLabel();
    const std::shared_ptr<SLSwapHorDetailView>& priceValueView();
    const std::shared_ptr<SLSwapHorDetailView>& orderVolumeView();
    const std::shared_ptr<platform::UILabel>& contractTypeLabel();
    const std::shared_ptr<SLSwapHorDetailView>& stopProfitV();
    const std::shared_ptr<SLSwapHorDetailView>& stopLossV();
    const std::shared_ptr<SLSwapHorDetailView>& thirdView();
    const std::shared_ptr<platform::UIButton>& tipsBtn();
    const std::shared_ptr<platform::UILabel>& nextComfirmLabel();
    const std::shared_ptr<platform::UIButton>& cancelButton();
    const std::shared_ptr<platform::UIStackView>& containerView();
    const std::shared_ptr<EXSButton>& confirmButton();

    void config(const EXContractOrderModel& model);
    void clickCancelButton();
    void clickConfirmButton();
    void clickNextComfirmButton();

private:
    void initLayout();
    std::shared_ptr<SLSwapHorDetailView> row(const char* leftKey, bool hidden);

    std::shared_ptr<platform::UILabel> typeLabel_;
    std::shared_ptr<platform::UILabel> nameLabel_;
    std::shared_ptr<SLSwapHorDetailView> priceValueView_;
    std::shared_ptr<SLSwapHorDetailView> orderVolumeView_;
    std::shared_ptr<platform::UILabel> contractTypeLabel_;
    std::shared_ptr<SLSwapHorDetailView> stopProfitV_;
    std::shared_ptr<SLSwapHorDetailView> stopLossV_;
    std::shared_ptr<SLSwapHorDetailView> thirdView_;
    std::shared_ptr<platform::UIButton> tipsBtn_;
    std::shared_ptr<platform::UILabel> nextComfirmLabel_;
    std::shared_ptr<platform::UIButton> cancelButton_;
    std::shared_ptr<platform::UIStackView> containerView_;
    std::shared_ptr<EXSButton> confirmButton_;
};

}  // namespace Swap
