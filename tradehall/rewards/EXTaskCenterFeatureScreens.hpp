#pragma once

#include "tradehall/base/core/services/EXTaskCenterScreens.hpp"

namespace Tradehall {

// The task centre's answers to the personal centre.
class EXTaskCenterFeatureScreens final : public EXTaskCenterScreens {
public:
    std::shared_ptr<void> requestRewardCenter(std::function<void()> loaded) override;
};

}  // namespace Tradehall
