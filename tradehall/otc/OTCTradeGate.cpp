#include "tradehall/otc/OTCTradeGate.hpp"

#include "platform/ui/UINavigationController.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/settings/XUserDefault.hpp"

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

void otcStartTrade(platform::UIViewController& from, const std::string& advertId, OTCTradeType side) {
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    auto order = EXOTCCreateOrderVC::create();
    order->advertId = advertId;
    order->tradeType = side;
    if (auto nav = from.navigationController()) nav->pushViewController(order, true);
}

}  // namespace Tradehall
