/*
 * Takes a wallet sign-in further when the wallet has still to be joined to an account: the user
 * links an existing account or registers a new one. initAccount fills the view model, and the
 * first screen's buttons push either a login form sharing that model or a registration form with a
 * model of its own. The login form sends account, password and the wallet's code through loginVm
 * after a captcha, and a successful first step pushes the security code screen. Views hold the
 * logic and look up their controller through the view tree when they need to push or show loading.
 */
#include "tradehall/account/login/EXThirdPartyLoginWithAssociateVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXForgotPasswordVC.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVM.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/account/login/EXSecurityCodeVC.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"

namespace Tradehall {

namespace {

// Without arguments the text is returned as stored and does not pass through the template
// formatter.
std::string associateText(const char* key, const std::vector<std::string>& arguments = {}) {
    const auto text = Keelbase::localized(key);
    return arguments.empty() ? text : Keelbase::formatWithArguments(text, arguments);
}

// Looks for a controller on the view itself and then on each ancestor, nearest first. A view that
// is not inside a screen yields null, and the callers have to allow for that.
std::shared_ptr<platform::UIViewController> associateOwner(const platform::UIView& view) {
    if (auto controller = view.viewController()) return controller;
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (auto controller = parent->viewController()) return controller;
    return nullptr;
}

// Does nothing when the view has no controller or the controller no navigation stack.
void associatePush(const platform::UIView& from, const std::shared_ptr<platform::UIViewController>& screen) {
    auto owner = associateOwner(from);
    auto nav = owner ? owner->navigationController() : nullptr;
    if (nav) nav->pushViewController(screen, true);
}

std::shared_ptr<EXButton> associateButton(EXButtonStyles style, const std::string& title, platform::CGFloat radius) {
    auto button = EXButton::create();
    button->setSelectStyle(style);
    button->setTitle(title, platform::UIControlStateNormal);
    button->setCornerRadius(radius);
    return button;
}

// Returns the field it was given, so creating and styling fit in one expression. The type comes
// back as the base class, and a caller that needs the secure field has to cast it.
std::shared_ptr<EXBasicTextField> associateField(const std::shared_ptr<EXBasicTextField>& field,
                                                 const std::string& placeholder) {
    field->setPlaceholderText(placeholder, 14);
    field->input()->setFont(Keelbase::UIFontEx::regular(14));
    return field;
}

// Fills `host` below its bar with `content`.
void associatePin(NavCustomVC& screen, const std::shared_ptr<platform::UIView>& content) {
    // Added before it is constrained, because constraints between two views need a common
    // ancestor.
    screen.contentView()->addSubview(content);
    constraints::makeConstraints(content, [&](constraints::ConstraintMaker& make) {
        make.edges().equalTo(screen.contentView());
    });
}

}  // namespace

// Keeps the first six and last four characters: a 42-character "0x5a17...00d3" becomes
// "0x5a17****00d3". Up to 10 characters are returned whole, since the two kept parts would cover
// or overlap everything; from 11 on at least one character is hidden.
std::string abbreviatedWalletAddress(const std::string& address) {
    if (address.size() <= 10) return address;
    return address.substr(0, 6) + "****" + address.substr(address.size() - 4);
}

// Each model makes its own loginVm. The login form and the code screen pushed from it both work on
// this one object, which carries the state from one step to the next.
EXThirdPartyLoginWithAssociateViewModel::EXThirdPartyLoginWithAssociateViewModel()
    : loginVm(EXLoginAndRegisterVM::create()) {}

// Empty while no account type is set; a set type other than tokenPocket gets the "login_16" text.
std::string EXThirdPartyLoginWithAssociateViewModel::walletName() const {
    if (!accountType) return {};
    return Keelbase::localized(*accountType == EXThirdPartyLoginWithAssociateAccountType::tokenPocket ? "login_17"
                                                                                                     : "login_16");
}

// Sets the texts that depend on the app name alone. Subtitle and account line stay empty until
// onBind, which has the wallet to name.
void EXThirdPartyLoginWithAssociateView::onCreate() {
    const std::string app = ExWalletManager::appName();
    titleLabel = loginui::label(Keelbase::UIFontEx::medium(28), "text1", associateText("login_10", {app}));
    titleLabel->setNumberOfLines(0);
    subTitleLabel = loginui::label(Keelbase::UIFontEx::medium(12), "text3");
    subTitleLabel->setNumberOfLines(0);
    accountLabel = loginui::label(Keelbase::UIFontEx::medium(14), "text2");
    accountLabel->setNumberOfLines(20);
    linkedButton = associateButton(EXButtonStyles::blueColor, associateText("login_13"), 22);
    registerButton = associateButton(EXButtonStyles::lightColor, associateText("login_14"), 22);
    loginui::layDown(shared_from_this(), {{titleLabel, 20},
                                          {subTitleLabel, 16},
                                          {accountLabel, 28},
                                          {linkedButton, 16, 44},
                                          {registerButton, 28, 44}});
}

// Fills in the wallet's name and address and attaches both buttons. A missing view model gives
// empty values here, and taps then do nothing.
void EXThirdPartyLoginWithAssociateView::onBind() {
    const std::string wallet = viewModel ? viewModel->walletName() : std::string();
    subTitleLabel->setText(associateText("login_11", {wallet, ExWalletManager::appName()}));
    accountLabel->setText(associateText("login_12", {wallet}) + ": " + (viewModel ? viewModel->walletAddress : ""));
    auto self = std::static_pointer_cast<EXThirdPartyLoginWithAssociateView>(shared_from_this());
    loginui::onTap<EXThirdPartyLoginWithAssociateView>(linkedButton, self, [](EXThirdPartyLoginWithAssociateView& v) {
        if (!v.viewModel) return;
        // Set before the form exists, because the form reads it for its button title, its hidden
        // fields and the kind of request it sends.
        v.viewModel->isRegister = false;
        auto screen = std::make_shared<EXThirdPartyLoginWithAssociateExistsAccountVC>();
        // The same model and not a copy: the form needs its walletStatus code and its loginVm.
        screen->viewModel = v.viewModel;
        associatePush(v, screen);
    });
    loginui::onTap<EXThirdPartyLoginWithAssociateView>(registerButton, self, [](EXThirdPartyLoginWithAssociateView& v) {
        const auto& vm = v.viewModel;
        // Without the code of the first login reply nothing can be registered.
        if (!vm || !vm->accountType || vm->walletAddress.empty() || !vm->walletStatus || vm->walletStatus->code.empty())
            return;
        // Translates between two separate enums; a type other than tokenPocket becomes metaMask.
        // The guard above has already ruled out an unset one.
        const auto type = *vm->accountType == EXThirdPartyLoginWithAssociateAccountType::tokenPocket
                              ? Web3WalletType::tokenPocket
                              : Web3WalletType::metaMask;
        auto screen = std::make_shared<EXThirdPartyLoginWithAssociateRegisterVC>();
        // The registration gets a new model with type, address and code, so it does not touch the
        // loginVm of the linking route.
        screen->viewModel = std::make_shared<EXThirdPartyLoginWithAssociateRegisterViewModel>(type, vm->walletAddress,
                                                                                              vm->walletStatus->code);
        associatePush(v, screen);
    });
}

// Builds the screen with its data in place. This has to be done before the screen loads, because
// its view takes texts from the view model. The view model itself must exist as soon as the screen
// is constructed, since it is used here unchecked.
std::shared_ptr<EXThirdPartyLoginWithAssociateVC> EXThirdPartyLoginWithAssociateVC::initAccount(
    EXThirdPartyLoginWithAssociateAccountType accountType, std::string address, ExWalletBindStatusModel walletStatus) {
    auto screen = std::make_shared<EXThirdPartyLoginWithAssociateVC>();
    screen->accountType = accountType;
    screen->address = address;
    screen->walletStatus = walletStatus;
    screen->viewModel->accountType = accountType;
    // The screen keeps copies of address and status, and the originals are moved into the view
    // model. The moves come last; earlier ones would leave the screen's own copies with moved-from
    // values.
    screen->viewModel->walletAddress = std::move(address);
    screen->viewModel->walletStatus = std::move(walletStatus);
    return screen;
}

void EXThirdPartyLoginWithAssociateVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    associateView = EXView::create<EXThirdPartyLoginWithAssociateView>(viewModel);
    associatePin(*this, associateView);
}

void EXThirdPartyLoginWithAssociateExistsAccountView::onCreate() {
    const std::string app = ExWalletManager::appName();
    titleLabel = loginui::label(Keelbase::UIFontEx::medium(28), "text1", associateText("login_10", {app}));
    titleLabel->setNumberOfLines(0);
    subtitleLabel = loginui::label(Keelbase::UIFontEx::medium(12), "text3", associateText("login_15", {app}));
    subtitleLabel->setNumberOfLines(0);
    accountTFHint = loginui::label(Keelbase::UIFontEx::medium(14), "text3", associateText("login_18"));
    passwordTFHint = loginui::label(Keelbase::UIFontEx::medium(14), "text3", associateText("login_19"));
    accounTF = associateField(EXBasicTextField::create(), associateText("toast_no_email"));
    accounTF->input()->setKeyboardType(platform::UIKeyboardType::emailAddress);
    // The cast back is valid because the object was created as an EXSecureTextField one line
    // below; associateField merely returned it under its base type.
    passwordTF = std::static_pointer_cast<EXSecureTextField>(
        associateField(EXSecureTextField::create(), associateText("register_tip_inputPassword")));
    forgetPwdBtn = loginui::textButton(associateText("login_action_fogotPassword") + "?", "bMain",
                                       Keelbase::UIFontEx::regular(14));
    // The brand yellow reads at 1.8:1 as text on white; its text shade does not.
    forgetPwdBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    loginBtn = associateButton(EXButtonStyles::blueColor, associateText("login_action_login"), 24);
    auto self = shared_from_this();
    loginui::layDown(self, {{titleLabel, 20},
                            {subtitleLabel, 8},
                            {accountTFHint, 40},
                            {accounTF, 8, 48},
                            {passwordTFHint, 24},
                            {passwordTF, 8, 48}});
    addSubview(forgetPwdBtn);
    addSubview(loginBtn);
    // Placed by hand because the link keeps to the right edge of the password field and does not
    // span the width. The login button hangs from it, so the link's position moves the button too.
    constraints::makeConstraints(forgetPwdBtn, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(passwordTF).bottom()).offset(16);
        make.right().equalTo(passwordTF);
        make.height().equalTo(22);
    });
    constraints::makeConstraints(loginBtn, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(forgetPwdBtn).bottom()).offset(40);
        make.left().right().equalTo(passwordTF);
        make.height().equalTo(44);
    });
}

// Adapts the form to isRegister and listens for the result of the first step. The flag is read
// once here, so changing it later does not alter what is shown.
void EXThirdPartyLoginWithAssociateExistsAccountView::onBind() {
    const bool registering = viewModel && viewModel->isRegister;
    loginBtn->setTitle(associateText(registering ? "login_action_register" : "login_action_login"),
                       platform::UIControlStateNormal);
    // Registering needs the account field alone. The hidden views keep their constraints, so the
    // button, which hangs below the password link, stays where it is.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{subtitleLabel, passwordTFHint, passwordTF,
                                                                        forgetPwdBtn})
        v->setHidden(registering);
    auto self = std::static_pointer_cast<EXThirdPartyLoginWithAssociateExistsAccountView>(shared_from_this());
    // The view owns the model, the model loginVm, and loginVm the subject that stores this
    // handler. A strong capture would form a circle and none of them would be freed.
    std::weak_ptr<EXThirdPartyLoginWithAssociateExistsAccountView> weak = self;
    if (viewModel) {
        viewModel->loginVm->loginOrRegisterOneSubject
            .subscribe([weak](const EXLoginAndRegisterVM::StepOneEvent& event) {
                auto v = weak.lock();
                if (!v || !v->viewModel) return;
                const auto& [type, entity, text, error] = event;
                if (!type || error) return;  // the network layer told the failure
                auto& loginVm = v->viewModel->loginVm;
                // On a login the reply's text is kept as the bind code before the code screen
                // receives loginVm. A registration leaves web3BindCode alone.
                if (*type == EXLoginAndRegisterType::login) loginVm->web3BindCode = text;
                associatePush(*v, EXSecurityCodeVC::initWithViewModel(loginVm));
            })
            .disposed(bag_);
    }
    loginui::onTap<EXThirdPartyLoginWithAssociateExistsAccountView>(
        forgetPwdBtn, self, [](EXThirdPartyLoginWithAssociateExistsAccountView& v) {
            auto screen = EXForgotPasswordVC::create(EXAccountContext{.type = EXAccountContextType::reset});
            associatePush(v, screen);
        });
    loginui::onTap<EXThirdPartyLoginWithAssociateExistsAccountView>(
        loginBtn, self, [](EXThirdPartyLoginWithAssociateExistsAccountView& v) { v.signIn(); });
}

// Starts the first step; the answer comes back through the subscription made in onBind. Without a
// wallet code or an owning screen the tap has no effect.
void EXThirdPartyLoginWithAssociateExistsAccountView::signIn() {
    // Both texts are read at the tap and copied into the captcha's closure, so edits made while
    // the captcha is open are not sent.
    const std::string account = accounTF->input()->text();
    const std::string password = passwordTF->input()->text();
    auto owner = associateOwner(*this);
    if (!viewModel || !viewModel->walletStatus || viewModel->walletStatus->code.empty() || !owner) return;
    auto loginVm = viewModel->loginVm;
    // The type is stored before it is announced, so a subscriber that looks at loginVm finds the
    // same value it was just sent.
    loginVm->currentType = viewModel->isRegister ? EXLoginAndRegisterType::register_ : EXLoginAndRegisterType::login;
    loginVm->changeChannelSubject.onNext(loginVm->currentType);
    const std::string bindCode = viewModel->walletStatus->code;
    std::weak_ptr<platform::UIViewController> weakOwner = owner;
    // loginVm is captured strongly and outlives the wait. The screen is captured weakly, so
    // leaving it or failing the captcha means nothing is submitted.
    EXCaptchaMananger::shared().captchaThenLoginSubmit([loginVm, account, password, bindCode, weakOwner](bool passed) {
        auto screen = weakOwner.lock();
        if (!passed || !screen) return;
        // The single account field fills the first two arguments. The cast yields null when the
        // owning controller is no LoadingHudHost.
        loginVm->submit(account, account, password, bindCode,
                        std::dynamic_pointer_cast<LoadingHudHost>(screen));
    });
}

void EXThirdPartyLoginWithAssociateExistsAccountVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    // The form takes its model at creation, so whoever pushes this screen assigns viewModel first,
    // as the linked button's handler does.
    formView = EXView::create<EXThirdPartyLoginWithAssociateExistsAccountView>(viewModel);
    associatePin(*this, formView);
}

void EXThirdPartyLoginWithAssociateRegisterView::onCreate() {
    titleLabel = loginui::label(Keelbase::UIFontEx::medium(28), "text1",
                                associateText("login_22", {ExWalletManager::appName()}));
    titleLabel->setNumberOfLines(0);
    accountTFHint = loginui::label(Keelbase::UIFontEx::medium(14), "text3", associateText("login_18"));
    accounTF = associateField(EXBasicTextField::create(), associateText("toast_no_email"));
    // The field displays the wallet's address and takes no input; registration reads the address
    // and code from the model, not from here.
    accounTF->input()->setEnabled(false);
    passwordTFHint = loginui::label(Keelbase::UIFontEx::medium(14), "text3", associateText("login_23"));
    passwordTF = associateField(EXBasicTextField::create(), associateText("invite_code_hint"));
    // The registration sends the bind code alone: a typed referral code would
    // be dropped without a word, so the field is not offered.
    passwordTFHint->setHidden(true);
    passwordTF->setHidden(true);
    registerBtn = associateButton(EXButtonStyles::blueColor, associateText("login_action_register"), 24);
    loginui::layDown(shared_from_this(), {{titleLabel, 20},
                                          {accountTFHint, 40},
                                          {accounTF, 8, 48},
                                          {passwordTFHint, 24},
                                          {passwordTF, 8, 48},
                                          {registerBtn, 40, 44}});
}

// Replaces the general hint from onCreate with the wallet's name, or clears it when there is no
// model.
void EXThirdPartyLoginWithAssociateRegisterView::onBind() {
    if (viewModel) {
        accountTFHint->setText(
            associateText(viewModel->walletType == Web3WalletType::tokenPocket ? "login_17" : "login_16"));
        // Shortened for display alone; the model keeps the full address.
        accounTF->input()->setText(abbreviatedWalletAddress(viewModel->walletAddress));
    } else {
        accountTFHint->setText("");
    }
    auto self = std::static_pointer_cast<EXThirdPartyLoginWithAssociateRegisterView>(shared_from_this());
    loginui::onTap<EXThirdPartyLoginWithAssociateRegisterView>(
        registerBtn, self, [](EXThirdPartyLoginWithAssociateRegisterView& v) { v.registerAccount(); });
}

// Hands over to the model, with the loading hud placed over the owning screen. A view without a
// model or outside a screen sends nothing.
void EXThirdPartyLoginWithAssociateRegisterView::registerAccount() {
    auto owner = associateOwner(*this);
    if (!viewModel || !owner) return;
    viewModel->registerAccount(ScreenLoadingHud::over(owner));
}

void EXThirdPartyLoginWithAssociateRegisterVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    // As on the other two screens, the view is created with the model already assigned and then
    // fills the content area below.
    registerView = EXView::create<EXThirdPartyLoginWithAssociateRegisterView>(viewModel);
    associatePin(*this, registerView);
}

}  // namespace Tradehall
