#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/transfer/EXInternalTransferVm.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace platform {
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Tradehall {

class EXButton;
class EXSelectionField;
class EXTargetAccountTextFieldView;
class EXTextField;
class EXWithDrawAmountField;

// Sends an amount of one spot coin to another user of the exchange: the
// recipient, the amount and the fee, the limits of the coin, then the
// recipient check, the verification codes and the transfer. The opener sets
// `coinModel` and pushes it.
class EXCoinWithInternalTransferVc : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXCoinWithInternalTransferVc> create() {
        return std::make_shared<EXCoinWithInternalTransferVc>();
    }

    std::shared_ptr<EXSelectionField> coinSelector;
    std::shared_ptr<platform::UILabel> hintTitle;
    std::shared_ptr<platform::UILabel> hintContent;
    std::shared_ptr<EXTargetAccountTextFieldView> targetAccountView;
    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<EXWithDrawAmountField> amountView;
    std::shared_ptr<EXTextField> feeView;
    // The footer: what arrives, and the confirm button.
    std::shared_ptr<platform::UILabel> footerTitle;
    std::shared_ptr<platform::UILabel> amountLabel;
    std::shared_ptr<EXButton> confirmBtn;

    EXAccountCoinMapItem coinModel;
    rx::BehaviorRelay<std::optional<EXAccountCoinMapItem>> coinModelRelay{std::nullopt};
    // The form and the requests behind it.
    std::shared_ptr<EXInternalTransferFlow> flow = EXInternalTransferFlow::create();

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    void confirmBtnAction();
    // Rebuilds the form once new settings have come.
    void refreshForm();
    void openCoinPicker();
    void openHistory();

private:
    void buildViews();
    void bindFields();
    void showCodeSheet(const std::vector<std::shared_ptr<EXInputSheetModel>>& rows);

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
