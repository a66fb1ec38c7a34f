#include "tradehall/base/network/OTCAPIEndPoint.hpp"

#include "tradehall/base/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string OTCAPIEndPoint::baseURL(const OTCAPIEndPoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

OTCAPIEndPoint OTCAPIEndPoint::make(std::string name, RequestParams params, bool captcha, std::size_t variant) {
    return OTCAPIEndPoint(declaredCase("OTCAPIEndPoint", std::move(name), std::move(params), captcha, variant));
}

OTCAPIEndPoint OTCAPIEndPoint::otcWantedSave(const std::string& coin, const std::string& side,
                                             const std::string& payCoin, const std::string& volume,
                                             const std::string& price, const std::string& priceRate,
                                             const std::string& priceRateType, const std::string& minTrade,
                                             const std::string& maxTrade, const std::string& limitTime,
                                             const std::string& dealVolume, const std::string& days,
                                             const std::string& description, const std::string& autoReply,
                                             const std::string& payments) {
    ParamBuilder p;
    p.add("coin", coin);
    p.add("side", side);
    p.add("payCoin", payCoin);
    p.add("volume", volume);
    p.add("price", price);
    p.add("priceRate", priceRate);
    p.add("priceRateType", priceRateType);
    p.add("minTrade", minTrade);
    p.add("maxTrade", maxTrade);
    p.add("limitTime", limitTime);
    p.add("dealVolume", dealVolume);
    p.add("days", days);
    p.ifNotEmpty("description", description);
    p.ifNotEmpty("autoReply", autoReply);
    p.add("payments", payments);
    return make("otcWantedSave", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcCloseWanted(const std::string& advertId) {
    ParamBuilder p;
    p.add("advertId", advertId);
    return make("otcCloseWanted", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcWantedDetail(const std::string& advertId) {
    ParamBuilder p;
    p.add("advertId", advertId);
    return make("otcWantedDetail", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::wantedDetailCheck() {
    ParamBuilder p;
    return make("wantedDetailCheck", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::validateAdvert(const std::string& advertId, const std::string& advertType) {
    ParamBuilder p;
    p.add("advertId", advertId);
    p.add("advertType", advertType);
    return make("validateAdvert", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::considerPrice(const std::string& baseSymbol, const std::string& coinSymbol) {
    ParamBuilder p;
    p.add("baseSymbol", baseSymbol);
    p.add("coinSymbol", coinSymbol);
    return make("considerPrice", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::publicInfo() {
    ParamBuilder p;
    return make("publicInfo", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcOrderDetail(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("otcOrderDetail", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcConfirmOrder(const std::string& sequence, const std::string& capitalPword) {
    ParamBuilder p;
    p.add("sequence", sequence);
    p.add("capitalPword", capitalPword);
    return make("otcConfirmOrder", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderPayed(const std::string& sequence, const std::string& payment) {
    ParamBuilder p;
    p.add("sequence", sequence);
    p.add("payment", payment);
    return make("orderPayed", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderCancel(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("orderCancel", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderPaidCancel(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("orderPaidCancel", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainOrder(const std::string& sequence, const std::string& complainId) {
    ParamBuilder p;
    p.add("sequence", sequence);
    p.add("complainId", complainId);
    return make("otcComplainOrder", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainCancel(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("otcComplainCancel", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::paymentFind(const std::optional<std::string>& isOpen) {
    ParamBuilder p;
    p.ifPresent("isOpen", isOpen);
    return make("paymentFind", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentActive(const std::string& id, const std::string& isOpen,
                                                const std::optional<std::string>& smsAuthCode,
                                                const std::optional<std::string>& googleCode) {
    ParamBuilder p;
    p.add("id", id);
    p.add("isOpen", isOpen);
    p.ifPresent("smsAuthCode", smsAuthCode);
    p.ifPresent("googleCode", googleCode);
    return make("otcPaymentActive", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentDelete(const std::string& id, const std::optional<std::string>& smsAuthCode,
                                                const std::optional<std::string>& googleCode) {
    ParamBuilder p;
    p.add("id", id);
    p.ifPresent("smsAuthCode", smsAuthCode);
    p.ifPresent("googleCode", googleCode);
    return make("otcPaymentDelete", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::personHomePage(const std::string& uid) {
    ParamBuilder p;
    p.add("uid", uid);
    return make("personHomePage", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::personAds(const std::string& uid, const std::string& pageSize, const std::string& page,
                                         const std::string& adType) {
    ParamBuilder p;
    p.add("uid", uid);
    p.add("pageSize", pageSize);
    p.add("page", page);
    p.add("adType", adType);
    return make("personAds", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::getPersonAds(const std::string& uid, const std::string& pageSize,
                                            const std::string& page, const std::string& adType,
                                            const std::string& closeHide) {
    ParamBuilder p;
    p.add("uid", uid);
    p.add("pageSize", pageSize);
    p.add("page", page);
    p.add("adType", adType);
    p.add("closeHide", closeHide);
    return make("getPersonAds", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::personRelationship(const std::string& relationType, const std::string& pageSize,
                                                  const std::string& page) {
    ParamBuilder p;
    p.add("relationType", relationType);
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("personRelationship", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContacts(const std::string& otherUid, const std::string& relationType) {
    ParamBuilder p;
    p.add("otherUid", otherUid);
    p.add("relationType", relationType);
    return make("userContacts", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContactsRemove(const std::string& friendId) {
    ParamBuilder p;
    p.add("friendId", friendId);
    return make("userContactsRemove", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcchangepw(const std::string& newCapitalPwd, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    ParamBuilder p;
    p.add("newCapitalPwd", newCapitalPwd);
    p.add("smsAuthCode", smsAuthCode);
    p.add("googleCode", googleCode);
    return make("otcchangepw", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcSearch(const std::string& side, const std::string& symbol, long long page,
                                         const std::optional<std::string>& payCoin,
                                         const std::optional<std::string>& price,
                                         const std::optional<std::string>& payments,
                                         const std::optional<std::string>& numberCode,
                                         const std::optional<std::string>& isBlockTrade) {
    ParamBuilder p;
    p.add("side", side);
    p.add("symbol", symbol);
    p.add("page", page);
    p.add("pageSize", "20");
    p.add("payCoin", payCoin && *payCoin != "ALL" ? *payCoin : std::string("CNY"));
    p.ifGiven("price", price);
    if (payments && *payments != "ALL") p.add("payments", *payments);
    if (numberCode && *numberCode != "ALL") p.add("numberCode", *numberCode);
    p.add("isBlockTrade", isBlockTrade.value_or("0"));
    return make("otcSearch", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcBuyOrderSave(const std::string& advertId, const std::string& totalPrice,
                                               const std::string& volume, const std::string& price,
                                               const std::string& type, const std::optional<std::string>& description) {
    ParamBuilder p;
    p.add("advertId", advertId);
    p.add("totalPrice", totalPrice);
    p.add("volume", volume);
    p.add("price", price);
    p.add("type", type);
    p.add("description", description.value_or(""));
    return make("otcBuyOrderSave", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcSellOrderSave(const std::string& advertId, const std::string& totalPrice,
                                                const std::string& volume, const std::string& price,
                                                const std::string& type, const std::string& capitalPword,
                                                const std::optional<std::string>& description) {
    ParamBuilder p;
    p.add("advertId", advertId);
    p.add("totalPrice", totalPrice);
    p.add("volume", volume);
    p.add("price", price);
    p.add("type", type);
    p.add("capitalPword", capitalPword);
    p.add("description", description.value_or(""));
    return make("otcSellOrderSave", p.take(), false);
}

namespace {

void addPaymentExtras(ParamBuilder& p, const OTCPaymentExtras& x) {
    p.ifPresent("qrcodeImg", x.qrcodeImg);
    p.ifPresent("bankName", x.bankName);
    p.ifPresent("bankOfDeposit", x.bankOfDeposit);
    p.ifPresent("smsAuthCode", x.smsAuthCode);
    p.ifPresent("googleCode", x.googleCode);
    p.ifPresent("ifscCode", x.ifscCode);
    p.ifPresent("isOpen", x.isOpen);
    p.ifPresent("icon", x.icon);
    p.ifPresent("title", x.title);
    p.ifPresent("accountType", x.accountType);
    p.ifPresent("coinName", x.coinName);
    p.ifPresent("color", x.color);
    p.ifPresent("email", x.email);
    p.ifPresent("cci", x.cci);
    p.ifPresent("idNumber", x.idNumber);
}

// A western-union account is sent twice, as the remittance information too.
void addAccount(ParamBuilder& p, const std::string& payment, const std::string& account) {
    if (payment == "otc.payment.western.union") p.add("remittanceInformation", account);
    p.add("account", account);
}

}  // namespace

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentAdd(const std::string& payment, const std::string& userName,
                                             const std::string& account, const OTCPaymentExtras& extras) {
    ParamBuilder p;
    p.add("payment", payment);
    p.add("userName", userName);
    addAccount(p, payment, account);
    addPaymentExtras(p, extras);
    return make("otcPaymentAdd", p.take(), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentUpdate(const std::string& payment, const std::string& id,
                                                const std::string& userName, const std::string& account,
                                                const OTCPaymentExtras& extras) {
    ParamBuilder p;
    p.add("payment", payment);
    p.add("id", id);
    p.add("userName", userName);
    addAccount(p, payment, account);
    addPaymentExtras(p, extras);
    return make("otcPaymentUpdate", p.take(), false);
}

}  // namespace Tradehall
