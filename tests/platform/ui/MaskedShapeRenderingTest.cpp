// A layer masked by a plain shape draws through offscreens it keeps; a mask
// that is a layer holding the same shape takes the general way through
// groups. Both must give the same pixels, byte for byte, render after render.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CAShapeLayer.hpp"

using namespace platform;

namespace {

struct MaskedScene {
    CALayerPtr root;
    std::shared_ptr<CAShapeLayer> line;
    std::shared_ptr<CAShapeLayer> mask;
};

// The lock grid's kind of mask: the whole layer but for circles, even-odd.
std::shared_ptr<CAShapeLayer> holesMask(const CGRect& bounds, CAShapeLayerFillRule rule) {
    CGPath path;
    path.addRect(bounds);
    const CGFloat side = bounds.size.width / 5;
    for (int i = 0; i < 9; ++i)
        path.addEllipseInRect({bounds.origin.x + 2 * side * (i % 3), bounds.origin.y + 2 * side * (i / 3), side, side});
    auto mask = CAShapeLayer::layer();
    mask->setFrame(bounds);
    mask->setPath(path);
    mask->setFillRule(rule);
    return mask;
}

// The same mask's pixels behind a plain layer, which masks the general way.
CALayerPtr wrapped(const std::shared_ptr<CAShapeLayer>& shape) {
    auto copy = CAShapeLayer::layer();
    copy->setFrame({0, 0, shape->frame().size.width, shape->frame().size.height});
    copy->setPath(shape->path());
    copy->setFillRule(shape->fillRule());
    auto holder = CALayer::layer();
    holder->setFrame(shape->frame());
    holder->addSublayer(copy);
    return holder;
}

MaskedScene makeScene(CGRect frame, CAShapeLayerFillRule rule) {
    MaskedScene scene;
    scene.root = CALayer::layer();
    scene.root->setFrame({0, 0, 120, 120});
    // A see-through backdrop, so the line is blended, not just copied.
    scene.root->setBackgroundColor(UIColor::colorWithRed(0.2, 0.4, 0.6, 0.7));
    scene.line = CAShapeLayer::layer();
    scene.line->setFrame(frame);
    scene.line->setFillColor(UIColor::clearColor());
    scene.line->setStrokeColor(UIColor::colorWithRed(0.9, 0.3, 0.1, 1));
    scene.line->setLineWidth(2);
    scene.mask = holesMask({0, 0, frame.size.width, frame.size.height}, rule);
    scene.root->addSublayer(scene.line);
    return scene;
}

std::vector<std::uint8_t> pixelsOf(const CALayerPtr& root, CGFloat scale) {
    auto context = CGContext::createBitmap(root->bounds().size, scale, false);
    root->renderInContext(context);
    return context->makeImage()->bitmap().data;
}

// Renders through the kept offscreens, then through groups, and compares.
void expectSamePixels(MaskedScene& scene, CGFloat scale, const std::string& what, bool lineShows = true) {
    scene.line->setMask(scene.mask);
    const auto kept = pixelsOf(scene.root, scale);
    scene.line->setMask(wrapped(scene.mask));
    const auto grouped = pixelsOf(scene.root, scale);
    scene.line->setMask(scene.mask);
    ASSERT_EQ(kept.size(), grouped.size()) << what;
    std::size_t differing = 0, first = kept.size();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == grouped[i]) continue;
        if (differing++ == 0) first = i;
    }
    EXPECT_EQ(differing, 0u) << what << ": first differing byte " << first;
    // The comparison means something only where the line shows.
    scene.line->setHidden(true);
    const auto without = pixelsOf(scene.root, scale);
    scene.line->setHidden(false);
    EXPECT_EQ(grouped != without, lineShows) << what;
}

CGPath polyline(std::initializer_list<CGPoint> points) {
    CGPath path;
    bool first = true;
    for (const CGPoint& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.addLineTo(p);
        first = false;
    }
    return path;
}

}  // namespace

TEST(MaskedShapeRendering, StrokesThroughAShapeMaskMatchTheGroupedWay) {
    // Each row is a stroke whose ink reaches past its segments in its own
    // way: mitred spikes, square caps, dashes, curves, a fill under it.
    struct Row {
        const char* what;
        CGRect frame;
        CGFloat scale;
        CAShapeLayerFillRule rule;
        std::function<void(CAShapeLayer&)> style;
    };
    const CGRect frame{10, 10, 100, 100};
    const Row rows[] = {
        {"a polyline from hole to hole", frame, 2, CAShapeLayerFillRule::evenOdd,
         [](CAShapeLayer& l) { l.setPath(polyline({{10, 10}, {50, 10}, {90, 10}, {90, 50}, {50, 50}, {60, 85}})); }},
        {"a sharp mitred turn", frame, 2, CAShapeLayerFillRule::evenOdd,
         [](CAShapeLayer& l) {
             l.setLineWidth(5);
             l.setPath(polyline({{5, 30}, {95, 34}, {5, 38}}));
         }},
        {"square caps on a diagonal", frame, 3, CAShapeLayerFillRule::evenOdd,
         [](CAShapeLayer& l) {
             l.setLineWidth(7);
             l.setLineCap(CGLineCap::square);
             l.setPath(polyline({{12, 12}, {70, 83}}));
         }},
        {"a dashed round-joined curve", frame, 2, CAShapeLayerFillRule::evenOdd,
         [](CAShapeLayer& l) {
             CGPath path;
             path.moveTo({0, 50});
             path.addCurveTo({30, -20}, {70, 120}, {100, 50});
             path.addQuadCurveTo({50, 100}, {10, 90});
             path.closeSubpath();
             l.setPath(path);
             l.setLineJoin(CGLineJoin::round);
             l.setLineDashPattern({6, 3});
         }},
        {"a half-clear fill under a half-clear stroke", frame, 2, CAShapeLayerFillRule::evenOdd,
         [](CAShapeLayer& l) {
             CGPath path;
             path.addEllipseInRect({20, 15, 70, 50});
             l.setPath(path);
             l.setFillColor(UIColor::colorWithRed(0, 0.8, 0.2, 0.5));
             l.setStrokeColor(UIColor::colorWithRed(0.1, 0.1, 0.9, 0.6));
         }},
        {"a fractional frame at three pixels a point", {10.3, 9.6, 97.7, 97.7}, 3, CAShapeLayerFillRule::evenOdd,
         [](CAShapeLayer& l) { l.setPath(polyline({{9.77, 9.77}, {48.85, 48.85}, {87.9, 9.77}})); }},
        {"a mask filled by the non-zero rule", frame, 2, CAShapeLayerFillRule::nonZero,
         [](CAShapeLayer& l) { l.setPath(polyline({{0, 0}, {100, 100}, {0, 100}})); }},
        {"a path reaching out of the layer", frame, 1, CAShapeLayerFillRule::evenOdd,
         [](CAShapeLayer& l) { l.setPath(polyline({{-8, 50}, {108, 52}})); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto scene = makeScene(row.frame, row.rule);
        row.style(*scene.line);
        expectSamePixels(scene, row.scale, row.what);
    }
}

TEST(MaskedShapeRendering, MitresReachAsFarAsTheirAngleTakesThem) {
    // A mitre's spike grows as the turn sharpens until the limit bevels it:
    // turns on both sides of the limit, a limit of its own, a closed corner
    // and a finger's wobble of tiny steps must all reach the destination.
    struct Row {
        const char* what;
        CGFloat degrees;  // between the two arms
        CGFloat miterLimit;
        bool closed;
    };
    const Row rows[] = {
        {"a right angle", 90, 10, false},           {"a wide turn", 150, 10, false},
        {"just inside the limit", 11.6, 10, false}, {"just past the limit", 11.4, 10, false},
        {"far past the limit", 4, 10, false},       {"inside a limit of four", 29.2, 4, false},
        {"past a limit of four", 28.7, 4, false},   {"a closed sharp corner", 14, 10, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto scene = makeScene({10, 10, 100, 100}, CAShapeLayerFillRule::evenOdd);
        scene.line->setLineWidth(6);
        scene.line->setMiterLimit(row.miterLimit);
        // The spike points left along y = 30, clear of the mask's holes.
        const CGFloat rise = 60 * std::tan(row.degrees / 2 * std::numbers::pi / 180);
        CGPath path = polyline({{95, 30 - rise}, {35, 30}, {95, 30 + rise}});
        if (row.closed) {
            // Closing onto its first point makes the sharp corner there.
            path = polyline({{35, 30}, {95, 30 + rise}, {95, 30 - rise}});
            path.closeSubpath();
        }
        scene.line->setPath(path);
        expectSamePixels(scene, 2, row.what);
    }
    // Steps shorter than a pixel, repeated points and sharp turns between them.
    auto scene = makeScene({10, 10, 100, 100}, CAShapeLayerFillRule::evenOdd);
    scene.line->setLineWidth(4);
    scene.line->setPath(polyline({{30, 10}, {30, 30}, {30, 30}, {30.3, 30.1}, {30, 30.2}, {32, 90}, {31.9, 30}}));
    expectSamePixels(scene, 3, "a wobbling finger");
    // Turns of every angle, one layer redrawn after the other as a pan does.
    unsigned seed = 11;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<CGFloat>((seed >> 8) % 1000) / 10;
    };
    scene.line->setLineWidth(5);
    for (int round = 0; round < 25; ++round) {
        scene.line->setPath(polyline({{next(), next()}, {next(), next()}, {next(), next()}, {next(), next()}}));
        expectSamePixels(scene, 2, "turn " + std::to_string(round));
    }
}

TEST(MaskedShapeRendering, TransformedOrClippedParentsMatchTheGroupedWay) {
    struct Row {
        const char* what;
        std::function<void(CALayer& parent)> setUp;
    };
    const Row rows[] = {
        {"a turned parent", [](CALayer& p) { p.setTransform(CGAffineTransform::rotation(std::numbers::pi / 7)); }},
        // Drawn into the parent's group, which starts away from the device's origin.
        {"a faded parent", [](CALayer& p) {
             p.setOpacity(0.8f);
             p.setFrame({23, 17, 80, 90});
         }},
        {"a parent clipping to whole pixels", [](CALayer& p) { p.setMasksToBounds(true); }},
        {"a parent clipping to a rounded outline",
         [](CALayer& p) {
             p.setMasksToBounds(true);
             p.setCornerRadius(17);
         }},
        {"a parent clipping to part pixels",
         [](CALayer& p) {
             p.setMasksToBounds(true);
             p.setFrame({20.25, 15.5, 60.3, 70.7});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto scene = makeScene({0, 0, 100, 100}, CAShapeLayerFillRule::evenOdd);
        scene.line->setPath(polyline({{10, 10}, {90, 10}, {90, 90}, {50, 50}, {10, 90}}));
        auto parent = CALayer::layer();
        parent->setFrame({10, 10, 100, 100});
        row.setUp(*parent);
        scene.line->removeFromSuperlayer();
        parent->addSublayer(scene.line);
        scene.root->addSublayer(parent);
        expectSamePixels(scene, 2, row.what);
    }
}

TEST(MaskedShapeRendering, KeptOffscreensFollowEachChange) {
    // One layer rendered again and again, as a pan redraws it: what one
    // render leaves behind must not show in the next, and a changed mask,
    // size or scale must be drawn anew.
    auto scene = makeScene({10, 10, 100, 100}, CAShapeLayerFillRule::evenOdd);
    struct Step {
        const char* what;
        CGFloat scale;
        std::function<void(MaskedScene&)> change;
        bool lineShows = true;
    };
    const Step steps[] = {
        {"a long line", 2,
         [](MaskedScene& s) { s.line->setPath(polyline({{10, 10}, {90, 10}, {90, 90}, {10, 90}})); }},
        {"then a short one", 2, [](MaskedScene& s) { s.line->setPath(polyline({{10, 10}, {30, 40}})); }},
        {"then nothing", 2, [](MaskedScene& s) { s.line->setPath(CGPath()); }, false},
        {"a line again", 2, [](MaskedScene& s) { s.line->setPath(polyline({{50, 50}, {90, 90}, {10, 50}})); }},
        {"the mask's holes moved", 2,
         [](MaskedScene& s) {
             CGPath path;
             path.addRect({0, 0, 100, 100});
             path.addEllipseInRect({30, 30, 40, 40});
             s.mask->setPath(path);
         }},
        {"the mask itself moved", 2, [](MaskedScene& s) { s.mask->setPosition({56, 47}); }},
        {"the layer moved", 2, [](MaskedScene& s) { s.line->setPosition({55, 58}); }},
        {"the layer grew", 2,
         [](MaskedScene& s) {
             s.line->setBounds({0, 0, 110, 110});
             s.line->setPath(polyline({{0, 0}, {110, 110}}));
         }},
        {"another scale", 3, [](MaskedScene&) {}},
        {"the colour changed", 3,
         [](MaskedScene& s) { s.line->setStrokeColor(UIColor::colorWithRed(0.1, 0.9, 0.4, 0.8)); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(scene);
        expectSamePixels(scene, step.scale, step.what, step.lineShows);
    }
}

TEST(MaskedShapeRendering, APlainLayerWithSublayersMatchesTheGroupedWay) {
    // Not a shape: its background, a faded child and a shape child reaching
    // past its bounds all go through the kept offscreens, twice over.
    auto root = CALayer::layer();
    root->setFrame({0, 0, 120, 120});
    root->setBackgroundColor(UIColor::colorWithRed(0.2, 0.4, 0.6, 0.7));
    auto card = CALayer::layer();
    card->setFrame({10, 10, 100, 100});
    card->setBackgroundColor(UIColor::colorWithRed(0.9, 0.9, 0.1, 0.8));
    card->setBorderWidth(3);
    card->setBorderColor(UIColor::redColor());
    auto faded = CALayer::layer();
    faded->setFrame({20, 20, 50, 30});
    faded->setBackgroundColor(UIColor::blueColor());
    faded->setOpacity(0.5f);
    auto tick = CAShapeLayer::layer();
    CGPath path;
    path.moveTo({-6, 60});
    path.addLineTo({106, 95});
    tick->setPath(path);
    tick->setFillColor(nullptr);
    tick->setStrokeColor(UIColor::greenColor());
    tick->setLineWidth(4);
    card->addSublayer(faded);
    card->addSublayer(tick);
    root->addSublayer(card);
    auto shape = holesMask({0, 0, 100, 100}, CAShapeLayerFillRule::evenOdd);
    for (const CGFloat scale : {2.0, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        card->setMask(shape);
        const auto kept = pixelsOf(root, scale);
        card->setMask(wrapped(shape));
        EXPECT_TRUE(kept == pixelsOf(root, scale));
        card->setMask(shape);
        faded->setPosition({70, 60});
    }
}

TEST(MaskedShapeRendering, AnUnchangedLayerPutsDownWhatItKeptWithinEachClip) {
    // Rendered again with nothing under it changed, a masked layer puts down
    // the pixels it kept; after a change anywhere under it the next picture
    // must show the change. The clips stand for the parts a picture repaints.
    auto root = CALayer::layer();
    root->setFrame({0, 0, 120, 120});
    root->setBackgroundColor(UIColor::colorWithRed(0.2, 0.4, 0.6, 0.7));
    auto frame = CALayer::layer();
    frame->setFrame({0, 0, 120, 120});
    auto card = CALayer::layer();
    card->setFrame({10, 10, 100, 100});
    card->setBackgroundColor(UIColor::colorWithRed(0.9, 0.9, 0.1, 0.8));
    auto holder = CALayer::layer();
    holder->setFrame({10, 10, 80, 80});
    auto dot = CALayer::layer();
    dot->setFrame({20, 15, 40, 30});
    dot->setBackgroundColor(UIColor::blueColor());
    holder->addSublayer(dot);
    card->addSublayer(holder);
    frame->addSublayer(card);
    root->addSublayer(frame);
    auto shape = holesMask({0, 0, 100, 100}, CAShapeLayerFillRule::evenOdd);

    const auto pixelsWithin = [&](const CGRect& clip) {
        auto context = CGContext::createBitmap(root->bounds().size, 2, false);
        context->clipToRect(clip);
        root->renderInContext(context);
        return context->makeImage()->bitmap().data;
    };
    const CGRect clips[] = {
        {0, 0, 120, 120}, {30, 20, 40, 50}, {12.5, 40, 30.5, 20}, {0, 0, 120, 120}, {30, 20, 40, 50}};
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"a colour two layers under it", [&] { dot->setBackgroundColor(UIColor::greenColor()); }},
        {"moved by the layer above it", [&] { frame->setPosition({64.5, 58}); }},
        {"a sublayer moved",
         [&] {
             dot->setPosition({60, 50});
         }},
        {"a sublayer taken elsewhere", [&] { root->addSublayer(dot); }},
        {"a sublayer brought back under it", [&] { holder->addSublayer(dot); }},
        {"its own background", [&] { card->setBackgroundColor(UIColor::redColor()); }},
        {"the mask's path",
         [&] {
             CGPath path;
             path.addEllipseInRect({5, 5, 90, 90});
             shape->setPath(path);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        card->setMask(shape);
        // Drawn the same way twice after a change, the third render keeps its pixels.
        for (int i = 0; i < 3; ++i) pixelsWithin(clips[0]);
        step.change();
        std::vector<std::vector<std::uint8_t>> kept;
        for (const CGRect& clip : clips) kept.push_back(pixelsWithin(clip));
        // A part repainted shows what the whole does there: the mask's
        // edges come out the same whatever the clip.
        card->setMask(wrapped(shape));
        const auto whole = pixelsWithin(clips[0]);
        for (std::size_t i = 0; i < std::size(clips); ++i) {
            auto want = whole;
            const int x0 = static_cast<int>(clips[i].minX() * 2), x1 = static_cast<int>(clips[i].maxX() * 2);
            const int y0 = static_cast<int>(clips[i].minY() * 2), y1 = static_cast<int>(clips[i].maxY() * 2);
            for (std::size_t k = 0; k < want.size(); ++k) {
                const int x = static_cast<int>(k / 4 % 240), y = static_cast<int>(k / 4 / 240);
                if (x < x0 || x >= x1 || y < y0 || y >= y1) want[k] = 0;
            }
            EXPECT_TRUE(kept[i] == want) << "clip " << i;
        }
    }
}
