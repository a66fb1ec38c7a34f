/*
 * Checks the text helpers against the platform's own layout and attribute runs: measured sizes,
 * attributed strings in one or two styles, and ranges in UTF-16 units. Built texts are judged by
 * the attributes at chosen indexes or through runs(), which flattens a string into pieces that can
 * be compared. The tip test alone needs a loaded theme, because its colours come from named
 * entries in a colour file; the other tests pass their fonts and colours in, or use none.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

namespace {

using namespace Keelbase;
using namespace themetest;
using platform::UIColor;
using platform::UIFont;

// The text and style of each run, for comparing built texts with their expected look.
struct Run {
    std::string text;
    platform::UIColorPtr color;
    platform::UIFontPtr font;
};

// The number of entries matters as much as their content: a text in a single style must come back
// as one entry, so callers check the size before comparing the pieces.
std::vector<Run> runs(const NSAttributedString& text) {
    std::vector<Run> out;
    text.enumerateAttributes({0, text.length()}, [&](const NSTextAttributes& a, NSRange r) {
        out.push_back({text.attributedSubstringFromRange(r)->string(), a.foregroundColor, a.font});
    });
    return out;
}

class TextMeasureTest : public testing::Test {
protected:
    // The two sides differ in both colour and font, so a piece built with half of the wrong style
    // still fails.
    platform::UIColorPtr left = UIColor::redColor();
    platform::UIColorPtr right = UIColor::blueColor();
    platform::UIFontPtr leftFont = UIFont::systemFontOfSize(14);
    platform::UIFontPtr rightFont = UIFont::systemFontOfSize(10);
};

// The numbers after the text are width, font size and line spacing. The text has to be long enough
// to wrap at 120, since the last check expects spacing 4 to give a taller result than spacing 0.
TEST_F(TextMeasureTest, LineHeightIsOneMoreThanTheMeasuredLayoutAndWidthIsUnchanged) {
    const std::string text = "A price line that wraps across more than one line of the cell";
    NSTextAttributes attributes;
    attributes.font = UIFont::systemFontOfSize(13);
    platform::NSParagraphStyle style;
    style.lineSpacing = 4;
    attributes.paragraphStyle = style;
    // The reference box limits the width to 120 but leaves 9999 of height, so lines wrap without
    // the height cutting the result short.
    auto rect =
        platform::boundingRectWithSize(text, {120, 9999}, platform::NSStringDrawingUsesLineFragmentOrigin, attributes);
    EXPECT_EQ(getHeightline(text, 120, 13, 4), rect.size.height + 1);
    EXPECT_EQ(getHeightlineH(text, 120, 13, 4), rect.size.height + 1);
    EXPECT_EQ(getTextWidth(text, 120, 13, 4), rect.size.width);
    EXPECT_LE(getTextWidth(text, 120, 13, 4), 120);
    EXPECT_GT(getHeightline(text, 120, 13, 4), getHeightline(text, 120, 13, 0));
}

TEST_F(TextMeasureTest, SizeWithFontWrapsAtTheWidthAndHeightSizeUsesAWideBox) {
    auto font = UIFont::systemFontOfSize(14);
    const std::string text = "one two three four five six seven";
    auto narrow = textSizeWithFont(text, font, 50, platform::NSStringDrawingUsesLineFragmentOrigin);
    auto wide = textHeightSizeWithFont(text, font, 100, platform::NSStringDrawingUsesLineFragmentOrigin);
    EXPECT_LE(narrow.width, 50);
    EXPECT_GT(narrow.height, wide.height);
    EXPECT_GT(wide.width, 50);
}

// In "ab-ab" the first match covers indexes 0 and 1 and the second starts at index 3, which must
// keep the common colour. An empty or absent special text leaves one run, all in the common style.
TEST_F(TextMeasureTest, SpecialAttributesMarkOnlyTheFirstOccurrence) {
    NSTextAttributes common, special;
    common.foregroundColor = left;
    special.foregroundColor = right;
    auto twice = attributeString("ab-ab", "ab", special, common);
    EXPECT_EQ(twice->attributesAtIndex(0).foregroundColor, right);
    EXPECT_EQ(twice->attributesAtIndex(3).foregroundColor, left);
    for (const char* special_ : {"", "zz"}) {
        auto plain = attributeString("ab-ab", special_, special, common);
        EXPECT_EQ(runs(*plain).size(), 1u);
        EXPECT_EQ(plain->attributesAtIndex(0).foregroundColor, left);
    }
}

// The plain form splits at the first "/" and drops what follows a second one, so "A/B/C" gives "A"
// and "/B", and "A/" loses its bare separator. The swap form splits at the last "-", so "A-B-C"
// gives "A-B" and "-C". Without a separator the whole text takes the left style.
TEST_F(TextMeasureTest, CoinPairsSplitIntoTwoStylesWithTheSeparatorInTheRightStyle) {
    struct Row {
        const char* input;
        bool swap;
        std::vector<std::string> parts;
    };
    const std::vector<Row> rows = {
        {"BTC/USDT", false, {"BTC", "/USDT"}},
        {"ETH", false, {"ETH"}},
        {"A/B/C", false, {"A", "/B"}},
        {"A/", false, {"A"}},
        {"BTC-USDT", true, {"BTC", "-USDT"}},
        {"A-B-C", true, {"A-B", "-C"}},
        {"BTC", true, {"BTC"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        auto text = row.swap ? getSwapCoinMapAttr(row.input, left, leftFont, right, rightFont)
                             : getCoinMapAttr(row.input, left, leftFont, right, rightFont);
        auto got = runs(*text);
        // Stops here on a mismatch, because the loop below indexes row.parts by the run count.
        ASSERT_EQ(got.size(), row.parts.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, row.parts[i]);
            EXPECT_EQ(got[i].color, i == 0 ? left : right);
            EXPECT_EQ(got[i].font, i == 0 ? leftFont : rightFont);
        }
    }
}

class TipsTest : public ThemeFixture {
protected:
    void SetUp() override {
        start(R"([{"name": "label.colorDark", "color": "#111111"},
                  {"name": "label.colorHighlight", "color": "#222222"}])",
              R"([])");
    }
};

// The content has 14 characters, so the appended action covers 14 to 18. The tap range is found by
// searching the joined text, which puts it at 0 to 4; the appended copy has the highlight colour
// and medium weight but no tap.
TEST_F(TipsTest, TipHighlightsTheFirstOccurrenceOfTheActionEvenInsideTheContent) {
    int taps = 0;
    auto text = makeTipsAttributedString("Retry or Retry", "Retry", [&] { ++taps; });
    EXPECT_EQ(text->string(), "Retry or RetryRetry");
    EXPECT_EQ(rgba(text->attributesAtIndex(0).foregroundColor), rgba(grey(0x11), grey(0x11), grey(0x11)));
    EXPECT_EQ(rgba(text->attributesAtIndex(15).foregroundColor), rgba(grey(0x22), grey(0x22), grey(0x22)));
    auto highlight = EXTextHighlight::at(*text, 0);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(EXTextHighlight::at(*text, 4), highlight);
    EXPECT_EQ(EXTextHighlight::at(*text, 5), nullptr);
    EXPECT_EQ(EXTextHighlight::at(*text, 15), nullptr);
    highlight->tapAction(nullptr, *text, {0, 5}, {});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(text->attributesAtIndex(16).font->weight(), platform::UIFontWeight::medium);
}

// After a match the search goes on behind it, so "aaaa" gives matches at 0 and 2, not at 1. An
// emoji takes two UTF-16 units, which puts the second "ab" at 2 + 2 + 2 = 6.
TEST(TextRangesTest, OccurrencesDoNotOverlapAndCountUtf16Units) {
    struct Row {
        std::string text, needle;
        std::vector<NSRange> expected;
    };
    const std::vector<Row> rows = {
        {"aaaa", "aa", {{0, 2}, {2, 2}}},
        {"aaa", "aa", {{0, 2}}},
        {"😀ab😀ab", "ab", {{2, 2}, {6, 2}}},
        {"abc", "", {}},
        {"abc", "x", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text + " / " + row.needle);
        EXPECT_EQ(nsRanges(row.text, row.needle), row.expected);
    }
    // The third argument makes the search ignore case.
    EXPECT_EQ(nsRanges("ABab", "ab", true), (std::vector<NSRange>{{0, 2}, {2, 2}}));
    // Byte offsets turn into UTF-16 ones: the emoji is four bytes in UTF-8 but two units, so
    // offset 4 becomes 2.
    EXPECT_EQ(nsRange("😀ab", 4, 2), (NSRange{2, 2}));
}

TEST(TextBuildersTest, AppendChainsAndPlaceholderUsesTheSystemFontOfTheSize) {
    auto text = NSMutableAttributedString::create("a");
    // The append helper changes the text in place and returns something that can be appended to
    // again, so both pieces end up in the same string.
    add(appendAttributedString(*text, NSAttributedString("b")), NSAttributedString("c"));
    EXPECT_EQ(text->string(), "abc");
    auto placeholder = placeholderAttributeString("Amount", 13, UIColor::grayColor());
    auto attributes = placeholder->attributesAtIndex(0);
    EXPECT_EQ(attributes.font->pointSize(), 13);
    EXPECT_TRUE(attributes.font->isSystemFont());
    auto spaced =
        lineSpacingString("x", UIFont::systemFontOfSize(12), UIColor::redColor(), 6, platform::NSTextAlignment::center);
    auto style = spaced->attributesAtIndex(0).paragraphStyle;
    ASSERT_TRUE(style);
    EXPECT_EQ(style->lineSpacing, 6);
    EXPECT_EQ(style->alignment, platform::NSTextAlignment::center);
}

}  // namespace
