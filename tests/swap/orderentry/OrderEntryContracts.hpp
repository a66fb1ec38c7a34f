#pragma once

#include <cstdint>

#include "swap/models/EXContractsModel.hpp"

namespace orderentrytest {

// A linear USDT contract: 0.01 BTC a contract, prices to 0.1, values to
// 0.0001, market sizes to 0.01, orders of 1 to 1000 contracts.
inline Swap::EXContractsModel linearContract(std::int64_t id) {
    Swap::EXContractsModel c;
    c.instrument_id = id;
    c.contractOtherName = "BTCUSDT";
    c.face_value = "0.01";
    c.marginRate = "1";
    c.contractSide = "1";
    c.marginCoin = "USDT";
    c.base = "BTC";
    c.base_coin = "BTC";
    c.quote_coin = "USDT";
    c.coinResultVo.symbolPricePrecision = "1";
    c.coinResultVo.marginCoinPrecision = "4";
    c.coinResultVo.minOrderMoney = "0.01";
    c.coinResultVo.minOrderVolume = "1";
    c.coinResultVo.maxLimitVolume = "1000";
    c.afterFill();
    return c;
}

}  // namespace orderentrytest
