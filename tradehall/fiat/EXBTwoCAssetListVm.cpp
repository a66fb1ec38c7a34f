/*
 * Sends the fiat balance request and passes each decoded reply to onBalance, provided the model
 * still exists and a handler is set. A failed request calls no handler, so the page keeps the
 * balances it already shows.
 */
#include "tradehall/fiat/EXBTwoCAssetListVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXBTwoCAssetListVm::requestBalance() {
    std::weak_ptr<EXBTwoCAssetListVm> weak = weak_from_this();
    mapModel<EXB2CAccountListModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::b2cBalance("")))
        .subscribe(
            [weak](const EXB2CAccountListModel& reply) {
                auto self = weak.lock();
                if (self && self->onBalance) self->onBalance(reply);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
