#pragma once

#include "swap/models/EXContractsModel.hpp"

namespace ordertest {

// The linear contract 1, "BTC-USDT", that the order tests share: 0.01 BTC a
// contract, prices in steps of 0.1, quantities in coin in steps of 0.001.
inline Swap::EXContractsModel btcContract() {
    Swap::EXContractsModel btc;
    btc.instrument_id = 1;
    btc.symbol = btc.contractName = "BTC-USDT";
    btc.base_coin = "BTC";
    btc.quote_coin = "USDT";
    btc.marginCoin = btc.margin_coin = "USDT";
    btc.face_value = "0.01";
    btc.marginRate = "1";
    btc.contractSide = "1";
    btc.px_unit = "0.1";
    btc.qty_unit = "0.001";
    btc.coinResultVo.symbolPricePrecision = "1";
    btc.afterFill();
    return btc;
}

}  // namespace ordertest
