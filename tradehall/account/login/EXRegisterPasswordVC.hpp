#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tradehall/account/login/EXAccountPasswordVcViewModel.hpp"
#include "tradehall/account/login/EXPasswordRuleView.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The last registration step: the password, judged by two live rules, and
// an optional invitation code. Confirming has the password step's model
// register and log the user in.
class EXRegisterPasswordVC : public NavCustomVC, public LoadingHudHost {
public:
    static std::shared_ptr<EXRegisterPasswordVC> create(EXRegistTwoEntity entity, std::optional<std::string> account);
    EXRegisterPasswordVC(EXRegistTwoEntity entity, std::optional<std::string> account);

    const EXRegistTwoEntity registTwoEntity;
    const std::optional<std::string> account;
    const std::shared_ptr<EXAccountPasswordVcViewModel> vm;

    const std::shared_ptr<EXSecureTextField>& passwordTF();
    const std::shared_ptr<EXBasicTextField>& referralCodeTF();
    const std::shared_ptr<EXPasswordRuleView>& rule1V();
    const std::shared_ptr<EXPasswordRuleView>& rule2V();
    const std::shared_ptr<EXButton>& submitBtn();

    void viewDidLoad() override;
    void setNavCustomV() override;
    // Re-judges the rules for the field's text (also run on every edit).
    void passwordChanged();
    void submit();

    void showLoadingHud() override;
    void hideLoadingHud() override;

private:
    void editingChanged(bool editing);

    std::shared_ptr<EXSecureTextField> passwordTF_;
    std::shared_ptr<EXBasicTextField> referralCodeTF_;
    std::shared_ptr<EXPasswordRuleView> rule1V_, rule2V_;
    std::shared_ptr<EXButton> submitBtn_;
};

}  // namespace Tradehall
