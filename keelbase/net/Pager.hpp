#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/Single.hpp"

namespace Keelbase {

// The pages of one list, counted the same way by every list of the program.
// A refresh asks for the first page and supersedes whatever is out, so a
// page asked before it never lands after it; "more" asks, once, for the page
// after the last one shown, and sends nothing while a page is out or once a
// short page has shown the last one. A lost reply leaves the rows and the
// count as they were, so the next pull asks for the same page again.
// Main queue only.
class Pager {
public:
    struct Ticket {
        LatestRequest::Ticket request;
        int page = 0;
    };

    explicit Pager(int pageSize, int firstPage = 1) : pageSize_(pageSize), firstPage_(firstPage) {}
    // Replies find the pager through their ticket: it stays where it was made.
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    // The first page again; the list reopens, and "more" counts from this reply on.
    Ticket refresh();
    // The next page, or none while a page is out or after the last page.
    std::optional<Ticket> more();
    // The reply of `ticket` carried `rows` rows; false when it is stale and changes nothing.
    bool take(const Ticket& ticket, std::size_t rows);
    // The reply of `ticket` was lost; false when it is stale.
    bool lose(const Ticket& ticket);
    // Forgets what is out: the list left, or what it was asked for is gone.
    void drop();

    bool current(const Ticket& ticket) const { return ticket.request.current(); }
    bool isFirst(const Ticket& ticket) const { return ticket.page == firstPage_; }
    bool loading() const { return loading_; }
    bool lastPageKnown() const { return lastPageKnown_; }
    // The first page came, and came empty.
    bool listsNothing() const { return lastPageKnown_ && empty_; }
    // The first page was lost since a first page last came: the list shows
    // nothing the exchange said, or only what it said before.
    bool firstPageLost() const { return firstPageLost_; }
    int pageSize() const { return pageSize_; }
    int firstPage() const { return firstPage_; }
    // The page "more" asks for next.
    int nextPage() const { return shown_ ? *shown_ + 1 : firstPage_; }

    // A current reply's rows on show: the first page replaces, a later one appends.
    template <typename Row>
    void place(std::vector<Row>& rows, const Ticket& ticket, std::vector<Row> reply) const {
        if (isFirst(ticket)) {
            rows = std::move(reply);
            return;
        }
        rows.insert(rows.end(), std::make_move_iterator(reply.begin()), std::make_move_iterator(reply.end()));
    }

    // Sends `request`, made for `ticket`'s page, and hands its answer on only
    // while the ticket is current: `shown(reply, ticket)` puts the rows on
    // show and answers how many came; `settled()` follows a current reply or
    // loss, to end the list's pulls.
    template <typename Reply, typename Shown, typename Settled>
    rx::Disposable load(const Ticket& ticket, const rx::Single<Reply>& request, Shown shown, Settled settled) {
        // A current ticket means this pager is still there.
        return request.subscribe(
            [this, ticket, shown, settled](const Reply& reply) {
                if (!current(ticket)) return;
                const std::size_t rows = shown(reply, ticket);
                take(ticket, rows);
                settled();
            },
            [this, ticket, settled](const rx::Error&) {
                if (lose(ticket)) settled();
            });
    }

private:
    const int pageSize_;
    const int firstPage_;
    LatestRequest latest_;
    // The last page of the current refresh on show; none before its first page came.
    std::optional<int> shown_;
    bool loading_ = false;
    bool lastPageKnown_ = false;
    bool empty_ = false;
    bool firstPageLost_ = false;
};

// A pager with the rows it has shown.
template <typename Row>
class PagedRows : public Pager {
public:
    using Pager::Pager;
    std::vector<Row> rows;

    // Takes a reply's rows; false for a stale one, which changes nothing.
    bool apply(const Ticket& ticket, std::vector<Row> reply) {
        const auto count = reply.size();
        if (!current(ticket)) return false;
        place(rows, ticket, std::move(reply));
        return take(ticket, count);
    }
};

}  // namespace Keelbase
