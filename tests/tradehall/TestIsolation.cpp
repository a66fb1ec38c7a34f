#include <gtest/gtest.h>

#include <memory>

#include "keelbase/foundation/LocalizedText.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/shell/startup/ShellReset.hpp"
#include "tradehall/navigation/EXScreenNavigator.hpp"
#include "tradehall/shell/commands/EXNavigationHandler.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"
#include "tradehall/shell/startup/ShellScreenNavigator.hpp"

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

// Screens read their texts and navigate through seams the shell hands in at
// start-up; every test runs with the shell's answers unless it hands in its own.
class ShellSeamsListener : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        navigator_ =
            std::make_unique<Tradehall::ScopedScreenNavigator>(std::make_shared<Tradehall::ShellScreenNavigator>());
    }
    void OnTestProgramEnd(const testing::UnitTest&) override { navigator_.reset(); }

    std::unique_ptr<Tradehall::ScopedScreenNavigator> navigator_;
};

// Installed before main runs; the shared test main adds its own listener after.
const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ShellSeamsListener);
    testing::UnitTest::GetInstance()->listeners().Append(new ShellIsolationListener);
    // The kit's texts belong to each test's own run, as they do to the program's.
    testsupport::onEachTestStart([] {
        Keelbase::setTextSource(std::make_shared<testsupport::FunctionTexts>(
            [](const std::string& key) { return Tradehall::LanguageTools::getString(key); }));
    });
    return true;
}();

}  // namespace
