#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/orderentry/EXSPriceTypeVm.hpp"

namespace Swap {

class EXCheckButton;

// The bottom sheet that picks the price positions' profit and loss is worked
// out with: the latest traded price or the mark price. The choice is saved on
// the server for the position's contract and, once the server took it, in the
// local setting. Create with `EXSPriceTypeAlertView::create(frame)`.
class EXSPriceTypeAlertView : public platform::UIView {
public:
    // The local setting: on for the latest price, off (or absent) for the mark price.
    static constexpr const char* kNewPriceKey = EXSPriceTypeVm::kNewPriceKey;

    static std::shared_ptr<EXSPriceTypeAlertView> create(const platform::CGRect& frame);
    explicit EXSPriceTypeAlertView(const platform::CGRect& frame);

    std::optional<EXSwapPositionModel> positionModel;
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton>& cancelButton();
    const std::shared_ptr<EXCheckButton>& newPriceButton();
    const std::shared_ptr<EXCheckButton>& tagPriceButton();
    std::shared_ptr<platform::UILabel> contentLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton>& sureButton();

    void updatePriceType(EXCheckButton& btn);
    void clickCancelButton();
    void sure();

private:
    void build();
    std::shared_ptr<platform::UIButton> cancelButton_;
    std::shared_ptr<EXCheckButton> newPriceButton_;
    std::shared_ptr<EXCheckButton> tagPriceButton_;
    std::shared_ptr<platform::UIButton> sureButton_;
};

}  // namespace Swap
