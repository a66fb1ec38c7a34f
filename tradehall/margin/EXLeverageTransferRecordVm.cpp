/*
 * Loads one page of transfers by handing the inherited loadPage two functions: one builds the
 * request for a page number, the other takes the rows out of the decoded reply.
 */
#include "tradehall/margin/EXLeverageTransferRecordVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXLeverageTransferRecordVm::loadRecords(const std::string& symbol, const std::string& coin,
                                             const std::string& transactionType) {
    loadPage(
        [&](int page) {
            // The endpoint takes the page number as text, hence the conversion.
            return mapModel<EXLeveTransferModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                AppAPIEndPoint::leverTransferRecord(symbol, coin, transactionType, std::to_string(page), std::nullopt)));
        },
        [](const EXLeveTransferModel& reply) { return reply.financeList; });
}

}  // namespace Tradehall
