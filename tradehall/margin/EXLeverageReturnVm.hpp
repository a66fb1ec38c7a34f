#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"
#include "tradehall/margin/EXLeverModels.hpp"

namespace Tradehall {

// The borrow and repay screen's requests: the pair's margin account, and a
// loan or a repayment sent once as a money action. Only the answer for the
// pair on show lands. A loan or repayment whose reply never came may have
// gone through: the pair's account and, for a repayment, the current loans
// are asked for again, and the action stays held until they have answered.
class EXLeverageReturnVm : public std::enable_shared_from_this<EXLeverageReturnVm> {
public:
    static std::shared_ptr<EXLeverageReturnVm> create() { return std::make_shared<EXLeverageReturnVm>(); }
    EXLeverageReturnVm();

    // The pair on show, as the margin endpoints name it ("BTCUSDT"), read when a reply lands.
    std::function<std::string()> shownSymbol;
    // The loan the form repays, none on a borrow form: what the form is for,
    // not what this run sent, since a hold found again after a restart was
    // sent by the run before.
    std::function<std::string()> shownLoan;
    // The pair's account; `refreshed` when it came after a lost reply.
    std::function<void(const EXLeverCoinBorrowRecord&, bool refreshed)> onPair;
    // The repaid loan as the current loans have it after a lost reply; none once it was repaid whole.
    std::function<void(const std::optional<EXCurrentBorrowListModel>&)> onLoan;
    std::function<void(bool borrowed)> onDone;
    std::function<void()> onSubmitChange;

    void loadPairBalance();
    // What repaying a loan owes: its amount and its interest, at eight decimals.
    static std::string owed(const std::string& oweAmount, const std::string& oweInterest);

    bool busy() const { return submit_->busy(); }
    // On its way; held by an unknown outcome, the button still takes a tap to say so.
    bool sending() const { return submit_->sending(); }
    // A tap while the action is held: says so when its outcome is unknown. True when held.
    bool refuseWhileBusy();
    // Sends the loan of `amount` of `coin` once; false while one is held.
    bool borrow(const std::string& coin, const std::string& amount);
    // Sends the repayment of `amount` on the loan `loanId` once.
    bool repay(const std::string& loanId, const std::string& amount);

private:
    bool send(bool borrowing, const std::string& coin, const std::string& loanId, const std::string& amount);
    void reloadAfterLostReply(Keelbase::MoneyAction::Answered answered);
    std::string shown() const { return shownSymbol ? shownSymbol() : std::string(); }
    void notePair(const std::string& symbol, const EXLeverCoinBorrowRecord& record);

    // The pair shown as last loaded: what it owes marks a loan or a repayment.
    std::optional<EXLeverCoinBorrowRecord> pair_;
    std::shared_ptr<Keelbase::MoneyAction> submit_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
