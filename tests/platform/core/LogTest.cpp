/*
 * Checks the log's level filter and its replaceable sink. Each test puts a Captured in place, logs
 * through platform::log and compares the stored lines. Sink and level are process-wide, so the
 * destructor of Captured puts both back for the code that runs next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"

namespace {

using platform::LogLevel;

struct Captured {
    std::vector<std::pair<LogLevel, std::string>> lines;
    platform::LogSink previous;
    LogLevel previousLevel;
    Captured() : previousLevel(platform::logLevel()) {
        // The sink keeps this pointer, so a Captured must stay at one address while installed. The
        // view is copied into a string because it need not outlive the call.
        previous = platform::setLogSink([this](LogLevel l, std::string_view t) { lines.emplace_back(l, t); });
    }
    ~Captured() {
        platform::setLogSink(previous);
        platform::setLogLevel(previousLevel);
    }
};

TEST(Log, LinesBelowTheLevelAreDroppedAndTheRestReachTheSink) {
    Captured captured;
    platform::setLogLevel(LogLevel::Warning);
    platform::log(LogLevel::Debug, "debug");
    platform::log(LogLevel::Info, "info");
    platform::log(LogLevel::Warning, "warning");
    platform::log(LogLevel::Error, "error");
    ASSERT_EQ(captured.lines.size(), 2u);
    EXPECT_EQ(captured.lines[0], std::make_pair(LogLevel::Warning, std::string("warning")));
    EXPECT_EQ(captured.lines[1], std::make_pair(LogLevel::Error, std::string("error")));
}

TEST(Log, RemovingTheSinkReturnsLinesToStderr) {
    {
        Captured captured;
        platform::log(LogLevel::Error, "to the sink");
        EXPECT_EQ(captured.lines.size(), 1u);
    }
    testing::internal::CaptureStderr();
    platform::log(LogLevel::Error, "to stderr");
    const std::string err = testing::internal::GetCapturedStderr();
    // A search, not an equality, so text ahead of the level tag is allowed.
    EXPECT_NE(err.find("[error] to stderr\n"), std::string::npos) << err;
}

}  // namespace
