#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"

#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string OTCAPIEndPoint::baseURL(const OTCAPIEndPoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

OTCAPIEndPoint OTCAPIEndPoint::make(std::string name, const ApiValues& values, bool captcha, std::size_t variant) {
    return OTCAPIEndPoint(declaredCase("OTCAPIEndPoint", std::move(name), values, captcha, variant));
}

OTCAPIEndPoint OTCAPIEndPoint::otcWantedSave(const std::string& coin, const std::string& side,
                                             const std::string& payCoin, const std::string& volume,
                                             const std::string& price, const std::string& priceRate,
                                             const std::string& priceRateType, const std::string& minTrade,
                                             const std::string& maxTrade, const std::string& limitTime,
                                             const std::string& dealVolume, const std::string& days,
                                             const std::string& description, const std::string& autoReply,
                                             const std::string& payments) {
    return make("otcWantedSave",
                {{"coin", coin},
                 {"side", side},
                 {"payCoin", payCoin},
                 {"volume", volume},
                 {"price", price},
                 {"priceRate", priceRate},
                 {"priceRateType", priceRateType},
                 {"minTrade", minTrade},
                 {"maxTrade", maxTrade},
                 {"limitTime", limitTime},
                 {"dealVolume", dealVolume},
                 {"days", days},
                 {"description", nonEmpty(description)},
                 {"autoReply", nonEmpty(autoReply)},
                 {"payments", payments}},
                false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcCloseWanted(const std::string& advertId) {
    return make("otcCloseWanted", {{"advertId", advertId}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcWantedDetail(const std::string& advertId) {
    return make("otcWantedDetail", {{"advertId", advertId}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::wantedDetailCheck() {
    return make("wantedDetailCheck", {}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::validateAdvert(const std::string& advertId, const std::string& advertType) {
    return make("validateAdvert", {{"advertId", advertId}, {"advertType", advertType}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::considerPrice(const std::string& baseSymbol, const std::string& coinSymbol) {
    return make("considerPrice", {{"baseSymbol", baseSymbol}, {"coinSymbol", coinSymbol}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::publicInfo() {
    return make("publicInfo", {}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcOrderDetail(const std::string& sequence) {
    return make("otcOrderDetail", {{"sequence", sequence}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcConfirmOrder(const std::string& sequence, const std::string& capitalPword) {
    return make("otcConfirmOrder", {{"sequence", sequence}, {"capitalPword", capitalPword}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderPayed(const std::string& sequence, const std::string& payment) {
    return make("orderPayed", {{"sequence", sequence}, {"payment", payment}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderCancel(const std::string& sequence) {
    return make("orderCancel", {{"sequence", sequence}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderPaidCancel(const std::string& sequence) {
    return make("orderPaidCancel", {{"sequence", sequence}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainOrder(const std::string& sequence, const std::string& complainId) {
    return make("otcComplainOrder", {{"sequence", sequence}, {"complainId", complainId}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainCancel(const std::string& sequence) {
    return make("otcComplainCancel", {{"sequence", sequence}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::paymentFind(const std::optional<std::string>& isOpen) {
    return make("paymentFind", {{"isOpen", isOpen}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentActive(const std::string& id, const std::string& isOpen,
                                                const std::optional<std::string>& smsAuthCode,
                                                const std::optional<std::string>& googleCode) {
    return make("otcPaymentActive",
                {{"id", id}, {"isOpen", isOpen}, {"smsAuthCode", smsAuthCode}, {"googleCode", googleCode}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentDelete(const std::string& id, const std::optional<std::string>& smsAuthCode,
                                                const std::optional<std::string>& googleCode) {
    return make("otcPaymentDelete", {{"id", id}, {"smsAuthCode", smsAuthCode}, {"googleCode", googleCode}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::personHomePage(const std::string& uid) {
    return make("personHomePage", {{"uid", uid}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::personAds(const std::string& uid, const std::string& pageSize, const std::string& page,
                                         const std::string& adType) {
    return make("personAds", {{"uid", uid}, {"pageSize", pageSize}, {"page", page}, {"adType", adType}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::getPersonAds(const std::string& uid, const std::string& pageSize,
                                            const std::string& page, const std::string& adType,
                                            const std::string& closeHide) {
    return make("getPersonAds",
                {{"uid", uid}, {"pageSize", pageSize}, {"page", page}, {"adType", adType}, {"closeHide", closeHide}},
                false);
}

OTCAPIEndPoint OTCAPIEndPoint::personRelationship(const std::string& relationType, const std::string& pageSize,
                                                  const std::string& page) {
    return make("personRelationship", {{"relationType", relationType}, {"pageSize", pageSize}, {"page", page}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContacts(const std::string& otherUid, const std::string& relationType) {
    return make("userContacts", {{"otherUid", otherUid}, {"relationType", relationType}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContactsRemove(const std::string& friendId) {
    return make("userContactsRemove", {{"friendId", friendId}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcchangepw(const std::string& newCapitalPwd, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    return make("otcchangepw",
                {{"newCapitalPwd", newCapitalPwd}, {"smsAuthCode", smsAuthCode}, {"googleCode", googleCode}}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcSearch(const std::string& side, const std::string& symbol, long long page,
                                         const std::optional<std::string>& payCoin,
                                         const std::optional<std::string>& price,
                                         const std::optional<std::string>& payments,
                                         const std::optional<std::string>& numberCode,
                                         const std::optional<std::string>& isBlockTrade) {
    auto notAll = [](const std::optional<std::string>& v) { return v && *v != "ALL"; };
    return make("otcSearch",
                {{"side", side},
                 {"symbol", symbol},
                 {"page", page},
                 {"pageSize", "20"},
                 {"payCoin", notAll(payCoin) ? *payCoin : std::string("CNY")},
                 {"price", nonEmpty(price)},
                 {"payments", notAll(payments) ? payments : std::nullopt},
                 {"numberCode", notAll(numberCode) ? numberCode : std::nullopt},
                 {"isBlockTrade", isBlockTrade.value_or("0")}},
                false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcBuyOrderSave(const std::string& advertId, const std::string& totalPrice,
                                               const std::string& volume, const std::string& price,
                                               const std::string& type, const std::optional<std::string>& description) {
    return make("otcBuyOrderSave",
                {{"advertId", advertId},
                 {"totalPrice", totalPrice},
                 {"volume", volume},
                 {"price", price},
                 {"type", type},
                 {"description", description.value_or("")}},
                false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcSellOrderSave(const std::string& advertId, const std::string& totalPrice,
                                                const std::string& volume, const std::string& price,
                                                const std::string& type, const std::string& capitalPword,
                                                const std::optional<std::string>& description) {
    return make("otcSellOrderSave",
                {{"advertId", advertId},
                 {"totalPrice", totalPrice},
                 {"volume", volume},
                 {"price", price},
                 {"type", type},
                 {"capitalPword", capitalPword},
                 {"description", description.value_or("")}},
                false);
}

namespace {

// A payment's own values beside its account. A western-union account is
// sent twice, as the remittance information too.
ApiValues paymentValues(ApiValues head, const std::string& payment, const std::string& account,
                        const OTCPaymentExtras& x) {
    head.insert(head.end(), {{"remittanceInformation", onlyIf(payment == "otc.payment.western.union", account)},
                             {"account", account},
                             {"qrcodeImg", x.qrcodeImg},
                             {"bankName", x.bankName},
                             {"bankOfDeposit", x.bankOfDeposit},
                             {"smsAuthCode", x.smsAuthCode},
                             {"googleCode", x.googleCode},
                             {"ifscCode", x.ifscCode},
                             {"isOpen", x.isOpen},
                             {"icon", x.icon},
                             {"title", x.title},
                             {"accountType", x.accountType},
                             {"coinName", x.coinName},
                             {"color", x.color},
                             {"email", x.email},
                             {"cci", x.cci},
                             {"idNumber", x.idNumber}});
    return head;
}

}  // namespace

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentAdd(const std::string& payment, const std::string& userName,
                                             const std::string& account, const OTCPaymentExtras& extras) {
    return make("otcPaymentAdd",
                paymentValues({{"payment", payment}, {"userName", userName}}, payment, account, extras), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentUpdate(const std::string& payment, const std::string& id,
                                                const std::string& userName, const std::string& account,
                                                const OTCPaymentExtras& extras) {
    return make("otcPaymentUpdate",
                paymentValues({{"payment", payment}, {"id", id}, {"userName", userName}}, payment, account, extras),
                false);
}

}  // namespace Tradehall
