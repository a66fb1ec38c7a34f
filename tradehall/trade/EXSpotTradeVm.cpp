/*
 * Sends the trading page's requests and hands the replies to callbacks the page has set. Each
 * request carries the page's ticket, which is checked when the reply arrives and not when it is
 * sent. Handlers hold the object weakly, and the subscriptions made here live in bag_.
 */
#include "tradehall/trade/EXSpotTradeVm.hpp"

#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXSpotTradeVm::loadOrders(const std::string& symbol, Ticket ticket, Keelbase::MoneyAction::Answered answered) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXSpotTradeVm> weak = weak_from_this();
    mapModel<EXCurrentEntrustArr>(
        service->request(AppAPIEndPoint::getNewEntrustList(symbol, "20", "1", std::nullopt, std::nullopt)))
        .subscribe(
            [weak, ticket, answered](const EXCurrentEntrustArr& reply) {
                auto self = weak.lock();
                if (self && ticket.current() && self->onOrders) self->onOrders(reply);
                // Runs outside the ticket check, so a caller waiting for the end of the request is
                // told even when the page has moved to another pair.
                if (answered) answered(true);
            },
            [weak, ticket, answered](const rx::Error&) {
                auto self = weak.lock();
                if (self && ticket.current() && self->onOrdersLost) self->onOrdersLost();
                if (answered) answered(false);
            })
        .disposed(bag_);
}

bool EXSpotTradeVm::loadTradeLimit(const std::string& symbol, Ticket ticket) {
    // True from this method means only that the request went out. A failed one is dropped without
    // a callback, leaving the page's limits as they were.
    if (EXAppConfigManager::shared()->cfgModel().has_trade_limit_open != "1") return false;
    std::weak_ptr<EXSpotTradeVm> weak = weak_from_this();
    mapModel<EXTradeLimitInfoModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::tradeLimitInfo(symbol)))
        .subscribe(
            [weak, ticket](const EXTradeLimitInfoModel& model) {
                auto self = weak.lock();
                if (self && ticket.current() && self->onTradeLimit) self->onTradeLimit(model);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
    return true;
}

bool EXSpotTradeVm::loadNetValue(const CoinMapEntity& pair, Ticket ticket) {
    if (!netValue_) {
        // Made on first use and kept, so its callback is set once. It is captured weakly because
        // this object owns netValue_.
        netValue_ = EXEtfNetValueVm::create();
        std::weak_ptr<EXSpotTradeVm> weak = weak_from_this();
        netValue_->onValue = [weak] {
            auto self = weak.lock();
            if (self && self->onNetValue) self->onNetValue(self->netValue_->price);
        };
    }
    return netValue_->refresh(pair, ticket);
}

}  // namespace Tradehall
