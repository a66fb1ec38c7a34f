#pragma once

#include <type_traits>
#include <memory>
#include <vector>

#include "keelbase/ui/lists/PagerPulls.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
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

template <typename Reply, typename View, typename Row>
void EXOrderPager::load(const std::shared_ptr<View>& view, const AppAPIEndPoint& endpoint, int asked,
                        std::vector<Row> View::*rows, std::vector<Row> Reply::*list, std::type_identity_t<int View::*> page,
                        std::function<void(bool)> answered) {
    const auto ticket = latest_.begin();
    std::weak_ptr<View> weak = view;
    bag_.insert(mapModel<Reply>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint))
                    .subscribe(
                        [weak, ticket, asked, rows, list, page, answered](const Reply& reply) {
                            if (answered) answered(true);
                            auto owner = weak.lock();
                            if (!owner || !ticket.current()) return;
                            auto& pager = owner->pager();
                            auto& shown = (*owner).*rows;
                            if (asked == 1) shown.clear();
                            shown.insert(shown.end(), (reply.*list).begin(), (reply.*list).end());
                            if (page) (*owner).*page = asked + 1;
                            owner->tableView()->reloadData();
                            if (asked == 1) Keelbase::showFirstPageLoad(*owner->tableView(), false);
                            pager.endRefreshing();
                            if (pager.onPage) pager.onPage((reply.*list).size());
                        },
                        [weak, ticket, asked, answered](const rx::Error&) {
                            if (answered) answered(false);
                            auto owner = weak.lock();
                            if (!owner || !ticket.current()) return;
                            if (asked == 1) Keelbase::showFirstPageLoad(*owner->tableView(), true);
                            owner->pager().endRefreshing();
                        }));
}

}  // namespace Tradehall
