#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tests/journeys/Journey.hpp"

namespace Swap {
class EXContractMenuItemView;
}

namespace journey {

// Whether the web page in front finished loading with `title`.
bool webPageShowing(Journey& j, const std::string& title);
// The contract function menu's futures guide item, in the language shown;
// none while the menu is closed.
std::shared_ptr<Swap::EXContractMenuItemView> futuresGuideItem(const Journey& j);
// Logged in on the contracts tab: the charge menu's futures guide, its
// account page, then that page's link `link` tapped. False, with the test
// failed, when a step does not show.
bool openAccountPageLink(Journey& j, const std::string& link);
// As `openAccountPageLink`, already logged in on the contracts tab;
// `beforeLink` runs once the account page shows, before its link is tapped.
bool followAccountPageLink(Journey& j, const std::string& link, const std::function<void()>& beforeLink = {});

}  // namespace journey
