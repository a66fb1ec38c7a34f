/*
 * Builds the endpoint values for adverts, orders, complaints, payment methods and user relations.
 * Unlike a builder of named parameters, a factory here lists bare values in a fixed order and
 * gives them to make with a case name, and declaredCase turns the two into the endpoint's content.
 * The order of the arguments to values is therefore part of the contract. Optional inputs are
 * either passed on as optionals or replaced by a default before they enter the list.
 */
#include "tradehall/base/network/OTCAPIEndPoint.hpp"

#include "tradehall/base/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string OTCAPIEndPoint::baseURL(const OTCAPIEndPoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

// The values carry no names, so a swap of two strings in a factory still compiles and puts each
// under the other's position. Add, drop or move a value only together with the declared case it
// belongs to.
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
                values(coin, side, payCoin, volume, price, priceRate, priceRateType, minTrade, maxTrade, limitTime,
                       dealVolume, days, nonEmpty(description), nonEmpty(autoReply), payments),
                false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcCloseWanted(const std::string& advertId) {
    return make("otcCloseWanted", values(advertId), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcWantedDetail(const std::string& advertId) {
    return make("otcWantedDetail", values(advertId), false);
}

OTCAPIEndPoint OTCAPIEndPoint::wantedDetailCheck() {
    return make("wantedDetailCheck", {}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::validateAdvert(const std::string& advertId, const std::string& advertType) {
    return make("validateAdvert", values(advertId, advertType), false);
}

OTCAPIEndPoint OTCAPIEndPoint::considerPrice(const std::string& baseSymbol, const std::string& coinSymbol) {
    return make("considerPrice", values(baseSymbol, coinSymbol), false);
}

OTCAPIEndPoint OTCAPIEndPoint::publicInfo() {
    return make("publicInfo", {}, false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcOrderDetail(const std::string& sequence) {
    return make("otcOrderDetail", values(sequence), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcConfirmOrder(const std::string& sequence, const std::string& capitalPword) {
    return make("otcConfirmOrder", values(sequence, capitalPword), false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderPayed(const std::string& sequence, const std::string& payment) {
    return make("orderPayed", values(sequence, payment), false);
}

OTCAPIEndPoint OTCAPIEndPoint::orderCancel(const std::string& sequence) {
    return make("orderCancel", values(sequence), false);
}

// Takes the same single value as orderCancel; the case name alone tells the two requests apart.
OTCAPIEndPoint OTCAPIEndPoint::orderPaidCancel(const std::string& sequence) {
    return make("orderPaidCancel", values(sequence), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainOrder(const std::string& sequence, const std::string& complainId) {
    return make("otcComplainOrder", values(sequence, complainId), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcComplainCancel(const std::string& sequence) {
    return make("otcComplainCancel", values(sequence), false);
}

// isOpen is handed on as an optional with no default filled in, so "not given" remains different
// from an empty string.
OTCAPIEndPoint OTCAPIEndPoint::paymentFind(const std::optional<std::string>& isOpen) {
    return make("paymentFind", values(isOpen), false);
}

// The two codes are independent optionals: a caller may give either, both or neither, and no check
// here demands one.
OTCAPIEndPoint OTCAPIEndPoint::otcPaymentActive(const std::string& id, const std::string& isOpen,
                                                const std::optional<std::string>& smsAuthCode,
                                                const std::optional<std::string>& googleCode) {
    return make("otcPaymentActive", values(id, isOpen, smsAuthCode, googleCode), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentDelete(const std::string& id, const std::optional<std::string>& smsAuthCode,
                                                const std::optional<std::string>& googleCode) {
    return make("otcPaymentDelete", values(id, smsAuthCode, googleCode), false);
}

OTCAPIEndPoint OTCAPIEndPoint::personHomePage(const std::string& uid) {
    return make("personHomePage", values(uid), false);
}

// pageSize comes before page, the reverse of the usual reading order. Both are strings, so the
// compiler does not catch a swap: page 2 of 20 rows is passed as "20", "2".
OTCAPIEndPoint OTCAPIEndPoint::personAds(const std::string& uid, const std::string& pageSize, const std::string& page,
                                         const std::string& adType) {
    return make("personAds", values(uid, pageSize, page, adType), false);
}

OTCAPIEndPoint OTCAPIEndPoint::getPersonAds(const std::string& uid, const std::string& pageSize,
                                            const std::string& page, const std::string& adType,
                                            const std::string& closeHide) {
    // The first four values match personAds in the same order; closeHide is added at the end, so
    // the shared positions do not move.
    return make("getPersonAds", values(uid, pageSize, page, adType, closeHide), false);
}

OTCAPIEndPoint OTCAPIEndPoint::personRelationship(const std::string& relationType, const std::string& pageSize,
                                                  const std::string& page) {
    return make("personRelationship", values(relationType, pageSize, page), false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContacts(const std::string& otherUid, const std::string& relationType) {
    return make("userContacts", values(otherUid, relationType), false);
}

OTCAPIEndPoint OTCAPIEndPoint::userContactsRemove(const std::string& friendId) {
    return make("userContactsRemove", values(friendId), false);
}

// Both codes are plain strings here, not optionals as in otcPaymentActive, so a caller without one
// has to pass some string, and an empty one goes in as it is.
OTCAPIEndPoint OTCAPIEndPoint::otcchangepw(const std::string& newCapitalPwd, const std::string& smsAuthCode,
                                           const std::string& googleCode) {
    return make("otcchangepw", values(newCapitalPwd, smsAuthCode, googleCode), false);
}

// Turns the filter choices of a search into values, where "ALL" means no filter. With payCoin
// "ALL", payments "ALL" and isBlockTrade not given, the list holds "CNY" for the currency, nullopt
// for the payments and "0" for the block-trade flag. The page size is fixed at "20", so page
// counts in steps of twenty.
OTCAPIEndPoint OTCAPIEndPoint::otcSearch(const std::string& side, const std::string& symbol, long long page,
                                         const std::optional<std::string>& payCoin,
                                         const std::optional<std::string>& price,
                                         const std::optional<std::string>& payments,
                                         const std::optional<std::string>& numberCode,
                                         const std::optional<std::string>& isBlockTrade) {
    // Tests that a value exists before reading it, so nullopt and "ALL" both give false. The
    // comparison is exact: "all" or an empty string counts as a real choice and is passed on.
    auto notAll = [](const std::optional<std::string>& v) { return v && *v != "ALL"; };
    return make("otcSearch",
                values(side, symbol, page, "20", notAll(payCoin) ? *payCoin : std::string("CNY"), nonEmpty(price),
                       notAll(payments) ? payments : std::nullopt, notAll(numberCode) ? numberCode : std::nullopt,
                       isBlockTrade.value_or("0")),
                false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcBuyOrderSave(const std::string& advertId, const std::string& totalPrice,
                                               const std::string& volume, const std::string& price,
                                               const std::string& type, const std::optional<std::string>& description) {
    // A missing description becomes an empty string here, whereas otcWantedSave puts its
    // description through nonEmpty.
    return make("otcBuyOrderSave", values(advertId, totalPrice, volume, price, type, description.value_or("")), false);
}

// Same values as otcBuyOrderSave, with capitalPword inserted before the description, so the
// description is seventh here and sixth there.
OTCAPIEndPoint OTCAPIEndPoint::otcSellOrderSave(const std::string& advertId, const std::string& totalPrice,
                                                const std::string& volume, const std::string& price,
                                                const std::string& type, const std::string& capitalPword,
                                                const std::optional<std::string>& description) {
    return make("otcSellOrderSave",
                values(advertId, totalPrice, volume, price, type, capitalPword, description.value_or("")), false);
}

namespace {

// A payment's own values after its account, in the rows' order. A western-union
// account is sent twice, as the remittance information too.
ApiValues paymentValues(ApiValues head, const std::string& payment, const std::string& account,
                        const OTCPaymentExtras& x) {
    // Appends seventeen values whatever the payment is. The first slot repeats the account for
    // western union alone; for other payments the slot stays in the list, so the positions after
    // it do not shift. With account "A1", western union gets "A1", "A1" and then the extras. head
    // is a copy owned by this function, so growing it leaves the caller's list alone.
    head.insert(head.end(), {onlyIf(payment == "otc.payment.western.union", account), account, x.qrcodeImg, x.bankName,
                             x.bankOfDeposit, x.smsAuthCode, x.googleCode, x.ifscCode, x.isOpen, x.icon, x.title,
                             x.accountType, x.coinName, x.color, x.email, x.cci, x.idNumber});
    return head;
}

}  // namespace

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentAdd(const std::string& payment, const std::string& userName,
                                             const std::string& account, const OTCPaymentExtras& extras) {
    // Two leading values plus the seventeen appended ones make nineteen.
    return make("otcPaymentAdd", paymentValues(values(payment, userName), payment, account, extras), false);
}

OTCAPIEndPoint OTCAPIEndPoint::otcPaymentUpdate(const std::string& payment, const std::string& id,
                                                const std::string& userName, const std::string& account,
                                                const OTCPaymentExtras& extras) {
    // The id of the existing payment goes second, between payment and userName, which makes twenty
    // values and moves everything from userName on by one place compared with otcPaymentAdd.
    return make("otcPaymentUpdate", paymentValues(values(payment, id, userName), payment, account, extras), false);
}

}  // namespace Tradehall
