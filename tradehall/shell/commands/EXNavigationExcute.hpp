#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tradehall/shell/commands/EXNavigationHandler.hpp"
#include "tradehall/shell/commands/EXURLRouter.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// What the handlers show besides screens; an empty hook uses the real one
// (a toast on the key window, the presenter's bottom panel).
struct EXNavigationHooks {
    std::function<void(const std::string& msg)> showFail;
    std::function<void(const std::shared_ptr<platform::UIViewController>& controller, double ratio)> showVc;
};

// The handlers of the command URLs: they work out the target from the query
// and the shell (which modules are tabs, whether the user is logged in) and
// select a tab, push a screen, show a sheet or bring up the login.
class EXNavigationExcute {
public:
    // Installs a fresh router with the three patterns in the shared handler
    // and returns the handler; callers call it right before a builder.
    static EXNavigationHandler& sharedHandler();
    static EXNavigationHooks& hooks();

    // "vorrelCommand://trade": by "tradeType" exchange, otc, contract or asset.
    static bool handleTrade(const EXURLQuery& query);
    // "vorrelCommand://commonJump": by "action", with "extra" and "title".
    static bool handleCommonJump(const EXURLQuery& query);
    // "vorrelIndoorJump://indoorvc": the screen named by "name", if it is one
    // that may be opened this way.
    static std::shared_ptr<platform::UIViewController> indoorScreen(const EXURLQuery& query);
};

}  // namespace Tradehall
