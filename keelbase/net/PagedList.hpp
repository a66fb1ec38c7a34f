#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"

namespace Keelbase {

// A paged list's model: its rows and pages, counted as every list counts
// them, and the request of a page. Nothing is sent while a page is out or
// after the last; what is shown is told by `onRows`, and `onSettled` follows
// every current reply, loss or refusal to send, so a list's pulls can end.
template <typename Row>
class PagedList {
public:
    using PageRequest = std::function<rx::Single<std::vector<Row>>(int page)>;
    PagedList(int pageSize, PageRequest request) : pages(pageSize), request_(std::move(request)) {}
    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;

    PagedRows<Row> pages;

    // Page one again, or the next page.
    void load(bool fromStart) {
        const auto ticket = fromStart ? std::optional<Pager::Ticket>(pages.refresh()) : pages.more();
        if (!ticket) {
            if (onSettled) onSettled();
            return;
        }
        // The pager hands a reply on only while it, and so this list, is there.
        pages
            .load(
                *ticket, request_(ticket->page),
                [this](const std::vector<Row>& reply, const Pager::Ticket& t) {
                    pages.place(pages.rows, t, reply);
                    if (onRows) onRows();
                    return reply.size();
                },
                [this] {
                    if (onSettled) onSettled();
                })
            .disposed(bag_);
    }

    std::function<void()> onRows;
    std::function<void()> onSettled;

private:
    PageRequest request_;
    rx::DisposeBag bag_;
};

}  // namespace Keelbase
