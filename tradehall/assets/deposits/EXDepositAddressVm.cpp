/*
 * Fetches the deposit address of one chain at a time and reports the outcome through callbacks,
 * ignoring answers that a newer request has overtaken.
 */
#include "tradehall/assets/deposits/EXDepositAddressVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

void EXDepositAddressVm::fetch(const std::string& chain) {
    const auto ticket = request_.begin();
    // Cleared and announced before the request goes out, so the previous chain's address is not on
    // show during the wait.
    clear();
    if (onCleared) onCleared();
    auto request = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getChargeAddress(chain));
    if (auto screen = loadingScreen.lock()) request = withLoadingHud(request, screen);
    std::weak_ptr<EXDepositAddressVm> weak = weak_from_this();
    // The subscription is kept in bag_, a member, so the handlers hold the model weakly; a strong
    // hold could keep it alive through its own bag.
    bag_.insert(mapModel<EXChargeAddressModel>(request).subscribe(
        [weak, ticket](const EXChargeAddressModel& model) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            self->shown = model;
            if (self->onAddress) self->onAddress();
        },
        [weak, ticket](const rx::Error&) {
            auto self = weak.lock();
            // A late failure must not wipe the address of a newer chain. For a current one,
            // onCleared runs before onFailed, and both find shown empty.
            if (!self || !ticket.current()) return;
            self->clear();
            if (self->onCleared) self->onCleared();
            if (self->onFailed) self->onFailed();
        }));
}

void EXDepositAddressVm::askAllowance(const std::string& coin, std::function<void()> landed,
                                      std::function<void()> failed) {
    // The figures received are not handed on: landed is a bare signal and may be empty.
    EXAuthenticManagerTool::getKycRightInfo(
        coin,
        [landed = std::move(landed)](const EXKycUserWithdrawAmountInfo&) {
            if (landed) landed();
        },
        std::move(failed));
}

}  // namespace Tradehall
