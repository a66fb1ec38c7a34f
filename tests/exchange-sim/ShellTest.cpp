/*
 * Checks the Shell object directly, with no server in between. The queries count themselves, so
 * the expected totals depend on how often a test has asked before. Features are set before a Shell
 * is built from them and are then read back through its configuration.
 */
#include <gtest/gtest.h>

#include "exchange-sim/shell/Shell.hpp"

namespace {

using ExchangeSim::Shell;

TEST(Shell, EachQuestionIsCountedAndTheLimitAnswersOnlyWhileOn) {
    Shell shell;
    EXPECT_FALSE(shell.pollLimit());
    shell.setLimited(true, "Not here");
    EXPECT_EQ(shell.pollLimit(), "Not here");
    shell.setLimited(false);
    EXPECT_FALSE(shell.pollLimit());
    // Asking is what counts, whether or not the limit is on: off, on and off again make 3.
    EXPECT_EQ(shell.limitPolls(), 3u);

    EXPECT_EQ(shell.version().build, std::to_string(Shell::kDefaultBuild));
    shell.setVersion("5430", "1", "Required", "", "");
    const auto announced = shell.version();
    EXPECT_EQ(announced.build, "5430");
    EXPECT_EQ(announced.force, "1");
    // Both calls of version() above are counted, the one for the default build and the one after
    // setVersion.
    EXPECT_EQ(shell.versionRequests(), 2u);

    EXPECT_TRUE(shell.configuration().contains("contractOpen"));
    EXPECT_EQ(shell.configRequests(), 1u);
}

// Every feature is offered unless switched off by its run-command name, and
// the configuration says so with the switch the program reads.
TEST(Shell, EachFeatureIsOnUnlessSwitchedOffByName) {
    struct Row {
        const char* name;
        const char* key;
    };
    const Row rows[] = {{"otc", "otcOpen"},
                        {"contracts", "contractOpen"},
                        {"margin", "lever_open"},
                        {"grid", "grid_trade_switch"},
                        {"red-packets", "red_packet_open"},
                        {"agents", "coAgentStatus"},
                        {"push", "appPushSwitch"}};
    // The baseline: a Shell built without features reports every listed switch as "1".
    auto everything = Shell().configuration();
    for (const auto& row : rows) {
        EXPECT_EQ(everything.at(row.key), "1") << row.key;
        ExchangeSim::Features features;
        // Points into features, or is null for an unknown name. Writing through it changes the set
        // that the next Shell is built from.
        bool* feature = features.named(row.name);
        ASSERT_TRUE(feature) << row.name;
        *feature = false;
        auto config = Shell(features).configuration();
        EXPECT_EQ(config.at(row.key), "0") << row.name;
        // Looks at the remaining switches too, so that a name wired to a second switch would be
        // noticed.
        for (const auto& other : rows)
            if (&other != &row) {
                EXPECT_EQ(config.at(other.key), "1") << row.name << " left " << other.key;
            }
    }
    // This switch is an object with a status inside, so it does not fit the table above.
    EXPECT_EQ(everything.at("coCouponSwitch").at("status"), "1");
    EXPECT_FALSE(ExchangeSim::Features().named("everything"));
    for (const auto name : ExchangeSim::Features::names()) EXPECT_TRUE(ExchangeSim::Features().named(name)) << name;
}

TEST(Shell, OnlyTheKnownPatternOfAUserPasses) {
    struct Row {
        const char* uid;
        const char* pattern;
        bool passes;
    };
    // The right pattern is still refused when the user is empty, and a part of it, "1478" of
    // "14789", does not pass.
    for (const Row row :
         {Row{"1001", "14789", true}, Row{"", "14789", false}, Row{"1001", "1478", false}, Row{"1001", "", false}}) {
        EXPECT_EQ(Shell::gesturePasses(row.uid, row.pattern), row.passes) << row.uid << " " << row.pattern;
    }
}

}  // namespace
