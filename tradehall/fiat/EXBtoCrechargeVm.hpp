#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/fiat/EXBtoCrechargeModel.hpp"

namespace Tradehall {

// The fiat deposit's requests: the company account and the balance of the
// currency on show, and the deposit claim as a money action. Only the latest
// company account request lands, and never one of another currency. A claim
// whose reply never came may have gone through: the first page of deposit
// records is asked for, and a record carrying this claim's voucher means it
// did.
class EXBtoCrechargeVm : public std::enable_shared_from_this<EXBtoCrechargeVm> {
public:
    static std::shared_ptr<EXBtoCrechargeVm> create() { return std::make_shared<EXBtoCrechargeVm>(); }
    EXBtoCrechargeVm();

    // The currency and the voucher the form shows now, read when a reply lands.
    std::function<std::string()> shownSymbol;
    std::function<std::string()> shownVoucher;

    std::function<void(const EXCompanyBankInfoModel&)> onBank;
    // The company account could not be read; offered again by the screen.
    std::function<void()> onBankFailed;
    std::function<void(const EXB2CAccountListModel&)> onBalance;
    // The claim went through, by its reply or by the records after a lost one.
    std::function<void()> onDeposited;
    std::function<void(Keelbase::MoneyAction::State)> onSubmitChange;

    void loadBankInfo();
    void loadBalance();

    bool busy() const { return submit_->busy(); }
    // The request is on its way; held by an unknown outcome, the button still takes a tap to say so.
    bool sending() const { return submit_->sending(); }
    // A tap while the claim is held: says so when its outcome is unknown. True when held.
    bool refuseWhileBusy();
    // Sends the claim once; false while one is held.
    bool deposit(const std::string& symbol, const std::string& voucher, const std::string& amount);

private:
    void reloadDeposits(Keelbase::MoneyAction::Answered answered);
    std::string shown() const { return shownSymbol ? shownSymbol() : std::string(); }

    // The vouchers of the deposits the last refresh listed; none before one.
    std::optional<std::vector<std::string>> listedVouchers_;
    rx::DisposeBag bag_;
    Keelbase::LatestRequest bank_;
    std::shared_ptr<Keelbase::MoneyAction> submit_;
};

}  // namespace Tradehall
