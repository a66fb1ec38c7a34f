#include <gtest/gtest.h>

#include "tradehall/app/AppOptions.hpp"

using Tradehall::parseAppOptions;

TEST(AppOptions, ReadsEveryOption) {
    auto r = parseAppOptions({"--server", "http://127.0.0.1:9000", "--data-dir", "/tmp/x", "--headless",
                              "--output", "/tmp/out", "--scale", "2"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->server, "http://127.0.0.1:9000");
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->outputDir, "/tmp/out");
    EXPECT_DOUBLE_EQ(r.options->scale, 2.0);
}

TEST(AppOptions, RejectsBadInputWithAClearError) {
    struct Row {
        std::vector<std::string> args;
        std::string error;
    };
    const std::vector<Row> rows = {
        {{"--server"}, "--server needs an address"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--scale", "0"}, "--scale must be a number above 0 and at most 4"},
        {{"--scale", "2x"}, "--scale must be a number above 0 and at most 4"},
        {{"--scale", "9"}, "--scale must be a number above 0 and at most 4"},
        {{"--frobnicate"}, "unknown option: --frobnicate"},
    };
    for (const auto& row : rows) {
        auto r = parseAppOptions(row.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.error, row.error);
    }
}
