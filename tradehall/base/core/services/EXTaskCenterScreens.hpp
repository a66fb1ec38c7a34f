#pragma once

#include <functional>
#include <memory>

#include "platform/core/Seam.hpp"

namespace Tradehall {

// What the personal centre asks of the task centre: its reward-centre entry.
// The shell hands in the task centre's; a call before it does stops the run.
class EXTaskCenterScreens {
public:
    virtual ~EXTaskCenterScreens() = default;
    // Asks for the reward centre's entry; `loaded` runs once it is in the
    // application's configuration (`EXAppConfigManager::rewardModel`), and
    // nothing runs when it fails. The request lives as long as what this
    // returns is held.
    [[nodiscard]] virtual std::shared_ptr<void> requestRewardCenter(std::function<void()> loaded) = 0;

    static EXTaskCenterScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXTaskCenterScreens> install(std::shared_ptr<EXTaskCenterScreens> impl);
};

using ScopedTaskCenterScreens = platform::ScopedSeam<EXTaskCenterScreens>;

}  // namespace Tradehall
