#include "tradehall/assets/deposits/EXCoinWithdrawVerifyVc.hpp"

#include <cctype>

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
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/views/alerts/EXFullScreenAlertVc.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;

// A decimal integer: an optional sign, then digits only.
std::optional<long long> readCount(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (std::size_t j = i; j < text.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(text[j]))) return std::nullopt;
    try {
        return std::stoll(text);
    } catch (...) {
        return std::nullopt;
    }
}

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
    constraints::makeConstraints(view->infoTextView, [&](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.height().equalTo(90);
    });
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
    const auto after = length - std::min(range.length, length) + platform::TextUnits::utf16Length(replacement);
    return after <= static_cast<std::size_t>(maxLenth);
}

EXCoinWithdrawVerifyVc::EXCoinWithdrawVerifyVc() = default;

std::shared_ptr<EXNavigation> EXCoinWithdrawVerifyVc::navigation() {
    if (!navigation_) {
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), true);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXCoinWithdrawVerifyVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXCoinWithdrawVerifyVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    footer = EXCoinWithdrawFooter::create();
    nameInputView = EXVerifyInputView::create();
    idInputView = EXVerifyInputView::create();
    errorMsgView = platform::UIView::create();
    errorMsgLabel = walletLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    errorMsgLabel->setNumberOfLines(0);
    errorMsgView->addSubview(errorMsgLabel);
    constraints::makeConstraints(errorMsgLabel, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto column = platform::UIStackView::create({nameInputView, idInputView, errorMsgView});
    column->setAxis(platform::UILayoutConstraintAxis::vertical);
    column->setSpacing(12);
    auto bar = navigation();
    for (const auto& v : std::initializer_list<platform::UIViewPtr>{column, footer, bar}) view()->addSubview(v);
    constraints::makeConstraints(bar, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(bar->fullHeight());
    });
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
    bar->customBackCallback = [weak] {
        if (auto self = weak.lock()) self->backToAssets();
    };
    footer->confirmBtn->setTitle(localized("kyc_action_submit"), platform::UIControlStateNormal);
    footer->footerTitle->setHidden(true);
    // The first tap of a burst checks at once; a check in flight holds the
    // button, so one burst never spends two of the three attempts.
    disposeBag_.insert(rx::ui::tap(footer->confirmBtn).throttle(1.0, false).subscribe([weak](const rx::Unit&) {
        auto self = weak.lock();
        if (self && !self->checking) self->submitCheck();
    }));
    loadIdentityInfo();
    showCheckError("", "");
    disposeBag_.insert(rx::combineLatest(rx::Observable<std::string>(rx::ui::text(nameInputView->infoTextView->input())),
                                         rx::Observable<std::string>(rx::ui::text(idInputView->infoTextView->input())))
                           .subscribe([weak](const std::tuple<std::string, std::string>& texts) {
                               auto self = weak.lock();
                               if (!self) return;
                               const auto& [typedName, typedId] = texts;
                               self->filled_ = !typedName.empty() && !typedId.empty();
                               if (self->filled_) {
                                   self->name = typedName;
                                   self->idnumber = typedId;
                               }
                               self->updateSubmit();
                           }));
}

void EXCoinWithdrawVerifyVc::updateSubmit() { footer->confirmBtn->setEnabled(filled_ && !checking); }

void EXCoinWithdrawVerifyVc::loadIdentityInfo() {
    std::weak_ptr<EXCoinWithdrawVerifyVc> weak = std::static_pointer_cast<EXCoinWithdrawVerifyVc>(shared_from_this());
    disposeBag_.insert(mapModel<EXIdentityAuthInfoModel>(
                           NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::securityAuthInfo()))
                           .subscribe(
                               [weak](const EXIdentityAuthInfoModel& identity) {
                                   if (auto self = weak.lock()) self->fillInputs(identity);
                               },
                               [weak](const rx::Error&) {
                                   if (auto self = weak.lock()) self->fillInputs(self->userModel);
                               }));
}

void EXCoinWithdrawVerifyVc::fillInputs(const EXIdentityAuthInfoModel& identity) {
    userModel = identity;
    // The titles show the identity on record only masked: the screen asks for it in full.
    const auto nameTitle =
        Keelbase::formatWithArguments(localized("common_text_realnameVerifyTitle"), {identity.displayUserName()});
    const auto idTitle =
        Keelbase::formatWithArguments(localized("common_text_realidVerifyTitle"), {identity.displayIdNumber()});
    nameInputView->maxLenth = 50;
    idInputView->maxLenth = 35;
    nameInputView->configure(nameTitle, localized("common_text_realnameVerifyPlaceholder"));
    idInputView->configure(idTitle, localized("common_text_realidVerifyPlaceholder"));
}

void EXCoinWithdrawVerifyVc::submitCheck() {
    if (checking || !filled_) return;
    checking = true;
    updateSubmit();
    std::weak_ptr<EXCoinWithdrawVerifyVc> weak = std::static_pointer_cast<EXCoinWithdrawVerifyVc>(shared_from_this());
    auto done = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->checking = false;
        self->updateSubmit();
    };
    disposeBag_.insert(mapModel<EXCheckAuthInfoModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                                          AppAPIEndPoint::securityAuthCheck(idnumber, name, withdrawID)))
                           .subscribe(
                               [weak, done](const EXCheckAuthInfoModel& reply) {
                                   done();
                                   if (auto self = weak.lock()) self->handleCheckResult(reply);
                               },
                               [done](const rx::Error&) { done(); }));
}

void EXCoinWithdrawVerifyVc::handleCheckResult(const EXCheckAuthInfoModel& reply) {
    if (reply.result == "3") {
        showResultPage(false);
    } else if (reply.result == "0") {
        showResultPage(true);
    } else {
        showCheckError(reply.reqNum, reply.result);
    }
}

void EXCoinWithdrawVerifyVc::showResultPage(bool passed) {
    auto page = EXFullScreenAlertVc::create();
    page->alertModel = passed ? EXFullScreenAlertModel::successForAuth() : EXFullScreenAlertModel::failModelForAuth();
    std::weak_ptr<EXCoinWithdrawVerifyVc> weak = std::static_pointer_cast<EXCoinWithdrawVerifyVc>(shared_from_this());
    page->dismissBlock = [weak] {
        if (auto self = weak.lock()) self->backToAssets();
    };
    page->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    presentViewController(page, false);
}

void EXCoinWithdrawVerifyVc::showCheckError(const std::string& attempts, const std::string& result) {
    if (attempts.empty() || result.empty()) {
        errorMsgView->setHidden(true);
        return;
    }
    const std::string message = result == "1"   ? localized("common_text_verifyAuthNameError")
                                 : result == "2" ? localized("common_text_verifyAuthIdNumberError")
                                                 : std::string();
    NetworkUI::shared().showFail(message);
    const auto used = readCount(attempts);
    if (!used) {
        errorMsgView->setHidden(true);
        return;
    }
    const auto remaining = std::to_string(static_cast<long long>(kAttempts) - *used);
    const auto plain =
        message + "," + Keelbase::formatWithArguments(localized("common_text_verifyAuthTryTimeDesc"), {remaining});
    auto text = platform::NSMutableAttributedString::create(
        plain, {.foregroundColor = Keelbase::ThemeLabel::colorMedium()});
    colourFirst(*text, plain, "3", Keelbase::ThemeState::fail());
    colourFirst(*text, plain, remaining, Keelbase::ThemeState::fail());
    errorMsgLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    errorMsgLabel->setAttributedText(text);
    errorMsgView->setHidden(false);
}

void EXCoinWithdrawVerifyVc::backToAssets() { popToAssetsOrRoot(navigationController().get()); }

}  // namespace Tradehall
