#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "swap/assets/EXSwapAssetRecords.hpp"
#include "swap/core/EXContractNetwork.hpp"

namespace Swap {

// Asks for page 1 or the next page of the screen's records, with the query
// it holds, and shows the reply on the screen's table. A stale reply, one
// the screen's pager no longer waits for, changes nothing.
// `Screen` has `pager`, `queryModel` and `contentTableView()`.
template <typename Screen>
void requestRecordPage(const std::shared_ptr<Screen>& screen, bool firstPage) {
    auto& pager = screen->pager;
    const auto ticket = firstPage ? std::optional<Keelbase::Pager::Ticket>(pager.refresh()) : pager.more();
    if (!ticket) {
        Keelbase::settlePagerPulls(*screen->contentTableView(), pager);
        return;
    }
    auto query = screen->queryModel;
    query.page = ticket->page;
    query.limit = pager.pageSize();
    std::weak_ptr<Screen> weak = screen;
    EXContractNetwork::getTransactionRecordList(
        query,
        [weak, t = *ticket](const std::vector<EXContractAssetRecordModel>& records) {
            auto shown = weak.lock();
            if (!shown || !shown->pager.apply(t, records)) return;
            shown->contentTableView()->reloadData();
            Keelbase::settlePagerPulls(*shown->contentTableView(), shown->pager);
        },
        [weak, t = *ticket](const std::optional<EXSError>&) {
            auto shown = weak.lock();
            if (shown && shown->pager.lose(t)) Keelbase::settlePagerPulls(*shown->contentTableView(), shown->pager);
        });
}

}  // namespace Swap
