#include "tradehall/security/EXSecuritySwitchesVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/network/Web3APIEndpoint.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/security/GestureValidationVC.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

namespace {

// The reply of the gesture lock's first step: the token its screens register with.
struct EXGuestureEntity : EXBaseModel {
    std::string token;
    static EXGuestureEntity fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXGuestureEntity>(d).value_or(EXGuestureEntity{});
    }
};
BOOST_DESCRIBE_STRUCT(EXGuestureEntity, (EXBaseModel), (token))

std::string valueOf(const std::map<std::string, std::string>& form, const std::string& key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace

bool EXSecuritySwitchesVm::gestureSet() {
    const auto stored = XUserDefault::getGesturePassword(UserInfoEntity::sharedInstance()->gesturePwd);
    return stored && !stored->empty();
}

std::string EXSecuritySwitchesVm::fastLoginConflict(const std::string& rowKey, bool on) {
    if (!on) return {};
    const bool other = rowKey == "login_text_gesture" ? !savedFaceIdOrTouchIdPassword().empty() : gestureSet();
    return other ? securityText("login_tip_otherFastLoginIsActive") : std::string();
}

void EXSecuritySwitchesVm::say(const std::string& text) {
    if (onFail) onFail(text);
}

std::vector<std::shared_ptr<EXInputSheetModel>> EXSecuritySwitchesVm::gestureRows() const {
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
    return rows;
}

void EXSecuritySwitchesVm::sendGestureSms() {
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getsmsValidCode(
                                          savedLoginToken().value_or(""), "27", "", "")))
                    .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
}

void EXSecuritySwitchesVm::submitGesture(const std::map<std::string, std::string>& form) {
    const auto user = UserInfoEntity::sharedInstance();
    const std::string password = valueOf(form, "password");
    const std::string sms = valueOf(form, "mobile");
    const std::string google = valueOf(form, "googleCode");
    if (user->googleStatus != "0" && google.empty()) return say(securityText("common_tip_googleAuth"));
    if (user->isOpenMobileCheck != "0" && sms.empty()) return say(securityText("personal_tip_inputPhoneCode"));
    if (password.empty()) return say(securityText("common_tip_inputLoginPwd"));
    std::weak_ptr<EXSecuritySwitchesVm> weak = weak_from_this();
    auto& service = *NetWorkService<AppAPIEndPoint>::shared();
    if (gestureSet()) {
        bag_.insert(mapModel<EXVoidModel>(service.request(AppAPIEndPoint::closeGesture(password, sms, google)))
                        .subscribe(
                            [weak](const EXVoidModel&) {
                                (void)XUserDefault::setObject(platform::Value(""), "gesturesPassword");
                                UserInfoEntity::sharedInstance()->gesturePwd.clear();
                                UserInfoEntity::setTmpDict();
                                auto self = weak.lock();
                                if (!self) return;
                                self->notice = securityText("login_tip_gestureClosed");
                                if (self->onChange) self->onChange();
                                if (self->onGestureClosed) self->onGestureClosed();
                            },
                            [](const rx::Error&) {}));
        return;
    }
    bag_.insert(
        mapModel<EXGuestureEntity>(service.request(AppAPIEndPoint::openGesture(password, sms, google, user->uid)))
            .subscribe(
                [weak](const EXGuestureEntity& reply) {
                    auto self = weak.lock();
                    if (self && self->onGestureToken) self->onGestureToken(reply.token);
                },
                [](const rx::Error&) {}));
}

void EXSecuritySwitchesVm::toggleWalletProtection() {
    const bool open = UserInfoEntity::sharedInstance()->threePartyLoginAuthSwitch != 1;
    auto endpoint =
        open ? Web3APIEndpoint::wallet_login_protection_open() : Web3APIEndpoint::wallet_login_protection_close();
    auto request = mapModel<EXVoidModel>(NetWorkService<Web3APIEndpoint>::shared()->request(endpoint));
    if (auto screen = loadingScreen.lock()) request = withLoadingHud(request, screen);
    std::weak_ptr<EXSecuritySwitchesVm> weak = weak_from_this();
    // Not held: a change the exchange took reaches the record after the screen has gone.
    (void)request.subscribe(
        [weak, open](const EXVoidModel&) {
            UserInfoEntity::sharedInstance()->threePartyLoginAuthSwitch = open ? 1 : 0;
            auto self = weak.lock();
            if (!self) return;
            self->notice = securityText(open ? "third_account_verified_open" : "third_account_verified_close");
            if (self->onChange) self->onChange();
            if (self->onProtectionChanged) self->onProtectionChanged(open);
        },
        [](const rx::Error&) {});
}

}  // namespace Tradehall
