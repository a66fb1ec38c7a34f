#pragma once

#include <memory>
#include <string>

#include "tests/journeys/Journey.hpp"

namespace Tradehall {
class EXPosHomeVC;
class EXPosProtocolDetailVC;
}  // namespace Tradehall

namespace journey {

inline constexpr const char* kStakingDemo = "demo@trovane.example";

// Logged in on the contracts tab, its menu's guide, the guide's link to the
// account page, and that page's "Staking" link: the command lands on the
// staking home, with its projects listed.
std::shared_ptr<Tradehall::EXPosHomeVC> openStakingHome(Journey& j);
// From the staking home: a protocol project's detail by its row, once its
// amount field shows.
std::shared_ptr<Tradehall::EXPosProtocolDetailVC> openStakingProject(Journey& j, const std::string& row);
// On a buying project's detail: the amount typed, the rules scrolled to and
// agreed, so that "Apply" takes a tap.
void readyStakingApplication(Journey& j, const std::string& amount);
// The detail's apply button, as shown.
void tapStakingApply(Journey& j);
// The rules agreed to where a reload asks for it again, then apply.
void agreeAndApply(Journey& j);

}  // namespace journey
