#include "tradehall/rewards/referral/EXReferralVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXContractAgentHomeVm::loadConfig() {
    std::weak_ptr<EXContractAgentHomeVm> weak = weak_from_this();
    bag_.insert(mapModel<EXInvitationConfigModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::inviteConfig()))
                    .subscribe(
                        [weak](const EXInvitationConfigModel& config) {
                            auto self = weak.lock();
                            if (self && self->onConfig) self->onConfig(config);
                        },
                        [](const rx::Error&) {}));
}

void EXContractAgentHomeVm::loadRole(long long uid) {
    std::weak_ptr<EXContractAgentHomeVm> weak = weak_from_this();
    bag_.insert(mapModel<EXAgentStatus>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::contract_agent_role(uid)))
                    .subscribe(
                        [weak](const EXAgentStatus& state) {
                            auto self = weak.lock();
                            if (!self) return;
                            if (self->onRole) self->onRole(state);
                            if (state.status >= 1) self->loadFigures();
                        },
                        [](const rx::Error&) {}));
}

void EXContractAgentHomeVm::loadFigures() {
    std::weak_ptr<EXContractAgentHomeVm> weak = weak_from_this();
    bag_.insert(mapModel<EXAgentContractModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::contract_newAgentInfo()))
                    .subscribe(
                        [weak](const EXAgentContractModel& figures) {
                            auto self = weak.lock();
                            if (self && self->onFigures) self->onFigures(figures);
                        },
                        [](const rx::Error&) {}));
}

void EXInvitationDetailVm::queryPersons() {
    std::weak_ptr<EXInvitationDetailVm> weak = weak_from_this();
    const auto endpoint =
        AppAPIEndPoint::myInvitationPersons(std::to_string(personsCurrentPage), std::to_string(kPageSize));
    bag_.insert(mapModel<EXInvitationPersonsModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint))
                    .subscribe(
                        [weak](const EXInvitationPersonsModel& page) {
                            auto self = weak.lock();
                            if (!self) return;
                            // Only a page that came counts, and it joins the list.
                            ++self->personsCurrentPage;
                            const auto& list = page.invitationList;
                            self->personList.insert(self->personList.end(), list.begin(), list.end());
                            if (self->onPersons) self->onPersons(list.size() < kFullPage);
                        },
                        [weak](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && self->onPersonsFailed) self->onPersonsFailed();
                        }));
}

void EXInvitationDetailVm::queryRewards() {
    std::weak_ptr<EXInvitationDetailVm> weak = weak_from_this();
    const auto endpoint =
        AppAPIEndPoint::myInvitationRewards(std::to_string(rewardsCurrentPage), std::to_string(kPageSize));
    bag_.insert(mapModel<EXInvitationRewardDetailsModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint))
                    .subscribe(
                        [weak](const EXInvitationRewardDetailsModel& page) {
                            auto self = weak.lock();
                            if (!self) return;
                            ++self->rewardsCurrentPage;
                            const auto& list = page.rewardList;
                            self->rewardlist.insert(self->rewardlist.end(), list.begin(), list.end());
                            if (self->onRewards) self->onRewards(list.size() < kFullPage);
                        },
                        [weak](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && self->onRewardsFailed) self->onRewardsFailed();
                        }));
}

}  // namespace Tradehall
