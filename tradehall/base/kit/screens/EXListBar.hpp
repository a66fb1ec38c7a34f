#pragma once

#include <memory>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace Tradehall {

// The bar of a screen that is one list: untitled until the screen names it,
// on the theme's background, its large title following `table`. Made once
// into `slot`, which the screen keeps.
const std::shared_ptr<EXNavigation>& listBarFor(std::shared_ptr<EXNavigation>& slot,
                                                const std::shared_ptr<platform::UITableView>& table,
                                                const std::shared_ptr<platform::UIViewController>& screen);

// The plain table such a screen shows: the theme's background, no separators.
std::shared_ptr<platform::UITableView> plainListTable();

}  // namespace Tradehall
