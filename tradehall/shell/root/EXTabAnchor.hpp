#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

class TabbarController;

// The installed tab bar: the key window's root, or the only child of the root
// navigation controller; none before the root is up.
std::shared_ptr<TabbarController> installedTabBar();

enum class EXTabAnchorTarget : int { market = 0, contract = 1, fiat = 2, assets = 3, home = 4, transaction = 5 };

// Switches the installed tab bar to a tab by what it holds, so a tab is found
// wherever the module list puts it.
class EXTabAnchor {
public:
    static EXTabAnchor& shared();

    // The tab's screen after the last jump.
    std::shared_ptr<platform::UIViewController> currentViewController;

    void jumpTo(EXTabAnchorTarget target, bool animated, const std::map<std::string, std::string>& params = {});
};

}  // namespace Tradehall
