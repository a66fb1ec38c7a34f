#include "keelbase/ui/lists/PagerPulls.hpp"

#include "keelbase/net/Pager.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"

namespace Keelbase {

void attachPagerPulls(platform::UIScrollView& list, std::function<void()> onRefresh, std::function<void()> onMore) {
    refresh::setHeader(list, refresh::RefreshHeader::withRefreshingBlock<EXRefreshHeaderView>(std::move(onRefresh)));
    refresh::setFooter(list, refresh::RefreshFooter::withRefreshingBlock<EXRefreshFooterView>(std::move(onMore)));
}

void settlePagerPulls(platform::UIScrollView& list, const Pager& pager) {
    if (pager.loading()) return;
    if (auto header = refresh::header(list)) header->endRefreshing();
    auto footer = refresh::footer(list);
    if (!footer) return;
    footer->setListsNothing(pager.listsNothing());
    if (pager.lastPageKnown()) {
        footer->endRefreshingWithNoMoreData();
    } else {
        footer->resetNoMoreData();
    }
}

}  // namespace Keelbase
