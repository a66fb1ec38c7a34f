/*
 * Checks how a label measures, lays out and paints its text, above all that nothing it keeps from
 * earlier work outlives a change. The recurring method is to change a label already measured or
 * painted, replay the same changes on a new one and compare the two. Sizes are compared as
 * numbers, and pictures as the PNG bytes that labelPicture returns. Other tests check the opposite
 * side: a change that alters nothing visible must not ask for layout or repaint the screen. Some
 * tests alter process-wide state, such as the interface style or the screen damage, and put it
 * back or clear it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {
const std::string kLongLabelText = "The quick brown fox jumps over the lazy dog near the river bank";

// Paints the view into an image of its own size at scale 2, so a 120 by 40 label gives 240 by 80
// pixels. Pending layout is done first, since otherwise a changed label could be painted with old
// frames. Returns an empty vector when there is no image, so callers check for that before
// trusting that two pictures are equal.
std::vector<std::uint8_t> labelPicture(UIView& view) {
    const CGSize size = view.bounds().size;
    UIGraphicsBeginImageContextWithOptions(size, false, 2);
    view.layoutIfNeeded();
    view.drawViewHierarchyInRect({{0, 0}, size}, true);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image ? image->pngData() : std::vector<std::uint8_t>{};
}

// Puts the process's interface style back when a test switched it.
struct LabelStyleScope {
    UITraitCollection saved = UITraitCollection::current();
    // Runs on every way out of the test, including an early return from a failed ASSERT.
    ~LabelStyleScope() { UITraitCollection::setCurrent(saved); }
};
}  // namespace

TEST(UILabelSize, IntrinsicSizeIsTheOneLineTextSize) {
    auto label = UILabel::create();
    // With no text the label measures zero in both directions, not one empty line's height.
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{0, 0}));
    label->setFont(UIFont::systemFontOfSize(14));
    label->setText("Price");
    const CGSize natural = sizeWithAttributes("Price", NSTextAttributes{.font = UIFont::systemFontOfSize(14)});
    const CGSize s = label->intrinsicContentSize();
    // The label rounds up to whole points so that the text is never cut by a fraction of one.
    EXPECT_EQ(s.width, std::ceil(natural.width));
    EXPECT_EQ(s.height, std::ceil(natural.height));
}

TEST(UILabelSize, WrappingLabelGrowsInLinesAtItsPreferredWidth) {
    auto label = UILabel::create();
    label->setText(kLongLabelText);
    const CGSize oneLine = label->intrinsicContentSize();
    label->setNumberOfLines(0);
    // With no limit on lines, this width alone decides where the text breaks.
    label->setPreferredMaxLayoutWidth(120);
    const CGSize wrapped = label->intrinsicContentSize();
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GE(wrapped.height, oneLine.height * 3);
    label->setNumberOfLines(2);
    const CGSize twoLines = label->intrinsicContentSize();
    EXPECT_LT(twoLines.height, wrapped.height);
    EXPECT_GE(twoLines.height, oneLine.height * 2 - 1);
    // sizeThatFits wraps at the width it is offered.
    label->setNumberOfLines(0);
    EXPECT_LE(label->sizeThatFits({200, 1000}).width, 200);
}

// Across, a wrapping label wants its unwrapped width whatever room it had
// before; down, it takes the lines the given width breaks it into.
TEST(UILabelSize, WrappingLabelMeasuresItsHeightAtTheWidthItIsGiven) {
    auto label = UILabel::create();
    label->setText(kLongLabelText);
    const CGSize oneLine = label->intrinsicContentSize();
    label->setNumberOfLines(0);
    // True here because the label may wrap and has no preferred width; the end of the test takes
    // away each condition in turn.
    EXPECT_TRUE(label->intrinsicHeightFollowsWidth());
    struct Case {
        CGFloat width;
        CGFloat height;  // expected
    };
    // The height of 0 on offer does not limit the answer, which must still cover all the lines.
    const CGFloat at120 = label->sizeThatFits({120, 0}).height;
    ASSERT_GE(at120, oneLine.height * 3);
    // Zero and negative widths count as no width given and yield one line. The text's own width,
    // or more, also fits one line, so only 120 makes it wrap.
    for (const Case& c : {Case{0, oneLine.height}, Case{-1, oneLine.height}, Case{oneLine.width, oneLine.height},
                          Case{oneLine.width + 50, oneLine.height}, Case{120, at120}}) {
        SCOPED_TRACE(c.width);
        // The width reported stays the unwrapped one in every case; only the height reacts to the
        // width given.
        EXPECT_EQ(label->intrinsicContentSizeAtWidth(c.width), (CGSize{oneLine.width, c.height}));
    }
    // Laid out at 120, its own size keeps that width's lines; a new cell's
    // label, never laid out, starts from one line.
    label->setFrame({0, 0, 120, 10});
    label->layoutIfNeeded();
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{oneLine.width, at120}));
    // A preferred width or a single line leaves the width given out of it.
    label->setPreferredMaxLayoutWidth(200);
    EXPECT_FALSE(label->intrinsicHeightFollowsWidth());
    // The preferred width of 200 decides the lines here, so offering 120 must change nothing.
    EXPECT_EQ(label->intrinsicContentSizeAtWidth(120), label->intrinsicContentSize());
    label->setPreferredMaxLayoutWidth(0);
    label->setNumberOfLines(1);
    EXPECT_FALSE(label->intrinsicHeightFollowsWidth());
    EXPECT_EQ(label->intrinsicContentSizeAtWidth(120), oneLine);
}

TEST(UILabelSize, EveryChangeThatMovesTheTextIsMeasuredAgain) {
    // Each step changes the label after it was measured; the size must be the
    // one a fresh label with the same settings measures.
    struct Step {
        const char* what;
        // Takes the label as an argument so that the same change can be applied both to the
        // measured label and to each fresh one.
        std::function<void(UILabel&)> change;
    };
    const std::vector<Step> steps{
        {"longer text", [](UILabel& l) { l.setText("Price and volume"); }},
        {"same text again", [](UILabel& l) { l.setText("Price and volume"); }},
        {"a held text", [](UILabel& l) {
             // The string is destroyed when this change returns, before the label is measured, so
             // the label must hold the characters itself by then.
             const std::string held = "Volume";
             l.setText(held);
         }},
        {"a held text again", [](UILabel& l) {
             const std::string held = "Volume";
             l.setText(held);
         }},
        {"bigger font", [](UILabel& l) { l.setFont(UIFont::systemFontOfSize(22)); }},
        {"attributed text", [](UILabel& l) { l.setAttributedText(std::make_shared<NSAttributedString>("Hi")); }},
        {"plain text after attributed", [](UILabel& l) { l.setText("Hi"); }},
        {"wrapping", [](UILabel& l) {
             // Text, line limit and width change together, with no measuring in between.
             l.setText(kLongLabelText);
             l.setNumberOfLines(0);
             l.setPreferredMaxLayoutWidth(120);
         }},
        {"wider wrap", [](UILabel& l) { l.setPreferredMaxLayoutWidth(240); }},
        {"one line", [](UILabel& l) { l.setNumberOfLines(1); }},
        {"centred", [](UILabel& l) { l.setTextAlignment(NSTextAlignment::center); }},
        {"empty", [](UILabel& l) { l.setText(""); }},
    };
    auto label = UILabel::create();
    label->setText("Price");
    // Changes add up: at step n the fresh label gets the first n changes in a row, without being
    // measured between them. A step therefore builds on the state left by those before it, and
    // moving one changes what the later ones test.
    std::vector<std::function<void(UILabel&)>> applied;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        (void)label->intrinsicContentSize();
        // The size was read just before, so a size kept by the label is in place and the change
        // has to drop it.
        step.change(*label);
        applied.push_back(step.change);
        auto fresh = UILabel::create();
        fresh->setText("Price");
        for (const auto& change : applied) change(*fresh);
        EXPECT_EQ(label->intrinsicContentSize(), fresh->intrinsicContentSize());
        EXPECT_EQ(label->text(), fresh->text());
    }
}

TEST(UILabelSize, SizesKeptByTextAnswerOnlyTheSameTextFontAndRoom) {
    // Labels share the sizes of plain texts already laid out; each setting
    // that moves the text must still get its own, as laying it out tells.
    struct Setting {
        const char* what;
        std::string text;
        std::shared_ptr<UIFont> font;
        int lines;
        // Becomes the label's preferred width; 0 sets no limit, as in the one-line row.
        CGFloat width;
        NSTextAlignment alignment = NSTextAlignment::natural;
        NSLineBreakMode mode = NSLineBreakMode::byTruncatingTail;
    };
    const auto body = UIFont::systemFontOfSize(15);
    // Most rows differ from "plain" in a single setting, so a size looked up without regard to
    // that setting would be caught where it affects the result.
    const std::vector<Setting> settings{
        {"plain", kLongLabelText, body, 0, 120},
        {"wider", kLongLabelText, body, 0, 200},
        {"two lines at most", kLongLabelText, body, 2, 120},
        {"bigger", kLongLabelText, UIFont::systemFontOfSize(18), 0, 120},
        {"bold", kLongLabelText, UIFont::systemFontOfSize(15, UIFontWeight::bold), 0, 120},
        {"word wrap", kLongLabelText, body, 0, 120, NSTextAlignment::natural, NSLineBreakMode::byWordWrapping},
        {"centred", kLongLabelText, body, 0, 120, NSTextAlignment::center},
        {"one more word", kLongLabelText + " again", body, 0, 120},
        {"one line", "Price(USD)", body, 1, 0},
    };
    // Works out the expected size from the text layout itself, without a label, so that no size
    // kept by labels can reach the expected value. It rounds up as the label does.
    const auto direct = [](const Setting& s) {
        NSTextAttributes attrs;
        attrs.font = s.font;
        NSParagraphStyle style;
        style.alignment = s.alignment;
        style.lineBreakMode = s.mode;
        attrs.paragraphStyle = style;
        NSTextLayout::Options options;
        options.width = s.width;
        options.maximumNumberOfLines = s.lines;
        // The break mode is given both in the paragraph style and in the options, so that the two
        // agree.
        options.lineBreakMode = s.mode;
        const CGSize size = NSTextLayout(NSAttributedString(s.text, attrs), options).size();
        return CGSize{std::ceil(size.width), std::ceil(size.height)};
    };
    // Twice through, each by a new label: the second round answers from what the first kept.
    for (int round = 0; round < 2; ++round) {
        for (const auto& s : settings) {
            SCOPED_TRACE(std::string(s.what) + (round ? ", kept" : ""));
            auto label = UILabel::create();
            label->setText(s.text);
            label->setFont(s.font);
            label->setNumberOfLines(s.lines);
            label->setPreferredMaxLayoutWidth(s.width);
            label->setTextAlignment(s.alignment);
            label->setLineBreakMode(s.mode);
            // The second round differs only in colour. Colour does not move the text, so the size
            // kept from the first round must still hold.
            label->setTextColor(round ? UIColor::redColor() : UIColor::blackColor());
            EXPECT_EQ(label->intrinsicContentSize(), direct(s));
        }
    }
}

TEST(UILabelShrink, OneLineLabelShrinksToFitDownToItsMinimumScale) {
    auto label = UILabel::create();
    label->setText(kLongLabelText);
    const CGFloat natural = label->intrinsicContentSize().width;
    // Half the natural width calls for a scale near 0.5. The checks below allow a range, because
    // glyph widths need not shrink exactly in step with the font size.
    label->setFrame({0, 0, natural / 2, 30});
    EXPECT_EQ(label->actualScaleFactor(), 1);  // only when asked
    label->setAdjustsFontSizeToFitWidth(true);
    const CGFloat scale = label->actualScaleFactor();
    EXPECT_LT(scale, 0.55);
    EXPECT_GT(scale, 0.3);
    label->setMinimumScaleFactor(0.8);
    // The text would still need about 0.5 to fit, but the floor wins and the label stays at 0.8.
    EXPECT_EQ(label->actualScaleFactor(), 0.8);
    label->setFrame({0, 0, natural + 10, 30});
    // With room to spare the text keeps its size; the label never scales up to fill its frame.
    EXPECT_EQ(label->actualScaleFactor(), 1);
}

TEST(UILabelText, AttributedRunsKeepTheirOwnFontAndOthersTakeTheLabels) {
    auto label = UILabel::create();
    label->setFont(UIFont::systemFontOfSize(20));
    auto text = NSMutableAttributedString::create("12.5 USDT");
    // The range is a start and a length: five characters in, four long, which is "USDT". The first
    // five characters carry no font of their own.
    text->addAttributes({.font = UIFont::systemFontOfSize(10)}, {5, 4});
    label->setAttributedText(text);
    EXPECT_EQ(label->text(), "12.5 USDT");
    const CGSize mixed = label->intrinsicContentSize();
    label->setText("12.5 USDT");
    const CGSize plain = label->intrinsicContentSize();
    // Only "USDT" at 10 points can make the first text narrower, since the rest is drawn at the
    // label's 20 points in both.
    EXPECT_LT(mixed.width, plain.width);
    // Read after the plain text was set, so the label itself must have supplied the font.
    EXPECT_EQ(label->attributedText()->attributesAtIndex(0).font->pointSize(), 20);
}

// Attributed runs without a paragraph style of their own sit where the
// label's alignment puts its plain text; a run's own style still wins.
TEST(UILabelText, AttributedRunsWithoutAStyleTakeTheLabelsAlignment) {
    for (auto alignment : {NSTextAlignment::center, NSTextAlignment::right}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        // Builds, fills and paints a label. The alignment is set after the text, so it has to
        // reach attributed runs that are already in place. The frame is 240 wide so that the short
        // text has room to move.
        const auto make = [&](std::function<void(UILabel&)> fill) {
            auto label = UILabel::create({0, 0, 240, 30});
            label->setFont(UIFont::systemFontOfSize(14));
            fill(*label);
            label->setTextAlignment(alignment);
            return labelPicture(*label);
        };
        const auto plain = make([](UILabel& l) { l.setText("No records yet"); });
        EXPECT_EQ(make([](UILabel& l) {
                      l.setAttributedText(
                          NSAttributedString::create("No records yet", {.font = UIFont::systemFontOfSize(14)}));
                  }),
                  plain);
        NSParagraphStyle left;
        left.alignment = NSTextAlignment::left;
        const auto leftPicture = make([&](UILabel& l) {
            l.setAttributedText(NSAttributedString::create("No records yet", {.paragraphStyle = left}));
        });
        // The run names no font and so takes the label's 14 points, which leaves the alignment as
        // the only difference between the pictures.
        EXPECT_NE(leftPicture, plain);
    }
}

TEST(UILabelDrawing, EveryChangeAfterAPaintDrawsWhatAFreshLabelDraws) {
    // Each step changes a label that was painted just before; its next
    // picture must be the one a fresh label with the same settings paints,
    // so a layout kept from the earlier paint never shows.
    LabelStyleScope style;
    struct Step {
        const char* what;
        std::function<void(UILabel&)> change;
    };
    // Blue in the light style and orange in the dark one, so the last step can change the picture
    // without touching the label.
    const auto dynamic = UIColor::dynamic(UIColor::blueColor(), UIColor::orangeColor());
    const std::vector<Step> steps{
        {"same length text", [](UILabel& l) { l.setText("Prize"); }},
        {"same text again", [](UILabel& l) { l.setText("Prize"); }},
        {"font", [](UILabel& l) { l.setFont(UIFont::boldSystemFontOfSize(15)); }},
        {"colour", [](UILabel& l) { l.setTextColor(UIColor::redColor()); }},
        {"equal colour", [](UILabel& l) { l.setTextColor(UIColor::colorWithRed(1, 0, 0)); }},
        {"highlighted colour", [](UILabel& l) { l.setHighlightedTextColor(UIColor::greenColor()); }},
        {"highlighted", [](UILabel& l) { l.setHighlighted(true); }},
        {"not highlighted", [](UILabel& l) { l.setHighlighted(false); }},
        {"disabled", [](UILabel& l) { l.setEnabled(false); }},
        {"enabled", [](UILabel& l) { l.setEnabled(true); }},
        {"centred", [](UILabel& l) { l.setTextAlignment(NSTextAlignment::center); }},
        {"right", [](UILabel& l) { l.setTextAlignment(NSTextAlignment::right); }},
        {"long text", [](UILabel& l) { l.setText(kLongLabelText); }},
        {"truncating head", [](UILabel& l) { l.setLineBreakMode(NSLineBreakMode::byTruncatingHead); }},
        {"three lines", [](UILabel& l) { l.setNumberOfLines(3); }},
        {"wider", [](UILabel& l) { l.setFrame({0, 0, 160, 60}); }},
        {"shorter", [](UILabel& l) { l.setFrame({0, 0, 160, 30}); }},
        {"one line", [](UILabel& l) { l.setNumberOfLines(1); }},
        {"shrinking", [](UILabel& l) { l.setAdjustsFontSizeToFitWidth(true); }},
        {"shrink floor", [](UILabel& l) { l.setMinimumScaleFactor(0.6); }},
        {"attributed text",
         [](UILabel& l) {
             // A new string is built on each call, so the changed label and the fresh one never
             // share a mutable string that a later step edits.
             auto text = NSMutableAttributedString::create("12.5 USDT");
             text->addAttributes({.foregroundColor = UIColor::greenColor()}, {5, 4});
             l.setAttributedText(text);
         }},
        {"other attributed text",
         [](UILabel& l) {
             auto text = NSMutableAttributedString::create("12.5 USDT");
             text->addAttributes({.foregroundColor = UIColor::blueColor()}, {0, 4});
             l.setAttributedText(text);
         }},
        {"equal attributed text in a new string",
         [](UILabel& l) {
             auto text = NSMutableAttributedString::create("12.5 USDT");
             text->addAttributes({.foregroundColor = UIColor::blueColor()}, {0, 4});
             l.setAttributedText(text);
         }},
        {"attributed text changed in place and set again",
         [](UILabel& l) {
             // The cast is unchecked and relies on an earlier step having set a mutable string, so
             // this step cannot move ahead of those. The edit turns "12.5 USDT" into "99.75 USDT",
             // and the label must notice it although the string may be the very object it already
             // holds.
             auto text = std::static_pointer_cast<NSMutableAttributedString>(l.attributedText());
             text->replaceCharactersInRange({0, 4}, "99.75");
             l.setAttributedText(text);
         }},
        {"equal font", [](UILabel& l) { l.setFont(UIFont::boldSystemFontOfSize(15)); }},
        {"dynamic colour",
         [dynamic](UILabel& l) {
             // Goes back to plain text first, so that the label's own colour applies to all of it.
             l.setText("Price");
             l.setTextColor(dynamic);
         }},
        {"dark", [](UILabel&) { UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::dark); }},
    };
    // Both the label under test and every fresh one begin here, so any difference between them
    // comes from what was kept, not from the setup.
    auto start = [] {
        auto label = UILabel::create({0, 0, 120, 40});
        label->setFont(UIFont::systemFontOfSize(15));
        label->setText("Price");
        return label;
    };
    auto label = start();
    std::vector<std::function<void(UILabel&)>> applied;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const auto before = labelPicture(*label);
        // Painting first gives the label something to keep. Two empty pictures would compare
        // equal, so an empty one ends the test here.
        ASSERT_FALSE(before.empty());
        step.change(*label);
        applied.push_back(step.change);
        auto fresh = start();
        for (const auto& change : applied) change(*fresh);
        // The label has been through a paint before every change, while the fresh one is painted
        // only now.
        EXPECT_EQ(labelPicture(*label), labelPicture(*fresh));
    }
}

TEST(UILabelDrawing, OnlyANewTextOrColourDamagesTheScreen) {
    // Lists bind their rows again with what they show: a text or a colour
    // given again must not repaint the screen, a new one must.
    auto window = UIWindow::create({0, 0, 375, 812});
    // The label is shown in a visible window because the test is about damage to the screen, not
    // about the label's own flags.
    window->makeKeyAndVisible();
    auto label = UILabel::create({20, 40, 120, 40});
    label->setText("Price");
    label->setTextColor(UIColor::colorWithRed(1, 0, 0));
    window->addSubview(label);
    struct Step {
        const char* what;
        std::function<void(UILabel&)> change;
        bool damages;
    };
    // The steps build on each other: "black again" damages nothing only because the step before
    // it, with no colour, already left the label black.
    const std::vector<Step> steps{
        {"the same text", [](UILabel& l) { l.setText(std::string("Price")); }, false},
        {"the same colour", [](UILabel& l) { l.setTextColor(l.textColor()); }, false},
        {"an equal colour", [](UILabel& l) { l.setTextColor(UIColor::colorWithRed(1, 0, 0)); }, false},
        {"a new text", [](UILabel& l) { l.setText("Prize"); }, true},
        {"a new colour", [](UILabel& l) { l.setTextColor(UIColor::blueColor()); }, true},
        {"no colour, for black", [](UILabel& l) { l.setTextColor(nullptr); }, true},
        {"black again", [](UILabel& l) { l.setTextColor(UIColor::blackColor()); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Empties what has gathered so far, so that the next take reports this step alone.
        ScreenDamage::take();
        step.change(*label);
        EXPECT_EQ(ScreenDamage::take().any, step.damages);
    }
    EXPECT_TRUE(label->textColor()->isEqual(*UIColor::blackColor()));
    // The application and the damage record are shared by the whole process, so both are cleared
    // for the tests that follow. Only EXPECT checks are used above, so these lines are reached
    // even after a failure.
    label->removeFromSuperview();
    UIApplication::shared().reset();
    ScreenDamage::take();
}

TEST(UILabelDrawing, PaintingSetsNothingThatLaysOutOrRepaints) {
    // Painting is the last step of a frame: anything it marked would lay the
    // screen out or paint it again on the next one.
    struct Row {
        const char* what;
        std::function<void(UILabel&)> setUp;
    };
    const std::vector<Row> rows{
        {"one line", [](UILabel& l) { l.setText("Price"); }},
        {"wrapping",
         [](UILabel& l) {
             l.setNumberOfLines(0);
             l.setText(kLongLabelText);
         }},
        {"shrinking",
         [](UILabel& l) {
             l.setAdjustsFontSizeToFitWidth(true);
             l.setMinimumScaleFactor(0.5);
             l.setText(kLongLabelText);
         }},
        {"attributed", [](UILabel& l) { l.setAttributedText(NSMutableAttributedString::create("12.5 USDT")); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto container = UIView::create({0, 0, 200, 120});
        auto label = UILabel::create();
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(label);
        // Both sides and the top are fixed but not the bottom, so the label is 200 - 16 = 184 wide
        // and its height comes from its text.
        NSLayoutConstraint::activateConstraints({
            label->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 8),
            label->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor(), -8),
            label->topAnchor().constraintEqualToAnchor(container->topAnchor(), 8),
        });
        row.setUp(*label);
        container->layoutIfNeeded();
        // The setup above marks the layer as needing display. Clearing the mark after layout means
        // that one found at the end was set by painting.
        label->layer()->clearNeedsDisplay();
        // Painted twice, so that the checks also cover a paint that follows another and may use
        // what the first one kept.
        for (int paint = 0; paint < 2; ++paint) ASSERT_FALSE(labelPicture(*container).empty());
        EXPECT_FALSE(container->needsLayout());
        EXPECT_FALSE(label->needsLayout());
        EXPECT_FALSE(label->layer()->needsDisplay());
    }
}

namespace {
// A row of labels placed by constraints: a one-line title with a neighbour
// after it, a wrapping note under it and a note bound to 100 pt.
struct LabelLayoutRow {
    UIViewPtr container = UIView::create({0, 0, 320, 400});
    UILabelPtr title = UILabel::create();
    UILabelPtr neighbour = UILabel::create();
    UILabelPtr wrapping = UILabel::create();
    UILabelPtr bound = UILabel::create();

    // Builds the row and lays it out. The title and its neighbour have no trailing or bottom
    // constraint, so their own sizes decide: a wider title pushes the neighbour right, and a
    // taller one pushes both notes down. The wrapping note gets 320 - 16 = 304 points of width.
    LabelLayoutRow() {
        for (const auto& l : {title, neighbour, wrapping, bound}) {
            l->setTranslatesAutoresizingMaskIntoConstraints(false);
            container->addSubview(l);
        }
        title->setText("1234");
        neighbour->setText("USDT");
        wrapping->setNumberOfLines(0);
        wrapping->setText(kLongLabelText);
        bound->setNumberOfLines(0);
        // This note has no trailing constraint, so its width comes from its text, broken at 100
        // points at most.
        bound->setPreferredMaxLayoutWidth(100);
        bound->setText("Short note");
        NSLayoutConstraint::activateConstraints({
            title->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 8),
            title->topAnchor().constraintEqualToAnchor(container->topAnchor(), 8),
            neighbour->leadingAnchor().constraintEqualToAnchor(title->trailingAnchor(), 8),
            neighbour->topAnchor().constraintEqualToAnchor(title->topAnchor()),
            wrapping->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 8),
            wrapping->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor(), -8),
            wrapping->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 8),
            bound->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 8),
            bound->topAnchor().constraintEqualToAnchor(wrapping->bottomAnchor(), 8),
        });
        // Leaves the row with no layout pending, so a later needsLayout can only come from the
        // change under test.
        container->layoutIfNeeded();
    }
    std::vector<CGRect> frames() const {
        return {title->frame(), neighbour->frame(), wrapping->frame(), bound->frame()};
    }
};
}  // namespace

TEST(UILabelLayout, NewTextLaysOutAsAFreshRowWhateverItsSize) {
    // Each change lands on a row laid out before; the row laid out again must
    // be the one a fresh row with the same texts gets. A one-line text whose
    // size is known (shown before) and the same asks for no layout; any other
    // change, and every change of a wrapping or width-bound label, does.
    struct Change {
        const char* what;
        std::function<void(LabelLayoutRow&)> apply;
        // Whether the container must be marked for layout as soon as the change is made, even if
        // nothing then moves.
        bool asksLayout;
        // Whether any of the four frames ends up different from those of an unchanged row.
        bool moves;
    };
    // The two flags are independent. "3412" is as large as "1234" and moves nothing, yet it asks
    // for layout because its size is not known until it is measured. That text must not have been
    // measured earlier in the process, or the row would expect the wrong flag.
    const std::vector<Change> changes{
        {"same size shown before", [](LabelLayoutRow& r) { r.title->setText("4321"); }, false, false},
        {"same size never laid out", [](LabelLayoutRow& r) { r.title->setText("3412"); }, true, false},
        {"same text as attributed",
         [](LabelLayoutRow& r) { r.title->setAttributedText(std::make_shared<NSAttributedString>("1234")); }, true,
         false},
        {"same font again", [](LabelLayoutRow& r) { r.title->setFont(UIFont::systemFontOfSize(17)); }, false, false},
        {"longer title moves its neighbour", [](LabelLayoutRow& r) { r.title->setText("1234567890"); }, true, true},
        {"bigger font", [](LabelLayoutRow& r) { r.title->setFont(UIFont::systemFontOfSize(24)); }, true, true},
        {"attributed text of another size",
         [](LabelLayoutRow& r) { r.title->setAttributedText(std::make_shared<NSAttributedString>("12")); }, true,
         true},
        {"title emptied", [](LabelLayoutRow& r) { r.title->setText(""); }, true, true},
        {"wrapping note shortened", [](LabelLayoutRow& r) { r.wrapping->setText("The quick brown fox"); }, true, true},
        {"wrapping note one line longer",
         [](LabelLayoutRow& r) { r.wrapping->setText(kLongLabelText + " and back again to the start"); }, true,
         true},
        {"bound note wraps", [](LabelLayoutRow& r) { r.bound->setText(kLongLabelText); }, true, true},
        {"bound note of the same size", [](LabelLayoutRow& r) { r.bound->setText("Note short"); }, true, false},
        {"one-line title bound to a width",
         [](LabelLayoutRow& r) {
             // A title bound to a width falls outside the one-line shortcut, so layout is asked
             // for even though an earlier change already measured "1234567890".
             r.title->setPreferredMaxLayoutWidth(30);
             r.title->setText("1234567890");
         },
         true, true},
    };
    auto shown = UILabel::create();
    shown->setText("4321");
    // Does two jobs: it makes the size of "4321" known before the first change, and it confirms
    // that "4321" and "1234" are equally large, which the rows marked as not moving depend on.
    ASSERT_EQ(shown->intrinsicContentSize(), LabelLayoutRow().title->intrinsicContentSize());
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        LabelLayoutRow row;
        change.apply(row);
        // Read before the row is laid out again, since layout clears the mark.
        EXPECT_EQ(row.container->needsLayout(), change.asksLayout);
        LabelLayoutRow fresh;
        change.apply(fresh);
        fresh.container->layoutIfNeeded();
        row.container->layoutIfNeeded();
        EXPECT_EQ(row.frames(), fresh.frames());
        // Compares with a row that keeps its first texts, which guards against a change that was
        // meant to move something but did not.
        EXPECT_EQ(row.frames() != LabelLayoutRow().frames(), change.moves);
    }
}

TEST(UILabelLayout, SameSizeTextStillRepaintsWithTheNewText) {
    // "4321" shown before by another label: its size is known.
    auto shown = UILabel::create();
    // Measuring it on the next line makes the size known, so the row can take the same text
    // without a new layout.
    shown->setText("4321");
    (void)shown->intrinsicContentSize();
    LabelLayoutRow row;
    row.container->setBackgroundColor(UIColor::whiteColor());
    const auto before = labelPicture(*row.container);
    row.title->setText("4321");
    // Skipping layout must not skip the repaint: the frames are still right, but the digits on
    // show are old.
    EXPECT_FALSE(row.container->needsLayout());
    EXPECT_TRUE(row.title->layer()->needsDisplay());
    LabelLayoutRow fresh;
    fresh.container->setBackgroundColor(UIColor::whiteColor());
    fresh.title->setText("4321");
    EXPECT_EQ(labelPicture(*row.container), labelPicture(*fresh.container));
    // Guards against both rows having kept painting "1234", which the comparison above could not
    // tell.
    EXPECT_NE(labelPicture(*row.container), before);
}

namespace {
// Places its label by the label's own size, as frame-based rows do.
struct SizeToFitHolder : UIView {
    UILabelPtr label = UILabel::create();
    int passes = 0;
    SizeToFitHolder() : UIView(CGRect{0, 0, 300, 60}) {}
    // Reads the label's size on every pass. That makes the holder depend on it, so a new text of
    // another size has to bring a new pass.
    void layoutSubviews() override {
        ++passes;
        label->sizeToFit();
    }
};
}  // namespace

TEST(UILabelLayout, OnlyASizeSomeoneReadAsksForLayoutAgain) {
    // A label nobody measures (placed by a fixed frame) asks for no layout on
    // a new text; one its superview sizes to fit does, each time it grows.
    auto fixed = UIView::create({0, 0, 300, 60});
    // The frame is given and nothing reads the label's own size, so no text can change the layout,
    // not even an empty one.
    auto plain = UILabel::create({0, 0, 100, 20});
    fixed->addSubview(plain);
    fixed->layoutIfNeeded();
    for (const char* text : {"1", "12.5 USDT", ""}) {
        plain->setText(text);
        EXPECT_FALSE(fixed->needsLayout()) << text;
    }

    auto holder = std::make_shared<SizeToFitHolder>();
    holder->addSubview(holder->label);
    holder->layoutIfNeeded();
    CGFloat width = holder->label->frame().size.width;
    // The label is still empty, so sizing it to fit gives no width; the first text is compared
    // with this.
    EXPECT_EQ(width, 0);
    // Neighbouring texts have different widths, and the last one takes the label back to nothing,
    // so shrinking is covered as well as growing.
    for (const char* text : {"1", "12", "12.5 USDT", "12.5 USDT and more", ""}) {
        SCOPED_TRACE(text);
        holder->label->setText(text);
        // Does nothing unless the new text asked for layout; the label would then keep its old
        // frame and fail both checks below.
        holder->layoutIfNeeded();
        auto fresh = UILabel::create();
        fresh->setText(text);
        EXPECT_EQ(holder->label->frame().size, fresh->intrinsicContentSize());
        EXPECT_NE(holder->label->frame().size.width, width);
        width = holder->label->frame().size.width;
    }
}
