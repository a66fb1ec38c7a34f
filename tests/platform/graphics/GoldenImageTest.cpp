/*
 * Renders two composed scenes, one of styled text and one of paths, and compares each with a
 * stored image of the same name. Each scene is drawn by a lambda that the image renderer runs with
 * its context, and the finished image goes to the shared comparison helper. Within a scene the
 * order of calls matters: later shapes cover earlier ones, and colours, line settings and clips
 * apply to what is drawn after them. Any change to a coordinate, colour or text here changes the
 * picture and so needs a matching stored image.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tests/support/GoldenImage.hpp"

using namespace platform;

namespace {

constexpr double kArcPi = std::numbers::pi;

// The folder is found from the path under which this source was compiled, so the source tree must
// still be reachable there when the tests run.
std::filesystem::path goldenDir() {
    return std::filesystem::path(__FILE__).parent_path() / "golden";
}

void expectMatchesGolden(const std::shared_ptr<UIImage>& actual, const std::string& name) {
    testsupport::expectMatchesGolden(actual, goldenDir(), name);
}

// Sets just font and colour; callers add kerning, underline and the like to the returned value
// before they use it.
NSTextAttributes attrs(CGFloat size, UIFontWeight weight, std::shared_ptr<UIColor> color) {
    NSTextAttributes a;
    a.font = UIFont::systemFontOfSize(size, weight);
    a.foregroundColor = std::move(color);
    return a;
}

}  // namespace

TEST(GoldenImage, TextWithAttributes) {
    const auto image = UIGraphicsImageRenderer({320, 200}, {.scale = 2, .opaque = true}).image([](CGContext& ctx) {
        // An opaque context starts black, so the white background has to be painted first.
        ctx.setFillColor(UIColor::whiteColor());
        ctx.fill({0, 0, 320, 200});

        NSParagraphStyle spaced;
        spaced.lineSpacing = 6;
        NSMutableAttributedString text("Balance ", attrs(16, UIFontWeight::regular, UIColor::blackColor()));
        auto amount = attrs(20, UIFontWeight::bold, UIColor::hex(0xE0294A));
        amount.kern = 1.5;
        text.appendAttributedString(NSAttributedString("1,234.56", amount));
        auto unit = attrs(12, UIFontWeight::medium, UIColor::hex(0x8A8F99));
        unit.baselineOffset = 5;
        unit.underlineStyle = NSUnderlineStyleSingle;
        text.appendAttributedString(NSAttributedString(" USDT", unit));
        auto note = attrs(14, UIFontWeight::light, UIColor::hex(0x1F6FEB));
        note.backgroundColor = UIColor::hex(0xFFF3B0);
        text.appendAttributedString(
            NSAttributedString(" — available for trading across every market, wrapped to the width.", note));
        // Applied after the last append, because the range runs to the current length and would
        // miss any run added later.
        text.addAttributes({.paragraphStyle = spaced}, {0, text.length()});
        drawInRect(text, ctx, {10, 10, 300, 110});

        NSParagraphStyle centred;
        centred.alignment = NSTextAlignment::center;
        auto struck = attrs(13, UIFontWeight::semibold, UIColor::darkGrayColor());
        struck.strikethroughStyle = NSUnderlineStyleSingle;
        // Alignment belongs to the paragraph style, not to the text attributes, so centring has to
        // go through one.
        struck.paragraphStyle = centred;
        drawInRect(NSAttributedString("Centred and struck through", struck), ctx, {10, 125, 300, 20});

        // A layout is built by hand here to set its options: one line, 200 points wide, with the
        // overflow cut at the tail.
        NSTextLayout truncated(
            NSAttributedString("A long line that does not fit is truncated at its tail",
                               attrs(14, UIFontWeight::medium, UIColor::blackColor())),
            {.width = 200, .maximumNumberOfLines = 1, .lineBreakMode = NSLineBreakMode::byTruncatingTail});
        truncated.draw(ctx, {10, 160});
    });
    expectMatchesGolden(image, "text_attributes");
}

TEST(GoldenImage, FilledAndStrokedPaths) {
    const auto image = UIGraphicsImageRenderer({240, 160}, {.scale = 2, .opaque = true}).image([](CGContext& ctx) {
        ctx.setFillColor(UIColor::whiteColor());
        ctx.fill({0, 0, 240, 160});

        // A card with two rounded corners, filled and stroked with a dash.
        auto card = UIBezierPath::bezierPathWithRoundedRect({10, 10, 100, 60},
                                                            UIRectCornerTopLeft | UIRectCornerBottomRight, {16, 16});
        // Colours and bezier paths take no context argument; they draw into the current one, which
        // is the renderer's while this lambda runs.
        UIColor::hex(0x2F80ED)->setFill();
        card->fill();
        card->lineWidth = 3;
        card->setLineDash({8, 4}, 0);
        UIColor::hex(0x0B2545)->setStroke();
        // Stroked after the fill, since half of the 3-point line, 1.5 points, lies inside the edge
        // and would otherwise be covered.
        card->stroke();

        // A ring through the even-odd rule.
        auto ring = UIBezierPath::bezierPathWithOvalInRect({130, 10, 60, 60});
        ring->appendPath(*UIBezierPath::bezierPathWithOvalInRect({145, 25, 30, 30}));
        // Both ovals are centred on (160, 40) and run the same way, so the winding rule would fill
        // the middle as well.
        ring->usesEvenOddFillRule = true;
        UIColor::hex(0x27AE60)->setFill();
        ring->fill();

        // A 315-degree clockwise arc with round caps over a grey full circle.
        auto track = UIBezierPath::bezierPathWithArcCenter({220, 40}, 14, 0, 2 * kArcPi, true);
        track->lineWidth = 4;
        UIColor::lightGrayColor()->setStroke();
        track->stroke();
        // Sweeps clockwise from -90 to 180 degrees, from the top round to the left, so the upper
        // left quarter of the track stays grey.
        auto arc = UIBezierPath::bezierPathWithArcCenter({220, 40}, 14, -kArcPi / 2, kArcPi, true);
        arc->lineWidth = 4;
        arc->lineCapStyle = CGLineCap::round;
        UIColor::hex(0xEB5757)->setStroke();
        arc->stroke();

        // A popover-like shape: lines, anticlockwise arcs and a quadratic tip.
        auto pop = UIBezierPath::create();
        pop->moveToPoint({20, 90});
        pop->addLineToPoint({100, 90});
        // Each corner arc begins where the line before it ended, or an extra joining line would
        // appear. At -90 degrees, radius 10 round (100, 100) gives (100, 90), the end of the top
        // edge; the arc then stops at (110, 100).
        pop->addArcWithCenter({100, 100}, 10, -kArcPi / 2, 0, true);
        pop->addLineToPoint({110, 130});
        pop->addArcWithCenter({100, 130}, 10, 0, kArcPi / 2, true);
        pop->addLineToPoint({70, 140});
        // The curve reaches only halfway to its control point, so the tip ends at y = 147.5, not
        // 155.
        pop->addQuadCurveToPoint({50, 140}, {60, 155});
        pop->addLineToPoint({20, 140});
        pop->addArcWithCenter({20, 130}, 10, kArcPi / 2, kArcPi, true);
        pop->addLineToPoint({10, 100});
        pop->addArcWithCenter({20, 100}, 10, kArcPi, 3 * kArcPi / 2, true);
        pop->closePath();
        UIColor::hex(0xF2C94C)->setFill();
        pop->fill();
        pop->lineWidth = 1;
        UIColor::blackColor()->setStroke();
        pop->stroke();

        // A gradient clipped to an oval, and a bevel-joined zigzag.
        ctx.saveGState();
        ctx.addEllipseInRect({130, 85, 50, 60});
        ctx.clip();
        // Runs between opposite corners of the oval's bounding box, so the colours change
        // diagonally.
        ctx.drawLinearGradient({{UIColor::hex(0x9B51E0), UIColor::hex(0x56CCF2)}, {0, 1}}, {130, 85}, {180, 145});
        ctx.restoreGState();
        ctx.setStrokeColor(UIColor::hex(0x333333));
        ctx.setLineWidth(5);
        ctx.setLineJoin(CGLineJoin::bevel);
        ctx.moveTo({190, 140});
        ctx.addLineTo({205, 95});
        ctx.addLineTo({220, 140});
        ctx.addLineTo({232, 95});
        ctx.strokePath();
    });
    expectMatchesGolden(image, "filled_stroked_paths");
}
