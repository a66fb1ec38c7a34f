#pragma once

#include <cstdint>
#include <memory>

#include "tests/journeys/Journey.hpp"

namespace Tradehall {
class EXTaskCenterViewController;
class EXMyRewardsViewController;
class EXNoviceTaskCell;
}  // namespace Tradehall

namespace journey {

inline constexpr const char* kTaskDemo = "demo@trovane.example";

// Logged in, the contracts menu's guide, its account page and that page's
// "Task centre" link: the command "reward_center" lands on the centre, its
// home and task lists loaded.
std::shared_ptr<Tradehall::EXTaskCenterViewController> openTaskCentre(Journey& j);
// The row of task `id`, when shown.
std::shared_ptr<Tradehall::EXNoviceTaskCell> taskRow(const Journey& j, std::int64_t id);
// On the centre: the daily tasks, scrolled to the finished task 11 with its "Collect".
std::shared_ptr<Tradehall::EXNoviceTaskCell> toCollectableTask(Journey& j);
// On the centre: "My rewards", with its withdrawal offered.
std::shared_ptr<Tradehall::EXMyRewardsViewController> openMyRewards(Journey& j);

}  // namespace journey
