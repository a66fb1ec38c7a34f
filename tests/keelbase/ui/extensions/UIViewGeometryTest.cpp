#include "keelbase/ui/extensions/UIViewGeometry.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"

using namespace platform;
namespace kb = Keelbase;

namespace {

// Renders at a small screen scale so the captures stay cheap; restores the screen after.
class ViewCapture : public testing::Test {
protected:
    void SetUp() override {
        savedScale_ = UIScreen::mainScreen().scale();
        UIScreen::mainScreen().setScale(2);
    }
    void TearDown() override { UIScreen::mainScreen().setScale(savedScale_); }

    static bool isColor(const std::shared_ptr<UIImage>& image, int x, int y, RGBA8 expected) {
        const RGBA8 p = image->pixelAt(x, y);
        return std::abs(p.r - expected.r) <= 2 && std::abs(p.g - expected.g) <= 2 && std::abs(p.b - expected.b) <= 2 &&
               std::abs(p.a - expected.a) <= 2;
    }

    static constexpr RGBA8 red{255, 0, 0, 255};
    static constexpr RGBA8 blue{0, 0, 255, 255};
    static constexpr RGBA8 clear{0, 0, 0, 0};

private:
    CGFloat savedScale_ = 3;
};

}  // namespace

TEST(UIViewGeometry, EachFrameSetterReplacesOnlyItsOwnComponent) {
    struct Case {
        std::string name;
        std::function<void(UIView&)> change;
        CGRect expected;
    };
    const std::vector<Case> cases = {
        {"x", [](UIView& v) { kb::setX(v, 7); }, {7, 20, 100, 50}},
        {"y", [](UIView& v) { kb::setY(v, 9); }, {10, 9, 100, 50}},
        {"width", [](UIView& v) { kb::setWidth(v, 80); }, {10, 20, 80, 50}},
        {"height", [](UIView& v) { kb::setHeight(v, 30); }, {10, 20, 100, 30}},
        {"centerX", [](UIView& v) { kb::setCenterX(v, 100); }, {50, 20, 100, 50}},
        {"centerY", [](UIView& v) { kb::setCenterY(v, 100); }, {10, 75, 100, 50}},
        {"size",
         [](UIView& v) {
             kb::setSize(v, {40, 60});
         },
         {10, 20, 40, 60}},
    };
    for (const auto& c : cases) {
        auto view = UIView::create({10, 20, 100, 50});
        c.change(*view);
        EXPECT_EQ(view->frame(), c.expected) << c.name;
    }
}

TEST(UIViewGeometry, FrameQueriesReadTheEdgesOfTheFrame) {
    auto view = UIView::create({10, 20, 100, 50});
    EXPECT_EQ(kb::ext_left(*view), 10);
    EXPECT_EQ(kb::ext_right(*view), 110);
    EXPECT_EQ(kb::ext_top(*view), 20);
    EXPECT_EQ(kb::ext_bottom(*view), 70);
    EXPECT_EQ(kb::ext_width(*view), 100);
    EXPECT_EQ(kb::ext_height(*view), 50);
    EXPECT_EQ(kb::centerX(*view), 60);
    EXPECT_EQ(kb::centerY(*view), 45);
}

TEST(UIViewGeometry, SubviewsAreAddedInListOrderAndClearedTogether) {
    auto parent = UIView::create({0, 0, 100, 100});
    auto a = UIView::create(), b = UIView::create(), c = UIView::create();
    kb::addSubViews(*parent, {a, b, c});
    EXPECT_EQ(parent->subviews(), (std::vector<UIViewPtr>{a, b, c}));
    kb::clearSubViews(*parent);
    EXPECT_TRUE(parent->subviews().empty());
    EXPECT_EQ(a->superview(), nullptr);
}

TEST(UIViewGeometry, HapticTapIsOneLightImpact) {
    DeviceStandIns::reset();
    auto view = UIView::create();
    kb::feedbackGenerator(*view);
    EXPECT_EQ(DeviceStandIns::shared().impacts, 1);
}

TEST_F(ViewCapture, ScreenShotIsTheFrameAtScreenScaleAndNothingWithoutArea) {
    auto view = UIView::create({5, 5, 30, 20});
    view->setBackgroundColor(UIColor::redColor());
    auto image = kb::screenShot(*view);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 60);
    EXPECT_EQ(image->pixelHeight(), 40);
    EXPECT_TRUE(isColor(image, 30, 20, red));

    auto flat = UIView::create({0, 0, 30, 0});
    EXPECT_EQ(kb::screenShot(*flat), nullptr);
    EXPECT_EQ(kb::screenShotwithFrame(*view, {100, 100, 0, 10}), nullptr);
    auto framed = kb::screenShotwithFrame(*view, {100, 100, 10, 10});
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->pixelWidth(), 20);
}

TEST_F(ViewCapture, RoundedCornersMaskTheBoundsOfTheMomentOfTheCall) {
    auto view = UIView::create({0, 0, 40, 40});
    view->setBackgroundColor(UIColor::redColor());
    kb::roundCorners(*view, UIRectCornerTopLeft | UIRectCornerTopRight, 10);
    auto image = kb::screenShot(*view);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(isColor(image, 1, 1, clear));   // rounded top-left
    EXPECT_TRUE(isColor(image, 78, 1, clear));  // rounded top-right
    EXPECT_TRUE(isColor(image, 1, 78, red));    // square bottom-left
    EXPECT_TRUE(isColor(image, 40, 40, red));

    // Growing the view afterwards leaves the old mask: the new area is cut off.
    view->setFrame({0, 0, 80, 40});
    auto grown = kb::screenShot(*view);
    EXPECT_TRUE(isColor(grown, 120, 40, clear));
    kb::roundCorners(*view, UIRectCornerAllCorners, 10);
    grown = kb::screenShot(*view);
    EXPECT_TRUE(isColor(grown, 120, 40, red));
    EXPECT_TRUE(isColor(grown, 158, 78, clear));  // now every corner is round
}

TEST_F(ViewCapture, EachGradientCallAddsALayerWithTheFirstColourAtTheBottom) {
    auto view = UIView::create({0, 0, 20, 40});
    kb::setGradientlayerColors(*view, {UIColor::redColor(), UIColor::blueColor()});
    ASSERT_EQ(view->layer()->sublayers().size(), 1u);
    auto gradient = std::dynamic_pointer_cast<CAGradientLayer>(view->layer()->sublayers()[0]);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->frame(), (CGRect{0, 0, 20, 40}));
    auto image = kb::screenShot(*view);
    EXPECT_GT(image->pixelAt(20, 78).r, 240);  // bottom: red
    EXPECT_GT(image->pixelAt(20, 1).b, 240);   // top: blue

    view->setFrame({0, 0, 20, 80});
    kb::setGradientlayerColors(*view, {UIColor::greenColor()});
    EXPECT_EQ(view->layer()->sublayers().size(), 2u);
    EXPECT_EQ(gradient->frame(), (CGRect{0, 0, 20, 40}));
}

TEST_F(ViewCapture, SnapShotAreaHoldsTheRectForAMomentThenDeliversAndRestores) {
    auto view = UIView::create({10, 10, 50, 50});
    auto child = UIView::create({0, 0, 40, 30});
    child->setBackgroundColor(UIColor::blueColor());
    view->addSubview(child);
    int calls = 0;
    std::shared_ptr<UIImage> image;
    kb::snapShotArea(*view, {0, 0, 40, 30}, [&](std::shared_ptr<UIImage> i) {
        ++calls;
        image = std::move(i);
    });
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 40, 30}));
    RunLoop::advance(0.29);
    EXPECT_EQ(calls, 0);
    RunLoop::advance(0.02);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(view->frame(), (CGRect{10, 10, 50, 50}));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->scale(), 1);
    EXPECT_EQ(image->pixelWidth(), 80);
    EXPECT_EQ(image->pixelHeight(), 60);
    EXPECT_TRUE(isColor(image, 79, 59, blue));
}

namespace {

// A scroll view in a window-sized parent, with a marker near the end of its content.
struct TallContent {
    std::shared_ptr<UIView> parent = UIView::create({0, 0, 375, 812});
    std::shared_ptr<UIScrollView> scroll = UIScrollView::create({0, 0, 375, 600});
    std::shared_ptr<UIView> marker = UIView::create({0, 1900, 375, 100});

    TallContent() {
        parent->addSubview(scroll);
        scroll->setContentSize({375, 2000});
        scroll->addSubview(marker);
        marker->setBackgroundColor(UIColor::blueColor());
        scroll->setContentOffset({0, 120});
    }
};

}  // namespace

TEST_F(ViewCapture, CaptureOfTallContentRendersAllOfItAndPutsEverythingBack) {
    TallContent t;
    std::shared_ptr<UIImage> image;
    kb::captureImage(*t.scroll, *t.scroll, 0, [&](std::shared_ptr<UIImage> i) { image = std::move(i); });
    // The cover shows the old look while the view is stretched.
    ASSERT_EQ(t.parent->subviews().size(), 2u);
    EXPECT_EQ(t.parent->subviews()[1]->frame(), (CGRect{0, 0, 375, 600}));
    RunLoop::advance(0.31);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 750);
    EXPECT_EQ(image->pixelHeight(), 4000);
    EXPECT_TRUE(isColor(image, 375, 3950, blue));
    EXPECT_EQ(t.scroll->contentOffset().y, 120);
    EXPECT_EQ(t.scroll->frame(), (CGRect{0, 0, 375, 600}));
    EXPECT_EQ(t.parent->subviews().size(), 1u);
}

TEST_F(ViewCapture, CaptureWiderThanTheContentScalesTheHeightAlong) {
    TallContent t;
    std::shared_ptr<UIImage> image;
    kb::captureImage(*t.scroll, *t.scroll, 750, [&](std::shared_ptr<UIImage> i) { image = std::move(i); });
    RunLoop::advance(0.31);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 1500);
    EXPECT_EQ(image->pixelHeight(), 8000);
}

TEST_F(ViewCapture, CaptureOfContentThatFitsNeedsNoCover) {
    auto parent = UIView::create({0, 0, 375, 812});
    auto scroll = UIScrollView::create({0, 0, 375, 600});
    parent->addSubview(scroll);
    scroll->setContentSize({375, 300});
    std::shared_ptr<UIImage> image;
    kb::captureImage(*scroll, *scroll, 0, [&](std::shared_ptr<UIImage> i) { image = std::move(i); });
    EXPECT_EQ(parent->subviews().size(), 1u);
    RunLoop::advance(0.31);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelHeight(), 600);
}

TEST_F(ViewCapture, CaptureThatCannotDrawStillAnswersAndPutsEverythingBack) {
    struct Case {
        std::string name;
        CGSize content;
        CGRect frame;
    };
    const std::vector<Case> cases = {
        {"no content", {0, 0}, {0, 0, 375, 600}},
        {"too large for any drawing surface", {375, 2000}, {0, 0, 375, 600}},
    };
    for (const auto& c : cases) {
        auto parent = UIView::create({0, 0, 375, 812});
        auto scroll = UIScrollView::create(c.frame);
        parent->addSubview(scroll);
        scroll->setContentSize(c.content);
        scroll->setContentOffset({0, 30});
        int calls = 0;
        std::shared_ptr<UIImage> image = UIImage::create();
        const CGFloat snapWidth = c.content.width > 0 ? 1e7 : 0;
        kb::captureImage(*scroll, *scroll, snapWidth, [&](std::shared_ptr<UIImage> i) {
            ++calls;
            image = std::move(i);
        });
        RunLoop::advance(0.31);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(image, nullptr) << c.name;
        EXPECT_EQ(parent->subviews().size(), 1u) << c.name;
        EXPECT_EQ(scroll->contentOffset().y, 30) << c.name;
        EXPECT_EQ(scroll->frame(), c.frame) << c.name;
    }
}

TEST(UIViewShake, SwingsAlternateSidesThenRestAndCompleteAfterTheLastInterval) {
    auto view = UIView::create({0, 0, 50, 50});
    double doneAt = -1;
    const double start = RunLoop::now();
    kb::shake(*view, kb::EKShakeDirection::horizontal, 2, 0.1, 5, [&] { doneAt = RunLoop::now() - start; });
    // The swings as they follow each other (animation frames add a little lag).
    std::vector<CGFloat> swings{view->transform().tx};
    for (int step = 0; step < 60 && doneAt < 0; ++step) {
        RunLoop::advance(0.01);
        EXPECT_EQ(view->transform().ty, 0);
        if (view->transform().tx != swings.back()) swings.push_back(view->transform().tx);
    }
    EXPECT_EQ(swings, (std::vector<CGFloat>{5, -5, 5, 0}));
    EXPECT_GE(doneAt, 0.4);
    EXPECT_LT(doneAt, 0.5);
    EXPECT_EQ(view->transform(), CGAffineTransform::identity());
}

TEST(UIViewShake, VerticalShakeMovesAlongYOnly) {
    auto view = UIView::create({0, 0, 50, 50});
    kb::shake(*view, kb::EKShakeDirection::vertical, 0, 0.1, 3);
    EXPECT_EQ(view->transform().ty, 3);
    EXPECT_EQ(view->transform().tx, 0);
    RunLoop::advance(0.25);
    EXPECT_EQ(view->transform(), CGAffineTransform::identity());
}
