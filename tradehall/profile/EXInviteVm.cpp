/*
 * Fetches the invitation posters' addresses and passes the mapped record to the caller's callback.
 */
#include "tradehall/profile/EXInviteVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/profile/EXInviteVC.hpp"

namespace Tradehall {

void EXInviteVm::fetchPosters(std::function<void(const EXInviteFriendModel&)> landed) {
    MapOptions options;
    options.showToast = false;
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getInvitationImgs());
    // An error ends here without a word to the caller, so `landed` may never be called. The
    // subscription is kept in `bag_` and ends with this object.
    mapModel<EXInviteFriendModel>(reply, options)
        .subscribe(
            [landed](const EXInviteFriendModel& model) {
                if (landed) landed(model);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
