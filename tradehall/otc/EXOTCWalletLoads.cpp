/*
 * Loads the OTC balance and the user's payment methods and hands each reply to its callback if one
 * is set. A logged-out user causes no request and no callback, and a failed request is dropped, so
 * the owner keeps whatever it had before.
 */
#include "tradehall/otc/EXOTCWalletLoads.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

void EXOTCWalletLoads::loadOtcBalance() {
    if (!savedLoginToken()) return;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXOTCWalletLoads*> weak = self_;
    mapModel<EXOTCAccountListModel>(service->request(AppAPIEndPoint::financeAccountList()), otcQuietReply())
        .subscribe(
            [weak](const EXOTCAccountListModel& reply) {
                auto self = weak.lock();
                if (self && (*self)->onBalance) (*self)->onBalance(reply);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
    // Started without waiting for the balance reply, so the two callbacks may come in either order
    // and a failed balance does not hold back the payment methods.
    loadPaymentMethods();
}

// Can also be called alone to reload the methods without the balance, and so checks the login
// again.
void EXOTCWalletLoads::loadPaymentMethods() {
    if (!savedLoginToken()) return;
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXOTCWalletLoads*> weak = self_;
    mapModel<CommonAryModel>(service->request(OTCAPIEndPoint::paymentFind(std::string("1"))), otcQuietReply())
        .subscribe(
            [weak](const CommonAryModel& reply) {
                auto self = weak.lock();
                if (self && (*self)->onPaymentMethods) (*self)->onPaymentMethods(reply);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
