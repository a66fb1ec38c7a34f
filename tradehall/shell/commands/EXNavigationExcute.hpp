#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "tradehall/shell/commands/EXNavigationHandler.hpp"
#include "tradehall/shell/commands/EXURLRouter.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// What the handlers show besides screens; tests hand in a fake.
class EXNavigationUI {
public:
    virtual ~EXNavigationUI() = default;
    virtual void showFail(const std::string& msg) = 0;
    virtual void showVc(const std::shared_ptr<platform::UIViewController>& controller, double ratio) = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXNavigationUI& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXNavigationUI> install(std::shared_ptr<EXNavigationUI> impl);
};

// A toast on the key window and the presenter's bottom panel.
class KitNavigationUI : public EXNavigationUI {
public:
    void showFail(const std::string& msg) override;
    void showVc(const std::shared_ptr<platform::UIViewController>& controller, double ratio) override;
};

using ScopedNavigationUI = platform::ScopedSeam<EXNavigationUI>;

// The handlers of the command URLs: they work out the target from the query
// and the shell (which modules are tabs, whether the user is logged in) and
// select a tab, push a screen, show a sheet or bring up the login.
class EXNavigationExcute {
public:
    // Installs a fresh router with the three patterns in the shared handler
    // and returns the handler; callers call it right before a builder.
    static EXNavigationHandler& sharedHandler();

    // "vorrelCommand://trade": by "tradeType" exchange, otc, contract or asset.
    static bool handleTrade(const EXURLQuery& query);
    // "vorrelCommand://commonJump": by "action", with "extra" and "title".
    static bool handleCommonJump(const EXURLQuery& query);
    // "vorrelIndoorJump://indoorvc": the screen named by "name", if it is one
    // that may be opened this way.
    static std::shared_ptr<platform::UIViewController> indoorScreen(const EXURLQuery& query);
};

}  // namespace Tradehall
