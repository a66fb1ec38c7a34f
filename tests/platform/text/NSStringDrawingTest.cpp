/*
 * Tests text measuring, layout, drawing and the sharing of layouts. Early tests compare sizes,
 * line counts and character rectangles with values worked out from the font's line height or with
 * a second measurement. Drawing tests paint into an off-screen picture and read its pixels back.
 * The shared tests check which requests get the same layout object and how long it is kept, which
 * depends on the order of the calls before. The figures tests hold the layout set from a font's
 * kept glyphs against the fully shaped one, down to each pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"

using namespace platform;

namespace {

// Pure ASCII, so its byte size can also be used as a length in UTF-16 units.
const std::string kLong = "The quick brown fox jumps over the lazy dog and keeps on running far away";

NSTextAttributes font(CGFloat size, UIFontWeight w = UIFontWeight::regular) {
    NSTextAttributes a;
    a.font = UIFont::systemFontOfSize(size, w);
    return a;
}

// The height of 1e6 keeps the height limit out of play, and the option lets the text wrap, so the
// width alone decides the lines.
CGSize measure(const NSAttributedString& s, CGFloat width) {
    return boundingRectWithSize(s, {width, 1e6}, NSStringDrawingUsesLineFragmentOrigin).size;
}

}  // namespace

TEST(NSStringDrawing, OneLineIsAsTallAsTheFontLine) {
    const auto f = UIFont::systemFontOfSize(14);
    const CGSize s = sizeWithAttributes("Hello", font(14));
    EXPECT_NEAR(s.height, f->lineHeight(), 0.01);
    EXPECT_GT(s.width, 20);
    // Empty text measures zero in both directions, not one empty line high.
    EXPECT_EQ(sizeWithAttributes("", font(14)), CGSizeZero);
}

TEST(NSStringDrawing, WrappingNarrowsWidthAndGrowsHeight) {
    const NSAttributedString s(kLong, font(14));
    const CGSize wide = measure(s, 10000);
    const CGSize narrow = measure(s, 120);
    EXPECT_LE(narrow.width, 120);
    EXPECT_LT(narrow.width, wide.width);
    // At 10000 points the text is one line, so more than twice that height means at least three
    // lines at 120.
    EXPECT_GT(narrow.height, 2 * wide.height);
    // "Unlimited" widths callers pass measure as no limit at all.
    for (CGFloat huge : {1e7, 1e300, std::numeric_limits<CGFloat>::max(), std::numeric_limits<CGFloat>::infinity()})
        EXPECT_EQ(measure(s, huge), wide) << huge;
    // A word longer than the width is broken rather than overflowing.
    const CGSize word = measure(NSAttributedString("Supercalifragilisticexpialidocious", font(14)), 50);
    EXPECT_LE(word.width, 50);
}

TEST(NSStringDrawing, WithoutLineFragmentOriginTheTextIsOneLine) {
    const NSAttributedString s(kLong + "\nsecond", font(14));
    // With no options neither the width of 100 nor the newline starts a second line: the height
    // stays at one line and the width runs past the limit.
    const CGRect single = boundingRectWithSize(s, {100, 1e6}, 0);
    EXPECT_NEAR(single.size.height, UIFont::systemFontOfSize(14)->lineHeight(), 0.01);
    EXPECT_GT(single.size.width, 100);
}

TEST(NSStringDrawing, LineSpacingAddsHeightBetweenLines) {
    NSTextAttributes plain = font(14), spaced = font(14);
    NSParagraphStyle style;
    style.lineSpacing = 10;
    spaced.paragraphStyle = style;
    const CGSize a = measure(NSAttributedString(kLong, plain), 120);
    const CGSize b = measure(NSAttributedString(kLong, spaced), 120);
    // Supplies the number of lines at this width. Spacing goes between lines, so n lines gain n -
    // 1 gaps; four lines would gain 30 points.
    NSTextLayout layout(NSAttributedString(kLong, plain), {.width = 120});
    // With a single line the difference below would be zero and prove nothing.
    ASSERT_GT(layout.lineCount(), 1);
    EXPECT_NEAR(b.height - a.height, 10.0 * (layout.lineCount() - 1), 0.01);
    // One line gets no spacing.
    EXPECT_NEAR(measure(NSAttributedString("Hi", spaced), 120).height,
                measure(NSAttributedString("Hi", plain), 120).height, 0.01);
}

TEST(NSStringDrawing, KernWidensTheText) {
    NSTextAttributes kerned = font(14);
    kerned.kern = 2;
    const CGFloat plain = sizeWithAttributes("ABCDEFGH", font(14)).width;
    const CGFloat wide = sizeWithAttributes("ABCDEFGH", kerned).width;
    // Two points on each of eight letters add 16, or 14 if the last letter gets none, so a margin
    // of 10 holds either way.
    EXPECT_GT(wide, plain + 10);
}

TEST(NSStringDrawing, HeavierAndLargerFontsMeasureWider) {
    const CGFloat regular = sizeWithAttributes("Balance 1,234.56", font(14)).width;
    EXPECT_GT(sizeWithAttributes("Balance 1,234.56", font(14, UIFontWeight::bold)).width, regular);
    // Twice the point size should give twice the width; the half point leaves room for rounding of
    // the glyph advances.
    EXPECT_NEAR(sizeWithAttributes("Balance 1,234.56", font(28)).width, 2 * regular, 0.5);
}

TEST(NSStringDrawing, LineLimitTruncatesWithAnEllipsisOrClips) {
    NSAttributedString s(kLong, font(14));
    NSTextLayout all(s, {.width = 120});
    NSTextLayout two(s, {.width = 120, .maximumNumberOfLines = 2, .lineBreakMode = NSLineBreakMode::byTruncatingTail});
    EXPECT_EQ(two.lineCount(), 2);
    EXPECT_TRUE(two.isTruncated());
    EXPECT_FALSE(all.isTruncated());
    EXPECT_LT(two.size().height, all.size().height);
    // The same limit without tail truncation must still stop at two lines and give the same
    // height, so the ellipsis does not change how tall the text is.
    NSTextLayout clipped(s, {.width = 120, .maximumNumberOfLines = 2});
    EXPECT_EQ(clipped.lineCount(), 2);
    EXPECT_NEAR(clipped.size().height, two.size().height, 0.01);
}

TEST(NSStringDrawing, HeightLimitShowsTheLinesThatFitButAtLeastOne) {
    const NSAttributedString s(kLong, font(14));
    const CGFloat line = UIFont::systemFontOfSize(14)->lineHeight();
    // Lines are shown whole: room for 2.5 lines gives a height of 2.
    EXPECT_NEAR(boundingRectWithSize(s, {120, line * 2.5}, NSStringDrawingUsesLineFragmentOrigin).size.height, 2 * line,
                0.01);
    // One point is too little for any line, yet the first is still counted, so a tight height
    // never measures as nothing.
    EXPECT_NEAR(boundingRectWithSize(s, {120, 1}, NSStringDrawingUsesLineFragmentOrigin).size.height, line, 0.01);
}

TEST(NSStringDrawing, CharacterIndexAtPointCountsUtf16Units) {
    // An emoji (two units) then "ab": a point over "b" is index 3.
    const NSAttributedString s(
        "\xF0\x9F\x98\x80"
        "ab",
        font(20));
    NSTextLayout layout(s, {});
    // The emoji fills units 0 and 1, "a" is 2 and "b" is 3. In bytes "b" would be 5, so a byte
    // offset leaking out would fail here.
    const auto rects = layout.rectsForRange({3, 1});
    ASSERT_EQ(rects.size(), 1u);
    const auto index = layout.characterIndexAtPoint({rects[0].midX(), rects[0].midY()});
    // Stops before the optional is read, since a miss returns no index.
    ASSERT_TRUE(index);
    EXPECT_EQ(*index, 3u);
    // Points left of the text and far below it give no index; they are not pulled to the nearest
    // character.
    EXPECT_FALSE(layout.characterIndexAtPoint({-5, 5}));
    EXPECT_FALSE(layout.characterIndexAtPoint({5, 500}));
}

TEST(NSStringDrawing, DrawingInRectPaintsTheForegroundColour) {
    NSTextAttributes a = font(20, UIFontWeight::bold);
    a.foregroundColor = UIColor::redColor();
    // A picture that is not opaque starts out clear, so any pixel with alpha was painted by the
    // text. Scale 1 makes one pixel per point.
    UIGraphicsBeginImageContextWithOptions({60, 30}, false, 1);
    drawInRect(NSAttributedString("MMM", a), CGRect{0, 0, 60, 30});
    auto img = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    ASSERT_TRUE(img);
    int red = 0, other = 0;
    for (int y = 0; y < img->pixelHeight(); ++y)
        for (int x = 0; x < img->pixelWidth(); ++x) {
            const RGBA8 p = img->pixelAt(x, y);
            // Solid red pixels count as red. Soft glyph edges are red with partial alpha and no
            // green, so they fall in neither count; a pixel with some green means another colour
            // got in.
            if (p.a == 255 && p.r == 255 && p.g == 0)
                ++red;
            else if (p.a > 0 && p.g > 0)
                ++other;
        }
    // A floor well under what three bold letters cover, so small changes in glyph shape don't
    // matter.
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0);
}

TEST(NSStringDrawing, ParagraphSpacingAndLineHeightLimitsShapeTheHeight) {
    const CGFloat line = UIFont::systemFontOfSize(14)->lineHeight();
    struct Case {
        const char* text;
        NSParagraphStyle style;
        CGFloat height;
    };
    NSParagraphStyle paragraphs, tall, shortLines;
    paragraphs.paragraphSpacing = 8;
    paragraphs.lineSpacing = 2;
    // A 14-point line is lower than 40 and higher than 10, so these limits set the line height
    // outright: two lines give 80 with the first and 20 with the second.
    tall.minimumLineHeight = 40;
    shortLines.maximumLineHeight = 10;
    const std::vector<Case> cases = {
        {"one\ntwo\nthree", paragraphs, 3 * line + 2 * (8 + 2)},  // each new paragraph adds both spacings
        {"one", paragraphs, line},
        {"one\ntwo", tall, 80},
        {"one\ntwo", shortLines, 20},
    };
    for (const auto& c : cases) {
        // The style covers the whole text, newlines included, and 300 points hold each word
        // without wrapping, so lines and paragraphs are the same here.
        NSTextAttributes a = font(14);
        a.paragraphStyle = c.style;
        EXPECT_NEAR(measure(NSAttributedString(c.text, a), 300).height, c.height, 0.01) << c.text;
    }
}

TEST(NSStringDrawing, EachParagraphKeepsItsOwnAlignmentAndSpacing) {
    NSMutableAttributedString s("Left\nRight\nCentre", font(14));
    NSParagraphStyle right, centre;
    right.alignment = NSTextAlignment::right;
    right.paragraphSpacing = 10;
    centre.alignment = NSTextAlignment::center;
    // The range takes in the newline: "Left\n" is 0 to 4, "Right\n" is 5 to 10 and "Centre" starts
    // at 11.
    s.addAttributes({.paragraphStyle = right}, {5, 6});
    s.addAttributes({.paragraphStyle = centre}, {11, 6});
    NSTextLayout layout(s, {.width = 300});
    ASSERT_EQ(layout.lineCount(), 3);
    const CGRect left = layout.rectsForRange({0, 4}).at(0);
    // Five units leave out the newline, so the right edge measured is that of the last letter.
    const CGRect r = layout.rectsForRange({5, 5}).at(0);
    const CGRect c = layout.rectsForRange({11, 6}).at(0);
    EXPECT_NEAR(left.minX(), 0, 0.5);
    EXPECT_NEAR(r.maxX(), 300, 0.5);
    EXPECT_NEAR(c.midX(), 150, 0.5);
    const CGFloat line = UIFont::systemFontOfSize(14)->lineHeight();
    EXPECT_NEAR(c.minY() - r.minY(), line + 10, 0.01);  // the right-aligned paragraph's spacing follows it
    // The 10 points are added once: the first paragraph has no spacing of its own and the last one
    // has none set.
    EXPECT_NEAR(layout.size().height, 3 * line + 10, 0.01);
    // Hit testing maps back into the whole text.
    EXPECT_EQ(layout.characterIndexAtPoint({c.midX(), c.midY()}).value_or(0) >= 11, true);
}

TEST(NSStringDrawing, TruncationClosesTheLastShownParagraph) {
    NSMutableAttributedString s(kLong + "\n" + kLong, font(14));
    NSParagraphStyle centre;
    centre.alignment = NSTextAlignment::center;
    s.addAttributes({.paragraphStyle = centre}, {0, kLong.size()});
    // The limit counts lines over the whole text and not per paragraph. Each of the two paragraphs
    // needs more than two lines at this width, yet three are shown in all.
    NSTextLayout layout(s,
                        {.width = 120, .maximumNumberOfLines = 3, .lineBreakMode = NSLineBreakMode::byTruncatingTail});
    EXPECT_EQ(layout.lineCount(), 3);
    EXPECT_TRUE(layout.isTruncated());
}

namespace {

// The rightmost inked column of each band of rows, drawn at one pixel a point.
std::vector<int> inkRightEdges(const NSTextLayout& layout, CGSize room, const std::vector<CGRect>& bands) {
    // The picture starts clear, so any alpha above zero is ink, and at scale 1 with the layout
    // drawn at the origin its points are pixel columns and rows.
    UIGraphicsBeginImageContextWithOptions(room, false, 1);
    layout.draw(*UIGraphicsGetCurrentContext(), {0, 0});
    auto img = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    std::vector<int> edges;
    for (const auto& band : bands) {
        // Stays -1 for a band without ink, which can't be confused with ink in column 0.
        int right = -1;
        // Rows run from the band's top up to but not including its bottom, both cut to whole
        // numbers, so bands that touch share no row. Rows below the picture are skipped because
        // reading them would leave its bounds.
        for (int y = static_cast<int>(band.minY()); y < static_cast<int>(band.maxY()) && y < img->pixelHeight(); ++y)
            for (int x = 0; x < img->pixelWidth(); ++x)
                if (img->pixelAt(x, y).a > 0) right = std::max(right, x);
        edges.push_back(right);
    }
    return edges;
}

}  // namespace

// An address, a hash or an id too long for its line breaks between its
// characters and shows nothing else: each line draws exactly as its own
// characters do alone, with no hyphen after them.
// A measure wraps as the text's first run asks: by characters when its
// paragraph style says so, else by words, whatever later runs say.
TEST(NSStringDrawing, AMeasureWrapsByCharactersOnlyWhenTheFirstRunSaysSo) {
    // Units 0 and 1 are "ab", and {3, 5} lies inside the long word that is too wide for a line.
    // The styled ranges in the table rest on this.
    const std::string text = "ab abcdefghijklmnopqr stu";
    constexpr CGFloat kWidth = 120;
    NSParagraphStyle byChars;
    byChars.lineBreakMode = NSLineBreakMode::byCharWrapping;
    const auto layoutSize = [&](NSLineBreakMode mode) {
        // Passes the mode through the layout's options with no paragraph style on the text, which
        // gives the two sizes the measured text is held against.
        return NSTextLayout(NSAttributedString(text, font(14)), {.width = kWidth, .lineBreakMode = mode}).size();
    };
    const CGSize words = layoutSize(NSLineBreakMode::byWordWrapping);
    const CGSize chars = layoutSize(NSLineBreakMode::byCharWrapping);
    // If both ways of wrapping gave the same size, the table could not tell them apart.
    ASSERT_NE(words, chars) << "the text wraps apart by words and by characters";
    const struct {
        const char* name;
        std::optional<NSRange> styled;
        CGSize expected;
    } cases[] = {
        {"no style", std::nullopt, words},
        {"first run", NSRange{0, 2}, chars},
        {"whole text", NSRange{0, text.size()}, chars},
        {"a later run only", NSRange{3, 5}, words},
    };
    for (const auto& c : cases) {
        NSMutableAttributedString s(text, font(14));
        if (c.styled) s.addAttributes({.paragraphStyle = byChars}, *c.styled);
        // No mode is passed here, so a difference between rows can come only from the paragraph
        // style on the text.
        EXPECT_EQ(measure(s, kWidth), c.expected) << c.name;
    }
}

TEST(NSStringDrawing, AWordBrokenBetweenCharactersGetsNoHyphen) {
    for (const std::string text : {"0x9f3cA1b2C3d4E5f60718293aBcDeF0123456789abcdefABCDEF",
                                   "Address bc1qxy2kgdygjrsqtzq2n0yrf2493p83kkfjhx0wlh sent",
                                   "3f6c0a9d1b2e4f5a8c7d6e5f4a3b2c1d9e8f7a6b5c4d3e2f1a0b9c8d7e6f5a4b"}) {
        for (CGFloat width : {90.0, 150.0, 210.0}) {
            SCOPED_TRACE(text + " at " + std::to_string(width));
            const NSAttributedString s(text, font(14));
            NSTextLayout wrapped(s, {.width = width});
            // Without a break in the text there would be no line end at which to look for a
            // hyphen.
            ASSERT_GT(wrapped.lineCount(), 1);
            // Where each line starts: the characters of one line share a top.
            std::vector<std::size_t> starts;
            std::vector<CGRect> bands;
            // These texts are ASCII, so the byte index can serve as a UTF-16 position.
            for (std::size_t i = 0; i < text.size(); ++i) {
                const auto rects = wrapped.rectsForRange({i, 1});
                ASSERT_EQ(rects.size(), 1u);
                // A top more than half a point below the last band's starts a new line; smaller
                // differences count as rounding within one line. The new band spans the full width
                // at the height of that first character.
                if (bands.empty() || rects[0].origin.y > bands.back().origin.y + 0.5) {
                    starts.push_back(i);
                    bands.push_back({0, rects[0].origin.y, width, rects[0].size.height});
                }
            }
            // Guards the line starts worked out from the rectangles: were one missed, the slices
            // of text below would not match the lines drawn.
            ASSERT_EQ(static_cast<int>(starts.size()), wrapped.lineCount());
            // The extra 40 points let ink that overruns the wrapping width land in the picture,
            // where it moves the right edge, instead of being cut off unseen.
            const CGSize room{width + 40, wrapped.size().height + 4};
            const auto drawn = inkRightEdges(wrapped, room, bands);
            for (std::size_t line = 0; line < starts.size(); ++line) {
                const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
                // The slice runs to the next line's start, or to the end of the text for the last
                // line. Spaces at its end are then dropped, as the line break hangs them: a line
                // "Address " is compared as "Address".
                std::string alone = text.substr(starts[line], end - starts[line]);
                while (!alone.empty() && alone.back() == ' ') alone.pop_back();
                // Laid out without a width, so the slice can't wrap again and shows its own
                // characters on one line.
                NSTextLayout single(NSAttributedString(alone, font(14)), {});
                const CGRect band{0, 0, width, single.size().height};
                // One pixel of slack covers soft edges; a hyphen after the last character would
                // push the edge further than that.
                EXPECT_NEAR(drawn[line], inkRightEdges(single, {width + 40, band.size.height + 4}, {band})[0], 1)
                    << "line " << line << " \"" << alone << "\" draws more than its characters";
            }
        }
    }
}

TEST(NSStringDrawingShared, OnlyWhatLaysOutTheSameSharesALayout) {
    // Each row changes one thing a layout is made from: it must get its own
    // layout, while the unchanged text asked again gets the one kept.
    struct Case {
        const char* what;
        std::function<void(NSMutableAttributedString&, NSTextLayout::Options&)> change;
    };
    // Resolves to blue or orange depending on the interface style, so the same text can need two
    // layouts.
    const auto dynamic = UIColor::dynamic(UIColor::blueColor(), UIColor::orangeColor());
    const std::vector<Case> cases{
        {"text", [](auto& s, auto&) { s.replaceCharactersInRange({0, 1}, "X"); }},
        {"font size", [](auto& s, auto&) { s.addAttributes(font(15), {0, 3}); }},
        {"weight", [](auto& s, auto&) { s.addAttributes(font(14, UIFontWeight::bold), {0, 3}); }},
        {"colour", [](auto& s, auto&) { s.addAttributes({.foregroundColor = UIColor::redColor()}, {0, 3}); }},
        {"background", [](auto& s, auto&) { s.addAttributes({.backgroundColor = UIColor::redColor()}, {0, 3}); }},
        {"kern", [](auto& s, auto&) { s.addAttributes({.kern = 1.5}, {0, 3}); }},
        {"rise", [](auto& s, auto&) { s.addAttributes({.baselineOffset = 2}, {0, 3}); }},
        {"underline", [](auto& s, auto&) { s.addAttributes({.underlineStyle = NSUnderlineStyleSingle}, {0, 3}); }},
        {"strikethrough",
         [](auto& s, auto&) { s.addAttributes({.strikethroughStyle = NSUnderlineStyleSingle}, {0, 3}); }},
        {"line spacing",
         [](auto& s, auto&) {
             NSParagraphStyle p;
             p.lineSpacing = 4;
             s.addAttributes({.paragraphStyle = p}, {0, s.length()});
         }},
        {"width", [](auto&, auto& o) { o.width = 81; }},
        {"lines", [](auto&, auto& o) { o.maximumNumberOfLines = 1; }},
        {"height", [](auto&, auto& o) { o.maximumHeight = 20; }},
        {"break mode", [](auto&, auto& o) { o.lineBreakMode = NSLineBreakMode::byCharWrapping; }},
        {"alignment", [](auto&, auto& o) { o.alignment = NSTextAlignment::right; }},
        {"one line", [](auto&, auto& o) { o.singleLine = true; }},
    };
    // Builds a new string object on every call, so a match must come from equal content and not
    // from the same object. The dynamic colour sits on "quick", clear of the first three
    // characters that most rows change.
    const auto base = [&] {
        auto s = NSMutableAttributedString::create(kLong, font(14));
        s->addAttributes({.foregroundColor = dynamic}, {4, 5});
        return s;
    };
    NSTextLayout::Options options;
    // The "width" row asks for 81, so a difference of a single point must already count as another
    // layout.
    options.width = 80;
    const auto kept = sharedTextLayout(*base(), options);
    // Compares the returned handles, so equality means the very same layout and not one that
    // merely looks alike.
    EXPECT_EQ(sharedTextLayout(*base(), options), kept) << "an equal text in a new string";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto changed = base();
        // A copy for each row, so that one row's change doesn't carry over into the next.
        NSTextLayout::Options o = options;
        c.change(*changed, o);
        EXPECT_NE(sharedTextLayout(*changed, o), kept);
        // Asked again after every change, to show that laying out the variant neither replaced nor
        // altered the entry for the original.
        EXPECT_EQ(sharedTextLayout(*base(), options), kept);
    }
    // A dynamic colour is laid out as the traits resolve it.
    const UITraitCollection saved = UITraitCollection::current();
    // Neither the text nor the options change from here; the colour the text resolves to does, and
    // that alone must lead to another layout.
    UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::dark);
    const auto dark = sharedTextLayout(*base(), options);
    // The style is shared state, so it is put back before anything is checked. The last lookup
    // then has to find the first layout again.
    UITraitCollection::setCurrent(saved);
    EXPECT_NE(dark, kept);
    EXPECT_EQ(sharedTextLayout(*base(), options), kept);
}

TEST(NSStringDrawingShared, TextsAskedForAgainOutlastAFloodOfTextsAskedForOnce) {
    // A live list shows each price once; a screen shown again asks for its
    // titles again. The flood is as large as the whole bound.
    const NSTextLayout::Options options;
    const NSAttributedString once("once", font(13));
    const NSAttributedString again("again", font(13));
    const auto onceKept = sharedTextLayout(once, options);
    const auto againKept = sharedTextLayout(again, options);
    // This second request is what sets "again" apart from "once", which has been asked for a
    // single time when the flood begins.
    EXPECT_EQ(sharedTextLayout(again, options), againKept);
    // Every text here is new and asked for once, and there are as many as the store may hold,
    // enough to push out all that has no better claim to stay.
    for (std::size_t i = 0; i < kSharedTextLayouts; ++i)
        sharedTextLayout(NSAttributedString("price " + std::to_string(i), font(13)), options);
    // The count rests exactly at the bound: the store is full and has not grown past it.
    EXPECT_EQ(sharedTextLayoutCount(), kSharedTextLayouts);
    EXPECT_EQ(sharedTextLayout(again, options), againKept);
    // Its earlier layout has been dropped, so the same text is laid out anew and gets another
    // handle.
    EXPECT_NE(sharedTextLayout(once, options), onceKept);
    // Texts asked for again past what the kept run holds: the oldest of them
    // falls back among the new ones and goes with the next flood.
    const auto keptNow = sharedTextLayout(again, options);
    // Two requests in a row give each title the same standing that protected "again". With as many
    // titles as the store may hold, the protection can't last for all, and the oldest loses it
    // first.
    for (std::size_t i = 0; i < kSharedTextLayouts; ++i) {
        const NSAttributedString title("title " + std::to_string(i), font(13));
        sharedTextLayout(title, options);
        sharedTextLayout(title, options);
    }
    EXPECT_EQ(sharedTextLayoutCount(), kSharedTextLayouts);
    EXPECT_NE(sharedTextLayout(again, options), keptNow);
    // A text past the size kept is laid out each time, and measures the same.
    const std::string longText(kSharedTextBytes + 1, 'a');
    const NSAttributedString big(longText, font(13));
    // Two requests side by side give two layouts, so nothing was kept for a text one byte past the
    // limit.
    EXPECT_NE(sharedTextLayout(big, options), sharedTextLayout(big, options));
    // Not being kept must not change the result: the size equals that of a layout made directly.
    EXPECT_EQ(sharedTextLayout(big, options)->size(), NSTextLayout(big, options).size());
}

namespace {

// The layout drawn at `origin` of a clear picture under the context's `alpha`, pixel by pixel.
std::vector<std::uint32_t> pixelsAt(const NSTextLayout& layout, CGSize size, CGFloat scale, CGPoint origin,
                                    CGFloat alpha) {
    UIGraphicsBeginImageContextWithOptions(size, false, scale);
    auto& ctx = *UIGraphicsGetCurrentContext();
    // Set before drawing, since it applies to what is painted afterwards.
    ctx.setAlpha(alpha);
    layout.draw(ctx, origin);
    auto img = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    std::vector<std::uint32_t> out;
    for (int y = 0; y < img->pixelHeight(); ++y)
        for (int x = 0; x < img->pixelWidth(); ++x) {
            const RGBA8 p = img->pixelAt(x, y);
            // Packs red, green, blue and alpha from the top byte down, so opaque red is
            // 0xFF0000FF. The casts come before the shifts because a byte promoted to int would
            // overflow when 255 is shifted by 24. Pixels go row by row, so two vectors compare
            // equal when the pictures match everywhere.
            out.push_back(std::uint32_t(p.r) << 24 | std::uint32_t(p.g) << 16 | std::uint32_t(p.b) << 8 | p.a);
        }
    return out;
}

// The layout drawn at the origin of a clear picture, pixel by pixel.
std::vector<std::uint32_t> drawnPixels(const NSTextLayout& layout, CGSize size, CGFloat scale) {
    return pixelsAt(layout, size, scale, {0, 0}, 1);
}

}  // namespace

TEST(NSStringDrawingShared, ATextMeasuredFirstDrawsAtItsWidthAsAFreshLayoutDraws) {
    // A label measures its text unwrapped, then draws it at the width it got:
    // whatever the shared layouts hand back for the drawing must place, cut
    // and draw the text as a layout made for that width does.
    struct Case {
        const char* text;
        NSTextAlignment alignment;
        CGFloat extra;  // width beyond the natural one; below zero it does not fit
        bool placed;    // the measured layout serves the drawing
    };
    using A = NSTextAlignment;
    // The rows that end in true are single lines that fit. Those that end in false are too narrow
    // by 6 points, broken by a newline, written right to left, or justified, and for these the
    // measured layout must not be reused.
    const std::vector<Case> cases{
        {"7.1745", A::right, 0, true},
        {"7.1745", A::right, 0.3, true},
        {"≈$2290.80", A::right, 11.7, true},
        {"-0.13%", A::center, 0, true},
        {"-0.13%", A::center, 0.5, true},
        {"+0.02%", A::center, 31, true},
        {"Vol 24.90K", A::left, 120, true},
        {"BTC/USDT", A::natural, 3, true},
        {"行情 42", A::center, 9, true},
        {"Vol 24.90K", A::right, -6, false},
        {"Deposit\nWithdraw", A::center, 20, false},
        {"مرحبا بالعالم", A::natural, 20, false},
        {"two words", A::justified, 30, false},
    };
    for (const bool truncating : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (truncating ? ", truncating" : ""));
            NSTextAttributes a = font(14, UIFontWeight::medium);
            NSParagraphStyle style;
            style.alignment = c.alignment;
            style.lineBreakMode = truncating ? NSLineBreakMode::byTruncatingTail : NSLineBreakMode::byWordWrapping;
            a.paragraphStyle = style;
            a.foregroundColor = UIColor::blackColor();
            const NSAttributedString text(c.text, a);
            NSTextLayout::Options measured;
            // The condition reads as (placed or extra below zero) ? 1 : 0. Rows meant to be placed
            // and the row that is too narrow are held to one line; the other rows pass 0.
            measured.maximumNumberOfLines = c.placed || c.extra < 0 ? 1 : 0;
            measured.lineBreakMode = style.lineBreakMode;
            // Measured with no width set, as the label's first step. This also puts the layout in
            // the shared store, where the later request can find it.
            const auto unwrapped = sharedTextLayout(text, measured);
            NSTextLayout::Options drawn = measured;
            // The extra is added to the natural width: 0 asks for exactly the width measured,
            // which must still fit, and -6 makes the line too long.
            drawn.width = unwrapped->size().width + c.extra;
            // Two points above the measured height, so the height limit does not cut a line that
            // fits.
            drawn.maximumHeight = unwrapped->size().height + 2;
            drawn.alignment = c.alignment;
            // A null result means the measured layout can't serve this drawing. Checking it
            // directly keeps the comparison below from passing merely because a full layout was
            // made.
            EXPECT_EQ(NSTextLayout::placedFrom(*unwrapped, drawn) != nullptr, c.placed);
            const auto shared = sharedTextLayout(text, drawn);
            // Constructed directly, so it owes nothing to the shared store and can serve as the
            // reference.
            const NSTextLayout fresh(text, drawn);
            EXPECT_EQ(shared->size(), fresh.size());
            EXPECT_EQ(shared->lineCount(), fresh.lineCount());
            EXPECT_EQ(shared->isTruncated(), fresh.isTruncated());
            // Compared without tolerance, here and around: a placed line that is off by a fraction
            // would blur or shift its pixels.
            EXPECT_EQ(shared->firstBaseline(), fresh.firstBaseline());
            EXPECT_EQ(shared->inkRects(), fresh.inkRects());
            EXPECT_EQ(shared->rectsForRange({0, 3}), fresh.rectsForRange({0, 3}));
            // Room beyond the text on the right and below, so that stray ink lands inside the
            // picture and is compared too.
            const CGSize room{drawn.width + 4, fresh.size().height * 2 + 4};
            for (const CGFloat scale : {1.0, 2.0, 3.0})
                EXPECT_EQ(drawnPixels(*shared, room, scale), drawnPixels(fresh, room, scale)) << "at scale " << scale;
        }
    }
}


TEST(NSStringDrawingFigures, AFigureSetFromItsFontsGlyphsMeasuresAndDrawsAsAFullLayout) {
    // Prices and changes are set from the glyphs kept for their font: every
    // size, position and pixel must be what Pango's full pass gives.
    // Kerned pairs among them ("1,", "77", "-1", "4,", "7.", "9."), a start
    // between device pixels and faded colours; prices in another currency,
    // whose signs take more than a byte, and volumes with their word.
    const std::vector<std::string> figures{"0",        "7.1745",     "-0.13%",  "+12.50%",    "1,234,567.89",
                                           "-3.4",     "0.00000001", "%%+-.,",  "11111",      "98765.4321",
                                           "-1.1%",    "4,444.04",   "100.00%", "+0.0",       "7777777777777777",
                                           "≈$7.19",   "≈$2,304.61", "$0.5≈",   "≈≈$$1",      "Vol 41.08K",
                                           "Vol 1.2M", "Vol 7.00B",  "Vol 0",   "VolKMB 1 2", "1.2K"};
    using W = UIFontWeight;
    struct Look {
        CGFloat size;
        UIFontWeight weight;
        std::shared_ptr<UIColor> colour;
    };
    // Besides plain colours the looks include none at all, a fractional size of 13.5, and alphas
    // of 0.55 and 0.02, where rounding in the blending would show first.
    const std::vector<Look> looks{
        {14, W::regular, nullptr},
        {12, W::medium, UIColor::blackColor()},
        {16, W::semibold, UIColor::colorWithRed(0.9, 0.2, 0.3, 1)},
        {13.5, W::bold, UIColor::colorWithRed(0.1, 0.7, 0.4, 0.55)},
        {24, W::regular, UIColor::colorWithRed(0.2, 0.3, 0.9, 0.02)},
    };
    struct Placing {
        NSTextAlignment alignment;
        CGFloat extra;  // width past the natural one; none: unwrapped
        bool singleLine;
    };
    using A = NSTextAlignment;
    // An extra of -1 is a marker and no width: the loop sets a width only from 0 upwards. The last
    // entry has the layout's own single-line option on. Five looks, 25 figures and seven placings
    // make 875 combinations.
    const std::vector<Placing> placings{{A::natural, -1, false}, {A::right, 0, false},  {A::right, 17.3, false},
                                        {A::center, 0.5, false}, {A::center, 31, false}, {A::left, 9, false},
                                        {A::right, 40, true}};
    for (const auto& look : looks) {
        for (const auto& figure : figures) {
            for (const auto& placing : placings) {
                SCOPED_TRACE(figure + " at " + std::to_string(look.size) + ", extra " + std::to_string(placing.extra));
                NSTextAttributes a = font(look.size, look.weight);
                a.foregroundColor = look.colour;
                NSParagraphStyle style;
                style.alignment = placing.alignment;
                style.lineBreakMode = NSLineBreakMode::byTruncatingTail;
                a.paragraphStyle = style;
                const NSAttributedString text(figure, a);
                NSTextLayout::Options options;
                options.maximumNumberOfLines = 1;
                options.singleLine = placing.singleLine;
                if (placing.extra >= 0) {
                    // The natural width comes from the full shaping pass, so the width given to
                    // both layouts doesn't depend on the glyph path being tested. With an extra of
                    // 0 the text fits exactly and must be neither wrapped nor cut.
                    options.width = NSTextLayout::shapedInFull(text, {})->size().width + placing.extra;
                    options.alignment = placing.alignment;
                }
                const NSTextLayout set(text, options);
                const auto full = NSTextLayout::shapedInFull(text, options);
                // Proves the two layouts were made in different ways; otherwise the comparisons
                // below could hold a full layout against another one.
                EXPECT_TRUE(set.isSetFromFigures());
                EXPECT_FALSE(full->isSetFromFigures());
                EXPECT_EQ(set.size(), full->size());
                EXPECT_EQ(set.lineCount(), full->lineCount());
                EXPECT_EQ(set.isTruncated(), full->isTruncated());
                EXPECT_EQ(set.firstBaseline(), full->firstBaseline());
                EXPECT_EQ(set.inkRects(), full->inkRects());
                // For the one-character figure "0" this range starts at the end of the text, so
                // both ways must also agree on a range that holds nothing.
                EXPECT_EQ(set.rectsForRange({1, 2}), full->rectsForRange({1, 2}));
                // Position 1 is the boundary after the first character, where a kerned pair would
                // show a caret that is off.
                EXPECT_EQ(set.caretRectForPosition(1), full->caretRectForPosition(1));
                EXPECT_EQ(set.closestPositionToPoint({set.size().width / 2, 3}),
                          full->closestPositionToPoint({full->size().width / 2, 3}));
                // The larger of the set width and the text's own width, plus six points, because
                // the second origin moves the drawing by 2.3 and 1.6.
                const CGSize room{std::max(options.width, full->size().width) + 6, full->size().height + 6};
                for (const CGFloat scale : {1.0, 2.0, 3.0})
                    for (const CGPoint origin : {CGPoint{0, 0}, CGPoint{2.3, 1.6}})
                        EXPECT_EQ(pixelsAt(set, room, scale, origin, 1), pixelsAt(*full, room, scale, origin, 1))
                            << "at scale " << scale << ", origin " << origin.x;
                // The context's alpha multiplies the colour's own: 0.55 under 0.4 paints at 0.22.
                // Both ways must combine and round them alike.
                EXPECT_EQ(pixelsAt(set, room, 2, {1, 1}, 0.4), pixelsAt(*full, room, 2, {1, 1}, 0.4)) << "faded";
            }
        }
    }
}

TEST(NSStringDrawingFigures, EveryPairOfFigureCharactersIsSetAsPangoShapesIt) {
    // A font's pairs are read once, whether each sets apart and by what it is
    // kerned: a pair read wrongly would place every figure holding it off
    // from what Pango lays out (a ligature set as two glyphs, a kern lost).
    const std::vector<std::string> characters{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",",
                                              "+", "-", "%", "$", "≈", " ", "V", "o", "l", "K", "M", "B"};
    // The pairs read for one font say nothing about another, so sizes, weights and two faces
    // chosen by name are all tried. With 24 characters that is 576 pairs for each font.
    const std::vector<std::shared_ptr<UIFont>> fonts{
        UIFont::systemFontOfSize(14), UIFont::systemFontOfSize(12, UIFontWeight::semibold),
        UIFont::systemFontOfSize(10, UIFontWeight::light), UIFont::fontWithName("Manrope-Bold", 17),
        UIFont::fontWithName("NotoSans-Regular", 13)};
    for (const auto& f : fonts) {
        // Looking a font up by name can come back empty; the test stops here instead of laying out
        // text without the font it means to check.
        ASSERT_TRUE(f);
        for (const auto& a : characters) {
            for (const auto& b : characters) {
                const std::string pair = a + b;
                SCOPED_TRACE(pair + " in " + f->familyName() + " " + std::to_string(f->pointSize()));
                const NSAttributedString text(pair, {.font = f});
                // Which way this layout was made is not asserted, since some pairs, such as "--",
                // are rightly shaped in full. What counts is that the results agree.
                const NSTextLayout set(text, {});
                const auto full = NSTextLayout::shapedInFull(text, {});
                EXPECT_EQ(set.size(), full->size());
                EXPECT_EQ(set.inkRects(), full->inkRects());
                // Picks out the second character in UTF-16 units: "≈" takes three bytes but one
                // unit, so {1, 1} is right for every pair.
                EXPECT_EQ(set.rectsForRange({1, 1}), full->rectsForRange({1, 1}));
                EXPECT_EQ(set.caretRectForPosition(1), full->caretRectForPosition(1));
                const CGSize room{full->size().width + 4, full->size().height + 4};
                // Drawn at double scale and one point in from the corner, so ink reaching slightly
                // left of or above the origin is compared as well.
                EXPECT_EQ(pixelsAt(set, room, 2, {1, 1}, 1), pixelsAt(*full, room, 2, {1, 1}, 1));
            }
        }
    }
}

TEST(NSStringDrawingFigures, WhatIsNotAPlainFigureOnOneLineIsShapedInFull) {
    const auto plain = font(14);
    NSTextAttributes kerned = plain;
    kerned.kern = 0.5;
    NSTextAttributes lifted = plain;
    lifted.baselineOffset = 2;
    NSTextAttributes underlined = plain;
    underlined.underlineStyle = NSUnderlineStyleSingle;
    NSTextAttributes backed = plain;
    backed.backgroundColor = UIColor::redColor();
    NSTextAttributes tall = plain;
    NSParagraphStyle spaced;
    spaced.lineHeightMultiple = 1.5;
    tall.paragraphStyle = spaced;
    NSMutableAttributedString twoColours("12.50", plain);
    // Colours the first two characters, leaving runs {0, 2} and {2, 3}. The characters would all
    // qualify; having more than one run is what rules the text out.
    twoColours.addAttributes({.foregroundColor = UIColor::redColor()}, {0, 2});
    struct Case {
        NSAttributedString text;
        NSTextLayout::Options options;
        bool fromFigures;
    };
    // Ten points are far too few for "1,234,567.89". This set of options lets the text wrap, while
    // `cut` keeps it on one line and shortens it at the end.
    NSTextLayout::Options narrow;
    narrow.width = 10;
    NSTextLayout::Options cut;
    cut.singleLine = true;
    cut.width = 10;
    cut.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    // Several rows differ from an accepted one in a single thing: "1.2K" qualifies and "1.2k" does
    // not, "$" does and "¥" does not. A space inside "12 50" rules it out, as does having no text
    // at all.
    const std::vector<Case> cases{
        {NSAttributedString("12.50", plain), {}, true},
        {NSAttributedString("12 50", plain), {}, false},
        // The bundled face joins two hyphens into one glyph.
        {NSAttributedString("--", plain), {}, false},
        {NSAttributedString("≈$2290.80", plain), {}, true},
        {NSAttributedString("≈¥2290.80", plain), {}, false},
        {NSAttributedString("1.2K", plain), {}, true},
        {NSAttributedString("1.2k", plain), {}, false},
        {NSAttributedString("", plain), {}, false},
        {NSAttributedString("12.50", kerned), {}, false},
        {NSAttributedString("12.50", lifted), {}, false},
        {NSAttributedString("12.50", underlined), {}, false},
        {NSAttributedString("12.50", backed), {}, false},
        {NSAttributedString("12.50", tall), {}, false},
        {twoColours, {}, false},
        // Wider than the width: Pango wraps or cuts it.
        {NSAttributedString("1,234,567.89", plain), narrow, false},
        {NSAttributedString("1,234,567.89", plain), cut, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.string());
        const NSTextLayout layout(c.text, c.options);
        // Checked in both directions: taking the short way for text it can't set would draw it
        // wrongly, and refusing a plain figure would lose the short way without any visible sign.
        EXPECT_EQ(layout.isSetFromFigures(), c.fromFigures);
        const auto full = NSTextLayout::shapedInFull(c.text, c.options);
        // The size and the truncation must match the full pass whichever way was taken, so the
        // choice stays invisible to callers.
        EXPECT_EQ(layout.size(), full->size());
        EXPECT_EQ(layout.isTruncated(), full->isTruncated());
    }
}
