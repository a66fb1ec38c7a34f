#include <functional>
#include <map>
#include <memory>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/network/Web3APIEndpoint.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/security/FingerPrintVerify.hpp"
#include "tradehall/security/GestureValidationVC.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

namespace {

bool gestureSet() {
    const auto stored = XUserDefault::getGesturePassword(UserInfoEntity::sharedInstance()->gesturePwd);
    return stored && !stored->empty();
}

// The reply of the gesture lock's first step: the token its screens register with.
struct EXGuestureEntity : EXBaseModel {
    std::string token;
    static EXGuestureEntity fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXGuestureEntity>(d).value_or(EXGuestureEntity{});
    }
};
BOOST_DESCRIBE_STRUCT(EXGuestureEntity, (EXBaseModel), (token))

// Turns the linked wallets' login protection on or off, with the loading
// indicator on `host`; `done` gets the new state, a refusal (told as a toast)
// calls nothing.
void setWalletLoginProtection(bool open, const std::shared_ptr<platform::UIViewController>& host,
                              std::function<void(bool)> done) {
    auto endpoint =
        open ? Web3APIEndpoint::wallet_login_protection_open() : Web3APIEndpoint::wallet_login_protection_close();
    withLoadingHud(mapModel<EXVoidModel>(NetWorkService<Web3APIEndpoint>::shared()->request(endpoint)), host)
        .subscribe(
            [open, done](const EXVoidModel&) {
                if (done) done(open);
            },
            [](const rx::Error&) {});
}

std::string valueOf(const std::map<std::string, std::string>& form, const std::string& key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace

void EXSecurityView::onSwitchChanged(bool on, EXSecurityEntity row) {
    // The switch shows what is stored until the change has gone through (the
    // row is a copy: the rebuild rebinds the cell it came from).
    reloadRows();
    std::weak_ptr<EXSecurityView> weak = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    if (row.key == "login_text_gesture") {
        if (on && !savedFaceIdOrTouchIdPassword().empty())
            return Keelbase::KeelbaseAlert::showFail(securityText("login_tip_otherFastLoginIsActive"));
        return showGestureSheet();
    }
    if (row.key == "login_text_fingerprint" || row.key == "login_text_face") {
        if (on && gestureSet())
            return Keelbase::KeelbaseAlert::showFail(securityText("login_tip_otherFastLoginIsActive"));
        const auto title = securityText("login_action_oneClick");
        FingerPrintVerify::fingerPrintLocalAuthenticationFallBackTitle(
            title, title, [weak, on](bool success, std::optional<platform::LAError>, const std::string& message) {
                if (success) {
                    (void)XUserDefault::setObject(platform::Value(on ? "100" : ""), "faceIdOrTouchIdPassword");
                } else {
                    Keelbase::KeelbaseAlert::showFail(message);
                }
                if (auto self = weak.lock()) self->reloadRows();
            });
        return;
    }
    if (row.key == "title_third_account_verified") {
        auto host = owner.lock();
        if (!host) return;
        const bool turnOn = UserInfoEntity::sharedInstance()->threePartyLoginAuthSwitch != 1;
        setWalletLoginProtection(turnOn, host, [weak](bool nowOn) {
            UserInfoEntity::sharedInstance()->threePartyLoginAuthSwitch = nowOn ? 1 : 0;
            if (auto self = weak.lock()) self->reloadRows();
            platform::DispatchQueue::main().asyncAfter(0.05, [nowOn] {
                Keelbase::KeelbaseAlert::showSuccess(
                    securityText(nowOn ? "third_account_verified_open" : "third_account_verified_close"));
            });
        });
    }
}

void EXSecurityView::showGestureSheet() {
    const auto user = UserInfoEntity::sharedInstance();
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    rows.push_back(EXInputSheetModel::make(securityText("register_text_loginPwd"), "password", "",
                                           securityText("register_tip_inputPassword"), SheetFieldItemlStyle::input,
                                           true, platform::UIKeyboardType::defaultType, "", ""));
    if (user->isOpenMobileCheck != "0") {
        // The number is masked in the title, as the gesture screen masks it.
        rows.push_back(EXInputSheetModel::make(GestureValidationView::maskedAccount(user->mobileNumber), "mobile", "",
                                               securityText("personal_tip_inputPhoneCode"), SheetFieldItemlStyle::sms,
                                               false, platform::UIKeyboardType::numberPad, "", ""));
    }
    if (user->googleStatus != "0") {
        rows.push_back(EXInputSheetModel::make(securityText("personal_text_googleCode"), "googleCode", "",
                                               securityText("common_tip_googleAuth"), SheetFieldItemlStyle::paste,
                                               false, platform::UIKeyboardType::numberPad, "", ""));
    }
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(securityText("common_text_safetyAuth"), rows);
    sheet->autoDismiss = false;
    std::weak_ptr<EXSecurityView> weak = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    sheet->itemBtnCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        if (!self || key != "mobile") return;
        self->bag_.insert(
            mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                      AppAPIEndPoint::getsmsValidCode(savedLoginToken().value_or(""), "27", "", "")))
                .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
    };
    sheet->actionCancelCallback = [weak] {
        if (auto self = weak.lock()) self->reloadRows();
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->submitGestureSheet(form);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXSecurityView::submitGestureSheet(const std::map<std::string, std::string>& form) {
    const auto user = UserInfoEntity::sharedInstance();
    const std::string password = valueOf(form, "password");
    const std::string sms = valueOf(form, "mobile");
    const std::string google = valueOf(form, "googleCode");
    if (user->googleStatus != "0" && google.empty())
        return Keelbase::KeelbaseAlert::showFail(securityText("common_tip_googleAuth"));
    if (user->isOpenMobileCheck != "0" && sms.empty())
        return Keelbase::KeelbaseAlert::showFail(securityText("personal_tip_inputPhoneCode"));
    if (password.empty()) return Keelbase::KeelbaseAlert::showFail(securityText("common_tip_inputLoginPwd"));
    std::weak_ptr<EXSecurityView> weak = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    auto& service = *NetWorkService<AppAPIEndPoint>::shared();
    if (gestureSet()) {
        bag_.insert(mapModel<EXVoidModel>(service.request(AppAPIEndPoint::closeGesture(password, sms, google)))
                        .subscribe(
                            [weak](const EXVoidModel&) {
                                Keelbase::KeelbaseAlert::showSuccess(securityText("login_tip_gestureClosed"));
                                (void)XUserDefault::setObject(platform::Value(""), "gesturesPassword");
                                UserInfoEntity::sharedInstance()->gesturePwd.clear();
                                UserInfoEntity::setTmpDict();
                                if (auto self = weak.lock()) self->reloadRows();
                                Keelbase::KeelbaseAlert::dismiss();
                            },
                            [](const rx::Error&) {}));
        return;
    }
    bag_.insert(
        mapModel<EXGuestureEntity>(service.request(AppAPIEndPoint::openGesture(password, sms, google, user->uid)))
            .subscribe(
                [weak](const EXGuestureEntity& reply) {
                    auto self = weak.lock();
                    auto host = self ? self->owner.lock() : nullptr;
                    auto nav = host ? host->navigationController() : nullptr;
                    if (nav) {
                        auto first = GestureValidationVC::create(GestureValidationType::input);
                        first->gesToken = reply.token;
                        std::weak_ptr<platform::UINavigationController> weakNav = nav;
                        std::weak_ptr<GestureValidationVC> weakFirst = first;
                        const std::string token = reply.token;
                        first->confirmGesturesBlock = [weakNav, weakFirst, token](const std::string& pattern) {
                            auto stack = weakNav.lock();
                            if (!stack) return;
                            auto second = GestureValidationVC::create(GestureValidationType::EnterAgain);
                            second->code = pattern;
                            second->gesToken = token;
                            auto screens = stack->viewControllers();
                            if (auto firstScreen = weakFirst.lock())
                                std::erase(screens, std::static_pointer_cast<platform::UIViewController>(firstScreen));
                            stack->setViewControllers(screens, false);
                            stack->pushViewController(second, true);
                        };
                        nav->pushViewController(first, true);
                    }
                    Keelbase::KeelbaseAlert::dismiss();
                },
                [](const rx::Error&) {}));
}

}  // namespace Tradehall
