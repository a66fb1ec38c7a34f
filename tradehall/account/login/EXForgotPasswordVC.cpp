/*
 * Takes a user through a password reset on two screens that share no state beyond a copied account
 * context. The first sends an account through the captcha to its view model, which calls back to
 * have the code fields revealed and calls back again once the codes are accepted; that second call
 * pushes the next screen. The second screen judges a new password as it is typed, sends it, and
 * returns to the root of the stack when its model reports the end. Handlers reach the screens
 * through weak pointers, so a late answer to a closed screen does nothing.
 */
#include "tradehall/account/login/EXForgotPasswordVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"

namespace Tradehall {

namespace {

std::string resetText(const char* key) {
    return Keelbase::localized(key);
}

// Runs a screen's method each time the user edits the field. The screen owns the field and the
// field's input keeps the handler, so a strong pointer here would close a cycle and the screen
// would never be freed.
template <typename Screen>
void onEdit(const std::shared_ptr<EXBasicTextField>& field, const std::shared_ptr<Screen>& owner,
            void (Screen::*action)()) {
    std::weak_ptr<Screen> weak = owner;
    field->input()->addTarget(
        [weak, action](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) ((*s).*action)();
        },
        platform::UIControlEventEditingChanged);
}

}  // namespace

std::shared_ptr<EXForgotPasswordVC> EXForgotPasswordVC::create(EXAccountContext context) {
    return std::make_shared<EXForgotPasswordVC>(std::move(context));
}

EXForgotPasswordVC::EXForgotPasswordVC(EXAccountContext context)
    : vm(EXAccountPasswordVcViewModel::create(EXAccountPasswordIntent::forgot,
                                              std::make_shared<EXAccountContext>(std::move(context)))) {}

void EXForgotPasswordVC::showLoadingHud() {
    // The qualified name is needed: inside this class a bare showLoadingHud finds the member,
    // which takes no view.
    Tradehall::showLoadingHud(view());
}

void EXForgotPasswordVC::hideLoadingHud() {
    Tradehall::hideLoadingHud(view());
}

// The code to start with: the one saved under "countryNumber", else the first allowed region's. A
// saved empty string counts as nothing saved. With no saved code and no allowed region the result
// is nullopt, which viewDidLoad shows as an empty button title.
std::optional<std::string> EXForgotPasswordVC::defaultDialingCode() {
    if (auto saved = XUserDefault::string("countryNumber"); saved && !saved->empty()) return saved;
    const auto allowed = CountryList::allowedRegions();
    if (allowed.empty()) return std::nullopt;
    return allowed.front().dialingCode;
}

void EXForgotPasswordVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
}

void EXForgotPasswordVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // shared_from_this works once a shared_ptr owns the screen, so instances have to come from
    // create() and this wiring cannot move into the constructor.
    auto self = std::static_pointer_cast<EXForgotPasswordVC>(shared_from_this());
    std::weak_ptr<EXForgotPasswordVC> weak = self;
    vm->loadingHost = std::static_pointer_cast<LoadingHudHost>(self);
    vm->onVerificationAsked = [weak](bool googleAuth) {
        if (auto s = weak.lock()) s->showVerification(googleAuth);
    };
    // The next screen takes the context by value and wraps its own copy, so later changes to this
    // screen's context do not reach it. Nothing is pushed when the screen is gone or sits in no
    // navigation stack.
    vm->onResetStepPassed = [weak] {
        auto s = weak.lock();
        auto nav = s ? s->navigationController() : nullptr;
        if (nav) nav->pushViewController(EXForgotResetPasswordVC::create(*s->vm->accountContext), true);
    };
    // The verification's request shows the indicator as the account's does.
    vm->verifying.asObservable()
        .subscribe([weak](bool verifying) {
            if (auto s = weak.lock()) verifying ? s->showLoadingHud() : s->hideLoadingHud();
        })
        .disposed(bag_);
    auto title = loginui::label(Keelbase::UIFontEx::bold(28), "bText1", resetText("login_action_fogotPassword"));
    auto hint = loginui::label(Keelbase::UIFontEx::regular(14), "bText2", resetText("password_reset_tips"));
    threeVDataSource = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
    // The first title has to agree with inputType's initial value, email, because item 0 is
    // selected at the end of this method.
    threeVDataSource->titles = {resetText("email"), resetText("phone")};
    threeVDataSource->titleNormalFont = Keelbase::UIFontEx::bold(16);
    threeVDataSource->titleSelectedFont = Keelbase::UIFontEx::bold(16);
    threeVDataSource->titleNormalColor = Keelbase::UIColorEx().named("bText2");
    threeVDataSource->titleSelectedColor = Keelbase::UIColorEx().named("bText1");
    threeVDataSource->isItemSpacingAverageEnabled = false;
    threeV = segmentedtitle::SegmentedTitleView::create({0, 0, 335, 44});
    threeV->setDataSource(threeVDataSource);
    auto line = segmentedtitle::SegmentedIndicatorView::make<segmentedtitle::SegmentedIndicatorLineView>();
    line->indicatorColor = Keelbase::UIColorEx().named("bButton");
    threeV->setIndicators({line});
    threeV->delegate = self;
    emailTF->setPlaceholderText(resetText("toast_no_email"), 14);
    phoneTF->setPlaceholderText(resetText("userinfo_tip_inputPhone"), 14);
    codeTF->setPlaceholderText(resetText("personal_tip_inputMailCode"), 14);
    googleTF->setPlaceholderText(resetText("safety_text_googleAuth"), 14);
    sendCodeBtn->setTitle(resetText("login_action_resendCode"), platform::UIControlStateNormal);
    // The brand yellow reads at 1.8:1 as text on white; its text shade does not.
    sendCodeBtn->setTitleColor(Keelbase::UIColorEx().named("label.colorHighlight"), platform::UIControlStateNormal);
    for (const auto& b : {submitBtn, verifyBtn}) {
        b->setSelectStyle(EXButtonStyles::blueColor);
        b->setCornerRadius(24);
    }
    submitBtn->setTitle(resetText("common_action_next"), platform::UIControlStateNormal);
    verifyBtn->setTitle(resetText("confirm"), platform::UIControlStateNormal);
    regionLeftView->setTitleColor(Keelbase::UIColorEx().named("bText1"), platform::UIControlStateNormal);

    auto phoneRow = loginui::phoneRow(regionLeftView, phoneTF);
    // Each entry gives a view, the gap above it and, where fixed, its height. showVerification
    // later ties submitBtn to emailTF's bottom edge, so these two must stay neighbours in this
    // order.
    loginui::layDown(contentView(), {{title, 40},
                                     {hint, 9},
                                     {threeV, 60, 44},
                                     {emailTF, 20, 48},
                                     {submitBtn, 50, 48},
                                     {codeTF, 30, 48},
                                     {googleTF, 10, 48},
                                     {sendCodeBtn, 10, 22},
                                     {verifyBtn, 20, 48}});
    // phoneRow is absent from the list above because it shares emailTF's place; didSelectedItemAt
    // decides which of the two shows.
    loginui::takeTurnsWith(phoneRow, emailTF, contentView());
    // Hidden views keep their constraints, so the verification fields are already placed and
    // showVerification has only to reveal them.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{codeTF, googleTF, sendCodeBtn, verifyBtn})
        v->setHidden(true);

    countryCode = defaultDialingCode();
    regionLeftView->setTitle(countryCode.value_or(""), platform::UIControlStateNormal);
    onEdit<EXForgotPasswordVC>(emailTF, self, &EXForgotPasswordVC::updateSubmitState);
    onEdit<EXForgotPasswordVC>(phoneTF, self, &EXForgotPasswordVC::updateSubmitState);
    // No edit has happened yet, so the button's first state has to be worked out by hand.
    updateSubmitState();
    loginui::onTap<EXForgotPasswordVC>(submitBtn, self, [](EXForgotPasswordVC& s) { s.submit(); });
    loginui::onTap<EXForgotPasswordVC>(sendCodeBtn, self, [](EXForgotPasswordVC& s) { s.vm->sendVerificationCode(); });
    loginui::onTap<EXForgotPasswordVC>(verifyBtn, self, [](EXForgotPasswordVC& s) {
        // Whether googleTF shows is the record of whether an authenticator code was asked for.
        // Hidden gives nullopt, while a field that shows but was left blank gives an empty string,
        // so the model can tell the two apart.
        const auto google = s.googleTF->isHidden() ? std::optional<std::string>() : s.googleTF->input()->text();
        s.vm->requestResetStepTwo(s.codeTF->input()->text(), google);
    });
    loginui::onTap<EXForgotPasswordVC>(regionLeftView, self, [](EXForgotPasswordVC& s) {
        auto picker = RegionVC::create();
        std::weak_ptr<EXForgotPasswordVC> weak = std::static_pointer_cast<EXForgotPasswordVC>(s.shared_from_this());
        // The choice is kept for this screen alone: it changes countryCode and the button's title
        // together but does not write "countryNumber", which the login form does.
        picker->clickRegionCellBlock = [weak](const RegionEntity& region) {
            auto screen = weak.lock();
            if (!screen) return;
            screen->countryCode = region.dialingCode;
            screen->regionLeftView->setTitle(region.dialingCode, platform::UIControlStateNormal);
        };
        Keelbase::KeelbaseAlert::showVc(picker, true, 0.9);
    });
    // The titles were filled in after the view was created, so it has to load them before an item
    // can be selected.
    threeV->reloadData();
    threeV->selectItemAt(0);
}

// Takes the input type from the title's text and not from its index, so the titles may change
// order without a change here. An index outside the list, or a title that matches neither word,
// leaves the fields and the type as they were.
void EXForgotPasswordVC::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    const auto& titles = threeVDataSource->titles;
    if (index < 0 || index >= static_cast<int>(titles.size())) return;
    const auto& title = titles[static_cast<std::size_t>(index)];
    if (title.find(resetText("phone")) != std::string::npos) {
        inputType = EXLoginAndRegisterInputType::phone;
    } else if (title.find(resetText("email")) != std::string::npos) {
        inputType = EXLoginAndRegisterInputType::email;
    } else {
        return;
    }
    const bool phone = inputType == EXLoginAndRegisterInputType::phone;
    emailTF->setHidden(phone);
    // The superview is the phone row, so the dialling code button is hidden and shown together
    // with the number field. This needs the row to have been laid out first, as viewDidLoad does
    // before it selects an item.
    phoneTF->superview()->setHidden(!phone);
    // The other field's text now counts, and switching raises no edit event that would judge it.
    updateSubmitState();
}

// Judges just the field that shows. A valid address left in the e-mail field does not enable the
// button while the phone tab is chosen.
void EXForgotPasswordVC::updateSubmitState() {
    const bool phone = inputType == EXLoginAndRegisterInputType::phone;
    submitBtn->setEnabled(phone ? Keelbase::isPhone(phoneTF->input()->text()) : Keelbase::isEmail(emailTF->input()->text()));
}

// Sends the account for the first step once the captcha has passed. The type, account and dialling
// code are read before the captcha starts, so switching tabs or editing a field while it is open
// does not alter what is sent.
void EXForgotPasswordVC::submit() {
    const bool phone = inputType == EXLoginAndRegisterInputType::phone;
    const std::string account = trimmedAccount(phone ? phoneTF->input()->text() : emailTF->input()->text());
    const auto code = countryCode;
    std::weak_ptr<EXForgotPasswordVC> weak = std::static_pointer_cast<EXForgotPasswordVC>(shared_from_this());
    EXCaptchaMananger::shared().captchaThenLoginSubmit([weak, phone, account, code](bool passed) {
        auto s = weak.lock();
        // A captcha that was not passed ends here with no request, and the form stays as it was
        // for another try.
        if (!s || !passed) return;
        // Only a phone account takes the dialling code.
        s->vm->updateSignType(phone ? EXAccountSignUpType::phone : EXAccountSignUpType::mail);
        s->vm->requestResetStepOne(account, code);
    });
}

void EXForgotPasswordVC::showVerification(bool googleAuth) {
    // The account's step is done: its button gives its place to the code's fields.
    submitBtn->setHidden(true);
    // Hiding the button does not free its space, so its gap and height are set to zero as well.
    // With the figures from viewDidLoad the code field moves from 50 + 48 + 30 = 128 below the
    // e-mail field to 30 below it.
    constraints::updateConstraints(submitBtn, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(emailTF).bottom()).offset(0);
        make.height().equalTo(0);
    });
    codeTF->setHidden(false);
    // verifyBtn's handler reads this hidden state back to decide whether to send an authenticator
    // code.
    googleTF->setHidden(!googleAuth);
    sendCodeBtn->setHidden(false);
    verifyBtn->setHidden(false);
    // Reads the type that submit() stored and not inputType, since the user may have changed tabs
    // while the request was under way. The placeholder set in viewDidLoad already suits a mailed
    // code, so mail needs no change.
    if (vm->accountContext->signType == EXAccountSignUpType::phone)
        codeTF->setPlaceholderText(resetText("personal_tip_inputPhoneCode"), 14);
}

std::shared_ptr<EXForgotResetPasswordVC> EXForgotResetPasswordVC::create(EXAccountContext context) {
    return std::make_shared<EXForgotResetPasswordVC>(std::move(context));
}

EXForgotResetPasswordVC::EXForgotResetPasswordVC(EXAccountContext context)
    : vm(EXAccountPasswordVcViewModel::create(EXAccountPasswordIntent::reset,
                                              std::make_shared<EXAccountContext>(std::move(context)))) {}

void EXForgotResetPasswordVC::showLoadingHud() {
    Tradehall::showLoadingHud(view());
}

void EXForgotResetPasswordVC::hideLoadingHud() {
    Tradehall::hideLoadingHud(view());
}

void EXForgotResetPasswordVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
}

void EXForgotResetPasswordVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXForgotResetPasswordVC>(shared_from_this());
    std::weak_ptr<EXForgotResetPasswordVC> weak = self;
    vm->loadingHost = std::static_pointer_cast<LoadingHudHost>(self);
    // Done, or the reset's token expired: back to the root of the login stack.
    vm->onResetFinished = [weak] {
        auto s = weak.lock();
        if (auto nav = s ? s->navigationController() : nullptr) nav->popToRootViewControllerAnimated(true);
    };
    auto title = loginui::label(Keelbase::UIFontEx::bold(28), "bText1", resetText("register_action_setPassword"));
    passwordTF->setPlaceholderText(resetText("register_tip_inputPassword"), 14);
    repeatTF->setPlaceholderText(resetText("register_tip_repeatPassword"), 14);
    rule1V->setStatus(EXPasswordRuleStatus::normal);
    rule1V->setText(resetText("login_6"));
    rule2V->setStatus(EXPasswordRuleStatus::normal);
    rule2V->setText(resetText("login_7"));
    confirmBtn->setSelectStyle(EXButtonStyles::blueColor);
    confirmBtn->setCornerRadius(24);
    confirmBtn->setTitle(resetText("confirm"), platform::UIControlStateNormal);
    loginui::layDown(
        contentView(),
        {{title, 40}, {passwordTF, 40, 48}, {repeatTF, 20, 48}, {rule1V, 10}, {rule2V, 10}, {confirmBtn, 40, 48}});
    // Both fields run the same check, because a change in either one can make or break the match.
    // The casts give the list a single element type.
    for (const auto& field :
         {std::static_pointer_cast<EXBasicTextField>(passwordTF), std::static_pointer_cast<EXBasicTextField>(repeatTF)})
        onEdit<EXForgotResetPasswordVC>(field, self, &EXForgotResetPasswordVC::fieldsChanged);
    // Brings the rule marks and the button in line with the empty fields before the first edit.
    fieldsChanged();
    loginui::onTap<EXForgotResetPasswordVC>(confirmBtn, self, [](EXForgotResetPasswordVC& s) { s.confirm(); });
}

// Judges the first field against the two rules and compares it with the second. The marks speak
// for the first field alone; a repeat that differs shows just as a disabled button.
void EXForgotResetPasswordVC::fieldsChanged() {
    const auto rules = EXPasswordRules::judge(passwordTF->input()->text());
    rule1V->setStatus(rules.length);
    rule2V->setStatus(rules.mixture);
    confirmBtn->setEnabled(rules.allPass() && passwordTF->input()->text() == repeatTF->input()->text());
}

void EXForgotResetPasswordVC::confirm() {
    // The text judged is the text set, blanks and all: the sign-in sends the
    // password as typed, so a trimmed one would never match it again.
    const auto password = passwordTF->input()->text();
    // Checks again what the button's state already implies, so that a direct call to this public
    // method cannot send a password that breaks the rules or differs from its repeat.
    if (!EXPasswordRules::judge(password).allPass() || password != repeatTF->input()->text()) return;
    vm->requestResetStepThree(password);
}

}  // namespace Tradehall
