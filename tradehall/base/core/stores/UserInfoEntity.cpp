#include "tradehall/base/core/stores/UserInfoEntity.hpp"

#include <iostream>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/net/MoneyHolds.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Status.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/UUID.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

// The saved profile's secret lives beside the other secrets, not in "userInfo".
constexpr std::string_view kProfileSecretService = "tradehall.userInfo";
constexpr std::string_view kProfileGestureAccount = "gesturePwd";
// The id of the login a saved profile belongs to, beside its fields in "userInfo".
constexpr std::string_view kProfileLoginKey = "loginId";

// The one current user of the run.
struct CurrentUserInfoHolder {
    std::shared_ptr<UserInfoEntity> user;
};

}  // namespace

void UserInfoEntity::afterFill() {
    if (auto m = makeRecord<OtcCompanyInfoEntity>(otcCompanyInfo)) otcCompanyInfoModel = std::move(*m);
    if (auto m = makeRecord<UserCompanyInfoEntity>(userCompanyInfo)) userCompanyInfoModel = std::move(*m);
}

UserInfoEntity UserInfoEntity::fromDictionary(const platform::Value::Object& d) {
    UserInfoEntity e;
    mapper::fill(e, d);
    e.SuperEntity::setEntityWithDict(d);
    return e;
}

std::shared_ptr<UserInfoEntity>& UserInfoEntity::entity() {
    return platform::AppContext::current().get<CurrentUserInfoHolder>().user;
}

std::shared_ptr<UserInfoEntity> UserInfoEntity::sharedInstance() {
    auto& current = entity();
    if (!current) current = std::make_shared<UserInfoEntity>();
    return current;
}

namespace {

platform::SeamSlot<UserInfoHost>& userInfoHostSlot() {
    return platform::SeamSlot<UserInfoHost>::current();
}

}  // namespace

UserInfoHost& UserInfoHost::shared() {
    return userInfoHostSlot().get();
}

std::shared_ptr<UserInfoHost> UserInfoHost::install(std::shared_ptr<UserInfoHost> impl) {
    return userInfoHostSlot().install(std::move(impl));
}

void UserInfoEntity::setTmpDict() {
    auto user = sharedInstance();
    auto object = exportRecord(*user);
    object.erase("token");
    object.erase("gesturePwd");
    auto& secrets = platform::CredentialStore::standard();
    if (user->gesturePwd.empty()) {
        platform::reportFailure(secrets.removeSecret(kProfileSecretService, kProfileGestureAccount),
                                "remove the gesture password");
    } else {
        platform::reportFailure(secrets.setSecret(kProfileSecretService, kProfileGestureAccount, user->gesturePwd),
                                "save the gesture password");
    }
    // Tied to the login it was fetched for, so a start after a login cut short
    // never pairs it with another account's token.
    if (auto loginId = XUserDefault::savedLoginId())
        object.set(std::string(kProfileLoginKey), platform::Value(*loginId));
    const auto json = platform::json::serialize(platform::Value(std::move(object)));
    platform::UserDefaults::standard().setData("userInfo", platform::Value::Data(json.begin(), json.end()));
}

void UserInfoEntity::getTmpDict() {
    // The money outcomes still unknown belong to the account logged in.
    Keelbase::MoneyHolds::current().setAccount(savedLoginToken() ? XUserDefault::savedLoginAccount().value_or("") : "");
    // The account of the stored login wins over one a login cut short wrote
    // before it, or another account could keep this one's biometric credential.
    if (auto account = XUserDefault::savedLoginAccount();
        account && !account->empty() && XUserDefault::string("mobileNumber") != account) {
        platform::reportFailure(XUserDefault::setObject(platform::Value(*account), "mobileNumber"),
                                "save the setting mobileNumber");
    }
    auto data = platform::UserDefaults::standard().data("userInfo");
    if (!data) return;
    auto parsed = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!parsed || !parsed->isObject()) return;
    auto object = *parsed->object();
    std::optional<std::string> loginId;
    if (const auto* saved = object.find(kProfileLoginKey); saved && saved->string()) loginId = *saved->string();
    object.erase(kProfileLoginKey);
    // A profile of another login (or one saved before logins had ids, beside a
    // login that has one) is not this login's: it is fetched again instead.
    if (loginId != XUserDefault::savedLoginId()) return;
    auto record = makeRecord<UserInfoEntity>(object);
    if (!record) return;
    record->gesturePwd =
        platform::CredentialStore::standard().secret(kProfileSecretService, kProfileGestureAccount).value_or("");
    record->token.clear();
    entity() = std::make_shared<UserInfoEntity>(std::move(*record));
}

void UserInfoEntity::loginSuccess(const std::string& newToken, const std::string& quickToken,
                                  const std::string& account, const std::string&) {
    XUserDefault::saveLoginTime();
    if (XUserDefault::string("mobileNumber").value_or("") != account) {
        platform::reportFailure(XUserDefault::setObject(platform::Value(""), "faceIdOrTouchIdPassword"),
                                "save the setting faceIdOrTouchIdPassword");
    }
    if (!account.empty())
        platform::reportFailure(XUserDefault::setObject(platform::Value(account), "mobileNumber"),
                                "save the setting mobileNumber");
    // Token, quick token and account go in one write with a fresh id that the
    // saved profile will carry: a crash leaves the old login or this one.
    platform::reportFailure(
        XUserDefault::saveLogin(newToken, quickToken, account, platform::UUID::random().uuidString()),
        "keep the login token; the next start asks for a login again");
    entity().reset();
    // Another account's money outcomes are not this one's.
    Keelbase::MoneyHolds::current().setAccount(account.empty() ? XUserDefault::string("mobileNumber").value_or("")
                                                               : account);
    UserInfoHost::shared().fetchFavorites();
    platform::NotificationCenter::defaultCenter().post("loginSuccessNotification");
}

void UserInfoEntity::getUserInfo(std::function<void()> success, std::function<void(const std::string&)> failure) {
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::userInfo());
    mapModel<UserInfoEntity>(reply).subscribe(
        [success](const UserInfoEntity& received) {
            auto user = std::make_shared<UserInfoEntity>(received);
            entity() = user;
            user->dealEntity();
            if (success) success();
            if (auto saved = savedLoginToken()) UserInfoHost::shared().setContractAccount(*saved, user->inviteUrl);
            auto& center = platform::NotificationCenter::defaultCenter();
            center.post("EXLoginSuccess");
            center.post("EXGetUserInfoSuccess");
        },
        [failure](const rx::Error& error) {
            if (failure) failure(error.message);
            platform::log(platform::LogLevel::Warning, "user info failed: " + error.message);
        });
}

void UserInfoEntity::logout() {
    // The account's money outcomes are set aside, not ended: kept for its next login.
    Keelbase::MoneyHolds::current().setAccount("");
    platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
    // The profile stays for the screens, but not a copy of a token that no
    // longer exists.
    if (auto& current = entity()) current->token.clear();
    UserInfoHost::shared().setContractAccount(std::nullopt, "");
}

void UserInfoEntity::clearQuickToken() {
    platform::reportFailure(XUserDefault::setObject(platform::Value(""), "quickToken"), "save the setting quickToken");
}

void UserInfoEntity::dealEntity() {
    setTmpDict();
    platform::reportFailure(XUserDefault::setObject(platform::Value(gesturePwd), "gesturesPassword"),
                            "save the setting gesturesPassword");
    lastLoginTime = lastLoginTime.empty() ? Keelbase::localized("temp_none")
                                          : Keelbase::DateTools::strToTimeString(lastLoginTime, "yyyy-MM-dd HH:mm:ss");
    if (lastLoginIp.empty()) lastLoginIp = Keelbase::localized("temp_none");
    token = XUserDefault::string("token").value_or("");
    const auto remaining = Keelbase::stringBySubtracting("1", creditGrade.empty() ? "0" : creditGrade, 2);
    creditGrade = Keelbase::stringByMultiplyingBy(remaining, "100", 0);
}

void UserInfoEntity::reloadTmpDict(const std::string& k, const platform::Value&) {
    const auto* v = dict.find(k);
    if (!v) return;
    sharedInstance()->tmpDict.set(k, *v);
    setTmpDict();
}

bool UserInfoEntity::canEditOtcRealName() const {
    const auto& status = userCompanyInfoModel.status;
    return savedLoginToken().has_value() && (status == "1" || status == "3");
}

}  // namespace Tradehall
