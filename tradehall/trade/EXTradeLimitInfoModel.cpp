#include "tradehall/trade/EXTradeLimitInfoModel.hpp"

#include "keelbase/foundation/StringCaculate.hpp"

namespace Tradehall {

void EXTradeLimitInfoModel::afterFill() {
    // "1e-05" from the server must not reach a label as it is.
    trade_symbol_sell_limit = Keelbase::decimalNumberWithDouble(trade_symbol_sell_limit);
    trade_symbol_buy_limit = Keelbase::decimalNumberWithDouble(trade_symbol_buy_limit);
}

EXTradeLimitInfoModel EXTradeLimitInfoModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXTradeLimitInfoModel>(d).value_or(EXTradeLimitInfoModel{});
}

}  // namespace Tradehall
