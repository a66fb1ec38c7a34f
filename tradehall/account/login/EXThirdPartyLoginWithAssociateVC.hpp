/*
 * Declares the screens for a wallet that signed in without an account: a choice between linking
 * and registering, a form for an existing account and a form for a new one. Each controller keeps
 * a view, and that view receives its view model through its constructor, so state lives in the
 * model and not in the screen. The login entry code opens the choice through initAccount when the
 * status reply does not report a bound wallet. The choice and the existing-account form use the
 * same model type, while the register form has one of its own.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/account/login/EXThirdPartyLoginWithAssociateRegisterViewModel.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// A forward declaration is enough here because shared_ptr can hold an incomplete type; code that
// creates or calls the login model needs its full header.
class EXLoginAndRegisterVM;

// The login entry code tests only for tokenPocket and treats any other value as metaMask, so a new
// enumerator would go through the metaMask path until that code handles it.
enum class EXThirdPartyLoginWithAssociateAccountType { metamask, tokenPocket };

// What the linking screens share: the wallet that signed in without an
// account, its first login reply (with the code that links it) and the login
// flow that links an existing account.
class EXThirdPartyLoginWithAssociateViewModel {
public:
    EXThirdPartyLoginWithAssociateViewModel();
    bool isRegister = false;
    // Empty until set, and walletName() then gives "", so text built from the name has to cope
    // with an empty one.
    std::optional<EXThirdPartyLoginWithAssociateAccountType> accountType;
    std::string walletAddress;
    std::optional<ExWalletBindStatusModel> walletStatus;
    std::shared_ptr<EXLoginAndRegisterVM> loginVm;
    // The wallet's name as the texts show it ("" without an account type).
    std::string walletName() const;
};
using EXThirdPartyLoginWithAssociateViewModelPtr = std::shared_ptr<EXThirdPartyLoginWithAssociateViewModel>;

// The choice between linking an existing account and creating a new one.
class EXThirdPartyLoginWithAssociateView : public EXView {
public:
    // Takes the shared pointer and moves it into the member, so the view works on the same model
    // object as whoever passed it in.
    explicit EXThirdPartyLoginWithAssociateView(EXThirdPartyLoginWithAssociateViewModelPtr viewModel)
        : viewModel(std::move(viewModel)) {}
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> subTitleLabel;
    std::shared_ptr<platform::UILabel> accountLabel;
    std::shared_ptr<EXButton> linkedButton;
    std::shared_ptr<EXButton> registerButton;
    EXThirdPartyLoginWithAssociateViewModelPtr viewModel;

protected:
    void onCreate() override;
    void onBind() override;
};

// The first linking screen. It is pushed on the login screen's navigation controller, and its data
// comes from the wallet attempt that led here.
class EXThirdPartyLoginWithAssociateVC : public NavCustomVC {
public:
    // Takes the address and status by value, so the screen does not depend on the lifetime of the
    // login reply that supplied them.
    static std::shared_ptr<EXThirdPartyLoginWithAssociateVC> initAccount(
        EXThirdPartyLoginWithAssociateAccountType accountType, std::string address,
        ExWalletBindStatusModel walletStatus);

    // Made together with the screen, so it is non-null from construction unless someone replaces
    // it.
    EXThirdPartyLoginWithAssociateViewModelPtr viewModel = std::make_shared<EXThirdPartyLoginWithAssociateViewModel>();
    std::shared_ptr<EXThirdPartyLoginWithAssociateView> associateView;
    // This and the two fields below start empty; test them before reading, since a screen
    // constructed directly carries no wallet data.
    std::optional<EXThirdPartyLoginWithAssociateAccountType> accountType;
    std::optional<std::string> address;
    std::optional<ExWalletBindStatusModel> walletStatus;

    void viewDidLoad() override;
};

// The existing-account form: account and password (register mode: the
// account alone), sent with the wallet's bind code.
class EXThirdPartyLoginWithAssociateExistsAccountView : public EXView {
public:
    explicit EXThirdPartyLoginWithAssociateExistsAccountView(EXThirdPartyLoginWithAssociateViewModelPtr viewModel)
        : viewModel(std::move(viewModel)) {}
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> subtitleLabel;
    std::shared_ptr<platform::UILabel> accountTFHint;
    std::shared_ptr<EXBasicTextField> accounTF;
    std::shared_ptr<platform::UILabel> passwordTFHint;
    std::shared_ptr<EXSecureTextField> passwordTF;
    std::shared_ptr<platform::UIButton> forgetPwdBtn;
    std::shared_ptr<EXButton> loginBtn;
    EXThirdPartyLoginWithAssociateViewModelPtr viewModel;

protected:
    void onCreate() override;
    void onBind() override;

private:
    void signIn();
    // Declared last, so it is destroyed before the other members of this class; subscriptions it
    // holds end while the fields and the model still exist.
    rx::DisposeBag bag_;
};

class EXThirdPartyLoginWithAssociateExistsAccountVC : public NavCustomVC {
public:
    // Starts null, unlike the choice screen's model. Handing over the pointer that the choice
    // screen holds keeps the wallet address, status and login flow in one object.
    EXThirdPartyLoginWithAssociateViewModelPtr viewModel;
    std::shared_ptr<EXThirdPartyLoginWithAssociateExistsAccountView> formView;
    void viewDidLoad() override;
};

// The new-account form. Its model is a different type from the one the other two views take, so
// the linking model cannot be passed here directly.
class EXThirdPartyLoginWithAssociateRegisterView : public EXView {
public:
    explicit EXThirdPartyLoginWithAssociateRegisterView(EXThirdPartyLoginWithAssociateRegisterViewModelPtr viewModel)
        : viewModel(std::move(viewModel)) {}
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> accountTFHint;
    std::shared_ptr<EXBasicTextField> accounTF;
    std::shared_ptr<platform::UILabel> passwordTFHint;
    std::shared_ptr<EXBasicTextField> passwordTF;
    std::shared_ptr<EXButton> registerBtn;
    EXThirdPartyLoginWithAssociateRegisterViewModelPtr viewModel;

protected:
    void onCreate() override;
    void onBind() override;

private:
    void registerAccount();
};

class EXThirdPartyLoginWithAssociateRegisterVC : public NavCustomVC {
public:
    // Also null at construction; the register view takes this pointer type in its constructor.
    EXThirdPartyLoginWithAssociateRegisterViewModelPtr viewModel;
    std::shared_ptr<EXThirdPartyLoginWithAssociateRegisterView> registerView;
    void viewDidLoad() override;
};

// First 6, "****", last 4 of an address longer than 10 characters.
std::string abbreviatedWalletAddress(const std::string& address);

}  // namespace Tradehall
