/*
 * Ends the login in one pass: the log-out request is started, the stored login and the swap SDK's
 * account data are cleared whatever its outcome, and two notifications go out last.
 */
#include "tradehall/profile/EXSetVm.hpp"

#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

void EXSetVm::logOut() {
    MapOptions quiet;
    quiet.showToast = false;
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::logOut());
    // Both handlers are empty, so neither an answer nor an error has a say in the steps below.
    mapModel<EXVoidModel>(reply, quiet).subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {});
    UserInfoEntity::sharedInstance()->logout();
    static_cast<void>(platform::UserDefaults::standard().synchronize());
    auto& sdk = Swap::EXSwapPlatformSDK::shared();
    sdk.activeAccount.reset();
    sdk.inviteUrl.reset();
    sdk.resetUSerConfig();
    auto& center = platform::NotificationCenter::defaultCenter();
    // Observers of both events see the status change first, with the SDK's account already reset.
    center.post(AppNotification::userLoginStatus);
    center.post(AppNotification::logOut);
}

}  // namespace Tradehall
