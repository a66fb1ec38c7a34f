#include "tradehall/base/core/network/AppAPIEndPoint.hpp"

#include <array>
#include <string_view>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"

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

AppAPIEndPoint AppAPIEndPoint::make(std::string name, const ApiValues& values, bool captcha, std::size_t variant) {
    return AppAPIEndPoint(declaredCase("AppAPIEndPoint", std::move(name), values, captcha, variant));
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
    return make("loginOne",
                {{"countryCode", countryCode},
                 {"mobileNumber", mobileNumber},
                 {"loginPword", loginPword},
                 {"web3BindCode", web3BindCode}},
                true);
}

AppAPIEndPoint AppAPIEndPoint::loginTwo(const std::string& token, const std::string& checkType,
                                        const std::string& authCode, const std::optional<std::string>& googleCode,
                                        const std::optional<std::string>& smsCode,
                                        const std::optional<std::string>& emailCode,
                                        const std::optional<std::string>& idCardCode,
                                        const std::optional<std::string>& web3BindCode) {
    return make("loginTwo",
                {{"token", token},
                 {"checkType", checkType},
                 {"authCode", authCode},
                 {"googleCode", googleCode},
                 {"smsCode", smsCode},
                 {"emailCode", emailCode},
                 {"idCardCode", idCardCode},
                 {"web3BindCode", web3BindCode}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::quickLogin(const std::string& quickToken) {
    return make("quickLogin", {{"quicktoken", quickToken}}, false);
}

AppAPIEndPoint AppAPIEndPoint::handLogin(const std::string& quickToken, const std::string& handPwd) {
    return make("handLogin", {{"quicktoken", quickToken}, {"handPwd", handPwd}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getsmsValidCode(const std::string& token, const std::string& operationType,
                                               const std::string& countryCode, const std::string& mobile) {
    return make("getsmsValidCode",
                {{"token", nonEmpty(token)},
                 {"countryCode", nonEmpty(countryCode)},
                 {"mobile", nonEmpty(mobile)},
                 {"operationType", operationType}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getemailVallidCode(const std::string& email, const std::string& operationType,
                                                  const std::string& token) {
    return make("getemailVallidCode",
                {{"email", nonEmpty(email)}, {"operationType", operationType}, {"token", nonEmpty(token)}}, false);
}

AppAPIEndPoint AppAPIEndPoint::registGetsmsValidCode(const std::string& token, const std::string& operationType,
                                                     const std::string& countryCode, const std::string& mobile) {
    return make("registGetsmsValidCode",
                {{"token", nonEmpty(token)},
                 {"countryCode", nonEmpty(countryCode)},
                 {"mobile", nonEmpty(mobile)},
                 {"operationType", operationType}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::registGetemailVallidCode(const std::string& email, const std::string& operationType,
                                                        const std::string& token) {
    return make("registGetemailVallidCode",
                {{"email", nonEmpty(email)}, {"operationType", operationType}, {"token", nonEmpty(token)}}, false);
}

AppAPIEndPoint AppAPIEndPoint::registerOne(const std::string& email, const std::string& mobile,
                                           const std::string& country, const std::optional<std::string>& web3BindCode) {
    return make("registerOne",
                {{"email", nonEmpty(email)},
                 {"mobile", nonEmpty(mobile)},
                 {"country", nonEmpty(country)},
                 {"web3BindCode", nonEmpty(web3BindCode)}},
                true);
}

AppAPIEndPoint AppAPIEndPoint::registerTwo(const std::string& registerCode, const std::string& numberCode) {
    return make("registerTwo", {{"registerCode", registerCode}, {"numberCode", numberCode}}, false);
}

AppAPIEndPoint AppAPIEndPoint::registerThree(const std::string& registerCode, const std::string& loginPword,
                                             const std::string& newPassword, const std::string& invitedCode) {
    return make("registerThree",
                {{"registerCode", registerCode},
                 {"loginPword", loginPword},
                 {"newPassword", newPassword},
                 {"invitedCode", invitedCode}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwOne(const std::string& registerCode) {
    return make("forgetPwOne", {{"registerCode", registerCode}}, true);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwTwo(const std::string& token, const std::string& numberCode) {
    return make("forgetPwTwo", {{"token", token}, {"numberCode", numberCode}}, false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwThree(const std::string& token, const std::string& certifcateNumber,
                                             const std::string& googleCode) {
    return make(
        "forgetPwThree",
        {{"token", token}, {"certifcateNumber", nonEmpty(certifcateNumber)}, {"googleCode", nonEmpty(googleCode)}},
        false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwFour(const std::string& token, const std::string& loginPword,
                                            const std::string& newPassword) {
    return make("forgetPwFour", {{"token", token}, {"loginPword", loginPword}, {"newPassword", newPassword}}, false);
}

AppAPIEndPoint AppAPIEndPoint::logOut() {
    return make("logOut", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getRegisterInfo() {
    return make("getRegisterInfo", {{"fileName", "agreement"}}, false);
}

AppAPIEndPoint AppAPIEndPoint::limit_ip_login() {
    return make("limit_ip_login", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::checkVisitStatus() {
    return make("checkVisitStatus", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getIpByCode(const std::string& qrid) {
    return make("getIpByCode", {{"qrcodeId", qrid}}, false);
}

AppAPIEndPoint AppAPIEndPoint::confirmPCLogin(const std::string& qrid) {
    return make("confirmPCLogin", {{"qrcodeId", qrid}}, false);
}

AppAPIEndPoint AppAPIEndPoint::changepassword(const std::string& loginPword, const std::string& newLoginPword,
                                              const std::string& smsAuthCode, const std::string& googleCode,
                                              const std::string& IdentificationNumber) {
    return make("changepassword",
                {{"loginPword", loginPword},
                 {"newLoginPword", newLoginPword},
                 {"smsAuthCode", smsAuthCode},
                 {"googleCode", googleCode},
                 {"IdentificationNumber", nonEmpty(IdentificationNumber)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::openGoogle(const std::string& loginPwd, const std::string& googleCode,
                                          const std::string& googleKey) {
    return make("openGoogle", {{"loginPwd", loginPwd}, {"googleCode", googleCode}, {"googleKey", googleKey}}, false);
}

AppAPIEndPoint AppAPIEndPoint::closeGoogle(const std::string& smsValidCode, const std::string& googleCode) {
    return make("closeGoogle", {{"smsValidCode", smsValidCode}, {"googleCode", googleCode}}, false);
}

AppAPIEndPoint AppAPIEndPoint::closeMoblie(const std::string& smsValidCode, const std::string& googleCode) {
    return make("closeMoblie", {{"smsValidCode", smsValidCode}, {"googleCode", googleCode}}, false);
}

AppAPIEndPoint AppAPIEndPoint::bindEmail(const std::string& smsValidCode, const std::string& googleCode,
                                         const std::string& emailValidCode, const std::string& email) {
    return make("bindEmail",
                {{"smsValidCode", smsValidCode},
                 {"googleCode", googleCode},
                 {"emailValidCode", emailValidCode},
                 {"email", email}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::updateEmail(const std::string& emailOldValidCode, const std::string& emailNewValidCode,
                                           const std::string& smsValidCode, const std::string& googleCode,
                                           const std::string& emailValidCode, const std::string& email) {
    return make("updateEmail",
                {{"emailOldValidCode", emailOldValidCode},
                 {"emailNewValidCode", emailNewValidCode},
                 {"smsValidCode", smsValidCode},
                 {"googleCode", googleCode},
                 {"emailValidCode", emailValidCode},
                 {"email", email}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::bindPhone(const std::string& googleCode, const std::string& countryCode,
                                         const std::string& mobileNumber, const std::string& smsAuthCode) {
    return make("bindPhone",
                {{"googleCode", nonEmpty(googleCode)},
                 {"countryCode", countryCode},
                 {"mobileNumber", mobileNumber},
                 {"smsAuthCode", smsAuthCode}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::updatePhone(const std::string& authenticationCode, const std::string& googleCode,
                                           const std::string& countryCode, const std::string& mobileNumber,
                                           const std::string& smsAuthCode) {
    return make("updatePhone",
                {{"googleCode", googleCode},
                 {"countryCode", countryCode},
                 {"mobileNumber", mobileNumber},
                 {"smsAuthCode", smsAuthCode},
                 {"authenticationCode", authenticationCode}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::openGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                           const std::string& googleCode, const std::string& uid) {
    return make("openGesture",
                {{"loginPwd", loginPwd},
                 {"smsValidCode", nonEmpty(smsValidCode)},
                 {"googleCode", nonEmpty(googleCode)},
                 {"uid", uid},
                 {"nativePwd", loginPwd}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::closeGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                            const std::string& googleCode) {
    return make("closeGesture", {{"loginPwd", loginPwd}, {"smsValidCode", smsValidCode}, {"googleCode", googleCode}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::openQuick(const std::string& loginPwd, const std::string& smsValidCode,
                                         const std::string& googleCode, const std::string& uid) {
    return make("openQuick",
                {{"loginPwd", loginPwd},
                 {"smsValidCode", nonEmpty(smsValidCode)},
                 {"googleCode", nonEmpty(googleCode)},
                 {"uid", uid},
                 {"nativePwd", loginPwd}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getGoogle() {
    return make("getGoogle", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::openMoblieValidation() {
    return make("openMoblieValidation", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::updatePcTradeFeeStatus(const std::string& status) {
    return make("updatePcTradeFeeStatus", {{"status", status}}, false);
}

AppAPIEndPoint AppAPIEndPoint::securityAuthCheck(const std::string& idNumber, const std::string& userName,
                                                 const std::string& withdrawId) {
    return make("securityAuthCheck", {{"idNumber", idNumber}, {"userName", userName}, {"withdrawId", withdrawId}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::securityFaceToken() {
    return make("securityFaceToken", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::securityAuthInfo() {
    return make("securityAuthInfo", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::deleteAccount(const std::optional<std::string>& smsAuthCode,
                                             const std::optional<std::string>& emailAuthCode,
                                             const std::optional<std::string>& googleCode) {
    return make("deleteAccount",
                {{"smsAuthCode", smsAuthCode}, {"emailAuthCode", emailAuthCode}, {"googleCode", googleCode}}, false);
}

AppAPIEndPoint AppAPIEndPoint::cancellationVerification() {
    return make("cancellationVerification", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getDeleteAccountStatus() {
    return make("getDeleteAccountStatus", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::userInfo() {
    return make("userInfo", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::updateNickname(const std::string& nickname) {
    return make("updateNickname", {{"nickname", nickname}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getAppMail(const std::string& messageType, const std::string& pageSize,
                                          const std::string& page) {
    return make("getAppMail", {{"messageType", messageType}, {"pageSize", pageSize}, {"page", page}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getmessageType(const std::string& messageType) {
    return make("getmessageType", {{"messageType", messageType}}, false);
}

AppAPIEndPoint AppAPIEndPoint::messageUpdateStatus(const std::string& id) {
    return make("messageUpdateStatus", {{"id", id}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getNoReadMessageCount() {
    return make("getNoReadMessageCount", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getNotice(const std::string& page, const std::string& pagesize) {
    return make("getNotice", {{"page", page}, {"pagesize", pagesize}}, false);
}

AppAPIEndPoint AppAPIEndPoint::createProblem(const std::string& rqType, const std::string& rqDescribe,
                                             const std::optional<std::string>& imageDataStr,
                                             const std::optional<std::string>& rqUnreleased,
                                             const std::optional<std::string>& rqUnpaid) {
    return make("createProblem",
                {{"rqType", rqType},
                 {"rqDescribe", rqDescribe},
                 {"imageDataStr", imageDataStr},
                 {"rqUnreleased", rqUnreleased},
                 {"rqUnpaid", rqUnpaid}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getHelp() {
    return make("getHelp", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getAbout() {
    return make("getAbout", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getUpdateVersion() {
    return make("getUpdateVersion", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::saveAppPushDeveice(const std::string& cid) {
    return make("saveAppPushDeveice", {{"cid", cid}}, false);
}

AppAPIEndPoint AppAPIEndPoint::saveAppPushUser(const std::string& type) {
    return make("saveAppPushUser", {{"type", type}}, false);
}

AppAPIEndPoint AppAPIEndPoint::userPushSwitch() {
    return make("userPushSwitch", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::networkUpload(const std::string& oldLine, const std::string& newLine,
                                             const std::string& netWorkJson) {
    return make("networkUpload", {{"oldLine", oldLine}, {"newLine", newLine}, {"network_line_json", netWorkJson}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::saveInterfaceData(const std::string& line, const std::string& duration,
                                                 const std::string& page, const std::string& action,
                                                 const std::string& errorType) {
    return make("saveInterfaceData",
                {{"line", line}, {"duration", duration}, {"page", page}, {"action", action}, {"errorType", errorType}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getKycRightInfo(const std::optional<std::string>& symbol) {
    return make("getKycRightInfo", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::authRealname(const std::string& countryCode, const std::string& certificateType,
                                            const std::string& userName, const std::string& certificateNumber,
                                            const std::string& firstPhoto, const std::string& secondPhoto,
                                            const std::string& thirdPhoto, const std::string& familyName,
                                            const std::string& name, const std::string& numberCode) {
    return make("authRealname",
                {{"countryCode", countryCode},
                 {"certificateType", certificateType},
                 {"userName", nonEmpty(userName)},
                 {"familyName", nonEmpty(familyName)},
                 {"name", nonEmpty(name)},
                 {"certificateNumber", certificateNumber},
                 {"firstPhoto", firstPhoto},
                 {"secondPhoto", secondPhoto},
                 {"thirdPhoto", thirdPhoto},
                 {"numberCode", numberCode}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getkycList() {
    return make("getkycList", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getKycAuthCurrentLevel() {
    return make("getKycAuthCurrentLevel", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::kycGetToken() {
    return make("kycGetToken", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::kycGetWriting() {
    return make("kycGetWriting", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::kycConfig() {
    return make("kycConfig", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::publicInfo() {
    return make("publicInfo", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::publicInfoMarket() {
    return make("publicInfoMarket", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::headerSymbol() {
    return make("headerSymbol", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::commonPublic() {
    return make("commonPublic", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::appHomeAd() {
    return make("appHomeAd", {{"terminalType", "2"}}, false);
}

AppAPIEndPoint AppAPIEndPoint::commonHotCoin() {
    return make("commonHotCoin", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::appRecommendCoin() {
    return make("appRecommendCoin", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::recommendSearchSymbol() {
    return make("recommendSearchSymbol", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::publicRate(const std::string& fiat) {
    return make("publicRate", {{"fiat", nonEmpty(fiat)}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getRateDiscout(const std::optional<std::string>& userId) {
    return make("getRateDiscout", {{"userId", userId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::coinIntroduce(const std::string& coinSymbol) {
    return make("coinIntroduce", {{"coinSymbol", coinSymbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::depthChart(const std::string& symbol) {
    return make("depthChart", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::tradeListV4(const std::string& type) {
    return make("tradeListV4", {{"type", type}}, false);
}

AppAPIEndPoint AppAPIEndPoint::listSymbal() {
    return make("listSymbal", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::update_symbol(const std::string& operationType, const std::string& symbols) {
    return make("update_symbol", {{"operationType", operationType}, {"symbols", symbols}}, false);
}

AppAPIEndPoint AppAPIEndPoint::updateAllSymbol(const std::string& symbols) {
    return make("updateAllSymbol", {{"symbols", symbols}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getInvitationImgs() {
    return make("getInvitationImgs", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::tradeLimitInfo(const std::string& symbol) {
    return make("tradeLimitInfo", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::createOrder(const std::string& side, const std::string& type, const std::string& volume,
                                           const std::string& price, const std::string& symbol) {
    return make("createOrder",
                {{"side", side}, {"type", type}, {"volume", volume}, {"price", price}, {"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::cancelOrder(const std::string& orderId, const std::string& symbol) {
    return make("cancelOrder", {{"orderId", orderId}, {"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getNewEntrustList(const std::string& symbol, const std::string& pageSize,
                                                 const std::string& page, const std::optional<std::string>& side,
                                                 const std::optional<std::string>& type) {
    return make("getNewEntrustList",
                {{"symbol", symbol}, {"pageSize", pageSize}, {"page", page}, {"side", side}, {"type", type}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getHistoryEntrustList(const std::string& symbol, const std::string& pageSize,
                                                     const std::string& page, const std::string& isShowCanceled,
                                                     const std::string& side, const std::string& type,
                                                     const std::string& startTime, const std::string& endTime,
                                                     const std::optional<std::string>& status) {
    return make("getHistoryEntrustList",
                {{"symbol", symbol},
                 {"pageSize", pageSize},
                 {"page", page},
                 {"isShowCanceled", isShowCanceled},
                 {"side", side},
                 {"type", type},
                 {"startTime", startTime},
                 {"endTime", endTime},
                 {"status", status}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                   const std::string& pageSize, const std::string& page) {
    return make("getTradeListByOrder",
                {{"order_id", order_id}, {"symbol", symbol}, {"pageSize", pageSize}, {"page", page}}, false);
}

AppAPIEndPoint AppAPIEndPoint::create_overcharge_onekey(const std::string& symbol) {
    return make("create_overcharge_onekey", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getCost(const std::string& symbol) {
    return make("getCost", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::accountBalance(const std::optional<std::string>& coinSymbols) {
    return make("accountBalance", {{"coinSymbols", coinSymbols}}, false);
}

AppAPIEndPoint AppAPIEndPoint::totalAccountBalance() {
    return make("totalAccountBalance", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::totalAccountBalanceV5() {
    return make("totalAccountBalanceV5", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::totalAccountBalanceInduceFeatures() {
    return make("totalAccountBalanceInduceFeatures", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::financeAccountList() {
    return make("financeAccountList", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::transferScene() {
    return make("transferScene", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getChargeAddress(const std::string& symbol) {
    return make("getChargeAddress", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::addressList(const std::string& coinSymbol) {
    return make("addressList", {{"coinSymbol", coinSymbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::validateWithDrawAddr(const std::string& address, const std::string& symbol) {
    return make("validateWithDrawAddr", {{"address", address}, {"coinSymbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::doWithDraw(const std::string& address, std::optional<long long> trustType,
                                          const std::string& remark, const std::string& symbol, const std::string& fee,
                                          const std::string& amount, const std::optional<std::string>& smsVaildCode,
                                          const std::optional<std::string>& googleValidCode,
                                          const std::optional<std::string>& emailValidCode,
                                          const std::optional<std::string>& addressID) {
    return make("doWithDraw",
                {{"address", address},
                 {"label", remark},
                 {"symbol", symbol},
                 {"fee", fee},
                 {"amount", amount},
                 {"trustType", trustType},
                 {"smsAuthCode", smsVaildCode},
                 {"emailAuthCode", emailValidCode},
                 {"googleCode", googleValidCode},
                 {"addressId", nonEmpty(addressID)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::cancelWithDraw(const std::string& withDrawId) {
    return make("cancelWithDraw", {{"withdrawId", withDrawId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::deleteWithDrawAddr(const std::string& ids, const std::optional<std::string>& googleCode,
                                                  const std::optional<std::string>& smsCode) {
    return make("deleteWithDrawAddr", {{"ids", ids}, {"smsValidCode", smsCode}, {"googleCode", googleCode}}, false);
}

AppAPIEndPoint AppAPIEndPoint::financeOtcTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                  const std::string& amount, const std::string& coinSymbol) {
    return make(
        "financeOtcTransfer",
        {{"fromAccount", fromAccount}, {"toAccount", toAccount}, {"amount", amount}, {"coinSymbol", coinSymbol}},
        false);
}

AppAPIEndPoint AppAPIEndPoint::swapTransfer(const std::string& type, const std::string& amount,
                                            const std::string& bound) {
    return make("swapTransfer", {{"transferType", type}, {"amount", amount}, {"coinSymbol", bound}}, false);
}

AppAPIEndPoint AppAPIEndPoint::coinToFuturesTransfer(const std::string& amount, const std::string& coinSymbol,
                                                     const std::string& type) {
    return make("coinToFuturesTransfer", {{"amount", amount}, {"coinSymbol", coinSymbol}, {"transferType", type}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::validateWithInternalTransfer(const std::string& targetAccount) {
    return make("validateWithInternalTransfer", {{"transferUid", targetAccount}}, false);
}

AppAPIEndPoint AppAPIEndPoint::b2cBalance(const std::string& symbol) {
    return make("b2cBalance", {{"symbol", nonEmpty(symbol)}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBankList(const std::string& symbol, const std::string& page,
                                               const std::string& pageSize) {
    return make("getUserBankList", {{"symbol", symbol}, {"page", page}, {"pageSize", pageSize}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getFiatWithdrawList(const std::string& symbol, const std::string& page,
                                                   const std::string& pageSize,
                                                   const std::optional<std::string>& startTime,
                                                   const std::optional<std::string>& endTime) {
    return make("getFiatWithdrawList",
                {{"symbol", symbol},
                 {"page", page},
                 {"pageSize", pageSize},
                 {"startTime", nonEmpty(startTime)},
                 {"endTime", nonEmpty(endTime)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getFiatDepoistList(const std::string& symbol, const std::string& page,
                                                  const std::string& pageSize,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime) {
    return make("getFiatDepoistList",
                {{"symbol", symbol},
                 {"page", page},
                 {"pageSize", pageSize},
                 {"startTime", nonEmpty(startTime)},
                 {"endTime", nonEmpty(endTime)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::fiatDeposit(const std::string& symbol, const std::string& transferVoucher,
                                           const std::string& amount) {
    return make("fiatDeposit", {{"symbol", symbol}, {"transferVoucher", transferVoucher}, {"amount", amount}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getAllBank(const std::string& symbol) {
    return make("getAllBank", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBank(const std::string& id) {
    return make("getUserBank", {{"id", id}}, false);
}

AppAPIEndPoint AppAPIEndPoint::fiatWithdraw(const std::string& symbol, const std::string& userWithdrawBankId,
                                            const std::string& amount, const std::string& smsAuthCode,
                                            const std::string& googleCode) {
    return make("fiatWithdraw",
                {{"symbol", symbol},
                 {"userWithdrawBankId", userWithdrawBankId},
                 {"amount", amount},
                 {"smsAuthCode", nonEmpty(smsAuthCode)},
                 {"googleCode", nonEmpty(googleCode)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getCompanyBankInfo(const std::string& symbol) {
    return make("getCompanyBankInfo", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::addUserBank(const std::string& bankId, const std::string& bankSub,
                                           const std::string& cardNo, const std::string& name,
                                           const std::string& symbol, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    return make("addUserBank",
                {{"bankId", bankId},
                 {"bankSub", bankSub},
                 {"cardNo", cardNo},
                 {"name", name},
                 {"symbol", symbol},
                 {"smsAuthCode", nonEmpty(smsAuthCode)},
                 {"googleCode", nonEmpty(googleCode)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::editUserBank(const std::string& id, const std::string& bankId,
                                            const std::string& bankSub, const std::string& cardNo,
                                            const std::string& name, const std::string& symbol,
                                            const std::string& smsAuthCode, const std::string& googleCode) {
    return make("editUserBank",
                {{"id", id},
                 {"bankId", bankId},
                 {"bankSub", bankSub},
                 {"cardNo", cardNo},
                 {"name", name},
                 {"symbol", symbol},
                 {"smsAuthCode", nonEmpty(smsAuthCode)},
                 {"googleCode", nonEmpty(googleCode)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::deleteUserBank(const std::string& id) {
    return make("deleteUserBank", {{"id", id}}, false);
}

AppAPIEndPoint AppAPIEndPoint::depositCancelWithDraw(const std::string& withDrawId) {
    return make("depositCancelWithDraw", {{"id", withDrawId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::withdrawCancelWithDraw(const std::string& withDrawId) {
    return make("withdrawCancelWithDraw", {{"id", withDrawId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverageBalance() {
    return make("leverageBalance", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverBalance(const std::string& symbol) {
    return make("getLeverBalance", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceSymbolInfo(const std::string& symbol) {
    return make("leverFinanceSymbolInfo", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceBorrow(const std::string& symbol, const std::string& coin,
                                                  const std::string& amount) {
    return make("leverFinanceBorrow", {{"symbol", symbol}, {"coin", coin}, {"amount", amount}}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceReturn(const std::string& id, const std::string& amount) {
    return make("leverFinanceReturn", {{"id", id}, {"amount", amount}}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverReturnInfo(const std::string& id, const std::string& page,
                                               const std::optional<std::string>& pageSize) {
    return make("leverReturnInfo", {{"id", id}, {"page", page}, {"pageSize", pageSize}}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverTransferRecord(const std::string& symbol, const std::string& coinSymbol,
                                                   const std::string& transactionType, const std::string& page,
                                                   const std::optional<std::string>& pageSize) {
    return make("leverTransferRecord",
                {{"symbol", symbol},
                 {"coinSymbol", coinSymbol},
                 {"transactionType", transactionType},
                 {"page", page},
                 {"pageSize", pageSize}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                    const std::string& amount, const std::string& coinSymbol,
                                                    const std::string& symbol) {
    return make("leverFinanceTransfer",
                {{"fromAccount", fromAccount},
                 {"toAccount", toAccount},
                 {"amount", amount},
                 {"coinSymbol", coinSymbol},
                 {"symbol", symbol}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::creatLeverOrder(const std::string& side, const std::string& type,
                                               const std::string& volume, const std::string& price,
                                               const std::string& symbol) {
    return make("creatLeverOrder",
                {{"side", side}, {"type", type}, {"volume", volume}, {"price", price}, {"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::cancelLeverOrder(const std::string& orderId, const std::string& symbol) {
    return make("cancelLeverOrder", {{"orderId", orderId}, {"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverOrderCurrent(const std::string& symbol, const std::string& pageSize,
                                                    const std::string& page) {
    return make("getLeverOrderCurrent", {{"page", page}, {"pageSize", pageSize}, {"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverOrderHistory(const std::string& page, const std::string& pageSize,
                                                    const std::string& symbol, const std::string& isShowCanceled,
                                                    const std::string& side, const std::string& type,
                                                    const std::string& status) {
    return make("getLeverOrderHistory",
                {{"page", page},
                 {"pageSize", pageSize},
                 {"symbol", symbol},
                 {"isShowCanceled", nonEmpty(isShowCanceled)},
                 {"side", nonEmpty(side)},
                 {"type", nonEmpty(type)},
                 {"status", status}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getEntrustHistorySearch(const std::string& page, const std::string& pageSize,
                                                       const std::string& entrust, const std::string& side,
                                                       const std::string& symbol, const std::string& orderType,
                                                       const std::string& status, const std::string& isShowCanceled,
                                                       const std::string& quote, const std::string& type) {
    return make("getEntrustHistorySearch",
                {{"page", page},
                 {"pageSize", pageSize},
                 {"entrust", entrust},
                 {"orderType", orderType},
                 {"side", nonEmpty(side)},
                 {"symbol", nonEmpty(symbol)},
                 {"status", nonEmpty(status)},
                 {"isShowCanceled", nonEmpty(isShowCanceled)},
                 {"quote", nonEmpty(quote)},
                 {"type", nonEmpty(type)}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                        const std::string& pageSize, const std::string& page) {
    return make("getLeverTradeListByOrder",
                {{"order_id", order_id}, {"symbol", symbol}, {"pageSize", pageSize}, {"page", page}}, false);
}

AppAPIEndPoint AppAPIEndPoint::credit_card_payList(const std::string& page, const std::string& pageSize) {
    return make("credit_card_payList", {{"page", page}, {"pageSize", pageSize}}, false);
}

AppAPIEndPoint AppAPIEndPoint::pay_submit(const std::string& quote_id, const std::string& name, const std::string& coin,
                                          const std::string& num, const std::string& base_amount,
                                          const std::string& total_amount, const std::string& amount,
                                          const std::string& fiat, const std::string& rate) {
    return make("pay_submit",
                {{"quote_id", quote_id},
                 {"name", name},
                 {"coin", coin},
                 {"num", num},
                 {"base_amount", base_amount},
                 {"total_amount", total_amount},
                 {"amount", amount},
                 {"fiat", fiat},
                 {"rate", rate}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::get_paycard_rate_list(const std::string& fiat, const std::string& coin) {
    return make("get_paycard_rate_list", {{"fiat", fiat}, {"coin", coin}}, false);
}

AppAPIEndPoint AppAPIEndPoint::get_paycard_num(const std::string& fiat, const std::string& coin, const std::string& num,
                                               const std::string& name) {
    return make("get_paycard_num", {{"fiat", fiat}, {"coin", coin}, {"num", num}, {"name", name}}, false);
}

AppAPIEndPoint AppAPIEndPoint::get_third_support_fiat() {
    return make("get_third_support_fiat", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::etfNetValue(const std::string& base, const std::string& quote) {
    return make("etfNetValue", {{"base", base}, {"quote", quote}}, false);
}

AppAPIEndPoint AppAPIEndPoint::etfActRecord(const std::string& symbol, long long pageSize, long long page) {
    return make("etfActRecord", {{"symbol", symbol}, {"pageSize", pageSize}, {"page", page}}, false);
}

AppAPIEndPoint AppAPIEndPoint::etfFaqInfo() {
    return make("etfFaqInfo", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::checkEtfTrade() {
    return make("checkEtfTrade", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::readStatusEtfWarn() {
    return make("readStatusEtfWarn", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::contract_agent_role(long long uid) {
    return make("contract_agent_role", {{"uid", uid}}, false);
}

AppAPIEndPoint AppAPIEndPoint::inviteConfig() {
    return make("inviteConfig", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::contract_AgentInfo() {
    return make("contract_AgentInfo", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::contract_newAgentInfo() {
    return make("contract_newAgentInfo", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::coAgentIndex() {
    return make("coAgentIndex", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::invitationPageData() {
    return make("invitationPageData", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::spotAgentIndex() {
    return make("spotAgentIndex", {{"coinName", "USDT"}}, false);
}

AppAPIEndPoint AppAPIEndPoint::myInvitationRewards(const std::string& page, const std::string& pageSize) {
    return make("myInvitationRewards", {{"pageSize", pageSize}, {"page", page}}, false);
}

AppAPIEndPoint AppAPIEndPoint::myInvitationPersons(const std::string& page, const std::string& pageSize) {
    return make("myInvitationPersons", {{"pageSize", pageSize}, {"page", page}}, false);
}

AppAPIEndPoint AppAPIEndPoint::follow_set(const std::string& trade_currency_id, const std::string& total,
                                          const std::string& is_stop_deficit, const std::string& stop_deficit,
                                          const std::string& is_stop_profit, const std::string& stop_profit,
                                          const std::string& symbol, const std::string& follow_immediately,
                                          const std::string& currency, const std::string& timestamp,
                                          const std::string& trade_currency) {
    return make("follow_set",
                {{"trade_currency_id", trade_currency_id},
                 {"total", total},
                 {"is_stop_deficit", is_stop_deficit},
                 {"stop_deficit", stop_deficit},
                 {"is_stop_profit", is_stop_profit},
                 {"stop_profit", stop_profit},
                 {"symbol", symbol},
                 {"follow_immediately", follow_immediately},
                 {"currency", currency},
                 {"timestamp", timestamp},
                 {"trade_currency", trade_currency}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::follow_stop(const std::string& follow_id, const std::string& timestamp) {
    return make("follow_stop", {{"follow_id", follow_id}, {"timestamp", timestamp}}, false);
}

AppAPIEndPoint AppAPIEndPoint::followliveInfo(const std::string& uid) {
    return make("followliveInfo", {{"uid", uid}}, false);
}

AppAPIEndPoint AppAPIEndPoint::gameOpenUrl(const std::string& gameId, const std::string& token) {
    return make("gameOpenUrl", {{"gameId", gameId}, {"token", token}}, false);
}

AppAPIEndPoint AppAPIEndPoint::gameInfo(const std::string& gameId) {
    return make("gameInfo", {{"gameId", gameId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::quantCalBaseAmount(const std::string& symbol, const std::string& lowP,
                                                  const std::string& highP, const std::string& gridNumber,
                                                  const std::string& gridLineType, const std::string& fee,
                                                  const std::string& totalQuoteAmount,
                                                  const std::string& currentPrice) {
    return make("quantCalBaseAmount",
                {{"symbol", symbol},
                 {"gridLineType", gridLineType},
                 {"gridNumber", gridNumber},
                 {"lowestPrice", lowP},
                 {"highestPrice", highP},
                 {"totalQuoteAmount", totalQuoteAmount},
                 {"currentPrice", currentPrice},
                 {"fee", fee}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetAIStrategyInfo(const std::string& symbol) {
    return make("quantGetAIStrategyInfo", {{"symbol", symbol}}, false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetStrategyList(const std::string& symbol, const std::string& page,
                                                    const std::string& status, const std::string& pageSize) {
    return make("quantGetStrategyList",
                {{"symbol", symbol}, {"page", page}, {"pageSize", pageSize}, {"status", status}}, false);
}

AppAPIEndPoint AppAPIEndPoint::quantStopStrategy(const std::string& strategyId) {
    return make("quantStopStrategy", {{"strategyId", strategyId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetOrderingGridList(const std::string& strategyId) {
    return make("quantGetOrderingGridList", {{"strategyId", strategyId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetFinishGridList(const std::string& strategyId, const std::string& page) {
    return make("quantGetFinishGridList", {{"strategyId", strategyId}, {"page", page}, {"pageSize", "20"}}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_index() {
    return make("freeStaking_index", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_projectlist(const std::string& configType, const std::string& status) {
    return make("freeStaking_projectlist", {{"configType", configType}, {"status", status}}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_projectInfo(const std::string& pojectId) {
    return make("freeStaking_projectInfo", {{"id", pojectId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_myPos(const std::string& page, const std::string& pageSize,
                                                 const std::string& projectType, const std::string& baseCoin,
                                                 const std::string& strTime, const std::string& entTime) {
    return make("freeStaking_myPos",
                {{"page", page},
                 {"pageSize", pageSize},
                 {"projectType", projectType},
                 {"baseCoin", baseCoin},
                 {"strTime", strTime},
                 {"entTime", entTime}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_incrementapply(const std::string& amount, const std::string& projectId) {
    return make("freeStaking_incrementapply", {{"amount", amount}, {"projectId", projectId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::handOpen(const std::string& quickToken, const std::string& handPwd, bool afterLogin) {
    // Before the login's own step the quick token goes; after it, the login token.
    return make("handOpen", {{afterLogin ? "quicktoken" : "token", quickToken}, {"handPwd", handPwd}}, false,
                afterLogin ? 0 : 1);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepOne(const EXAccountContext& accountContext) {
    const std::string& account = accountContext.account;
    const bool email = Keelbase::isEmail(account);
    const bool phone = !email && Keelbase::isPhone(account);
    return make("userResetPasswordStepOne",
                {{"email", onlyIf(email, account)},
                 {"mobileNumber", onlyIf(phone, account)},
                 {"countryCode", phone ? nonEmpty(accountContext.countryCode) : std::nullopt}},
                true);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepTwo(const EXAccountContext& accountContext,
                                                        const std::optional<std::string>& code,
                                                        const std::optional<std::string>& googleCode,
                                                        const std::optional<std::string>& certifcateCode) {
    const std::string& account = accountContext.account;
    const bool email = Keelbase::isEmail(account);
    const bool phone = !email && Keelbase::isPhone(account);
    // The code goes by the account's kind; an account of neither sends none.
    return make("userResetPasswordStepTwo",
                {{"emailCode", email ? code : std::nullopt},
                 {"email", onlyIf(email, account)},
                 {"smsCode", phone ? code : std::nullopt},
                 {"mobileNumber", onlyIf(phone, account)},
                 {"certifcateNumber", nonEmpty(certifcateCode)},
                 {"googleCode", nonEmpty(googleCode)},
                 {"token", accountContext.token}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepThree(const EXAccountContext& accountContext,
                                                          const std::string& password) {
    return make("userResetPasswordStepThree", {{"token", accountContext.token}, {"loginPword", password}}, false);
}

AppAPIEndPoint AppAPIEndPoint::userUpdatePhoneOrEmail(const std::string& keyWord, bool isPhone) {
    return make("userUpdatePhoneOrEmail", {{"keyWord", keyWord}, {"isPhone", isPhone ? "1" : "0"}}, false);
}

AppAPIEndPoint AppAPIEndPoint::getHome() {
    auto& ui = NetworkUI::shared();
    const bool night = ui.isNightTheme();
    const int layout = ui.homeViewStatus();
    return make("getHome", {{"coVersion", "1"}, {"timeType", night ? "2" : "1"}, {"type", onlyIf(layout == 3, "2")}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::transferList(const std::optional<std::string>& coinSymbol,
                                            const std::string& transactionScene,
                                            const std::optional<std::string>& startTime,
                                            const std::optional<std::string>& endTime, const std::string& page) {
    const bool period = startTime && endTime;
    return make("transferList",
                {{"transactionScene", transactionScene},
                 {"page", page},
                 {"pageSize", "20"},
                 {"startTime", period ? startTime : std::nullopt},
                 {"endTime", period ? endTime : std::nullopt},
                 {"coinSymbol", coinSymbol}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::addWithdrawAddress(const std::string& address, const std::string& label,
                                                  const std::optional<std::string>& smsValidCode,
                                                  const std::optional<std::string>& emailValidCode,
                                                  const std::optional<std::string>& googleCode,
                                                  const std::string& coinSymbol, bool trustOption) {
    return make("addWithdrawAddress",
                {{"address", address},
                 {"coinSymbol", coinSymbol},
                 {"label", label},
                 {"trustType", trustOption ? "1" : "0"},
                 {"smsValidCode", smsValidCode},
                 {"emailValidCode", emailValidCode},
                 {"googleValidCode", googleCode}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::doWithInternalTransfer(const std::string& targetAccount, const std::string& amount,
                                                      const std::string& fee, const std::string& symbol,
                                                      const std::optional<std::string>& smsAuthCode,
                                                      const std::optional<std::string>& googleCode) {
    return make("doWithInternalTransfer",
                {{"transferUid", targetAccount},
                 {"amount", amount},
                 {"fee", fee},
                 {"symbol", symbol},
                 {"smsAuthCode", smsAuthCode.value_or("")},
                 {"googleCode", googleCode.value_or("")}},
                false);
}

namespace {

// The two borrow lists ask alike; a period goes only whole.
ApiValues leverHistoryValues(const std::string& symbol, const std::optional<std::string>& startTime,
                             const std::optional<std::string>& endTime, const std::string& page,
                             const std::optional<std::string>& pageSize) {
    const bool period = startTime && !startTime->empty() && endTime && !endTime->empty();
    return {{"symbol", symbol},
            {"page", page},
            {"startTime", period ? startTime : std::nullopt},
            {"endTime", period ? endTime : std::nullopt},
            {"pageSize", pageSize.value_or("20")}};
}

}  // namespace

AppAPIEndPoint AppAPIEndPoint::leverBorrowHistory(const std::string& symbol,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime, const std::string& page,
                                                  const std::optional<std::string>& pageSize) {
    return make("leverBorrowHistory", leverHistoryValues(symbol, startTime, endTime, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::leverCurrentBorrow(const std::string& symbol,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime, const std::string& page,
                                                  const std::optional<std::string>& pageSize) {
    return make("leverCurrentBorrow", leverHistoryValues(symbol, startTime, endTime, page, pageSize), false);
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
    const bool period = given(begin) && given(end);
    return make("otcOrderHistory",
                {{"page", page},
                 {"pageSize", pageSize.value_or("20")},
                 {"coinSymbol", nonEmpty(symbol)},
                 {"payCoin", given(currency) && *currency != "ALL" ? currency : std::nullopt},
                 {"status", notAll(status) ? status : std::nullopt},
                 {"tradeType", notAll(type) ? type : std::nullopt},
                 {"startTime", period ? begin : std::nullopt},
                 {"endTime", period ? end : std::nullopt}},
                false);
}

AppAPIEndPoint AppAPIEndPoint::quantSaveStrategy(const std::string& symbol, const std::string& quantType,
                                                 const std::string& gridLineType, const std::string& gridNumber,
                                                 const std::string& lowestPrice, const std::string& highestPrice,
                                                 const std::string& stopHighPrice, const std::string& stopLowPrice,
                                                 const std::string& totalQuoteAmount, const std::string& useOwnBase,
                                                 const std::string& fee, const std::string& totalBaseAmount) {
    return make("quantSaveStrategy",
                {{"symbol", symbol},
                 {"quantType", quantType},
                 {"gridLineType", gridLineType},
                 {"gridNumber", gridNumber},
                 {"lowestPrice", lowestPrice},
                 {"highestPrice", highestPrice},
                 {"totalQuoteAmount", totalQuoteAmount},
                 {"useOwnBase", useOwnBase},
                 {"fee", fee},
                 {"totalBaseAmount", totalBaseAmount},
                 {"stopHighPrice", stopHighPrice.empty() ? "0" : stopHighPrice},
                 {"stopLowPrice", stopLowPrice.empty() ? "0" : stopLowPrice}},
                false);
}

}  // namespace Tradehall
