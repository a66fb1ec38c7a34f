/*
 * Checks compiling, matching and replacing with regular expressions on UTF-8 text. A pattern is
 * compiled first, and the resulting object then answers whole-text, search and replace calls;
 * static shortcuts take the pattern directly and must agree with it. Matches carry their text and
 * groups along with positions counted in both bytes and UTF-16 units. Bad patterns, copying and
 * use from several threads are covered as well.
 */
#include "platform/foundation/Regex.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::Regex;
using platform::TextRange;

namespace {

TEST(RegexTest, WholeMatchFollowsThePatternsTheKitValidatesWith) {
    struct Case {
        std::string pattern;
        std::string text;
        bool whole;
    };
    const std::vector<Case> cases = {
        // An IPv4 address needs escaped dots: "1-2-3-4" is not one.
        {R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))", "10.0.0.1", true},
        {R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))", "1-2-3-4", false},
        {R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))", "10.0.0.1x", false},
        // Lookaheads: letters and digits, both present.
        {R"(^(?=.*[0-9])(?=.*[a-zA-Z])[0-9a-zA-Z]{8,20}$)", "abc12345", true},
        {R"(^(?=.*[0-9])(?=.*[a-zA-Z])[0-9a-zA-Z]{8,20}$)", "abcdefgh", false},
        // CJK range written with \u escapes.
        {R"([\u4e00-\u9fa5]+)", "\xE4\xB8\xAD\xE6\x96\x87", true},
        {R"([\u4e00-\u9fa5]+)",
         "\xE4\xB8\xAD"
         "a",
         false},
        {R"(\p{L}+)", "\xC3\xA9t\xC3\xA9", true},
        {".", "\xF0\x9F\x98\x80", true},  // one code point, two UTF-16 units
        {"", "", true},
    };
    for (const auto& c : cases) {
        const auto re = Regex::compile(c.pattern);
        ASSERT_TRUE(re) << c.pattern;
        EXPECT_EQ(re->matchesWhole(c.text), c.whole) << c.pattern << " / " << c.text;
        // The shortcut must give the same answer as the compiled object.
        EXPECT_EQ(Regex::wholeMatch(c.pattern, c.text), c.whole);
    }
}

TEST(RegexTest, CaseInsensitiveOption) {
    const auto re = Regex::compile(R"(00\d{5})", {.caseInsensitive = true});
    ASSERT_TRUE(re);
    // A search needs no anchors: "0012345" inside the host name is enough, though more digits
    // follow.
    EXPECT_TRUE(re->matchesAnywhere("https://x.00123456.com"));
    const auto word = Regex::compile("usdt", {.caseInsensitive = true});
    EXPECT_TRUE(word->matchesWhole("USDT"));
    EXPECT_FALSE(Regex::compile("usdt")->matchesWhole("USDT"));
}

TEST(RegexTest, MatchesReportUtf8AndUtf16Ranges) {
    const auto re = Regex::compile("_(.*?)_");
    ASSERT_TRUE(re);
    // "😀" before the match shifts UTF-8 by 4 and UTF-16 by 2.
    const auto m = re->firstMatch("\xF0\x9F\x98\x80market_btcusdt_ticker");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "_btcusdt_");
    // The fields are byte offset, byte length, UTF-16 location and UTF-16 length. The emoji and
    // "market" take 4 + 6 = 10 bytes but 2 + 6 = 8 units; the match itself is ASCII, so both
    // lengths are 9.
    EXPECT_EQ(m->range, (TextRange{10, 9, 8, 9}));
    ASSERT_EQ(m->groups.size(), 1u);
    EXPECT_EQ(m->groupTexts[0], "btcusdt");
    // The group starts one past the underscore, so both positions grow by one, and it loses both
    // underscores, so both lengths are 7.
    EXPECT_EQ(m->groups[0], (TextRange{11, 7, 9, 7}));

    EXPECT_FALSE(re->firstMatch("market"));
}

TEST(RegexTest, AllMatchesInOrderWithOptionalGroups) {
    const auto re = Regex::compile(R"((\d+)(px)?)");
    ASSERT_TRUE(re);
    const auto all = re->allMatches(
        "\xE4\xB8\xAD"
        "12px 7 300px");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].text, "12px");
    // The leading character takes three bytes but one UTF-16 unit, so the two positions differ.
    EXPECT_EQ(all[0].range.offset, 3u);
    EXPECT_EQ(all[0].range.utf16Location, 1u);
    EXPECT_EQ(all[1].text, "7");
    // A group that took no part keeps its slot with no range and an empty text, so later groups
    // would not shift. The range is what tells it from a group that matched an empty string.
    EXPECT_FALSE(all[1].groups[1].has_value());
    EXPECT_EQ(all[1].groupTexts[1], "");
    EXPECT_EQ(all[2].groupTexts[0], "300");
    EXPECT_TRUE(re->allMatches("none").empty());

    // Empty matches advance instead of looping.
    EXPECT_EQ(Regex::compile("x*")->allMatches("ab").size(), 3u);
}

TEST(RegexTest, ReplaceAllWithGroupReferences) {
    struct Case {
        std::string pattern;
        std::string text;
        std::string replacement;
        std::string expected;
    };
    // "$1" inserts a group and a backslash makes the dollar literal. In the first row the four
    // middle digits are matched outside any group, so the template's stars replace them.
    const std::vector<Case> cases = {
        {R"((\d{3})\d{4}(\d{4}))", "13812345678", "$1****$2", "138****5678"},
        {R"(\s+)", "a  b\t\nc", " ", "a b c"},
        {"0+$", "1.2300", "", "1.23"},
        {"a", "banana", R"(\$)", "b$n$n$"},
        {"\xE4\xB8\xAD",
         "\xE4\xB8\xAD"
         "x"
         "\xE4\xB8\xAD",
         "-", "-x-"},
        {"z", "abc", "Q", "abc"},
    };
    for (const auto& c : cases) {
        const auto re = Regex::compile(c.pattern);
        ASSERT_TRUE(re) << c.pattern;
        EXPECT_EQ(re->replacingAll(c.text, c.replacement), c.expected) << c.pattern;
    }
    // A template naming a group that does not exist leaves the text alone.
    EXPECT_EQ(Regex::compile("a")->replacingAll("abc", "$5"), "abc");
}

TEST(RegexTest, BadPatternsFailToCompileWithAReason) {
    // The shortcuts have no way to report an error: on a bad pattern wholeMatch answers false and
    // replaceAll returns the text unchanged. Compiling with an error string is how a caller learns
    // the reason.
    for (const char* bad : {"(", "[a-", "*a", "a{2,1}", "(?<n", "\\"}) {
        std::string error;
        EXPECT_FALSE(Regex::compile(bad, {}, &error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(Regex::wholeMatch(bad, "a"));
        EXPECT_EQ(Regex::replaceAll(bad, "abc", "x"), "abc");
    }
}

TEST(RegexTest, CompiledPatternIsSharedByCopies) {
    const auto re = Regex::compile("^[A-Z]{2,10}$");
    ASSERT_TRUE(re);
    const Regex copy = *re;
    EXPECT_EQ(copy.pattern(), "^[A-Z]{2,10}$");
    EXPECT_TRUE(copy.matchesWhole("BTC"));
    EXPECT_FALSE(copy.matchesWhole("B"));
}

TEST(RegexTest, OneCompiledPatternServesSeveralThreads) {
    const auto re = Regex::compile(R"(market_(\w+)_ticker)");
    ASSERT_TRUE(re);
    // Atomic because the four threads add to it at the same time.
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Each thread searches for its own symbol, so match state leaking between threads
            // would show up as a wrong group and a lower count.
            const std::string symbol = "sym" + std::to_string(t);
            for (int i = 0; i < 500; ++i) {
                const auto m = re->firstMatch("market_" + symbol + "_ticker");
                if (m && m->groupTexts[0] == symbol) ++good;
            }
        });
    }
    // Joining comes before the total is read, and before the locals the threads hold by reference
    // go away. Four threads of 500 rounds give 2000.
    for (auto& th : threads) th.join();
    EXPECT_EQ(good.load(), 2000);
}

}  // namespace
