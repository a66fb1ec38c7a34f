#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"

namespace Tradehall {

// The cancel of a waiting fiat deposit or withdrawal, as a money action. A
// cancel whose reply never came may have gone through: the journal's first
// page is asked for again, the entry as it stands now is handed back, and
// the cancel stays held until that page has come.
class EXBTwoCJournalDetailVm : public std::enable_shared_from_this<EXBTwoCJournalDetailVm> {
public:
    static std::shared_ptr<EXBTwoCJournalDetailVm> create() { return std::make_shared<EXBTwoCJournalDetailVm>(); }

    // The entry the screen shows: its cancel is held while an earlier one's
    // outcome is unknown, whichever screen sent it.
    void open(const FinanceItem& entry, bool withdraw);

    std::function<void()> onCancelled;
    // The entry as the records have it after a lost cancel.
    std::function<void(const FinanceItem&)> onEntry;
    std::function<void(Keelbase::MoneyAction::State)> onCancelChange;

    bool busy() const { return cancel_->busy(); }
    // The cancel is on its way; held by an unknown outcome, the button still takes a tap to say so.
    bool sending() const { return cancel_->sending(); }
    // A tap while the cancel is held: says so when its outcome is unknown. True when held.
    bool refuseWhileBusy();
    // Sends the cancel of the entry once; false while one is held.
    bool cancel();

private:
    void reloadEntry(Keelbase::MoneyAction::Answered answered);

    FinanceItem entry_;
    bool withdraw_ = false;
    std::shared_ptr<Keelbase::MoneyAction> cancel_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
