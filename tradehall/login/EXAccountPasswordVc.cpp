#include "tradehall/login/EXAccountPasswordVc.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/login/EXCaptchaMananger.hpp"
#include "tradehall/login/EXForgotPasswordVC.hpp"
#include "tradehall/login/EXLoginFlowUI.hpp"
#include "tradehall/login/EXLoginWidgets.hpp"
#include "tradehall/login/RegionVC.hpp"
#include "tradehall/login/StatementVC.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/NetError.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

std::string stepText(const char* key) {
    return Keelbase::localized(key);
}

std::string lockPeriodTip() {
    return Keelbase::formatWithArguments(stepText("password_reset_tips"),
                                         {EXAppConfigManager::shared()->safeWithdrawHours()});
}

}  // namespace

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
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{codeInputView, googleInputView, verifyButton})
        v->setHidden(true);

    if (!passwordIntent || !accountContext) return;
    submitButton->setEnabled(false);
    switch (*passwordIntent) {
        case EXAccountPasswordIntent::set:
            setupSetPassword();
            break;
        case EXAccountPasswordIntent::forgot:
            setupForgotPassword();
            if (auto region = EXAppConfigManager::shared()->preferredRegion()) applyRegion(*region);
            break;
        case EXAccountPasswordIntent::reset:
            setupResetPassword();
            break;
    }
}

void EXAccountPasswordVc::setupSetPassword() {
    auto self = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    std::weak_ptr<EXAccountPasswordVc> weak = self;
    submitButton->setTitle(stepText("register_action_register"), platform::UIControlStateNormal);
    bigLabel->setText(stepText("register_action_setPassword"));
    smallLabel->setText("");
    topInputView->setPlaceholder(stepText("password_input_rule_tips"));
    topInputView->security = true;
    topInputView->inputTextField->setSecureTextEntry(true);
    topInputView->eyebutton->setHidden(false);
    topInputView->showClearButton = true;
    bottomInputView->showClearButton = true;
    if (!topInputView->textSignal() || !bottomInputView->textSignal()) return;
    codeRequired_ = accountContext->invitationCode_required == "1";
    bottomInputView->setPlaceholder(codeRequired_ ? stepText("common_tip_inviteCodeRequired")
                                                  : stepText("register_text_inviteCode") +
                                                        stepText("regitser_tip_inputOptional"));
    rx::combineLatest(*topInputView->textSignal(), *bottomInputView->textSignal())
        .subscribe([weak](const std::tuple<std::string, std::string>& t) {
            auto s = weak.lock();
            if (!s) return;
            const auto& [password, code] = t;
            const auto length = platform::TextUnits::graphemeCount(password);
            s->submitButton->setEnabled(length >= 8 && length <= 20 && (!s->codeRequired_ || !code.empty()));
        })
        .disposed(bag_);
    loginui::onTap<EXAccountPasswordVc>(submitButton, self, [](EXAccountPasswordVc& s) {
        const auto password = s.topInputView->text();
        if (!BusinessTools::checkPasswordRule(password)) {
            EXLoginFlowUI::shared().showFail(stepText("login_tip_passwordRequire"));
            return;
        }
        s.requestConfirmPassword(password, s.bottomInputView->text());
    });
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

void EXAccountPasswordVc::requestConfirmPassword(const std::string& password, const std::string& code) {
    auto context = accountContext;
    auto reply = mapModel<EXUserConfirmPwdDataModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::registerThree(context->account, password, password, code)));
    bag_.insert(withLoadingHud(reply, std::static_pointer_cast<LoadingHudHost>(
                                          std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this())))
                    .subscribe(
                        [context](const EXUserConfirmPwdDataModel& d) {
                            if (!context->countryCode.empty())
                                (void)XUserDefault::setObject(platform::Value(context->countryCode), "countryNumber");
                            completeLogin(d.token, d.quicktoken, context->account);
                        },
                        [](const rx::Error&) {}));
}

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
    if (!topInputView->textSignal()) return;
    topInputView->textSignal()
        ->subscribe([weak](const std::string& text) {
            auto s = weak.lock();
            if (!s) return;
            const bool phone = text.size() > 3 && Keelbase::isNumber(text);
            s->updateSignType(phone ? EXAccountSignUpType::phone : EXAccountSignUpType::mail);
            s->submitButton->setEnabled(!text.empty() && (Keelbase::isEmail(text) || Keelbase::isPhone(text)));
        })
        .disposed(bag_);
    loginui::onTap<EXAccountPasswordVc>(submitButton, self, [](EXAccountPasswordVc& s) {
        std::weak_ptr<EXAccountPasswordVc> weakScreen =
            std::static_pointer_cast<EXAccountPasswordVc>(s.shared_from_this());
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
        const auto google = s.googleAsked_ ? std::optional<std::string>(s.googleInputView->text()) : std::nullopt;
        s.requestResetStepTwo(s.codeInputView->text(), google);
    });
}

void EXAccountPasswordVc::updateSignType(EXAccountSignUpType kind) {
    if (accountContext->signType == kind) return;
    topInputView->setLeftPartShown(kind == EXAccountSignUpType::phone);
    accountContext->signType = kind;
}

void EXAccountPasswordVc::applyRegion(const RegionEntity& region) {
    topInputView->countryLabel->setText(LanguageTools::isHan() ? region.cnName : region.enName);
    topInputView->codeLabel->setText(region.dialingCode);
    countryCode = region.dialingCode;
}

void EXAccountPasswordVc::countryCodeAction() {
    auto picker = RegionVC::create();
    std::weak_ptr<EXAccountPasswordVc> weak = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    picker->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto s = weak.lock()) s->applyRegion(region);
    };
    Keelbase::KeelbaseAlert::showVc(picker, true, 0.9);
}

void EXAccountPasswordVc::requestResetStepOne() {
    if (accountContext->signType == EXAccountSignUpType::phone) accountContext->countryCode = countryCode.value_or("");
    accountContext->account = topInputView->text();
    std::weak_ptr<EXAccountPasswordVc> weak = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    auto reply = mapModel<EXResetPasswordStepOneDataModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::userResetPasswordStepOne(*accountContext)));
    bag_.insert(withLoadingHud(reply, std::static_pointer_cast<LoadingHudHost>(
                                          std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this())))
                    .subscribe(
                        [weak](const EXResetPasswordStepOneDataModel& step) {
                            auto s = weak.lock();
                            if (!s) return;
                            s->accountContext->token = step.token;
                            s->sendVerificationCode();
                            s->showSecurityVerification(step.isGoogleAuth == "1");
                        },
                        [](const rx::Error&) {}));
}

void EXAccountPasswordVc::showSecurityVerification(bool googleAuth) {
    googleAsked_ = googleAuth;
    codeInputView->setHidden(false);
    googleInputView->setHidden(!googleAuth);
    verifyButton->setHidden(false);
    codeInputView->countryLabel->setText(accountContext->displayAccount());
    if (accountContext->signType == EXAccountSignUpType::mail)
        codeInputView->setPlaceholder(stepText("personal_tip_inputMailCode"));
    if (accountContext->signType == EXAccountSignUpType::phone)
        codeInputView->setPlaceholder(stepText("personal_tip_inputPhoneCode"));
}

void EXAccountPasswordVc::sendVerificationCode() {
    std::optional<AppAPIEndPoint> endpoint;
    if (Keelbase::isPhone(accountContext->account)) {
        accountContext->signType = EXAccountSignUpType::phone;
        endpoint = AppAPIEndPoint::getsmsValidCode(accountContext->token, "24", "", "");
    } else if (Keelbase::isEmail(accountContext->account)) {
        accountContext->signType = EXAccountSignUpType::mail;
        endpoint = AppAPIEndPoint::getemailVallidCode(accountContext->account, "3", accountContext->token);
    }
    if (!endpoint) return;
    auto reply = mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(*endpoint));
    bag_.insert(withLoadingHud(reply, std::static_pointer_cast<LoadingHudHost>(
                                          std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this())))
                    .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
}

void EXAccountPasswordVc::requestResetStepTwo(const std::optional<std::string>& code,
                                              const std::optional<std::string>& googleCode) {
    const auto given = [](const std::optional<std::string>& t) {
        return t && !t->empty() ? t : std::optional<std::string>();
    };
    auto self = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    verifyButton->setEnabled(false);
    auto reply = mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::userResetPasswordStepTwo(*accountContext, code, given(googleCode), std::nullopt)));
    bag_.insert(reply.subscribe(
        [self](const EXVoidModel&) {
            self->verifyButton->setEnabled(true);
            if (auto nav = self->navigationController())
                nav->pushViewController(create(EXAccountPasswordIntent::reset, self->accountContext), true);
        },
        [self](const rx::Error&) { self->verifyButton->setEnabled(true); }));
}

void EXAccountPasswordVc::setupResetPassword() {
    auto self = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    std::weak_ptr<EXAccountPasswordVc> weak = self;
    submitButton->setTitle(stepText("common_text_btnConfirm"), platform::UIControlStateNormal);
    bigLabel->setText(stepText("login_action_resetPassword"));
    smallLabel->setText(lockPeriodTip());
    for (const auto& row : {topInputView, bottomInputView}) {
        row->security = true;
        row->inputTextField->setSecureTextEntry(true);
        row->eyebutton->setHidden(false);
    }
    topInputView->setPlaceholder(stepText("password_input_rule_tips"));
    bottomInputView->setPlaceholder(stepText("register_tip_repeatPassword"));
    if (!topInputView->textSignal() || !bottomInputView->textSignal()) return;
    rx::combineLatest(*topInputView->textSignal(), *bottomInputView->textSignal())
        .subscribe([weak](const std::tuple<std::string, std::string>& t) {
            if (auto s = weak.lock()) s->submitButton->setEnabled(!std::get<0>(t).empty() && !std::get<1>(t).empty());
        })
        .disposed(bag_);
    loginui::onTap<EXAccountPasswordVc>(submitButton, self, [](EXAccountPasswordVc& s) {
        const auto password = s.topInputView->text();
        if (password != s.bottomInputView->text()) {
            EXLoginFlowUI::shared().showFail(stepText("common_tip_inputsNotMatch"));
            return;
        }
        // The new password meets the rule a registration does before it leaves.
        if (!BusinessTools::checkPasswordRule(password)) {
            EXLoginFlowUI::shared().showFail(stepText("login_tip_passwordRequire"));
            return;
        }
        s.requestResetStepThree(password);
    });
}

void EXAccountPasswordVc::requestResetStepThree(const std::string& password) {
    std::weak_ptr<EXAccountPasswordVc> weak = std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this());
    MapOptions options;
    options.handledCodeCallback = [] { return std::string("10021"); };
    auto reply = mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                           AppAPIEndPoint::userResetPasswordStepThree(*accountContext, password)),
                                       std::move(options));
    const auto popToRoot = [weak] {
        auto s = weak.lock();
        if (auto nav = s ? s->navigationController() : nullptr) nav->popToRootViewControllerAnimated(true);
    };
    bag_.insert(withLoadingHud(reply, std::static_pointer_cast<LoadingHudHost>(
                                          std::static_pointer_cast<EXAccountPasswordVc>(shared_from_this())))
                    .subscribe(
                        [weak, popToRoot](const EXVoidModel&) {
                            auto s = weak.lock();
                            if (!s) return;
                            (void)XUserDefault::setObject(platform::Value(s->accountContext->account), "mobileNumber");
                            popToRoot();
                        },
                        [popToRoot](const rx::Error& error) {
                            const auto custom = customError(error);
                            if (!custom || *custom != CustomNetworkError::ExpireTokenError) return;
                            EXLoginFlowUI::shared().showFail(stepText("account_action_token_expire_tip"));
                            popToRoot();
                        }));
}

void EXAccountPasswordVc::showLoadingHud() {
    Keelbase::makeLoading(*view());
}

void EXAccountPasswordVc::hideLoadingHud() {
    Keelbase::hideProgressHUD(*view(), true);
}

}  // namespace Tradehall
