#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"
#include "tradehall/fiat/EXBtoCwithDrawModel.hpp"

namespace Tradehall {

// The fiat withdrawal's requests: the currency's balance and limits, the
// chosen bank account, and the withdrawal itself as a money action. A reply
// for a currency the form has left is dropped, and only the latest account
// request lands. A withdrawal whose reply never came may have gone through:
// the currency's balance is asked for again and the action stays held until
// it has come back.
class EXBtoCWithDrawVm : public std::enable_shared_from_this<EXBtoCWithDrawVm> {
public:
    static std::shared_ptr<EXBtoCWithDrawVm> create() { return std::make_shared<EXBtoCWithDrawVm>(); }
    EXBtoCWithDrawVm();

    // The currency the form shows now, read when a reply lands.
    std::function<std::string()> shownSymbol;
    // The currency's balance reply; `withTip` is false for the refresh after a lost withdrawal.
    std::function<void(const EXB2CAccountListModel&, bool withTip)> onBalance;
    // The account to show: the reply, or none when it failed or belongs to another currency.
    std::function<void(const EXBtoCwithDrawAccountListModel&)> onAccount;
    std::function<void()> onWithdrawn;
    // Every change of the withdrawal's state, for the confirm button.
    std::function<void()> onSubmitChange;

    void requestBalance();
    void requestAccount(const std::string& id);
    // Forgets the account request out: the currency changed.
    void dropAccount() { account_.drop(); }

    bool busy() const { return submit_->busy(); }
    // The request is on its way; held by an unknown outcome, the button still takes a tap to say so.
    bool sending() const { return submit_->sending(); }
    // A tap while the withdrawal is held: says so when its outcome is unknown. True when held.
    bool refuseWhileBusy();
    // Sends the withdrawal once; false while one is held.
    bool withdraw(const std::string& symbol, const std::string& bankId, const std::string& amount,
                  const std::string& smsCode, const std::string& googleCode);

private:
    void reloadBalance(Keelbase::MoneyAction::Answered answered);
    std::string shown() const { return shownSymbol ? shownSymbol() : std::string(); }
    // The currency's available balance as a reply gave it.
    void noteBalance(const std::string& symbol, const EXB2CAccountListModel& reply);

    rx::DisposeBag bag_;
    // The currency shown and its available balance, as last loaded.
    std::optional<std::pair<std::string, std::string>> balance_;
    Keelbase::LatestRequest account_;
    std::shared_ptr<Keelbase::MoneyAction> submit_;
};

}  // namespace Tradehall
