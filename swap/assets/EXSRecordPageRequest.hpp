#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "libs/refresh/RefreshComponent.hpp"
#include "swap/assets/EXSwapAssetRecords.hpp"
#include "swap/core/EXContractNetwork.hpp"

namespace Swap {

// Asks for page 1 or the next page of the screen's record pager, with the
// query it holds, and shows the reply on the screen's table: the pulls end,
// a short page ends loading more, and a reply the pager drops as stale
// changes nothing. A failure ends the pulls of the page still expected.
// `Screen` has `pager` (an `EXSRecordPager`) and `contentTableView()`.
template <typename Screen>
void requestRecordPage(const std::shared_ptr<Screen>& screen, bool firstPage) {
    const auto ticket = screen->pager.begin(firstPage);
    std::weak_ptr<Screen> weak = screen;
    const auto endRefreshing = [](Screen& shown) {
        auto& table = *shown.contentTableView();
        if (auto header = refresh::header(table)) header->endRefreshing();
        if (auto footer = refresh::footer(table); footer && footer->isRefreshing()) footer->endRefreshing();
    };
    EXContractNetwork::getTransactionRecordList(
        screen->pager.queryModel,
        [weak, ticket, endRefreshing](const std::vector<EXContractAssetRecordModel>& records) {
            auto shown = weak.lock();
            if (!shown || !shown->pager.apply(ticket, records)) return;
            endRefreshing(*shown);
            if (!shown->pager.hasMore) {
                if (auto footer = refresh::footer(*shown->contentTableView())) footer->endRefreshingWithNoMoreData();
            }
            shown->contentTableView()->reloadData();
        },
        [weak, ticket, endRefreshing](const std::optional<EXSError>&) {
            auto shown = weak.lock();
            if (shown && ticket.generation == shown->pager.generation()) endRefreshing(*shown);
        });
}

}  // namespace Swap
