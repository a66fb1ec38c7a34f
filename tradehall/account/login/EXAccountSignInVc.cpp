/*
 * Runs the sign-in page, from typing an account and password to handing them to the view model,
 * and opens the reset of a forgotten password. Texts flow from the rows into textsChanged, which
 * enables the button and tracks the account type. A tap goes through submit and the captcha to
 * makeSignInContext, and the view model answers through onCodeStep or onSignInRefused. countryCode
 * and loginType are kept between these steps, and the rows exist only once viewDidLoad has run.
 */
#include "tradehall/account/login/EXAccountSignInVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXAccountCodeStep.hpp"
#include "tradehall/account/login/EXAccountPasswordVc.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"

namespace Tradehall {

namespace {

std::string signInText(const char* key) {
    return Keelbase::localized(key);
}

}  // namespace

void EXAccountSignInVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXAccountSignInVc>(shared_from_this());
    // Callbacks kept by the page's own members take this weak pointer; a strong one would make the
    // page keep itself alive. Once the page is gone they do nothing.
    std::weak_ptr<EXAccountSignInVc> weak = self;
    vm->loadingHost = std::static_pointer_cast<LoadingHudHost>(self);
    vm->onCodeStep = [weak](const EXAccountContext& context, const std::optional<EXLoginEntity>& reply) {
        if (auto s = weak.lock()) pushAccountCodeStep(s->navigationController(), context, reply);
    };
    vm->onSignInRefused = [weak](EXAccountEntryVm::Refusal refusal) {
        if (auto s = weak.lock()) s->signInFailed(refusal);
    };
    // The rows have to exist before layDown places them and before fillCountry writes to the
    // account row's labels.
    accountInputView = EXAccountInfoInputView::create();
    passwordInputView = EXAccountInfoInputView::create();
    forgetBtn->setTitle(signInText("login_action_fogotPassword"), platform::UIControlStateNormal);
    forgetBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
    submitButton->setSelectStyle(EXButtonStyles::blueColor);
    submitButton->setCornerRadius(24);
    loginui::layDown(view(), {{logoImageView, 24, 32},
                              {accountInputView, 40, 52},
                              {passwordInputView, 20, 52},
                              {forgetBtn, 12, 22},
                              {submitButton, 40, 48},
                              {tipsLabel, 28, 18}});

    // With no preferred region the labels and countryCode keep their earlier values until the user
    // picks one.
    if (auto region = EXAppConfigManager::shared()->preferredRegion()) fillCountry(*region);
    accountInputView->leftPartClick = [weak] {
        if (auto s = weak.lock()) s->countryCodeAction();
    };
    accountInputView->setPlaceholder(signInText("common_tip_inputPhoneOrMail"));
    passwordInputView->setPlaceholder(signInText("register_tip_inputPassword"));
    accountInputView->showClearButton = true;
    passwordInputView->security = true;
    passwordInputView->inputTextField->setSecureTextEntry(true);
    passwordInputView->eyebutton->setHidden(false);
    passwordInputView->showClearButton = true;
    // The brand yellow reads at 1.8:1 as text on white; its text shade does not.
    const auto main1 = Keelbase::ThemeLabel::colorHighlight();
    forgetBtn->setTitleColor(main1, platform::UIControlStateNormal);
    forgetBtn->setTitleColor(main1, platform::UIControlStateHighlighted);
    submitButton->setTitle(signInText("login_action_login"), platform::UIControlStateNormal);

    // Emits once both rows have given a text, then on each change of either with the latest of
    // both, so textsChanged gets them as a pair.
    rx::combineLatest(*accountInputView->textSignal(), *passwordInputView->textSignal())
        .subscribe([weak](const std::tuple<std::string, std::string>& texts) {
            if (auto s = weak.lock()) s->textsChanged(std::get<0>(texts), std::get<1>(texts));
        })
        .disposed(bag_);
    loginui::onTap<EXAccountSignInVc>(submitButton, self, [](EXAccountSignInVc& s) {
        s.submit(s.accountInputView->text(), s.passwordInputView->text());
    });
    loginui::onTap<EXAccountSignInVc>(forgetBtn, self, [](EXAccountSignInVc& s) { s.onFogotPasswordAction(); });
}

void EXAccountSignInVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Read at each appearance, so a saved account replaces what the row held. After a password
    // reset it is the one requestResetStepThree stored. With nothing saved the row is left alone.
    const auto last = XUserDefault::string("mobileNumber");
    if (last && !last->empty() && accountInputView) accountInputView->setTextNotifying(*last);
}

void EXAccountSignInVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    // The keyboard closes with the page.
    for (const auto& row : {accountInputView, passwordInputView})
        if (row && row->inputTextField->isFirstResponder()) row->inputTextField->resignFirstResponder();
}

// The call needs its namespace: inside the class the plain name finds this member first, which
// takes no view.
void EXAccountSignInVc::showLoadingHud() {
    Tradehall::showLoadingHud(view());
}

void EXAccountSignInVc::hideLoadingHud() {
    Tradehall::hideLoadingHud(view());
}

// Keeps what is shown and what is sent in step: codeLabel is the visible dialling code,
// countryCode the one makeSignInContext passes on.
void EXAccountSignInVc::fillCountry(const RegionEntity& region) {
    accountInputView->countryLabel->setText(LanguageTools::isHan() ? region.cnName : region.enName);
    accountInputView->codeLabel->setText(region.dialingCode);
    countryCode = region.dialingCode;
}

void EXAccountSignInVc::countryCodeAction() {
    auto picker = RegionVC::create();
    std::weak_ptr<EXAccountSignInVc> weak = std::static_pointer_cast<EXAccountSignInVc>(shared_from_this());
    // The picked region comes back through this block; if the page is gone by then, the choice is
    // dropped.
    picker->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto s = weak.lock()) s->fillCountry(region);
    };
    Keelbase::KeelbaseAlert::showVc(picker, true, 0.9);
}

void EXAccountSignInVc::textsChanged(const std::string& account, const std::string& password) {
    const auto kind = EXAccountEntryVm::accountKind(account);
    // The left part is touched only when the kind changes: typing on within a phone number leaves
    // it shown, and the first character that turns the text into mail hides it.
    if (kind != loginType) {
        accountInputView->setLeftPartShown(kind == EXAccountSignUpType::phone);
        loginType = kind;
    }
    // Two non-empty texts are enough to enable the button. Their format is not checked here; a
    // refusal by the view model comes back through signInFailed.
    submitButton->setEnabled(!account.empty() && !password.empty());
}

void EXAccountSignInVc::submit(const std::string& account, const std::string& password) {
    // The chosen country stays chosen; an address simply goes without it.
    std::weak_ptr<EXAccountSignInVc> weak = std::static_pointer_cast<EXAccountSignInVc>(shared_from_this());
    // The texts are copied into the block, so edits made during the captcha do not change what is
    // submitted. If the captcha is not passed or the page is gone, the attempt ends with nothing
    // sent.
    EXCaptchaMananger::shared().captchaThenLoginSubmit([weak, account, password](bool passed) {
        if (auto s = weak.lock(); s && passed) s->makeSignInContext(account, password);
    });
}

void EXAccountSignInVc::makeSignInContext(const std::string& account, const std::string& password) {
    // countryCode is read here, after the captcha, and goes through sentCode together with the
    // account, so the page need not clear it for a mail address.
    vm->signIn(account, password, EXAccountEntryVm::sentCode(account, countryCode));
}

void EXAccountSignInVc::signInFailed(EXAccountEntryVm::Refusal refusal) {
    // A password refusal points to the password row and the other kinds fall to the account row;
    // none is sorted out before either row is marked.
    const auto& row = refusal == EXAccountEntryVm::Refusal::password ? passwordInputView : accountInputView;
    if (refusal == EXAccountEntryVm::Refusal::none) return;
    row->inputTextField->becomeFirstResponder();
    row->hintLine->setBackgroundColor(platform::UIColor::redColor());
}

void EXAccountSignInVc::onFogotPasswordAction() {
    auto nav = navigationController();
    if (!nav) return;
    // Each tap starts a new reset chain with its own context, in which only the type is set here,
    // so the account typed on this page is not carried over. create moves it into a shared_ptr,
    // the object in which the reset steps then store the account and token.
    EXAccountContext context{.type = EXAccountContextType::reset};
    nav->pushViewController(EXAccountPasswordVc::create(EXAccountPasswordIntent::forgot, context), true);
}

}  // namespace Tradehall
