#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <string>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::UserDefaults;
using platform::Value;

// The one record each write stores; its size grows and shrinks with the
// version, so writes of many lengths get interrupted.
Value versionRecord(std::int64_t version) {
    const auto size = static_cast<std::size_t>((version * 7919) % 60000);
    Value::Data bytes(size % 4096);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + version);
    return Value(Value::Object{
        {"version", Value(static_cast<long long>(version))},
        {"payload", Value(std::string(size, static_cast<char>('a' + version % 26)))},
        {"bytes", Value::data(std::move(bytes))},
    });
}

// Child: continues from the stored version, rewriting the settings as fast as
// it can and reporting each finished write on `report`, until it is killed.
[[noreturn]] void writeForever(const std::filesystem::path& file, int report) {
    UserDefaults defaults(file);
    std::int64_t version = 0;
    if (auto stored = defaults.dictionary("record")) version = stored->find("version")->toInt64();
    for (;;) {
        ++version;
        if (!defaults.set("record", versionRecord(version))) _exit(3);
        const char byte = 1;
        if (::write(report, &byte, 1) != 1) _exit(4);
    }
}

// Kills a writing process at many different moments; after every kill the
// file must parse and hold exactly one of the versions written, never a mix,
// never an older one than already seen, and nothing may be moved aside.
TEST(UserDefaultsCrash, KilledWriterLeavesTheOldOrTheNewFileNeverABrokenOne) {
    const auto dir = testsupport::makeTempDir("crash");
    const auto file = dir / "settings.json";
    std::mt19937 random(12345);
    std::int64_t lastSeen = 0;
    constexpr int kRounds = 200;

    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Wait for a varying number of finished writes, then kill at once:
        // the child is by then somewhere inside its next write.
        const int writes = std::uniform_int_distribution<int>(0, 6)(random);
        for (int seen = 0; seen < writes;) {
            char buf[64];
            const ssize_t n = ::read(pipeFds[0], buf, std::min<std::size_t>(sizeof buf, writes - seen));
            ASSERT_GT(n, 0) << "the writer stopped early in round " << round;
            seen += static_cast<int>(n);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " status " << status;

        auto text = platform::AtomicFile::read(file);
        if (!text) {
            ASSERT_EQ(lastSeen, 0) << "the file vanished in round " << round;
            continue;
        }
        auto parsed = platform::json::parse(*text);
        ASSERT_TRUE(parsed && parsed->isObject()) << "broken file in round " << round;
        const Value* record = parsed->find("record");
        ASSERT_NE(record, nullptr);
        const std::int64_t version = record->find("version")->toInt64();
        ASSERT_GE(version, lastSeen) << "an older version came back in round " << round;
        ASSERT_EQ(UserDefaults(file).object("record"), versionRecord(version)) << "round " << round;
        lastSeen = version;
    }
    EXPECT_GT(lastSeen, 0);
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    }
}

}  // namespace
