#include <gtest/gtest.h>

#include "tests/tradehall/shell/startup/ShellReset.hpp"
#include "tradehall/shell/commands/EXNavigationHandler.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"

namespace {

// After every test the shell's shared objects go back to empty, as the
// start-up fixtures leave them: a screen the tab anchor or the router still
// holds would live on into later tests and keep answering their
// notifications (the first live screen puts up the offline placeholder).
class ShellIsolationListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        Tradehall::EXTabAnchor::shared().currentViewController = nullptr;
        Tradehall::EXRouterHandler::shared().lastVc = nullptr;
        Tradehall::EXNavigationHandler::shared().navigator.reset();
        startuptest::resetShell();
    }
};

// Installed before main runs; the shared test main adds its own listener after.
const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ShellIsolationListener);
    return true;
}();

}  // namespace
