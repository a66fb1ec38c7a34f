#include "tradehall/otc/OTCTradeGate.hpp"

#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace Tradehall {

bool otcFiatTradeOpen() {
    return EXAppConfigManager::shared()->cfgModel().fiat_trade_open == "1";
}

MapOptions otcQuietReply() {
    MapOptions options;
    options.showToast = false;
    return options;
}

bool otcBalanceEmpty(const EXOTCAccountListModel& balances, const std::string& coin) {
    if (balances.getCoinMapWithCoinSymbol(coin).coinSymbol.empty()) return true;
    return balances.isBalanceEmptyWithCoinSymbol(coin);
}

}  // namespace Tradehall
