/*
 * Compares what NSAttributedStringBuilder makes from a list of pieces with what
 * NSMutableAttributedString makes from the same list, so plain appending serves as the expected
 * result and no strings are written out by hand. Each list goes through both ways of building, and
 * the two strings are then compared by text, length, equality and run ranges. The first test walks
 * a table of edge cases, with and without reserved room. The second generates lists from a fixed
 * seed and reuses one builder for all of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text/NSAttributedStringBuilder.hpp"

using namespace platform;

namespace builder_test {

using Pieces = std::vector<std::pair<std::string, NSTextAttributes>>;

// The string as appending one attributed string per piece builds it.
std::shared_ptr<NSAttributedString> appended(const Pieces& pieces) {
    auto text = NSMutableAttributedString::create();
    for (const auto& [piece, attributes] : pieces) text->appendAttributedString(NSAttributedString(piece, attributes));
    return text;
}

std::shared_ptr<NSAttributedString> built(const Pieces& pieces, bool reserve) {
    NSAttributedStringBuilder builder;
    // Small beside cases such as the 11-byte "MA5: 1.23  ", so the result must not depend on how
    // much room was asked for.
    if (reserve) builder.reserve(3, 1);
    for (const auto& [piece, attributes] : pieces) builder.append(piece, attributes);
    return builder.take();
}

// Takes the string made by appending as `want`, so a failure reads as the builder departing from
// it.
void expectSameString(const NSAttributedString& want, const NSAttributedString& got) {
    EXPECT_EQ(got.string(), want.string());
    EXPECT_EQ(got.length(), want.length());
    EXPECT_TRUE(got.isEqualToAttributedString(want));
    std::vector<NSRange> wantRuns, gotRuns;
    // Ranges are collected as well as testing equality, so the run boundaries themselves are
    // pinned: a seam left between two equal neighbours would show as an extra range.
    want.enumerateAttributes({0, want.length()}, [&](const NSTextAttributes&, NSRange r) { wantRuns.push_back(r); });
    got.enumerateAttributes({0, got.length()}, [&](const NSTextAttributes&, NSRange r) { gotRuns.push_back(r); });
    EXPECT_EQ(gotRuns, wantRuns);
}

// A null font or colour leaves that attribute unset, which makes colored(nullptr) the same as
// plain text.
NSTextAttributes colored(std::shared_ptr<UIColor> color, std::shared_ptr<UIFont> font = nullptr) {
    NSTextAttributes a;
    a.foregroundColor = std::move(color);
    a.font = std::move(font);
    return a;
}

}  // namespace builder_test

using namespace builder_test;

// Run after run, the builder gives the string that appending each run as an
// attributed string of its own gives: its text, UTF-16 length and runs.
TEST(NSAttributedStringBuilder, BuildsWhatAppendingEachRunBuilds) {
    const auto font = UIFont::systemFontOfSize(10);
    const auto red = colored(UIColor::redColor(), font);
    // Equal by value, not the same colour object: one run with `red`.
    const auto alsoRed = colored(UIColor::colorWithRed(1, 0, 0, 1), font);
    const auto blue = colored(UIColor::blueColor(), font);
    const auto plain = NSTextAttributes{};
    // The rows give inputs and no expected values. How "\xF0\x9F" followed by "\x98\x80" is read,
    // for example, is settled by what appending the two pieces gives.
    const std::vector<std::pair<const char*, Pieces>> cases = {
        {"nothing", {}},
        {"one run", {{"MA5: 1.23  ", red}}},
        {"empty runs only", {{"", red}, {"", blue}}},
        {"empty run between equal ones", {{"a", red}, {"", blue}, {"b", red}}},
        {"equal attributes join", {{"MA5: 1  ", red}, {"MA10: 2  ", red}}},
        {"equal by value join", {{"x", red}, {"y", alsoRed}}},
        {"other attributes split", {{"x", red}, {"y", blue}, {"z", red}}},
        {"no attributes", {{"VOL", plain}, {": 2.50K", plain}}},
        {"emoji and accents count in UTF-16", {{"a\xF0\x9F\x98\x80", red}, {"\xC3\xA9", blue}, {"b", blue}}},
        {"invalid UTF-8 is replaced", {{"ok", red}, {"\xFF\xFE", red}, {"\xE2\x82", blue}, {"!", blue}}},
        {"a run cut in the middle of a character", {{"\xF0\x9F", red}, {"\x98\x80", red}}},
        {"the last one-byte character and a stray byte after it", {{"a\x7F", red}, {"\x80", red}, {"\x7F", blue}}},
    };
    for (const auto& [name, pieces] : cases) {
        for (const bool reserve : {false, true}) {
            SCOPED_TRACE(std::string(name) + (reserve ? ", with room reserved" : ""));
            expectSameString(*appended(pieces), *built(pieces, reserve));
        }
    }
}

// Titles as a chart builds them, generated: every string matches, and a
// builder taken from starts again empty.
TEST(NSAttributedStringBuilder, GeneratedTitlesMatchAndATakenBuilderStartsEmpty) {
    const auto font = UIFont::systemFontOfSize(9);
    const std::vector<NSTextAttributes> palette = {colored(UIColor::redColor(), font),
                                                   colored(UIColor::greenColor(), font),
                                                   colored(UIColor::colorWithRed(1, 0, 0, 1), font), colored(nullptr)};
    const std::vector<std::string> words = {"MA5: ", "12.34  ", "", "--", "\xE2\x82\xAC", "\xFF", "VOL: 2.50K  "};
    unsigned seed = 5;
    // A fixed seed repeats the same sequence on every run; unsigned arithmetic wraps, and the
    // shift drops the low bits, which vary least in this kind of generator. `n` must not be zero.
    // With 32-bit unsigned, seed 5 becomes 1222621274, shifted 4775864, and modulo 8 that is 0, so
    // the first round takes from a builder that was given nothing.
    const auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    // Declared outside the loop on purpose of the check: text or runs left behind by take() would
    // turn up at the front of the next round's string.
    NSAttributedStringBuilder builder;
    for (int round = 0; round < 300; ++round) {
        Pieces pieces;
        const unsigned count = next(8);
        // The two calls to next may be evaluated in either order, so the pairs can differ between
        // compilers. Both strings come from the same list, so the comparison holds either way.
        for (unsigned i = 0; i < count; ++i) pieces.emplace_back(words[next(words.size())], palette[next(palette.size())]);
        for (const auto& [piece, attributes] : pieces) builder.append(piece, attributes);
        const auto got = builder.take();
        SCOPED_TRACE("round " + std::to_string(round));
        expectSameString(*appended(pieces), *got);
    }
}
