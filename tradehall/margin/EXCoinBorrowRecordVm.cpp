/*
 * Asks the server for one margin pair's account and for its current borrowings, and hands the
 * replies on through callbacks the owner sets. The two loads are independent: the account goes
 * straight to its callback and is not kept, while borrowings are stored as rows before their
 * callbacks run. Both hold the object weakly, so a reply landing after it is gone does nothing.
 */
#include "tradehall/margin/EXCoinBorrowRecordVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXCoinBorrowRecordVm::loadPairBalance(const std::string& symbol) {
    std::weak_ptr<EXCoinBorrowRecordVm> weak = weak_from_this();
    mapModel<EXLeverCoinBorrowRecord>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::leverFinanceSymbolInfo(symbol)))
        .subscribe(
            [weak](const EXLeverCoinBorrowRecord& record) {
                auto self = weak.lock();
                if (self && self->onPair) self->onPair(record);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXCoinBorrowRecordVm::loadBorrowRecords(const std::string& symbol) {
    // The page number is fixed at the moment of asking, because the public field may change before
    // the reply lands.
    const int asked = page;
    std::weak_ptr<EXCoinBorrowRecordVm> weak = weak_from_this();
    // One page of 100: the current borrowings of one pair are few.
    mapModel<EXCurrentBorrowModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::leverCurrentBorrow(
                                       symbol, std::nullopt, std::nullopt, std::to_string(asked), std::string("100"))))
        .subscribe(
            [weak, asked](const EXCurrentBorrowModel& reply) {
                auto self = weak.lock();
                if (!self) return;
                // With 3 rows held, a page 1 reply of 2 leaves 2; a reply for another page would
                // append and leave 5.
                if (asked == 1) self->modelsArr.clear();
                auto rows = leverBorrowRows(reply.financeList);
                self->modelsArr.insert(self->modelsArr.end(), rows.begin(), rows.end());
                if (self->onRows) self->onRows();
                if (self->onEnded) self->onEnded();
            },
            [weak](const rx::Error&) {
                // A failure keeps the rows; the spinner stops all the same.
                auto self = weak.lock();
                if (self && self->onEnded) self->onEnded();
            })
        .disposed(bag_);
}

}  // namespace Tradehall
