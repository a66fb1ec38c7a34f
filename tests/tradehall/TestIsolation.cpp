#include <gtest/gtest.h>

#include <memory>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "tests/support/FakePages.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/navigation/EXScreenNavigator.hpp"
#include "tradehall/shell/startup/ShellScreenNavigator.hpp"

namespace {

// Screens read their texts and navigate through seams the shell hands in at
// start-up; every test runs with the shell's answers unless it hands in its
// own. Handed into each test's own context, so they end with the test.
struct ShellSeamsOfEachTest {
    Keelbase::ScopedTextSource texts{std::make_shared<testsupport::FunctionTexts>(
        [](const std::string& key) { return Tradehall::LanguageTools::getString(key); })};
    Tradehall::ScopedScreenNavigator navigator{std::make_shared<Tradehall::ShellScreenNavigator>()};
};

const bool installed = [] {
    testsupport::atEachTestStart([] {
        platform::AppContext::current().get<ShellSeamsOfEachTest>();
        // Screens' own rules run on the test's page engine; the pages
        // themselves are drawn by the real one in the journeys.
        testsupport::useFakePages();
    });
    return true;
}();

}  // namespace
