/*
 * Loads a token's adjustment records page by page and turns a record into display texts. loadFirst
 * and loadMore choose the page, and loadRecords sends the request and, on success, updates the
 * page number, end mark and list before calling onChange. isLoading keeps loadMore from asking
 * twice while a request runs.
 */
#include "tradehall/markets/detail/EXEtfAdjustmentsVm.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

namespace Tradehall {

std::shared_ptr<EXEtfAdjustmentsVm> EXEtfAdjustmentsVm::create(std::shared_ptr<EXKlineDetailNewViewModel> detail) {
    return std::make_shared<EXEtfAdjustmentsVm>(std::move(detail));
}

void EXEtfAdjustmentsVm::loadFirst() {
    if (!records.empty()) return;
    page = 1;
    loadRecords(1);
}

void EXEtfAdjustmentsVm::loadMore() {
    if (noMoreData || isLoading) return;
    loadRecords(page + 1);
}

void EXEtfAdjustmentsVm::loadRecords(int wanted) {
    // Leaves before isLoading is raised; otherwise, with no request to lower it, loadMore would
    // stay blocked.
    if (!detail || !detail->entity) return;
    isLoading = true;
    // The bag belongs to this object, so a strong capture would keep both alive. The object must
    // be owned by a shared_ptr for replies to reach it.
    std::weak_ptr<EXEtfAdjustmentsVm> weak = weak_from_this();
    mapModel<EXETFRecordModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                   AppAPIEndPoint::etfActRecord(detail->entity->symbol, pageSize, wanted)))
        .subscribe(
            [weak, wanted](const EXETFRecordModel& reply) {
                auto self = weak.lock();
                if (!self) return;
                self->isLoading = false;
                self->page = wanted;
                const auto& got = reply.etfPositionRecordList;
                // A short page is the last: 13 records end the list, 20 do not. With exactly 40 in
                // total, page 3 comes back empty and ends it.
                self->noMoreData = static_cast<int>(got.size()) < pageSize;
                // A first page replaces the list, so repeating it doubles nothing.
                if (wanted <= 1) self->records.clear();
                self->records.insert(self->records.end(), got.begin(), got.end());
                if (self->onChange) self->onChange();
            },
            [weak](const rx::Error&) {
                // A failure leaves page and records alone and does not call onChange.
                if (auto self = weak.lock()) self->isLoading = false;
            })
        .disposed(bag_);
}

std::string EXEtfAdjustmentsVm::adjustmentTitle(const EXETFRecordListItem& record) {
    // An empty type shows "--", "0" takes the first text, and any other value takes the second.
    const std::string type = record.type.empty()  ? std::string("--")
                             : record.type == "0" ? Keelbase::localized("market_tab_etf_type_auto_no")
                                                  : Keelbase::localized("market_tab_etf_type_auto");
    return record.adjustDate() + " " + type;
}

std::array<std::string, 4> EXEtfAdjustmentsVm::rowTexts(const EXETFRecordListItem& record) {
    return {adjustmentTitle(record), record.netValue + " " + record.quote, record.beforeLever, record.afterLever};
}

}  // namespace Tradehall
