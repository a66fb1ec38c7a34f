/*
 * Reads the user's record anew and saves a changed nickname, with UserInfoEntity as the state both
 * share. A nickname reaches the store only after the server has accepted it, and the caller hears
 * of success after that.
 */
#include "tradehall/profile/EXMyInfoVm.hpp"

#include <iostream>

#include "keelbase/net/RequestOutcome.hpp"
#include "platform/core/Log.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

void EXMyInfoVm::refreshUser(std::function<void()> done, std::function<void()> lost) {
    NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
    // The error text is dropped; `lost` tells only that the load failed.
    UserInfoEntity::sharedInstance()->getUserInfo(std::move(done), [lost](const std::string&) {
        if (lost) lost();
    });
}

void EXMyInfoVm::saveNickname(const std::string& nickname, std::function<void()> saved,
                              std::function<void(const std::string& message)> refused) {
    MapOptions options;
    // The message goes to `refused`, which shows it in place, so the toast is turned off to avoid
    // telling it twice.
    options.showToast = false;
    options.errorCallback = [refused](const std::string& message) {
        platform::log(platform::LogLevel::Debug, "nickname refused: " + message);
        if (refused) refused(message);
    };
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::updateNickname(nickname));
    mapModel<EXVoidModel>(reply, options)
        .subscribe(
            [nickname, saved](const EXVoidModel&) {
                // The store is updated before `saved` runs, because the view rebuilds its rows
                // from the store inside that callback.
                UserInfoEntity::sharedInstance()->nickName = nickname;
                UserInfoEntity::setTmpDict();
                if (saved) saved();
            },
            [refused](const rx::Error& error) {
                // A refusal is told by its callback; a lost reply would leave
                // the sheet silent. Saving the same name again is harmless.
                if (!Keelbase::outcomeUnknown(error)) return;
                // Reached only when the outcome is unknown; without the check above, a refusal
                // would reach `refused` a second time.
                if (refused) refused(LanguageTools::getString("common_tip_networkDisconnect"));
            })
        .disposed(bag_);
}

}  // namespace Tradehall
