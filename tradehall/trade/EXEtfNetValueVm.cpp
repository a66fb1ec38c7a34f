/*
 * Fetches a token pair's net value quietly, stores it in price and then calls onValue; a failed
 * request changes nothing and reports nothing.
 */
#include "tradehall/trade/EXEtfNetValueVm.hpp"

#include "tradehall/base/core/market/EXETFNetValueModel.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

bool EXEtfNetValueVm::refresh(const CoinMapEntity& pair, std::optional<Keelbase::LatestRequest::Ticket> ticket) {
    if (pair.etfOpen != "1") return false;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    // The flag sits on the shared service, so it is set just before the request is made.
    service->plugin->needLoading = false;
    std::weak_ptr<EXEtfNetValueVm> weak = weak_from_this();
    mapModel<EXETFNetValueModel>(service->request(AppAPIEndPoint::etfNetValue(pair.coinName, pair.marketName)))
        .subscribe(
            [weak, ticket](const EXETFNetValueModel& value) {
                auto self = weak.lock();
                // Tested when the reply lands, so an answer overtaken by a newer request is
                // dropped.
                if (!self || (ticket && !ticket->current())) return;
                self->price = value.price;
                if (self->onValue) self->onValue();
            },
            [](const rx::Error&) {})
        .disposed(bag_);
    return true;
}

}  // namespace Tradehall
