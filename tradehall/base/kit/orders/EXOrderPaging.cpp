/*
 * Builds the bare order table and holds the refresh header and footer that EXOrderPager puts on
 * it. attach creates them, and the two end methods act on whichever exist, so ending does nothing
 * for a pull that was not attached.
 */
#include "tradehall/base/kit/orders/EXOrderPaging.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"

namespace Tradehall {

std::shared_ptr<platform::UITableView> makeOrderTable(const std::shared_ptr<platform::UITableViewDataSource>& source,
                                                      const std::shared_ptr<platform::UITableViewDelegate>& delegate) {
    auto table = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    table->setBackgroundColor(Keelbase::ThemeView::bg());
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    table->setDataSource(source);
    table->setDelegate(delegate);
    return table;
}

void EXOrderPager::attach(platform::UITableView& table, std::function<void()> onRefresh,
                          std::function<void()> onLoadMore) {
    header_ = refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>(std::move(onRefresh));
    refresh::setHeader(table, header_);
    // Without a load-more callback no footer is made; footer_ is then null after a first attach,
    // which is why the end methods check it.
    if (!onLoadMore) return;
    footer_ = refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>(std::move(onLoadMore));
    refresh::setFooter(table, footer_);
}

void EXOrderPager::endRefreshing() {
    if (header_) header_->endRefreshing();
    if (footer_) footer_->endRefreshing();
}

void EXOrderPager::endWithNoMoreData() {
    if (footer_) footer_->endRefreshingWithNoMoreData();
}

}  // namespace Tradehall
