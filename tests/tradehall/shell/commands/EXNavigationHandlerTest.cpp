/*
 * Checks that command URLs are built with fixed keys and reach a router handler with their values
 * unchanged. The fixture puts a recording router into the process-wide handler, so a call such as
 * openSpotTrade runs the whole path: build the URL, match it, unescape the query, store the
 * pattern and map in seen. The plain tests replace or clear that same shared state themselves. The
 * last test covers the table of jump keys and needs no router.
 */
#include "tradehall/shell/commands/EXNavigationHandler.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tradehall/base/kit/navigation/EXCommonJumpAction.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"

namespace Tradehall {
namespace {

// A router that records what each pattern received.
class RecordingHandler : public testing::Test {
protected:
    // Both handlers write to this fixture's seen list through the captured this. The pattern
    // pointer is captured by value because the loop variable is gone by the time a URL is opened.
    void SetUp() override {
        auto router = EXURLRouter::create();
        for (const auto* pattern : {EXNavigationHandler::kTradePattern, EXNavigationHandler::kCommonJumpPattern})
            router->handle(pattern, [this, pattern](const EXURLQuery& q) {
                seen.emplace_back(pattern, q);
                return true;
            });
        EXNavigationHandler::shared().navigator = router;
    }
    // The shared handler outlives each fixture, so the router must be dropped here; left in place,
    // its callbacks would point at a destroyed seen list.
    void TearDown() override { EXNavigationHandler::shared().navigator.reset(); }

    std::vector<std::pair<std::string, EXURLQuery>> seen;
};

// Compares whole strings, so key order counts as well as content. Contracts carry contractId in
// place of symbol, assets carry neither, and empty values still write their key, as in
// "extra=&title=".
TEST_F(RecordingHandler, BuildersWriteTheirKeysInOrder) {
    struct Case {
        std::string url;
        std::string expected;
    };
    using H = EXNavigationHandler;
    const std::vector<Case> cases{
        {H::spotTradeURL("btcusdt", "buy"), "vorrelCommand://trade?symbol=btcusdt&action=buy&tradeType=exchange"},
        {H::otcTradeURL("USDT", "sell"), "vorrelCommand://trade?symbol=USDT&action=sell&tradeType=otc"},
        {H::contractTradeURL("12", "buy"), "vorrelCommand://trade?contractId=12&action=buy&tradeType=contract"},
        {H::assetsURL("leverage"), "vorrelCommand://trade?action=leverage&tradeType=asset"},
        {H::commonJumpURL("appSearch", "", ""), "vorrelCommand://commonJump?action=appSearch&extra=&title="},
    };
    for (const auto& c : cases) EXPECT_EQ(c.url, c.expected);
}

TEST_F(RecordingHandler, ValuesWithQuerySeparatorsArriveWhole) {
    // Unescaped, "&" and "=" would split these values and add or replace keys.
    struct Case {
        std::function<void()> open;
        std::string pattern;
        EXURLQuery query;
    };
    auto& h = EXNavigationHandler::shared();
    // Holds a character for each way a value could be damaged. The "#" would start a fragment, and
    // the literal "%20" must come back as three characters, not a space, so "%" itself has to be
    // escaped. The already escaped extra value in the last case checks the same thing: exactly one
    // layer is removed.
    const std::string tricky = "a&tradeType=otc&b=c d#e%20+/?";
    const std::vector<Case> cases{
        {[&] { h.openSpotTrade(tricky, "buy&x=1"); },
         EXNavigationHandler::kTradePattern,
         {{"symbol", tricky}, {"action", "buy&x=1"}, {"tradeType", "exchange"}}},
        {[&] { h.openOtcTrade("USDT", tricky); },
         EXNavigationHandler::kTradePattern,
         {{"symbol", "USDT"}, {"action", tricky}, {"tradeType", "otc"}}},
        {[&] { h.openContractTrade(tricky, ""); },
         EXNavigationHandler::kTradePattern,
         {{"contractId", tricky}, {"action", ""}, {"tradeType", "contract"}}},
        {[&] { h.openAssets(tricky); },
         EXNavigationHandler::kTradePattern,
         {{"action", tricky}, {"tradeType", "asset"}}},
        {[&] { h.openCommonJump("web", "https%3A%2F%2Fx.io%2F%3Fa%3D1", "T&title=x"); },
         EXNavigationHandler::kCommonJumpPattern,
         {{"action", "web"}, {"extra", "https%3A%2F%2Fx.io%2F%3Fa%3D1"}, {"title", "T&title=x"}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].open();
        // Stops the test before seen[i] could be read out of range, and proves that each call was
        // delivered once, before it returned.
        ASSERT_EQ(seen.size(), i + 1);
        EXPECT_EQ(seen[i].first, cases[i].pattern) << i;
        EXPECT_EQ(seen[i].second, cases[i].query) << i;
    }
}

TEST(EXNavigationHandlerTest, BuildersDoNothingWithoutARouter) {
    auto& h = EXNavigationHandler::shared();
    h.navigator.reset();
    h.openSpotTrade("btcusdt", "buy");
    h.openCommonJump("reward_center", "", "");
    EXPECT_EQ(h.navigator, nullptr);
}

TEST(EXNavigationHandlerTest, SharedHandlerInstallsAFreshRouterEachCall) {
    auto& first = EXNavigationExcute::sharedHandler();
    // The copy keeps the old router alive after the second call replaces it. Since first and
    // second are one object, first.navigator could no longer supply the old pointer for
    // comparison.
    auto router = first.navigator;
    ASSERT_TRUE(router);
    router->handle("x://y", [](const EXURLQuery&) { return true; });
    auto& second = EXNavigationExcute::sharedHandler();
    EXPECT_EQ(&first, &second);
    EXPECT_NE(second.navigator, router);
    EXPECT_FALSE(second.navigator->open("x://y"));
    EXPECT_TRUE(second.navigator->open("vorrelCommand://commonJump"));
    second.navigator.reset();
}

// The keys travel in pages and pushes, so each must name its own action and
// come back as it went; a few are pinned where peers send them by number.
TEST(EXCommonJumpActionTest, ThirtyTwoKeysInTheirOrderRoundTrip) {
    const auto& all = allCommonJumpActions();
    ASSERT_EQ(all.size(), 32u);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
        const std::string key(rawValue(all[i]));
        EXPECT_TRUE(seen.insert(key).second) << key << " names two actions";
        // Looking the key up must give back the action it came from, the first one with value 0
        // included.
        EXPECT_EQ(commonJumpAction(key), all[i]) << key;
    }
    const std::vector<std::pair<std::size_t, std::string>> pinned{
        {0, "coinmap_market"}, {3, "otc_buy"}, {18, "web"}, {31, "appSearch"}};
    for (const auto& [index, key] : pinned) EXPECT_EQ(rawValue(all[index]), key);
    // Lookup is exact: other casing, a trailing space or an empty key gives an empty result, not a
    // default action.
    for (const auto* other : {"", "Web", "APPSEARCH", "idAuth", "web "}) EXPECT_FALSE(commonJumpAction(other)) << other;
}

}  // namespace
}  // namespace Tradehall
