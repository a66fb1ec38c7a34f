/*
 * Runs the code step's screen: it sets its texts and button by the kind of code and connects the
 * boxes to the model. viewDidLoad builds the views, creates the model, hooks its callbacks and
 * then asks for an SMS or e-mail code. A complete code travels from the group's inputDone to the
 * model's confirm; a refusal comes back as the red error state, a confirmed registration as a push
 * of the password step. Without an account context or a kind, the setup stops after the bare
 * layout.
 */
#include "tradehall/account/login/EXCodeInputVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"

namespace Tradehall {

// The screen must be owned by a shared_ptr, since its callbacks and timer are built from
// shared_from_this. That call does not work in a constructor, so the wiring waits for viewDidLoad.
std::shared_ptr<EXCodeInputVc> EXCodeInputVc::create(std::optional<EXCodeInputType> inputType,
                                                     std::optional<EXAccountContext> accountContext,
                                                     PasswordStepMaker passwordStep) {
    return std::make_shared<EXCodeInputVc>(inputType, std::move(accountContext), std::move(passwordStep));
}

EXCodeInputVc::EXCodeInputVc(std::optional<EXCodeInputType> type, std::optional<EXAccountContext> context,
                             PasswordStepMaker passwordStep)
    : inputType(type), accountContext(std::move(context)), passwordStep_(std::move(passwordStep)) {}

// A scheduled repeating timer is held by the run loop too, so dropping timer_ alone would not stop
// it.
EXCodeInputVc::~EXCodeInputVc() {
    if (timer_) timer_->invalidate();
}

void EXCodeInputVc::layOut() {
    bigTitleLabel_ = loginui::label(Keelbase::UIFontEx::bold(28), "bText1");
    smalltitleLabel_ = loginui::label(Keelbase::UIFontEx::regular(14), "bText2");
    codeGroupView_ = EXCodeGroupView::create();
    actionButton_ = platform::UIButton::create();
    auto actionRow = platform::UIView::create();
    actionRow->addSubview(actionButton_);
    // No right edge is pinned, so the button takes the width of its title instead of the whole
    // row.
    constraints::makeConstraints(
        actionButton_, [&](constraints::ConstraintMaker& make) { make.left().top().bottom().equalTo(actionRow); });
    loginui::layDown(contentView(),
                     {{bigTitleLabel_, 40}, {smalltitleLabel_, 9}, {codeGroupView_, 60, 56}, {actionRow, 24, 20}});
}

void EXCodeInputVc::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // Comes before the early returns, so the views exist even when no model is made.
    layOut();
    if (!accountContext) return;
    const auto& context = *accountContext;
    vm_ = EXCodeInputVm::create(inputType, context);
    // The model may settle on another kind than the one passed in: a phone registration always
    // becomes phoneCode. The switch below must use that result.
    inputType = vm_->kind();
    if (!inputType) return;

    auto self = std::static_pointer_cast<EXCodeInputVc>(shared_from_this());
    std::weak_ptr<EXCodeInputVc> weak = self;
    // The model holds its host weakly, so the screen owning the model makes no cycle.
    vm_->loadingHost = std::static_pointer_cast<LoadingHudHost>(self);
    vm_->onCodeRefused = [weak](const rx::Error&) {
        if (auto s = weak.lock()) s->codeGroupView_->showError();
    };
    // Keeps the confirmed context, which now carries the reply's invitation code flag. With no
    // maker, or one that returns null, nothing is pushed.
    vm_->onPasswordStep = [weak](const EXAccountContext& confirmed) {
        auto s = weak.lock();
        if (!s) return;
        s->accountContext = confirmed;
        auto next = s->passwordStep_ ? s->passwordStep_(confirmed) : nullptr;
        if (auto nav = s->navigationController(); nav && next) nav->pushViewController(next, true);
    };
    switch (*inputType) {
        case EXCodeInputType::phoneCode: {
            vm_->requestCode();
            bigTitleLabel_->setText(Keelbase::localized("personal_tip_inputPhoneCode"));
            // Only the masked number is shown.
            const auto number = context.signType == EXAccountSignUpType::phone ? context.account : std::string();
            // If the account is not a phone sign-in, an empty string is masked instead, so a mail
            // address is not shown as a number.
            smalltitleLabel_->setText(Keelbase::localized("phone_didSendCode_to") + " " +
                                      Keelbase::desensitizedPhone(number));
            actionButton_->setTitle(Keelbase::localized("login_action_resendCode"), platform::UIControlStateNormal);
            startCountDown();
            loginui::onTap<EXCodeInputVc>(actionButton_, self, [](EXCodeInputVc& s) { s.resend(); });
            break;
        }
        case EXCodeInputType::emailCode: {
            vm_->requestCode();
            bigTitleLabel_->setText(Keelbase::localized("personal_tip_inputMailCode"));
            const auto mail = context.signType == EXAccountSignUpType::mail ? context.account : std::string();
            smalltitleLabel_->setText(Keelbase::localized("mail_didSendCode_to") + Keelbase::desensitizedMail(mail));
            actionButton_->setTitle(Keelbase::localized("login_action_resendCode"), platform::UIControlStateNormal);
            startCountDown();
            loginui::onTap<EXCodeInputVc>(actionButton_, self, [](EXCodeInputVc& s) { s.resend(); });
            break;
        }
        // An authenticator code is not sent by anyone, so there is no request and no count-down,
        // and the button pastes instead of resending.
        case EXCodeInputType::gooleCode:
            bigTitleLabel_->setText(Keelbase::localized("safety_text_googleAuth"));
            smalltitleLabel_->setText(Keelbase::localized("please_check_with_google_auth"));
            actionButton_->setTitle(Keelbase::localized("common_action_paste"), platform::UIControlStateNormal);
            loginui::onTap<EXCodeInputVc>(actionButton_, self, [](EXCodeInputVc& s) { s.paste(); });
            break;
    }
    // Text on the page: the link and the grey text shades, not the button faces' colours, which do not read on it.
    actionButton_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    actionButton_->setTitleColor(Keelbase::ThemeLabel::colorDark(), platform::UIControlStateDisabled);
    actionButton_->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium));

    // The relay hands over its current value on subscribing and a {false, ""} on each redraw;
    // testing done.first drops those. The weak capture matters because the screen owns the group,
    // and the group owns the relay that holds this closure.
    codeGroupView_->inputDone
        .subscribe([weak](const std::pair<bool, std::string>& done) {
            auto s = weak.lock();
            if (s && done.first) s->vm_->confirm(done.second);
        })
        .disposed(bag_);
}

// A confirmed code leaves inputDone at {true, code} and the group locked, so this test tells a
// return from the first appearance, when the value is still false.
void EXCodeInputVc::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    // Back from the password step: a fresh, open group.
    if (codeGroupView_ && codeGroupView_->inputDone.value().first) codeGroupView_->resetCode();
}

// Focus waits until the view is on screen, because a field outside a window cannot become first
// responder.
void EXCodeInputVc::viewDidAppear(bool animated) {
    NavCustomVC::viewDidAppear(animated);
    if (auto field = codeGroupView_ ? codeGroupView_->inputTextField.lock() : nullptr) field->becomeFirstResponder();
}

void EXCodeInputVc::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    if (auto field = codeGroupView_ ? codeGroupView_->inputTextField.lock() : nullptr) field->resignFirstResponder();
}

// Stops the previous timer first, so two never count left_ down together. The first tick comes
// after a second and shows 89; the ninetieth brings left_ to 0, stops the timer and opens the
// button.
void EXCodeInputVc::startCountDown() {
    if (timer_) timer_->invalidate();
    left_ = kCountDownSeconds;
    std::weak_ptr<EXCodeInputVc> weak = std::static_pointer_cast<EXCodeInputVc>(shared_from_this());
    timer_ = platform::Timer::scheduledTimer(1.0, true, [weak](platform::Timer& timer) {
        auto s = weak.lock();
        // The timer does not keep the screen alive; a tick that finds it gone ends the timer.
        if (!s) return timer.invalidate();
        --s->left_;
        if (s->left_ <= 0) timer.invalidate();
        s->showCountDown(std::max(s->left_, 0));
    });
}

// The running text is set for the disabled state only, such as "89(s)" joined to the resend text,
// so the normal title is not overwritten while counting.
void EXCodeInputVc::showCountDown(int left) {
    if (left > 0) {
        actionButton_->setEnabled(false);
        actionButton_->setTitle(
            Keelbase::joinedText(std::to_string(left) + "(s)", Keelbase::localized("login_action_resendCode")),
            platform::UIControlStateDisabled);
        return;
    }
    actionButton_->setEnabled(true);
    actionButton_->setTitle(Keelbase::localized("login_action_resendCode"), platform::UIControlStateNormal);
}

void EXCodeInputVc::resend() {
    if (vm_) vm_->requestCode();
    startCountDown();
}

void EXCodeInputVc::showLoadingHud() {
    // The namespace is needed: the member of the same name hides the free function inside this
    // class.
    Tradehall::showLoadingHud(view());
}

void EXCodeInputVc::hideLoadingHud() {
    Tradehall::hideLoadingHud(view());
}

// Replaces the whole text, with an empty one if the pasteboard has no string. The event is sent by
// hand because setting the text does not raise it; through it a pasted "123456" fills the boxes
// and goes on to confirm in one pass.
void EXCodeInputVc::paste() {
    auto field = codeGroupView_->inputTextField.lock();
    if (!field) return;
    field->setText(platform::UIPasteboard::general().string().value_or(""));
    field->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

}  // namespace Tradehall
