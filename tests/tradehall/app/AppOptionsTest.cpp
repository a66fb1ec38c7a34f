/*
 * Checks how command line arguments become options and how those options set what the terminal
 * logs. A parse gives either options or an error text, so each test looks at the options before
 * reading their fields. The last test goes on to apply them and logs one line at each level to see
 * which get through.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "tradehall/app/AppOptions.hpp"

using Tradehall::parseAppOptions;

TEST(AppOptions, ReadsEveryOption) {
    auto r = parseAppOptions({"--server", "http://127.0.0.1:9000", "--data-dir", "/tmp/x", "--headless", "--output",
                              "/tmp/out", "--scale", "2", "--verbose"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->server, "http://127.0.0.1:9000");
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->outputDir, "/tmp/out");
    EXPECT_DOUBLE_EQ(r.options->scale, 2.0);
    EXPECT_TRUE(r.options->verbose);
}

TEST(AppOptions, RejectsBadInputWithAClearError) {
    struct Row {
        std::vector<std::string> args;
        std::string error;
    };
    // Zero is outside the range of the scale and 4 is its upper end. "2x" is refused although it
    // starts with a number, so the whole text has to parse.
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

// A person's terminal shows warnings and errors; the requests, replies and
// debug lines come with `--verbose` only.
TEST(AppOptions, TheTerminalShowsWarningsAndErrorsUnlessAskedForMore) {
    using platform::LogLevel;
    struct Row {
        std::vector<std::string> args;
        std::vector<LogLevel> shown;
    };
    const std::vector<Row> rows = {
        {{}, {LogLevel::Warning, LogLevel::Error}},
        {{"--server", "http://127.0.0.1:9000"}, {LogLevel::Warning, LogLevel::Error}},
        {{"--verbose"}, {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}},
    };
    // The log level and the sink belong to the whole process. Both are saved here and put back at
    // the end, otherwise later tests would log into a vector that no longer exists.
    const auto before = platform::logLevel();
    std::vector<LogLevel> shown;
    const auto previous = platform::setLogSink([&](LogLevel level, std::string_view) { shown.push_back(level); });
    for (const auto& row : rows) {
        auto r = parseAppOptions(row.args);
        ASSERT_TRUE(r.options) << r.error;
        Tradehall::applyTerminalOptions(*r.options);
        // Cleared after the options are applied, so a line logged by that step is not counted.
        shown.clear();
        for (const auto level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
            platform::log(level, "a line");
        EXPECT_EQ(shown, row.shown) << ::testing::PrintToString(row.args);
    }
    platform::setLogSink(previous);
    platform::setLogLevel(before);
}
