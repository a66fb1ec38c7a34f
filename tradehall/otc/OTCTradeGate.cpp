#include "tradehall/otc/OTCTradeGate.hpp"


namespace Tradehall {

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
