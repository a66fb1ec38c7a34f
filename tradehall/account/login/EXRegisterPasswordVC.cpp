/*
 * Collects the password and an optional invitation code for a registration and hands both to the
 * password model. Each edit goes through passwordChanged, which judges the text, colours the two
 * rule lines and decides whether the submit button is on. Submitting turns the button off while
 * the request runs, and a refusal comes back through passwordChanged to turn it on again. The
 * controls are built on first use, so any method may ask for them first.
 */
#include "tradehall/account/login/EXRegisterPasswordVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

std::shared_ptr<EXRegisterPasswordVC> EXRegisterPasswordVC::create(EXRegistTwoEntity entity,
                                                                   std::optional<std::string> account) {
    return std::make_shared<EXRegisterPasswordVC>(std::move(entity), std::move(account));
}

namespace {

// A missing account becomes an empty string in the context; submit checks the optional itself and
// sends nothing in that case.
std::shared_ptr<EXAccountContext> registrationOf(const EXRegistTwoEntity& entity,
                                                 const std::optional<std::string>& account) {
    auto context = std::make_shared<EXAccountContext>(EXAccountContext{.type = EXAccountContextType::regist});
    context->account = account.value_or("");
    context->invitationCode_required = entity.invitationCode_required;
    return context;
}

}  // namespace

// The model is built from the members, not the parameters, which have been moved from by then.
// This holds because registTwoEntity and account are declared before vm in the class: members are
// initialised in declaration order, so moving vm above them would make it read unset values.
EXRegisterPasswordVC::EXRegisterPasswordVC(EXRegistTwoEntity entity, std::optional<std::string> acc)
    : registTwoEntity(std::move(entity)),
      account(std::move(acc)),
      vm(EXAccountPasswordVcViewModel::create(EXAccountPasswordIntent::set, registrationOf(registTwoEntity, account))) {}

const std::shared_ptr<EXSecureTextField>& EXRegisterPasswordVC::passwordTF() {
    if (!passwordTF_) {
        passwordTF_ = EXSecureTextField::create();
        passwordTF_->setPlaceholderText(Keelbase::localized("register_tip_inputPassword"), 14);
    }
    return passwordTF_;
}

const std::shared_ptr<EXBasicTextField>& EXRegisterPasswordVC::referralCodeTF() {
    if (!referralCodeTF_) {
        referralCodeTF_ = EXBasicTextField::create();
        referralCodeTF_->setPlaceholderText(Keelbase::localized("invite_code_hint"), 14);
    }
    return referralCodeTF_;
}

const std::shared_ptr<EXPasswordRuleView>& EXRegisterPasswordVC::rule1V() {
    if (!rule1V_) {
        rule1V_ = EXPasswordRuleView::create();
        rule1V_->setStatus(EXPasswordRuleStatus::normal);
        rule1V_->setText(Keelbase::localized("login_6"));
        rule1V_->setPaddings({4, 0, 0, 0});
    }
    return rule1V_;
}

const std::shared_ptr<EXPasswordRuleView>& EXRegisterPasswordVC::rule2V() {
    if (!rule2V_) {
        rule2V_ = EXPasswordRuleView::create();
        rule2V_->setStatus(EXPasswordRuleStatus::normal);
        rule2V_->setText(Keelbase::localized("login_7"));
    }
    return rule2V_;
}

const std::shared_ptr<EXButton>& EXRegisterPasswordVC::submitBtn() {
    if (!submitBtn_) {
        submitBtn_ = EXButton::create();
        submitBtn_->setSelectStyle(EXButtonStyles::blueColor);
        submitBtn_->setCornerRadius(24);
        submitBtn_->setTitle(Keelbase::localized("confirm"), platform::UIControlStateNormal);
    }
    return submitBtn_;
}

void EXRegisterPasswordVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
}

void EXRegisterPasswordVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXRegisterPasswordVC>(shared_from_this());
    auto title = loginui::label(Keelbase::UIFontEx::bold(28), "bText1",
                                Keelbase::localized("register_action_setPassword") + "🔐");
    auto explanation = loginui::label(Keelbase::UIFontEx::regular(14), "bText2", Keelbase::localized("login_5"));
    loginui::layDown(contentView(), {{title, 40},
                                     {explanation, 9},
                                     {passwordTF(), 60, 48},
                                     {rule1V(), 10},
                                     {rule2V(), 10},
                                     {referralCodeTF(), 20, 48},
                                     {submitBtn(), 50, 48}});

    std::weak_ptr<EXRegisterPasswordVC> weak = self;
    vm->loadingHost = std::static_pointer_cast<LoadingHudHost>(self);
    // submit leaves the button off, and this is what brings it back after a refusal.
    // passwordChanged reads vm->inFlight(), so the button returns only if the request no longer
    // counts as running when the callback is made.
    vm->onPasswordRefused = [weak] {
        if (auto s = weak.lock()) s->passwordChanged();
    };
    const auto field = passwordTF()->input();
    field->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->editingChanged(true);
        },
        platform::UIControlEventEditingDidBegin);
    field->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->editingChanged(false);
        },
        platform::UIControlEventEditingDidEnd);
    field->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->passwordChanged();
        },
        platform::UIControlEventEditingChanged);
    // These two calls set the opening state: with an empty field the rule lines are hidden and the
    // button is off, as a `normal` rule does not count as passed.
    editingChanged(false);
    passwordChanged();
    loginui::onTap<EXRegisterPasswordVC>(submitBtn(), self, [](EXRegisterPasswordVC& s) { s.submit(); });
}

void EXRegisterPasswordVC::editingChanged(bool editing) {
    // The rules are hidden only when the field is both empty and not being edited. Tapping the
    // empty field shows them, leaving it with "abc" keeps them, and leaving it empty hides them
    // again.
    const bool show = editing || !passwordTF()->input()->text().empty();
    rule1V()->setHidden(!show);
    rule2V()->setHidden(!show);
}

void EXRegisterPasswordVC::passwordChanged() {
    // With "abcd1234", 8 characters holding letters and digits, both rules pass and the button
    // goes on. With "abcd123" the length is one short, so it stays off whatever the other rule
    // says.
    const auto rules = EXPasswordRules::judge(passwordTF()->input()->text());
    rule1V()->setStatus(rules.length);
    rule2V()->setStatus(rules.mixture);
    // The request state counts too: editing the password while a request is out must not turn the
    // button back on.
    submitBtn()->setEnabled(rules.allPass() && !vm->inFlight());
}

void EXRegisterPasswordVC::submit() {
    const auto password = passwordTF()->input()->text();
    // The rules are not judged again here; the button's enabled state stands for them. The running
    // request is checked as well, so a second call cannot send the registration twice.
    if (!account || password.empty() || vm->inFlight()) return;
    // The button goes off only when the model took the request. If it was turned down at once, the
    // button stays on for another try.
    if (vm->requestConfirmPassword(password, referralCodeTF()->input()->text())) submitBtn()->setEnabled(false);
}

// The indicator is hung on this controller's own view, and hideLoadingHud has to name the same
// view to take it off.
void EXRegisterPasswordVC::showLoadingHud() {
    Keelbase::makeLoading(*view());
}

void EXRegisterPasswordVC::hideLoadingHud() {
    Keelbase::hideProgressHUD(*view(), true);
}

}  // namespace Tradehall
