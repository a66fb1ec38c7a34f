#pragma once

#include <memory>

#include "tradehall/home/page/EXHomepageVm.hpp"

namespace Tradehall {

class TabbarController;

// The four tab screens, their attributes and the bar (the delegate's
// makeTabBarController), each screen handed the stores and services of
// this run.
std::shared_ptr<TabbarController> makeTabBarController();

// The home page's stores and services as this run holds them.
EXHomepageManagers homepageManagersOfThisRun();

}  // namespace Tradehall
