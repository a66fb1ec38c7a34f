/*
 * Requests one page of one journal kind and writes the reply into the list for that kind. Page 1
 * replaces the list and later pages are appended, while the return value tells the caller whether
 * a request was made at all.
 */
#include "tradehall/margin/EXLeverageJournalVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

bool EXLeverageJournalVm::loadJournal(const std::string& kind, const std::string& symbol) {
    // Kept by value, because a refresh can set `page` back to 1 while the reply is still on its
    // way; the reply has to be judged by the page it was asked for.
    const int asked = page;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    if (kind == "1" || kind == "2") {
        const auto point = kind == "1" ? AppAPIEndPoint::leverCurrentBorrow(symbol, std::nullopt, std::nullopt,
                                                                            std::to_string(asked), std::string("100"))
                                       : AppAPIEndPoint::leverBorrowHistory(symbol, std::nullopt, std::nullopt,
                                                                            std::to_string(asked), std::nullopt);
        // Weak, so that the closure does not keep this object alive.
        std::weak_ptr<EXLeverRecordsVm> weak = weak_from_this();
        send(
            mapModel<EXCurrentBorrowModel>(service->request(point)),
            [asked, kind](EXLeverRecordsVm& base, const EXCurrentBorrowModel& reply) {
                auto& self = static_cast<EXLeverageJournalVm&>(base);
                auto& rows = kind == "1" ? self.currentModelsArr : self.historyModelsArr;
                // Cleared when the reply is here, not when the request goes, so the old rows stay
                // on show until then.
                if (asked == 1) rows.clear();
                rows.insert(rows.end(), reply.financeList.begin(), reply.financeList.end());
                // Current borrowings are one page of 100; history pages on.
                if (kind == "2") self.page = asked + 1;
            },
            [weak, kind] {
                auto self = std::static_pointer_cast<EXLeverageJournalVm>(weak.lock());
                if (self && kind == "1" && self->onCurrentEnded) self->onCurrentEnded();
            });
        return true;
    }
    if (kind == "3") {
        send(mapModel<EXLeveTransferModel>(service->request(
                 AppAPIEndPoint::leverTransferRecord(symbol, "", "", std::to_string(asked), std::nullopt))),
             [asked](EXLeverRecordsVm& base, const EXLeveTransferModel& reply) {
                 auto& self = static_cast<EXLeverageJournalVm&>(base);
                 if (asked == 1) self.transModelsArr.clear();
                 self.transModelsArr.insert(self.transModelsArr.end(), reply.financeList.begin(),
                                            reply.financeList.end());
                 // Moves on inside the reply: after page 2 has landed the next load asks for 3,
                 // and until then it asks for 2 again.
                 self.page = asked + 1;
             });
        return true;
    }
    return false;
}

}  // namespace Tradehall
