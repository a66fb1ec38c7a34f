#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "platform/ui/UITableView.hpp"

namespace Keelbase {

// A paged list's pulls: down refreshes, up asks for more, both in the one look of every list.
void attachPagerPulls(platform::UIScrollView& list, std::function<void()> onRefresh, std::function<void()> onMore);
// The same for an owner whose `load(true)` refreshes and `load(false)` asks for more, while it is there.
template <typename Owner>
void attachPagerPulls(platform::UIScrollView& list, const std::weak_ptr<Owner>& owner, void (Owner::*load)(bool)) {
    attachPagerPulls(
        list,
        [owner, load] {
            if (auto o = owner.lock()) ((*o).*load)(true);
        },
        [owner, load] {
            if (auto o = owner.lock()) ((*o).*load)(false);
        });
}

// An empty list says "No records" only once its first page came; while the
// first page is lost it shows the failed load, whose retry pulls the list
// down again (its refresh).
void showFirstPageLoad(platform::UIScrollView& list, bool lost);

// Shows the pager's state on the list's pulls once nothing is out: both
// end, and the footer says so once the last page is known. While a page is
// out they keep spinning for it, so a second pull up changes nothing. The
// list's load follows its first page (`setListLoad`): failed, with a pull
// again as its retry, while the first page is lost.
void settlePagerPulls(platform::UIScrollView& list, const Pager& pager);

// Page one again or the next page of `pages`, asked by `request(page)`, its
// reply's rows (`rowsOf(reply)`) put in `rows`, shown on `list` and its pulls
// settled. Nothing is sent while a page is out or after the last; the
// disposable of what was sent, for the owner's bag.
template <typename Row, typename Request, typename RowsOf>
rx::Disposable loadPagedRows(Pager& pages, std::vector<Row>& rows, const std::shared_ptr<platform::UITableView>& list,
                             bool refresh, Request request, RowsOf rowsOf) {
    const auto ticket = refresh ? std::optional<Pager::Ticket>(pages.refresh()) : pages.more();
    if (!ticket) {
        settlePagerPulls(*list, pages);
        return rx::Disposable();
    }
    std::weak_ptr<platform::UITableView> weak = list;
    // The pager hands a reply on only while it, and so its owner and the rows, are there.
    return pages.load(
        *ticket, request(ticket->page),
        [&pages, &rows, weak, rowsOf](const auto& reply, const Pager::Ticket& t) {
            std::vector<Row> page = rowsOf(reply);
            const auto count = page.size();
            pages.place(rows, t, std::move(page));
            if (auto table = weak.lock()) table->reloadData();
            return count;
        },
        [&pages, weak] {
            if (auto table = weak.lock()) settlePagerPulls(*table, pages);
        });
}

template <typename Row, typename Request, typename RowsOf>
rx::Disposable loadPagedRows(PagedRows<Row>& pages, const std::shared_ptr<platform::UITableView>& list, bool refresh,
                             Request request, RowsOf rowsOf) {
    return loadPagedRows(static_cast<Pager&>(pages), pages.rows, list, refresh, std::move(request), std::move(rowsOf));
}

}  // namespace Keelbase
