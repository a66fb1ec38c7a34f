#pragma once

#include "tests/journeys/Journey.hpp"

namespace journey {

// Back to the tabs, then the home bar's profile, its settings and their
// logout confirmed; ends logged out on the tabs.
void logOutFromHome(Journey& j);

}  // namespace journey
