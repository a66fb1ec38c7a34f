/*
 * Loads the lists behind the strategy screens and reports back through callbacks. The two paged
 * loaders take a ticket from their pager, send the request for that page, and let loadPage place
 * the rows before onRows runs. The pending grid loader has no pages and numbers its requests
 * instead, to keep late replies out. Each subscription is kept in the object's own bag_.
 */
#include "tradehall/quant/EXQuantListsVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

// Sends the page of `ticket` and hands the rows that count to `pages`.
template <typename Row, typename Reply, typename RowsOf>
rx::Disposable loadPage(Keelbase::PagedRows<Row>& pages, const Keelbase::Pager::Ticket& ticket,
                        const rx::Single<Reply>& request, RowsOf rowsOf, const std::function<void()>& onRows,
                        const std::function<void()>& onSettled) {
    // The pager hands a reply on only while it, and so its owner, are there.
    return pages.load(
        ticket, request,
        [&pages, rowsOf, onRows](const Reply& reply, const Keelbase::Pager::Ticket& t) {
            std::vector<Row> page = rowsOf(reply);
            // Counted before the move below, which may leave the vector empty.
            const auto count = page.size();
            pages.place(pages.rows, t, std::move(page));
            // Runs after the rows are placed, so a table reloading here already sees them. The
            // callback was copied when the request was made; setting another one affects later
            // loads only.
            if (onRows) onRows();
            return count;
        },
        [onSettled] {
            if (onSettled) onSettled();
        });
}

}  // namespace

void EXQuantDoneVm::load(bool fromStart) {
    const auto ticket = fromStart ? std::optional<Keelbase::Pager::Ticket>(pages.refresh()) : pages.more();
    // Without a ticket there is no page to ask for, but onSettled still runs so that whoever
    // started the load hears that it ended.
    if (!ticket) {
        if (onSettled) onSettled();
        return;
    }
    bag_.insert(loadPage(
        pages, *ticket,
        mapModel<EXFinishedGridList>(NetWorkService<AppAPIEndPoint>::shared()->request(
            AppAPIEndPoint::quantGetFinishGridList(sid, std::to_string(ticket->page)))),
        // Called only for the reply that counts: it brings the count with the rows.
        [this](const EXFinishedGridList& reply) {
            if (onCount) onCount(reply.count);
            auto list = reply.list;
            // The status is read when the reply arrives, not when the request was sent, and
            // overwrites whatever the row carried.
            for (auto& item : list) item.strategyStatus = strategyStatus;
            return list;
        },
        onRows, onSettled));
}

void EXQuantHistoryListVm::load(const std::string& name, bool fromStart) {
    // Checked before a ticket is taken, so a refused load leaves the pages and their rows as they
    // were.
    if (!savedLoginToken() || name.empty()) {
        if (onSettled) onSettled();
        return;
    }
    const auto ticket = fromStart ? std::optional<Keelbase::Pager::Ticket>(pages.refresh()) : pages.more();
    if (!ticket) {
        if (onSettled) onSettled();
        return;
    }
    bag_.insert(loadPage(
        pages, *ticket,
        mapModel<EXQuantStrategyList>(
            NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::quantGetStrategyList(
                name, std::to_string(ticket->page), "0", std::to_string(pages.pageSize())))),
        [](const EXQuantStrategyList& list) { return list.strategyVoList; }, onRows, onSettled));
}

void EXQuantPendingVm::load() {
    // Requests are numbered in the order they are sent. If 1 and 2 are under way and 2 answers
    // first, applied_ becomes 2 and reply 1 is dropped because 1 < 2.
    const auto ticket = ++asked_;
    // Works only on an object owned by a shared_ptr; otherwise the lock below fails and each reply
    // is ignored.
    std::weak_ptr<EXQuantPendingVm> weak = weak_from_this();
    bag_.insert(mapModel<EXOrderingGridListModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::quantGetOrderingGridList(sid)))
                    .subscribe(
                        [weak, ticket](const EXOrderingGridListModel& model) {
                            auto self = weak.lock();
                            if (!self || ticket < self->applied_) return;
                            // Moved on by replies only, so a failed request blocks nothing: if 3
                            // fails, a late 2 still shows when 1 was the last applied.
                            self->applied_ = ticket;
                            if (self->onGrids) self->onGrids(model);
                        },
                        [](const rx::Error&) {}));
}

}  // namespace Tradehall
