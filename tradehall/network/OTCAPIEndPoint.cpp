#include "tradehall/network/OTCAPIEndPoint.hpp"

#include "tradehall/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string OTCAPIEndPoint::baseURL(const OTCAPIEndPoint&) {
    return EXNetworkDoctor::shared()->otcApi;
}

OTCAPIEndPoint OTCAPIEndPoint::make(std::string name, std::string path, RequestParams params, HTTPMethod method,
                                    bool captcha) {
    return OTCAPIEndPoint(EndpointCase{std::move(name), std::move(path), method, std::move(params), captcha, std::nullopt});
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
    return make("otcWantedSave", "otc/wanted_save", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcCloseWanted(const std::string& advertId) {
    ParamBuilder p;
    p.add("advertId", advertId);
    return make("otcCloseWanted", "otc/close_wanted", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcWantedDetail(const std::string& advertId) {
    ParamBuilder p;
    p.add("advertId", advertId);
    return make("otcWantedDetail", "otc/v4/wanted_detail", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::wantedDetailCheck() {
    ParamBuilder p;
    return make("wantedDetailCheck", "otc/v4/wanted_detail_check", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::validateAdvert(const std::string& advertId, const std::string& advertType) {
    ParamBuilder p;
    p.add("advertId", advertId);
    p.add("advertType", advertType);
    return make("validateAdvert", "otc/validateAdvert_v4", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::considerPrice(const std::string& baseSymbol, const std::string& coinSymbol) {
    ParamBuilder p;
    p.add("baseSymbol", baseSymbol);
    p.add("coinSymbol", coinSymbol);
    return make("considerPrice", "otc/consider_price_v4", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::publicInfo() {
    ParamBuilder p;
    return make("publicInfo", "otc/public_info", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcOrderDetail(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("otcOrderDetail", "v4/otc/order_detail", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcConfirmOrder(const std::string& sequence, const std::string& capitalPword) {
    ParamBuilder p;
    p.add("sequence", sequence);
    p.add("capitalPword", capitalPword);
    return make("otcConfirmOrder", "otc/confirm_order", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderPayed(const std::string& sequence, const std::string& payment) {
    ParamBuilder p;
    p.add("sequence", sequence);
    p.add("payment", payment);
    return make("orderPayed", "v4/otc/order_payed", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderCancel(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("orderCancel", "otc/order_cancel", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderPaidCancel(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("orderPaidCancel", "v4/otc/paid_order_cancel", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainOrder(const std::string& sequence, const std::string& complainId) {
    ParamBuilder p;
    p.add("sequence", sequence);
    p.add("complainId", complainId);
    return make("otcComplainOrder", "otc/complain_order", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainCancel(const std::string& sequence) {
    ParamBuilder p;
    p.add("sequence", sequence);
    return make("otcComplainCancel", "otc/complain_cancel", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::paymentFind(const std::optional<std::string>& isOpen) {
    ParamBuilder p;
    p.ifPresent("isOpen", isOpen);
    return make("paymentFind", "otc/payment/find", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentActive(const std::string& id, const std::string& isOpen) {
    ParamBuilder p;
    p.add("id", id);
    p.add("isOpen", isOpen);
    return make("otcPaymentActive", "otc/payment/open", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentDelete(const std::string& id, const std::optional<std::string>& smsAuthCode,
                                                const std::optional<std::string>& googleCode) {
    ParamBuilder p;
    p.add("id", id);
    p.ifPresent("smsAuthCode", smsAuthCode);
    p.ifPresent("googleCode", googleCode);
    return make("otcPaymentDelete", "otc/payment/delete", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::personHomePage(const std::string& uid) {
    ParamBuilder p;
    p.add("uid", uid);
    return make("personHomePage", "otc/person_home_page", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::personAds(const std::string& uid, const std::string& pageSize, const std::string& page,
                                         const std::string& adType) {
    ParamBuilder p;
    p.add("uid", uid);
    p.add("pageSize", pageSize);
    p.add("page", page);
    p.add("adType", adType);
    return make("personAds", "otc/v4/person_ads", p.take(), HTTPMethod::POST, false);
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
    return make("getPersonAds", "otc/v4/person_ads", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::personRelationship(const std::string& relationType, const std::string& pageSize,
                                                  const std::string& page) {
    ParamBuilder p;
    p.add("relationType", relationType);
    p.add("pageSize", pageSize);
    p.add("page", page);
    return make("personRelationship", "otc/person_relationship", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContacts(const std::string& otherUid, const std::string& relationType) {
    ParamBuilder p;
    p.add("otherUid", otherUid);
    p.add("relationType", relationType);
    return make("userContacts", "otc/user_contacts", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContactsRemove(const std::string& friendId) {
    ParamBuilder p;
    p.add("friendId", friendId);
    return make("userContactsRemove", "otc/user_contacts_remove", p.take(), HTTPMethod::POST, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcchangepw(const std::string& newCapitalPwd, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    ParamBuilder p;
    p.add("newCapitalPwd", newCapitalPwd);
    p.add("smsAuthCode", smsAuthCode);
    p.add("googleCode", googleCode);
    return make("otcchangepw", "otc/v4/capital_password/reset", p.take(), HTTPMethod::POST, false);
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
    return make("otcSearch", "otc/search", p.take(), HTTPMethod::POST, false);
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
    return make("otcBuyOrderSave", "v4/otc/buy_order_save", p.take(), HTTPMethod::POST, false);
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
    return make("otcSellOrderSave", "v4/otc/sell_order_save", p.take(), HTTPMethod::POST, false);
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
    p.ifPresent("cid", x.cid);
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
    return make("otcPaymentAdd", "otc/payment/add", p.take(), HTTPMethod::POST, false);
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
    return make("otcPaymentUpdate", "otc/payment/update", p.take(), HTTPMethod::POST, false);
}

}  // namespace Tradehall
