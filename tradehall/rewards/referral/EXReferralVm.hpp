#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/rewards/referral/EXAgentModels.hpp"
#include "tradehall/rewards/referral/EXInvitationModels.hpp"

namespace Tradehall {

// The agent home's requests: the invitation configuration, and for a
// contract agent its role, then, for an agent of a level, its figures.
class EXContractAgentHomeVm : public std::enable_shared_from_this<EXContractAgentHomeVm> {
public:
    static std::shared_ptr<EXContractAgentHomeVm> create() { return std::make_shared<EXContractAgentHomeVm>(); }

    std::function<void(const EXInvitationConfigModel&)> onConfig;
    std::function<void(const EXAgentStatus&)> onRole;
    std::function<void(const EXAgentContractModel&)> onFigures;

    void loadConfig();
    // The role of the user `uid`; an agent's figures follow it.
    void loadRole(long long uid);
    void loadFigures();

private:
    rx::DisposeBag bag_;
};

// The invitees and the rewards paid for them, each list 20 a page: a page
// that came joins its list and moves its count on, a failed one is asked for
// again at the next pull.
class EXInvitationDetailVm : public std::enable_shared_from_this<EXInvitationDetailVm> {
public:
    static constexpr int kPageSize = 20;
    // A page shorter than this is the list's last.
    static constexpr std::size_t kFullPage = 10;
    static std::shared_ptr<EXInvitationDetailVm> create() { return std::make_shared<EXInvitationDetailVm>(); }

    int personsCurrentPage = 1;
    int rewardsCurrentPage = 1;
    std::vector<EXInvitationPerson> personList;
    std::vector<EXInvitationRewardDetail> rewardlist;

    // A page of the list came (`last`: it was short), or it failed.
    std::function<void(bool last)> onPersons;
    std::function<void(bool last)> onRewards;
    std::function<void()> onPersonsFailed;
    std::function<void()> onRewardsFailed;

    void queryPersons();
    void queryRewards();

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
