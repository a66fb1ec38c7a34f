/*
 * Keeps a list's page count: refresh() or more() hands out a ticket, and take() or lose() settles
 * it, changing state only while that ticket is current.
 */
#include "keelbase/net/Pager.hpp"

namespace Keelbase {

Pager::Ticket Pager::refresh() {
    // What is on show belongs to the refresh this one replaces.
    shown_.reset();
    loading_ = true;
    lastPageKnown_ = false;
    return {latest_.begin(), firstPage_};
}

std::optional<Pager::Ticket> Pager::more() {
    if (loading_ || lastPageKnown_) return std::nullopt;
    loading_ = true;
    return Ticket{latest_.begin(), nextPage()};
}

bool Pager::take(const Ticket& ticket, std::size_t rows) {
    if (!current(ticket)) return false;
    latest_.drop();
    loading_ = false;
    shown_ = ticket.page;
    // With a page size of 20, 20 rows leave the list open and 19 end it; a full last page costs
    // one more request, answered by no rows.
    lastPageKnown_ = rows < static_cast<std::size_t>(pageSize_);
    if (isFirst(ticket)) {
        empty_ = rows == 0;
        firstPageLost_ = false;
    }
    return true;
}

bool Pager::lose(const Ticket& ticket) {
    if (!current(ticket)) return false;
    latest_.drop();
    loading_ = false;
    if (isFirst(ticket)) firstPageLost_ = true;
    return true;
}

void Pager::drop() {
    latest_.drop();
    loading_ = false;
}

}  // namespace Keelbase
