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
    EXPECT_EQ(shell.limitPolls(), 3u);

    EXPECT_EQ(shell.version().build, std::to_string(Shell::kDefaultBuild));
    shell.setVersion("5430", "1", "Required", "", "");
    const auto announced = shell.version();
    EXPECT_EQ(announced.build, "5430");
    EXPECT_EQ(announced.force, "1");
    EXPECT_EQ(shell.versionRequests(), 2u);

    EXPECT_TRUE(shell.configuration().contains("contractOpen"));
    EXPECT_EQ(shell.configRequests(), 1u);
}

TEST(Shell, OnlyTheKnownPatternOfAUserPasses) {
    struct Row {
        const char* uid;
        const char* pattern;
        bool passes;
    };
    for (const Row row :
         {Row{"1001", "14789", true}, Row{"", "14789", false}, Row{"1001", "1478", false}, Row{"1001", "", false}}) {
        EXPECT_EQ(Shell::gesturePasses(row.uid, row.pattern), row.passes) << row.uid << " " << row.pattern;
    }
}

}  // namespace
