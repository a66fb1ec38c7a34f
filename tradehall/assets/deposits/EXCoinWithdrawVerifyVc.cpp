/*
 * Asks the user to type a full name and id number and has them checked for one withdrawal. The two
 * fields feed filled_, name and idnumber; a tap passes them to the view model, whose verdict comes
 * back through a callback. A retry verdict keeps the form and shows an error, and any other
 * verdict opens a result page that leads back to the assets. The view model is built on first use,
 * during viewDidLoad, so withdrawID and coin must be set before the view loads.
 */
#include "tradehall/assets/deposits/EXCoinWithdrawVerifyVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/views/alerts/EXFullScreenAlertVc.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;

// Colours only the first occurrence of part, and nothing when part is empty or absent. The search
// yields a byte offset while attributes count UTF-16 units, so the text before the match is
// measured again: in "é3" the digit sits at byte 2 but at unit 1.
void colourFirst(platform::NSMutableAttributedString& text, const std::string& plain, const std::string& part,
                 const std::shared_ptr<platform::UIColor>& colour) {
    const auto at = plain.find(part);
    if (part.empty() || at == std::string::npos) return;
    const auto start = platform::TextUnits::utf16Length(plain.substr(0, at));
    text.addAttributes({.foregroundColor = colour}, {start, platform::TextUnits::utf16Length(part)});
}
}  // namespace

std::shared_ptr<EXVerifyInputView> EXVerifyInputView::create() {
    auto view = std::make_shared<EXVerifyInputView>();
    view->infoTextView = EXTextField::create();
    view->addSubview(view->infoTextView);
    constraints::makeConstraints(view->infoTextView, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Done here and not in a constructor because the delegate is passed as a shared pointer, which
    // does not exist until make_shared has returned. A view made without create() would not
    // enforce its length limit.
    view->infoTextView->input()->setDelegate(view);
    return view;
}

void EXVerifyInputView::configure(const std::string& title, const std::string& placeholder) {
    infoTextView->setEnableTitleModel(true);
    infoTextView->setTitleText(title);
    infoTextView->configPlaceHolder(placeholder);
}

bool EXVerifyInputView::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                                 const std::string& replacement) {
    const auto text = field.text();
    if (text.empty()) return true;
    const auto length = platform::TextUnits::utf16Length(text);
    // Works out the length the edit would leave, in the UTF-16 units that the range uses. With 49
    // units and a limit of 50, replacing 2 units by 3 gives 50 and is allowed; replacing 2 by 4
    // gives 51 and is refused. Capping range.length at the text's length keeps the subtraction
    // from going below zero.
    const auto after = length - std::min(range.length, length) + platform::TextUnits::utf16Length(replacement);
    return after <= static_cast<std::size_t>(maxLenth);
}

EXCoinWithdrawVerifyVc::EXCoinWithdrawVerifyVc() = default;

// Built on the first call and kept, so each caller gets the same bar. It uses shared_from_this(),
// so the screen must already be owned by a shared pointer.
std::shared_ptr<EXNavigation> EXCoinWithdrawVerifyVc::navigation() {
    if (!navigation_) {
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), true);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXCoinWithdrawVerifyVc::largeTitleValueChanged(platform::CGFloat height) {
    // The constraint exists only after viewDidLoad has built the column; an earlier call changes
    // nothing.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXCoinWithdrawVerifyVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    footer = EXCoinWithdrawFooter::create();
    nameInputView = EXVerifyInputView::create();
    idInputView = EXVerifyInputView::create();
    errorMsgView = platform::UIView::create();
    errorMsgLabel = walletLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    // Zero lines means no limit, so a long message wraps instead of being cut.
    errorMsgLabel->setNumberOfLines(0);
    errorMsgView->addSubview(errorMsgLabel);
    constraints::makeConstraints(errorMsgLabel, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // A stack view gives no room to a hidden row, so hiding errorMsgView also closes its gap.
    auto column = platform::UIStackView::create({nameInputView, idInputView, errorMsgView});
    column->setAxis(platform::UILayoutConstraintAxis::vertical);
    column->setSpacing(12);
    auto bar = navigation();
    // The bar is added last and so lies above the column where the two overlap.
    for (const auto& v : std::initializer_list<platform::UIViewPtr>{column, footer, bar}) view()->addSubview(v);
    constraints::makeConstraints(bar, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(bar->fullHeight());
    });
    // Kept apart from the side constraints below because largeTitleValueChanged moves this one
    // later.
    topConstraint_ = constraints::makeConstraints(column, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(bar->fullHeight() + 8);
                     }).front();
    constraints::makeConstraints(column, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    constraints::makeConstraints(footer, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-EXAppUIDefines::bottomSafeAreaInset());
        make.height().equalTo(90);
    });
    bar->setNavtype(NavType::list);
    bar->middleTitle()->setText(localized("common_text_identify"));
    std::weak_ptr<EXCoinWithdrawVerifyVc> weak = std::static_pointer_cast<EXCoinWithdrawVerifyVc>(shared_from_this());
    // The screen owns the bar and the bar keeps this callback, so a strong capture would keep the
    // screen alive for good.
    bar->customBackCallback = [weak] {
        if (auto self = weak.lock()) self->backToAssets();
    };
    footer->confirmBtn->setTitle(localized("kyc_action_submit"), platform::UIControlStateNormal);
    footer->footerTitle->setHidden(true);
    // The first tap of a burst checks at once; a check in flight holds the
    // button, so one burst never spends two of the three attempts.
    disposeBag_.insert(rx::ui::tap(footer->confirmBtn).throttle(1.0, false).subscribe([weak](const rx::Unit&) {
        auto self = weak.lock();
        if (self && !self->verifyVm().checking()) self->submitCheck();
    }));
    // Runs after the inputs and footer are built, because the callbacks of the view model write to
    // them.
    loadIdentityInfo();
    showCheckError({});
    disposeBag_.insert(rx::combineLatest(rx::Observable<std::string>(rx::ui::text(nameInputView->infoTextView->input())),
                                         rx::Observable<std::string>(rx::ui::text(idInputView->infoTextView->input())))
                           .subscribe([weak](const std::tuple<std::string, std::string>& texts) {
                               auto self = weak.lock();
                               if (!self) return;
                               const auto& [typedName, typedId] = texts;
                               self->filled_ = !typedName.empty() && !typedId.empty();
                               // The copies are taken only when both fields hold text. After one
                               // field is cleared they keep the earlier values, but filled_ is
                               // false then and submitCheck sends nothing.
                               if (self->filled_) {
                                   self->name = typedName;
                                   self->idnumber = typedId;
                               }
                               self->updateSubmit();
                           }));
}

// Depends on both the fields and the running check, so it is called when either of them changes.
void EXCoinWithdrawVerifyVc::updateSubmit() { footer->confirmBtn->setEnabled(filled_ && !verifyVm().checking()); }

// The first call creates the view model and hands it withdrawID and coin; changing those members
// afterwards does not reach it through this method. The callbacks are weak because the screen owns
// the view model that stores them.
EXWithdrawVerifyVm& EXCoinWithdrawVerifyVc::verifyVm() {
    if (!verifyVm_) {
        verifyVm_ = EXWithdrawVerifyVm::create(withdrawID);
        verifyVm_->coin = coin;
        std::weak_ptr<EXCoinWithdrawVerifyVc> weak =
            std::static_pointer_cast<EXCoinWithdrawVerifyVc>(shared_from_this());
        verifyVm_->onIdentity = [weak] {
            if (auto self = weak.lock()) self->fillInputs(self->verifyVm_->identity);
        };
        // The flag passed in is ignored: updateSubmit asks checking() itself and combines it with
        // filled_.
        verifyVm_->onChecking = [weak](bool) {
            if (auto self = weak.lock()) self->updateSubmit();
        };
        verifyVm_->onVerdict = [weak](const EXWithdrawVerifyVm::Verdict& verdict) {
            if (auto self = weak.lock()) self->handleCheckResult(verdict);
        };
    }
    return *verifyVm_;
}

void EXCoinWithdrawVerifyVc::loadIdentityInfo() { verifyVm().loadIdentity(); }

// Sets limits, titles and placeholders but no input text; the identity on record appears only in
// the titles.
void EXCoinWithdrawVerifyVc::fillInputs(const EXIdentityAuthInfoModel& identity) {
    // The titles show the identity on record only masked: the screen asks for it in full.
    const auto nameTitle =
        Keelbase::formatWithArguments(localized("common_text_realnameVerifyTitle"), {identity.displayUserName()});
    const auto idTitle =
        Keelbase::formatWithArguments(localized("common_text_realidVerifyTitle"), {identity.displayIdNumber()});
    // Both limits count UTF-16 units, so a character outside the basic plane uses up two of the 50
    // or 35.
    nameInputView->maxLenth = 50;
    idInputView->maxLenth = 35;
    nameInputView->configure(nameTitle, localized("common_text_realnameVerifyPlaceholder"));
    idInputView->configure(idTitle, localized("common_text_realidVerifyPlaceholder"));
}

void EXCoinWithdrawVerifyVc::submitCheck() {
    // Repeats the button's condition so that a call from elsewhere cannot send an incomplete pair.
    // The result of check() is dropped because the verdict arrives through onVerdict.
    if (!filled_) return;
    (void)verifyVm().check(name, idnumber);
}

void EXCoinWithdrawVerifyVc::handleCheckResult(const EXWithdrawVerifyVm::Verdict& verdict) {
    using Kind = EXWithdrawVerifyVm::Verdict::Kind;
    if (verdict.kind == Kind::retry) return showCheckError(verdict);
    // Every kind other than retry ends the form: passed opens the success page, anything else the
    // failure page.
    showResultPage(verdict.kind == Kind::passed);
}

void EXCoinWithdrawVerifyVc::showResultPage(bool passed) {
    auto page = EXFullScreenAlertVc::create();
    page->alertModel = passed ? EXFullScreenAlertModel::successForAuth() : EXFullScreenAlertModel::failModelForAuth();
    std::weak_ptr<EXCoinWithdrawVerifyVc> weak = std::static_pointer_cast<EXCoinWithdrawVerifyVc>(shared_from_this());
    // Closing the page leaves this screen after a failure as well as after a success, so the user
    // does not return to the form from it.
    page->dismissBlock = [weak] {
        if (auto self = weak.lock()) self->backToAssets();
    };
    page->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    presentViewController(page, false);
}

// Has three outcomes: a verdict not to be told only hides the error row, one without a remaining
// count shows a toast alone, and one with a count shows the toast and fills the row.
void EXCoinWithdrawVerifyVc::showCheckError(const EXWithdrawVerifyVm::Verdict& verdict) {
    if (!verdict.told) {
        errorMsgView->setHidden(true);
        return;
    }
    const std::string message = verdict.messageKey.empty() ? std::string() : localized(verdict.messageKey);
    NetworkUI::shared().showFail(message);
    if (!verdict.remaining) {
        errorMsgView->setHidden(true);
        return;
    }
    const auto remaining = std::to_string(*verdict.remaining);
    const auto plain =
        message + "," + Keelbase::formatWithArguments(localized("common_text_verifyAuthTryTimeDesc"), {remaining});
    auto text = platform::NSMutableAttributedString::create(
        plain, {.foregroundColor = Keelbase::ThemeLabel::colorMedium()});
    colourFirst(*text, plain, "3", Keelbase::ThemeState::fail());
    // With two attempts left, this colours the first "2" in the line; with three left it finds the
    // same "3" as the call above and changes nothing more.
    colourFirst(*text, plain, remaining, Keelbase::ThemeState::fail());
    // Set before the attributed text, since setting a label's text colour afterwards would paint
    // over the coloured digits.
    errorMsgLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    errorMsgLabel->setAttributedText(text);
    errorMsgView->setHidden(false);
}

// Shared end of the bar's back button and the result page, so both leave by the same route.
void EXCoinWithdrawVerifyVc::backToAssets() { popToAssetsOrRoot(navigationController().get()); }

}  // namespace Tradehall
