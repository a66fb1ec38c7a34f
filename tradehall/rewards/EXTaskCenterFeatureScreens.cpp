#include "tradehall/rewards/EXTaskCenterFeatureScreens.hpp"

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/rewards/EXTaskViewModel.hpp"

namespace Tradehall {

namespace {

// One ask for the entry: the view model that sends it and the one answer it waits for.
struct RewardCenterRequest {
    std::shared_ptr<EXTaskViewModel> vm = EXTaskViewModel::create();
    rx::DisposeBag bag;
};

}  // namespace

std::shared_ptr<void> EXTaskCenterFeatureScreens::requestRewardCenter(std::function<void()> loaded) {
    auto request = std::make_shared<RewardCenterRequest>();
    request->bag.insert(request->vm->wsEventSubject.subscribe([loaded](const EXTaskCenterApiEndpoint& answered) {
        if (answered.name == "rewardCenter" && loaded) loaded();
    }));
    request->vm->requestRewardCenter();
    return request;
}

}  // namespace Tradehall
