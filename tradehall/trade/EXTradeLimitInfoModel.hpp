#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// A pair's daily trading limits. "1" in an info field means that side is
// limited; the limits arrive as numbers or texts and are kept as plain decimals.
struct EXTradeLimitInfoModel : EXBaseModel {
    std::string trade_limit_sell_info;
    std::string trade_symbol_can_mk_trade;
    std::string trade_limit_buy_info;
    std::string trade_symbol_sell_limit;
    std::string trade_symbol_buy_limit;

    void afterFill();
    static EXTradeLimitInfoModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXTradeLimitInfoModel, (EXBaseModel),
                      (trade_limit_sell_info, trade_symbol_can_mk_trade, trade_limit_buy_info, trade_symbol_sell_limit,
                       trade_symbol_buy_limit))

}  // namespace Tradehall
