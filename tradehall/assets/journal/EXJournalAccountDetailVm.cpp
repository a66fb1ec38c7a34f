/*
 * Holds a copy of one journal record and runs the cancel of its withdrawal through a MoneyAction.
 * create wires that action to two things it needs from the record: a way to read it again from the
 * journal, and a mark made of its id and status. cancel sends the request, and a reload replaces
 * the record and tells the owner before the action gets its answer.
 */
#include "tradehall/assets/journal/EXJournalAccountDetailVm.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// Leaves cancel_ null; create fills it in, so an object must come from create before cancel,
// sending or refuseWhileHeld is called on it.
EXJournalAccountDetailVm::EXJournalAccountDetailVm(FinanceItem record, std::string scene)
    : item(std::move(record)), sceneKey(std::move(scene)) {}

std::shared_ptr<EXJournalAccountDetailVm> EXJournalAccountDetailVm::create(FinanceItem item, std::string sceneKey) {
    auto vm = std::make_shared<EXJournalAccountDetailVm>(std::move(item), std::move(sceneKey));
    std::weak_ptr<EXJournalAccountDetailVm> weak = vm;
    // The id is read from vm->item because the parameter has been moved from. The closures hold
    // the view model weakly, since it owns the action that stores them.
    vm->cancel_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "cancelWithDraw"), vm->item.id),
        [weak](Keelbase::MoneyAction::Answered answered) {
            if (auto self = weak.lock()) self->reload(std::move(answered));
        },
        // The withdrawal's state as the records last had it: a cancel changes it.
        // A hold of the withdrawal sent from another screen (its identity
        // check) names a fact the record does not show, and the record tells
        // nothing of it: read as gone, it would free that hold as carried out.
        [weak](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
            auto self = weak.lock();
            if (!self || self->item.id.empty()) return std::nullopt;
            if (like && !like->contains(self->item.id)) return std::nullopt;
            // A record "7" waiting with status "0" gives the mark {"7", "0"}; any other status
            // gives a different one.
            return Keelbase::MoneyMark{{self->item.id, self->item.status}};
        },
        [](const std::string& text) { NetworkUI::shared().showFail(text); });
    vm->cancel_->onChange = [weak](Keelbase::MoneyAction::State state) {
        auto self = weak.lock();
        if (self && self->onSending) self->onSending(state == Keelbase::MoneyAction::State::inFlight);
    };
    return vm;
}

bool EXJournalAccountDetailVm::cancel() {
    std::weak_ptr<EXJournalAccountDetailVm> weak = weak_from_this();
    const auto endpoint = AppAPIEndPoint::cancelWithDraw(item.id);
    return cancel_->run<EXVoidModel>(
        endpoint.row(), mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
        [weak](const EXVoidModel&) {
            // Shown before the view model is looked up, so the user sees the result even if the
            // screen has closed.
            NetworkUI::shared().showSuccess(Keelbase::localized("withdraw_tip_didCancelWithdraw"));
            auto self = weak.lock();
            if (self && self->onCancelled) self->onCancelled();
        },
        {});
}

void EXJournalAccountDetailVm::reload(Keelbase::MoneyAction::Answered answered) {
    std::weak_ptr<EXJournalAccountDetailVm> weak = weak_from_this();
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    bag_.insert(mapModel<EXJournalListModel>(service->request(AppAPIEndPoint::transferList(
                                                 item.coinSymbol, sceneKey, std::nullopt, std::nullopt, "1")))
                    .subscribe(
                        [weak, answered](const EXJournalListModel& list) {
                            if (auto self = weak.lock()) {
                                for (const auto& found : list.financeList) {
                                    if (found.id != self->item.id) continue;
                                    // The re-read record replaces the old one whole, so the scene
                                    // text, which the detail's type row shows, is saved and put
                                    // back.
                                    const auto scene = self->item.transactionScene;
                                    self->item = found;
                                    self->item.transactionScene = scene;
                                    if (self->onRecord) self->onRecord();
                                }
                            }
                            // Answered after item is updated, so a mark taken from then on carries
                            // the status just read.
                            answered(true);
                        },
                        [answered](const rx::Error&) { answered(false); }));
}

}  // namespace Tradehall
