/*
 * Loads a margin pair's account and sends a loan or a repayment against it through one money
 * action, which holds off a second send while the first is open. Ordinary successes reach the
 * screen through onDone. When a send's outcome is lost, the action calls the reload here, which
 * fetches the account and, on a repay form, the loan, then tells the action whether those answers
 * came. Account replies for the pair on show are kept in pair_, and the action's mark of what is
 * owed is built from it.
 */
#include "tradehall/margin/EXLeverageReturnVm.hpp"

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

EXLeverageReturnVm::EXLeverageReturnVm()
    // The action is this model's own: its refresh never outlives it.
    // Its concern is the pair's loans, named once the pair is shown.
    : submit_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "leverFinanceBorrow")),
          [this](Keelbase::MoneyAction::Answered answered) { reloadAfterLostReply(std::move(answered)); },
          // What the pair owes of each coin, as last loaded: a loan or a repayment moves it.
          [this](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
              // Until an account has loaded there are no figures, so no mark is given; a mark of
              // zero would claim that nothing is owed.
              if (!pair_) return std::nullopt;
              // The pair is part of the key because one coin can be owed under several pairs: USDT
              // gives "owed:BTCUSDT:USDT" in one and "owed:ETHUSDT:USDT" in another.
              const std::string owed = "owed:" + pair_->symbol + ":";
              Keelbase::MoneyMark mark;
              // An empty balance counts as 0, while text that amountFact can't read leaves its
              // coin out. With BTC at "0.5" and USDT empty, the mark holds 0.5 and 0.
              for (const auto& [coin, text] : {std::pair{pair_->baseCoin, pair_->baseBorrowBalance},
                                               std::pair{pair_->quoteCoin, pair_->quoteBorrowBalance}})
                  if (auto amount = Keelbase::amountFact(text.empty() ? "0" : text)) mark[owed + coin] = *amount;
              // Another pair shown than the one sent: nothing to compare.
              if (mark.empty() || (like && (like->empty() || !mark.contains(like->begin()->first)))) return std::nullopt;
              return mark;
          },
          [](const std::string& text) { NetworkUI::shared().showFail(text); })) {
    // onSubmitChange is looked up at each change, so the screen can set it after the model is
    // built.
    submit_->onChange = [this](Keelbase::MoneyAction::State) {
        if (onSubmitChange) onSubmitChange();
    };
}

// Either part may be empty and then counts as 0: "1.5" with no interest sums to 1.5.
std::string EXLeverageReturnVm::owed(const std::string& oweAmount, const std::string& oweInterest) {
    return Keelbase::stringByAdding(oweAmount.empty() ? "0" : oweAmount, oweInterest.empty() ? "0" : oweInterest, 8);
}

void EXLeverageReturnVm::loadPairBalance() {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    std::weak_ptr<EXLeverageReturnVm> weak = weak_from_this();
    const auto symbol = shown();
    // The constructor could name only the endpoint; here the concern is narrowed to the pair,
    // before the request goes out. Repayments run under this same concern.
    submit_->setConcern(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "leverFinanceBorrow"), symbol));
    // The symbol is read once and used for the concern, the request and the check on the reply, so
    // the three can't disagree. On an error pair_ keeps its last record and onPair isn't called.
    mapModel<EXLeverCoinBorrowRecord>(service->request(AppAPIEndPoint::leverFinanceSymbolInfo(symbol)))
        .subscribe(
            [weak, symbol](const EXLeverCoinBorrowRecord& record) {
                auto self = weak.lock();
                // A pair chosen meanwhile asks again; this answer is the old pair's.
                if (!self || symbol != self->shown()) return;
                // Noted before onPair runs, so whatever the screen does in that callback finds the
                // new figures behind the mark.
                self->notePair(symbol, record);
                if (self->onPair) self->onPair(record, false);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXLeverageReturnVm::notePair(const std::string& symbol, const EXLeverCoinBorrowRecord& record) {
    pair_ = record;
    // The record may not name its pair; the one asked for is it.
    pair_->symbol = symbol;
}

bool EXLeverageReturnVm::refuseWhileBusy() {
    return submit_->refuseWhileHeld();
}

bool EXLeverageReturnVm::borrow(const std::string& coin, const std::string& amount) {
    return send(true, coin, {}, amount);
}

bool EXLeverageReturnVm::repay(const std::string& loanId, const std::string& amount) {
    return send(false, {}, loanId, amount);
}

bool EXLeverageReturnVm::send(bool borrowing, const std::string& coin, const std::string& loanId,
                              const std::string& amount) {
    // Checked before anything is built: the request below is an argument of run, so it is made
    // before run itself is entered.
    if (submit_->refuseWhileHeld()) return false;
    const auto endpoint = borrowing ? AppAPIEndPoint::leverFinanceBorrow(shown(), coin, amount)
                                    : AppAPIEndPoint::leverFinanceReturn(loanId, amount);
    std::weak_ptr<EXLeverageReturnVm> weak = weak_from_this();
    return submit_->run<EXVoidModel>(endpoint.row(),
                                     mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
                                     [weak, borrowing](const EXVoidModel&) {
                                         auto self = weak.lock();
                                         if (self && self->onDone) self->onDone(borrowing);
                                     },
                                     {});
}

void EXLeverageReturnVm::reloadAfterLostReply(Keelbase::MoneyAction::Answered answered) {
    const std::string loanId = shownLoan ? shownLoan() : std::string();
    const bool repaying = !loanId.empty();
    // The count must match the requests made below, since each one reports exactly one part: two
    // for a repayment, one for a loan. A larger count would leave the action waiting for an answer
    // that never comes.
    const auto part = Keelbase::MoneyAction::allOf(repaying ? 2 : 1, std::move(answered));
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXLeverageReturnVm> weak = weak_from_this();
    const auto symbol = shown();
    mapModel<EXLeverCoinBorrowRecord>(service->request(AppAPIEndPoint::leverFinanceSymbolInfo(symbol)))
        .subscribe(
            [weak, part, symbol](const EXLeverCoinBorrowRecord& record) {
                if (auto self = weak.lock(); self && symbol == self->shown()) {
                    self->notePair(symbol, record);
                    if (self->onPair) self->onPair(record, true);
                }
                // Reported even when the pair has changed or the model is gone: the reply did
                // arrive, and skipping this would leave the action's count short.
                part(true);
            },
            [part](const rx::Error&) { part(false); })
        .disposed(bag_);
    // A borrow form has no loan to look up, and its single part is the account request above.
    if (!repaying) return;
    mapModel<EXCurrentBorrowModel>(service->request(
                                       AppAPIEndPoint::leverCurrentBorrow(symbol, std::nullopt, std::nullopt, "1",
                                                                          std::string("100"))))
        .subscribe(
            [weak, part, id = loanId](const EXCurrentBorrowModel& reply) {
                if (auto self = weak.lock(); self && self->onLoan) {
                    const auto& loans = reply.financeList;
                    const auto loan = std::find_if(loans.begin(), loans.end(),
                                                   [&](const EXCurrentBorrowListModel& l) { return l.id == id; });
                    // A loan no longer current was repaid whole.
                    self->onLoan(loan != loans.end() ? std::optional<EXCurrentBorrowListModel>(*loan) : std::nullopt);
                }
                part(true);
            },
            [part](const rx::Error&) { part(false); })
        .disposed(bag_);
}

}  // namespace Tradehall
