#include "tradehall/otc/EXOTCMerchantDetailVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

bool EXOTCMerchantAdsVm::load(int page) {
    if (side == OTCTradeType::none) return false;
    const auto ticket = page <= 1 ? std::optional<Keelbase::Pager::Ticket>(pages_.refresh()) : pages_.more();
    if (!ticket) return false;
    const auto t = *ticket;
    std::weak_ptr<EXOTCMerchantAdsVm> weak = weak_from_this();
    bag_.insert(mapModel<EXMerchantAdListModel>(
                    NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::personAds(
                        uid, std::to_string(kPageSize), std::to_string(t.page),
                        side == OTCTradeType::otcbuy ? "buy" : "sell")))
                    .subscribe(
                        [weak, t](const EXMerchantAdListModel& reply) {
                            auto self = weak.lock();
                            if (!self || !self->pages_.take(t, reply.adList.size())) return;
                            if (self->onPage) self->onPage(reply, t.page);
                        },
                        [weak, t](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && self->pages_.lose(t) && self->onPageLost) self->onPageLost();
                        }));
    return true;
}

void EXOTCMerchantDetailVm::loadProfile() {
    if (userID.empty()) return;
    std::weak_ptr<EXOTCMerchantDetailVm> weak = weak_from_this();
    mapModel<EXMerchantModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::personHomePage(userID)))
        .subscribe(
            [weak](const EXMerchantModel& model) {
                auto self = weak.lock();
                if (self && self->onProfile) self->onProfile(model);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXOTCMerchantDetailVm::loadBlacklist() {
    if (!savedLoginToken()) {
        if (onBlacklist) onBlacklist({});
        return;
    }
    if (userID.empty()) return;
    std::weak_ptr<EXOTCMerchantDetailVm> weak = weak_from_this();
    mapModel<EXShieldEntity>(
        NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::personRelationship("BLACKLIST", "100", "1")),
        otcQuietReply())
        .subscribe(
            [weak](const EXShieldEntity& reply) {
                auto self = weak.lock();
                if (self && self->onBlacklist) self->onBlacklist(reply.relationshipList);
            },
            [weak](const rx::Error&) {
                auto self = weak.lock();
                if (self && self->onBlacklist) self->onBlacklist({});
            })
        .disposed(bag_);
}

bool EXOTCMerchantDetailVm::toggleBlacklist(bool removing) {
    if (userID.empty() || toggling_) return false;
    toggling_ = true;
    auto request =
        removing ? OTCAPIEndPoint::userContactsRemove(userID) : OTCAPIEndPoint::userContacts(userID, "BLACKLIST");
    std::weak_ptr<EXOTCMerchantDetailVm> weak = weak_from_this();
    mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(request))
        .subscribe(
            [weak, removing](const EXVoidModel&) {
                auto self = weak.lock();
                if (!self) return;
                self->toggling_ = false;
                if (self->onToggled) self->onToggled(removing);
                EXRelationShip merchant;
                merchant.userId = self->userID;
                if (self->onBlacklist)
                    self->onBlacklist(removing ? std::vector<EXRelationShip>{}
                                               : std::vector<EXRelationShip>{merchant});
            },
            [weak](const rx::Error&) {
                if (auto self = weak.lock()) self->toggling_ = false;
            })
        .disposed(bag_);
    return true;
}

}  // namespace Tradehall
