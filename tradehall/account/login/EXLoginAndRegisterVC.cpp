/*
 * Shows one form that serves both login and registration, each by e-mail or phone. The screen and
 * its view share one view model, which holds the current mode, input type and dialling code and
 * announces changes through subjects. Toggling the mode makes the view rebuild its titles and
 * select the first, which in turn sets the input type and swaps the fields. Submitting goes
 * through the captcha to the view model, and a first step that succeeds pushes the security code
 * screen. State is written before its change is announced, because the handlers read it back.
 */
#include "tradehall/account/login/EXLoginAndRegisterVC.hpp"

#include <random>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXCountryLimitNotice.hpp"
#include "tradehall/account/login/EXForgotPasswordVC.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/account/login/EXSecurityCodeVC.hpp"
#include "tradehall/account/login/EXWalletLoginEntry.hpp"
#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

namespace {

std::string text(const char* key) {
    return Keelbase::localized(key);
}

const char* kWave = "\xF0\x9F\x91\x8B";  // the waving hand

// The dialling code to start with: the last one chosen, else the first allowed region's.
std::optional<std::string> preferredDialingCode() {
    // regionPicked and bind write this key, so the last choice returns when the form is next
    // opened. An empty saved value falls through to the region list.
    if (auto saved = XUserDefault::string("countryNumber"); saved && !saved->empty()) return saved;
    const auto allowed = CountryList::allowedRegions();
    if (allowed.empty()) return std::nullopt;
    return allowed.front().dialingCode;
}

}  // namespace

// Use this and not the constructor alone: build() and bind() call shared_from_this, which needs an
// owning shared_ptr. build() goes first because bind() attaches to the widgets it makes. host is
// still empty when this returns; the screen sets it afterwards.
std::shared_ptr<EXLoginView> EXLoginView::create(std::shared_ptr<EXLoginAndRegisterVM> viewModel) {
    auto view = std::make_shared<EXLoginView>(std::move(viewModel));
    view->build();
    view->bind();
    return view;
}

EXLoginView::EXLoginView(std::shared_ptr<EXLoginAndRegisterVM> viewModel) : vModel(std::move(viewModel)) {}

void EXLoginView::build() {
    oneL = loginui::label(Keelbase::UIFontEx::bold(28), "bText1", text("login_1") + kWave);
    twoL = loginui::label(Keelbase::UIFontEx::regular(14), "bText2", text("login_2"));
    threeVDataSource = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
    threeVDataSource->titleNormalFont = Keelbase::UIFontEx::bold(16);
    threeVDataSource->titleSelectedFont = Keelbase::UIFontEx::bold(16);
    threeVDataSource->titleNormalColor = Keelbase::UIColorEx().named("bText2");
    threeVDataSource->titleSelectedColor = Keelbase::UIColorEx().named("bText1");
    threeVDataSource->itemSpacing = 24;
    threeVDataSource->isItemSpacingAverageEnabled = false;
    threeV = segmentedtitle::SegmentedTitleView::create({0, 0, 335, 44});
    threeV->setDataSource(threeVDataSource);
    auto line = segmentedtitle::SegmentedIndicatorView::make<segmentedtitle::SegmentedIndicatorLineView>();
    line->indicatorColor = Keelbase::UIColorEx().named("bButton");
    threeV->setIndicators({line});
    // The brand yellow reads at 1.8:1 as text on white; its text shade does not.
    forgetPwdBtn =
        loginui::textButton(text("login_action_fogotPassword") + "?", "label.colorHighlight",
                            Keelbase::UIFontEx::regular(14));
    forgetPwdBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
    loginBtn = EXButton::create();
    loginBtn->setSelectStyle(EXButtonStyles::blueColor);
    loginBtn->setCornerRadius(24);
    loginBtn->setTitle(text("login_action_login"), platform::UIControlStateNormal);
    emailTF = EXBasicTextField::create();
    emailTF->setPlaceholderText(text("toast_no_email"), 14);
    emailTF->input()->setKeyboardType(platform::UIKeyboardType::emailAddress);
    phoneTF = EXBasicTextField::create();
    phoneTF->setPlaceholderText(text("userinfo_tip_inputPhone"), 14);
    phoneTF->input()->setKeyboardType(platform::UIKeyboardType::phonePad);
    passwordTF = EXSecureTextField::create();
    passwordTF->setPlaceholderText(text("register_tip_inputPassword"), 14);
    regionLeftView = loginui::textButton("", "bText1", Keelbase::UIFontEx::medium(14));
    regionLeftView->setImage(Keelbase::UIImageTheme::themeImageNamed("public_right_d"), platform::UIControlStateNormal);

    phoneRow = loginui::phoneRow(regionLeftView, phoneTF);
    thirdParty = EXThirdPartyLoginView::create();

    auto self = shared_from_this();
    loginui::layDown(self, {{oneL, 40},
                            {twoL, 8},
                            {threeV, 63, 44},
                            {emailTF, 20, 48},
                            {passwordTF, 20, 48},
                            {forgetPwdBtn, 16, 22},
                            {loginBtn, 40, 48},
                            {thirdParty, 32}});
    // The phone row takes the e-mail field's place; one of the two shows.
    loginui::takeTurnsWith(phoneRow, emailTF, self);
}

void EXLoginView::bind() {
    auto self = std::static_pointer_cast<EXLoginView>(shared_from_this());
    std::weak_ptr<EXLoginView> weak = self;
    threeV->delegate = self;
    vModel->currentType = EXLoginAndRegisterType::login;
    vModel->changeChannelSubject.onNext(EXLoginAndRegisterType::login);
    vModel->countryCode = preferredDialingCode();
    // A default taken from the region list is saved too, so EXForgotPasswordVC::defaultDialingCode
    // then starts from the same code. Without any code the button keeps its empty title and
    // countryCode stays nullopt.
    if (vModel->countryCode) {
        (void)XUserDefault::setObject(platform::Value(*vModel->countryCode), "countryNumber");
        regionLeftView->setTitle(*vModel->countryCode, platform::UIControlStateNormal);
    }
    threeVDataSource->titles = {text("email_login"), text("phone_login")};
    threeV->reloadData();

    // The password field is watched along with the two account fields, because login also depends
    // on it being filled. The element type is spelled out since passwordTF is of a derived type.
    for (const auto& field : std::vector<std::shared_ptr<EXBasicTextField>>{emailTF, phoneTF, passwordTF}) {
        field->input()->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto v = weak.lock()) v->updateButtonState();
            },
            platform::UIControlEventEditingChanged);
    }
    updateButtonState();
    vModel->changeChannelSubject
        .subscribe([weak](EXLoginAndRegisterType mode) {
            if (auto v = weak.lock()) v->modeChanged(mode);
        })
        .disposed(bag_);
    vModel->changeInputTypeSubject
        .subscribe([weak](EXLoginAndRegisterInputType kind) {
            if (auto v = weak.lock()) v->inputTypeChanged(kind);
        })
        .disposed(bag_);
    vModel->loginOrRegisterOneSubject
        .subscribe([weak](const EXLoginAndRegisterVM::StepOneEvent& event) {
            auto v = weak.lock();
            // An event without a mode, or with an error, leaves the user on the form. reply and
            // bindCode are not used here.
            const auto& [mode, reply, bindCode, error] = event;
            if (!v || !mode || error) return;
            auto screen = v->host.lock();
            auto nav = screen ? screen->navigationController() : nullptr;
            // The next screen gets this same view model and not a copy, so it works with the mode
            // and account state set here.
            if (nav) nav->pushViewController(EXSecurityCodeVC::initWithViewModel(v->vModel), true);
        })
        .disposed(bag_);
    loginui::onTap<EXLoginView>(regionLeftView, self, [](EXLoginView& v) { v.openRegionPicker(); });
    loginui::onTap<EXLoginView>(loginBtn, self, [](EXLoginView& v) { v.submit(); });
    loginui::onTap<EXLoginView>(forgetPwdBtn, self, [](EXLoginView& v) {
        auto screen = v.host.lock();
        auto nav = screen ? screen->navigationController() : nullptr;
        // Only the context's type is set; an account already typed into this form is not carried
        // over.
        if (nav) nav->pushViewController(EXForgotPasswordVC::create({.type = EXAccountContextType::reset}), true);
    });
    // The host is looked up at each tap because it is not yet assigned while bind() runs. Both
    // wallet buttons copy this one handler and differ just in the kind they pass.
    const auto wallet = [weak](EXThirdPartyLoginWithAssociateAccountType kind) {
        auto v = weak.lock();
        if (v) walletlogin::walletButtonTapped(v, v->host.lock(), kind);
    };
    thirdParty->onMetamask = [wallet] { wallet(EXThirdPartyLoginWithAssociateAccountType::metamask); };
    thirdParty->onTokenPocket = [wallet] { wallet(EXThirdPartyLoginWithAssociateAccountType::tokenPocket); };
    threeV->selectItemAt(0);
}

// The titles registration offers, from the configured types. An empty list means no restriction
// and gives mail, then phone. Otherwise "1" adds phone and "2" adds mail, in that order whatever
// the list's own: {"2", "1"} gives phone, then mail, and {"2"} gives mail alone. Other values add
// nothing, so the result can be empty.
std::vector<std::string> EXLoginView::registrationTitles() const {
    const auto& types = EXAppConfigManager::shared()->cfgModel().registTypes;
    if (types.empty()) return {text("register_action_mail"), text("register_action_phone")};
    std::vector<std::string> titles;
    const auto has = [&](const char* t) { return std::find(types.begin(), types.end(), t) != types.end(); };
    if (has("1")) titles.push_back(text("register_action_phone"));
    if (has("2")) titles.push_back(text("register_action_mail"));
    return titles;
}

// Dresses the form for the given mode. Registration hides the password field and the
// forgotten-password link, and its titles may differ in number and order from login's, so the
// selection starts again from the first title.
void EXLoginView::modeChanged(EXLoginAndRegisterType mode) {
    const bool registering = mode == EXLoginAndRegisterType::register_;
    forgetPwdBtn->setHidden(registering);
    passwordTF->setHidden(registering);
    twoL->setText(text(registering ? "login_4" : "login_2"));
    oneL->setText(text(registering ? "login_3" : "login_1") + kWave);
    loginBtn->setTitle(text(registering ? "common_action_next" : "login_action_login"), platform::UIControlStateNormal);
    threeVDataSource->titles =
        registering ? registrationTitles() : std::vector<std::string>{text("email_login"), text("phone_login")};
    threeV->reloadData();
    threeV->selectItemAt(0);
    // Called directly so that the input type follows the new first title without relying on the
    // title view to report a selection made from code. Going from phone login to a registration
    // whose first title is mail, this sets the type to email and swaps the fields.
    selectTitle(0);
    if (registering) checkCountryLimit();
    updateButtonState();
}

// Turns a title into an input type and announces it. The title's text decides, because index 0 may
// be mail or phone depending on mode and configuration. An index outside the list, as when no
// titles are offered, changes nothing.
void EXLoginView::selectTitle(int index) {
    const auto& titles = threeVDataSource->titles;
    if (index < 0 || index >= static_cast<int>(titles.size())) return;
    const auto& title = titles[static_cast<std::size_t>(index)];
    const auto contains = [&](const char* key) {
        const auto t = text(key);
        // An empty string is found in every title, so a key with an empty text must not count as a
        // match.
        return !t.empty() && title.find(t) != std::string::npos;
    };
    if (contains("register_action_mail") || contains("email_login")) {
        // Set before the event goes out: inputTypeChanged ends in updateButtonState, which reads
        // this value to choose the field to judge.
        vModel->currentInputType = EXLoginAndRegisterInputType::email;
        vModel->changeInputTypeSubject.onNext(EXLoginAndRegisterInputType::email);
    } else if (contains("register_action_phone") || contains("phone_login")) {
        vModel->currentInputType = EXLoginAndRegisterInputType::phone;
        vModel->changeInputTypeSubject.onNext(EXLoginAndRegisterInputType::phone);
    }
}

// Swaps the account fields and clears the password, so one typed for an e-mail account is not
// carried over to a phone account. The field that gets hidden also loses its placeholder.
void EXLoginView::inputTypeChanged(EXLoginAndRegisterInputType kind) {
    passwordTF->input()->setText("");
    const bool phone = kind == EXLoginAndRegisterInputType::phone;
    emailTF->setHidden(phone);
    emailTF->setPlaceholderText(phone ? std::string() : text("safety_tip_inputMail"), 14);
    phoneRow->setHidden(!phone);
    phoneTF->setPlaceholderText(phone ? text("userinfo_tip_inputPhone") : std::string(), 14);
    if (phone && vModel->currentType == EXLoginAndRegisterType::register_) checkCountryLimit();
    // Clearing the password from code raises no edit event, so the button has to be judged again
    // here.
    updateButtonState();
}

// The button needs a well-formed account in the field that shows and, for login, a password that
// is not empty. With a valid address and no password it is disabled in login but enabled in
// registration, where the password field is hidden.
void EXLoginView::updateButtonState() {
    const bool phone = vModel->currentInputType == EXLoginAndRegisterInputType::phone;
    const bool identifier = phone ? Keelbase::isPhone(phoneTF->input()->text()) : Keelbase::isEmail(emailTF->input()->text());
    const bool registering = vModel->currentType == EXLoginAndRegisterType::register_;
    loginBtn->setEnabled(identifier && (registering || !passwordTF->input()->text().empty()));
}

// Shows the residence notice if it is due. A user who may register stays where they are; one who
// declines is taken back to login.
void EXLoginView::checkCountryLimit() {
    if (!countryLimitNoticeDue()) return;
    std::weak_ptr<EXLoginView> weak = std::static_pointer_cast<EXLoginView>(shared_from_this());
    showCountryLimitNotice([weak](bool mayRegister) {
        if (mayRegister) return;
        auto v = weak.lock();
        auto screen = v ? v->host.lock() : nullptr;
        // toggleMode flips whichever mode is current, so the mode is checked first. Without that,
        // a user already back on login when the answer arrives would be sent to registration.
        if (screen && v->vModel->currentType == EXLoginAndRegisterType::register_) screen->toggleMode();
    });
}

// Reads the fields before the captcha opens, so later edits do not change what is sent. Both
// account texts are passed on, whichever field shows.
void EXLoginView::submit() {
    auto screen = host.lock();
    if (!screen) return;
    const auto mail = emailTF->input()->text();
    const auto phone = phoneTF->input()->text();
    const auto password = passwordTF->input()->text();
    std::weak_ptr<EXLoginView> weak = std::static_pointer_cast<EXLoginView>(shared_from_this());
    EXCaptchaMananger::shared().captchaThenLoginSubmit([weak, mail, phone, password](bool passed) {
        auto v = weak.lock();
        // The captcha may outlast the form, so the view and its screen are looked up again before
        // anything is sent.
        auto s = v ? v->host.lock() : nullptr;
        if (!passed || !s) return;
        v->vModel->submit(mail, phone, password, std::nullopt, s);
    });
}

void EXLoginView::openRegionPicker() {
    auto picker = RegionVC::create();
    std::weak_ptr<EXLoginView> weak = std::static_pointer_cast<EXLoginView>(shared_from_this());
    picker->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto v = weak.lock()) v->regionPicked(region.dialingCode);
    };
    Keelbase::KeelbaseAlert::showVc(picker, true, 0.9);
}

// Keeps three places in step: the model's code, which goes with the account, the saved code for
// the next visit, and the title the user sees.
void EXLoginView::regionPicked(const std::string& dialingCode) {
    vModel->countryCode = dialingCode;
    (void)XUserDefault::setObject(platform::Value(dialingCode), "countryNumber");
    regionLeftView->setTitle(dialingCode, platform::UIControlStateNormal);
}

EXLoginAndRegisterVC::EXLoginAndRegisterVC() = default;

// Builds the view on first use. The screen must already be owned by a shared_ptr, so this cannot
// be called from the constructor. The screen owns the view while the view's host points back
// weakly, which avoids a cycle.
const std::shared_ptr<EXLoginView>& EXLoginAndRegisterVC::loginView() {
    if (!loginView_) {
        loginView_ = EXLoginView::create(vm_);
        loginView_->host = std::static_pointer_cast<EXLoginAndRegisterVC>(shared_from_this());
    }
    return loginView_;
}

// Built on first use because setNavCustomV and viewDidLoad both ask for it, and either may come
// first. The title names the mode a tap leads to, so it starts as "register" on a form that starts
// in login.
const std::shared_ptr<EXButton>& EXLoginAndRegisterVC::channelBtn() {
    if (!channelBtn_) {
        channelBtn_ = EXButton::create({0, 0, 90, 32});
        channelBtn_->setSelectStyle(EXButtonStyles::blueTextColor);
        channelBtn_->setTitle(text("login_action_register"), platform::UIControlStateNormal);
    }
    return channelBtn_;
}

void EXLoginAndRegisterVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXLoginAndRegisterVC>(shared_from_this());
    contentView()->addSubview(loginView());
    constraints::makeConstraints(loginView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    loginui::onTap<EXLoginAndRegisterVC>(channelBtn(), self, [](EXLoginAndRegisterVC& s) { s.toggleMode(); });
    std::weak_ptr<EXLoginAndRegisterVC> weak = self;
    // The event's value is ignored and each event flips the mode, so the sender has to know that
    // the other mode is the one wanted.
    vm_->autoChangeChannelSubject
        .subscribe([weak](const auto&) {
            if (auto s = weak.lock()) s->toggleMode();
        })
        .disposed(bag_);
}

void EXLoginAndRegisterVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    // The switch is a titled button at its own 90 x 32, not an icon's 19 x 19.
    navCustomView()->setRightModule({channelBtn()}, 90, 32, false);
}

// Flips the mode, announces it and renames the button. The type is stored before the event because
// modeChanged and what it calls read it from the model. Leaving registration gives toLogin = true:
// the form becomes login and the button offers registration again.
void EXLoginAndRegisterVC::toggleMode() {
    const bool toLogin = vm_->currentType == EXLoginAndRegisterType::register_;
    vm_->currentType = toLogin ? EXLoginAndRegisterType::login : EXLoginAndRegisterType::register_;
    vm_->changeChannelSubject.onNext(vm_->currentType);
    channelBtn()->setTitle(text(toLogin ? "login_action_register" : "login_action_login"),
                           platform::UIControlStateNormal);
}

void EXLoginAndRegisterVC::showLoadingHud() {
    Keelbase::makeLoading(*view());
}

void EXLoginAndRegisterVC::hideLoadingHud() {
    Keelbase::hideProgressHUD(*view(), true);
}

}  // namespace Tradehall
