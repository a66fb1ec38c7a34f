#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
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
    explicit EXRedPacketRecordsVm(Requests requests) : requests_(std::move(requests)) {}

    Keelbase::PagedRows<Row> pages{kPageSize};
    // The totals, once they came.
    std::optional<Head> head;

    void loadHead() {
        requests_.head()
            .subscribe(
                [this](const Head& reply) {
                    head = reply;
                    if (onHead) onHead();
                },
                [](const rx::Error&) {})
            .disposed(bag_);
    }
    // From page 1 again, or the next page; nothing while a page is out or after the last.
    void loadList(bool fromStart) {
        const auto ticket = fromStart ? std::optional<Keelbase::Pager::Ticket>(pages.refresh()) : pages.more();
        if (!ticket) {
            if (onSettled) onSettled();
            return;
        }
        // The pager hands a reply on only while it, and so this model, is there.
        pages
            .load(
                *ticket, requests_.page(ticket->page),
                [this](const std::vector<Row>& reply, const Keelbase::Pager::Ticket& t) {
                    pages.place(pages.rows, t, reply);
                    if (onRows) onRows();
                    return reply.size();
                },
                [this] {
                    if (onSettled) onSettled();
                })
            .disposed(bag_);
    }

    // The totals came.
    std::function<void()> onHead;
    // The rows changed.
    std::function<void()> onRows;
    // Nothing is out: the pulls show the pager's state.
    std::function<void()> onSettled;

private:
    Requests requests_;
    rx::DisposeBag bag_;
};

using EXSentRedPacketRecordsVm = EXRedPacketRecordsVm<EXSendOutRedPacketHeadEntity, EXSendOutRedPacketListDetailEntity>;
using EXReceivedRedPacketRecordsVm =
    EXRedPacketRecordsVm<EXReceivedRedPacketEntity, EXReceivedRedPacketListDetailEntity>;

// The two lists, asking the exchange.
std::shared_ptr<EXSentRedPacketRecordsVm> sentRedPacketRecords();
std::shared_ptr<EXReceivedRedPacketRecordsVm> receivedRedPacketRecords();

}  // namespace Tradehall
