/*
 * Carries a logged-in journey from the account page into the task centre, then to a finished
 * task's row or the rewards screen. The steps return what they reached and null where they can't
 * go on, so callers check the pointer before using it. The centre has to be in front before its
 * daily tasks or rewards are opened.
 */
#include "tests/journeys/steps/RewardSteps.hpp"

#include "tests/journeys/steps/AccountPageSteps.hpp"
#include "tradehall/rewards/EXMyRewardsViewController.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"
#include "tradehall/rewards/EXTaskListView.hpp"

namespace journey {

std::shared_ptr<Tradehall::EXTaskCenterViewController> openTaskCentre(Journey& j) {
    if (!openAccountPageLink(j, "Task centre")) return nullptr;
    auto centre = j.frontSoon<Tradehall::EXTaskCenterViewController>();
    EXPECT_TRUE(centre) << j.screen();
    if (!centre) return nullptr;
    // A timeout here fails the test but still hands back the centre, whose lists may then be null.
    EXPECT_TRUE(j.waitUntil([&] { return centre->vm->taskHome && centre->vm->allTasklist; })) << j.screen();
    j.settle(1);
    return centre;
}

std::shared_ptr<Tradehall::EXNoviceTaskCell> taskRow(const Journey& j, std::int64_t id) {
    // A cell may hold no task, so taskItem is tested before its id.
    return j.onScreen<Tradehall::EXNoviceTaskCell>([id](const Tradehall::EXNoviceTaskCell& cell) {
        return cell.taskItem && cell.taskItem->id == id && !cell.isHidden();
    });
}

std::shared_ptr<Tradehall::EXNoviceTaskCell> toCollectableTask(Journey& j) {
    j.tap("Daily tasks");
    j.settle(1);
    EXPECT_TRUE(j.showsSoon("Trade spot today")) << j.screen();
    j.drag({187, 350}, {187, 60});
    j.settle(1);
    auto row = taskRow(j, 11);
    EXPECT_TRUE(row) << j.screen();
    return row;
}

std::shared_ptr<Tradehall::EXMyRewardsViewController> openMyRewards(Journey& j) {
    j.tap("My rewards");
    auto rewards = j.frontSoon<Tradehall::EXMyRewardsViewController>();
    EXPECT_TRUE(rewards) << j.screen();
    if (!rewards) return nullptr;
    const auto& header = rewards->mainView()->pagingHeader();
    EXPECT_TRUE(j.waitUntil([&] { return header->withdrawBtn->isEnabled(); })) << j.screen();
    return rewards;
}

}  // namespace journey
