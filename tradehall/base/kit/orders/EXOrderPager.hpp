#pragma once

#include <type_traits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class UITableView;
}  // namespace platform
namespace refresh {
class RefreshFooter;
class RefreshHeader;
}  // namespace refresh

namespace Tradehall {

// The pulls of one order list: pull-to-refresh, load-more, and the pages its
// model brings shown on the list. Pages count from 1: page 1 replaces the
// rows, every page appends its rows and asks for the next one next time, a
// failure keeps both.
class EXOrderPager {
public:
    // Pull-to-refresh always; load-more only when `onLoadMore` is given.
    void attach(platform::UITableView& table, std::function<void()> onRefresh, std::function<void()> onLoadMore);
    void endRefreshing();
    // Stops load-more until the next page refreshes it.
    void endWithNoMoreData();
    // Told of each page taken, with its row count.
    std::function<void(std::size_t rows)> onPage;

    // What shows page `asked` on the list: the view's `rows` (and its
    // `page`, moved past it), its table reloaded, the pulls ended. The view
    // answers `pager()` and `tableView()`; nothing once it is gone.
    template <typename View, typename Row>
    static std::function<void(const std::vector<Row>&)> shows(const std::shared_ptr<View>& view,
                                                              std::vector<Row> View::*rows, int asked,
                                                              std::type_identity_t<int View::*> page = nullptr);
    // What ends the pulls of a page that did not come; a lost first page
    // shows the failed load with its retry.
    template <typename View>
    static std::function<void()> ends(const std::shared_ptr<View>& view, int asked = 1);

private:
    std::shared_ptr<refresh::RefreshHeader> header_;
    std::shared_ptr<refresh::RefreshFooter> footer_;
};

}  // namespace Tradehall
