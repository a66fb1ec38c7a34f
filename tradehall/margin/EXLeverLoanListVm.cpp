/*
 * Loads a margin pair's borrowings, current and finished, into row lists. Both loaders ask for one
 * page, map the reply to the same model and turn its `financeList` into rows with
 * `leverBorrowRows`. Replies land through the base's `send`, which drops the rows of a load that a
 * later one has overtaken.
 */
#include "tradehall/margin/EXLeverLoanListVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXCurrentBorrowVm::loadBorrowRecords(const std::string& symbol) {
    // Copied into the callback: `page` is public and may have changed when the reply lands.
    const int asked = page;
    // One page of 100: a pair's current borrowings are few.
    send(mapModel<EXCurrentBorrowModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
             AppAPIEndPoint::leverCurrentBorrow(symbol, std::nullopt, std::nullopt, std::to_string(asked),
                                                std::string("100")))),
         [asked](EXLeverRecordsVm& self, const EXCurrentBorrowModel& reply) {
             auto& list = static_cast<EXCurrentBorrowVm&>(self).modelsArr;
             if (asked == 1) list.clear();
             auto rows = leverBorrowRows(reply.financeList);
             list.insert(list.end(), rows.begin(), rows.end());
         });
}

void EXHistoryBorrowVm::loadBorrowRecords(const std::string& symbol) {
    // Capturing `symbol` by reference holds because `loadPage` calls this lambda before it
    // returns; only the row conversion waits for the reply.
    loadPage(
        [&symbol](int page) {
            return mapModel<EXCurrentBorrowModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                AppAPIEndPoint::leverBorrowHistory(symbol, std::nullopt, std::nullopt, std::to_string(page),
                                                   std::nullopt)));
        },
        [](const EXCurrentBorrowModel& reply) { return leverBorrowRows(reply.financeList); });
}

}  // namespace Tradehall
