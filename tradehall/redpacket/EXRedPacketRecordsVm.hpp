#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/PagedList.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace Tradehall {

// One record list of packets (sent or received): its totals and its rows, 20
// a page, page 1 again on a refresh and the next page until a short one ends
// the list. What the totals show is the head record's own texts.
template <typename Head, typename Row>
class EXRedPacketRecordsVm {
public:
    static constexpr int kPageSize = 20;
    struct Requests {
        std::function<rx::Single<Head>()> head;
        std::function<rx::Single<std::vector<Row>>(int page)> page;
    };
    explicit EXRedPacketRecordsVm(Requests requests)
        : list(kPageSize, std::move(requests.page)), head_(std::move(requests.head)) {}

    // The rows, their pages and the pulls' callbacks.
    Keelbase::PagedList<Row> list;
    Keelbase::PagedRows<Row>& pages = list.pages;
    // The totals, once they came.
    std::optional<Head> head;

    void loadHead() {
        head_()
            .subscribe(
                [this](const Head& reply) {
                    head = reply;
                    if (onHead) onHead();
                },
                [](const rx::Error&) {})
            .disposed(bag_);
    }
    // From page 1 again, or the next page; nothing while a page is out or after the last.
    void loadList(bool fromStart) { list.load(fromStart); }

    // The totals came.
    std::function<void()> onHead;

private:
    std::function<rx::Single<Head>()> head_;
    rx::DisposeBag bag_;
};

using EXSentRedPacketRecordsVm = EXRedPacketRecordsVm<EXSendOutRedPacketHeadEntity, EXSendOutRedPacketListDetailEntity>;
using EXReceivedRedPacketRecordsVm =
    EXRedPacketRecordsVm<EXReceivedRedPacketEntity, EXReceivedRedPacketListDetailEntity>;

// The two lists, asking the exchange.
std::shared_ptr<EXSentRedPacketRecordsVm> sentRedPacketRecords();
std::shared_ptr<EXReceivedRedPacketRecordsVm> receivedRedPacketRecords();

}  // namespace Tradehall
