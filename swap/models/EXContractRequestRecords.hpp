#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

// The request records whose parameters the contract API takes whole.

// A new contract order as the order form fills it.
struct EXContractCreatOrder {
    int isCheckLiq = 1;
    std::int64_t contractId = 0;
    int positionType = 0;
    std::string open;  // "OPEN" or "CLOSE"
    std::string side;  // "BUY" or "SELL"
    int type = 1;
    std::string leverageLevel;
    std::string price;
    std::string volume;
    bool isConditionOrder = false;
    std::string takerProfitTrigger;
    // An attached take-profit or stop-loss always executes at market.
    std::string takerProfitPrice = "0";
    std::string takerProfitType = "2";
    std::string stopLossTrigger;
    std::string stopLossPrice = "0";
    std::string stopLossType = "2";
    std::string priceType;
    std::optional<std::string> triggerPrice;
    std::optional<std::string> expireTime;

    bool isOto() const { return !takerProfitTrigger.empty() || !stopLossTrigger.empty(); }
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

    // The request of a position, without its legs: a long closes by selling.
    static SLContractCreatStopProfitOrStopLossOrder generateOrderBy(const EXSwapPositionModel& position);
    platform::ValueObject getParams() const;
};

// An order query; its flags choose the path.
struct EXContractQueryCurrentOrderList {
    std::optional<bool> needTrigger;
    std::optional<bool> isHistory;
    std::string isKline = "0";  // "1" when the list marks the chart
    std::int64_t contractId = 0;
    std::string type;
    int page = 1;
    int limit = 0;
    // Kept with the query, never sent.
    std::optional<double> beginTime;
    std::optional<double> endTime;

    platform::ValueObject getParams() const;
};

// A page of the contract asset records, narrowed to a record type (the
// type's raw code; empty for all) and a time range when those are set.
struct EXSQueryTransactionRecordList {
    std::string symbol;
    std::string type;
    std::string beginTime;
    std::string endTime;
    int limit = 20;
    int page = 1;  // from 1

    platform::ValueObject getParams() const;
};

}  // namespace Swap
