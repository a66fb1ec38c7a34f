/*
 * Ties a list's pull header and footer to a `Pager`: `attachPagerPulls` installs them, and
 * `settlePagerPulls` later ends them according to the pager's state. It also passes the fate of
 * the first page to `showFirstPageLoad`, whose retry goes back through the header.
 */
#include "keelbase/ui/lists/PagerPulls.hpp"

#include "keelbase/net/Pager.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"

namespace Keelbase {

void attachPagerPulls(platform::UIScrollView& list, std::function<void()> onRefresh, std::function<void()> onMore) {
    refresh::setHeader(list, refresh::RefreshHeader::withRefreshingBlock<EXRefreshHeaderView>(std::move(onRefresh)));
    refresh::setFooter(list, refresh::RefreshFooter::withRefreshingBlock<EXRefreshFooterView>(std::move(onMore)));
}

void showFirstPageLoad(platform::UIScrollView& list, bool lost) {
    const auto load = lost ? EXListLoad::failed : EXListLoad::answered;
    // Settling comes here after each load, so an unchanged state returns before a new retry is
    // built.
    if (listLoad(list) == load) return;
    std::weak_ptr<platform::UIView> weak = list.weak_from_this();
    setListLoad(list, load, [weak] {
        const auto view = std::dynamic_pointer_cast<platform::UIScrollView>(weak.lock());
        if (!view) return;
        if (auto header = refresh::header(*view)) header->beginRefreshing();
    });
}

void settlePagerPulls(platform::UIScrollView& list, const Pager& pager) {
    if (pager.loading()) return;
    showFirstPageLoad(list, pager.firstPageLost());
    if (auto header = refresh::header(list)) header->endRefreshing();
    auto footer = refresh::footer(list);
    if (!footer) return;
    footer->setListsNothing(pager.listsNothing());
    if (pager.lastPageKnown()) {
        footer->endRefreshingWithNoMoreData();
    } else {
        // A refresh can find more pages after the last one was known, so the footer must be able
        // to pull again.
        footer->resetNoMoreData();
    }
}

}  // namespace Keelbase
