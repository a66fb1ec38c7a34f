#include "tradehall/account/login/EXAccountSignUpVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/identity/EXRealNameModels.hpp"
#include "tradehall/account/login/EXAccountActionVc.hpp"
#include "tradehall/account/login/EXAccountCodeStep.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"

namespace Tradehall {

namespace {

std::string signUpText(const char* key) {
    return Keelbase::localized(key);
}

}  // namespace

void EXAccountSignUpVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto self = std::static_pointer_cast<EXAccountSignUpVc>(shared_from_this());
    std::weak_ptr<EXAccountSignUpVc> weak = self;
    bindModel(self);
    phoneInputView = EXAccountInfoInputView::create();
    mailInputView = EXAccountInfoInputView::create();
    layOutViews();
    styleViews(weak);
    bindActions(self);
}

void EXAccountSignUpVc::bindModel(const std::shared_ptr<EXAccountSignUpVc>& self) {
    std::weak_ptr<EXAccountSignUpVc> weak = self;
    vm->loadingHost = std::static_pointer_cast<LoadingHudHost>(self);
    vm->onCodeStep = [weak](const EXAccountContext& context, const std::optional<EXLoginEntity>&) {
        if (auto s = weak.lock()) pushAccountCodeStep(s->navigationController(), context, {});
    };
    vm->onAlreadyRegistered = [weak] {
        auto s = weak.lock();
        if (!s) return;
        std::weak_ptr<EXAccountActionVc> container = std::dynamic_pointer_cast<EXAccountActionVc>(s->parentViewController());
        if (container.expired()) return;
        EXLoginFlowUI::shared().confirmAlreadyRegistered([container] {
            if (auto c = container.lock()) c->showSignInPage();
        });
    };
}

void EXAccountSignUpVc::layOutViews() {
    // The two segment titles side by side, each under its tap area.
    auto segments = platform::UIView::create();
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{segmentLeftLabel, segmentRightLabel,
                                                                        segmentLeftButton, segmentRightButton})
        segments->addSubview(v);
    using constraints::ConstraintMaker;
    using constraints::of;
    constraints::makeConstraints(segmentLeftLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(segments);
        segmentLeftBottom = make.bottom().equalTo(segments).constraint();
    });
    constraints::makeConstraints(segmentRightLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(segmentLeftLabel).right()).offset(24);
        segmentRightBottom = make.bottom().equalTo(segments).constraint();
    });
    constraints::makeConstraints(segmentLeftButton,
                                 [&](ConstraintMaker& make) { make.edges().equalTo(segmentLeftLabel); });
    constraints::makeConstraints(segmentRightButton,
                                 [&](ConstraintMaker& make) { make.edges().equalTo(segmentRightLabel); });
    countryCodeView->addSubview(countryCodeLabel);
    countryCodeView->addSubview(arrpowImage);
    constraints::makeConstraints(countryCodeLabel,
                                 [&](ConstraintMaker& make) { make.left().centerY().equalTo(countryCodeView); });
    constraints::makeConstraints(arrpowImage, [&](ConstraintMaker& make) {
        make.left().equalTo(of(countryCodeLabel).right()).offset(6);
        make.centerY().equalTo(countryCodeView);
        make.width().height().equalTo(12);
    });
    submitButton->setSelectStyle(EXButtonStyles::blueColor);
    submitButton->setCornerRadius(24);
    loginui::layDown(view(), {{segments, 40, 40},
                              {countryCodeView, 24, 44},
                              {phoneInputView, 8, 52},
                              {submitButton, 40, 48},
                              {tipsLabel, 28, 18}});
    // The e-mail row takes the phone row's place; one of the two shows.
    view()->addSubview(mailInputView);
    constraints::makeConstraints(
        mailInputView, [&](ConstraintMaker& make) { make.top().left().right().bottom().equalTo(phoneInputView); });

}

void EXAccountSignUpVc::styleViews(const std::weak_ptr<EXAccountSignUpVc>& weak) {
    arrpowImage->setImage(Keelbase::UIImageTheme::themeImageNamed("coins_drop_down"));
    if (auto region = EXAppConfigManager::shared()->defaultRegion())
        countryCodeLabel->setText(EXRealNameRules::regionName(*region) + " " + region->dialingCode);
    countryCodeLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    countryCodeLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    countryCodeView->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto s = weak.lock()) s->onCountryCodeAction();
        }));
    segmentLeftLabel->setText(signUpText("register_action_phone"));
    segmentRightLabel->setText(signUpText("register_action_mail"));
    for (const auto& label : {segmentLeftLabel, segmentRightLabel}) {
        label->setTextColor(Keelbase::ThemeLabel::colorLite());
        label->setAdjustsFontSizeToFitWidth(true);
    }
    view()->setBackgroundColor(Keelbase::ThemeView::bg());

    phoneInputView->setPlaceholder(signUpText("userinfo_tip_inputPhone"));
    phoneInputView->keyboardType = 5;
    phoneInputView->inputTextField->setKeyboardType(platform::UIKeyboardType::phonePad);
    phoneInputView->inputMaxLength = 11;
    phoneInputView->showClearButton = true;
    mailInputView->setPlaceholder(signUpText("safety_tip_inputMail"));
    mailInputView->keyboardType = 7;
    mailInputView->inputTextField->setKeyboardType(platform::UIKeyboardType::emailAddress);
    mailInputView->showClearButton = true;
    // White reads at 1.6:1 on the brand colour; the theme's text on it does not.
    submitButton->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    applyRegistTypes();
    submitButton->setEnabled(false);
    submitButton->setTitle(signUpText("common_action_next"), platform::UIControlStateNormal);

}

void EXAccountSignUpVc::bindActions(const std::shared_ptr<EXAccountSignUpVc>& self) {
    std::weak_ptr<EXAccountSignUpVc> weak = self;
    rx::combineLatest(*phoneInputView->textSignal(), *mailInputView->textSignal(), signUpType.asObservable())
        .subscribe([weak](const std::tuple<std::string, std::string, std::int64_t>& t) {
            auto s = weak.lock();
            if (!s) return;
            const auto& [phone, mail, kind] = t;
            bool enabled = false;
            if (kind == 1) enabled = !mail.empty() && Keelbase::isEmail(mail);
            if (kind == 0) enabled = !phone.empty() && Keelbase::isPhone(phone);
            s->submitButton->setEnabled(enabled);
        })
        .disposed(bag_);
    loginui::onTap<EXAccountSignUpVc>(submitButton, self, [](EXAccountSignUpVc& s) {
        const auto phone = s.phoneInputView->text();
        const auto mail = s.mailInputView->text();
        const auto kind = s.signUpType.value();
        std::weak_ptr<EXAccountSignUpVc> weakScreen = std::static_pointer_cast<EXAccountSignUpVc>(s.shared_from_this());
        EXCaptchaMananger::shared().captchaThenLoginSubmit([weakScreen, phone, mail, kind](bool passed) {
            if (auto screen = weakScreen.lock(); screen && passed) screen->makeSignUpContext(phone, mail, kind);
        });
    });
    loginui::onTap<EXAccountSignUpVc>(segmentLeftButton, self,
                                      [](EXAccountSignUpVc& s) { s.onSegmentLeftButtonAction(); });
    loginui::onTap<EXAccountSignUpVc>(segmentRightButton, self,
                                      [](EXAccountSignUpVc& s) { s.onSegmentRightButtonAction(); });
}

void EXAccountSignUpVc::showLoadingHud() {
    Tradehall::showLoadingHud(view());
}

void EXAccountSignUpVc::hideLoadingHud() {
    Tradehall::hideLoadingHud(view());
}

void EXAccountSignUpVc::applyRegistTypes() {
    auto types = EXAppConfigManager::shared()->cfgModel().registTypes;
    if (types.empty()) types = {"2", "1"};
    if (types.front() == "1") {
        signUpType.accept(0);
        if (types.size() == 1) {
            segmentRightLabel->setHidden(true);
            segmentRightButton->setUserInteractionEnabled(false);
        }
    } else {
        signUpType.accept(1);
        if (types.size() == 1) {
            segmentLeftLabel->setHidden(true);
            segmentLeftButton->setUserInteractionEnabled(false);
        }
    }
    updateSegments();
}

void EXAccountSignUpVc::updateSegments() {
    const bool phone = signUpType.value() == 0;
    phoneInputView->setHidden(!phone);
    mailInputView->setHidden(phone);
    (phone ? mailInputView : phoneInputView)->inputTextField->resignFirstResponder();
    countryCodeView->setHidden(!phone);
    const auto selected = Keelbase::ThemeFont::getFont(selectedFontSize, platform::UIFontWeight::medium);
    const auto unselected = Keelbase::ThemeFont::getFont(unselectedFontSize, platform::UIFontWeight::medium);
    segmentLeftLabel->setFont(phone ? selected : unselected);
    segmentRightLabel->setFont(phone ? unselected : selected);
    segmentLeftLabel->setTextColor(phone ? Keelbase::ThemeLabel::colorLite() : Keelbase::ThemeLabel::colorMedium());
    segmentRightLabel->setTextColor(phone ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite());
    segmentLeftBottom->updateOffset(phone ? 0 : -2);
    segmentRightBottom->updateOffset(phone ? -2 : 0);
}

void EXAccountSignUpVc::onSegmentLeftButtonAction() {
    signUpType.accept(0);
    updateSegments();
}

void EXAccountSignUpVc::onSegmentRightButtonAction() {
    signUpType.accept(1);
    updateSegments();
}

void EXAccountSignUpVc::onCountryCodeAction() {
    auto picker = RegionVC::create();
    std::weak_ptr<EXAccountSignUpVc> weak = std::static_pointer_cast<EXAccountSignUpVc>(shared_from_this());
    picker->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto s = weak.lock())
            s->countryCodeLabel->setText(EXRealNameRules::regionName(region) + region.dialingCode);
    };
    Keelbase::KeelbaseAlert::showVc(picker, true, 0.9);
}

std::string EXAccountSignUpVc::dialingCodeShown() const {
    const auto text = countryCodeLabel->text();
    const auto plus = text.find('+');
    if (plus == std::string::npos) return {};
    const auto digits = text.substr(plus + 1);
    const auto end = digits.find('+');
    const auto code = digits.substr(0, end);
    // A label without a code (the file's own text) gives none, never itself.
    return !code.empty() && Keelbase::isNumber(code) ? "+" + code : std::string();
}

void EXAccountSignUpVc::makeSignUpContext(const std::string& phone, const std::string& mail, std::int64_t kind) {
    vm->signUp(phone, mail, kind, kind == 0 ? dialingCodeShown() : std::string());
}

}  // namespace Tradehall
