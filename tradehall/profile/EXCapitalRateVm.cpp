/*
 * Sends the fee-deduction status and, once it is accepted, records it in the local mirror and the
 * shared banner before telling the caller. A failure leaves both as they were and reports false.
 */
#include "tradehall/profile/EXCapitalRateVm.hpp"

#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

void EXCapitalRateVm::updateFeeStatus(bool on, std::function<void(bool accepted)> done) {
    const std::string status = on ? "1" : "0";
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::updatePcTradeFeeStatus(status));
    mapModel<EXVoidModel>(reply)
        .subscribe(
            [on, status, done](const EXVoidModel&) {
                // Both stores are updated before done runs, so a caller that reads them from its
                // callback finds the new status.
                XUserDefault::setRateFlag(on);
                EXHomePageService::personBanner().fee_trade_status = status;
                if (done) done(true);
            },
            [done](const rx::Error&) {
                if (done) done(false);
            })
        .disposed(bag_);
}

}  // namespace Tradehall
