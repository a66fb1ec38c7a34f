#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Tradehall {

// The OTC order vocabulary. The server speaks raw values; a raw value no case
// carries gives no case, never a default one. Equality and hashing follow the
// raw values, which the enumerators map one to one.

// An order's state, as the order detail's `status` text.
enum class EXOTCOrderDetailStatus {
    orderPay,           // "1"
    orderDidPay,        // "2"
    orderComplete,      // "3"
    orderCanceled,      // "4"
    orderComplain,      // "5"
    orderPending,       // "6"
    orderAbnormal,      // "7"
    orderComplainDone,  // "8"
    orderAppealCancel,  // "9"
};
std::optional<EXOTCOrderDetailStatus> otcOrderStatusFromRaw(std::string_view raw);
std::string rawValue(EXOTCOrderDetailStatus status);

// The current user's side in an order (raw 0, 1, 2).
enum class OTCTradeType { otcbuy, otcsell, none };
std::optional<OTCTradeType> otcTradeTypeFromRaw(int raw);
int rawValue(OTCTradeType type);

// How a new order's amount is typed (raw 0, 1).
enum class OTCPaymentType { paymentMoney, paymentVolume };
std::optional<OTCPaymentType> otcPaymentTypeFromRaw(int raw);
int rawValue(OTCPaymentType type);

// An appeal's reason; `none` carries the prompt's text key as its raw value.
enum class OTCAppealReasonType { sellerWontDeliver, buyerNoPay, payMoreError, payeeLessError, otherReason, none };
std::optional<OTCAppealReasonType> otcAppealReasonFromRaw(std::string_view raw);
std::string rawValue(OTCAppealReasonType reason);

// The payment kinds, in declaration order; the raw value is the key that travels.
enum class OTCPayInfoType {
    UnionPay,
    WxPay,
    AliPay,
    Paypal,
    WestUnio,
    SWIFT,
    PayNow,
    Paytm,
    QIWI,
    Interact,
    IMPS,
    UPI,
    ZHILI,
    MILU,
    AGENTING,
    YAPE,
    PlIN,
    MERCADOADO,
    MODOSMART,
    NIRILIYA,
    FIRSTMONIE,
    FLUTTERWAVE,
    POCKETMONI,
};
inline constexpr std::array<std::string_view, 23> kOTCPayInfoKeys = {
    "otc.payment.domestic.bank.transfer", "otc.payment.wxpay",       "otc.payment.alipay",
    "otc.payment.paypal",                 "otc.payment.western.union", "otc.payment.swift",
    "otc.payment.paynow",                 "otc.payment.paytm",       "otc.payment.qiwi",
    "otc.payment.interac",                "otc.payment.imps",        "otc.payment.upi",
    "otc.payment.chilebank",              "otc.payment.perubank",    "otc.payment.argentinabank",
    "otc.payment.yape",                   "otc.payment.plin",        "otc.payment.mercadopago",
    "otc.payment.modosmart",              "otc.payment.nigeriabank", "otc.payment.firstmonie",
    "otc.payment.flutterwave",            "otc.payment.pocketmoni",
};
std::optional<OTCPayInfoType> otcPayInfoFromRaw(std::string_view raw);
std::string rawValue(OTCPayInfoType type);

}  // namespace Tradehall
