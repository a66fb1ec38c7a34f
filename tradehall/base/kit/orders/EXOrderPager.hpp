#pragma once

#include <type_traits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"

namespace platform {
class UITableView;
}  // namespace platform
namespace refresh {
class RefreshFooter;
class RefreshHeader;
}  // namespace refresh

namespace Tradehall {

class AppAPIEndPoint;

// The requests of one order list. Pages count from 1: a success on the
// first page replaces the rows, every success appends its rows and asks for
// the next page next time, a failure keeps both. Each request carries the
// page and filter of its moment, and only the latest request's reply is
// taken: an older one answers for a pair, filter or page no longer shown.
class EXOrderPager {
public:
    // Pull-to-refresh always; load-more only when `onLoadMore` is given.
    void attach(platform::UITableView& table, std::function<void()> onRefresh, std::function<void()> onLoadMore);
    void endRefreshing();
    // Stops load-more until the next page refreshes it.
    void endWithNoMoreData();
    // Told of each page taken, with its row count.
    std::function<void(std::size_t rows)> onPage;
    // Replies to the requests sent so far are dropped.
    void dropPending() { latest_.drop(); }

    // Asks for page `asked`; `page`, when given, is moved past it on success.
    // The view answers `pager()` and `tableView()`. `answered`, when given,
    // is told whether the page came.
    template <typename Reply, typename View, typename Row>
    void load(const std::shared_ptr<View>& view, const AppAPIEndPoint& endpoint, int asked,
              std::vector<Row> View::*rows, std::vector<Row> Reply::*list, std::type_identity_t<int View::*> page = nullptr,
              std::function<void(bool)> answered = {});

private:
    std::shared_ptr<refresh::RefreshHeader> header_;
    std::shared_ptr<refresh::RefreshFooter> footer_;
    Keelbase::LatestRequest latest_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
