/*
 * Asks the server for the about list and hands its entries to the caller unchanged; on an error
 * the callback is not called.
 */
#include "tradehall/profile/EXAboutUsVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXAboutUsVm::fetchAbout(std::function<void(const platform::Value::Array& list)> landed) {
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getAbout());
    // The bag is a member, so the subscription ends with this model at the latest.
    mapModel<CommonAryModel>(reply)
        .subscribe(
            [landed](const CommonAryModel& model) {
                if (landed) landed(model.dictAry);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
