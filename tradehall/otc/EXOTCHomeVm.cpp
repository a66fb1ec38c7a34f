/*
 * Sends the P2P home's requests and passes the answers that still count to the callbacks its owner
 * set. An advert search draws a ticket from the pager, sends the page that ticket names, and hands
 * the ticket back through `take` or `lose`, which decide whether the outcome is still current. The
 * reference price has a ticket of its own, so a new price request never cancels a search. Both
 * kinds of request sit in one bag and hold this object weakly.
 */
#include "tradehall/otc/EXOTCHomeVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/otc/EXOTCManagerEntity.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

bool EXOTCHomeVm::loadAdverts(int page, OTCTradeType side, const std::string& symbol, const std::string& payCoin,
                              const OTCSearchParams& params) {
    // A page of 1 or less starts over; a larger number only means "the next one". The request
    // carries `t.page`, so the pager and not the caller decides which page that is.
    const auto ticket = page <= 1 ? std::optional<Keelbase::Pager::Ticket>(pages_.refresh()) : pages_.more();
    if (!ticket) return false;
    const auto t = *ticket;
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXOTCHomeVm> weak = weak_from_this();
    bag_.insert(mapModel<EXOTCSearch>(service->request(otcSearchRequest(side, symbol, t.page, payCoin, params)))
                    .subscribe(
                        [weak, t](const EXOTCSearch& reply) {
                            auto self = weak.lock();
                            // A reply for an earlier coin, fiat or filter is not shown.
                            if (!self || !self->pages_.take(t, reply.advertList.size())) return;
                            if (self->onPage) self->onPage(reply, t.page);
                        },
                        [weak, t](const rx::Error&) {
                            auto self = weak.lock();
                            // `lose` runs before the callback is tested: a superseded search fails
                            // silently, and a current failure is recorded even when nobody
                            // listens.
                            if (self && self->pages_.lose(t) && self->onPageLost) self->onPageLost();
                        }));
    return true;
}

void EXOTCHomeVm::loadReferencePrice(const std::string& symbol, const std::string& payCoin) {
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXOTCHomeVm> weak = weak_from_this();
    // Drawn before the request goes out; it tests false once a later call has drawn another, which
    // drops the older pair's answer and its failure alike.
    const auto ticket = referencePrice_.begin();
    MapOptions quiet;
    quiet.showToast = false;
    quiet.promptLogin = false;
    bag_.insert(mapModel<EXOTCConsiderPrice>(service->request(OTCAPIEndPoint::considerPrice(symbol, payCoin)), quiet)
                    .subscribe(
                        [weak, ticket](const EXOTCConsiderPrice& reply) {
                            auto self = weak.lock();
                            if (self && ticket && self->onReferencePrice)
                                self->onReferencePrice(reply.referencePrice, reply.paySymbol);
                        },
                        // A pair the desk prices not shows no price.
                        [weak, ticket](const rx::Error&) {
                            auto self = weak.lock();
                            // Empty texts are sent rather than nothing, so the owner can clear the
                            // price of the pair shown before.
                            if (self && ticket && self->onReferencePrice) self->onReferencePrice("", "");
                        }));
}

void EXOTCHomeVm::refreshAllowance() {
    EXAuthenticManagerTool::getKycRightInfo(std::nullopt, nullptr);
}

}  // namespace Tradehall
