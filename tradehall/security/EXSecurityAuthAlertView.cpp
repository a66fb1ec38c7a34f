/*
 * Builds and runs the alert that collects a sent code and, when asked, an authenticator code and
 * an ID number. create registers the builder that makes the subviews, and onCreate then wires the
 * buttons and text signals and starts the resend countdown. The owner sets the flags, texts and
 * callbacks and calls applySettings, which brings visibility, height and the confirm button into
 * line with them. Typing leads to refreshSubmit, confirming goes through submit to didSubmit, and
 * a resend tap reaches codeInputAction. The height sum and the layout code use the same measures
 * and must change together.
 */
#include "tradehall/security/EXSecurityAuthAlertView.hpp"

#include <mutex>

#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kAuthAlertInputHeight = 52;
constexpr platform::CGFloat kAuthAlertGap = 12;

// The alert's interface file: the rows top to bottom, each placed by the view.
void registerSecurityAuthAlertFile() {
    // The flag turns later calls into no-ops, so create can call this for every alert and the
    // builder is still registered once, even from several threads.
    static std::once_flag once;
    std::call_once(once, [] {
        NibBaseView::registerNib("EXSecurityAuthAlertView", [](NibBaseView& owner) {
            // The cast is unchecked, so the name registered above has to stay tied to this class.
            auto& alert = static_cast<EXSecurityAuthAlertView&>(owner);
            auto content = platform::UIView::create();
            alert.topView = platform::UIView::create();
            alert.closeButton = platform::UIButton::create();
            alert.codeInputTitleLabel = platform::UILabel::create();
            alert.codeInputView = EXAccountInfoInputView::create();
            alert.googleCodeView = platform::UIView::create();
            alert.googleCodeInputView = EXAccountInfoInputView::create();
            alert.certifcateCodeView = platform::UIView::create();
            alert.certifcateCodeInputView = EXAccountInfoInputView::create();
            alert.submitButton = EXButton::create();
            alert.topView->addSubview(alert.closeButton);
            // Each optional field sits in a box of its own, so hiding the box hides the field too.
            // layoutSubviews relies on the field being the first subview of its box.
            alert.googleCodeView->addSubview(alert.googleCodeInputView);
            alert.certifcateCodeView->addSubview(alert.certifcateCodeInputView);
            for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
                     alert.topView, alert.codeInputTitleLabel, alert.codeInputView, alert.googleCodeView,
                     alert.certifcateCodeView, alert.submitButton})
                content->addSubview(v);
            return content;
        });
    });
}

}  // namespace

std::shared_ptr<EXSecurityAuthAlertView> EXSecurityAuthAlertView::create() {
    registerSecurityAuthAlertFile();
    auto alert = NibBaseView::create<EXSecurityAuthAlertView>();
    // Both optional flags are still false here, so the starting height is 208. applySettings works
    // it out again once the owner has asked for more inputs.
    alert->setFrame({0, 0, platform::UIScreen::mainScreen().bounds().width(), alert->intrinsicContentSize().height});
    return alert;
}

void EXSecurityAuthAlertView::onCreate() {
    // The buttons and bag_ belong to this alert and hold the closures below; a strong pointer in
    // them would form a cycle and keep the alert alive after it is dismissed.
    std::weak_ptr<EXSecurityAuthAlertView> weak =
        std::static_pointer_cast<EXSecurityAuthAlertView>(shared_from_this());
    setBackgroundColor(Keelbase::UIColorEx().fill6());
    nibView()->setBackgroundColor(platform::UIColor::clearColor());

    closeButton->setTitle("×", platform::UIControlStateNormal);
    closeButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    closeButton->addTarget([weak](platform::UIControl&, const platform::UIEvent*) {
        if (auto self = weak.lock()) self->onCancelAction();
    }, platform::UIControlEventTouchUpInside);
    codeInputTitleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    codeInputTitleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());

    submitButton->setSelectStyle(EXButtonStyles::blueColor);
    submitButton->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    submitButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    submitButton->setTitle(LanguageTools::getString("common_text_btnConfirm"), platform::UIControlStateNormal);
    submitButton->setEnabled(false);
    submitButton->addTarget([weak](platform::UIControl&, const platform::UIEvent*) {
        if (auto self = weak.lock()) self->submit();
    }, platform::UIControlEventTouchUpInside);

    codeInputView->showActionButton = true;
    codeInputView->actionButton->setTitle("", platform::UIControlStateNormal);
    codeInputView->inputTextField->setKeyboardType(platform::UIKeyboardType::numberPad);
    codeInputView->actionButton->addTarget([weak](platform::UIControl&, const platform::UIEvent*) {
        auto self = weak.lock();
        if (!self) return;
        // The button is disabled before the owner is told, so a quick second tap cannot ask for
        // another code. The countdown starts even when codeInputAction is unset.
        self->startCountdown();
        if (self->codeInputAction) self->codeInputAction();
    }, platform::UIControlEventTouchUpInside);

    googleCodeInputView->showActionButton = true;
    googleCodeInputView->actionButton->setTitle(LanguageTools::getString("common_action_paste"),
                                                platform::UIControlStateNormal);
    googleCodeInputView->setPlaceholder(LanguageTools::getString("common_tip_googleAuth"));
    googleCodeInputView->inputTextField->setKeyboardType(platform::UIKeyboardType::numberPad);
    googleCodeInputView->actionButton->addTarget([weak](platform::UIControl&, const platform::UIEvent*) {
        if (auto self = weak.lock()) self->pasteGoogleCode();
    }, platform::UIControlEventTouchUpInside);

    certifcateCodeInputView->setPlaceholder(LanguageTools::getString("personal_tip_inputIdnumber"));

    // The emitted texts are ignored: refreshSubmit reads the fields again, so typing and
    // applySettings share one rule.
    rx::combineLatest(*codeInputView->textSignal(), *googleCodeInputView->textSignal(),
                      *certifcateCodeInputView->textSignal())
        .subscribe([weak](const std::tuple<std::string, std::string, std::string>&) {
            if (auto self = weak.lock()) self->refreshSubmit();
        })
        .disposed(bag_);
    // The owner has just sent the first code.
    startCountdown();
}

// Checks for emptiness, not length or digits. With needGoogle true, code "1" and google "" give
// false; with needGoogle false the same texts pass, because a field that is not required is not
// looked at.
bool EXSecurityAuthAlertView::canSubmit(const std::string& code, const std::string& google,
                                        const std::string& idNumber, bool needGoogle, bool needIdNumber) {
    return !code.empty() && (!needGoogle || !google.empty()) && (!needIdNumber || !idNumber.empty());
}

void EXSecurityAuthAlertView::refreshSubmit() {
    submitButton->setEnabled(canSubmit(codeInputView->text(), googleCodeInputView->text(),
                                       certifcateCodeInputView->text(), needInputGoogleCode,
                                       needInputCertifcateCode));
}

// The flags and texts are plain fields, so setting them changes nothing on screen until this runs.
// The height follows the flags while layoutSubviews follows the hidden state, and the two agree
// only after this call.
void EXSecurityAuthAlertView::applySettings() {
    googleCodeView->setHidden(!needInputGoogleCode);
    certifcateCodeView->setHidden(!needInputCertifcateCode);
    codeInputTitleLabel->setText(codeInputViewTitle.value_or(""));
    codeInputView->setPlaceholder(codeInputViewPlaceholder.value_or(""));
    refreshSubmit();
    setFrame({frame().origin.x, frame().origin.y, frame().size.width, intrinsicContentSize().height});
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// The counting title belongs to the disabled state and the plain one to the normal state, so the
// button shows the right text when it is switched. 0 ends the wait and enables it.
void EXSecurityAuthAlertView::showCount(int seconds) {
    auto& button = *codeInputView->actionButton;
    const std::string resend = LanguageTools::getString("login_action_resendCode");
    if (seconds > 0) {
        button.setEnabled(false);
        button.setTitle(Keelbase::joinedText(std::to_string(seconds) + "(s)", resend),
                        platform::UIControlStateDisabled);
    } else {
        button.setEnabled(true);
        button.setTitle(resend, platform::UIControlStateNormal);
    }
}

void EXSecurityAuthAlertView::startCountdown() {
    // Replacing the bag drops the earlier timer; otherwise two of them would write to the same
    // button after a restart.
    countdownBag_ = rx::DisposeBag();
    // Disabled at once: the first tick is a second away.
    showCount(kCountdownFrom + 1);
    std::weak_ptr<EXSecurityAuthAlertView> weak =
        std::static_pointer_cast<EXSecurityAuthAlertView>(shared_from_this());
    // Ticks count from 0, so 90 of them show 89 - 0 = 89 down to 89 - 89 = 0. One tick fewer would
    // stop at 1 and leave the button disabled.
    rx::Observable<long long>::interval(1.0)
        .take(kCountdownFrom + 1)
        .subscribe([weak](const long long& tick) {
            if (auto self = weak.lock()) self->showCount(kCountdownFrom - static_cast<int>(tick));
        })
        .disposed(countdownBag_);
}

void EXSecurityAuthAlertView::submit() {
    // This method is public, so the confirm rule is enforced here through the button's state as
    // well as by the tap. The alert stays up afterwards; closing it is left to the owner.
    if (!submitButton->isEnabled() || !didSubmit) return;
    didSubmit(codeInputView->text(), googleCodeInputView->text(), certifcateCodeInputView->text());
}

void EXSecurityAuthAlertView::pasteGoogleCode() {
    // A pasteboard without text yields "", which then replaces what was typed.
    googleCodeInputView->setTextNotifying(platform::UIPasteboard::general().string().value_or(""));
}

void EXSecurityAuthAlertView::onCancelAction() {
    Keelbase::KeelbaseAlert::dismiss();
}

void EXSecurityAuthAlertView::activateInput() {
    codeInputView->inputTextField->becomeFirstResponder();
}

platform::CGSize EXSecurityAuthAlertView::intrinsicContentSize() const {
    // Title bar 44, label 20 and code field 52 make 116, and the button with its margins adds 92:
    // 208 in all. Each optional input adds 12 + 52 = 64, so both give 336.
    platform::CGFloat h = 44 + 20 + kAuthAlertInputHeight;
    if (needInputGoogleCode) h += kAuthAlertGap + kAuthAlertInputHeight;
    if (needInputCertifcateCode) h += kAuthAlertGap + kAuthAlertInputHeight;
    h += 24 + 44 + 24;
    return {platform::UIViewNoIntrinsicMetric, h};
}

void EXSecurityAuthAlertView::layoutSubviews() {
    NibBaseView::layoutSubviews();
    const auto w = bounds().size.width;
    // Clamped so that a layout pass before the view has a real width does not produce negative
    // widths.
    const platform::CGFloat inner = std::max<platform::CGFloat>(0, w - 40);
    topView->setFrame({0, 0, w, 44});
    closeButton->setFrame({w - 44, 0, 44, 44});
    codeInputTitleLabel->setFrame({20, 44, inner, 20});
    platform::CGFloat y = 64;
    codeInputView->setFrame({20, y, inner, kAuthAlertInputHeight});
    y += kAuthAlertInputHeight;
    // Hidden boxes take no space: y moves on only for shown ones, so the ID box slides up when the
    // authenticator box is hidden.
    for (const auto& box : {googleCodeView, certifcateCodeView}) {
        if (box->isHidden()) continue;
        box->setFrame({20, y + kAuthAlertGap, inner, kAuthAlertInputHeight});
        box->subviews().front()->setFrame({0, 0, inner, kAuthAlertInputHeight});
        y += kAuthAlertGap + kAuthAlertInputHeight;
    }
    submitButton->setFrame({20, y + 24, inner, 44});
    submitButton->setCornerRadius(22);
    // Only the top corners are rounded, refreshed with every layout.
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 14);
}

}  // namespace Tradehall
