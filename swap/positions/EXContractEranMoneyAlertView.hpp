#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UIView.hpp"
#include "swap/models/EXSwapPositionModel.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Swap {

// Which total and explanation the alert shows: realised profit of an open
// position, or the profit of a closed one.
enum class EXContractEranMoneyAlertType { realised, closed };

// One row of the breakdown: caption on the left, value and unit on the right.
class EXContractEranMoneyAlertViewCell : public platform::UIView {
public:
    static std::shared_ptr<EXContractEranMoneyAlertViewCell> create();
    std::shared_ptr<platform::UILabel> leftLabel;
    std::shared_ptr<platform::UILabel> rightLabel;
    std::shared_ptr<platform::UILabel> valueUnitLabel;

private:
    void build();
};

// Explains a position's realised profit: the total and its parts (fees,
// funding, closing profit, settlement, shared amount) in the margin coin;
// parts that are zero are left out. Create with `create`.
class EXContractEranMoneyAlertView : public platform::UIView {
public:
    static std::shared_ptr<EXContractEranMoneyAlertView> create(const platform::CGRect& frame,
                                                                EXContractEranMoneyAlertType type);
    explicit EXContractEranMoneyAlertView(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> titles;
    std::shared_ptr<platform::UILabel> detailInfo;
    std::shared_ptr<platform::UIStackView> containerView;
    std::shared_ptr<EXContractEranMoneyAlertViewCell> totalAmountCell;
    std::shared_ptr<EXContractEranMoneyAlertViewCell> moneyFeeCell;
    std::shared_ptr<EXContractEranMoneyAlertViewCell> handFeeCell;
    std::shared_ptr<EXContractEranMoneyAlertViewCell> earnOrLossCell;
    std::shared_ptr<EXContractEranMoneyAlertViewCell> settleProfitCell;
    std::shared_ptr<EXContractEranMoneyAlertViewCell> shareAmountCell;
    std::shared_ptr<platform::UIButton> confirmButton;

    void configPostionModle(const std::optional<EXSwapPositionModel>& positionModel);
    void clickConfirmButton();

private:
    void setUpViews(EXContractEranMoneyAlertType type);
};

}  // namespace Swap
