/*
 * Converts between raw values and enums by position: an enumerator's number is the raw value
 * itself, its distance from '1', or an index into a key table. Enumerators and tables therefore
 * have to change together. Raw input is checked, while rawValue() takes its enumerator as given.
 */
#include "tradehall/otc/EXOTCOrderEnums.hpp"

namespace Tradehall {

namespace {

// Indexed by OTCAppealReasonType: "10" sits at 2, which is payMoreError.
constexpr std::array<std::string_view, 6> kAppealReasons = {"8", "9", "10", "11", "12", "otc_shensu_reason_choose"};

}  // namespace

std::optional<EXOTCOrderDetailStatus> otcOrderStatusFromRaw(std::string_view raw) {
    // "3" gives 2, orderComplete; "0", "10" and empty text give none.
    if (raw.size() != 1 || raw[0] < '1' || raw[0] > '9') return std::nullopt;
    return static_cast<EXOTCOrderDetailStatus>(raw[0] - '1');
}

std::string rawValue(EXOTCOrderDetailStatus status) {
    return std::string(1, static_cast<char>('1' + static_cast<int>(status)));
}

std::optional<OTCTradeType> otcTradeTypeFromRaw(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<OTCTradeType>(raw);
}

int rawValue(OTCTradeType type) {
    return static_cast<int>(type);
}

std::optional<OTCPaymentType> otcPaymentTypeFromRaw(int raw) {
    if (raw < 0 || raw > 1) return std::nullopt;
    return static_cast<OTCPaymentType>(raw);
}

int rawValue(OTCPaymentType type) {
    return static_cast<int>(type);
}

std::optional<OTCAppealReasonType> otcAppealReasonFromRaw(std::string_view raw) {
    for (std::size_t i = 0; i < kAppealReasons.size(); ++i)
        if (kAppealReasons[i] == raw) return static_cast<OTCAppealReasonType>(i);
    return std::nullopt;
}

std::string rawValue(OTCAppealReasonType reason) {
    return std::string(kAppealReasons[static_cast<std::size_t>(reason)]);
}

std::optional<OTCPayInfoType> otcPayInfoFromRaw(std::string_view raw) {
    // "otc.payment.paytm" is found at 7 and gives Paytm; the match is exact.
    for (std::size_t i = 0; i < kOTCPayInfoKeys.size(); ++i)
        if (kOTCPayInfoKeys[i] == raw) return static_cast<OTCPayInfoType>(i);
    return std::nullopt;
}

std::string rawValue(OTCPayInfoType type) {
    return std::string(kOTCPayInfoKeys[static_cast<std::size_t>(type)]);
}

}  // namespace Tradehall
