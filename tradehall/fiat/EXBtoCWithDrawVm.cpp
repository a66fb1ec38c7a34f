/*
 * Runs the network side of a fiat withdrawal form: it loads the currency's balance, looks up a
 * bank account and sends the withdrawal as a money action. Reply handlers hold the model weakly
 * and compare the form's state at landing time with the state at sending time. Balance replies
 * also fill balance_, which the money action reads back as its mark. When that action asks for a
 * refresh, reloadBalance fetches the balance and reports through answered whether a reply came.
 */
#include "tradehall/fiat/EXBtoCWithDrawVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// The lambdas capture this directly because weak_from_this() is still empty while the constructor
// runs.
EXBtoCWithDrawVm::EXBtoCWithDrawVm()
    // The action is this model's own: its refresh never outlives it.
    : submit_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "fiatWithdraw")),
          [this](Keelbase::MoneyAction::Answered answered) { reloadBalance(std::move(answered)); },
          // The currency's fiat balance as last loaded: a withdrawal takes it out at once.
          [this](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
              // Without a loaded balance there is no mark to give.
              if (!balance_) return std::nullopt;
              // With balance_ holding EUR and 120.5, the mark has the single entry "fiat:EUR" =
              // 120.5. If like only has "fiat:USD", the result is empty.
              Keelbase::MoneyMark mark{{"fiat:" + balance_->first, balance_->second}};
              // Another currency shown than the one sent: nothing to compare.
              if (like && !like->contains(mark.begin()->first)) return std::nullopt;
              return mark;
          },
          [](const std::string& text) { NetworkUI::shared().showFail(text); })) {
    // onSubmitChange is looked up at each change, so the form may set it after construction.
    submit_->onChange = [this](Keelbase::MoneyAction::State) {
        if (onSubmitChange) onSubmitChange();
    };
}

void EXBtoCWithDrawVm::requestBalance() {
    const auto symbol = shown();
    std::weak_ptr<EXBtoCWithDrawVm> weak = weak_from_this();
    mapModel<EXB2CAccountListModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::b2cBalance(symbol)))
        .subscribe(
            [weak, symbol](const EXB2CAccountListModel& reply) {
                auto self = weak.lock();
                // A reply for a currency the form has left is dropped.
                if (!self || self->shown() != symbol) return;
                // Stored before the callback, so code run from onBalance already finds the new
                // balance_.
                self->noteBalance(symbol, reply);
                if (self->onBalance) self->onBalance(reply, true);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXBtoCWithDrawVm::requestAccount(const std::string& id) {
    std::weak_ptr<EXBtoCWithDrawVm> weak = weak_from_this();
    const auto ticket = account_.begin();
    // A failure raises no toast here; the form learns of it through the empty account passed on
    // below.
    MapOptions quiet;
    quiet.showToast = false;
    mapModel<EXBtoCwithDrawAccountListModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getUserBank(id)), quiet)
        .subscribe(
            [weak, ticket](const EXBtoCwithDrawAccountListModel& reply) {
                auto self = weak.lock();
                if (!self || !ticket.current() || !self->onAccount) return;
                // An account of another currency is none for this form.
                const bool usable = !reply.id.empty() && (reply.symbol.empty() || reply.symbol == self->shown());
                // With EUR shown, a reply with an id and symbol USD becomes an empty account,
                // while one with an id and no symbol is accepted.
                self->onAccount(usable ? reply : EXBtoCwithDrawAccountListModel{});
            },
            [weak, ticket](const rx::Error&) {
                auto self = weak.lock();
                // The ticket is checked on errors too, so a late failure of an earlier lookup
                // can't blank the account of a newer one.
                if (self && ticket.current() && self->onAccount) self->onAccount({});
            })
        .disposed(bag_);
}

void EXBtoCWithDrawVm::noteBalance(const std::string& symbol, const EXB2CAccountListModel& reply) {
    const auto available = Keelbase::amountFact(reply.getCoinMapWithCoinSymbol(symbol).normalBalance);
    // When amountFact gives no value the former pair stays. Symbol and amount are kept together,
    // so an old amount still names its own currency.
    if (available) balance_ = std::pair{symbol, *available};
}

bool EXBtoCWithDrawVm::refuseWhileBusy() {
    return submit_->refuseWhileHeld();
}

bool EXBtoCWithDrawVm::withdraw(const std::string& symbol, const std::string& bankId, const std::string& amount,
                                const std::string& smsCode, const std::string& googleCode) {
    std::weak_ptr<EXBtoCWithDrawVm> weak = weak_from_this();
    const auto endpoint = AppAPIEndPoint::fiatWithdraw(symbol, bankId, amount, smsCode, googleCode);
    return submit_->run<EXVoidModel>(endpoint.row(),
                                     mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
                                     [weak](const EXVoidModel&) {
                                         auto self = weak.lock();
                                         if (self && self->onWithdrawn) self->onWithdrawn();
                                     },
                                     {});
}

void EXBtoCWithDrawVm::reloadBalance(Keelbase::MoneyAction::Answered answered) {
    // Without the loading cover, which would hide the message that the outcome is unknown.
    NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
    std::weak_ptr<EXBtoCWithDrawVm> weak = weak_from_this();
    const auto symbol = shown();
    mapModel<EXB2CAccountListModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::b2cBalance(symbol)))
        .subscribe(
            [weak, symbol, answered](const EXB2CAccountListModel& reply) {
                auto self = weak.lock();
                if (self && self->shown() == symbol) {
                    self->noteBalance(symbol, reply);
                    if (self->onBalance) self->onBalance(reply, false);
                }
                // Called even if the model is gone or the form shows another currency: only the
                // display depends on those, while the held action needs its answer either way.
                answered(true);
            },
            [answered](const rx::Error&) { answered(false); })
        .disposed(bag_);
}

}  // namespace Tradehall
