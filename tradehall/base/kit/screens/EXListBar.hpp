#pragma once

#include <memory>
#include <string>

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

// Shows `table` filling `screen` under its list bar titled `title`, the bar
// over it; `source` and `delegate` (the screen) fill and answer the table.
void showListUnderBar(platform::UIView& screen, const std::shared_ptr<platform::UITableView>& table,
                      const std::shared_ptr<EXNavigation>& bar, const std::string& title,
                      const std::shared_ptr<platform::UITableViewDataSource>& source,
                      const std::shared_ptr<platform::UITableViewDelegate>& delegate);

}  // namespace Tradehall
