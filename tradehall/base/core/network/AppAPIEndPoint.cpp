/*
 * Describes the app's requests as endpoint values: a factory names its case, gives the values and
 * says whether the captcha applies. `make` takes values by key and `build` takes them by position;
 * both register the case under the name "AppAPIEndPoint" and wrap the result. A value that is not
 * given travels as an empty optional, which is not the same as an empty text. No factory sends
 * anything. `mergeCaptchaParams` works apart from them and adds the captcha fields held by
 * `NetworkUI` to a request's parameters.
 */
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"

#include <array>
#include <string_view>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"

namespace Tradehall {

// The endpoint carries its host, not an address. The address is looked up anew on each call and is
// not kept here.
std::string AppAPIEndPoint::baseURL(const AppAPIEndPoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

// Compares the whole case name, letter case included, with the names the factories below pass on.
// Renaming a case there without changing this list makes the answer false for it.
bool AppAPIEndPoint::isQuiet(const std::string& caseName) {
    // The size is part of the type, so a ninth name needs the 8 raised. A size larger than the
    // list would leave empty entries, and those would match an empty case name.
    static constexpr std::array<std::string_view, 8> kQuiet = {
        "limit_ip_login",        "publicInfo", "publicInfoMarket", "userInfo",
        "getNoReadMessageCount", "getHome",    "getUpdateVersion", "appRecommendCoin"};
    for (auto q : kQuiet) {
        if (q == caseName) return true;
    }
    return false;
}

// The values carry their keys here, so a factory may list them in another order than its
// parameters without mixing them up.
AppAPIEndPoint AppAPIEndPoint::make(std::string name, const ApiValues& values, bool captcha, std::size_t variant) {
    return AppAPIEndPoint(declaredCase("AppAPIEndPoint", std::move(name), values, captcha, variant));
}

// The values carry no keys, so position alone tells them apart. Dropping an absent value from a
// list would shift the ones after it; that is why absent values stay in place as empty optionals.
AppAPIEndPoint AppAPIEndPoint::build(std::string name, const ApiOrdered& values, bool captcha, std::size_t variant) {
    return AppAPIEndPoint(orderedCase("AppAPIEndPoint", std::move(name), values, captcha, variant));
}

// Without a choice nothing is added. The choices "1" and "2" add "verificationType" and the
// captcha fields; another choice, such as "3", adds "verificationType" alone. That key is set
// without the check for an existing parameter that the captcha fields go through.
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

// One of the four cases built with the captcha flag on, beside `registerOne`, `forgetPwOne` and
// `userResetPasswordStepOne`. These open their flows; the steps that follow them pass false.
AppAPIEndPoint AppAPIEndPoint::loginOne(const std::optional<std::string>& countryCode, const std::string& mobileNumber,
                                        const std::string& loginPword, const std::optional<std::string>& web3BindCode) {
    return build("loginOne", {countryCode, mobileNumber, loginPword, web3BindCode}, true);
}

// The optional codes are passed as given. An absent one stays absent, but an empty text goes on as
// an empty text, because `nonEmpty` is not applied here. A caller without a code therefore has to
// leave it unset.
AppAPIEndPoint AppAPIEndPoint::loginTwo(const std::string& token, const std::string& checkType,
                                        const std::string& authCode, const std::optional<std::string>& googleCode,
                                        const std::optional<std::string>& smsCode,
                                        const std::optional<std::string>& emailCode,
                                        const std::optional<std::string>& idCardCode,
                                        const std::optional<std::string>& web3BindCode) {
    return build("loginTwo", {token, checkType, authCode, googleCode, smsCode, emailCode, idCardCode, web3BindCode},
                 false);
}

AppAPIEndPoint AppAPIEndPoint::quickLogin(const std::string& quickToken) {
    return build("quickLogin", {quickToken}, false);
}

// The quick token leads the list as in `quickLogin`, and the hand password follows it as a second
// value.
AppAPIEndPoint AppAPIEndPoint::handLogin(const std::string& quickToken, const std::string& handPwd) {
    return build("handLogin", {quickToken, handPwd}, false);
}

// The list does not follow the parameters: the operation type comes second in the call but last in
// the list. With an empty token the list is absent, country code, mobile, operation type, so the
// type is still fourth.
AppAPIEndPoint AppAPIEndPoint::getsmsValidCode(const std::string& token, const std::string& operationType,
                                               const std::string& countryCode, const std::string& mobile) {
    return build("getsmsValidCode", {nonEmpty(token), nonEmpty(countryCode), nonEmpty(mobile), operationType}, false);
}

// Here the operation type stands between the two values that may be absent, while
// `getsmsValidCode` puts it last. The two lists cannot be copied from each other.
AppAPIEndPoint AppAPIEndPoint::getemailVallidCode(const std::string& email, const std::string& operationType,
                                                  const std::string& token) {
    return build("getemailVallidCode", {nonEmpty(email), operationType, nonEmpty(token)}, false);
}

// Takes the same values in the same order as `getsmsValidCode` but under a case of its own, so a
// change to one list does not reach the other.
AppAPIEndPoint AppAPIEndPoint::registGetsmsValidCode(const std::string& token, const std::string& operationType,
                                                     const std::string& countryCode, const std::string& mobile) {
    return build("registGetsmsValidCode", {nonEmpty(token), nonEmpty(countryCode), nonEmpty(mobile), operationType},
                 false);
}

// Mirrors `getemailVallidCode` value for value; the case name is the difference between them.
AppAPIEndPoint AppAPIEndPoint::registGetemailVallidCode(const std::string& email, const std::string& operationType,
                                                        const std::string& token) {
    return build("registGetemailVallidCode", {nonEmpty(email), operationType, nonEmpty(token)}, false);
}

// One case serves registration by e-mail and by phone. The caller passes "" for what does not
// apply, and it becomes absent: an e-mail registration with empty mobile and country leaves the
// second and third places absent.
AppAPIEndPoint AppAPIEndPoint::registerOne(const std::string& email, const std::string& mobile,
                                           const std::string& country, const std::optional<std::string>& web3BindCode) {
    return build("registerOne", {nonEmpty(email), nonEmpty(mobile), nonEmpty(country), nonEmpty(web3BindCode)}, true);
}

AppAPIEndPoint AppAPIEndPoint::registerTwo(const std::string& registerCode, const std::string& numberCode) {
    return build("registerTwo", {registerCode, numberCode}, false);
}

// The register code comes first here and in `registerTwo`, which ties the two steps to one
// registration. The invitation code is passed even when it is empty.
AppAPIEndPoint AppAPIEndPoint::registerThree(const std::string& registerCode, const std::string& loginPword,
                                             const std::string& newPassword, const std::string& invitedCode) {
    return build("registerThree", {registerCode, loginPword, newPassword, invitedCode}, false);
}

// This first step takes the register code; the three steps after it take a token instead.
AppAPIEndPoint AppAPIEndPoint::forgetPwOne(const std::string& registerCode) {
    return build("forgetPwOne", {registerCode}, true);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwTwo(const std::string& token, const std::string& numberCode) {
    return build("forgetPwTwo", {token, numberCode}, false);
}

// An empty certificate number or Google code becomes absent, so an account without one of these
// checks can pass "". The token goes on as it is.
AppAPIEndPoint AppAPIEndPoint::forgetPwThree(const std::string& token, const std::string& certifcateNumber,
                                             const std::string& googleCode) {
    return build("forgetPwThree", {token, nonEmpty(certifcateNumber), nonEmpty(googleCode)}, false);
}

AppAPIEndPoint AppAPIEndPoint::forgetPwFour(const std::string& token, const std::string& loginPword,
                                            const std::string& newPassword) {
    return build("forgetPwFour", {token, loginPword, newPassword}, false);
}

AppAPIEndPoint AppAPIEndPoint::logOut() {
    return make("logOut", {}, false);
}

// The file name is fixed to "agreement", so a caller has nothing to choose.
AppAPIEndPoint AppAPIEndPoint::getRegisterInfo() {
    return make("getRegisterInfo", {{"fileName", "agreement"}}, false);
}

AppAPIEndPoint AppAPIEndPoint::limit_ip_login() {
    return make("limit_ip_login", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::checkVisitStatus() {
    return make("checkVisitStatus", {}, false);
}

// The id goes under "qrcodeId" here and in `confirmPCLogin`, so one scanned id serves both
// requests.
AppAPIEndPoint AppAPIEndPoint::getIpByCode(const std::string& qrid) {
    return make("getIpByCode", {{"qrcodeId", qrid}}, false);
}

AppAPIEndPoint AppAPIEndPoint::confirmPCLogin(const std::string& qrid) {
    return make("confirmPCLogin", {{"qrcodeId", qrid}}, false);
}

// Of the five values, the identification number alone becomes absent when empty. An empty SMS or
// Google code is passed on as an empty text.
AppAPIEndPoint AppAPIEndPoint::changepassword(const std::string& loginPword, const std::string& newLoginPword,
                                              const std::string& smsAuthCode, const std::string& googleCode,
                                              const std::string& IdentificationNumber) {
    return build("changepassword", {loginPword, newLoginPword, smsAuthCode, googleCode, nonEmpty(IdentificationNumber)},
                 false);
}

// The order is password, code, key. All three are texts, so the compiler does not notice when the
// code and the key are swapped.
AppAPIEndPoint AppAPIEndPoint::openGoogle(const std::string& loginPwd, const std::string& googleCode,
                                          const std::string& googleKey) {
    return build("openGoogle", {loginPwd, googleCode, googleKey}, false);
}

// The list has the same shape as that of `closeMoblie`, SMS code before Google code. The case name
// is what tells the two requests apart.
AppAPIEndPoint AppAPIEndPoint::closeGoogle(const std::string& smsValidCode, const std::string& googleCode) {
    return build("closeGoogle", {smsValidCode, googleCode}, false);
}

AppAPIEndPoint AppAPIEndPoint::closeMoblie(const std::string& smsValidCode, const std::string& googleCode) {
    return build("closeMoblie", {smsValidCode, googleCode}, false);
}

// The code for the e-mail comes before the e-mail itself, and both follow the SMS and Google
// codes.
AppAPIEndPoint AppAPIEndPoint::bindEmail(const std::string& smsValidCode, const std::string& googleCode,
                                         const std::string& emailValidCode, const std::string& email) {
    return build("bindEmail", {smsValidCode, googleCode, emailValidCode, email}, false);
}

// The codes of the old and the new e-mail lead the list, in that order; the SMS code, the Google
// code, one more e-mail code and the e-mail itself follow. All six are texts, so a swapped pair
// still compiles.
AppAPIEndPoint AppAPIEndPoint::updateEmail(const std::string& emailOldValidCode, const std::string& emailNewValidCode,
                                           const std::string& smsValidCode, const std::string& googleCode,
                                           const std::string& emailValidCode, const std::string& email) {
    return build("updateEmail", {emailOldValidCode, emailNewValidCode, smsValidCode, googleCode, emailValidCode, email},
                 false);
}

// The Google code alone may be absent. Country code, number and SMS code are passed even when they
// are empty.
AppAPIEndPoint AppAPIEndPoint::bindPhone(const std::string& googleCode, const std::string& countryCode,
                                         const std::string& mobileNumber, const std::string& smsAuthCode) {
    return build("bindPhone", {nonEmpty(googleCode), countryCode, mobileNumber, smsAuthCode}, false);
}

// The authentication code is the first parameter but the last value of the list. Unlike in
// `bindPhone`, an empty Google code is not turned into an absent one.
AppAPIEndPoint AppAPIEndPoint::updatePhone(const std::string& authenticationCode, const std::string& googleCode,
                                           const std::string& countryCode, const std::string& mobileNumber,
                                           const std::string& smsAuthCode) {
    return build("updatePhone", {googleCode, countryCode, mobileNumber, smsAuthCode, authenticationCode}, false);
}

// The password fills two keys, "loginPwd" and "nativePwd", with the same text, so a change to how
// it is prepared concerns both. Either code becomes absent when empty.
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

// Takes no user id and passes empty codes as empty texts, where `openGesture` makes them absent.
AppAPIEndPoint AppAPIEndPoint::closeGesture(const std::string& loginPwd, const std::string& smsValidCode,
                                            const std::string& googleCode) {
    return build("closeGesture", {loginPwd, smsValidCode, googleCode}, false);
}

// Sends the same five keys as `openGesture`, with the password doubled in the same way; the case
// name is the only difference.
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
    return build("updatePcTradeFeeStatus", {status}, false);
}

// The id number goes before the user name, and the withdrawal id comes last.
AppAPIEndPoint AppAPIEndPoint::securityAuthCheck(const std::string& idNumber, const std::string& userName,
                                                 const std::string& withdrawId) {
    return build("securityAuthCheck", {idNumber, userName, withdrawId}, false);
}

AppAPIEndPoint AppAPIEndPoint::securityFaceToken() {
    return make("securityFaceToken", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::securityAuthInfo() {
    return make("securityAuthInfo", {}, false);
}

// The list has three places whichever codes the user has. With a Google code alone it is absent,
// absent, code, so the code is still read as the third value.
AppAPIEndPoint AppAPIEndPoint::deleteAccount(const std::optional<std::string>& smsAuthCode,
                                             const std::optional<std::string>& emailAuthCode,
                                             const std::optional<std::string>& googleCode) {
    return build("deleteAccount", {smsAuthCode, emailAuthCode, googleCode}, false);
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
    return build("updateNickname", {nickname}, false);
}

// The page size comes before the page here, while `getNotice` puts the page first. Both are texts,
// so a call copied from one to the other compiles with the two swapped.
AppAPIEndPoint AppAPIEndPoint::getAppMail(const std::string& messageType, const std::string& pageSize,
                                          const std::string& page) {
    return build("getAppMail", {messageType, pageSize, page}, false);
}

AppAPIEndPoint AppAPIEndPoint::getmessageType(const std::string& messageType) {
    return build("getmessageType", {messageType}, false);
}

AppAPIEndPoint AppAPIEndPoint::messageUpdateStatus(const std::string& id) {
    return build("messageUpdateStatus", {id}, false);
}

AppAPIEndPoint AppAPIEndPoint::getNoReadMessageCount() {
    return make("getNoReadMessageCount", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::getNotice(const std::string& page, const std::string& pagesize) {
    return build("getNotice", {page, pagesize}, false);
}

// The last three values may be absent and still hold their places, so `rqUnpaid` is fifth even
// without an image.
AppAPIEndPoint AppAPIEndPoint::createProblem(const std::string& rqType, const std::string& rqDescribe,
                                             const std::optional<std::string>& imageDataStr,
                                             const std::optional<std::string>& rqUnreleased,
                                             const std::optional<std::string>& rqUnpaid) {
    return build("createProblem", {rqType, rqDescribe, imageDataStr, rqUnreleased, rqUnpaid}, false);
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
    return build("saveAppPushDeveice", {cid}, false);
}

AppAPIEndPoint AppAPIEndPoint::saveAppPushUser(const std::string& type) {
    return build("saveAppPushUser", {type}, false);
}

AppAPIEndPoint AppAPIEndPoint::userPushSwitch() {
    return make("userPushSwitch", {}, false);
}

// `netWorkJson` is passed whole as one text under "network_line_json" and is not parsed here, so
// the caller has to build it completely.
AppAPIEndPoint AppAPIEndPoint::networkUpload(const std::string& oldLine, const std::string& newLine,
                                             const std::string& netWorkJson) {
    return make("networkUpload", {{"oldLine", oldLine}, {"newLine", newLine}, {"network_line_json", netWorkJson}},
                false);
}

// The duration is a text like the other four values, so the caller formats the number and settles
// its unit.
AppAPIEndPoint AppAPIEndPoint::saveInterfaceData(const std::string& line, const std::string& duration,
                                                 const std::string& page, const std::string& action,
                                                 const std::string& errorType) {
    return build("saveInterfaceData", {line, duration, page, action, errorType}, false);
}

// Without a symbol the single value is absent, but the list still has its one place.
AppAPIEndPoint AppAPIEndPoint::getKycRightInfo(const std::optional<std::string>& symbol) {
    return build("getKycRightInfo", {symbol}, false);
}

// The family name and name are the eighth and ninth parameters but move up beside the user name in
// the list. Each of the three becomes absent when empty, so a caller can give a full name or its
// two parts. The certificate number, the photos and the number code are passed as they are.
AppAPIEndPoint AppAPIEndPoint::authRealname(const std::string& countryCode, const std::string& certificateType,
                                            const std::string& userName, const std::string& certificateNumber,
                                            const std::string& firstPhoto, const std::string& secondPhoto,
                                            const std::string& thirdPhoto, const std::string& familyName,
                                            const std::string& name, const std::string& numberCode) {
    return build("authRealname",
                 {countryCode, certificateType, nonEmpty(userName), nonEmpty(familyName), nonEmpty(name),
                  certificateNumber, firstPhoto, secondPhoto, thirdPhoto, numberCode},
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

// `isQuiet` looks for this case name, and for that of `publicInfoMarket` below, so the texts here
// and there have to stay equal.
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

// "terminalType" is fixed at "2" for this request and is not open to the caller.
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

// An empty currency becomes absent, so a caller that has not chosen one can pass "".
AppAPIEndPoint AppAPIEndPoint::publicRate(const std::string& fiat) {
    return build("publicRate", {nonEmpty(fiat)}, false);
}

// The user id goes on as given. Unlike in `publicRate`, an empty text does not become absent, so a
// caller without a user leaves it unset.
AppAPIEndPoint AppAPIEndPoint::getRateDiscout(const std::optional<std::string>& userId) {
    return build("getRateDiscout", {userId}, false);
}

AppAPIEndPoint AppAPIEndPoint::coinIntroduce(const std::string& coinSymbol) {
    return build("coinIntroduce", {coinSymbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::depthChart(const std::string& symbol) {
    return build("depthChart", {symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::tradeListV4(const std::string& type) {
    return build("tradeListV4", {type}, false);
}

AppAPIEndPoint AppAPIEndPoint::listSymbal() {
    return make("listSymbal", {}, false);
}

// The operation type comes before the symbols, and the symbols travel as a single text.
// `updateAllSymbol` takes that text alone.
AppAPIEndPoint AppAPIEndPoint::update_symbol(const std::string& operationType, const std::string& symbols) {
    return build("update_symbol", {operationType, symbols}, false);
}

AppAPIEndPoint AppAPIEndPoint::updateAllSymbol(const std::string& symbols) {
    return build("updateAllSymbol", {symbols}, false);
}

AppAPIEndPoint AppAPIEndPoint::getInvitationImgs() {
    return make("getInvitationImgs", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::tradeLimitInfo(const std::string& symbol) {
    return build("tradeLimitInfo", {symbol}, false);
}

// Volume comes before price. Both are texts and are neither rounded nor checked here, so the
// caller has to cut them to the pair's precision first. `creatLeverOrder` uses the same order of
// values.
AppAPIEndPoint AppAPIEndPoint::createOrder(const std::string& side, const std::string& type, const std::string& volume,
                                           const std::string& price, const std::string& symbol) {
    return build("createOrder", {side, type, volume, price, symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::cancelOrder(const std::string& orderId, const std::string& symbol) {
    return build("cancelOrder", {orderId, symbol}, false);
}

// Side and type are optionals handed on unchanged. To ask without a filter the caller leaves it
// unset; an empty text would go on as a value.
AppAPIEndPoint AppAPIEndPoint::getNewEntrustList(const std::string& symbol, const std::string& pageSize,
                                                 const std::string& page, const std::optional<std::string>& side,
                                                 const std::optional<std::string>& type) {
    return build("getNewEntrustList", {symbol, pageSize, page, side, type}, false);
}

// Side, type and the two times are plain texts here, so an unused filter goes on as an empty text.
// The status is the one value that can be absent, and it stands last.
AppAPIEndPoint AppAPIEndPoint::getHistoryEntrustList(const std::string& symbol, const std::string& pageSize,
                                                     const std::string& page, const std::string& isShowCanceled,
                                                     const std::string& side, const std::string& type,
                                                     const std::string& startTime, const std::string& endTime,
                                                     const std::optional<std::string>& status) {
    return build("getHistoryEntrustList",
                 {symbol, pageSize, page, isShowCanceled, side, type, startTime, endTime, status}, false);
}

// Page size comes before page, in the parameters and in the list; `getLeverTradeListByOrder` keeps
// the same order.
AppAPIEndPoint AppAPIEndPoint::getTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                   const std::string& pageSize, const std::string& page) {
    return build("getTradeListByOrder", {order_id, symbol, pageSize, page}, false);
}

AppAPIEndPoint AppAPIEndPoint::create_overcharge_onekey(const std::string& symbol) {
    return build("create_overcharge_onekey", {symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::getCost(const std::string& symbol) {
    return build("getCost", {symbol}, false);
}

// Without coins the value is absent. Coins that are given travel as one text, not as a list.
AppAPIEndPoint AppAPIEndPoint::accountBalance(const std::optional<std::string>& coinSymbols) {
    return build("accountBalance", {coinSymbols}, false);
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
    return build("getChargeAddress", {symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::addressList(const std::string& coinSymbol) {
    return build("addressList", {coinSymbol}, false);
}

// The coin goes under "coinSymbol" here but under "symbol" in `doWithDraw`, although both take it
// as a parameter named `symbol`.
AppAPIEndPoint AppAPIEndPoint::validateWithDrawAddr(const std::string& address, const std::string& symbol) {
    return make("validateWithDrawAddr", {{"address", address}, {"coinSymbol", symbol}}, false);
}

// Several keys differ from the parameter names: the remark goes as "label" and `smsVaildCode` as
// "smsAuthCode". The codes are passed as given, while an empty address id becomes absent. The
// e-mail code stands before the Google code in the list and after it in the parameters, which does
// no harm because the values are keyed.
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
    return build("cancelWithDraw", {withDrawId}, false);
}

// The ids travel as one text. The SMS code goes under "smsValidCode" here, not under the
// "smsAuthCode" that `doWithDraw` uses.
AppAPIEndPoint AppAPIEndPoint::deleteWithDrawAddr(const std::string& ids, const std::optional<std::string>& googleCode,
                                                  const std::optional<std::string>& smsCode) {
    return make("deleteWithDrawAddr", {{"ids", ids}, {"smsValidCode", smsCode}, {"googleCode", googleCode}}, false);
}

// Source and target account come first, in that order. A swap compiles and describes a transfer
// the other way round.
AppAPIEndPoint AppAPIEndPoint::financeOtcTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                  const std::string& amount, const std::string& coinSymbol) {
    return build("financeOtcTransfer", {fromAccount, toAccount, amount, coinSymbol}, false);
}

// `bound` is sent as "coinSymbol" and `type` as "transferType". `coinToFuturesTransfer` sends the
// same three keys but takes amount, coin and type in that order, so the arguments of one call do
// not fit the other.
AppAPIEndPoint AppAPIEndPoint::swapTransfer(const std::string& type, const std::string& amount,
                                            const std::string& bound) {
    return make("swapTransfer", {{"transferType", type}, {"amount", amount}, {"coinSymbol", bound}}, false);
}

AppAPIEndPoint AppAPIEndPoint::coinToFuturesTransfer(const std::string& amount, const std::string& coinSymbol,
                                                     const std::string& type) {
    return make("coinToFuturesTransfer", {{"amount", amount}, {"coinSymbol", coinSymbol}, {"transferType", type}},
                false);
}

// The target goes under "transferUid", as it does in `doWithInternalTransfer`, so the check and
// the transfer name the account in the same way.
AppAPIEndPoint AppAPIEndPoint::validateWithInternalTransfer(const std::string& targetAccount) {
    return make("validateWithInternalTransfer", {{"transferUid", targetAccount}}, false);
}

AppAPIEndPoint AppAPIEndPoint::b2cBalance(const std::string& symbol) {
    return build("b2cBalance", {nonEmpty(symbol)}, false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBankList(const std::string& symbol, const std::string& page,
                                               const std::string& pageSize) {
    return build("getUserBankList", {symbol, page, pageSize}, false);
}

// The two times are tested separately, so a start without an end is passed on as a start alone.
// `transferList` differs: it drops both times unless both are set.
AppAPIEndPoint AppAPIEndPoint::getFiatWithdrawList(const std::string& symbol, const std::string& page,
                                                   const std::string& pageSize,
                                                   const std::optional<std::string>& startTime,
                                                   const std::optional<std::string>& endTime) {
    return build("getFiatWithdrawList", {symbol, page, pageSize, nonEmpty(startTime), nonEmpty(endTime)}, false);
}

// Same values and same treatment of the times as in `getFiatWithdrawList`, under the case for
// deposits.
AppAPIEndPoint AppAPIEndPoint::getFiatDepoistList(const std::string& symbol, const std::string& page,
                                                  const std::string& pageSize,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime) {
    return build("getFiatDepoistList", {symbol, page, pageSize, nonEmpty(startTime), nonEmpty(endTime)}, false);
}

AppAPIEndPoint AppAPIEndPoint::fiatDeposit(const std::string& symbol, const std::string& transferVoucher,
                                           const std::string& amount) {
    return build("fiatDeposit", {symbol, transferVoucher, amount}, false);
}

AppAPIEndPoint AppAPIEndPoint::getAllBank(const std::string& symbol) {
    return build("getAllBank", {symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::getUserBank(const std::string& id) {
    return build("getUserBank", {id}, false);
}

// Either code becomes absent when empty, so a user with one kind of check passes "" for the other.
// Coin, bank id and amount go on unchanged.
AppAPIEndPoint AppAPIEndPoint::fiatWithdraw(const std::string& symbol, const std::string& userWithdrawBankId,
                                            const std::string& amount, const std::string& smsAuthCode,
                                            const std::string& googleCode) {
    return build("fiatWithdraw", {symbol, userWithdrawBankId, amount, nonEmpty(smsAuthCode), nonEmpty(googleCode)},
                 false);
}

AppAPIEndPoint AppAPIEndPoint::getCompanyBankInfo(const std::string& symbol) {
    return build("getCompanyBankInfo", {symbol}, false);
}

// The two codes stand at the end and become absent when empty. The five bank fields before them
// are passed even when empty, an empty branch included.
AppAPIEndPoint AppAPIEndPoint::addUserBank(const std::string& bankId, const std::string& bankSub,
                                           const std::string& cardNo, const std::string& name,
                                           const std::string& symbol, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    return build("addUserBank", {bankId, bankSub, cardNo, name, symbol, nonEmpty(smsAuthCode), nonEmpty(googleCode)},
                 false);
}

// The list is that of `addUserBank` with the record's id put in front, so each shared value sits
// one place later than there.
AppAPIEndPoint AppAPIEndPoint::editUserBank(const std::string& id, const std::string& bankId,
                                            const std::string& bankSub, const std::string& cardNo,
                                            const std::string& name, const std::string& symbol,
                                            const std::string& smsAuthCode, const std::string& googleCode) {
    return build("editUserBank",
                 {id, bankId, bankSub, cardNo, name, symbol, nonEmpty(smsAuthCode), nonEmpty(googleCode)}, false);
}

AppAPIEndPoint AppAPIEndPoint::deleteUserBank(const std::string& id) {
    return build("deleteUserBank", {id}, false);
}

// The id is passed by key here and in `withdrawCancelWithDraw`, while `cancelWithDraw` passes its
// id by position.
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
    return build("getLeverBalance", {symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceSymbolInfo(const std::string& symbol) {
    return build("leverFinanceSymbolInfo", {symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceBorrow(const std::string& symbol, const std::string& coin,
                                                  const std::string& amount) {
    return build("leverFinanceBorrow", {symbol, coin, amount}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverFinanceReturn(const std::string& id, const std::string& amount) {
    return build("leverFinanceReturn", {id, amount}, false);
}

// A missing page size stays absent. The default of "20" belongs to the two borrow lists further
// down and is not applied here or in `leverTransferRecord`.
AppAPIEndPoint AppAPIEndPoint::leverReturnInfo(const std::string& id, const std::string& page,
                                               const std::optional<std::string>& pageSize) {
    return build("leverReturnInfo", {id, page, pageSize}, false);
}

AppAPIEndPoint AppAPIEndPoint::leverTransferRecord(const std::string& symbol, const std::string& coinSymbol,
                                                   const std::string& transactionType, const std::string& page,
                                                   const std::optional<std::string>& pageSize) {
    return build("leverTransferRecord", {symbol, coinSymbol, transactionType, page, pageSize}, false);
}

// The first four values are those of `financeOtcTransfer`; the pair follows as a fifth.
// `coinSymbol` and `symbol` stand next to each other and are both texts, so they are easily
// swapped.
AppAPIEndPoint AppAPIEndPoint::leverFinanceTransfer(const std::string& fromAccount, const std::string& toAccount,
                                                    const std::string& amount, const std::string& coinSymbol,
                                                    const std::string& symbol) {
    return build("leverFinanceTransfer", {fromAccount, toAccount, amount, coinSymbol, symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::creatLeverOrder(const std::string& side, const std::string& type,
                                               const std::string& volume, const std::string& price,
                                               const std::string& symbol) {
    return build("creatLeverOrder", {side, type, volume, price, symbol}, false);
}

AppAPIEndPoint AppAPIEndPoint::cancelLeverOrder(const std::string& orderId, const std::string& symbol) {
    return build("cancelLeverOrder", {orderId, symbol}, false);
}

// The list reverses the parameters. Called with symbol S, page size "20" and page "1", it holds
// "1", "20", S.
AppAPIEndPoint AppAPIEndPoint::getLeverOrderCurrent(const std::string& symbol, const std::string& pageSize,
                                                    const std::string& page) {
    return build("getLeverOrderCurrent", {page, pageSize, symbol}, false);
}

// The cancelled flag, the side and the type become absent when empty, but an empty status goes on
// as an empty text.
AppAPIEndPoint AppAPIEndPoint::getLeverOrderHistory(const std::string& page, const std::string& pageSize,
                                                    const std::string& symbol, const std::string& isShowCanceled,
                                                    const std::string& side, const std::string& type,
                                                    const std::string& status) {
    return build("getLeverOrderHistory",
                 {page, pageSize, symbol, nonEmpty(isShowCanceled), nonEmpty(side), nonEmpty(type), status}, false);
}

// The order type is the sixth parameter but moves up to fourth in the list. The first four values
// are passed as given; the six after them become absent when empty, so an unused filter can be
// passed as "".
AppAPIEndPoint AppAPIEndPoint::getEntrustHistorySearch(const std::string& page, const std::string& pageSize,
                                                       const std::string& entrust, const std::string& side,
                                                       const std::string& symbol, const std::string& orderType,
                                                       const std::string& status, const std::string& isShowCanceled,
                                                       const std::string& quote, const std::string& type) {
    return build("getEntrustHistorySearch",
                 {page, pageSize, entrust, orderType, nonEmpty(side), nonEmpty(symbol), nonEmpty(status),
                  nonEmpty(isShowCanceled), nonEmpty(quote), nonEmpty(type)},
                 false);
}

AppAPIEndPoint AppAPIEndPoint::getLeverTradeListByOrder(const std::string& order_id, const std::string& symbol,
                                                        const std::string& pageSize, const std::string& page) {
    return build("getLeverTradeListByOrder", {order_id, symbol, pageSize, page}, false);
}

AppAPIEndPoint AppAPIEndPoint::credit_card_payList(const std::string& page, const std::string& pageSize) {
    return build("credit_card_payList", {page, pageSize}, false);
}

// Nine texts told apart by position alone. The three amounts, base, total and plain, sit next to
// each other, and the compiler does not notice a swap among them.
AppAPIEndPoint AppAPIEndPoint::pay_submit(const std::string& quote_id, const std::string& name, const std::string& coin,
                                          const std::string& num, const std::string& base_amount,
                                          const std::string& total_amount, const std::string& amount,
                                          const std::string& fiat, const std::string& rate) {
    return build("pay_submit", {quote_id, name, coin, num, base_amount, total_amount, amount, fiat, rate}, false);
}

AppAPIEndPoint AppAPIEndPoint::get_paycard_rate_list(const std::string& fiat, const std::string& coin) {
    return build("get_paycard_rate_list", {fiat, coin}, false);
}

// The name comes last here, while `pay_submit` has it second, right after the quote id.
AppAPIEndPoint AppAPIEndPoint::get_paycard_num(const std::string& fiat, const std::string& coin, const std::string& num,
                                               const std::string& name) {
    return build("get_paycard_num", {fiat, coin, num, name}, false);
}

AppAPIEndPoint AppAPIEndPoint::get_third_support_fiat() {
    return make("get_third_support_fiat", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::etfNetValue(const std::string& base, const std::string& quote) {
    return build("etfNetValue", {base, quote}, false);
}

// Page size and page are numbers here, not texts as in the other paged requests, and the size
// comes before the page.
AppAPIEndPoint AppAPIEndPoint::etfActRecord(const std::string& symbol, long long pageSize, long long page) {
    return build("etfActRecord", {symbol, pageSize, page}, false);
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

// The user id goes on as a number, while `followliveInfo` takes its id as a text.
AppAPIEndPoint AppAPIEndPoint::contract_agent_role(long long uid) {
    return build("contract_agent_role", {uid}, false);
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

// The coin is fixed to "USDT", so the result cannot be asked for in another coin through this
// factory.
AppAPIEndPoint AppAPIEndPoint::spotAgentIndex() {
    return make("spotAgentIndex", {{"coinName", "USDT"}}, false);
}

// The parameters are page, then page size, but the list turns them round: page "1" with size "20"
// becomes "20", "1". `myInvitationPersons` does the same.
AppAPIEndPoint AppAPIEndPoint::myInvitationRewards(const std::string& page, const std::string& pageSize) {
    return build("myInvitationRewards", {pageSize, page}, false);
}

AppAPIEndPoint AppAPIEndPoint::myInvitationPersons(const std::string& page, const std::string& pageSize) {
    return build("myInvitationPersons", {pageSize, page}, false);
}

// Each stop switch stands directly before its limit, the deficit pair before the profit pair. A
// limit is passed as given even when its switch is off. `trade_currency_id` opens the list and
// `trade_currency` closes it, with `currency` between them as a value of its own.
AppAPIEndPoint AppAPIEndPoint::follow_set(const std::string& trade_currency_id, const std::string& total,
                                          const std::string& is_stop_deficit, const std::string& stop_deficit,
                                          const std::string& is_stop_profit, const std::string& stop_profit,
                                          const std::string& symbol, const std::string& follow_immediately,
                                          const std::string& currency, const std::string& timestamp,
                                          const std::string& trade_currency) {
    return build("follow_set",
                 {trade_currency_id, total, is_stop_deficit, stop_deficit, is_stop_profit, stop_profit, symbol,
                  follow_immediately, currency, timestamp, trade_currency},
                 false);
}

AppAPIEndPoint AppAPIEndPoint::follow_stop(const std::string& follow_id, const std::string& timestamp) {
    return build("follow_stop", {follow_id, timestamp}, false);
}

AppAPIEndPoint AppAPIEndPoint::followliveInfo(const std::string& uid) {
    return build("followliveInfo", {uid}, false);
}

AppAPIEndPoint AppAPIEndPoint::gameOpenUrl(const std::string& gameId, const std::string& token) {
    return build("gameOpenUrl", {gameId, token}, false);
}

AppAPIEndPoint AppAPIEndPoint::gameInfo(const std::string& gameId) {
    return build("gameInfo", {gameId}, false);
}

// `lowP` and `highP` are sent as "lowestPrice" and "highestPrice". The parameters name the grid
// number before the line type and the list does the reverse, which is harmless with keyed values.
// `quantSaveStrategy` passes similar values by position, where the order does count.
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
    return build("quantGetAIStrategyInfo", {symbol}, false);
}

// The status is the third parameter but the last value: the page size moves up next to the page.
AppAPIEndPoint AppAPIEndPoint::quantGetStrategyList(const std::string& symbol, const std::string& page,
                                                    const std::string& status, const std::string& pageSize) {
    return build("quantGetStrategyList", {symbol, page, pageSize, status}, false);
}

AppAPIEndPoint AppAPIEndPoint::quantStopStrategy(const std::string& strategyId) {
    return build("quantStopStrategy", {strategyId}, false);
}

AppAPIEndPoint AppAPIEndPoint::quantGetOrderingGridList(const std::string& strategyId) {
    return build("quantGetOrderingGridList", {strategyId}, false);
}

// The page size is fixed at "20", so a caller that judges from the number of rows whether another
// page follows has to count with 20.
AppAPIEndPoint AppAPIEndPoint::quantGetFinishGridList(const std::string& strategyId, const std::string& page) {
    return make("quantGetFinishGridList", {{"strategyId", strategyId}, {"page", page}, {"pageSize", "20"}}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_index() {
    return make("freeStaking_index", {}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_projectlist(const std::string& configType, const std::string& status) {
    return build("freeStaking_projectlist", {configType, status}, false);
}

// The project id is sent as "id", whereas `freeStaking_incrementapply` passes its project id by
// position, after the amount.
AppAPIEndPoint AppAPIEndPoint::freeStaking_projectInfo(const std::string& pojectId) {
    return make("freeStaking_projectInfo", {{"id", pojectId}}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_myPos(const std::string& page, const std::string& pageSize,
                                                 const std::string& projectType, const std::string& baseCoin,
                                                 const std::string& strTime, const std::string& entTime) {
    return build("freeStaking_myPos", {page, pageSize, projectType, baseCoin, strTime, entTime}, false);
}

AppAPIEndPoint AppAPIEndPoint::freeStaking_incrementapply(const std::string& amount, const std::string& projectId) {
    return build("freeStaking_incrementapply", {amount, projectId}, false);
}

// One flag picks both the key and the variant: true gives "quicktoken" with variant 0, false gives
// "token" with variant 1. Changing one choice without the other would pair a key with the wrong
// variant.
AppAPIEndPoint AppAPIEndPoint::handOpen(const std::string& quickToken, const std::string& handPwd, bool afterLogin) {
    // Before the login's own step the quick token goes; after it, the login token.
    return make("handOpen", {{afterLogin ? "quicktoken" : "token", quickToken}, {"handPwd", handPwd}}, false,
                afterLogin ? 0 : 1);
}

AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepOne(const EXAccountContext& accountContext) {
    const std::string& account = accountContext.account;
    // The e-mail test comes first, and the phone test runs only when it fails, so an account is
    // never treated as both. For a phone account the number goes with its country code, if there
    // is one, and the e-mail is absent. An account that is neither leaves all three values absent.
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
    // Sorts the account by the same two tests as the first step, in the same order. If the two
    // steps differed, the code could go under one kind of account after the first step had used
    // the other.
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

// The account itself is not passed. The context's token is what ties the new password to the
// account, so it has to be in the context before this step.
AppAPIEndPoint AppAPIEndPoint::userResetPasswordStepThree(const EXAccountContext& accountContext,
                                                          const std::string& password) {
    return make("userResetPasswordStepThree", {{"token", accountContext.token}, {"loginPword", password}}, false);
}

// The flag becomes the text "1" for a phone and "0" for an e-mail, and it follows the key word.
AppAPIEndPoint AppAPIEndPoint::userUpdatePhoneOrEmail(const std::string& keyWord, bool isPhone) {
    return build("userUpdatePhoneOrEmail", {keyWord, isPhone ? "1" : "0"}, false);
}

// Theme and layout are read while the endpoint is built, so one built before a theme change still
// carries the old value. The night theme gives "timeType" "2" and the day theme "1". "type" is "2"
// for layout 3 and absent for other layouts.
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
    // Tests whether both times are set, not whether they hold text: a start without an end drops
    // both, but two empty texts count as a period. The borrow lists further down are stricter and
    // ask for text as well.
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

// The trust option travels as the text "1" or "0", where `doWithDraw` takes an optional number.
// The Google code goes under "googleValidCode" here but under "googleCode" in `doWithDraw` and
// `deleteWithDrawAddr`.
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

// Missing codes become empty texts, so both code keys are passed with a value. That is the reverse
// of `nonEmpty`, which the withdrawal's address id goes through.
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
ApiOrdered leverHistoryValues(const std::string& symbol, const std::optional<std::string>& startTime,
                              const std::optional<std::string>& endTime, const std::string& page,
                              const std::optional<std::string>& pageSize) {
    // A start with an empty end makes both times absent, and the list keeps its five places, so
    // the page size is still read as the fifth value.
    const bool period = startTime && !startTime->empty() && endTime && !endTime->empty();
    // The default of "20" replaces an absent page size; an empty text counts as given and goes on
    // unchanged.
    return {symbol, page, period ? startTime : std::nullopt, period ? endTime : std::nullopt, pageSize.value_or("20")};
}

}  // namespace

// Shares its whole list with `leverCurrentBorrow`, so a change to the helper changes both
// requests, and the case name alone separates them.
AppAPIEndPoint AppAPIEndPoint::leverBorrowHistory(const std::string& symbol,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime, const std::string& page,
                                                  const std::optional<std::string>& pageSize) {
    return build("leverBorrowHistory", leverHistoryValues(symbol, startTime, endTime, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::leverCurrentBorrow(const std::string& symbol,
                                                  const std::optional<std::string>& startTime,
                                                  const std::optional<std::string>& endTime, const std::string& page,
                                                  const std::optional<std::string>& pageSize) {
    return build("leverCurrentBorrow", leverHistoryValues(symbol, startTime, endTime, page, pageSize), false);
}

AppAPIEndPoint AppAPIEndPoint::otcOrderHistory(const std::string& page, const std::optional<std::string>& type,
                                               const std::optional<std::string>& symbol,
                                               const std::optional<std::string>& currency,
                                               const std::optional<std::string>& status,
                                               const std::optional<std::string>& begin,
                                               const std::optional<std::string>& end,
                                               const std::optional<std::string>& pageSize) {
    // "ALL" stands for no filter and is dropped like an absent value. An empty text passes this
    // test and is sent as it is, which is why the currency below is tested with `given` too.
    auto notAll = [](const std::optional<std::string>& v) { return v && *v != "ALL"; };
    auto given = [](const std::optional<std::string>& v) { return v && !v->empty(); };
    // Both ends have to be set and non-empty, so a half-given period is left out entirely.
    const bool period = given(begin) && given(end);
    // The currency goes as "payCoin" and the type as "tradeType". With currency "ALL" and status
    // "1", "payCoin" is absent and "status" is "1". The symbol is checked for being empty but not
    // for "ALL".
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

// The two stop prices are the seventh and eighth parameters but close the list, the high one
// before the low one. An empty stop price is sent as "0" rather than as absent: a high stop of ""
// and a low stop of "90" end the list with "0", "90". The other values go on unchanged, so an
// empty one stays an empty text.
AppAPIEndPoint AppAPIEndPoint::quantSaveStrategy(const std::string& symbol, const std::string& quantType,
                                                 const std::string& gridLineType, const std::string& gridNumber,
                                                 const std::string& lowestPrice, const std::string& highestPrice,
                                                 const std::string& stopHighPrice, const std::string& stopLowPrice,
                                                 const std::string& totalQuoteAmount, const std::string& useOwnBase,
                                                 const std::string& fee, const std::string& totalBaseAmount) {
    return build(
        "quantSaveStrategy",
        {symbol, quantType, gridLineType, gridNumber, lowestPrice, highestPrice, totalQuoteAmount, useOwnBase, fee,
         totalBaseAmount, stopHighPrice.empty() ? "0" : stopHighPrice, stopLowPrice.empty() ? "0" : stopLowPrice},
        false);
}

}  // namespace Tradehall
