#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"

namespace Tradehall {

// One record of the fund journal and the cancel of a withdrawal still
// waiting: a money action held by that withdrawal. A cancel whose reply
// was lost reads the record again from the journal, and the action stays
// held until it has.
class EXJournalAccountDetailVm : public std::enable_shared_from_this<EXJournalAccountDetailVm> {
public:
    static std::shared_ptr<EXJournalAccountDetailVm> create(FinanceItem item, std::string sceneKey);

    // The record as last known; a reload keeps the scene it was opened with.
    FinanceItem item;
    const std::string sceneKey;

    // A withdrawal still waiting to be processed.
    bool cancellable() const { return item.status == "0" && sceneKey == "withdraw"; }
    // A tap on cancel is refused now; held by an unknown outcome it says so again.
    bool refuseWhileHeld() { return cancel_->refuseWhileHeld(); }
    // The cancel's request is on its way: the button takes no tap.
    bool sending() const { return cancel_->sending(); }
    // Sends the cancel once; false, with nothing sent, while it is held.
    bool cancel();

    // The exchange took the cancel; its message is shown already.
    std::function<void()> onCancelled;
    // The record was read again (after a lost cancel).
    std::function<void()> onRecord;
    // The cancel's request went out (true) or is back (false).
    std::function<void(bool sending)> onSending;

    EXJournalAccountDetailVm(FinanceItem item, std::string sceneKey);

private:
    void reload(Keelbase::MoneyAction::Answered answered);

    std::shared_ptr<Keelbase::MoneyAction> cancel_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
