#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Swap {

// The text of a key in the contract language (defined with the language
// tools, so the records here need not include them).
std::string ex_localized(std::string_view key);

// Notification names the framework and its host post and observe.
inline constexpr const char* EXContract_lineChange_Notification = "EXContract_lineChange_Notification";
inline constexpr const char* EXContract_wslineChange_Notification = "EXContract_wslineChange_Notification";
inline constexpr const char* EXContractLoadFuturesData_Notification = "EXContractLoadFuturesData_Notification";
inline constexpr const char* EXContractAreaLimitNotification = "EXContract_arealimit_Notification";
inline constexpr const char* EXContractKycLimitNotification = "EXContract_Kyclimit_Notification";

// The category an order record carries; set locally, never read from a reply.
enum class BTContractOrderCategory { unkown, normal, market, plan, planMarket, IOC, FOK, postOnly };

// The order type as the user picks it and the API numbers it.
struct EXSwapMarketOrderType {
    enum class Kind {
        planOrder,
        limited,
        market,
        postOnly,
        immediateOrCance,
        fillOrKill,
        allTypes,
        forceReducePosition,
        positionMerge,
        SystemCloseout,
        SystemDelivery
    };
    Kind kind = Kind::limited;
    bool isMarket = false;  // planOrder only

    static EXSwapMarketOrderType planOrder(bool isMarket) { return {Kind::planOrder, isMarket}; }
    static std::optional<EXSwapMarketOrderType> creatBy(BTContractOrderCategory category);
    // The type an order record's type code names: "1" to "7", "9" and "10";
    // none for any other code (there is no "8").
    static std::optional<EXSwapMarketOrderType> withTypeCode(std::string_view code);

    std::string parmDesc() const;
    std::string display() const;
    std::string indicator() const;
    std::string indicatorDetail() const;

    bool operator==(const EXSwapMarketOrderType& other) const {
        return kind == other.kind && (kind != Kind::planOrder || isMarket == other.isMarket);
    }
};

// Direction and effect of an order.
enum class BTContractOrderWay {
    unkown = 0,
    buy_OpenLong = 1,
    buy_CloseShort = 2,
    sell_CloseLong = 3,
    sell_OpenShort = 4
};
std::optional<BTContractOrderWay> makeBTContractOrderWay(int raw);
// The way's label in the current language; empty for unkown.
std::string display(BTContractOrderWay way);
// "BUY"/"SELL" and "OPEN"/"CLOSE" as the API takes them; "" for unkown.
std::string_view sideParm(BTContractOrderWay way);
std::string_view openParm(BTContractOrderWay way);

enum class EXSwapMarketOrderPriceType { limitPrice, marketPrice, oppositeSideOptimal, sameSideOptimal };
// The request's priceType: "0" opposite side, "1" same side, else "".
std::string_view priceTypeParm(EXSwapMarketOrderPriceType type);

enum class EXSwapPlanOrderPriceType { limitPlan, marketPlan };

enum class EXOpponentPriceType { none = -1, one = 0, two = 4, three = 9 };
std::optional<EXOpponentPriceType> makeEXOpponentPriceType(int raw);
std::string introduce(EXOpponentPriceType type);

// Validity of a plan order; the raw value is the order's cycle index.
enum class EXSwapPlanOrderValidityPeriod { oneDay = 0, sevenDays = 1, fourteenDays = 2, thirtyDays = 3 };
std::optional<EXSwapPlanOrderValidityPeriod> makeEXSwapPlanOrderValidityPeriod(int raw);
// "1", "7", "14" or "30" back to a period; anything else is the first.
EXSwapPlanOrderValidityPeriod initWithParm(std::string_view parm);
// The expireTime the request sends.
std::string_view parm(EXSwapPlanOrderValidityPeriod period);
std::string introduced(EXSwapPlanOrderValidityPeriod period);

enum class EXSwapPlanOrderStatus { status0 = 0, status1 = 1, status2 = 2, status3 = 3, status4 = 4 };
std::optional<EXSwapPlanOrderStatus> makeEXSwapPlanOrderStatus(int raw);

// Delivery kind of a contract, raw "0" to "4".
enum class EXSwapDeliveryKind { kind0, kind1, kind2, kind3, kind4 };
std::optional<EXSwapDeliveryKind> makeEXSwapDeliveryKind(std::string_view raw);
std::string_view rawValue(EXSwapDeliveryKind kind);
std::string introduce(EXSwapDeliveryKind kind);

enum class EXSwapTransactionRecordType {
    all,
    transferIn,
    transferOut,
    settlementLong,
    settlementShort,
    capitalCost,
    openRate,
    closeRate,
    apportioned
};
std::optional<EXSwapTransactionRecordType> makeEXSwapTransactionRecordType(std::string_view raw);
std::string_view rawValue(EXSwapTransactionRecordType type);
std::string introduce(EXSwapTransactionRecordType type);

}  // namespace Swap
