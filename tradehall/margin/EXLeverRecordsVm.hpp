#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"

namespace Tradehall {

// The pages of a list of records: page 1 replaces the rows, later pages
// append, the page grows after every successful reply, a failure changes
// nothing.
template <typename Row>
struct EXLeverPages {
    int page = 1;
    std::vector<Row> rows;
    void apply(int asked, const std::vector<Row>& reply) {
        if (asked == 1) rows.clear();
        rows.insert(rows.end(), reply.begin(), reply.end());
        page = asked + 1;
    }
};

// What the margin record lists share: only the latest load's reply lands
// (a pull overtakes the page out), and every reply and failure, current or
// not, ends the list's spinners.
class EXLeverRecordsVm : public std::enable_shared_from_this<EXLeverRecordsVm> {
public:
    virtual ~EXLeverRecordsVm() = default;
    // A current reply changed the rows.
    std::function<void()> onRows;
    // Any reply or failure came: the spinners stop.
    std::function<void()> onEnded;
    // The latest load failed (no answer, a refusal, no reply); a reply of it clears it.
    bool lastLoadLost = false;

protected:
    // Sends `request` as the latest load; `landed(reply)` only while it still
    // is; `after` once a reply, current or not, has ended the spinners.
    template <typename Reply, typename Landed>
    void send(const rx::Single<Reply>& request, Landed landed, std::function<void()> after = {}) {
        std::weak_ptr<EXLeverRecordsVm> weak = weak_from_this();
        const auto ticket = latest_.begin();
        request
            .subscribe(
                [weak, ticket, landed, after](const Reply& reply) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (ticket.current()) {
                        self->lastLoadLost = false;
                        landed(*self, reply);
                        if (self->onRows) self->onRows();
                    }
                    if (self->onEnded) self->onEnded();
                    if (after) after();
                },
                [weak, ticket](const rx::Error&) {
                    // The rows and the page stay; the spinners stop all the same.
                    auto self = weak.lock();
                    if (!self) return;
                    if (ticket.current()) self->lastLoadLost = true;
                    if (self->onEnded) self->onEnded();
                })
            .disposed(bag_);
    }

private:
    Keelbase::LatestRequest latest_;
    rx::DisposeBag bag_;
};

// A margin record list paged by `EXLeverPages`.
template <typename Row>
class EXLeverPagedVm : public EXLeverRecordsVm {
public:
    EXLeverPages<Row> pages;

protected:
    // Asks for `pages.page` by `request(page)`; `rowsOf(reply)` are its rows.
    template <typename Request, typename RowsOf>
    void loadPage(Request request, RowsOf rowsOf) {
        const int asked = pages.page;
        send(request(asked), [asked, rowsOf](EXLeverRecordsVm& self, const auto& reply) {
            static_cast<EXLeverPagedVm&>(self).pages.apply(asked, rowsOf(reply));
        });
    }
};

}  // namespace Tradehall
