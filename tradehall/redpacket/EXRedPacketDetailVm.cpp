/*
 * Requests a packet's record and passes the mapped reply to onDetail.
 */
#include "tradehall/redpacket/EXRedPacketDetailVm.hpp"

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/redpacket/RedPacketAPIEndPoint.hpp"

namespace Tradehall {

// The model must be owned by a shared_ptr, or the weak pointer is empty and replies are lost.
// onDetail is read when the reply arrives, and a failed request calls nothing. A second load does
// not cancel the first.
void EXRedPacketDetailVm::load(const std::string& packetSn) {
    std::weak_ptr<EXRedPacketDetailVm> weak = weak_from_this();
    bag_.insert(mapModel<EXRedPacketDetailEntity>(NetWorkService<RedPacketAPIEndPoint>::shared()->request(
                                                      RedPacketAPIEndPoint::grantRecordInfo(packetSn)))
                    .subscribe(
                        [weak](const EXRedPacketDetailEntity& detail) {
                            auto self = weak.lock();
                            if (self && self->onDetail) self->onDetail(detail);
                        },
                        [](const rx::Error&) {}));
}

}  // namespace Tradehall
