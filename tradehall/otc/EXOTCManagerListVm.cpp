/*
 * Fetches the user's own adverts page by page and reports each current page or its failure. The
 * pager's ticket ties a reply to its request, so a late one is dropped before it reaches the
 * callbacks.
 */
#include "tradehall/otc/EXOTCManagerListVm.hpp"

#include <optional>

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

bool EXOTCManagerListVm::load(bool refresh, const std::string& type, const std::string& closeHide) {
    // The pager is told neither `type` nor `closeHide`. A caller that changes either must pass
    // `refresh` as true, or the new filter's next page would follow the old filter's rows.
    const auto ticket = refresh ? std::optional<Keelbase::Pager::Ticket>(pages_.refresh()) : pages_.more();
    if (!ticket) return false;
    const auto user = UserInfoEntity::sharedInstance();
    // With no user the request still goes out, with an empty uid.
    const std::string uid = user ? user->uid : std::string();
    const auto asked = *ticket;
    std::weak_ptr<EXOTCManagerListVm> weak = weak_from_this();
    mapModel<EXOTCManagerEntity>(NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::getPersonAds(
                                     uid, std::to_string(kPageSize), std::to_string(asked.page), type, closeHide)))
        .subscribe(
            [weak, asked](const EXOTCManagerEntity& reply) {
                auto self = weak.lock();
                // Counted as a full page whatever came: the list never knows its last page.
                if (!self || !self->pages_.take(asked, kPageSize)) return;
                // The ticket, not `refresh`, tells whether these adverts replace the list.
                if (self->onPage) self->onPage(reply.adList, self->pages_.isFirst(asked));
            },
            [weak, asked](const rx::Error&) {
                auto self = weak.lock();
                if (self && self->pages_.lose(asked) && self->onLost) self->onLost();
            })
        .disposed(bag_);
    return true;
}

}  // namespace Tradehall
