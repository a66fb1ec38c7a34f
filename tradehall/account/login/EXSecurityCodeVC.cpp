/*
 * Asks for a verification code and passes it on as soon as the last digit is in. Loading the
 * screen has the view model send a code and starts a countdown, which keeps the resend button off
 * until it ends. The typed or pasted code reaches the pin field's delegate method, which requests
 * a registration or a login depending on the model's current type. An accepted registration comes
 * back through registerTwoSubject and opens the password screen; a refused login empties the
 * boxes. The count, its stopped flag and the published seconds have to change in a fixed order, as
 * showTime reads more than one of them.
 */
#include "tradehall/account/login/EXSecurityCodeVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVM.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/account/login/EXRegisterPasswordVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

std::shared_ptr<EXSecurityCodeVC> EXSecurityCodeVC::initWithViewModel(std::shared_ptr<EXLoginAndRegisterVM> vm) {
    return std::make_shared<EXSecurityCodeVC>(std::move(vm));
}

EXSecurityCodeVC::EXSecurityCodeVC(std::shared_ptr<EXLoginAndRegisterVM> vm) : viewModel(std::move(vm)) {}

// The timer holds the controller weakly, so the controller can go while it is still ticking; this
// stops it at once instead of at its next tick.
EXSecurityCodeVC::~EXSecurityCodeVC() {
    if (timer_) timer_->invalidate();
}

const std::shared_ptr<platform::UILabel>& EXSecurityCodeVC::oneL() {
    if (!oneL_) oneL_ = loginui::label(Keelbase::UIFontEx::bold(28), "bText1", Keelbase::localized("login_8") + "🔑");
    return oneL_;
}

const std::shared_ptr<platform::UILabel>& EXSecurityCodeVC::twoL() {
    if (!twoL_) twoL_ = loginui::label(Keelbase::UIFontEx::regular(14), "bText2");
    return twoL_;
}

// Needs shared_from_this, so the first call must come after a shared_ptr owns the controller, and
// not from the constructor.
const EXPinCodeFieldPtr& EXSecurityCodeVC::pinCodeField() {
    if (!pinCodeField_) {
        pinCodeField_ = EXPinCodeField::create();
        auto self = std::static_pointer_cast<EXSecurityCodeVC>(shared_from_this());
        pinCodeField_->dataSource = self;
        pinCodeField_->delegate = self;
        pinCodeField_->setBorderColor(platform::UIColor::clearColor());
        pinCodeField_->setItemBgColor(Keelbase::UIColorEx().named("bBg2"));
        pinCodeField_->setItemFocusColor(Keelbase::UIColorEx().named("bMain")->colorWithAlphaComponent(0.08));
        pinCodeField_->setItemFocusborderColor(Keelbase::UIColorEx().named("bMain"));
        pinCodeField_->setCornerRadius(12);
        pinCodeField_->setTextFont(Keelbase::UIFontEx::bold(20));
        pinCodeField_->setTextColor(Keelbase::UIColorEx().named("bText1"));
        pinCodeField_->setItemsSpacing(20);
    }
    return pinCodeField_;
}

const std::shared_ptr<platform::UILabel>& EXSecurityCodeVC::timerL() {
    if (!timerL_) {
        timerL_ = loginui::label(Keelbase::UIFontEx::medium(14), "bText1");
        // One line: a wrapping label measured at its last width narrows with
        // each tick until the seconds read "…".
        timerL_->setNumberOfLines(1);
    }
    return timerL_;
}

const std::shared_ptr<platform::UIButton>& EXSecurityCodeVC::resendBtn() {
    if (!resendBtn_) {
        resendBtn_ = loginui::textButton(Keelbase::localized("login_action_resendCode"), "main",
                                         Keelbase::UIFontEx::regular(14));
        // This is the colour seen during the countdown, while showTime keeps the button disabled.
        resendBtn_->setTitleColor(Keelbase::UIColorEx().named("bText2"), platform::UIControlStateDisabled);
    }
    return resendBtn_;
}

const std::shared_ptr<platform::UIButton>& EXSecurityCodeVC::pasteBtn() {
    if (!pasteBtn_)
        pasteBtn_ = loginui::textButton(Keelbase::localized("common_action_paste"), "label.colorHighlight",
                                        Keelbase::UIFontEx::regular(14));
    return pasteBtn_;
}

void EXSecurityCodeVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
}

void EXSecurityCodeVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXSecurityCodeVC>(shared_from_this());
    const auto width = static_cast<int>(platform::UIScreen::mainScreen().bounds().size.width);
    auto timerRow = platform::UIView::create();
    // All three go into the row before any constraint is made, because the constraints tie them to
    // the row and to each other.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{timerL(), resendBtn(), pasteBtn()})
        timerRow->addSubview(v);
    constraints::makeConstraints(
        timerL(), [&](constraints::ConstraintMaker& make) { make.left().top().bottom().equalTo(timerRow); });
    constraints::makeConstraints(resendBtn(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(timerL()).right()).offset(8);
        make.top().bottom().equalTo(timerRow);
    });
    constraints::makeConstraints(pasteBtn(), [&](constraints::ConstraintMaker& make) {
        make.right().top().bottom().equalTo(timerRow);
        // Only a minimum gap: the paste button is held by the right edge, and the free space
        // between the two buttons takes up changes in the width of the seconds.
        make.left().greaterThanOrEqualTo(constraints::of(resendBtn()).right()).offset(10);
    });
    // The box height is worked out in whole points: on a screen 375 wide, (375 - 90) / 6 = 47,
    // with the half point dropped.
    loginui::layDown(contentView(), {{oneL(), 40},
                                     {twoL(), 9},
                                     {pinCodeField(), 80, static_cast<platform::CGFloat>((width - 90) / 6)},
                                     {timerRow, 20, 20}});

    // What the line under the title says depends on where the code went.
    const auto& account = viewModel ? viewModel->account : std::nullopt;
    // Without a model, a code type or an account the line under the title stays empty.
    if (viewModel && viewModel->authCodeType && account) {
        switch (*viewModel->authCodeType) {
            // An authenticator app makes its own codes, so there is nothing to wait for or to send
            // again.
            case EXAuthCodeType::gooleCode:
                twoL()->setText(Keelbase::localized("please_check_with_google_auth"));
                timerL()->setHidden(true);
                resendBtn()->setHidden(true);
                break;
            case EXAuthCodeType::phoneCode:
                // The phone's words end with no space, unlike the mail's: the number would be glued to them.
                twoL()->setText(Keelbase::localized("phone_didSendCode_to") + " " +
                                Keelbase::desensitizedPhone(*account));
                break;
            case EXAuthCodeType::emailCode:
                twoL()->setText(Keelbase::localized("mail_didSendCode_to") + Keelbase::desensitizedMail(*account));
                break;
        }
    }
    if (viewModel) viewModel->sendAuthCode();
    continueCountWithSeconds(kCountDownSeconds);
    startTimer();
    // An unset code type also compares unequal to gooleCode, so the countdown is shown in that
    // case too.
    const bool showsTimer = viewModel && viewModel->authCodeType != EXAuthCodeType::gooleCode;
    // With an authenticator code nothing subscribes to the seconds. showTime would otherwise bring
    // back the timer label that was hidden above.
    if (showsTimer) {
        std::weak_ptr<EXSecurityCodeVC> weak = self;
        leftTime_
            .subscribe([weak](int left) {
                if (auto s = weak.lock()) s->showTime(left);
            })
            .disposed(bag_);
    }
    loginui::onTap<EXSecurityCodeVC>(pasteBtn(), self, [](EXSecurityCodeVC& s) { s.pasteCode(); });
    loginui::onTap<EXSecurityCodeVC>(resendBtn(), self, [](EXSecurityCodeVC& s) { s.resend(); });
    if (viewModel) {
        std::weak_ptr<EXSecurityCodeVC> weak = self;
        // The password screen opens only when the event carries both an account and an entity and
        // no error; anything else is passed over here.
        viewModel->registerTwoSubject
            .subscribe([weak](const EXLoginAndRegisterVM::RegisterTwoEvent& event) {
                auto s = weak.lock();
                const auto& [account, entity, error] = event;
                if (!s || error || !entity || !account) return;
                if (auto nav = s->navigationController())
                    nav->pushViewController(EXRegisterPasswordVC::create(*entity, *account), true);
            })
            .disposed(bag_);
        // A refused code is no use typed again: the boxes empty and keep the
        // keyboard, so the next code goes straight in; the toast says why.
        viewModel->loginTwoRefused
            .subscribe([weak](const rx::Error&) {
                auto s = weak.lock();
                if (!s) return;
                s->pinCodeField()->reset();
                s->pinCodeField()->becomeFirstResponder();
            })
            .disposed(bag_);
    }
}

// Runs on each return to the screen as well, for example when the password screen is popped, so
// the keyboard comes back with it.
void EXSecurityCodeVC::viewDidAppear(bool animated) {
    NavCustomVC::viewDidAppear(animated);
    pinCodeField()->becomeFirstResponder();
}

void EXSecurityCodeVC::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    pinCodeField()->resignFirstResponder();
}

// The stopped flag is cleared before the seconds are published, because showTime reads both. The
// other way round, a restart after a finished count would still look stopped, and the resend
// button would stay on until the next tick.
void EXSecurityCodeVC::continueCountWithSeconds(int seconds) {
    countDownSeconds_ = seconds;
    countDownStopped_.accept(false);
    leftTime_.onNext(seconds);
}

void EXSecurityCodeVC::startTimer() {
    // A timer left over from the last count would go on lowering the same counter, which would
    // then lose two each second.
    if (timer_) timer_->invalidate();
    std::weak_ptr<EXSecurityCodeVC> weak = std::static_pointer_cast<EXSecurityCodeVC>(shared_from_this());
    timer_ = platform::Timer::scheduledTimer(1.0, true, [weak](platform::Timer& timer) {
        auto s = weak.lock();
        if (!s) return timer.invalidate();
        --s->countDownSeconds_;
        // The flag is set before the last value goes out. From 2, the first tick publishes 1 and
        // the timer goes on; the second makes 0, stops the timer, sets the flag and publishes 0,
        // on which showTime turns the resend button on.
        if (s->countDownSeconds_ < 1) {
            timer.invalidate();
            s->countDownStopped_.accept(true);
        }
        s->leftTime_.onNext(s->countDownSeconds_);
    });
}

void EXSecurityCodeVC::showTime(int left) {
    // With 59 left and the count running the label reads "59 s" and resending is off. Zero or a
    // stopped count falls through to the resend state below.
    if (left > 0 && !countDownStopped()) {
        resendBtn()->setEnabled(false);
        timerL()->setHidden(false);
        timerL()->setText(std::to_string(left) + " s");
        return;
    }
    timerStopped();
    resendBtn()->setEnabled(true);
    timerL()->setHidden(true);
}

void EXSecurityCodeVC::timerStopped() {
    resendBtn()->setTitle(Keelbase::localized("login_action_resendCode"), platform::UIControlStateNormal);
}

// Starts a full count again. Publishing its first value at once lets showTime disable the button
// right after the tap, without waiting a second for the timer.
void EXSecurityCodeVC::resend() {
    if (viewModel) viewModel->sendAuthCode();
    continueCountWithSeconds(kCountDownSeconds);
    startTimer();
}

void EXSecurityCodeVC::pasteCode() {
    const auto text = platform::UIPasteboard::general().string().value_or("");
    // The field takes it whole or not at all, and reports it even when unchanged.
    pinCodeField()->set(text);
}

// The pin field's delegate call, an overload of the accessor with the same name. It returns for
// partial input, so the request goes out with the last digit and needs no button. The size is in
// bytes, which equals the number of digits for plain 0 to 9.
void EXSecurityCodeVC::pinCodeField(EXPinCodeField& field, const std::string& text) {
    if (static_cast<int>(text.size()) != numberOfDigits_) return;
    // The keyboard is put away before the request starts, and also when there is no model to send
    // it.
    field.resignFirstResponder();
    if (!viewModel) return;
    auto host = std::static_pointer_cast<EXSecurityCodeVC>(shared_from_this());
    // Any type other than register_ is handled as a login, and only the login passes on
    // web3BindCode. Both requests get this screen as the host for the loading indicator.
    if (viewModel->currentType == EXLoginAndRegisterType::register_) {
        viewModel->requestRegister(text, host);
    } else {
        viewModel->requestLogin(text, viewModel->web3BindCode, host);
    }
}

void EXSecurityCodeVC::showLoadingHud() {
    Keelbase::makeLoading(*view());
}

void EXSecurityCodeVC::hideLoadingHud() {
    Keelbase::hideProgressHUD(*view(), true);
}

}  // namespace Tradehall
