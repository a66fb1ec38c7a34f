#include "tradehall/trade/EXLeverTradeVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// The polls run every three seconds in the background: their failures stay
// silent instead of a toast every tick.
MapOptions silentPoll() {
    MapOptions options;
    options.showToast = false;
    return options;
}

}  // namespace

void EXLeverTradeVm::loadBalance(const std::string& symbol, Keelbase::LatestRequest::Ticket ticket) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXLeverTradeVm> weak = weak_from_this();
    mapModel<EXLeverFinanceBalanceModel>(service->request(AppAPIEndPoint::getLeverBalance(symbol)), silentPoll())
        .subscribe(
            [weak, ticket](const EXLeverFinanceBalanceModel& balance) {
                auto vm = weak.lock();
                // A reply asked for the pair shown before is not this pair's account.
                if (!vm || !ticket.current() || !vm->onBalance) return;
                vm->onBalance(balance);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXLeverTradeVm::loadOrders(const std::string& symbol, Keelbase::MoneyAction::Answered answered) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXLeverTradeVm> weak = weak_from_this();
    mapModel<EXCurrentEntrustArr>(service->request(AppAPIEndPoint::getLeverOrderCurrent(symbol, "50", "1")),
                                  silentPoll())
        .subscribe(
            [weak, symbol, answered](const EXCurrentEntrustArr& reply) {
                auto vm = weak.lock();
                // A reply for another pair (the user switched meanwhile) is dropped.
                if (vm && vm->shownSymbol && vm->onOrders) {
                    const std::string shown = vm->shownSymbol();
                    if (reply.symbol == shown && symbol == shown) vm->onOrders(reply);
                }
                if (answered) answered(true);
            },
            [weak, symbol, answered](const rx::Error&) {
                auto vm = weak.lock();
                if (vm && vm->shownSymbol && vm->onOrdersLost && symbol == vm->shownSymbol()) vm->onOrdersLost();
                if (answered) answered(false);
            })
        .disposed(bag_);
}

}  // namespace Tradehall
