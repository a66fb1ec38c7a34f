#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIView.hpp"

using namespace platform;

namespace {

// Renders a layer tree at scale 1 and reads pixels back.
struct Rendered {
    std::shared_ptr<UIImage> image;
    RGBA8 at(int x, int y) const { return image->pixelAt(x, y); }
};

Rendered render(const CALayerPtr& layer, CGSize size) {
    auto ctx = CGContext::createBitmap(size, 1, false);
    layer->renderInContext(ctx);
    return {ctx->makeImage()};
}

constexpr RGBA8 kLayerRed{255, 0, 0, 255}, kLayerBlue{0, 0, 255, 255}, kLayerClear{0, 0, 0, 0},
    kLayerGreen{0, 255, 0, 255};

class Cross : public UIView {
public:
    using UIView::UIView;
    void draw(const CGRect& rect) override {
        auto ctx = UIGraphicsGetCurrentContext();
        ASSERT_TRUE(ctx);
        ctx->setFillColor(UIColor::greenColor());
        ctx->fill({rect.size.width / 2 - 1, 0, 2, rect.size.height});
    }
};

}  // namespace

TEST(LayerRendering, ViewsDrawBackgroundsContentAndSubviewsInOrder) {
    auto root = UIView::create({0, 0, 40, 40});
    root->setBackgroundColor(UIColor::redColor());
    auto cross = std::make_shared<Cross>(CGRect{10, 10, 20, 20});
    auto cover = UIView::create({0, 0, 5, 5});
    cover->setBackgroundColor(UIColor::blueColor());
    auto hidden = UIView::create({0, 30, 10, 10});
    hidden->setBackgroundColor(UIColor::blueColor());
    hidden->setHidden(true);
    root->addSubview(cross);
    cross->addSubview(cover);
    root->addSubview(hidden);
    const auto r = render(root->layer(), {40, 40});
    EXPECT_EQ(r.at(2, 2), kLayerRed);
    EXPECT_EQ(r.at(20, 25), kLayerGreen) << "the view's own drawing, in its coordinates";
    EXPECT_EQ(r.at(12, 12), kLayerBlue) << "subviews draw over their superview's content";
    EXPECT_EQ(r.at(5, 35), kLayerRed) << "hidden views draw nothing";
}

TEST(LayerRendering, CornerClippingBorderAndAlpha) {
    auto root = UIView::create({0, 0, 40, 40});
    root->layer()->setCornerRadius(10);
    root->setClipsToBounds(true);
    root->setBackgroundColor(UIColor::redColor());
    auto child = UIView::create({-10, 20, 60, 30});
    child->setBackgroundColor(UIColor::blueColor());
    root->addSubview(child);
    root->layer()->setBorderWidth(2);
    root->layer()->setBorderColor(UIColor::greenColor());
    const auto r = render(root->layer(), {40, 40});
    EXPECT_EQ(r.at(0, 0), kLayerClear) << "rounded corner cut";
    EXPECT_EQ(r.at(0, 39), kLayerClear) << "the child is clipped at the rounded corner too";
    EXPECT_EQ(r.at(20, 30), kLayerBlue);
    EXPECT_EQ(r.at(20, 0), kLayerGreen) << "border on top";
    EXPECT_EQ(r.at(20, 10), kLayerRed);

    child->setAlpha(0.5);
    const auto faded = render(root->layer(), {40, 40});
    const RGBA8 mix = faded.at(20, 30);
    EXPECT_NEAR(mix.r, 128, 2);
    EXPECT_NEAR(mix.b, 128, 2);
    EXPECT_EQ(mix.a, 255);
}

TEST(LayerRendering, ShapeLayersFillWithEvenOddAndTrimStrokes) {
    auto layer = CAShapeLayer::layer();
    layer->setFrame({0, 0, 40, 40});
    CGPath path;
    path.addRect({0, 0, 40, 40});
    path.addRect({10, 10, 20, 20});
    layer->setPath(path);
    layer->setFillColor(UIColor::redColor());
    auto r = render(layer, {40, 40});
    EXPECT_EQ(r.at(20, 20), kLayerRed) << "non-zero fills the inner square";
    layer->setFillRule(CAShapeLayerFillRule::evenOdd);
    r = render(layer, {40, 40});
    EXPECT_EQ(r.at(20, 20), kLayerClear) << "even-odd leaves a hole";
    EXPECT_EQ(r.at(5, 5), kLayerRed);

    // The first half of a line's length only.
    auto line = CAShapeLayer::layer();
    line->setFrame({0, 0, 40, 10});
    CGPath l;
    l.moveTo({0, 5});
    l.addLineTo({40, 5});
    line->setPath(l);
    line->setFillColor(nullptr);
    line->setStrokeColor(UIColor::blueColor());
    line->setLineWidth(4);
    line->setStrokeEnd(0.5);
    r = render(line, {40, 10});
    EXPECT_EQ(r.at(10, 5), kLayerBlue);
    EXPECT_EQ(r.at(30, 5), kLayerClear);

    const CGPath part = CAShapeLayer::trimmedPath(l, 0.25, 0.75);
    EXPECT_EQ(part.boundingBox(), CGRect(10, 5, 20, 0));
}

TEST(LayerRendering, GradientsAndMasks) {
    auto gradient = CAGradientLayer::layer();
    gradient->setFrame({0, 0, 10, 100});
    gradient->setColors({UIColor::redColor(), UIColor::blueColor()});
    auto r = render(gradient, {10, 100});
    EXPECT_GT(r.at(5, 2).r, 240);
    EXPECT_GT(r.at(5, 97).b, 240);
    EXPECT_NEAR(r.at(5, 50).r, 128, 6);

    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    gradient->setLocations({0.5, 0.5});
    r = render(gradient, {10, 100});
    EXPECT_EQ(r.at(1, 50), kLayerRed) << "a hard stop at the middle";
    EXPECT_EQ(r.at(8, 50), kLayerBlue);

    // A shape mask over a view: only its filled part shows.
    auto view = UIView::create({0, 0, 40, 40});
    view->setBackgroundColor(UIColor::redColor());
    auto mask = CAShapeLayer::layer();
    CGPath top;
    top.addRect({0, 0, 40, 20});
    mask->setPath(top);
    view->layer()->setMask(mask);
    r = render(view->layer(), {40, 40});
    EXPECT_EQ(r.at(20, 10), kLayerRed);
    EXPECT_EQ(r.at(20, 30), kLayerClear);
}

TEST(LayerRendering, TransformsAndSnapshots) {
    auto root = UIView::create({0, 0, 40, 40});
    auto bar = UIView::create({10, 0, 20, 4});
    bar->setBackgroundColor(UIColor::blueColor());
    root->addSubview(bar);
    bar->setCenter({20, 20});
    bar->setTransform(CGAffineTransform::rotation(std::numbers::pi / 2));
    auto r = render(root->layer(), {40, 40});
    EXPECT_EQ(r.at(20, 12), kLayerBlue) << "a quarter turn stands the bar up";
    EXPECT_EQ(r.at(12, 20), kLayerClear);

    auto snap = root->snapshotViewAfterScreenUpdates(false);
    EXPECT_EQ(snap->frame(), root->frame());
    bar->setHidden(true);  // later changes do not reach the snapshot
    auto host = UIView::create({0, 0, 40, 40});
    host->addSubview(snap);
    UIGraphicsSetDefaultScale(1);
    r = render(host->layer(), {40, 40});
    EXPECT_EQ(r.at(20, 12), kLayerBlue);
    UIGraphicsSetDefaultScale(2);
}

TEST(LayerRendering, ShadowFallsOutsideTheOffsetContent) {
    auto root = UIView::create({0, 0, 60, 60});
    auto card = UIView::create({10, 10, 20, 20});
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer()->setShadowColor(UIColor::blackColor());
    card->layer()->setShadowOpacity(1);
    card->layer()->setShadowOffset({10, 10});
    card->layer()->setShadowRadius(0);
    root->addSubview(card);
    const auto r = render(root->layer(), {60, 60});
    EXPECT_EQ(r.at(20, 20), (RGBA8{255, 255, 255, 255}));
    EXPECT_GT(r.at(35, 35).a, 200) << "shadow below and to the right";
    EXPECT_EQ(r.at(5, 5).a, 0);
}

TEST(LayerRendering, AFadedOrShadowedLayerKeepsAllItDrawsOutsideItsBounds) {
    // Faded and shadowed layers draw through a group kept to what they
    // cover: sublayers past the bounds, a shape's path past its own and the
    // shadow must all still land.
    struct Row {
        const char* what;
        float opacity;
        bool shadow;
    };
    for (const Row& row : {Row{"faded", 0.5f, false}, Row{"shadowed", 1, true}}) {
        SCOPED_TRACE(row.what);
        auto root = UIView::create({0, 0, 80, 80});
        auto card = UIView::create({10, 10, 20, 20});
        card->setBackgroundColor(UIColor::whiteColor());
        card->layer()->setOpacity(row.opacity);
        if (row.shadow) {
            card->layer()->setShadowColor(UIColor::blackColor());
            card->layer()->setShadowOpacity(1);
            card->layer()->setShadowOffset({0, 45});
            card->layer()->setShadowRadius(0);
        }
        auto badge = UIView::create({35, 0, 10, 10});
        badge->setBackgroundColor(UIColor::blueColor());
        auto tick = CAShapeLayer::layer();
        CGPath path;
        path.addRect({-8, 25, 6, 6});
        tick->setPath(path);
        tick->setFillColor(UIColor::redColor());
        root->addSubview(card);
        card->addSubview(badge);
        card->layer()->addSublayer(tick);
        const auto r = render(root->layer(), {80, 80});
        EXPECT_GT(r.at(20, 20).a, 100) << "its own background";
        EXPECT_GT(r.at(50, 15).b, 100) << "a subview past its right edge";
        EXPECT_GT(r.at(5, 38).r, 100) << "a path past its own and the card's bounds";
        if (row.shadow) {
            EXPECT_GT(r.at(20, 65).a, 200) << "the shadow, far below";
        }
        EXPECT_EQ(r.at(70, 70).a, 0);
    }
}

TEST(LayerRendering, AFadedHolderShowsItsOwnDrawingBorderAndSubviewsWhateverItDrawsItself) {
    // A holder that draws nothing of its own is faded over what its subviews
    // cover; one that draws, or has a border, over its bounds as well.
    enum class Own { nothing, drawing, shapeLayer, border };
    struct Row {
        const char* what;
        Own own;
    };
    for (const Row& row : {Row{"plain holder", Own::nothing}, Row{"holder that draws", Own::drawing},
                           Row{"plain view on a shape layer", Own::shapeLayer},
                           Row{"holder with a border", Own::border}}) {
        SCOPED_TRACE(row.what);
        auto root = UIView::create({0, 0, 80, 80});
        const CGRect frame{0, 0, 80, 80};
        std::shared_ptr<UIView> holder;
        if (row.own == Own::drawing) {
            holder = std::make_shared<Cross>(frame);
        } else if (row.own == Own::shapeLayer) {
            auto shape = CAShapeLayer::layer();
            CGPath path;
            path.addRect({36, 56, 8, 8});
            shape->setPath(path);
            shape->setFillColor(UIColor::greenColor());
            holder = std::make_shared<UIView>(frame, shape);
        } else {
            holder = UIView::create(frame);
        }
        holder->setAlpha(0.5);
        if (row.own == Own::border) {
            holder->layer()->setBorderColor(UIColor::redColor());
            holder->layer()->setBorderWidth(4);
        }
        // Two small subviews in one corner, as a bezel and its badge; the
        // holder's own drawing and border lie outside them.
        auto bezel = UIView::create({4, 4, 10, 10});
        bezel->setBackgroundColor(UIColor::blueColor());
        auto badge = UIView::create({20, 20, 10, 10});
        badge->setBackgroundColor(UIColor::blueColor());
        root->addSubview(holder);
        holder->addSubview(bezel);
        holder->addSubview(badge);
        const auto r = render(root->layer(), {80, 80});
        for (const auto& [x, y] : {std::pair{9, 9}, std::pair{25, 25}}) {
            EXPECT_GT(r.at(x, y).b, 100) << "a subview at " << x << "," << y;
            EXPECT_LT(r.at(x, y).a, 200) << "faded at " << x << "," << y;
        }
        if (row.own == Own::drawing || row.own == Own::shapeLayer) {
            EXPECT_GT(r.at(40, 60).g, 100) << "the holder's own drawing";
            EXPECT_LT(r.at(40, 60).a, 200);
        } else if (row.own == Own::border) {
            EXPECT_GT(r.at(40, 1).r, 100) << "the holder's border";
            EXPECT_LT(r.at(40, 1).a, 200);
        } else {
            EXPECT_EQ(r.at(40, 60).a, 0) << "nothing past its subviews";
        }
    }
}

namespace {

// Columns holding any ink, as the horizontal extent of what was drawn.
struct Ink {
    int first, last;
};

Ink inkColumns(const Rendered& r, int width, int height) {
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (r.at(x, y).a > 0) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace

TEST(LayerRendering, TextLayersDrawAlignedClippedText) {
    auto text = CATextLayer::layer();
    text->setFrame({0, 0, 200, 30});
    text->setFontSize(14);
    text->setForegroundColor(UIColor::redColor());
    EXPECT_EQ(inkColumns(render(text, {200, 30}), 200, 30).first, -1) << "no string, no ink";

    text->setString("88.5");
    const auto left = inkColumns(render(text, {200, 30}), 200, 30);
    ASSERT_GE(left.first, 0);
    EXPECT_LT(left.last, 100);
    text->setAlignmentMode(CATextLayerAlignmentMode::right);
    const auto right = inkColumns(render(text, {200, 30}), 200, 30);
    EXPECT_GT(right.first, 100);
    EXPECT_NEAR(right.last - right.first, left.last - left.first, 2) << "same text, moved";

    // Unwrapped text stays on one line and inside the bounds.
    text->setFrame({0, 0, 30, 30});
    text->setString("a long label that does not fit");
    text->setAlignmentMode(CATextLayerAlignmentMode::left);
    auto root = CALayer::layer();
    root->setFrame({0, 0, 100, 60});
    root->addSublayer(text);
    const auto r = render(root, {100, 60});
    EXPECT_LE(inkColumns(r, 100, 60).last, 29);
}

TEST(LayerRendering, ZPositionOrdersSiblings) {
    auto root = CALayer::layer();
    root->setFrame({0, 0, 10, 10});
    auto a = CALayer::layer(), b = CALayer::layer();
    a->setFrame({0, 0, 10, 10});
    b->setFrame({0, 0, 10, 10});
    a->setBackgroundColor(UIColor::redColor());
    b->setBackgroundColor(UIColor::blueColor());
    root->addSublayer(a);
    root->addSublayer(b);
    EXPECT_EQ(render(root, {10, 10}).at(5, 5), kLayerBlue);
    a->setZPosition(101);
    EXPECT_EQ(render(root, {10, 10}).at(5, 5), kLayerRed);
    EXPECT_EQ(root->sublayers().front(), a) << "order of the list is unchanged";
}

TEST(LayerRendering, GradientAsAViewsBackingLayer) {
    class GradientView : public UIView {
    public:
        explicit GradientView(const CGRect& frame) : UIView(frame, CAGradientLayer::layer()) {}
        CAGradientLayer& gradient() { return static_cast<CAGradientLayer&>(*layer()); }
    };
    auto view = std::make_shared<GradientView>(CGRect{0, 0, 20, 20});
    view->gradient().setColors({UIColor::redColor(), UIColor::redColor()});
    EXPECT_EQ(view->frame(), CGRect(0, 0, 20, 20));
    EXPECT_EQ(render(view->layer(), {20, 20}).at(10, 10), kLayerRed);
}

// A path traded in shows as one set, and what comes back is empty, with or
// without a path before.
TEST(LayerRendering, AnExchangedPathDrawsAsASetOne) {
    CGPath square;
    square.addRect({5, 5, 20, 20});
    auto traded = CAShapeLayer::layer();
    traded->setFrame({0, 0, 40, 40});
    auto set = CAShapeLayer::layer();
    set->setFrame({0, 0, 40, 40});
    set->setPath(square);
    set->setFillColor(UIColor::blackColor());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CGPath path = square;
        traded->exchangePath(path);
        EXPECT_TRUE(path.isEmpty());
        EXPECT_FALSE(path.hasCurrentPoint());
        ASSERT_TRUE(traded->path());
        EXPECT_EQ(*traded->path(), square);
        const auto a = render(traded, {40, 40}), b = render(set, {40, 40});
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
        EXPECT_EQ(a.at(15, 15), (RGBA8{0, 0, 0, 255})) << "filled black, the default";
    }
}

namespace {

// A square of eight coloured bands, `side` pixels, blue at `blue`: a picture
// whose shrunk draw shows whether it was filtered.
std::shared_ptr<UIImage> bandedImage(int side, double blue = 0.5) {
    auto source = CGContext::createBitmap(side, side);
    for (int band = 0; band < 8; ++band) {
        source->setFillColor(UIColor::colorWithRed(band / 8.0, 1 - band / 8.0, blue));
        source->fill({band * side / 8.0, 0, side / 8.0, static_cast<CGFloat>(side)});
    }
    return source->makeImage();
}

// `root` painted at scale 2.
std::shared_ptr<UIImage> paintAt2x(const UIView& root) {
    auto ctx = CGContext::createBitmap({root.bounds().width(), root.bounds().height()}, 2, false);
    root.layer()->renderInContext(ctx);
    return ctx->makeImage();
}

// Kept copies of images gone meanwhile (an earlier test's) go when the next
// is kept: one kept for the image returned, which the caller holds to its
// end, leaves the counts to the caller's own.
[[nodiscard]] std::shared_ptr<UIImage> settleShrunkCopies() {
    auto held = bandedImage(16);
    auto root = UIView::create({0, 0, 80, 80});
    auto view = UIImageView::create(held);
    view->setFrame({0, 0, 4, 4});
    root->addSubview(view);
    paintAt2x(*root);
    return held;
}

}  // namespace

// An image drawn smaller than its pixels from within a device pixel is kept
// shrunk for its next paint at the same place, which then looks the same; an
// image in motion keeps no copies, and a view's copies go with it.
TEST(LayerRendering, ShrunkImagesAreKeptForStillDrawsAloneAndGoWithTheirView) {
    const auto held = settleShrunkCopies();
    const auto image = bandedImage(64);
    auto root = UIView::create({0, 0, 80, 80});
    auto icon = UIImageView::create(image);
    icon->setFrame({10.25, 10.25, 24, 24});
    root->addSubview(icon);
    const auto paint = [&] { return paintAt2x(*root); };
    const long before = shrunkCopyPixels();
    const auto first = paint();
    EXPECT_EQ(shrunkCopyPixels(), before) << "a draw seen once keeps nothing";
    paint();
    const long still = shrunkCopyPixels();
    EXPECT_GT(still, before) << "seen again at its place, it is kept";
    const auto fromCopy = paint();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 20}, {40, 30}, {66, 50}, {30, 66}})
        EXPECT_EQ(fromCopy->pixelAt(x, y), first->pixelAt(x, y)) << x << "," << y;

    for (int step = 1; step <= 20; ++step) {
        icon->setFrame({10.25 + step * 0.37, 10.25 + step * 0.21, 24, 24});
        paint();
    }
    EXPECT_EQ(shrunkCopyPixels(), before) << "moving, it keeps none";

    icon->setFrame({10.25, 10.25, 24, 24});
    paint();
    paint();
    ASSERT_GT(shrunkCopyPixels(), before);
    icon->removeFromSuperview();
    icon.reset();
    auto other = UIImageView::create(image);
    other->setFrame({40.25, 40.25, 24, 24});
    root->addSubview(other);
    paint();
    EXPECT_EQ(shrunkCopyPixels(), before) << "the closed view's copy went";
}

// A control that shows one of two pictures at one place (a tab selected or
// not), drawn from within a device pixel, keeps both shrunk, so going back
// and forth draws each from its copy and looks as drawn afresh; a third
// picture there takes the older place.
TEST(LayerRendering, APlaceKeepsTwoPicturesShrunk) {
    const auto held = settleShrunkCopies();
    const auto a = bandedImage(64, 0.1), b = bandedImage(64, 0.5), c = bandedImage(64, 0.9);
    auto root = UIView::create({0, 0, 80, 80});
    auto icon = UIImageView::create(a);
    icon->setFrame({10.25, 10.25, 24, 24});
    root->addSubview(icon);
    const auto paint = [&] { return paintAt2x(*root); };
    const long before = shrunkCopyPixels();
    const auto freshA = paint();
    paint();
    const long one = shrunkCopyPixels() - before;
    ASSERT_GT(one, 0);
    icon->setImage(b);
    const auto freshB = paint();
    paint();
    EXPECT_EQ(shrunkCopyPixels() - before, 2 * one) << "the second picture kept beside the first";

    struct Round {
        std::shared_ptr<UIImage> image;
        std::shared_ptr<UIImage> fresh;
    };
    for (const auto& [image, fresh] : {Round{a, freshA}, Round{b, freshB}, Round{a, freshA}}) {
        icon->setImage(image);
        const auto shown = paint();
        EXPECT_EQ(shrunkCopyPixels() - before, 2 * one) << "shown again from its copy, nothing dropped";
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 20}, {30, 40}, {60, 60}})
            EXPECT_EQ(shown->pixelAt(x, y), fresh->pixelAt(x, y)) << x << "," << y;
    }

    // `a` was shown last, so `b` makes way for a third.
    icon->setImage(c);
    paint();
    paint();
    EXPECT_EQ(shrunkCopyPixels() - before, 2 * one) << "two pictures at a place, no more";
    icon->setImage(a);
    paint();
    EXPECT_EQ(shrunkCopyPixels() - before, 2 * one) << "the one shown more lately stayed";
}

// A draw from a whole device pixel is the image's: kept on first sight,
// drawn from by every view that shows the image at that size (a screen
// opened again, a second row), looking as the filtered draw does there, and
// gone once the image's pixels are.
TEST(LayerRendering, ShrunkImagesFromAWholePixelAreSharedByTheirImage) {
    auto root = UIView::create({0, 0, 80, 80});
    const auto paint = [&] { return paintAt2x(*root); };
    // The filtered draw itself: drawn for no view, it keeps nothing.
    const auto direct = [](const UIImage& image, const std::vector<CGRect>& places) {
        auto ctx = CGContext::createBitmap({80, 80}, 2, false);
        for (const auto& place : places) image.drawInContext(*ctx, place);
        return ctx->makeImage();
    };
    const auto held = settleShrunkCopies();
    const long before = shrunkCopyPixels();
    const std::size_t copies = shrunkWholeCopies();

    auto image = bandedImage(64);
    const std::vector<CGRect> places = {{30, 40, 24, 24}, {50.5, 10, 24, 24}};  // whole device pixels at scale 2
    const auto expected = direct(*image, places);
    EXPECT_EQ(shrunkCopyPixels(), before);
    auto icon = UIImageView::create(image);
    icon->setFrame({10, 10, 24, 24});
    root->addSubview(icon);
    paint();
    EXPECT_EQ(shrunkWholeCopies(), copies + 1) << "first sight from a whole pixel keeps the image's copy";
    EXPECT_EQ(shrunkCopyPixels() - before, 48 * 48);
    icon->removeFromSuperview();
    icon.reset();
    // The screen opened again: two views of the image at other whole pixels draw from that copy.
    std::vector<std::shared_ptr<UIImageView>> views;
    for (const auto& place : places) {
        views.push_back(UIImageView::create(image));
        views.back()->setFrame(place);
        root->addSubview(views.back());
    }
    const auto shared = paint();
    EXPECT_EQ(shrunkWholeCopies(), copies + 1);
    EXPECT_EQ(shrunkCopyPixels() - before, 48 * 48);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) ASSERT_EQ(shared->pixelAt(x, y), expected->pixelAt(x, y)) << x << "," << y;
    // Another size is another copy.
    views.back()->setFrame({50, 10, 20, 20});
    paint();
    EXPECT_EQ(shrunkWholeCopies(), copies + 2);
    for (const auto& view : views) view->removeFromSuperview();
    views.clear();
    image.reset();
    // Gone with the pixels, swept as the next copy is kept.
    auto next = UIImageView::create(bandedImage(40));
    next->setFrame({0, 0, 10, 10});
    root->addSubview(next);
    paint();
    EXPECT_EQ(shrunkWholeCopies(), copies + 1) << "the gone image's copies stayed";
    EXPECT_EQ(shrunkCopyPixels() - before, 20 * 20);
}

// A turned image drawn smaller than its pixels (a spinner's logo) is turned
// from the image's copy shrunk to the pixels it covers: one copy however far
// it turns, and what it draws looks as the filtered draw under that turn.
TEST(LayerRendering, ATurnedShrunkImageIsTurnedFromTheImagesCopy) {
    const auto held = settleShrunkCopies();
    const std::size_t copies = shrunkWholeCopies();
    const auto image = bandedImage(108);
    auto root = UIView::create({0, 0, 80, 80});
    auto logo = UIImageView::create(image);
    logo->setFrame({20, 20, 16, 16});
    root->addSubview(logo);
    for (const double turn : {0.0134577, 0.8, 2.5, 4.1, 5.5}) {
        SCOPED_TRACE(turn);
        logo->setTransform(CGAffineTransform::rotation(turn));
        const auto shown = paintAt2x(*root);
        EXPECT_EQ(shrunkWholeCopies(), copies + 1) << "one copy for every turn";
        auto ctx = CGContext::createBitmap({80, 80}, 2, false);
        ctx->concatCTM(CGAffineTransform::translation(28, 28).rotatedBy(turn).translatedBy(-8, -8));
        image->drawInContext(*ctx, {0, 0, 16, 16});
        const auto direct = ctx->makeImage();
        // Compared as laid over black: an edge pixel all but clear says little of its colour.
        const auto over = [](const RGBA8& p) {
            return std::array<int, 4>{p.r * p.a / 255, p.g * p.a / 255, p.b * p.a / 255, p.a};
        };
        int worst = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                const auto a = over(shown->pixelAt(x, y)), b = over(direct->pixelAt(x, y));
                for (std::size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a[c] - b[c]));
            }
        EXPECT_LE(worst, 16) << "within a few levels of the filtered draw";
        EXPECT_GT(shown->pixelAt(56, 56).a, 200) << "the logo is drawn";
    }
}
