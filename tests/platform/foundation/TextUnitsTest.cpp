#include "platform/foundation/TextUnits.hpp"

#include <gtest/gtest.h>

using platform::TextUnits;

namespace {

// "a", "é" (2 bytes), "中" (3 bytes), "😀" (4 bytes, a surrogate pair)
const std::string kMixed = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";

TEST(TextUnitsTest, Utf16LengthCountsSurrogatePairsAsTwo) {
    struct Case {
        std::string text;
        std::size_t utf16;
        std::size_t graphemes;
    };
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"abc", 3, 3},
        {kMixed, 5, 4},
        {"e\xCC\x81", 2, 1},                         // e + combining acute
        {"\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3", 4, 1},  // flag: two regional indicators
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 8, 1},  // family ZWJ sequence
        {"\r\n", 2, 1},
        {"\xFF", 1, 1},       // stray byte reads as U+FFFD
        {"a\xE4\xB8", 2, 2},  // truncated sequence: one U+FFFD
        {"\xC0\xAF", 2, 2},   // overlong form: two U+FFFD
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextUnits::utf16Length(c.text), c.utf16) << c.text;
        EXPECT_EQ(TextUnits::graphemeCount(c.text), c.graphemes) << c.text;
    }
}

TEST(TextUnitsTest, IndexConversionsRoundTripAndRefuseSplitCharacters) {
    struct Case {
        std::size_t utf16;
        std::optional<std::size_t> utf8;
    };
    const std::vector<Case> cases = {{0, 0}, {1, 1}, {2, 3}, {3, 6}, {4, std::nullopt}, {5, 10}, {6, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextUnits::utf8Offset(kMixed, c.utf16), c.utf8) << c.utf16;
        if (c.utf8) {
            EXPECT_EQ(TextUnits::utf16Index(kMixed, *c.utf8), c.utf16);
        }
    }
    for (std::size_t inside : {2u, 4u, 5u, 7u, 8u, 9u, 11u})
        EXPECT_FALSE(TextUnits::utf16Index(kMixed, inside)) << inside;

    // Offsets stay in the original bytes even around ill-formed input.
    const std::string bad =
        "a\xFF"
        "b";
    EXPECT_EQ(TextUnits::utf8Offset(bad, 2), 2u);
    EXPECT_EQ(TextUnits::utf16Index(bad, 3), 3u);
}

// Plain ASCII, a time stamp or a NUL among it, is one unit per byte both ways,
// up to its end and no further.
TEST(TextUnitsTest, AsciiOffsetsAreItsBytes) {
    for (const std::string& text : {std::string(), std::string("1765000000000"), std::string("a\0b~\x7F", 5)}) {
        EXPECT_EQ(TextUnits::utf16Length(text), text.size()) << text;
        for (std::size_t i = 0; i <= text.size(); ++i) EXPECT_EQ(TextUnits::utf8Offset(text, i), i) << text;
        EXPECT_EQ(TextUnits::utf8Offset(text, text.size() + 1), std::nullopt) << text;
    }
    // One byte past ASCII and the text is counted as UTF-16 again.
    EXPECT_EQ(TextUnits::utf16Length("12\xC3\xA9"), 3u);
    EXPECT_EQ(TextUnits::utf8Offset("12\xC3\xA9", 3), 4u);
}

TEST(TextUnitsTest, GraphemeBoundariesAreUtf8Offsets) {
    const std::string text =
        "e\xCC\x81"
        "x\xF0\x9F\x98\x80";
    EXPECT_EQ(TextUnits::graphemeBoundaries(text), (std::vector<std::size_t>{0, 3, 4, 8}));
    EXPECT_EQ(TextUnits::graphemeBoundaries(""), (std::vector<std::size_t>{0}));
}

TEST(TextUnitsTest, LiteralSearchGivesRangesInBothUnits) {
    using platform::TextRange;
    // "😀ab中ab"
    const std::string text =
        "\xF0\x9F\x98\x80"
        "ab\xE4\xB8\xAD"
        "ab";
    EXPECT_EQ(TextUnits::rangeOf(text, "ab"), (TextRange{4, 2, 2, 2}));
    EXPECT_EQ(TextUnits::rangeOf(text, "ab", true), (TextRange{9, 2, 5, 2}));
    EXPECT_EQ(TextUnits::rangesOf(text, "ab"), (std::vector<TextRange>{{4, 2, 2, 2}, {9, 2, 5, 2}}));
    EXPECT_EQ(TextUnits::rangeOf(text, "\xE4\xB8\xAD"), (TextRange{6, 3, 4, 1}));
    EXPECT_EQ(TextUnits::rangesOf("aaaa", "aa").size(), 2u);  // not overlapping
    EXPECT_FALSE(TextUnits::rangeOf(text, ""));
    EXPECT_TRUE(TextUnits::rangesOf(text, "").empty());
    EXPECT_FALSE(TextUnits::rangeOf(text, "zz"));
    // A byte match inside a character is no match: "\xB8" is the middle of "中".
    EXPECT_FALSE(TextUnits::rangeOf(text, "\xB8"));
}

TEST(TextUnitsTest, RangesConvertBetweenUnitsAndRefuseSplits) {
    using platform::TextRange;
    EXPECT_EQ(TextUnits::rangeFromUtf16(kMixed, 1, 2), (TextRange{1, 5, 1, 2}));
    EXPECT_EQ(TextUnits::rangeFromUtf16(kMixed, 3, 2), (TextRange{6, 4, 3, 2}));
    EXPECT_EQ(TextUnits::rangeFromUtf16(kMixed, 5, 0), (TextRange{10, 0, 5, 0}));
    EXPECT_FALSE(TextUnits::rangeFromUtf16(kMixed, 3, 1));  // half of the emoji
    EXPECT_FALSE(TextUnits::rangeFromUtf16(kMixed, 4, 1));
    EXPECT_FALSE(TextUnits::rangeFromUtf16(kMixed, 5, 1));  // past the end
    EXPECT_EQ(TextUnits::rangeFromUtf8(kMixed, 3, 7), (TextRange{3, 7, 2, 3}));
    EXPECT_FALSE(TextUnits::rangeFromUtf8(kMixed, 2, 1));
    EXPECT_FALSE(TextUnits::rangeFromUtf8(kMixed, 10, 1));
}

TEST(TextUnitsTest, ValidityAndRepair) {
    EXPECT_TRUE(TextUnits::isValidUtf8(kMixed));
    for (const char* bad : {"\xFF", "\xC3", "\xED\xA0\x80", "\xC0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(TextUnits::isValidUtf8(bad)) << bad;
    EXPECT_EQ(TextUnits::toValidUtf8("a\xFF"
                                     "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(TextUnits::toValidUtf8(kMixed), kMixed);
}

TEST(TextUnitsTest, TrimRemovesUnicodeSpaceAtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"  a b \n", "a b"},
        {"\xE3\x80\x80\xC2\xA0"
         "0.5\xE2\x80\xA8\t",
         "0.5"},  // ideographic space, nbsp ... line separator
        {" \r\n\t ", ""},
        {"", ""},
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},
        {"\xE2\x80\x8B"
         "x",
         "\xE2\x80\x8B"
         "x"},  // zero-width space is not white space
    };
    for (const auto& c : cases) EXPECT_EQ(TextUnits::trimmed(c.text), c.expected) << c.text;
}

TEST(TextUnitsTest, CaseMappingIsUnicodeAware) {
    EXPECT_EQ(TextUnits::uppercased("usdt straße é"), "USDT STRASSE É");
    EXPECT_EQ(TextUnits::lowercased("BTC/USDT ÉÀ"), "btc/usdt éà");
    EXPECT_EQ(TextUnits::uppercased("i", "tr"), "\xC4\xB0");
    EXPECT_EQ(TextUnits::uppercased("i"), "I");
    EXPECT_EQ(TextUnits::uppercased("\xE4\xB8\xAD"
                                    "abc"),
              "\xE4\xB8\xAD"
              "ABC");
}

}  // namespace
