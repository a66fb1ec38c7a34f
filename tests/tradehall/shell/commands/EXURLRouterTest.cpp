/*
 * Pins down how the router matches, refuses and parses URLs. A pattern is registered with handle,
 * and open then reports whether a handler took the URL, passing it the parsed query. The static
 * queryParameters is tested alone for its unescaping rules. Screens come from viewController, a
 * separate lookup that the last test keeps apart from open.
 */
#include "tradehall/shell/commands/EXURLRouter.hpp"

#include <gtest/gtest.h>

#include "platform/ui/UIViewController.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"

namespace Tradehall {
namespace {

TEST(EXURLRouterTest, MatchesSchemeHostAndPathExactlyWhateverTheQuery) {
    auto router = EXURLRouter::create();
    std::vector<EXURLQuery> seen;
    ASSERT_TRUE(router->handle("vorrelCommand://trade", [&](const EXURLQuery& q) {
        seen.push_back(q);
        return true;
    }));
    struct Case {
        std::string url;
        bool handled;
    };
    const std::vector<Case> cases{
        {"vorrelCommand://trade", true},
        {"vorrelCommand://trade?", true},
        {"vorrelCommand://trade?symbol=btcusdt&action=buy", true},
        {"vorrelCommand://trade#top", true},
        // The scheme word is matched as written.
        {"vorrelcommand://trade?symbol=x", false},
        {"VORRELCOMMAND://trade", false},
        {"vorrelCommand://trades?symbol=x", false},
        {"vorrelCommand://trade/?symbol=x", false},
        {"vorrelCommand://trade/more", false},
        {"vorrelCommand://commonJump?action=web", false},
        {"://trade", false},
        {"vorrelCommand://[bad", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(router->open(c.url), c.handled) << c.url;
    // Only the first four cases match, the bare "?" and the "#top" fragment included. The third
    // case is therefore seen[2], the one whose parameters are checked.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], (EXURLQuery{{"symbol", "btcusdt"}, {"action", "buy"}}));
}

TEST(EXURLRouterTest, PatternsWithAQueryOrNoSchemeAreRefused) {
    auto router = EXURLRouter::create();
    auto yes = [](const EXURLQuery&) { return true; };
    EXPECT_FALSE(router->handle("vorrelCommand://trade?x=1", yes));
    EXPECT_FALSE(router->handle("trade", yes));
    EXPECT_FALSE(router->handle("vorrelCommand://[x", yes));
    EXPECT_FALSE(router->handle("vorrelCommand://trade", nullptr));
    // The plain URL stays unhandled, which shows that neither the pattern with "?x=1" nor the null
    // handler left an entry behind.
    EXPECT_FALSE(router->open("vorrelCommand://trade"));
}

TEST(EXURLRouterTest, QueryParametersAreUnescapedAndKeepLastRepeat) {
    struct Case {
        std::string url;
        EXURLQuery query;
    };
    // A key without "=" gets an empty value, and "+" stays a plus sign instead of turning into a
    // space. The bytes E4 BA A4 decode together as UTF-8 into the single character U+4EA4. Text
    // that is no URL gives an empty map.
    const std::vector<Case> cases{
        {"a://b", {}},
        {"a://b?", {}},
        {"a://b?x=1&y=&z", {{"x", "1"}, {"y", ""}, {"z", ""}}},
        {"a://b?extra=a%26b%3Dc%20d&title=%E4%BA%A4", {{"extra", "a&b=c d"}, {"title", "\u4ea4"}}},
        {"a://b?x=1&x=2", {{"x", "2"}}},
        {"a://b?plus=a+b", {{"plus", "a+b"}}},
        {"not a url at all ::", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(EXURLRouter::queryParameters(c.url), c.query) << c.url;
}

TEST(EXURLRouterTest, IndoorScreenFactoryMakesOnlyTheGoogleBinding) {
    auto& handler = EXNavigationExcute::sharedHandler();
    ASSERT_TRUE(handler.navigator);
    // This reference borrows the router owned by navigator, so the reset has to remain the last
    // step.
    const auto& router = *handler.navigator;
    EXPECT_TRUE(std::dynamic_pointer_cast<EXGoogleBindingVC>(
        router.viewController("vorrelIndoorJump://indoorvc?name=EXGoogleBindingVC")));
    // No screen results from an unknown name, a missing name, a name in other casing, or the right
    // name under another URL.
    for (const auto* url :
         {"vorrelIndoorJump://indoorvc?name=EXMEVC", "vorrelIndoorJump://indoorvc",
          "vorrelIndoorJump://indoorvc?name=exgooglebindingvc", "vorrelCommand://trade?name=EXGoogleBindingVC"})
        EXPECT_EQ(router.viewController(url), nullptr) << url;
    // The factory is no open handler, and the handlers make no screens.
    EXPECT_FALSE(router.open("vorrelIndoorJump://indoorvc?name=EXGoogleBindingVC"));
    EXPECT_TRUE(router.open("vorrelCommand://trade"));
    handler.navigator.reset();
}

}  // namespace
}  // namespace Tradehall
