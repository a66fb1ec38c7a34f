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
    return make("loginOne", values(countryCode, mobileNumber, loginPword, web3BindCode), true);
}

AppAPIEndPoint AppAPIEndPoint::loginTwo(const std::string& token, const std::string& checkType,
                                        const std::string& authCode, const std::optional<std::string>& googleCode,
                                        const std::optional<std::string>& smsCode,
                                        const std::optional<std::string>& emailCode,
                                        const std::optional<std::string>& idCardCode,
                                        const std::optional<std::string>& web3BindCode) {
    return make("loginTwo",
                values(token, checkType, authCode, googleCode, smsCode, emailCode, idCardCode, web3BindCode), false);
}

AppAPIEndPoint AppAPIEndPoint::quickLogin(const std::string& quickToken) {
    return make("quickLogin", values(quickToken), false);
}

AppAPIEndPoint AppAPIEndPoint::handLogin(const std::string& quickToken, const std::string& handPwd) {
    return make("handLogin", values(quickToken, handPwd), false);
}

AppAPIEndPoint AppAPIEndPoint::getsmsValidCode(const std::string& token, const std::string& operationType,
                                               const std::string& countryCode, const std::string& mobile) {
    return make("getsmsValidCode", values(nonEmpty(token), nonEmpty(countryCode), nonEmpty(mobile), operationType),
                false);
}

AppAPIEndPoint AppAPIEndPoint::getemailVallidCode(const std::string& email, const std::string& operationType,
                                                  const std::string& token) {
    return make("getemailVallidCode", values(nonEmpty(email), operationType, nonEmpty(token)), false);
}

AppAPIEndPoint AppAPIEndPoint::registGetsmsValidCode(const std::string& token, const std::string& operationType,
                                                     const std::string& countryCode, const std::string& mobile) {
    return make("registGetsmsValidCode",
                values(nonEmpty(token), nonEmpty(countryCode), nonEmpty(mobile), operationType), false);
}

AppAPIEndPoint AppAPIEndPoint::registGetemailVallidCode(const std::string& email, const std::string& operationType,
                                                        const std::string& token) {
    return make("registGetemailVallidCode", values(nonEmpty(email), operationType, nonEmpty(token)), false);
}

AppAPIEndPoint AppAPIEndPoint::registerOne(const std::string& email, const std::string& mobile,
                                           const std::string& country, const std::optional<std::string>& web3BindCode) {
    return make("registerOne", values(nonEmpty(email), nonEmpty(mobile), nonEmpty(country), nonEmpty(web3BindCode)),
                true);
}

AppAPIEndPoint AppAPIEndPoint::registerTwo(const std::string& registerCode, const std::string& numberCode) {
    return make("registerTwo", values(registerCode, numberCode), false);
}

AppAPIEndPoint AppAPIEndPoint::registerThree(const std::string& registerCode, const std::string& loginPword,
                                             const std::string& newPassword, const std::string& invitedCode) {
    return make("registerThree", values(registerCode, loginPword, newPassword, invitedCode), false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwOne(const std::string& registerCode) {
    return make("forgetPwOne", values(registerCode), true);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwTwo(const std::string& token, const std::string& numberCode) {
    return make("forgetPwTwo", values(token, numberCode), false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwThree(const std::string& token, const std::string& certifcateNumber,
                                             const std::string& googleCode) {
    return make("forgetPwThree", values(token, nonEmpty(certifcateNumber), nonEmpty(googleCode)), false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwFour(const std::string& token, const std::string& loginPword,
                                            const std::string& newPassword) {
    return make("forgetPwFour", values(token, loginPword, newPassword), false);
}

AppAPIEndPoint AppAPIEndPoint::logOut() {
    return make("logOut", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getRegisterInfo() {
    return make("getRegisterInfo", values("agreement"), false);
}

AppAPIEndPoint AppAPIEndPoint::limit_ip_login() {
    return make("limit_ip_login", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::checkVisitStatus() {
    return make("checkVisitStatus", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getIpByCode(const std::string& qrid) {
    return make("getIpByCode", values(qrid), false);
}

AppAPIEndPoint AppAPIEndPoint::confirmPCLogin(const std::string& qrid) {
    return make("confirmPCLogin", values(qrid), false);
}

AppAPIEndPoint AppAPIEndPoint::changepassword(const std::string& loginPword, const std::string& newLoginPword,
                                              const std::string& smsAuthCode, const std::string& googleCode,
                                              const std::string& IdentificationNumber) {
    return make("changepassword",
                values(loginPword, newLoginPword, smsAuthCode, googleCode, nonEmpty(IdentificationNumber)), false);
}

AppAPIEndPoint AppAPIEndPoint::openGoogle(const std::string& loginPwd, const std::string& googleCode,
                                          const std::string& googleKey) {
    return make("openGoogle", values(loginPwd, googleCode, googleKey), false);
}

AppAPIEndPoint AppAPIEndPoint::closeGoogle(const std::string& smsValidCode, const std::string& googleCode) {
    return make("closeGoogle", values(smsValidCode, googleCode), false);
}

AppAPIEndPoint AppAPIEndPoint::closeMoblie(const std::string& smsValidCode, const std::string& googleCode) {
    return make("closeMoblie", values(smsValidCode, googleCode), false);
}

AppAPIEndPoint AppAPIEndPoint::bindEmail(const std::string& smsValidCode, const std::string& googleCode,
                                         const std::string& emailValidCode, const std::string& email) {
    return make("bindEmail", values(smsValidCode, googleCode, emailValidCode, email), false);
}

AppAPIEndPoint AppAPIEndPoint::updateEmail(const std::string& emailOldValidCode, const std::string& emailNewValidCode,
                                           const std::string& smsValidCode, const std::string& googleCode,
                                           const std::string& emailValidCode, const std::string& email) {
    return make("updateEmail",
                values(emailOldValidCode, emailNewValidCode, smsValidCode, googleCode, emailValidCode, email), false);
}

AppAPIEndPoint AppAPIEndPoint::bindPhone(const std::string& googleCode, const std::string& countryCode,
                                         const std::string& mobileNumber, const std::string& smsAuthCode) {
    return make("bindPhone", values(nonEmpty(googleCode), countryCode, mobileNumber, smsAuthCode), false);
}

AppAPIEndPoint AppAPIEndPoint::updatePhone(const std::string& authenticationCode, const std::string& googleCode,
                                           const std::string& countryCode, const std::string& mobileNumber,
                                           const std::string& smsAuthCode) {
    return make("updatePhone", values(googleCode, countryCode, mobileNumber, smsAuthCode, authenticationCode), false);
}

AppAPIEndPoint AppAPIEndPoint::openGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                           const std::string& googleCode, const std::string& uid) {
    return make("openGesture", values(loginPwd, nonEmpty(smsValidCode), nonEmpty(googleCode), uid, loginPwd), false);
}

AppAPIEndPoint AppAPIEndPoint::closeGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                            const std::string& googleCode) {
    return make("closeGesture", values(loginPwd, smsValidCode, googleCode), false);
}

AppAPIEndPoint AppAPIEndPoint::openQuick(const std::string& loginPwd, const std::string& smsValidCode,
                                         const std::string& googleCode, const std::string& uid) {
    return make("openQuick", values(loginPwd, nonEmpty(smsValidCode), nonEmpty(googleCode), uid, loginPwd), false);
}

AppAPIEndPoint AppAPIEndPoint::getGoogle() {
    return make("getGoogle", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::openMoblieValidation() {
    return make("openMoblieValidation", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::updatePcTradeFeeStatus(const std::string& status) {
    return make("updatePcTradeFeeStatus", values(status), false);
}

AppAPIEndPoint AppAPIEndPoint::securityAuthCheck(const std::string& idNumber, const std::string& userName,
                                                 const std::string& withdrawId) {
    return make("securityAuthCheck", values(idNumber, userName, withdrawId), false);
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
    return make("deleteAccount", values(smsAuthCode, emailAuthCode, googleCode), false);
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
    return make("updateNickname", values(nickname), false);
}

AppAPIEndPoint AppAPIEndPoint::getAppMail(const std::string& messageType, const std::string& pageSize,
                                          const std::string& page) {
    return make("getAppMail", values(messageType, pageSize, page), false);
}

AppAPIEndPoint AppAPIEndPoint::getmessageType(const std::string& messageType) {
    return make("getmessageType", values(messageType), false);
}

AppAPIEndPoint AppAPIEndPoint::messageUpdateStatus(const std::string& id) {
    return make("messageUpdateStatus", values(id), false);
}

AppAPIEndPoint AppAPIEndPoint::getNoReadMessageCount() {
    return make("getNoReadMessageCount", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getNotice(const std::string& page, const std::string& pagesize) {
    return make("getNotice", values(page, pagesize), false);
}

AppAPIEndPoint AppAPIEndPoint::createProblem(const std::string& rqType, const std::string& rqDescribe,
                                             const std::optional<std::string>& imageDataStr,
                                             const std::optional<std::string>& rqUnreleased,
                                             const std::optional<std::string>& rqUnpaid) {
    return make("createProblem", values(rqType, rqDescribe, imageDataStr, rqUnreleased, rqUnpaid), false);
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
    return make("saveAppPushDeveice", values(cid), false);
}

AppAPIEndPoint AppAPIEndPoint::saveAppPushUser(const std::string& type) {
    return make("saveAppPushUser", values(type), false);
}

AppAPIEndPoint AppAPIEndPoint::userPushSwitch() {
    return make("userPushSwitch", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::networkUpload(const std::string& oldLine, const std::string& newLine,
                                             const std::string& netWorkJson) {
    return make("networkUpload", values(oldLine, newLine, netWorkJson), false);
}

AppAPIEndPoint AppAPIEndPoint::saveInterfaceData(const std::string& line, const std::string& duration,
                                                 const std::string& page, const std::string& action,
                                                 const std::string& errorType) {
    return make("saveInterfaceData", values(line, duration, page, action, errorType), false);
}

AppAPIEndPoint AppAPIEndPoint::getKycRightInfo(const std::optional<std::string>& symbol) {
    return make("getKycRightInfo", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::authRealname(const std::string& countryCode, const std::string& certificateType,
                                            const std::string& userName, const std::string& certificateNumber,
                                            const std::string& firstPhoto, const std::string& secondPhoto,
                                            const std::string& thirdPhoto, const std::string& familyName,
                                            const std::string& name, const std::string& numberCode) {
    return make("authRealname",
                values(countryCode, certificateType, nonEmpty(userName), nonEmpty(familyName), nonEmpty(name),
                       certificateNumber, firstPhoto, secondPhoto, thirdPhoto, numberCode),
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
    return make("appHomeAd", values("2"), false);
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
    return make("publicRate", values(nonEmpty(fiat)), false);
}

AppAPIEndPoint AppAPIEndPoint::getRateDiscout(const std::optional<std::string>& userId) {
    return make("getRateDiscout", values(userId), false);
}

AppAPIEndPoint AppAPIEndPoint::coinIntroduce(const std::string& coinSymbol) {
    return make("coinIntroduce", values(coinSymbol), false);
}

AppAPIEndPoint AppAPIEndPoint::depthChart(const std::string& symbol) {
    return make("depthChart", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::tradeListV4(const std::string& type) {
    return make("tradeListV4", values(type), false);
}

AppAPIEndPoint AppAPIEndPoint::listSymbal() {
    return make("listSymbal", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::update_symbol(const std::string& operationType, const std::string& symbols) {
    return make("update_symbol", values(operationType, symbols), false);
}

AppAPIEndPoint AppAPIEndPoint::updateAllSymbol(const std::string& symbols) {
    return make("updateAllSymbol", values(symbols), false);
}

AppAPIEndPoint AppAPIEndPoint::getInvitationImgs() {
    return make("getInvitationImgs", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::tradeLimitInfo(const std::string& symbol) {
    return make("tradeLimitInfo", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::createOrder(const std::string& side, const std::string& type, const std::string& volume,
                                           const std::string& price, const std::string& symbol) {
    return make("createOrder", values(side, type, volume, price, symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::cancelOrder(const std::string& orderId, const std::string& symbol) {
    return make("cancelOrder", values(orderId, symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::getNewEntrustList(const std::string& symbol, const std::string& pageSize,
                                                 const std::string& page, const std::optional<std::string>& side,
                                                 const std::optional<std::string>& type) {
    return make("getNewEntrustList", values(symbol, pageSize, page, side, type), false);
}

AppAPIEndPoint AppAPIEndPoint::getHistoryEntrustList(const std::string& symbol, const std::string& pageSize,
                                                     const std::string& page, const std::string& isShowCanceled,
                                                     const std::string& side, const std::string& type,
                                                     const std::string& startTime, const std::string& endTime,
                                                     const std::optional<std::string>& status) {
    return make("getHistoryEntrustList",
                values(symbol, pageSize, page, isShowCanceled, side, type, startTime, endTime, status), false);
}

AppAPIEndPoint AppAPIEndPoint::getTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                   const std::string& pageSize, const std::string& page) {
    return make("getTradeListByOrder", values(order_id, symbol, pageSize, page), false);
}

AppAPIEndPoint AppAPIEndPoint::create_overcharge_onekey(const std::string& symbol) {
    return make("create_overcharge_onekey", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::getCost(const std::string& symbol) {
    return make("getCost", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::accountBalance(const std::optional<std::string>& coinSymbols) {
    return make("accountBalance", values(coinSymbols), false);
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
    return make("getChargeAddress", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::addressList(const std::string& coinSymbol) {
    return make("addressList", values(coinSymbol), false);
}

AppAPIEndPoint AppAPIEndPoint::validateWithDrawAddr(const std::string& address, const std::string& symbol) {
    return make("validateWithDrawAddr", values(address, symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::doWithDraw(const std::string& address, std::optional<long long> trustType,
                                          const std::string& remark, const std::string& symbol, const std::string& fee,
                                          const std::string& amount, const std::optional<std::string>& smsVaildCode,
                                          const std::optional<std::string>& googleValidCode,
                                          const std::optional<std::string>& emailValidCode,
                                          const std::optional<std::string>& addressID) {
    return make("doWithDraw",
                values(address, remark, symbol, fee, amount, trustType, smsVaildCode, emailValidCode, googleValidCode,
                       nonEmpty(addressID)),
                false);
}

AppAPIEndPoint AppAPIEndPoint::cancelWithDraw(const std::string& withDrawId) {
    return make("cancelWithDraw", values(withDrawId), false);
}

AppAPIEndPoint AppAPIEndPoint::deleteWithDrawAddr(const std::string& ids, const std::optional<std::string>& googleCode,
                                                  const std::optional<std::string>& smsCode) {
    return make("deleteWithDrawAddr", values(ids, smsCode, googleCode), false);
}

AppAPIEndPoint AppAPIEndPoint::financeOtcTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                  const std::string& amount, const std::string& coinSymbol) {
    return make("financeOtcTransfer", values(fromAccount, toAccount, amount, coinSymbol), false);
}

AppAPIEndPoint AppAPIEndPoint::swapTransfer(const std::string& type, const std::string& amount,
                                            const std::string& bound) {
    return make("swapTransfer", values(type, amount, bound), false);
}

AppAPIEndPoint AppAPIEndPoint::coinToFuturesTransfer(const std::string& amount, const std::string& coinSymbol,
                                                     const std::string& type) {
    return make("coinToFuturesTransfer", values(amount, coinSymbol, type), false);
}

AppAPIEndPoint AppAPIEndPoint::validateWithInternalTransfer(const std::string& targetAccount) {
    return make("validateWithInternalTransfer", values(targetAccount), false);
}

AppAPIEndPoint AppAPIEndPoint::b2cBalance(const std::string& symbol) {
    return make("b2cBalance", values(nonEmpty(symbol)), false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBankList(const std::string& symbol, const std::string& page,
                                               const std::string& pageSize) {
    return make("getUserBankList", values(symbol, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::getFiatWithdrawList(const std::string& symbol, const std::string& page,
                                                   const std::string& pageSize,
                                                   const std::optional<std::string>& startTime,
                                                   const std::optional<std::string>& endTime) {
    return make("getFiatWithdrawList", values(symbol, page, pageSize, nonEmpty(startTime), nonEmpty(endTime)), false);
}

AppAPIEndPoint AppAPIEndPoint::getFiatDepoistList(const std::string& symbol, const std::string& page,
                                                  const std::string& pageSize,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime) {
    return make("getFiatDepoistList", values(symbol, page, pageSize, nonEmpty(startTime), nonEmpty(endTime)), false);
}

AppAPIEndPoint AppAPIEndPoint::fiatDeposit(const std::string& symbol, const std::string& transferVoucher,
                                           const std::string& amount) {
    return make("fiatDeposit", values(symbol, transferVoucher, amount), false);
}

AppAPIEndPoint AppAPIEndPoint::getAllBank(const std::string& symbol) {
    return make("getAllBank", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBank(const std::string& id) {
    return make("getUserBank", values(id), false);
}

AppAPIEndPoint AppAPIEndPoint::fiatWithdraw(const std::string& symbol, const std::string& userWithdrawBankId,
                                            const std::string& amount, const std::string& smsAuthCode,
                                            const std::string& googleCode) {
    return make("fiatWithdraw", values(symbol, userWithdrawBankId, amount, nonEmpty(smsAuthCode), nonEmpty(googleCode)),
                false);
}

AppAPIEndPoint AppAPIEndPoint::getCompanyBankInfo(const std::string& symbol) {
    return make("getCompanyBankInfo", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::addUserBank(const std::string& bankId, const std::string& bankSub,
                                           const std::string& cardNo, const std::string& name,
                                           const std::string& symbol, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    return make("addUserBank",
                values(bankId, bankSub, cardNo, name, symbol, nonEmpty(smsAuthCode), nonEmpty(googleCode)), false);
}

AppAPIEndPoint AppAPIEndPoint::editUserBank(const std::string& id, const std::string& bankId,
                                            const std::string& bankSub, const std::string& cardNo,
                                            const std::string& name, const std::string& symbol,
                                            const std::string& smsAuthCode, const std::string& googleCode) {
    return make("editUserBank",
                values(id, bankId, bankSub, cardNo, name, symbol, nonEmpty(smsAuthCode), nonEmpty(googleCode)), false);
}

AppAPIEndPoint AppAPIEndPoint::deleteUserBank(const std::string& id) {
    return make("deleteUserBank", values(id), false);
}

AppAPIEndPoint AppAPIEndPoint::depositCancelWithDraw(const std::string& withDrawId) {
    return make("depositCancelWithDraw", values(withDrawId), false);
}

AppAPIEndPoint AppAPIEndPoint::withdrawCancelWithDraw(const std::string& withDrawId) {
    return make("withdrawCancelWithDraw", values(withDrawId), false);
}

AppAPIEndPoint AppAPIEndPoint::leverageBalance() {
    return make("leverageBalance", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverBalance(const std::string& symbol) {
    return make("getLeverBalance", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceSymbolInfo(const std::string& symbol) {
    return make("leverFinanceSymbolInfo", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceBorrow(const std::string& symbol, const std::string& coin,
                                                  const std::string& amount) {
    return make("leverFinanceBorrow", values(symbol, coin, amount), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceReturn(const std::string& id, const std::string& amount) {
    return make("leverFinanceReturn", values(id, amount), false);
}

AppAPIEndPoint AppAPIEndPoint::leverReturnInfo(const std::string& id, const std::string& page,
                                               const std::optional<std::string>& pageSize) {
    return make("leverReturnInfo", values(id, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::leverTransferRecord(const std::string& symbol, const std::string& coinSymbol,
                                                   const std::string& transactionType, const std::string& page,
                                                   const std::optional<std::string>& pageSize) {
    return make("leverTransferRecord", values(symbol, coinSymbol, transactionType, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                    const std::string& amount, const std::string& coinSymbol,
                                                    const std::string& symbol) {
    return make("leverFinanceTransfer", values(fromAccount, toAccount, amount, coinSymbol, symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::creatLeverOrder(const std::string& side, const std::string& type,
                                               const std::string& volume, const std::string& price,
                                               const std::string& symbol) {
    return make("creatLeverOrder", values(side, type, volume, price, symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::cancelLeverOrder(const std::string& orderId, const std::string& symbol) {
    return make("cancelLeverOrder", values(orderId, symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverOrderCurrent(const std::string& symbol, const std::string& pageSize,
                                                    const std::string& page) {
    return make("getLeverOrderCurrent", values(page, pageSize, symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverOrderHistory(const std::string& page, const std::string& pageSize,
                                                    const std::string& symbol, const std::string& isShowCanceled,
                                                    const std::string& side, const std::string& type,
                                                    const std::string& status) {
    return make("getLeverOrderHistory",
                values(page, pageSize, symbol, nonEmpty(isShowCanceled), nonEmpty(side), nonEmpty(type), status),
                false);
}

AppAPIEndPoint AppAPIEndPoint::getEntrustHistorySearch(const std::string& page, const std::string& pageSize,
                                                       const std::string& entrust, const std::string& side,
                                                       const std::string& symbol, const std::string& orderType,
                                                       const std::string& status, const std::string& isShowCanceled,
                                                       const std::string& quote, const std::string& type) {
    return make("getEntrustHistorySearch",
                values(page, pageSize, entrust, orderType, nonEmpty(side), nonEmpty(symbol), nonEmpty(status),
                       nonEmpty(isShowCanceled), nonEmpty(quote), nonEmpty(type)),
                false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                        const std::string& pageSize, const std::string& page) {
    return make("getLeverTradeListByOrder", values(order_id, symbol, pageSize, page), false);
}

AppAPIEndPoint AppAPIEndPoint::credit_card_payList(const std::string& page, const std::string& pageSize) {
    return make("credit_card_payList", values(page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::pay_submit(const std::string& quote_id, const std::string& name, const std::string& coin,
                                          const std::string& num, const std::string& base_amount,
                                          const std::string& total_amount, const std::string& amount,
                                          const std::string& fiat, const std::string& rate) {
    return make("pay_submit", values(quote_id, name, coin, num, base_amount, total_amount, amount, fiat, rate), false);
}

AppAPIEndPoint AppAPIEndPoint::get_paycard_rate_list(const std::string& fiat, const std::string& coin) {
    return make("get_paycard_rate_list", values(fiat, coin), false);
}

AppAPIEndPoint AppAPIEndPoint::get_paycard_num(const std::string& fiat, const std::string& coin, const std::string& num,
                                               const std::string& name) {
    return make("get_paycard_num", values(fiat, coin, num, name), false);
}

AppAPIEndPoint AppAPIEndPoint::get_third_support_fiat() {
    return make("get_third_support_fiat", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::etfNetValue(const std::string& base, const std::string& quote) {
    return make("etfNetValue", values(base, quote), false);
}

AppAPIEndPoint AppAPIEndPoint::etfActRecord(const std::string& symbol, long long pageSize, long long page) {
    return make("etfActRecord", values(symbol, pageSize, page), false);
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
    return make("contract_agent_role", values(uid), false);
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
    return make("spotAgentIndex", values("USDT"), false);
}

AppAPIEndPoint AppAPIEndPoint::myInvitationRewards(const std::string& page, const std::string& pageSize) {
    return make("myInvitationRewards", values(pageSize, page), false);
}

AppAPIEndPoint AppAPIEndPoint::myInvitationPersons(const std::string& page, const std::string& pageSize) {
    return make("myInvitationPersons", values(pageSize, page), false);
}

AppAPIEndPoint AppAPIEndPoint::follow_set(const std::string& trade_currency_id, const std::string& total,
                                          const std::string& is_stop_deficit, const std::string& stop_deficit,
                                          const std::string& is_stop_profit, const std::string& stop_profit,
                                          const std::string& symbol, const std::string& follow_immediately,
                                          const std::string& currency, const std::string& timestamp,
                                          const std::string& trade_currency) {
    return make("follow_set",
                values(trade_currency_id, total, is_stop_deficit, stop_deficit, is_stop_profit, stop_profit, symbol,
                       follow_immediately, currency, timestamp, trade_currency),
                false);
}

AppAPIEndPoint AppAPIEndPoint::follow_stop(const std::string& follow_id, const std::string& timestamp) {
    return make("follow_stop", values(follow_id, timestamp), false);
}

AppAPIEndPoint AppAPIEndPoint::followliveInfo(const std::string& uid) {
    return make("followliveInfo", values(uid), false);
}

AppAPIEndPoint AppAPIEndPoint::gameOpenUrl(const std::string& gameId, const std::string& token) {
    return make("gameOpenUrl", values(gameId, token), false);
}

AppAPIEndPoint AppAPIEndPoint::gameInfo(const std::string& gameId) {
    return make("gameInfo", values(gameId), false);
}

AppAPIEndPoint AppAPIEndPoint::quantCalBaseAmount(const std::string& symbol, const std::string& lowP,
                                                  const std::string& highP, const std::string& gridNumber,
                                                  const std::string& gridLineType, const std::string& fee,
                                                  const std::string& totalQuoteAmount,
                                                  const std::string& currentPrice) {
    return make("quantCalBaseAmount",
                values(symbol, gridLineType, gridNumber, lowP, highP, totalQuoteAmount, currentPrice, fee), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetAIStrategyInfo(const std::string& symbol) {
    return make("quantGetAIStrategyInfo", values(symbol), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetStrategyList(const std::string& symbol, const std::string& page,
                                                    const std::string& status, const std::string& pageSize) {
    return make("quantGetStrategyList", values(symbol, page, pageSize, status), false);
}

AppAPIEndPoint AppAPIEndPoint::quantStopStrategy(const std::string& strategyId) {
    return make("quantStopStrategy", values(strategyId), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetOrderingGridList(const std::string& strategyId) {
    return make("quantGetOrderingGridList", values(strategyId), false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetFinishGridList(const std::string& strategyId, const std::string& page) {
    return make("quantGetFinishGridList", values(strategyId, page, "20"), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_index() {
    return make("freeStaking_index", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_projectlist(const std::string& configType, const std::string& status) {
    return make("freeStaking_projectlist", values(configType, status), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_projectInfo(const std::string& pojectId) {
    return make("freeStaking_projectInfo", values(pojectId), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_myPos(const std::string& page, const std::string& pageSize,
                                                 const std::string& projectType, const std::string& baseCoin,
                                                 const std::string& strTime, const std::string& entTime) {
    return make("freeStaking_myPos", values(page, pageSize, projectType, baseCoin, strTime, entTime), false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_incrementapply(const std::string& amount, const std::string& projectId) {
    return make("freeStaking_incrementapply", values(amount, projectId), false);
}

AppAPIEndPoint AppAPIEndPoint::handOpen(const std::string& quickToken, const std::string& handPwd, bool afterLogin) {
    return make("handOpen", values(quickToken, handPwd), false, afterLogin ? 0 : 1);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepOne(const EXAccountContext& accountContext) {
    const std::string& account = accountContext.account;
    const bool email = Keelbase::isEmail(account);
    const bool phone = !email && Keelbase::isPhone(account);
    return make("userResetPasswordStepOne",
                values(onlyIf(email, account), onlyIf(phone, account),
                       phone ? nonEmpty(accountContext.countryCode) : std::nullopt),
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
                values(email ? code : std::nullopt, onlyIf(email, account), phone ? code : std::nullopt,
                       onlyIf(phone, account), nonEmpty(certifcateCode), nonEmpty(googleCode), accountContext.token),
                false);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepThree(const EXAccountContext& accountContext,
                                                          const std::string& password) {
    return make("userResetPasswordStepThree", values(accountContext.token, password), false);
}

AppAPIEndPoint AppAPIEndPoint::userUpdatePhoneOrEmail(const std::string& keyWord, bool isPhone) {
    return make("userUpdatePhoneOrEmail", values(keyWord, isPhone ? "1" : "0"), false);
}

AppAPIEndPoint AppAPIEndPoint::getHome() {
    auto& ui = NetworkUI::shared();
    const bool night = ui.isNightTheme();
    const int layout = ui.homeViewStatus();
    return make("getHome", values("1", night ? "2" : "1", onlyIf(layout == 3, "2")), false);
}

AppAPIEndPoint AppAPIEndPoint::transferList(const std::optional<std::string>& coinSymbol,
                                            const std::string& transactionScene,
                                            const std::optional<std::string>& startTime,
                                            const std::optional<std::string>& endTime, const std::string& page) {
    const bool period = startTime && endTime;
    return make("transferList",
                values(transactionScene, page, "20", period ? startTime : std::nullopt, period ? endTime : std::nullopt,
                       coinSymbol),
                false);
}

AppAPIEndPoint AppAPIEndPoint::addWithdrawAddress(const std::string& address, const std::string& label,
                                                  const std::optional<std::string>& smsValidCode,
                                                  const std::optional<std::string>& emailValidCode,
                                                  const std::optional<std::string>& googleCode,
                                                  const std::string& coinSymbol, bool trustOption) {
    return make("addWithdrawAddress",
                values(address, coinSymbol, label, trustOption ? "1" : "0", smsValidCode, emailValidCode, googleCode),
                false);
}

AppAPIEndPoint AppAPIEndPoint::doWithInternalTransfer(const std::string& targetAccount, const std::string& amount,
                                                      const std::string& fee, const std::string& symbol,
                                                      const std::optional<std::string>& smsAuthCode,
                                                      const std::optional<std::string>& googleCode) {
    return make("doWithInternalTransfer",
                values(targetAccount, amount, fee, symbol, smsAuthCode.value_or(""), googleCode.value_or("")), false);
}

namespace {

// The two borrow lists ask alike; a period goes only whole.
ApiValues leverHistoryValues(const std::string& symbol, const std::optional<std::string>& startTime,
                             const std::optional<std::string>& endTime, const std::string& page,
                             const std::optional<std::string>& pageSize) {
    const bool period = startTime && !startTime->empty() && endTime && !endTime->empty();
    return values(symbol, page, period ? startTime : std::nullopt, period ? endTime : std::nullopt,
                  pageSize.value_or("20"));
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
    return make(
        "otcOrderHistory",
        values(page, pageSize.value_or("20"), nonEmpty(symbol),
               given(currency) && *currency != "ALL" ? currency : std::nullopt, notAll(status) ? status : std::nullopt,
               notAll(type) ? type : std::nullopt, period ? begin : std::nullopt, period ? end : std::nullopt),
        false);
}

AppAPIEndPoint AppAPIEndPoint::quantSaveStrategy(const std::string& symbol, const std::string& quantType,
                                                 const std::string& gridLineType, const std::string& gridNumber,
                                                 const std::string& lowestPrice, const std::string& highestPrice,
                                                 const std::string& stopHighPrice, const std::string& stopLowPrice,
                                                 const std::string& totalQuoteAmount, const std::string& useOwnBase,
                                                 const std::string& fee, const std::string& totalBaseAmount) {
    return make("quantSaveStrategy",
                values(symbol, quantType, gridLineType, gridNumber, lowestPrice, highestPrice, totalQuoteAmount,
                       useOwnBase, fee, totalBaseAmount, stopHighPrice.empty() ? "0" : stopHighPrice,
                       stopLowPrice.empty() ? "0" : stopLowPrice),
                false);
}

}  // namespace Tradehall
