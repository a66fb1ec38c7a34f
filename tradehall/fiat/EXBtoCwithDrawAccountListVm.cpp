/*
 * Fetches one page of a currency's saved accounts and merges it into pages through the shared
 * paging helper, which is given the request, the way to get the rows out of a reply, and the
 * table.
 */
#include "tradehall/fiat/EXBtoCwithDrawAccountListVm.hpp"

#include "keelbase/ui/lists/PagerPulls.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXBtoCwithDrawAccountListVm::loadAccounts(bool fromStart, const std::shared_ptr<platform::UITableView>& table,
                                               const std::string& symbol) {
    // The symbol and size are captured by value because the request function may run after this
    // call has returned.
    Keelbase::loadPagedRows(
        pages, table, fromStart,
        [symbol, size = std::to_string(pages.pageSize())](int page) {
            return mapModel<EXBtoCwithDrawAccountModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                AppAPIEndPoint::getUserBankList(symbol, std::to_string(page), size)));
        },
        [](const EXBtoCwithDrawAccountModel& reply) { return reply.list; })
        .disposed(bag_);
}

}  // namespace Tradehall
