#pragma once

#include <functional>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// The requests of one order list's pages. Each request carries the page and
// filter of its moment, and only the latest request's reply is taken: an
// older one answers for a pair, filter or page no longer shown.
class EXOrderPagesVm {
public:
    // Asks for a page: `landed` takes its rows, `failed` hears that it did
    // not come; `answered`, when given, whether it came, newest or not.
    template <typename Reply, typename Row>
    void load(const AppAPIEndPoint& endpoint, std::vector<Row> Reply::*list,
              std::function<void(const std::vector<Row>&)> landed, std::function<void()> failed,
              std::function<void(bool)> answered = {}) {
        const auto ticket = latest_.begin();
        bag_.insert(mapModel<Reply>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint))
                        .subscribe(
                            [ticket, list, landed, answered](const Reply& reply) {
                                if (answered) answered(true);
                                if (ticket.current() && landed) landed(reply.*list);
                            },
                            [ticket, failed, answered](const rx::Error&) {
                                if (answered) answered(false);
                                if (ticket.current() && failed) failed();
                            }));
    }
    // Replies to the requests sent so far are dropped.
    void dropPending() { latest_.drop(); }

private:
    Keelbase::LatestRequest latest_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
