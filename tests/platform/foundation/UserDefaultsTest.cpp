#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::UserDefaults;
using platform::Value;

class UserDefaultsTest : public testing::Test {
protected:
    std::filesystem::path dir = testsupport::makeTempDir("defaults");
    std::filesystem::path file = dir / "settings.json";
};

// What each typed reader makes of each kind of stored value.
TEST_F(UserDefaultsTest, TypedReadersCoerceAsTheCallersRelyOn) {
    struct Case {
        const char* name;
        Value stored;
        std::optional<std::string> text;
        bool boolean;
        std::int64_t integer;
        double real;
    };
    const std::vector<Case> cases = {
        {"text one", Value("1"), "1", true, 1, 1.0},
        {"text zero", Value("0"), "0", false, 0, 0.0},
        {"text YES", Value("YES"), "YES", true, 0, 0.0},
        {"text true", Value("true"), "true", true, 0, 0.0},
        {"text no", Value("no"), "no", false, 0, 0.0},
        {"text leading digits", Value("42abc"), "42abc", true, 42, 42.0},
        {"text decimal", Value("2.5"), "2.5", true, 2, 2.5},
        {"empty text", Value(""), "", false, 0, 0.0},
        {"integer", Value(7), "7", true, 7, 7.0},
        {"negative integer", Value(-3), "-3", true, -3, -3.0},
        {"zero", Value(0), "0", false, 0, 0.0},
        {"real", Value(0.5), "0.5", true, 0, 0.5},
        {"precise text number", Value::numberFromText("0.10000000000000001"), "0.10000000000000001", true, 0, 0.1},
        {"huge real", Value(1e300), "1e+300", true, std::numeric_limits<std::int64_t>::max(), 1e300},
        {"true", Value(true), "1", true, 1, 1.0},
        {"false", Value(false), "0", false, 0, 0.0},
        {"array", Value(Value::Array{Value("1")}), std::nullopt, false, 0, 0.0},
        {"dictionary", Value(Value::Object{{"a", Value(1)}}), std::nullopt, false, 0, 0.0},
        {"data", Value::data({'1'}), std::nullopt, false, 0, 0.0},
    };
    UserDefaults defaults(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(defaults.set("k", c.stored));
        EXPECT_EQ(defaults.string("k"), c.text);
        EXPECT_EQ(defaults.boolean("k"), c.boolean);
        EXPECT_EQ(defaults.integer("k"), c.integer);
        EXPECT_DOUBLE_EQ(defaults.doubleValue("k"), c.real);
    }
}

// A value of the wrong type reads as absent, so "has a dictionary" is one call.
TEST_F(UserDefaultsTest, ContainerReadersAnswerOnlyTheirOwnType) {
    UserDefaults defaults(file);
    defaults.set("text", Value("abc"));
    defaults.set("list", Value(Value::Array{Value("a"), Value("b")}));
    defaults.set("mixed", Value(Value::Array{Value("a"), Value(1)}));
    defaults.set("map", Value(Value::Object{{"x", Value("y")}}));
    defaults.setData("bytes", {0, 1, 2});

    EXPECT_FALSE(defaults.data("text"));
    EXPECT_FALSE(defaults.array("text"));
    EXPECT_FALSE(defaults.dictionary("list"));
    EXPECT_FALSE(defaults.stringArray("map"));
    EXPECT_FALSE(defaults.stringArray("mixed")) << "one non-text item makes it no list of text";
    EXPECT_FALSE(defaults.string("bytes"));
    EXPECT_FALSE(defaults.string("missing"));
    EXPECT_FALSE(defaults.contains("missing"));

    EXPECT_EQ(defaults.stringArray("list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(defaults.array("mixed")->size(), 2u);
    EXPECT_EQ(*defaults.dictionary("map")->find("x")->string(), "y");
    EXPECT_EQ(defaults.data("bytes"), (Value::Data{0, 1, 2}));
    EXPECT_TRUE(defaults.contains("bytes"));
}

TEST_F(UserDefaultsTest, EveryKindOfValueSurvivesARestart) {
    const Value tagLookalike(Value::Object{{"$data", Value("AAEC")}});
    const Value nested(Value::Object{
        {"list", Value(Value::Array{Value::data({0xff, 0x00}), Value(nullptr), Value(false)})},
        {"$object", Value(Value::Object{{"$real", Value("nan")}})},
        {"price", Value::numberFromText("12345678901234567890.123")},
    });
    {
        UserDefaults defaults(file);
        defaults.setString("token-like", "text with \"quotes\" and \n newline");
        defaults.setBool("flag", true);
        defaults.setInteger("big", std::numeric_limits<std::int64_t>::min());
        defaults.setDouble("real", 0.1);
        defaults.setDouble("inf", -INFINITY);
        defaults.setData("empty-data", {});
        defaults.set("lookalike", tagLookalike);
        defaults.set("nested", nested);
    }
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.string("token-like"), "text with \"quotes\" and \n newline");
    EXPECT_EQ(reopened.object("flag"), Value(true));
    EXPECT_EQ(reopened.integer("big"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reopened.string("real"), "0.1");
    EXPECT_EQ(reopened.doubleValue("inf"), -INFINITY);
    EXPECT_EQ(reopened.data("empty-data"), Value::Data{});
    EXPECT_EQ(reopened.object("lookalike"), tagLookalike) << "a dictionary shaped like a tag stays a dictionary";
    EXPECT_EQ(reopened.object("nested"), nested);
    EXPECT_EQ(reopened.string("nested"), std::nullopt);
    EXPECT_EQ(reopened.dictionary("nested")->find("price")->number()->text, "12345678901234567890.123");
    EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"big", "empty-data", "flag", "inf", "lookalike", "nested",
                                                         "real", "token-like"}));
}

TEST_F(UserDefaultsTest, EveryChangeIsOnDiskAtOnce) {
    UserDefaults defaults(file);
    defaults.setString("a", "1");
    EXPECT_EQ(UserDefaults(file).string("a"), "1");
    defaults.setString("a", "2");
    EXPECT_EQ(UserDefaults(file).string("a"), "2");
    defaults.removeObject("a");
    EXPECT_FALSE(UserDefaults(file).contains("a"));
    // The file is plain JSON that any tool can read.
    auto parsed = platform::json::parse(platform::AtomicFile::read(file).value_or(""));
    ASSERT_TRUE(parsed && parsed->isObject());
}

// Each write replaces the file and syncs the disk; the same value again
// replaces nothing, unless an earlier write failed and is still owed.
TEST_F(UserDefaultsTest, TheSameValueAgainWritesNothingUnlessAWriteIsOwed) {
    const auto inode = [](const std::filesystem::path& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    UserDefaults defaults(file);
    ASSERT_TRUE(defaults.setString("a", "1"));
    const auto first = inode(file);
    EXPECT_TRUE(defaults.setString("a", "1"));
    EXPECT_EQ(inode(file), first);
    EXPECT_TRUE(defaults.setString("a", "2"));
    EXPECT_NE(inode(file), first);

    const auto folder = dir / "owed";
    std::filesystem::create_directories(folder);
    UserDefaults owing(folder / "settings.json");
    std::filesystem::remove(folder);
    auto previous = platform::setLogSink([](platform::LogLevel, std::string_view) {});
    EXPECT_FALSE(owing.setString("a", "1"));
    platform::setLogSink(previous);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(owing.setString("a", "1"));
    EXPECT_EQ(UserDefaults(folder / "settings.json").string("a"), "1");
}

TEST_F(UserDefaultsTest, NullRemovesTheKey) {
    UserDefaults defaults(file);
    defaults.setString("token", "abc");
    EXPECT_TRUE(defaults.set("token", Value()));
    EXPECT_FALSE(defaults.contains("token"));
    EXPECT_FALSE(UserDefaults(file).contains("token"));
}

TEST_F(UserDefaultsTest, RemoveByPrefixIsCaseSensitiveAndKeepsOtherKeys) {
    UserDefaults defaults(file);
    for (const char* key : {"dl_home", "dl_", "dl_en_US", "swap_dl_x", "DL_x", "d", "dl", "token"}) {
        defaults.setString(key, "v");
    }
    EXPECT_EQ(defaults.removeObjects("dl_"), 3u);
    EXPECT_EQ(defaults.keys(), (std::vector<std::string>{"DL_x", "d", "dl", "swap_dl_x", "token"}));
    EXPECT_EQ(UserDefaults(file).keys(), defaults.keys());
    EXPECT_EQ(defaults.removeObjects("swap_dl"), 1u);
    EXPECT_EQ(defaults.removeObjects("nothing"), 0u);
    EXPECT_EQ(defaults.keys(), (std::vector<std::string>{"DL_x", "d", "dl", "token"}));
}

TEST_F(UserDefaultsTest, CorruptFileIsMovedAsideLoggedAndSettingsStartEmpty) {
    const std::vector<std::string> broken = {"{\"a\": \"1\"",         "", "[1, 2]", "\"text\"", "{\"a\":1} trailing",
                                             std::string("\0\0\0", 3)};
    for (const auto& contents : broken) {
        SCOPED_TRACE(testing::PrintToString(contents));
        const auto caseDir = testsupport::makeTempDir("corrupt");
        const auto caseFile = caseDir / "settings.json";
        ASSERT_TRUE(platform::AtomicFile::write(caseFile, contents));

        std::vector<std::string> lines;
        auto previous =
            platform::setLogSink([&](platform::LogLevel, std::string_view text) { lines.emplace_back(text); });
        UserDefaults defaults(caseFile);
        platform::setLogSink(previous);

        EXPECT_TRUE(defaults.keys().empty());
        std::vector<std::filesystem::path> aside;
        for (const auto& e : std::filesystem::directory_iterator(caseDir)) {
            if (e.path().filename().string().starts_with("settings.json.corrupt-")) aside.push_back(e.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(platform::AtomicFile::read(aside[0]), contents) << "the broken file is kept as it was";
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("corrupt"), std::string::npos);
        EXPECT_NE(lines[0].find(aside[0].filename().string()), std::string::npos);

        // The next write makes a good file again.
        defaults.setString("a", "1");
        EXPECT_EQ(UserDefaults(caseFile).string("a"), "1");
    }
}

TEST_F(UserDefaultsTest, FailedWriteKeepsTheValueAndSynchronizeRetries) {
    const auto folder = dir / "gone";
    std::filesystem::create_directories(folder);
    UserDefaults defaults(folder / "settings.json");
    std::filesystem::remove(folder);

    auto previous = platform::setLogSink([](platform::LogLevel, std::string_view) {});
    EXPECT_FALSE(defaults.setString("a", "1"));
    EXPECT_EQ(defaults.string("a"), "1");
    EXPECT_FALSE(defaults.synchronize());
    platform::setLogSink(previous);

    std::filesystem::create_directories(folder);
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(UserDefaults(folder / "settings.json").string("a"), "1");
}

TEST_F(UserDefaultsTest, ValueTooDeepToReadBackIsRefusedWhenSetAndTheFileStaysReadable) {
    // Arrays nest one level per level; an object that looks like a tag is
    // wrapped on disk, one more level per level.
    const auto arrays = [](std::size_t depth) {
        Value v(1);
        // Moved in, never copied: a braced list would copy the whole chain at each level.
        for (std::size_t i = 0; i < depth; ++i) {
            Value::Array level;
            level.push_back(std::move(v));
            v = Value(std::move(level));
        }
        return v;
    };
    const auto tagLike = [](std::size_t depth) {
        Value v(1);
        for (std::size_t i = 0; i < depth; ++i) {
            Value::Object level;
            level.set("$data", std::move(v));
            v = Value(std::move(level));
        }
        return v;
    };
    auto previous = platform::setLogSink([](platform::LogLevel, std::string_view) {});
    {
        UserDefaults defaults(file);
        EXPECT_TRUE(defaults.set("kept", Value("yes")));
        EXPECT_TRUE(defaults.set("deepest", arrays(platform::json::kMaxDepth - 1)));
        EXPECT_FALSE(defaults.set("tooDeep", arrays(platform::json::kMaxDepth)));
        EXPECT_FALSE(defaults.set("tagged", tagLike(platform::json::kMaxDepth / 2)));
        EXPECT_FALSE(defaults.set("huge", arrays(5'000)));
        EXPECT_FALSE(defaults.contains("tooDeep") || defaults.contains("tagged") || defaults.contains("huge"));
    }
    platform::setLogSink(previous);
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.string("kept"), "yes") << "nothing was moved aside";
    EXPECT_EQ(reopened.object("deepest"), arrays(platform::json::kMaxDepth - 1));
}

TEST_F(UserDefaultsTest, UnreadableFileIsKeptWhileSettingsWorkFromMemoryThenMerged) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    std::vector<std::string> lines;
    auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view text) { lines.emplace_back(text); });
    UserDefaults defaults(file);  // a pipe must not hold start-up
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_FALSE(defaults.setString("a", "1")) << "not written over a file it could not read";
    EXPECT_EQ(defaults.string("a"), "1");
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    platform::setLogSink(previous);

    // Readable again: what it holds comes back under the changes made meanwhile.
    std::filesystem::remove(file);
    ASSERT_TRUE(platform::AtomicFile::write(file, R"({"a":"0","b":"2","c":"3"})"));
    EXPECT_TRUE(defaults.removeObject("c"));
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.string("a"), "1");
    EXPECT_EQ(reopened.string("b"), "2");
    EXPECT_FALSE(reopened.contains("c"));
}

TEST_F(UserDefaultsTest, SettingsLinkedToADeviceOrAnotherFileAreNeitherReadNorFollowed) {
    auto previous = platform::setLogSink([](platform::LogLevel, std::string_view) {});
    std::filesystem::create_symlink("/dev/zero", file);
    {
        UserDefaults defaults(file);
        EXPECT_TRUE(defaults.keys().empty());
        EXPECT_FALSE(defaults.setString("a", "1"));
        EXPECT_EQ(defaults.string("a"), "1");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    std::filesystem::remove(file);

    const auto elsewhere = dir / "elsewhere.json";
    ASSERT_TRUE(platform::AtomicFile::write(elsewhere, R"({"x":"outside"})"));
    std::filesystem::create_symlink(elsewhere, file);
    UserDefaults linked(file);
    EXPECT_FALSE(linked.contains("x"));
    platform::setLogSink(previous);
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAreReadButNeverWritten) {
    UserDefaults defaults(file);
    defaults.registerDefaults(Value::Object{{"AppleLanguages", Value(Value::Array{Value("fr-FR")})}, {"x", Value(1)}});
    EXPECT_EQ(defaults.stringArray("AppleLanguages"), (std::vector<std::string>{"fr-FR"}));
    defaults.set("x", Value(2));
    EXPECT_EQ(defaults.integer("x"), 2);
    EXPECT_EQ(defaults.dictionaryRepresentation().size(), 2u);
    EXPECT_EQ(defaults.keys(), std::vector<std::string>{"x"});
    EXPECT_FALSE(UserDefaults(file).contains("AppleLanguages"));
    defaults.removeObject("x");
    EXPECT_EQ(defaults.integer("x"), 1) << "the registered value shows again";
}

TEST_F(UserDefaultsTest, WritersOnSeveralThreadsLoseNothing) {
    UserDefaults defaults(file);
    constexpr int kThreads = 4;
    constexpr int kWrites = 8;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&defaults, t] {
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = "t" + std::to_string(t) + "-" + std::to_string(i);
                defaults.setInteger(key, i);
                defaults.string(key);
                defaults.keys();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(defaults.keys().size(), static_cast<std::size_t>(kThreads * kWrites));
    EXPECT_EQ(UserDefaults(file).keys(), defaults.keys());
}

TEST(UserDefaultsStandard, LivesInTheDataFolderAndResetsWithIt) {
    UserDefaults& standard = UserDefaults::standard();
    EXPECT_EQ(standard.file(), platform::Folders::dataDirectory() / "settings.json");
    EXPECT_TRUE(standard.keys().empty()) << "each test starts with empty settings";
    EXPECT_TRUE(standard.stringArray("AppleLanguages").has_value()) << "the platform offers the device languages";
    standard.setString("a", "1");

    const auto first = platform::Folders::dataDirectory();
    platform::Folders::setDataDirectory(testsupport::makeTempDir("other-data"));
    UserDefaults::resetStandard();
    EXPECT_FALSE(UserDefaults::standard().contains("a"));
    EXPECT_EQ(&UserDefaults::standard(), &standard);

    platform::Folders::setDataDirectory(first);
    UserDefaults::resetStandard();
    EXPECT_EQ(UserDefaults::standard().string("a"), "1");
}

// The device languages the platform registers under "AppleLanguages",
// read from the locale environment.
TEST(UserDefaultsStandard, DeviceLanguagesComeFromTheLocaleEnvironment) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lang;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, "zh_CN.UTF-8", {"zh-CN"}},
        {"de:en_GB", nullptr, "fr_FR.UTF-8", {"de", "en-GB", "fr-FR"}},
        {nullptr, "ko_KR.UTF-8", "fr_FR.UTF-8", {"ko-KR"}},
        {"th_TH", nullptr, "th_TH.UTF-8@latin", {"th-TH"}},
        {nullptr, nullptr, "C.UTF-8", {"en-US"}},
        {nullptr, nullptr, nullptr, {"en-US"}},
    };
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* v = std::getenv(name);
        saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    auto setOrUnset = [](const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(no LANG)");
        setOrUnset("LANGUAGE", c.language);
        setOrUnset("LC_ALL", c.lcAll);
        setOrUnset("LC_MESSAGES", nullptr);
        setOrUnset("LANG", c.lang);
        UserDefaults::resetStandard();
        EXPECT_EQ(UserDefaults::standard().stringArray("AppleLanguages"), c.expected);
    }
    for (std::size_t i = 0; i < saved.size(); ++i) setOrUnset(names[i], saved[i] ? saved[i]->c_str() : nullptr);
    UserDefaults::resetStandard();
}

}  // namespace
