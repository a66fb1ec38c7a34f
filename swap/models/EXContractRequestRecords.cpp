/*
 * Turns filled request records into the parameter objects the contract API takes. Each getParams
 * reads the record's current fields, so they must be set before the call. Required keys are
 * written at once, while optional ones are added afterwards and left out entirely when unset.
 */
#include "swap/models/EXContractRequestRecords.hpp"

namespace Swap {

using platform::Value;

// isOto is worked out from the two triggers at the time of the call, so one non-empty trigger is
// enough to make it true. The take-profit and stop-loss keys are sent in either case, with empty
// triggers when none is set.
platform::ValueObject EXContractCreatOrder::getParams() const {
    platform::ValueObject params{
        {"isCheckLiq", Value(isCheckLiq)},
        {"contractId", Value(static_cast<long long>(contractId))},
        {"positionType", Value(positionType)},
        {"open", Value(open)},
        {"side", Value(side)},
        {"type", Value(type)},
        {"leverageLevel", Value(leverageLevel)},
        {"price", Value(price)},
        {"volume", Value(volume)},
        {"isConditionOrder", Value(isConditionOrder)},
        {"isOto", Value(isOto())},
        {"takerProfitTrigger", Value(takerProfitTrigger)},
        {"takerProfitPrice", Value(takerProfitPrice)},
        {"takerProfitType", Value(takerProfitType)},
        {"stopLossTrigger", Value(stopLossTrigger)},
        {"stopLossPrice", Value(stopLossPrice)},
        {"stopLossType", Value(stopLossType)},
        {"priceType", Value(priceType)},
    };
    // Presence decides here, not content: an optional that holds an empty text is still sent.
    if (triggerPrice) params.set("triggerPrice", *triggerPrice);
    if (expireTime) params.set("expireTime", *expireTime);
    return params;
}

// orderListStr stays empty in the result, so the caller has to fill it before getParams is used.
SLContractCreatStopProfitOrStopLossOrder SLContractCreatStopProfitOrStopLossOrder::generateOrderBy(
    const EXSwapPositionModel& p) {
    SLContractCreatStopProfitOrStopLossOrder request;
    request.positionType = p.position_type;
    request.contractId = p.instrument_id;
    request.leverageLevel = p.leverageLevel;
    request.positionId = p.pid;
    // Closing takes the opposite side, so openMore gives "SELL". Any other position type gives
    // "BUY".
    request.side = p.side == BTPositionType::openMore ? "SELL" : "BUY";
    return request;
}

platform::ValueObject SLContractCreatStopProfitOrStopLossOrder::getParams() const {
    return platform::ValueObject{
        {"contractId", Value(static_cast<long long>(contractId))},
        {"positionType", Value(positionType)},
        {"side", Value(side)},
        {"positionId", Value(static_cast<long long>(positionId))},
        {"leverageLevel", Value(leverageLevel)},
        {"orderListStr", Value(orderListStr)},
    };
}

platform::ValueObject EXContractQueryCurrentOrderList::getParams() const {
    platform::ValueObject params{
        {"contractId", Value(static_cast<long long>(contractId))},
        {"page", Value(page)},
        {"limit", Value(limit)},
    };
    if (!type.empty()) params.set("type", type);
    // The flag is sent only when it is exactly "1"; with the default "0" the key is absent.
    if (isKline == "1") params.set("isKline", isKline);
    return params;
}

platform::ValueObject EXSQueryTransactionRecordList::getParams() const {
    platform::ValueObject params{
        {"symbol", Value(symbol)},
        {"page", Value(page)},
        {"limit", Value(limit)},
    };
    // An empty text means no filter, so its key is left out. The two times are tested separately,
    // which allows a range open at one end.
    if (!type.empty()) params.set("type", type);
    if (!beginTime.empty()) params.set("beginTime", beginTime);
    if (!endTime.empty()) params.set("endTime", endTime);
    return params;
}

}  // namespace Swap
