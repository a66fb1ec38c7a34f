/*
 * Exercises the attributed string's editing and its bookkeeping of runs, with text held as UTF-8
 * while lengths and ranges count UTF-16 units. Most tests edit a mutable string and then flatten
 * its attributes into a list of plain run records, which is compared with a list written out by
 * hand. They cover ranges that split a character or pass the end, runs that split and join, a
 * string appended to itself, ill-formed bytes and equality by value.
 */
#include <gtest/gtest.h>

#include "platform/text/NSAttributedString.hpp"

using namespace platform;

namespace {

NSTextAttributes red() {
    NSTextAttributes a;
    a.foregroundColor = UIColor::redColor();
    return a;
}

NSTextAttributes bold() {
    NSTextAttributes a;
    a.font = UIFont::boldSystemFontOfSize(14);
    return a;
}

// Runs as (location, length, has red, has bold).
struct RunView {
    std::size_t location, length;
    bool red, bold;
    bool operator==(const RunView&) const = default;
};

// Notes whether a colour and a font are present and not which ones, so two neighbouring runs with
// different colours would look alike here except for their boundary.
std::vector<RunView> runs(const NSAttributedString& s) {
    std::vector<RunView> out;
    s.enumerateAttributes({0, s.length()}, [&](const NSTextAttributes& a, NSRange r) {
        out.push_back({r.location, r.length, a.foregroundColor != nullptr, a.font != nullptr});
    });
    return out;
}

}  // namespace

TEST(NSAttributedString, LengthsAndRangesCountUtf16UnitsWithEmoji) {
    // "a" (1), a face emoji (2 units, 4 bytes), "é" (1 unit, 2 bytes), "b" (1).
    NSMutableAttributedString s(
        "a\xF0\x9F\x98\x80\xC3\xA9"
        "b");
    EXPECT_EQ(s.length(), 5u);
    s.addAttributes(red(), {1, 2});  // exactly the emoji
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 1, false, false}, {1, 2, true, false}, {3, 2, false, false}}));
    // The result is a begin and an end offset in bytes, not a begin and a length. The bytes are
    // "a" at 0, the emoji at 1 to 4, "é" at 5 and 6, and "b" at 7, so the emoji's units {1, 2}
    // give {1, 5}.
    EXPECT_EQ(s.utf8Range({1, 2}), (std::pair<std::size_t, std::size_t>{1, 5}));
    EXPECT_EQ(s.utf8Range({3, 1}), (std::pair<std::size_t, std::size_t>{5, 7}));
    // A range that splits the pair reaches over the whole character in UTF-8.
    EXPECT_EQ(s.utf8Range({2, 1}), (std::pair<std::size_t, std::size_t>{1, 5}));
    EXPECT_EQ(s.attributedSubstringFromRange({1, 2})->string(), "\xF0\x9F\x98\x80");
}

TEST(NSAttributedString, AttributesMergeSplitAndCoalesce) {
    NSMutableAttributedString s("hello world", red());
    s.addAttributes(bold(), {6, 5});
    // Adding merges into what is there: the last five characters keep their colour and gain a
    // font.
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 6, true, false}, {6, 5, true, true}}));
    s.removeAttribute(NSAttributedStringKey::font, {0, 100});  // past the end: clipped
    // With the font gone the runs {0, 6} and {6, 5} carry equal attributes, so they must join into
    // one of 11.
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 11, true, false}}));
    // Setting replaces the whole set of attributes, so an empty set clears the colour and splits
    // the run in three.
    s.setAttributes({}, {2, 3});
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 2, true, false}, {2, 3, false, false}, {5, 6, true, false}}));

    NSRange effective;
    const auto at = s.attributesAtIndex(3, &effective);
    EXPECT_TRUE(at.empty());
    EXPECT_EQ(effective, (NSRange{2, 3}));
    // An index past the end still writes the range, marking it as not found, so a caller can't
    // mistake the old {2, 3} for an answer.
    s.attributesAtIndex(99, &effective);
    EXPECT_EQ(effective.location, NSNotFound);
}

TEST(NSAttributedString, RangesStartingPastTheEndChangeNothing) {
    NSMutableAttributedString s("abc");
    // The text has three units, and the three starts 5, 4 and 7 all lie beyond its end; nothing is
    // clipped back into the text.
    s.addAttributes(red(), {5, 1});
    s.replaceCharactersInRange({4, 0}, "x");
    s.deleteCharactersInRange({7, 2});
    EXPECT_EQ(s.string(), "abc");
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 3, false, false}}));
}

TEST(NSAttributedString, EditingKeepsAttributesOnTheRightCharacters) {
    NSMutableAttributedString s("ab", red());
    s.appendAttributedString(NSAttributedString("cd", bold()));
    EXPECT_EQ(s.string(), "abcd");
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 2, true, false}, {2, 2, false, true}}));
    // Inserted plain text takes the attributes of the character it replaces.
    s.replaceCharactersInRange({2, 1}, "XYZ");
    EXPECT_EQ(s.string(), "abXYZd");
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 2, true, false}, {2, 4, false, true}}));
    // Inserting gives "-abXYZd" with runs {0, 1}, {1, 2} and {3, 4}. Deleting {1, 2} takes out
    // "ab" with its whole run, and the bold run moves back to start at 1.
    s.insertAttributedString(NSAttributedString("-"), 0);
    s.deleteCharactersInRange({1, 2});
    EXPECT_EQ(s.string(), "-XYZd");
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 1, false, false}, {1, 4, false, true}}));
    s.appendAttributedString(s);  // appending itself doubles the text
    EXPECT_EQ(s.string(), "-XYZd-XYZd");
}

TEST(NSAttributedString, AppendingJoinsEqualRunsAtTheSeamOnly) {
    NSMutableAttributedString s("ab", red());
    s.appendAttributedString(NSAttributedString("c\xF0\x9F\x98\x80", red()));  // same attributes: one run
    // An empty string must leave no run of length zero behind and must not stop later appends from
    // joining.
    s.appendAttributedString(NSAttributedString());
    s.appendAttributedString(NSAttributedString("d", bold()));
    EXPECT_EQ(s.string(), "abc\xF0\x9F\x98\x80" "d");
    EXPECT_EQ(s.length(), 6u);
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 5, true, false}, {5, 1, false, true}}));
    // The seam lies between bold "d" and red "a", so nothing joins there. The copied runs start 6
    // units further on: {0, 5} becomes {6, 5} and {5, 1} becomes {11, 1}.
    s.appendAttributedString(s);
    EXPECT_EQ(runs(s), (std::vector<RunView>{{0, 5, true, false}, {5, 1, false, true}, {6, 5, true, false},
                                            {11, 1, false, true}}));
    // Equal to the same text built in one edit.
    NSMutableAttributedString whole("abc\xF0\x9F\x98\x80" "dabc\xF0\x9F\x98\x80" "d", red());
    whole.setAttributes(bold(), {5, 1});
    whole.setAttributes(bold(), {11, 1});
    EXPECT_TRUE(s.isEqualToAttributedString(whole));
}

TEST(NSAttributedString, DeletingHalfASurrogatePairRemovesTheWholeCharacter) {
    NSMutableAttributedString s("x\xF0\x9F\x98\x80y");
    // Unit 1 is the first half of the emoji, which fills units 1 and 2. Half a pair can't be kept
    // in UTF-8, so both units go and the length falls from 4 to 2.
    s.deleteCharactersInRange({1, 1});
    EXPECT_EQ(s.string(), "xy");
    EXPECT_EQ(s.length(), 2u);
}

TEST(NSAttributedString, IllFormedUtf8BecomesReplacementCharacters) {
    NSAttributedString s(
        "a\xFF"
        "b");
    // The stray byte turns into U+FFFD, which takes three bytes but one UTF-16 unit, hence the
    // length of 3.
    EXPECT_EQ(s.string(),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(s.length(), 3u);
}

TEST(NSAttributedString, EqualityComparesTextAndAttributeValues) {
    NSAttributedString a("x", red()), b("x", red()), c("x", bold());
    EXPECT_TRUE(a.isEqualToAttributedString(b));  // distinct but equal colour objects
    EXPECT_FALSE(a.isEqualToAttributedString(c));
}
