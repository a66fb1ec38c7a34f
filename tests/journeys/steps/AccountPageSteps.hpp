#pragma once

#include <string>

#include "tests/journeys/Journey.hpp"

namespace journey {

// Taps the contracts tab in the bar.
void openContractsTab(Journey& j);
// From a contract screen asking for one: the agreement, then the success
// card closed. Fails the test when the screen does not ask.
void openContractAccount(Journey& j);
// Logs in as the demo account from the assets tab, then on the contracts tab
// opens the contract account: its balance shows, its opening card closed.
void logInOnTheContractsTab(Journey& j);
// Logged in on the contracts tab: the charge menu's futures guide, its
// account page, then that page's link `link` tapped. False, with the test
// failed, when a step does not show.
bool openAccountPageLink(Journey& j, const std::string& link);

}  // namespace journey
