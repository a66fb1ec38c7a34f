#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Value.hpp"

namespace Swap {

// The request records whose parameters the contract API takes whole.

// A new contract order as the order form fills it.
struct EXContractCreatOrder {
    int isCheckLiq = 0;
    std::int64_t contractId = 0;
    int positionType = 0;
    std::string open;  // "OPEN" or "CLOSE"
    std::string side;  // "BUY" or "SELL"
    int type = 0;
    std::string leverageLevel;
    std::string price;
    std::string volume;
    bool isConditionOrder = false;
    bool isOto = false;
    std::string takerProfitTrigger;
    std::string takerProfitPrice;
    std::string takerProfitType;
    std::string stopLossTrigger;
    std::string stopLossPrice;
    std::string stopLossType;
    std::string priceType;
    std::optional<std::string> triggerPrice;
    std::optional<std::string> expireTime;

    platform::ValueObject getParams() const;
};

// Take-profit and stop-loss orders of one position.
struct SLContractCreatStopProfitOrStopLossOrder {
    std::int64_t contractId = 0;
    int positionType = 0;
    std::string side;
    std::int64_t positionId = 0;
    std::string leverageLevel;
    // The orders as JSON text, written by the caller.
    std::string orderListStr;

    platform::ValueObject getParams() const;
};

// An order query; its flags choose the path.
struct EXContractQueryCurrentOrderList {
    std::optional<bool> needTrigger;
    std::optional<bool> isHistory;
    std::string isKline;
    std::int64_t contractId = 0;
    std::string type;
    int page = 0;
    int limit = 0;
    std::string beginTime;
    std::string endTime;

    platform::ValueObject getParams() const;
};

// A query of the contract asset records.
struct EXSQueryTransactionRecordList {
    std::string symbol;
    std::string type;
    std::string beginTime;
    std::string endTime;
    int limit = 0;
    int page = 0;

    platform::ValueObject getParams() const;
};

}  // namespace Swap
