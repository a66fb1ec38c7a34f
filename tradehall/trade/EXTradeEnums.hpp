#pragma once

#include <string>

namespace Tradehall {

// The account a trading screen trades: spot or margin.
enum class EXTradeOrderType { exchange, leverage };
// How an order is priced.
enum class EXTradeOrderWay { limit, market };
// The side of an order.
enum class EXTradeOrderAction { buy, sell };
// Portrait book beside one form, or two forms side by side over a two-column book.
enum class EXTradeHeaderLayout { vertical, horizontal };

// "1" for a limit order, "2" for a market order.
inline std::string orderTypeText(EXTradeOrderWay way) {
    return way == EXTradeOrderWay::limit ? "1" : "2";
}
inline std::string orderSideText(EXTradeOrderAction action) {
    return action == EXTradeOrderAction::buy ? "BUY" : "SELL";
}
// The identity-check kind of a trade: "3" spot, "4" margin.
inline std::string kycKindText(EXTradeOrderType type) {
    return type == EXTradeOrderType::exchange ? "3" : "4";
}

// One order on its way from the form to the order handler, as texts.
struct OrderCreateElement {
    std::string side;    // "BUY" or "SELL"
    std::string type;    // "1" limit, "2" market
    std::string volume;  // as typed
    std::string price;   // the price field's text; "0" for a market order

    // A market order carries no price; an empty amount travels as "0".
    static OrderCreateElement make(EXTradeOrderAction action, EXTradeOrderWay way, const std::string& volume,
                                   const std::string& price) {
        return {orderSideText(action), orderTypeText(way), volume.empty() ? "0" : volume,
                way == EXTradeOrderWay::market ? "0" : price};
    }
};

}  // namespace Tradehall
