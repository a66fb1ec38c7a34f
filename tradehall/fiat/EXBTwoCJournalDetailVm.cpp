/*
 * Cancels one fiat deposit or withdrawal and learns how the entry stands when the reply was lost.
 * open stores the entry and builds the money action that busy, sending, refuseWhileBusy and cancel
 * all go through, so open has to come first. cancel sends the request and reports through
 * onCancelled; reloadEntry asks the journal again, updates the stored status and reports through
 * onEntry.
 */
#include "tradehall/fiat/EXBTwoCJournalDetailVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// The concern pairs an endpoint row with the entry's id. The row follows withdraw just as the
// endpoint in cancel does, so the two choices must stay in step. The callbacks hold this object
// weakly because it owns the action they are given to.
void EXBTwoCJournalDetailVm::open(const FinanceItem& entry, bool withdraw) {
    entry_ = entry;
    withdraw_ = withdraw;
    std::weak_ptr<EXBTwoCJournalDetailVm> weak = weak_from_this();
    cancel_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow(
                                       "AppAPIEndPoint", withdraw ? "withdrawCancelWithDraw" : "depositCancelWithDraw"),
                                   entry.id),
        [weak](Keelbase::MoneyAction::Answered answered) {
            if (auto self = weak.lock()) self->reloadEntry(std::move(answered));
        },
        // The entry's state as the journal last had it: a cancel changes it.
        [weak](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
            auto self = weak.lock();
            // entry_ is read when the mark is asked for, not when open runs, so the mark carries
            // the status that reloadEntry stored last.
            if (!self || self->entry_.id.empty()) return std::nullopt;
            return Keelbase::MoneyMark{{self->entry_.id, self->entry_.status}};
        },
        [](const std::string& text) { NetworkUI::shared().showFail(text); });
    cancel_->onChange = [weak](Keelbase::MoneyAction::State state) {
        auto self = weak.lock();
        if (self && self->onCancelChange) self->onCancelChange(state);
    };
}

bool EXBTwoCJournalDetailVm::refuseWhileBusy() {
    return cancel_->refuseWhileHeld();
}

bool EXBTwoCJournalDetailVm::cancel() {
    // A held cancel stops here before a request is built, even if the caller did not ask
    // refuseWhileBusy first.
    if (cancel_->refuseWhileHeld()) return false;
    const auto endpoint = withdraw_ ? AppAPIEndPoint::withdrawCancelWithDraw(entry_.id)
                                    : AppAPIEndPoint::depositCancelWithDraw(entry_.id);
    std::weak_ptr<EXBTwoCJournalDetailVm> weak = weak_from_this();
    return cancel_->run<EXVoidModel>(endpoint.row(),
                                     mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
                                     [weak](const EXVoidModel&) {
                                         auto self = weak.lock();
                                         if (self && self->onCancelled) self->onCancelled();
                                     },
                                     {});
}

void EXBTwoCJournalDetailVm::reloadEntry(Keelbase::MoneyAction::Answered answered) {
    // Without the loading cover, which would hide the message that the outcome is unknown.
    NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
    // The journal's first page, where a waiting entry is.
    const std::string page = "20";
    const auto endpoint =
        withdraw_ ? AppAPIEndPoint::getFiatWithdrawList(entry_.coinSymbol, "1", page, std::nullopt, std::nullopt)
                  : AppAPIEndPoint::getFiatDepoistList(entry_.coinSymbol, "1", page, std::nullopt, std::nullopt);
    std::weak_ptr<EXBTwoCJournalDetailVm> weak = weak_from_this();
    mapModel<EXJournalListModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint))
        .subscribe(
            [weak, answered](const EXJournalListModel& list) {
                if (auto self = weak.lock()) {
                    // On a matching id only the status is copied into entry_, while the whole item
                    // goes to onEntry. An entry that is not on the page leaves entry_ as it was.
                    for (const auto& item : list.financeList) {
                        if (item.id != self->entry_.id) continue;
                        self->entry_.status = item.status;
                        if (self->onEntry) self->onEntry(item);
                    }
                }
                // True says that the page came, not that the entry was found on it.
                answered(true);
            },
            [answered](const rx::Error&) { answered(false); })
        .disposed(bag_);
}

}  // namespace Tradehall
