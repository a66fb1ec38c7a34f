/*
 * Loads the blacklist and removes users from it through the OTC endpoint, handing results to
 * callbacks the owner sets. Both requests capture the object weakly and keep their subscription in
 * bag_, so a pending reply does not keep the object alive. Results are not stored here: a reply
 * that finds its callback unset is dropped, so the callbacks need to be in place before the calls.
 */
#include "tradehall/otc/EXShieldingVm.hpp"

#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXShieldingVm::loadBlacklist() {
    std::weak_ptr<EXShieldingVm> weak = weak_from_this();
    bag_.insert(mapModel<EXShieldEntity>(NetWorkService<OTCAPIEndPoint>::shared()->request(
                                             OTCAPIEndPoint::personRelationship("BLACKLIST", "1000", "1")))
                    .subscribe(
                        [weak](const EXShieldEntity& reply) {
                            auto self = weak.lock();
                            if (self && self->onList) self->onList(reply.relationshipList);
                        },
                        [weak](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && self->onListLost) self->onListLost();
                        }));
}

bool EXShieldingVm::remove(const std::string& userId) {
    if (removing_) return false;
    // Set before the request goes out, so a second call returns false until this one's reply or
    // error clears it.
    removing_ = true;
    std::weak_ptr<EXShieldingVm> weak = weak_from_this();
    bag_.insert(mapModel<EXVoidModel>(
                    NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::userContactsRemove(userId)))
                    .subscribe(
                        [weak, userId](const EXVoidModel&) {
                            auto self = weak.lock();
                            if (!self) return;
                            // Cleared before the callback, so an onRemoved handler can call
                            // remove() again straight away.
                            self->removing_ = false;
                            if (self->onRemoved) self->onRemoved(userId);
                        },
                        [weak](const rx::Error&) {
                            // A failure only frees the flag for another try; onRemoved is not
                            // called.
                            if (auto self = weak.lock()) self->removing_ = false;
                        }));
    return true;
}

}  // namespace Tradehall
