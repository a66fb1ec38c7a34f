/*
 * Fetches the history page by page and keeps the rows. `loadMore` raises the page and calls
 * `requestHistory`, which appends or replaces when the reply lands; `failed` takes the page back.
 * A ticket ties each reply to the first page it belongs to, so late replies to an older filter
 * change nothing.
 */
#include "tradehall/staking/EXPosHistoryVm.hpp"

#include <algorithm>

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXPosHistoryVm::requestHistory(const std::string& coin, const std::string& strTime, const std::string& entTime) {
    // Kind and mode are copied now, because a filter may change the fields before the reply
    // arrives.
    const std::string kind = postInfoType;
    const bool loadMore = isLoadMore;
    // A next page belongs to the first page's request; a first page starts anew.
    const auto ticket = loadMore ? latest_.latest() : latest_.begin();
    const auto endpoint = AppAPIEndPoint::freeStaking_myPos(std::to_string(currentPage), std::to_string(kPageSize),
                                                            kind, coin, strTime, entTime);
    // The subscriptions live in `bag_`, which this object owns; a strong capture would keep both
    // alive.
    std::weak_ptr<EXPosHistoryVm> weak = weak_from_this();
    const auto failed = [weak, ticket, loadMore](const rx::Error&) {
        auto self = weak.lock();
        if (self && ticket.current()) self->failed(loadMore);
    };
    // Both kinds land the same way, each in its own rows.
    const auto landed = [weak, ticket, loadMore](const auto& page, auto member) {
        auto self = weak.lock();
        if (!self || !ticket.current()) return;
        self->currentTypeModel = page;
        self->toutulCount = page.count;
        auto& rows = (*self).*member;
        if (loadMore) {
            rows.insert(rows.end(), page.posList.begin(), page.posList.end());
        } else {
            rows = page.posList;
        }
        // Cleared before `onPage`, so the callback may already ask for the next page.
        if (loadMore) self->isLoadMore = false;
        if (self->onPage) self->onPage(loadMore);
    };
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    if (kind == "3") {
        bag_.insert(
            mapModel<EXPosHistoryEnity>(service->request(endpoint))
                .subscribe(
                    [landed](const EXPosHistoryEnity& page) { landed(page, &EXPosHistoryVm::dataSouceProtocol); },
                    failed));
        return;
    }
    bag_.insert(
        mapModel<EXPosHistoryPositonEnity>(service->request(endpoint))
            .subscribe(
                [landed](const EXPosHistoryPositonEnity& page) { landed(page, &EXPosHistoryVm::dataSoucePostion); },
                failed));
}

void EXPosHistoryVm::failed(bool wasLoadMore) {
    if (wasLoadMore) {
        // The page did not come: ask for the same page on the next pull.
        isLoadMore = false;
        // Undoes the step `loadMore` took: if page 3 fails, the page returns to 2 and the next
        // pull asks for 3 again.
        currentPage = std::max(1, currentPage - 1);
    }
    if (onFailed) onFailed(wasLoadMore);
}

EXPosHistoryVm::More EXPosHistoryVm::loadMore(const std::string& coin, const std::string& strTime,
                                              const std::string& entTime) {
    if (isLoadMore) return More::busy;
    // With a count of 25, page 2 covers 20 rows and page 3 is sent; at page 3, 30 >= 25 gives
    // `none`. Before any reply the count is 0, which also gives `none`.
    if (static_cast<std::int64_t>(currentPage) * kPageSize >= toutulCount) return More::none;
    currentPage += 1;
    // Set before the request, which reads it to keep the ticket and append.
    isLoadMore = true;
    requestHistory(coin, strTime, entTime);
    return More::sent;
}

// Sends nothing itself; older replies are dropped once the next `requestHistory` takes a new
// ticket.
void EXPosHistoryVm::restart() {
    currentPage = 1;
    isLoadMore = false;
}

}  // namespace Tradehall
