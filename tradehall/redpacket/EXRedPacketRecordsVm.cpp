/*
 * Builds the sent and the received record model, each from two callables: one asks for the totals,
 * the other for a numbered page of rows. The totals callable runs on each loadHead, and the page
 * callable goes to the model's paged list.
 */
#include "tradehall/redpacket/EXRedPacketRecordsVm.hpp"

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/redpacket/RedPacketAPIEndPoint.hpp"

namespace Tradehall {

namespace {

template <typename T>
rx::Single<T> askPackets(const RedPacketAPIEndPoint& endpoint) {
    return mapModel<T>(NetWorkService<RedPacketAPIEndPoint>::shared()->request(endpoint));
}

// Both lists ask for this size, and it must match the one the paged list counts with: a reply of
// 10 rows against 20 would read as a short last page.
std::string pageSizeText() {
    return std::to_string(EXSentRedPacketRecordsVm::kPageSize);
}

}  // namespace

std::shared_ptr<EXSentRedPacketRecordsVm> sentRedPacketRecords() {
    return std::make_shared<EXSentRedPacketRecordsVm>(EXSentRedPacketRecordsVm::Requests{
        [] { return askPackets<EXSendOutRedPacketHeadEntity>(RedPacketAPIEndPoint::grantRecord()); },
        [](int page) {
            // The paged list takes bare rows, so the reply is unwrapped.
            return askPackets<EXSendOutRedPacketListEntity>(
                       RedPacketAPIEndPoint::grantRecordList(pageSizeText(), std::to_string(page)))
                .map([](const EXSendOutRedPacketListEntity& reply) { return reply.redPacketList; });
        }});
}

std::shared_ptr<EXReceivedRedPacketRecordsVm> receivedRedPacketRecords() {
    return std::make_shared<EXReceivedRedPacketRecordsVm>(EXReceivedRedPacketRecordsVm::Requests{
        [] { return askPackets<EXReceivedRedPacketEntity>(RedPacketAPIEndPoint::receiveRecord()); },
        [](int page) {
            return askPackets<EXReceivedRedPacketListEntity>(
                       RedPacketAPIEndPoint::receiveRecordList(pageSizeText(), std::to_string(page)))
                .map([](const EXReceivedRedPacketListEntity& reply) { return reply.mapList; });
        }});
}

}  // namespace Tradehall
