#include "tradehall/profile/EXAboutUsVm.hpp"

#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"

namespace Tradehall {

void EXAboutUsVm::fetchAbout(std::function<void(const platform::Value::Array& list)> landed) {
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getAbout());
    mapModel<CommonAryModel>(reply)
        .subscribe(
            [landed](const CommonAryModel& model) {
                if (landed) landed(model.dictAry);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
