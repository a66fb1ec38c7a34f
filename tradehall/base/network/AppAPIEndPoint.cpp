#include "tradehall/base/network/AppAPIEndPoint.hpp"

#include <array>
#include <string_view>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tradehall/base/network/EXNetworkDoctor.hpp"
#include "tradehall/base/network/NetworkUI.hpp"

namespace Tradehall {

std::string AppAPIEndPoint::baseURL(const AppAPIEndPoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

bool AppAPIEndPoint::isQuiet(const std::string& caseName) {
    static constexpr std::array<std::string_view, 8> kQuiet = {
        "limit_ip_login",        "publicInfo", "publicInfoMarket", "userInfo",
        "getNoReadMessageCount", "getHome",    "getUpdateVersion", "appRecommendCoin"};
    for (auto q : kQuiet) {
        if (q == caseName) return true;
    }
    return false;
}

AppAPIEndPoint AppAPIEndPoint::make(std::string name, RequestParams params, bool captcha, std::size_t variant) {
    return AppAPIEndPoint(declaredCase("AppAPIEndPoint", std::move(name), std::move(params), captcha, variant));
}

void mergeCaptchaParams(RequestParams& params) {
    auto& ui = NetworkUI::shared();
    const std::string choice = ui.verificationType();
    if (!choice.empty()) params.set("verificationType", choice);
    if (choice == "1" || choice == "2") {
        // A captcha field never replaces the request's own parameter of that name.
        for (const auto& [key, value] : ui.captchaParams()) {
            if (!params.find(key)) params.set(key, value);
        }
    }
}

AppAPIEndPoint AppAPIEndPoint::loginOne(const std::optional<std::string>& countryCode, const std::string& mobileNumber,
                                        const std::string& loginPword, const std::optional<std::string>& web3BindCode) {
    ParamBuilder p;
    p.ifPresent("countryCode", countryCode);
    p.add("mobileNumber", mobileNumber);
    p.add("loginPword", loginPword);
    p.ifPresent("web3BindCode", web3BindCode);
    return make("loginOne", p.take(), true);
}

AppAPIEndPoint AppAPIEndPoint::loginTwo(const std::string& token, const std::string& checkType,
                                        const std::string& authCode, const std::optional<std::string>& googleCode,
                                        const std::optional<std::string>& smsCode,
                                        const std::optional<std::string>& emailCode,
                                        const std::optional<std::string>& idCardCode,
                                        const std::optional<std::string>& web3BindCode) {
    ParamBuilder p;
    p.add("token", token);
    p.add("checkType", checkType);
    p.add("authCode", authCode);
    p.ifPresent("googleCode", googleCode);
    p.ifPresent("smsCode", smsCode);
    p.ifPresent("emailCode", emailCode);
    p.ifPresent("idCardCode", idCardCode);
    p.ifPresent("web3BindCode", web3BindCode);
    return make("loginTwo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quickLogin(const std::string& quickToken) {
    ParamBuilder p;
    p.add("quicktoken", quickToken);
    return make("quickLogin", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::handLogin(const std::string& quickToken, const std::string& handPwd) {
    ParamBuilder p;
    p.add("quicktoken", quickToken);
    p.add("handPwd", handPwd);
    return make("handLogin", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getsmsValidCode(const std::string& token, const std::string& operationType,
                                               const std::string& countryCode, const std::string& mobile) {
    ParamBuilder p;
    p.ifNotEmpty("token", token);
    p.ifNotEmpty("countryCode", countryCode);
    p.ifNotEmpty("mobile", mobile);
    p.add("operationType", operationType);
    return make("getsmsValidCode", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getemailVallidCode(const std::string& email, const std::string& operationType,
                                                  const std::string& token) {
    ParamBuilder p;
    p.ifNotEmpty("email", email);
    p.add("operationType", operationType);
    p.ifNotEmpty("token", token);
    return make("getemailVallidCode", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::registGetsmsValidCode(const std::string& token, const std::string& operationType,
                                                     const std::string& countryCode, const std::string& mobile) {
    ParamBuilder p;
    p.ifNotEmpty("token", token);
    p.ifNotEmpty("countryCode", countryCode);
    p.ifNotEmpty("mobile", mobile);
    p.add("operationType", operationType);
    return make("registGetsmsValidCode", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::registGetemailVallidCode(const std::string& email, const std::string& operationType,
                                                        const std::string& token) {
    ParamBuilder p;
    p.ifNotEmpty("email", email);
    p.add("operationType", operationType);
    p.ifNotEmpty("token", token);
    return make("registGetemailVallidCode", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::registerOne(const std::string& email, const std::string& mobile,
                                           const std::string& country, const std::optional<std::string>& web3BindCode) {
    ParamBuilder p;
    p.ifNotEmpty("email", email);
    p.ifNotEmpty("mobile", mobile);
    p.ifNotEmpty("country", country);
    p.ifGiven("web3BindCode", web3BindCode);
    return make("registerOne", p.take(), true);
}

AppAPIEndPoint AppAPIEndPoint::registerTwo(const std::string& registerCode, const std::string& numberCode) {
    ParamBuilder p;
    p.add("registerCode", registerCode);
    p.add("numberCode", numberCode);
    return make("registerTwo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::registerThree(const std::string& registerCode, const std::string& loginPword,
                                             const std::string& newPassword, const std::string& invitedCode) {
    ParamBuilder p;
    p.add("registerCode", registerCode);
    p.add("loginPword", loginPword);
    p.add("newPassword", newPassword);
    p.add("invitedCode", invitedCode);
    return make("registerThree", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwOne(const std::string& registerCode) {
    ParamBuilder p;
    p.add("registerCode", registerCode);
    return make("forgetPwOne", p.take(), true);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwTwo(const std::string& token, const std::string& numberCode) {
    ParamBuilder p;
    p.add("token", token);
    p.add("numberCode", numberCode);
    return make("forgetPwTwo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwThree(const std::string& token, const std::string& certifcateNumber,
                                             const std::string& googleCode) {
    ParamBuilder p;
    p.add("token", token);
    p.ifNotEmpty("certifcateNumber", certifcateNumber);
    p.ifNotEmpty("googleCode", googleCode);
    return make("forgetPwThree", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwFour(const std::string& token, const std::string& loginPword,
                                            const std::string& newPassword) {
    ParamBuilder p;
    p.add("token", token);
    p.add("loginPword", loginPword);
    p.add("newPassword", newPassword);
    return make("forgetPwFour", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::logOut() {
    ParamBuilder p;
    return make("logOut", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getRegisterInfo() {
    ParamBuilder p;
    p.add("fileName", "agreement");
    return make("getRegisterInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::limit_ip_login() {
    ParamBuilder p;
    return make("limit_ip_login", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::checkVisitStatus() {
    ParamBuilder p;
    return make("checkVisitStatus", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getIpByCode(const std::string& qrid) {
    ParamBuilder p;
    p.add("qrcodeId", qrid);
    return make("getIpByCode", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::confirmPCLogin(const std::string& qrid) {
    ParamBuilder p;
    p.add("qrcodeId", qrid);
    return make("confirmPCLogin", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::changepassword(const std::string& loginPword, const std::string& newLoginPword,
                                              const std::string& smsAuthCode, const std::string& googleCode,
                                              const std::string& IdentificationNumber) {
    ParamBuilder p;
    p.add("loginPword", loginPword);
    p.add("newLoginPword", newLoginPword);
    p.add("smsAuthCode", smsAuthCode);
    p.add("googleCode", googleCode);
    p.ifNotEmpty("IdentificationNumber", IdentificationNumber);
    return make("changepassword", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::openGoogle(const std::string& loginPwd, const std::string& googleCode,
                                          const std::string& googleKey) {
    ParamBuilder p;
    p.add("loginPwd", loginPwd);
    p.add("googleCode", googleCode);
    p.add("googleKey", googleKey);
    return make("openGoogle", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::closeGoogle(const std::string& smsValidCode, const std::string& googleCode) {
    ParamBuilder p;
    p.add("smsValidCode", smsValidCode);
    p.add("googleCode", googleCode);
    return make("closeGoogle", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::closeMoblie(const std::string& smsValidCode, const std::string& googleCode) {
    ParamBuilder p;
    p.add("smsValidCode", smsValidCode);
    p.add("googleCode", googleCode);
    return make("closeMoblie", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::bindEmail(const std::string& smsValidCode, const std::string& googleCode,
                                         const std::string& emailValidCode, const std::string& email) {
    ParamBuilder p;
    p.add("smsValidCode", smsValidCode);
    p.add("googleCode", googleCode);
    p.add("emailValidCode", emailValidCode);
    p.add("email", email);
    return make("bindEmail", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::updateEmail(const std::string& emailOldValidCode, const std::string& emailNewValidCode,
                                           const std::string& smsValidCode, const std::string& googleCode,
                                           const std::string& emailValidCode, const std::string& email) {
    ParamBuilder p;
    p.add("emailOldValidCode", emailOldValidCode);
    p.add("emailNewValidCode", emailNewValidCode);
    p.add("smsValidCode", smsValidCode);
    p.add("googleCode", googleCode);
    p.add("emailValidCode", emailValidCode);
    p.add("email", email);
    return make("updateEmail", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::bindPhone(const std::string& googleCode, const std::string& countryCode,
                                         const std::string& mobileNumber, const std::string& smsAuthCode) {
    ParamBuilder p;
    p.ifNotEmpty("googleCode", googleCode);
    p.add("countryCode", countryCode);
    p.add("mobileNumber", mobileNumber);
    p.add("smsAuthCode", smsAuthCode);
    return make("bindPhone", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::updatePhone(const std::string& authenticationCode, const std::string& googleCode,
                                           const std::string& countryCode, const std::string& mobileNumber,
                                           const std::string& smsAuthCode) {
    ParamBuilder p;
    p.add("googleCode", googleCode);
    p.add("countryCode", countryCode);
    p.add("mobileNumber", mobileNumber);
    p.add("smsAuthCode", smsAuthCode);
    p.add("authenticationCode", authenticationCode);
    return make("updatePhone", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::openGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                           const std::string& googleCode, const std::string& uid) {
    ParamBuilder p;
    p.add("loginPwd", loginPwd);
    p.ifNotEmpty("smsValidCode", smsValidCode);
    p.ifNotEmpty("googleCode", googleCode);
    p.add("uid", uid);
    p.add("nativePwd", loginPwd);
    return make("openGesture", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::closeGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                            const std::string& googleCode) {
    ParamBuilder p;
    p.add("loginPwd", loginPwd);
    p.add("smsValidCode", smsValidCode);
    p.add("googleCode", googleCode);
    return make("closeGesture", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::openQuick(const std::string& loginPwd, const std::string& smsValidCode,
                                         const std::string& googleCode, const std::string& uid) {
    ParamBuilder p;
    p.add("loginPwd", loginPwd);
    p.ifNotEmpty("smsValidCode", smsValidCode);
    p.ifNotEmpty("googleCode", googleCode);
    p.add("uid", uid);
    p.add("nativePwd", loginPwd);
    return make("openQuick", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getGoogle() {
    ParamBuilder p;
    return make("getGoogle", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::openMoblieValidation() {
    ParamBuilder p;
    return make("openMoblieValidation", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::updatePcTradeFeeStatus(const std::string& status) {
    ParamBuilder p;
    p.add("status", status);
    return make("updatePcTradeFeeStatus", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::securityAuthCheck(const std::string& idNumber, const std::string& userName,
                                                 const std::string& withdrawId) {
    ParamBuilder p;
    p.add("idNumber", idNumber);
    p.add("userName", userName);
    p.add("withdrawId", withdrawId);
    return make("securityAuthCheck", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::securityFaceToken() {
    ParamBuilder p;
    return make("securityFaceToken", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::securityAuthInfo() {
    ParamBuilder p;
    return make("securityAuthInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::deleteAccount(const std::optional<std::string>& smsAuthCode,
                                             const std::optional<std::string>& emailAuthCode,
                                             const std::optional<std::string>& googleCode) {
    ParamBuilder p;
    p.ifPresent("smsAuthCode", smsAuthCode);
    p.ifPresent("emailAuthCode", emailAuthCode);
    p.ifPresent("googleCode", googleCode);
    return make("deleteAccount", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::cancellationVerification() {
    ParamBuilder p;
    return make("cancellationVerification", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getDeleteAccountStatus() {
    ParamBuilder p;
    return make("getDeleteAccountStatus", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::userInfo() {
    ParamBuilder p;
    return make("userInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::updateNickname(const std::string& nickname) {
    ParamBuilder p;
    p.add("nickname", nickname);
    return make("updateNickname", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getAppMail(const std::string& messageType, const std::string& pageSize,
                                          const std::string& page) {
    ParamBuilder p;
    p.add("messageType", messageType);
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("getAppMail", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getmessageType(const std::string& messageType) {
    ParamBuilder p;
    p.add("messageType", messageType);
    return make("getmessageType", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::messageUpdateStatus(const std::string& id) {
    ParamBuilder p;
    p.add("id", id);
    return make("messageUpdateStatus", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getNoReadMessageCount() {
    ParamBuilder p;
    return make("getNoReadMessageCount", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getNotice(const std::string& page, const std::string& pagesize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pagesize", pagesize);
    return make("getNotice", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::createProblem(const std::string& rqType, const std::string& rqDescribe,
                                             const std::optional<std::string>& imageDataStr,
                                             const std::optional<std::string>& rqUnreleased,
                                             const std::optional<std::string>& rqUnpaid) {
    ParamBuilder p;
    p.add("rqType", rqType);
    p.add("rqDescribe", rqDescribe);
    p.ifPresent("imageDataStr", imageDataStr);
    p.ifPresent("rqUnreleased", rqUnreleased);
    p.ifPresent("rqUnpaid", rqUnpaid);
    return make("createProblem", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getHelp() {
    ParamBuilder p;
    return make("getHelp", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getAbout() {
    ParamBuilder p;
    return make("getAbout", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getUpdateVersion() {
    ParamBuilder p;
    return make("getUpdateVersion", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::saveAppPushDeveice(const std::string& cid) {
    ParamBuilder p;
    p.add("cid", cid);
    return make("saveAppPushDeveice", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::saveAppPushUser(const std::string& type) {
    ParamBuilder p;
    p.add("type", type);
    return make("saveAppPushUser", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::userPushSwitch() {
    ParamBuilder p;
    return make("userPushSwitch", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::networkUpload(const std::string& oldLine, const std::string& newLine,
                                             const std::string& netWorkJson) {
    ParamBuilder p;
    p.add("oldLine", oldLine);
    p.add("newLine", newLine);
    p.add("network_line_json", netWorkJson);
    return make("networkUpload", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::saveInterfaceData(const std::string& line, const std::string& duration,
                                                 const std::string& page, const std::string& action,
                                                 const std::string& errorType) {
    ParamBuilder p;
    p.add("line", line);
    p.add("duration", duration);
    p.add("page", page);
    p.add("action", action);
    p.add("errorType", errorType);
    return make("saveInterfaceData", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getKycRightInfo(const std::optional<std::string>& symbol) {
    ParamBuilder p;
    p.ifPresent("symbol", symbol);
    return make("getKycRightInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::authRealname(const std::string& countryCode, const std::string& certificateType,
                                            const std::string& userName, const std::string& certificateNumber,
                                            const std::string& firstPhoto, const std::string& secondPhoto,
                                            const std::string& thirdPhoto, const std::string& familyName,
                                            const std::string& name, const std::string& numberCode) {
    ParamBuilder p;
    p.add("countryCode", countryCode);
    p.add("certificateType", certificateType);
    p.ifNotEmpty("userName", userName);
    p.ifNotEmpty("familyName", familyName);
    p.ifNotEmpty("name", name);
    p.add("certificateNumber", certificateNumber);
    p.add("firstPhoto", firstPhoto);
    p.add("secondPhoto", secondPhoto);
    p.add("thirdPhoto", thirdPhoto);
    p.add("numberCode", numberCode);
    return make("authRealname", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getkycList() {
    ParamBuilder p;
    return make("getkycList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getKycAuthCurrentLevel() {
    ParamBuilder p;
    return make("getKycAuthCurrentLevel", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::kycGetToken() {
    ParamBuilder p;
    return make("kycGetToken", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::kycGetWriting() {
    ParamBuilder p;
    return make("kycGetWriting", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::kycConfig() {
    ParamBuilder p;
    return make("kycConfig", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::publicInfo() {
    ParamBuilder p;
    return make("publicInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::publicInfoMarket() {
    ParamBuilder p;
    return make("publicInfoMarket", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::headerSymbol() {
    ParamBuilder p;
    return make("headerSymbol", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::commonPublic() {
    ParamBuilder p;
    return make("commonPublic", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::appHomeAd() {
    ParamBuilder p;
    p.add("terminalType", "2");
    return make("appHomeAd", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::commonHotCoin() {
    ParamBuilder p;
    return make("commonHotCoin", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::appRecommendCoin() {
    ParamBuilder p;
    return make("appRecommendCoin", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::recommendSearchSymbol() {
    ParamBuilder p;
    return make("recommendSearchSymbol", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::publicRate(const std::string& fiat) {
    ParamBuilder p;
    p.ifNotEmpty("fiat", fiat);
    return make("publicRate", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getRateDiscout(const std::optional<std::string>& userId) {
    ParamBuilder p;
    p.ifPresent("userId", userId);
    return make("getRateDiscout", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::coinIntroduce(const std::string& coinSymbol) {
    ParamBuilder p;
    p.add("coinSymbol", coinSymbol);
    return make("coinIntroduce", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::depthChart(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("depthChart", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::tradeListV4(const std::string& type) {
    ParamBuilder p;
    p.add("type", type);
    return make("tradeListV4", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::listSymbal() {
    ParamBuilder p;
    return make("listSymbal", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::update_symbol(const std::string& operationType, const std::string& symbols) {
    ParamBuilder p;
    p.add("operationType", operationType);
    p.add("symbols", symbols);
    return make("update_symbol", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::updateAllSymbol(const std::string& symbols) {
    ParamBuilder p;
    p.add("symbols", symbols);
    return make("updateAllSymbol", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getInvitationImgs() {
    ParamBuilder p;
    return make("getInvitationImgs", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::tradeLimitInfo(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("tradeLimitInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::createOrder(const std::string& side, const std::string& type, const std::string& volume,
                                           const std::string& price, const std::string& symbol) {
    ParamBuilder p;
    p.add("side", side);
    p.add("type", type);
    p.add("volume", volume);
    p.add("price", price);
    p.add("symbol", symbol);
    return make("createOrder", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::cancelOrder(const std::string& orderId, const std::string& symbol) {
    ParamBuilder p;
    p.add("orderId", orderId);
    p.add("symbol", symbol);
    return make("cancelOrder", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getNewEntrustList(const std::string& symbol, const std::string& pageSize,
                                                 const std::string& page, const std::optional<std::string>& side,
                                                 const std::optional<std::string>& type) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("pageSize", pageSize);
    p.add("page", page);
    p.ifPresent("side", side);
    p.ifPresent("type", type);
    return make("getNewEntrustList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getHistoryEntrustList(const std::string& symbol, const std::string& pageSize,
                                                     const std::string& page, const std::string& isShowCanceled,
                                                     const std::string& side, const std::string& type,
                                                     const std::string& startTime, const std::string& endTime,
                                                     const std::optional<std::string>& status) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("pageSize", pageSize);
    p.add("page", page);
    p.add("isShowCanceled", isShowCanceled);
    p.add("side", side);
    p.add("type", type);
    p.add("startTime", startTime);
    p.add("endTime", endTime);
    p.ifPresent("status", status);
    return make("getHistoryEntrustList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                   const std::string& pageSize, const std::string& page) {
    ParamBuilder p;
    p.add("order_id", order_id);
    p.add("symbol", symbol);
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("getTradeListByOrder", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::create_overcharge_onekey(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("create_overcharge_onekey", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getCost(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("getCost", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::accountBalance(const std::optional<std::string>& coinSymbols) {
    ParamBuilder p;
    p.ifPresent("coinSymbols", coinSymbols);
    return make("accountBalance", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::totalAccountBalance() {
    ParamBuilder p;
    return make("totalAccountBalance", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::totalAccountBalanceV5() {
    ParamBuilder p;
    return make("totalAccountBalanceV5", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::totalAccountBalanceInduceFeatures() {
    ParamBuilder p;
    return make("totalAccountBalanceInduceFeatures", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::financeAccountList() {
    ParamBuilder p;
    return make("financeAccountList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::transferScene() {
    ParamBuilder p;
    return make("transferScene", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getChargeAddress(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("getChargeAddress", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::addressList(const std::string& coinSymbol) {
    ParamBuilder p;
    p.add("coinSymbol", coinSymbol);
    return make("addressList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::validateWithDrawAddr(const std::string& address, const std::string& symbol) {
    ParamBuilder p;
    p.add("address", address);
    p.add("coinSymbol", symbol);
    return make("validateWithDrawAddr", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::doWithDraw(const std::string& address, std::optional<long long> trustType,
                                          const std::string& remark, const std::string& symbol, const std::string& fee,
                                          const std::string& amount, const std::optional<std::string>& smsVaildCode,
                                          const std::optional<std::string>& googleValidCode,
                                          const std::optional<std::string>& emailValidCode,
                                          const std::optional<std::string>& addressID) {
    ParamBuilder p;
    p.add("address", address);
    p.add("label", remark);
    p.add("symbol", symbol);
    p.add("fee", fee);
    p.add("amount", amount);
    p.ifPresent("trustType", trustType);
    p.ifPresent("smsAuthCode", smsVaildCode);
    p.ifPresent("emailAuthCode", emailValidCode);
    p.ifPresent("googleCode", googleValidCode);
    p.ifGiven("addressId", addressID);
    return make("doWithDraw", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::cancelWithDraw(const std::string& withDrawId) {
    ParamBuilder p;
    p.add("withdrawId", withDrawId);
    return make("cancelWithDraw", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::deleteWithDrawAddr(const std::string& ids, const std::optional<std::string>& googleCode,
                                                  const std::optional<std::string>& smsCode) {
    ParamBuilder p;
    p.add("ids", ids);
    p.ifPresent("smsValidCode", smsCode);
    p.ifPresent("googleCode", googleCode);
    return make("deleteWithDrawAddr", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::financeOtcTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                  const std::string& amount, const std::string& coinSymbol) {
    ParamBuilder p;
    p.add("fromAccount", fromAccount);
    p.add("toAccount", toAccount);
    p.add("amount", amount);
    p.add("coinSymbol", coinSymbol);
    return make("financeOtcTransfer", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::swapTransfer(const std::string& type, const std::string& amount,
                                            const std::string& bound) {
    ParamBuilder p;
    p.add("transferType", type);
    p.add("amount", amount);
    p.add("coinSymbol", bound);
    return make("swapTransfer", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::coinToFuturesTransfer(const std::string& amount, const std::string& coinSymbol,
                                                     const std::string& type) {
    ParamBuilder p;
    p.add("amount", amount);
    p.add("coinSymbol", coinSymbol);
    p.add("transferType", type);
    return make("coinToFuturesTransfer", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::validateWithInternalTransfer(const std::string& targetAccount) {
    ParamBuilder p;
    p.add("transferUid", targetAccount);
    return make("validateWithInternalTransfer", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::b2cBalance(const std::string& symbol) {
    ParamBuilder p;
    p.ifNotEmpty("symbol", symbol);
    return make("b2cBalance", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBankList(const std::string& symbol, const std::string& page,
                                               const std::string& pageSize) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("getUserBankList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getFiatWithdrawList(const std::string& symbol, const std::string& page,
                                                   const std::string& pageSize,
                                                   const std::optional<std::string>& startTime,
                                                   const std::optional<std::string>& endTime) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("page", page);
    p.add("pageSize", pageSize);
    p.ifGiven("startTime", startTime);
    p.ifGiven("endTime", endTime);
    return make("getFiatWithdrawList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getFiatDepoistList(const std::string& symbol, const std::string& page,
                                                  const std::string& pageSize,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("page", page);
    p.add("pageSize", pageSize);
    p.ifGiven("startTime", startTime);
    p.ifGiven("endTime", endTime);
    return make("getFiatDepoistList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::fiatDeposit(const std::string& symbol, const std::string& transferVoucher,
                                           const std::string& amount) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("transferVoucher", transferVoucher);
    p.add("amount", amount);
    return make("fiatDeposit", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getAllBank(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("getAllBank", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBank(const std::string& id) {
    ParamBuilder p;
    p.add("id", id);
    return make("getUserBank", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::fiatWithdraw(const std::string& symbol, const std::string& userWithdrawBankId,
                                            const std::string& amount, const std::string& smsAuthCode,
                                            const std::string& googleCode) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("userWithdrawBankId", userWithdrawBankId);
    p.add("amount", amount);
    p.ifNotEmpty("smsAuthCode", smsAuthCode);
    p.ifNotEmpty("googleCode", googleCode);
    return make("fiatWithdraw", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getCompanyBankInfo(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("getCompanyBankInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::addUserBank(const std::string& bankId, const std::string& bankSub,
                                           const std::string& cardNo, const std::string& name,
                                           const std::string& symbol, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    ParamBuilder p;
    p.add("bankId", bankId);
    p.add("bankSub", bankSub);
    p.add("cardNo", cardNo);
    p.add("name", name);
    p.add("symbol", symbol);
    p.ifNotEmpty("smsAuthCode", smsAuthCode);
    p.ifNotEmpty("googleCode", googleCode);
    return make("addUserBank", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::editUserBank(const std::string& id, const std::string& bankId,
                                            const std::string& bankSub, const std::string& cardNo,
                                            const std::string& name, const std::string& symbol,
                                            const std::string& smsAuthCode, const std::string& googleCode) {
    ParamBuilder p;
    p.add("id", id);
    p.add("bankId", bankId);
    p.add("bankSub", bankSub);
    p.add("cardNo", cardNo);
    p.add("name", name);
    p.add("symbol", symbol);
    p.ifNotEmpty("smsAuthCode", smsAuthCode);
    p.ifNotEmpty("googleCode", googleCode);
    return make("editUserBank", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::deleteUserBank(const std::string& id) {
    ParamBuilder p;
    p.add("id", id);
    return make("deleteUserBank", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::depositCancelWithDraw(const std::string& withDrawId) {
    ParamBuilder p;
    p.add("id", withDrawId);
    return make("depositCancelWithDraw", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::withdrawCancelWithDraw(const std::string& withDrawId) {
    ParamBuilder p;
    p.add("id", withDrawId);
    return make("withdrawCancelWithDraw", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::leverageBalance() {
    ParamBuilder p;
    return make("leverageBalance", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverBalance(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("getLeverBalance", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceSymbolInfo(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("leverFinanceSymbolInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceBorrow(const std::string& symbol, const std::string& coin,
                                                  const std::string& amount) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("coin", coin);
    p.add("amount", amount);
    return make("leverFinanceBorrow", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceReturn(const std::string& id, const std::string& amount) {
    ParamBuilder p;
    p.add("id", id);
    p.add("amount", amount);
    return make("leverFinanceReturn", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::leverReturnInfo(const std::string& id, const std::string& page,
                                               const std::optional<std::string>& pageSize) {
    ParamBuilder p;
    p.add("id", id);
    p.add("page", page);
    p.ifPresent("pageSize", pageSize);
    return make("leverReturnInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::leverTransferRecord(const std::string& symbol, const std::string& coinSymbol,
                                                   const std::string& transactionType, const std::string& page,
                                                   const std::optional<std::string>& pageSize) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("coinSymbol", coinSymbol);
    p.add("transactionType", transactionType);
    p.add("page", page);
    p.ifPresent("pageSize", pageSize);
    return make("leverTransferRecord", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                    const std::string& amount, const std::string& coinSymbol,
                                                    const std::string& symbol) {
    ParamBuilder p;
    p.add("fromAccount", fromAccount);
    p.add("toAccount", toAccount);
    p.add("amount", amount);
    p.add("coinSymbol", coinSymbol);
    p.add("symbol", symbol);
    return make("leverFinanceTransfer", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::creatLeverOrder(const std::string& side, const std::string& type,
                                               const std::string& volume, const std::string& price,
                                               const std::string& symbol) {
    ParamBuilder p;
    p.add("side", side);
    p.add("type", type);
    p.add("volume", volume);
    p.add("price", price);
    p.add("symbol", symbol);
    return make("creatLeverOrder", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::cancelLeverOrder(const std::string& orderId, const std::string& symbol) {
    ParamBuilder p;
    p.add("orderId", orderId);
    p.add("symbol", symbol);
    return make("cancelLeverOrder", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverOrderCurrent(const std::string& symbol, const std::string& pageSize,
                                                    const std::string& page) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    p.add("symbol", symbol);
    return make("getLeverOrderCurrent", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverOrderHistory(const std::string& page, const std::string& pageSize,
                                                    const std::string& symbol, const std::string& isShowCanceled,
                                                    const std::string& side, const std::string& type,
                                                    const std::string& status) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    p.add("symbol", symbol);
    p.ifNotEmpty("isShowCanceled", isShowCanceled);
    p.ifNotEmpty("side", side);
    p.ifNotEmpty("type", type);
    p.add("status", status);
    return make("getLeverOrderHistory", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getEntrustHistorySearch(const std::string& page, const std::string& pageSize,
                                                       const std::string& entrust, const std::string& side,
                                                       const std::string& symbol, const std::string& orderType,
                                                       const std::string& status, const std::string& isShowCanceled,
                                                       const std::string& quote, const std::string& type) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    p.add("entrust", entrust);
    p.add("orderType", orderType);
    p.ifNotEmpty("side", side);
    p.ifNotEmpty("symbol", symbol);
    p.ifNotEmpty("status", status);
    p.ifNotEmpty("isShowCanceled", isShowCanceled);
    p.ifNotEmpty("quote", quote);
    p.ifNotEmpty("type", type);
    return make("getEntrustHistorySearch", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                        const std::string& pageSize, const std::string& page) {
    ParamBuilder p;
    p.add("order_id", order_id);
    p.add("symbol", symbol);
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("getLeverTradeListByOrder", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::credit_card_payList(const std::string& page, const std::string& pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("credit_card_payList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::pay_submit(const std::string& quote_id, const std::string& name, const std::string& coin,
                                          const std::string& num, const std::string& base_amount,
                                          const std::string& total_amount, const std::string& amount,
                                          const std::string& fiat, const std::string& rate) {
    ParamBuilder p;
    p.add("quote_id", quote_id);
    p.add("name", name);
    p.add("coin", coin);
    p.add("num", num);
    p.add("base_amount", base_amount);
    p.add("total_amount", total_amount);
    p.add("amount", amount);
    p.add("fiat", fiat);
    p.add("rate", rate);
    return make("pay_submit", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::get_paycard_rate_list(const std::string& fiat, const std::string& coin) {
    ParamBuilder p;
    p.add("fiat", fiat);
    p.add("coin", coin);
    return make("get_paycard_rate_list", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::get_paycard_num(const std::string& fiat, const std::string& coin, const std::string& num,
                                               const std::string& name) {
    ParamBuilder p;
    p.add("fiat", fiat);
    p.add("coin", coin);
    p.add("num", num);
    p.add("name", name);
    return make("get_paycard_num", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::get_third_support_fiat() {
    ParamBuilder p;
    return make("get_third_support_fiat", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::etfNetValue(const std::string& base, const std::string& quote) {
    ParamBuilder p;
    p.add("base", base);
    p.add("quote", quote);
    return make("etfNetValue", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::etfActRecord(const std::string& symbol, long long pageSize, long long page) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("etfActRecord", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::etfFaqInfo() {
    ParamBuilder p;
    return make("etfFaqInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::checkEtfTrade() {
    ParamBuilder p;
    return make("checkEtfTrade", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::readStatusEtfWarn() {
    ParamBuilder p;
    return make("readStatusEtfWarn", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::contract_agent_role(long long uid) {
    ParamBuilder p;
    p.add("uid", uid);
    return make("contract_agent_role", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::inviteConfig() {
    ParamBuilder p;
    return make("inviteConfig", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::contract_AgentInfo() {
    ParamBuilder p;
    return make("contract_AgentInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::contract_newAgentInfo() {
    ParamBuilder p;
    return make("contract_newAgentInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::coAgentIndex() {
    ParamBuilder p;
    return make("coAgentIndex", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::invitationPageData() {
    ParamBuilder p;
    return make("invitationPageData", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::spotAgentIndex() {
    ParamBuilder p;
    p.add("coinName", "USDT");
    return make("spotAgentIndex", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::myInvitationRewards(const std::string& page, const std::string& pageSize) {
    ParamBuilder p;
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("myInvitationRewards", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::myInvitationPersons(const std::string& page, const std::string& pageSize) {
    ParamBuilder p;
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("myInvitationPersons", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::follow_set(const std::string& trade_currency_id, const std::string& total,
                                          const std::string& is_stop_deficit, const std::string& stop_deficit,
                                          const std::string& is_stop_profit, const std::string& stop_profit,
                                          const std::string& symbol, const std::string& follow_immediately,
                                          const std::string& currency, const std::string& timestamp,
                                          const std::string& trade_currency) {
    ParamBuilder p;
    p.add("trade_currency_id", trade_currency_id);
    p.add("total", total);
    p.add("is_stop_deficit", is_stop_deficit);
    p.add("stop_deficit", stop_deficit);
    p.add("is_stop_profit", is_stop_profit);
    p.add("stop_profit", stop_profit);
    p.add("symbol", symbol);
    p.add("follow_immediately", follow_immediately);
    p.add("currency", currency);
    p.add("timestamp", timestamp);
    p.add("trade_currency", trade_currency);
    return make("follow_set", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::follow_stop(const std::string& follow_id, const std::string& timestamp) {
    ParamBuilder p;
    p.add("follow_id", follow_id);
    p.add("timestamp", timestamp);
    return make("follow_stop", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::followliveInfo(const std::string& uid) {
    ParamBuilder p;
    p.add("uid", uid);
    return make("followliveInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::gameOpenUrl(const std::string& gameId, const std::string& token) {
    ParamBuilder p;
    p.add("gameId", gameId);
    p.add("token", token);
    return make("gameOpenUrl", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::gameInfo(const std::string& gameId) {
    ParamBuilder p;
    p.add("gameId", gameId);
    return make("gameInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quantCalBaseAmount(const std::string& symbol, const std::string& lowP,
                                                  const std::string& highP, const std::string& gridNumber,
                                                  const std::string& gridLineType, const std::string& fee,
                                                  const std::string& totalQuoteAmount,
                                                  const std::string& currentPrice) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("gridLineType", gridLineType);
    p.add("gridNumber", gridNumber);
    p.add("lowestPrice", lowP);
    p.add("highestPrice", highP);
    p.add("totalQuoteAmount", totalQuoteAmount);
    p.add("currentPrice", currentPrice);
    p.add("fee", fee);
    return make("quantCalBaseAmount", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetAIStrategyInfo(const std::string& symbol) {
    ParamBuilder p;
    p.add("symbol", symbol);
    return make("quantGetAIStrategyInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetStrategyList(const std::string& symbol, const std::string& page,
                                                    const std::string& status, const std::string& pageSize) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("page", page);
    p.add("pageSize", pageSize);
    p.add("status", status);
    return make("quantGetStrategyList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quantStopStrategy(const std::string& strategyId) {
    ParamBuilder p;
    p.add("strategyId", strategyId);
    return make("quantStopStrategy", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetOrderingGridList(const std::string& strategyId) {
    ParamBuilder p;
    p.add("strategyId", strategyId);
    return make("quantGetOrderingGridList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetFinishGridList(const std::string& strategyId, const std::string& page) {
    ParamBuilder p;
    p.add("strategyId", strategyId);
    p.add("page", page);
    p.add("pageSize", "20");
    return make("quantGetFinishGridList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_index() {
    ParamBuilder p;
    return make("freeStaking_index", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_projectlist(const std::string& configType, const std::string& status) {
    ParamBuilder p;
    p.add("configType", configType);
    p.add("status", status);
    return make("freeStaking_projectlist", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_projectInfo(const std::string& pojectId) {
    ParamBuilder p;
    p.add("id", pojectId);
    return make("freeStaking_projectInfo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_myPos(const std::string& page, const std::string& pageSize,
                                                 const std::string& projectType, const std::string& baseCoin,
                                                 const std::string& strTime, const std::string& entTime) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    p.add("projectType", projectType);
    p.add("baseCoin", baseCoin);
    p.add("strTime", strTime);
    p.add("entTime", entTime);
    return make("freeStaking_myPos", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_incrementapply(const std::string& amount, const std::string& projectId) {
    ParamBuilder p;
    p.add("amount", amount);
    p.add("projectId", projectId);
    return make("freeStaking_incrementapply", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::handOpen(const std::string& quickToken, const std::string& handPwd, bool afterLogin) {
    ParamBuilder p;
    p.add(afterLogin ? "quicktoken" : "token", quickToken);
    p.add("handPwd", handPwd);
    return make("handOpen", p.take(), false, afterLogin ? 0 : 1);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepOne(const EXAccountContext& accountContext) {
    ParamBuilder p;
    if (Keelbase::isEmail(accountContext.account)) {
        p.add("email", accountContext.account);
    } else if (Keelbase::isPhone(accountContext.account)) {
        p.add("mobileNumber", accountContext.account);
        p.ifNotEmpty("countryCode", accountContext.countryCode);
    }
    return make("userResetPasswordStepOne", p.take(), true);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepTwo(const EXAccountContext& accountContext,
                                                        const std::optional<std::string>& code,
                                                        const std::optional<std::string>& googleCode,
                                                        const std::optional<std::string>& certifcateCode) {
    ParamBuilder p;
    if (Keelbase::isEmail(accountContext.account)) {
        p.ifPresent("emailCode", code);
        p.add("email", accountContext.account);
    } else if (Keelbase::isPhone(accountContext.account)) {
        p.ifPresent("smsCode", code);
        p.add("mobileNumber", accountContext.account);
    }
    p.ifGiven("certifcateNumber", certifcateCode);
    p.ifGiven("googleCode", googleCode);
    p.add("token", accountContext.token);
    return make("userResetPasswordStepTwo", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepThree(const EXAccountContext& accountContext,
                                                          const std::string& password) {
    ParamBuilder p;
    p.add("token", accountContext.token);
    p.add("loginPword", password);
    return make("userResetPasswordStepThree", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::userUpdatePhoneOrEmail(const std::string& keyWord, bool isPhone) {
    ParamBuilder p;
    p.add("keyWord", keyWord);
    p.add("isPhone", isPhone ? "1" : "0");
    return make("userUpdatePhoneOrEmail", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::getHome() {
    auto& ui = NetworkUI::shared();
    const bool night = ui.isNightTheme();
    const int layout = ui.homeViewStatus();
    ParamBuilder p;
    p.add("coVersion", "1");
    p.add("timeType", night ? "2" : "1");
    if (layout == 3) p.add("type", "2");
    return make("getHome", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::transferList(const std::optional<std::string>& coinSymbol,
                                            const std::string& transactionScene,
                                            const std::optional<std::string>& startTime,
                                            const std::optional<std::string>& endTime, const std::string& page) {
    ParamBuilder p;
    p.add("transactionScene", transactionScene);
    p.add("page", page);
    p.add("pageSize", "20");
    if (startTime && endTime) {
        p.add("startTime", *startTime);
        p.add("endTime", *endTime);
    }
    p.ifPresent("coinSymbol", coinSymbol);
    return make("transferList", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::addWithdrawAddress(const std::string& address, const std::string& label,
                                                  const std::optional<std::string>& smsValidCode,
                                                  const std::optional<std::string>& emailValidCode,
                                                  const std::optional<std::string>& googleCode,
                                                  const std::string& coinSymbol, bool trustOption) {
    ParamBuilder p;
    p.add("address", address);
    p.add("coinSymbol", coinSymbol);
    p.add("label", label);
    p.add("trustType", trustOption ? "1" : "0");
    p.ifPresent("smsValidCode", smsValidCode);
    p.ifPresent("emailValidCode", emailValidCode);
    p.ifPresent("googleValidCode", googleCode);
    return make("addWithdrawAddress", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::doWithInternalTransfer(const std::string& targetAccount, const std::string& amount,
                                                      const std::string& fee, const std::string& symbol,
                                                      const std::optional<std::string>& smsAuthCode,
                                                      const std::optional<std::string>& googleCode) {
    ParamBuilder p;
    p.add("transferUid", targetAccount);
    p.add("amount", amount);
    p.add("fee", fee);
    p.add("symbol", symbol);
    p.add("smsAuthCode", smsAuthCode.value_or(""));
    p.add("googleCode", googleCode.value_or(""));
    return make("doWithInternalTransfer", p.take(), false);
}

namespace {

RequestParams leverHistoryParams(const std::string& symbol, const std::optional<std::string>& startTime,
                                 const std::optional<std::string>& endTime, const std::string& page,
                                 const std::optional<std::string>& pageSize) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("page", page);
    if (startTime && !startTime->empty() && endTime && !endTime->empty()) {
        p.add("startTime", *startTime);
        p.add("endTime", *endTime);
    }
    p.add("pageSize", pageSize.value_or("20"));
    return p.take();
}

}  // namespace

AppAPIEndPoint AppAPIEndPoint::leverBorrowHistory(const std::string& symbol,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime, const std::string& page,
                                                  const std::optional<std::string>& pageSize) {
    return make("leverBorrowHistory", leverHistoryParams(symbol, startTime, endTime, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::leverCurrentBorrow(const std::string& symbol,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime, const std::string& page,
                                                  const std::optional<std::string>& pageSize) {
    return make("leverCurrentBorrow", leverHistoryParams(symbol, startTime, endTime, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::otcOrderHistory(const std::string& page, const std::optional<std::string>& type,
                                               const std::optional<std::string>& symbol,
                                               const std::optional<std::string>& currency,
                                               const std::optional<std::string>& status,
                                               const std::optional<std::string>& begin,
                                               const std::optional<std::string>& end,
                                               const std::optional<std::string>& pageSize) {
    auto notAll = [](const std::optional<std::string>& v) { return v && *v != "ALL"; };
    auto given = [](const std::optional<std::string>& v) { return v && !v->empty(); };
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize.value_or("20"));
    p.ifGiven("coinSymbol", symbol);
    if (given(currency) && *currency != "ALL") p.add("payCoin", *currency);
    if (notAll(status)) p.add("status", *status);
    if (notAll(type)) p.add("tradeType", *type);
    if (given(begin) && given(end)) {
        p.add("startTime", *begin);
        p.add("endTime", *end);
    }
    return make("otcOrderHistory", p.take(), false);
}

AppAPIEndPoint AppAPIEndPoint::quantSaveStrategy(const std::string& symbol, const std::string& quantType,
                                                 const std::string& gridLineType, const std::string& gridNumber,
                                                 const std::string& lowestPrice, const std::string& highestPrice,
                                                 const std::string& stopHighPrice, const std::string& stopLowPrice,
                                                 const std::string& totalQuoteAmount, const std::string& useOwnBase,
                                                 const std::string& fee, const std::string& totalBaseAmount) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("quantType", quantType);
    p.add("gridLineType", gridLineType);
    p.add("gridNumber", gridNumber);
    p.add("lowestPrice", lowestPrice);
    p.add("highestPrice", highestPrice);
    p.add("totalQuoteAmount", totalQuoteAmount);
    p.add("useOwnBase", useOwnBase);
    p.add("fee", fee);
    p.add("totalBaseAmount", totalBaseAmount);
    p.add("stopHighPrice", stopHighPrice.empty() ? "0" : stopHighPrice);
    p.add("stopLowPrice", stopLowPrice.empty() ? "0" : stopLowPrice);
    return make("quantSaveStrategy", p.take(), false);
}

}  // namespace Tradehall
