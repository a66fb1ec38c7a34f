#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"

namespace Tradehall {

// What the trade gate asks about before an order, loaded alike by the P2P
// home and a merchant's page: the OTC balance and the user's payment
// methods, for a user logged in, quiet on failure.
class EXOTCWalletLoads {
public:
    std::function<void(const EXOTCAccountListModel&)> onBalance;
    std::function<void(const CommonAryModel&)> onPaymentMethods;

    // The balance asks for the payment methods after it.
    void loadOtcBalance();
    void loadPaymentMethods();

protected:
    EXOTCWalletLoads() = default;
    ~EXOTCWalletLoads() = default;

private:
    // Gone with the view model, so a late reply finds nothing to call.
    std::shared_ptr<EXOTCWalletLoads*> self_ = std::make_shared<EXOTCWalletLoads*>(this);
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
