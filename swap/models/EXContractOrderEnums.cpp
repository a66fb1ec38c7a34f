#include "swap/models/EXContractOrderEnums.hpp"

#include <array>

namespace Swap {

namespace {

struct OrderTypeRow {
    const char* parm;
    const char* display;
    const char* indicator;
    const char* detail;
};

// In the order of the kinds.
constexpr std::array<OrderTypeRow, 11> kOrderTypes{{
    {"1", "cp_overview_text5", "cp_trigger_order_tip_title", "cp_trigger_order_tip"},
    {"1", "cp_overview_text3", "cp_limit_order_tip_title", "cp_limit_order_tip"},
    {"2", "cp_overview_text4", "cp_market_order_tip_title", "cp_market_order_tip"},
    {"5", "cp_extra_text149", "cp_post_only_tip_title", "cp_post_only_tip"},
    {"3", "cp_extra_text161", "cp_ioc_tip_title", "cp_ioc_tip"},
    {"4", "cp_extra_text160", "cp_fok_tip_title", "cp_fok_tip"},
    {"", "cp_order_text4", "", ""},
    {"6", "cp_extra_text6", "", ""},
    {"7", "cp_extra_text7", "", ""},
    {"9", "cl_other_text2", "", ""},
    {"10", "cl_other_text3", "", ""},
}};

const OrderTypeRow& rowOf(EXSwapMarketOrderType::Kind kind) {
    return kOrderTypes[static_cast<std::size_t>(kind)];
}

// An empty key shows nothing and asks no table.
std::string textOf(const char* key) {
    return *key ? ex_localized(key) : std::string();
}

constexpr std::array<const char*, 4> kPeriodParms{"1", "7", "14", "30"};
constexpr std::array<const char*, 4> kPeriodKeys{"cp_extra_text88", "cp_extra_text139", "cp_extra_text140",
                                                 "cp_extra_text141"};
constexpr std::array<const char*, 5> kDeliveryRaws{"0", "1", "2", "3", "4"};
constexpr std::array<const char*, 5> kDeliveryKeys{"cp_extra_text121", "cp_extra_text122", "cp_extra_text123",
                                                   "cp_extra_text124", "cp_extra_text125"};
constexpr std::array<const char*, 9> kRecordRaws{"", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::array<const char*, 9> kRecordKeys{"cp_order_text4",   "cp_extra_text13",  "cp_extra_text14",
                                                 "cp_extra_text146", "cp_extra_text147", "cp_position_text3",
                                                 "cp_extra_text18",  "cp_extra_text19",  "cp_position_text5"};

}  // namespace

std::optional<EXSwapMarketOrderType> EXSwapMarketOrderType::creatBy(BTContractOrderCategory category) {
    using C = BTContractOrderCategory;
    switch (category) {
        case C::unkown:
            return std::nullopt;
        case C::normal:
            return EXSwapMarketOrderType{Kind::limited};
        case C::market:
            return EXSwapMarketOrderType{Kind::market};
        case C::plan:
            return planOrder(false);
        case C::planMarket:
            return planOrder(true);
        case C::IOC:
            return EXSwapMarketOrderType{Kind::immediateOrCance};
        case C::FOK:
            return EXSwapMarketOrderType{Kind::fillOrKill};
        case C::postOnly:
            return EXSwapMarketOrderType{Kind::postOnly};
    }
    return std::nullopt;
}

std::optional<EXSwapMarketOrderType> EXSwapMarketOrderType::withTypeCode(std::string_view code) {
    using K = Kind;
    for (const K kind : {K::limited, K::market, K::postOnly, K::immediateOrCance, K::fillOrKill,
                         K::forceReducePosition, K::positionMerge, K::SystemCloseout, K::SystemDelivery})
        if (!code.empty() && code == rowOf(kind).parm) return EXSwapMarketOrderType{kind};
    return std::nullopt;
}

std::string EXSwapMarketOrderType::parmDesc() const {
    if (kind == Kind::planOrder) return isMarket ? "2" : "1";
    return rowOf(kind).parm;
}

std::string EXSwapMarketOrderType::display() const {
    return textOf(rowOf(kind).display);
}

std::string EXSwapMarketOrderType::indicator() const {
    return textOf(rowOf(kind).indicator);
}

std::string EXSwapMarketOrderType::indicatorDetail() const {
    return textOf(rowOf(kind).detail);
}

std::optional<BTContractOrderWay> makeBTContractOrderWay(int raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<BTContractOrderWay>(raw);
}

std::string_view sideParm(BTContractOrderWay way) {
    switch (way) {
        case BTContractOrderWay::buy_OpenLong:
        case BTContractOrderWay::buy_CloseShort:
            return "BUY";
        case BTContractOrderWay::sell_CloseLong:
        case BTContractOrderWay::sell_OpenShort:
            return "SELL";
        case BTContractOrderWay::unkown:
            break;
    }
    return "";
}

std::string_view openParm(BTContractOrderWay way) {
    switch (way) {
        case BTContractOrderWay::buy_OpenLong:
        case BTContractOrderWay::sell_OpenShort:
            return "OPEN";
        case BTContractOrderWay::buy_CloseShort:
        case BTContractOrderWay::sell_CloseLong:
            return "CLOSE";
        case BTContractOrderWay::unkown:
            break;
    }
    return "";
}

std::string_view priceTypeParm(EXSwapMarketOrderPriceType type) {
    if (type == EXSwapMarketOrderPriceType::oppositeSideOptimal) return "0";
    if (type == EXSwapMarketOrderPriceType::sameSideOptimal) return "1";
    return "";
}

std::optional<EXOpponentPriceType> makeEXOpponentPriceType(int raw) {
    switch (raw) {
        case -1:
            return EXOpponentPriceType::none;
        case 0:
            return EXOpponentPriceType::one;
        case 4:
            return EXOpponentPriceType::two;
        case 9:
            return EXOpponentPriceType::three;
        default:
            return std::nullopt;
    }
}

std::string display(BTContractOrderWay way) {
    switch (way) {
        case BTContractOrderWay::buy_OpenLong:
            return ex_localized("cp_overview_text13");
        case BTContractOrderWay::buy_CloseShort:
            return ex_localized("cp_extra_text4");
        case BTContractOrderWay::sell_CloseLong:
            return ex_localized("cp_extra_text5");
        case BTContractOrderWay::sell_OpenShort:
            return ex_localized("cp_overview_text14");
        case BTContractOrderWay::unkown:
            break;
    }
    return {};
}

std::string introduce(EXOpponentPriceType type) {
    switch (type) {
        case EXOpponentPriceType::none:
            return ex_localized("cp_overview_text7");
        case EXOpponentPriceType::one:
            return ex_localized("cp_overview_text38");
        case EXOpponentPriceType::two:
            return ex_localized("cp_overview_text39");
        case EXOpponentPriceType::three:
            return ex_localized("cp_overview_text40");
    }
    return {};
}

std::optional<EXSwapPlanOrderValidityPeriod> makeEXSwapPlanOrderValidityPeriod(int raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<EXSwapPlanOrderValidityPeriod>(raw);
}

EXSwapPlanOrderValidityPeriod initWithParm(std::string_view text) {
    for (std::size_t i = 0; i < kPeriodParms.size(); ++i)
        if (text == kPeriodParms[i]) return static_cast<EXSwapPlanOrderValidityPeriod>(i);
    return EXSwapPlanOrderValidityPeriod::oneDay;
}

std::string_view parm(EXSwapPlanOrderValidityPeriod period) {
    return kPeriodParms[static_cast<std::size_t>(period)];
}

std::string introduced(EXSwapPlanOrderValidityPeriod period) {
    return ex_localized(kPeriodKeys[static_cast<std::size_t>(period)]);
}

std::optional<EXSwapPlanOrderStatus> makeEXSwapPlanOrderStatus(int raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<EXSwapPlanOrderStatus>(raw);
}

std::optional<EXSwapDeliveryKind> makeEXSwapDeliveryKind(std::string_view raw) {
    for (std::size_t i = 0; i < kDeliveryRaws.size(); ++i)
        if (raw == kDeliveryRaws[i]) return static_cast<EXSwapDeliveryKind>(i);
    return std::nullopt;
}

std::string_view rawValue(EXSwapDeliveryKind kind) {
    return kDeliveryRaws[static_cast<std::size_t>(kind)];
}

std::string introduce(EXSwapDeliveryKind kind) {
    return ex_localized(kDeliveryKeys[static_cast<std::size_t>(kind)]);
}

std::optional<EXSwapTransactionRecordType> makeEXSwapTransactionRecordType(std::string_view raw) {
    for (std::size_t i = 0; i < kRecordRaws.size(); ++i)
        if (raw == kRecordRaws[i]) return static_cast<EXSwapTransactionRecordType>(i);
    return std::nullopt;
}

std::string_view rawValue(EXSwapTransactionRecordType type) {
    return kRecordRaws[static_cast<std::size_t>(type)];
}

std::string introduce(EXSwapTransactionRecordType type) {
    return ex_localized(kRecordKeys[static_cast<std::size_t>(type)]);
}

}  // namespace Swap
