/*
 * Runs three password steps in one screen class, selected by passwordIntent: setting a password,
 * asking for a reset, and entering the new password. viewDidLoad builds the rows for all of them,
 * creates and binds the view model, and then runs the setup for the chosen intent. Row texts flow
 * to the model, which decides whether the button is enabled and takes the requests, while its
 * callbacks reveal rows or navigate. The forgot step goes through a captcha and a code check, then
 * pushes a second instance with the reset intent and the same context object.
 */
#include "tradehall/account/login/EXAccountPasswordVc.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXForgotPasswordVC.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/account/login/StatementVC.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"

namespace Tradehall {

namespace {

std::string stepText(const char* key) {
    return Keelbase::localized(key);
}

// Shown by both the forgot and the reset step, with the hours read from the app configuration on
// each call.
std::string lockPeriodTip() {
    return Keelbase::formatWithArguments(stepText("password_reset_tips"),
                                         {EXAppConfigManager::shared()->safeWithdrawHours()});
}

}  // namespace

// Intent and context must be in place before viewDidLoad, which reads them once to build the view
// model. The context is shared rather than copied, so a change made through it in one step is
// visible to the next.
std::shared_ptr<EXAccountPasswordVc> EXAccountPasswordVc::create(EXAccountPasswordIntent intent,
                                                                 std::shared_ptr<EXAccountContext> context) {
    auto screen = std::make_shared<EXAccountPasswordVc>();
    screen->passwordIntent = intent;
    screen->accountContext = std::move(context);
    return screen;
}

platform::UIStatusBarStyle EXAccountPasswordVc::preferredStatusBarStyle() const {
    return Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx()) ? platform::UIStatusBarStyle::lightContent
                                                                    : platform::UIStatusBarStyle::defaultStyle;
}

void EXAccountPasswordVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(Keelbase::ThemeView::bg());
    navigationBar = EXAccountNavigationBar::create();
    topInputView = EXAccountInfoInputView::create();
    bottomInputView = EXAccountInfoInputView::create();
    codeInputView = EXAccountInfoInputView::create();
    googleInputView = EXAccountInfoInputView::create();
    bigLabel->setFont(Keelbase::ThemeFont::H1Bold());
    bigLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    smallLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    smallLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    smallLabel->setNumberOfLines(0);
    for (const auto& b : {submitButton, verifyButton}) {
        b->setSelectStyle(EXButtonStyles::blueColor);
        b->setCornerRadius(24);
    }
    root->addSubview(navigationBar);
    constraints::makeConstraints(navigationBar,
                                 [&](constraints::ConstraintMaker& make) { make.top().left().right().equalTo(root); });
    auto content = platform::UIView::create();
    root->addSubview(content);
    constraints::makeConstraints(content, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(navigationBar).bottom());
        make.left().right().bottom().equalTo(root);
    });
    loginui::layDown(content, {{bigLabel, 16},
                               {smallLabel, 8},
                               {topInputView, 32, 52},
                               {bottomInputView, 16, 52},
                               {submitButton, 40, 48},
                               {tipsLabel, 28, 18},
                               {codeInputView, 24, 52},
                               {googleInputView, 16, 52},
                               {verifyButton, 32, 48}});
    // These belong to the second half of the forgot step and stay hidden until
    // showSecurityVerification reveals them.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{codeInputView, googleInputView, verifyButton})
        v->setHidden(true);

    // Without an intent or a context the rows are shown but no view model exists, which is why the
    // request methods below check passwordVm before using it.
    if (!passwordIntent || !accountContext) return;
    // Starts disabled, so nothing can be submitted before the model reports that the texts are
    // acceptable.
    submitButton->setEnabled(false);
    passwordVm = EXAccountPasswordVcViewModel::create(*passwordIntent, accountContext);
    // Comes before the setups, so the model's callbacks are in place when the first row text
    // reaches it, and setupSetPassword can read its placeholder.
    bindViewModel();
    switch (*passwordIntent) {
        case EXAccountPasswordIntent::set:
            setupSetPassword();
            break;
        case EXAccountPasswordIntent::forgot:
            setupForgotPassword();
            // Prefills the country row and the dialling code; without a preferred region both wait
            // for the user's choice in the picker.
            if (auto region = EXAppConfigManager::shared()->preferredRegion()) applyRegion(*region);
            break;
        case EXAccountPasswordIntent::reset:
            setupResetPassword();
            break;
    }
}

// Connects the model's state and callbacks to the views. Each closure holds the screen weakly,
// because the screen owns the model and a strong capture would form a cycle.
void EXAccountPasswordVc::bindViewModel() {
    auto self = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    std::weak_ptr<EXAccountPasswordVc> weak = self;
    passwordVm->loadingHost = std::static_pointer_cast<LoadingHudHost>(self);
    passwordVm->submitEnabled
        .subscribe([weak](bool enabled) {
            if (auto s = weak.lock()) s->submitButton->setEnabled(enabled);
        })
        .disposed(bag_);
    // The confirm button is blocked while a verification is running, so a second tap cannot send
    // the code again.
    passwordVm->verifying
        .subscribe([weak](bool busy) {
            if (auto s = weak.lock()) s->verifyButton->setEnabled(!busy);
        })
        .disposed(bag_);
    passwordVm->onSignTypeChanged = [weak](EXAccountSignUpType kind) {
        // The left part carries the country and dialling code, which only a phone number needs.
        if (auto s = weak.lock()) s->topInputView->setLeftPartShown(kind == EXAccountSignUpType::phone);
    };
    passwordVm->onVerificationAsked = [weak](bool googleAuth) {
        if (auto s = weak.lock()) s->showSecurityVerification(googleAuth);
    };
    // The new screen gets the same context pointer, so whatever the forgot step stored there is at
    // hand for the reset. Without a navigation controller the step ends silently.
    passwordVm->onResetStepPassed = [weak] {
        auto s = weak.lock();
        if (auto nav = s ? s->navigationController() : nullptr)
            nav->pushViewController(create(EXAccountPasswordIntent::reset, s->accountContext), true);
    };
    // Goes back past both the reset and the forgot screen in one move, so the user cannot return
    // to a finished step.
    passwordVm->onResetFinished = [weak] {
        auto s = weak.lock();
        if (auto nav = s ? s->navigationController() : nullptr) nav->popToRootViewControllerAnimated(true);
    };
}

// Every change of either row goes to the model, which tells whether the button takes a tap.
void EXAccountPasswordVc::bindRows() {
    std::weak_ptr<EXAccountPasswordVc> weak = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    const auto changed = [weak](const std::string& top, const std::string& bottom) {
        if (auto s = weak.lock()) s->passwordVm->textsChanged(top, bottom);
    };
    // This step has a single row, so the second text is given as empty. It returns before the
    // submit tap is bound below, because setupForgotPassword binds its own tap that asks for the
    // captcha first; binding both would let a submit go round it.
    if (*passwordIntent == EXAccountPasswordIntent::forgot) {
        topInputView->textSignal()->subscribe([changed](const std::string& text) { changed(text, ""); }).disposed(bag_);
        return;
    }
    // Emits once both rows have given a text and then on a change of either: with "abc" above and
    // "12" below, typing a 3 below passes on "abc" and "123".
    rx::combineLatest(*topInputView->textSignal(), *bottomInputView->textSignal())
        .subscribe(
            [changed](const std::tuple<std::string, std::string>& t) { changed(std::get<0>(t), std::get<1>(t)); })
        .disposed(bag_);
    loginui::onTap<EXAccountPasswordVc>(
        submitButton, std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this()),
        [](EXAccountPasswordVc& s) { (void)s.passwordVm->submit(s.topInputView->text(), s.bottomInputView->text()); });
}

// The upper row takes the new password and the lower one a code whose placeholder comes from the
// model. That is why only the upper row is masked and gets the eye button.
void EXAccountPasswordVc::setupSetPassword() {
    std::weak_ptr<EXAccountPasswordVc> weak = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    submitButton->setTitle(stepText("register_action_register"), platform::UIControlStateNormal);
    bigLabel->setText(stepText("register_action_setPassword"));
    smallLabel->setText("");
    topInputView->setPlaceholder(stepText("password_input_rule_tips"));
    topInputView->security = true;
    topInputView->inputTextField->setSecureTextEntry(true);
    topInputView->eyebutton->setHidden(false);
    topInputView->showClearButton = true;
    bottomInputView->showClearButton = true;
    // bindRows dereferences both signals, so a missing one ends the setup here, before the
    // agreement line is filled in.
    if (!topInputView->textSignal() || !bottomInputView->textSignal()) return;
    bottomInputView->setPlaceholder(passwordVm->codePlaceholder());
    bindRows();
    tipsLabel->setAttributedText(Keelbase::makeTipsAttributedString(stepText("register_tip_agreement"),
                                                                    stepText("register_action_agreement"), [weak] {
                                                                        if (auto s = weak.lock()) s->openAgreement();
                                                                    }));
}

void EXAccountPasswordVc::openAgreement() {
    auto nav = navigationController();
    if (!nav) return;
    auto page = StatementVC::create();
    page->titleStr = stepText("register_action_agreement");
    nav->pushViewController(page, true);
}

// Like the other request methods here, it does nothing while there is no view model, which is the
// case before viewDidLoad. The model's return value is deliberately ignored.
void EXAccountPasswordVc::requestConfirmPassword(const std::string& password, const std::string& code) {
    if (passwordVm) (void)passwordVm->requestConfirmPassword(password, code);
}

// Prepares both halves of the step at once: the account row with its captcha-guarded button, and
// the code rows, which get their titles and taps while still hidden.
void EXAccountPasswordVc::setupForgotPassword() {
    auto self = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    std::weak_ptr<EXAccountPasswordVc> weak = self;
    submitButton->setTitle(stepText("common_action_next"), platform::UIControlStateNormal);
    bigLabel->setText(stepText("login_action_fogotPassword"));
    smallLabel->setText(lockPeriodTip());
    bottomInputView->setHidden(true);
    topInputView->setPlaceholder(stepText("common_tip_inputPhoneOrMail"));
    topInputView->showClearButton = true;
    topInputView->leftPartClick = [weak] {
        if (auto s = weak.lock()) s->countryCodeAction();
    };
    // bindRows dereferences the signal, so without it no text or tap is bound.
    if (!topInputView->textSignal()) return;
    bindRows();
    loginui::onTap<EXAccountPasswordVc>(submitButton, self, [](EXAccountPasswordVc& s) {
        // Checked again at the tap, so that no captcha is opened for an unacceptable account or
        // while a request is already running.
        if (!s.passwordVm->submitEnabled.value() || s.passwordVm->inFlight()) return;
        std::weak_ptr<EXAccountPasswordVc> weakScreen =
            std::static_pointer_cast<EXAccountPasswordVc>(s.shared_from_this());
        // The answer may come after the screen has closed, hence the weak pointer. A captcha that
        // was not passed leaves the screen as it is, and the user can tap again.
        EXCaptchaMananger::shared().captchaThenLoginSubmit([weakScreen](bool passed) {
            if (auto screen = weakScreen.lock(); screen && passed) screen->requestResetStepOne();
        });
    });
    codeInputView->actionButton->setTitle(stepText("login_action_resendCode"), platform::UIControlStateNormal);
    codeInputView->actionButton->setHidden(false);
    googleInputView->setPlaceholder(stepText("safety_text_googleAuth"));
    verifyButton->setTitle(stepText("common_text_btnConfirm"), platform::UIControlStateNormal);
    loginui::onTap<EXAccountPasswordVc>(codeInputView->actionButton, self,
                                        [](EXAccountPasswordVc& s) { s.sendVerificationCode(); });
    loginui::onTap<EXAccountPasswordVc>(verifyButton, self, [](EXAccountPasswordVc& s) {
        // Distinguishes a code that was not asked for from one left blank: without the second
        // check nullopt is sent on, with it the row's text, even if that is empty.
        const auto google = s.googleAsked_ ? std::optional<std::string>(s.googleInputView->text()) : std::nullopt;
        s.requestResetStepTwo(s.codeInputView->text(), google);
    });
}

void EXAccountPasswordVc::updateSignType(EXAccountSignUpType kind) {
    if (passwordVm) passwordVm->updateSignType(kind);
}

// Writes to topInputView, so it may run only after viewDidLoad has created the rows. The labels
// are for display; countryCode is the value that requestResetStepOne passes on.
void EXAccountPasswordVc::applyRegion(const RegionEntity& region) {
    topInputView->countryLabel->setText(LanguageTools::isHan() ? region.cnName : region.enName);
    topInputView->codeLabel->setText(region.dialingCode);
    countryCode = region.dialingCode;
}

void EXAccountPasswordVc::countryCodeAction() {
    auto picker = RegionVC::create();
    std::weak_ptr<EXAccountPasswordVc> weak = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    // Weak, because the picker keeps this closure and may still be open when the screen goes away.
    picker->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto s = weak.lock()) s->applyRegion(region);
    };
    Keelbase::KeelbaseAlert::showVc(picker, true, 0.9);
}

// Called once the captcha has passed. It reads the account row at that moment, not at the tap, and
// adds the dialling code last applied.
void EXAccountPasswordVc::requestResetStepOne() {
    if (passwordVm) (void)passwordVm->requestResetStepOne(topInputView->text(), countryCode);
}

// Opens the second half of the forgot step when the model asks for it. It dereferences
// accountContext without a check, which holds because the callback is bound only after viewDidLoad
// has found a context.
void EXAccountPasswordVc::showSecurityVerification(bool googleAuth) {
    // Remembered for the confirm tap, which sends the second code only if it was asked for here.
    googleAsked_ = googleAuth;
    codeInputView->setHidden(false);
    googleInputView->setHidden(!googleAuth);
    verifyButton->setHidden(false);
    codeInputView->countryLabel->setText(accountContext->displayAccount());
    // The sign type decides which hint is shown, so it has to be settled in the context before the
    // model asks for verification.
    if (accountContext->signType == EXAccountSignUpType::mail)
        codeInputView->setPlaceholder(stepText("personal_tip_inputMailCode"));
    if (accountContext->signType == EXAccountSignUpType::phone)
        codeInputView->setPlaceholder(stepText("personal_tip_inputPhoneCode"));
}

void EXAccountPasswordVc::sendVerificationCode() {
    if (passwordVm) (void)passwordVm->sendVerificationCode();
}

void EXAccountPasswordVc::requestResetStepTwo(const std::optional<std::string>& code,
                                              const std::optional<std::string>& googleCode) {
    if (passwordVm) (void)passwordVm->requestResetStepTwo(code, googleCode);
}

void EXAccountPasswordVc::setupResetPassword() {
    submitButton->setTitle(stepText("common_text_btnConfirm"), platform::UIControlStateNormal);
    bigLabel->setText(stepText("login_action_resetPassword"));
    smallLabel->setText(lockPeriodTip());
    // Both rows hold the new password, once and repeated, so both are masked and each gets its own
    // eye button.
    for (const auto& row : {topInputView, bottomInputView}) {
        row->security = true;
        row->inputTextField->setSecureTextEntry(true);
        row->eyebutton->setHidden(false);
    }
    topInputView->setPlaceholder(stepText("password_input_rule_tips"));
    bottomInputView->setPlaceholder(stepText("register_tip_repeatPassword"));
    // Leaves the button disabled if a signal is missing, since no text would ever reach the model.
    if (!topInputView->textSignal() || !bottomInputView->textSignal()) return;
    bindRows();
}

void EXAccountPasswordVc::requestResetStepThree(const std::string& password) {
    if (passwordVm) (void)passwordVm->requestResetStepThree(password);
}

// Together with hideLoadingHud this is the screen's side of LoadingHudHost; both work on the
// screen's own view, so the indicator covers this step and has to be removed from the same view.
void EXAccountPasswordVc::showLoadingHud() {
    Keelbase::makeLoading(*view());
}

void EXAccountPasswordVc::hideLoadingHud() {
    Keelbase::hideProgressHUD(*view(), true);
}

}  // namespace Tradehall
