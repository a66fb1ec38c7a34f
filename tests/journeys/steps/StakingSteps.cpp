/*
 * Leads a journey to the staking home, into one project's detail and through its application. The
 * steps build on each other: the home lists the projects, a row opens the detail, and
 * readyStakingApplication types the amount and agrees to the rules before tapStakingApply. The
 * apply steps look the detail up again as the front screen, so it has to be in front when they are
 * called.
 */
#include "tests/journeys/steps/StakingSteps.hpp"

#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/steps/AccountPageSteps.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"
#include "tradehall/staking/EXPosProtocolDetailVC.hpp"

namespace journey {

namespace {

double area(const platform::CGRect& r) {
    return r.size.width * r.size.height;
}

}  // namespace

std::shared_ptr<Tradehall::EXPosHomeVC> openStakingHome(Journey& j) {
    if (!openAccountPageLink(j, "Staking")) return nullptr;
    auto home = j.frontSoon<Tradehall::EXPosHomeVC>();
    EXPECT_TRUE(home) << j.screen();
    if (!home) return nullptr;
    // The screen can be in front before its projects have arrived, and a row can't be tapped until
    // then.
    EXPECT_TRUE(j.waitUntil([&] { return !home->allDatas.empty(); })) << j.screen();
    j.settle(1);
    return home;
}

std::shared_ptr<Tradehall::EXPosProtocolDetailVC> openStakingProject(Journey& j, const std::string& row) {
    j.tap(row);
    auto detail = j.frontSoon<Tradehall::EXPosProtocolDetailVC>();
    EXPECT_TRUE(detail) << j.screen();
    if (!detail) return nullptr;
    EXPECT_TRUE(j.showsFieldSoon("Amount to lock")) << j.screen();
    return detail;
}

void readyStakingApplication(Journey& j, const std::string& amount) {
    j.fill("Amount to lock", amount);
    const platform::CGPoint middle{187, 600};
    // Each drag moves the page up by 450 points, from y 600 to y 150, to bring the rules below the
    // form into view.
    j.drag(middle, {187, 150});
    j.drag(middle, {187, 150});
    j.settle(1);
    ASSERT_TRUE(j.showsSoon("I have read and agree to the staking rules")) << j.screen();
    j.tap("I have read and agree to the staking rules");
}

void agreeAndApply(Journey& j) {
    auto detail = j.front<Tradehall::EXPosProtocolDetailVC>();
    ASSERT_TRUE(detail && detail->detailView->footer()) << j.screen();
    // A reloaded detail has a new footer, not yet agreed to.
    if (detail->detailView->footer()->protocolButton->isSelected()) j.tap("I have read and agree to the staking rules");
    tapStakingApply(j);
}

void tapStakingApply(Journey& j) {
    auto detail = j.front<Tradehall::EXPosProtocolDetailVC>();
    ASSERT_TRUE(detail && detail->detailView->footer()) << j.screen();
    const auto& button = *detail->detailView->footer()->agreeButton;
    // A detail opened anew shows its top: the button lies below, up a drag or two.
    for (int i = 0; i < 2 && area(shownFrame(button)) <= 0; ++i) {
        // An empty shown frame means that no part of the button can be tapped yet. The loop ends
        // as soon as some of it shows.
        j.drag({187, 600}, {187, 150});
        j.settle(1);
    }
    j.tap(button);
}

}  // namespace journey
