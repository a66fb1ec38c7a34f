/*
 * Sends the two push requests and turns each reply into plain callbacks. Loading hands on the
 * mapped model or reports the loss, while a change ends in the text value its switch should show,
 * whether it was accepted or refused. Both subscriptions are kept in the object's bag.
 */
#include "tradehall/profile/EXPushSettingVm.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/profile/EXPushSettingVc.hpp"

namespace Tradehall {

void EXPushSettingVm::getSettings(std::function<void(const EXPushSettingModel&)> landed, std::function<void()> lost) {
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::userPushSwitch());
    mapModel<EXPushSettingModel>(reply)
        .subscribe(
            [landed](const EXPushSettingModel& model) {
                if (landed) landed(model);
            },
            [lost](const rx::Error&) {
                if (lost) lost();
            })
        .disposed(bag_);
}

void EXPushSettingVm::save(const std::string& type, bool isOn, std::function<void(const std::string& value)> settle) {
    // The request carries the type alone; isOn only serves to work out the value settled on.
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::saveAppPushUser(type));
    mapModel<EXVoidModel>(reply)
        .subscribe(
            [settle, isOn](const EXVoidModel&) {
                Keelbase::KeelbaseAlert::showSuccess(Keelbase::localized("common_tip_editSuccess"));
                if (settle) settle(isOn ? "1" : "0");
            },
            [settle, isOn](const rx::Error&) {
                // A refusal settles on the opposite of what was asked: turning on and failing
                // gives "0".
                if (settle) settle(isOn ? "0" : "1");
            })
        .disposed(bag_);
}

}  // namespace Tradehall
