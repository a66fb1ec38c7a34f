/*
 * Holds the template half of order paging: making a table for a list view, and the two callbacks
 * that put a page's outcome on it. EXOrderPager::shows makes the success callback and ends the
 * failure one, in the shapes that EXOrderPagesVm::load takes as landed and failed. Both hold the
 * view weakly, so a reply that arrives after the list is gone changes nothing.
 */
#pragma once

#include <type_traits>
#include <memory>
#include <vector>

#include "keelbase/ui/lists/PagerPulls.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/orders/EXOrderPager.hpp"

namespace Tradehall {

// A plain order table on the theme background, with the list view as its
// source and delegate.
std::shared_ptr<platform::UITableView> makeOrderTable(const std::shared_ptr<platform::UITableViewDataSource>& source,
                                                      const std::shared_ptr<platform::UITableViewDelegate>& delegate);

template <typename Cell, typename View>
std::shared_ptr<platform::UITableView> makeOrderTable(const std::shared_ptr<View>& view) {
    std::shared_ptr<platform::UITableView> table =
        makeOrderTable(std::static_pointer_cast<platform::UITableViewDataSource>(view),
                       std::static_pointer_cast<platform::UITableViewDelegate>(view));
    table->registerClass<Cell>(Cell::kIdentifier);
    return table;
}

template <typename View, typename Row>
std::function<void(const std::vector<Row>&)> EXOrderPager::shows(const std::shared_ptr<View>& view,
                                                                 std::vector<Row> View::*rows, int asked,
                                                                 std::type_identity_t<int View::*> page) {
    std::weak_ptr<View> weak = view;
    return [weak, rows, asked, page](const std::vector<Row>& taken) {
        auto owner = weak.lock();
        if (!owner) return;
        auto& pager = owner->pager();
        auto& shown = (*owner).*rows;
        // Only page 1 clears. With 20 rows held, a page 2 of 20 more leaves 40 rows and sets the
        // view's page to 3.
        if (asked == 1) shown.clear();
        shown.insert(shown.end(), taken.begin(), taken.end());
        if (page) (*owner).*page = asked + 1;
        owner->tableView()->reloadData();
        if (asked == 1) Keelbase::showFirstPageLoad(*owner->tableView(), false);
        pager.endRefreshing();
        // Called after endRefreshing, so a listener that answers a short page with
        // endWithNoMoreData has the last word on the footer.
        if (pager.onPage) pager.onPage(taken.size());
    };
}

template <typename View>
std::function<void()> EXOrderPager::ends(const std::shared_ptr<View>& view, int asked) {
    std::weak_ptr<View> weak = view;
    return [weak, asked] {
        auto owner = weak.lock();
        if (!owner) return;
        if (asked == 1) Keelbase::showFirstPageLoad(*owner->tableView(), true);
        owner->pager().endRefreshing();
    };
}

}  // namespace Tradehall
