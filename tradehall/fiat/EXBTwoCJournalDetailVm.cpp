#include "tradehall/fiat/EXBTwoCJournalDetailVm.hpp"

#include "tradehall/base/network/AppAPIEndPoint.hpp"
#include "tradehall/base/network/EXVoidModel.hpp"
#include "tradehall/base/network/NetWorkService.hpp"
#include "tradehall/base/network/NetworkUI.hpp"
#include "tradehall/base/network/ResponseMapping.hpp"

namespace Tradehall {

EXBTwoCJournalDetailVm::EXBTwoCJournalDetailVm()
    // The action is this model's own: its refresh never outlives it.
    : cancel_(Keelbase::MoneyAction::create(
          [this](Keelbase::MoneyAction::Answered answered) { reloadEntry(std::move(answered)); },
          [](const std::string& text) { NetworkUI::shared().showFail(text); })) {
    cancel_->onChange = [this](Keelbase::MoneyAction::State state) {
        if (onCancelChange) onCancelChange(state);
    };
}

bool EXBTwoCJournalDetailVm::refuseWhileBusy() {
    if (!cancel_->busy()) return false;
    // Held by a cancel whose outcome is unknown: says so again.
    (void)cancel_->begin();
    return true;
}

bool EXBTwoCJournalDetailVm::cancel(const FinanceItem& entry, bool withdraw) {
    if (cancel_->busy()) return cancel_->begin();
    entry_ = entry;
    withdraw_ = withdraw;
    const auto endpoint = withdraw ? AppAPIEndPoint::withdrawCancelWithDraw(entry.id)
                                   : AppAPIEndPoint::depositCancelWithDraw(entry.id);
    std::weak_ptr<EXBTwoCJournalDetailVm> weak = weak_from_this();
    return cancel_->run<EXVoidModel>(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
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
                    for (const auto& item : list.financeList) {
                        if (item.id != self->entry_.id) continue;
                        if (self->onEntry) self->onEntry(item);
                    }
                }
                answered(true);
            },
            [answered](const rx::Error&) { answered(false); })
        .disposed(bag_);
}

}  // namespace Tradehall
