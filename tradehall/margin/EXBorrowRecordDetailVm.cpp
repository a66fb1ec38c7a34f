/*
 * Fetches one borrowing's repayments by handing the shared paging code two functions: one that
 * requests a page, one that takes the rows out of its reply.
 */
#include "tradehall/margin/EXBorrowRecordDetailVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXBorrowRecordDetailVm::loadRepayments(const std::string& id) {
    loadPage(
        [&id](int page) {
            // The page number goes into the request as text, so page 2 is sent as "2".
            return mapModel<EXReturnInfoModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                AppAPIEndPoint::leverReturnInfo(id, std::to_string(page), std::nullopt)));
        },
        [](const EXReturnInfoModel& reply) { return reply.financeList; });
}

}  // namespace Tradehall
