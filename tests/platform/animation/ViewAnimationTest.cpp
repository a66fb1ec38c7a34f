/*
 * Checks that real views and layers animate their own property changes inside a UIViewAnimation
 * block, and that explicit animations on a layer show through its getters. Getters normally return
 * the model, which changes at once; while a PresentationScope on the layer is alive, the same
 * getters return what is shown at that moment. Tests therefore advance the run loop first, then
 * open a scope to look.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/AnimationSet.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIView.hpp"

using namespace platform;

namespace {

UIViewAnimationOptions linear(double duration) {
    // A linear curve keeps progress equal to elapsed time, so the halfway values can be checked
    // exactly.
    UIViewAnimationOptions o;
    o.duration = duration;
    o.curve = UIViewAnimationOptions::Curve::Linear;
    return o;
}

}  // namespace

TEST(ViewAnimation, ViewChangesInABlockAnimateWhileTheModelMovesAtOnce) {
    auto view = UIView::create({0, 0, 100, 100});
    std::vector<bool> done;
    UIViewAnimation::animate(
        linear(1.0),
        [&] {
            view->setAlpha(0);
            view->setFrame({100, 0, 100, 100});
        },
        [&](bool finished) { done.push_back(finished); });
    EXPECT_DOUBLE_EQ(view->alpha(), 0.0);
    EXPECT_EQ(view->frame(), (CGRect{100, 0, 100, 100}));
    RunLoop::advance(0.5);
    {
        // The braces end the scope before the model is checked again. Halfway through 1 s, opacity
        // has gone from 1 to 0.5 and x from 0 to 50.
        CALayer::PresentationScope shown(*view->layer());
        EXPECT_NEAR(view->layer()->opacity(), 0.5, 1e-6);
        EXPECT_NEAR(view->frame().origin.x, 50, 1e-6);
    }
    EXPECT_DOUBLE_EQ(view->alpha(), 0.0);  // the model is back after drawing
    RunLoop::advance(0.6);
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_TRUE(view->layer()->animationKeys().empty());
}

TEST(ViewAnimation, ChangesOutsideABlockOrOnPlainLayersDoNotAnimate) {
    auto view = UIView::create({0, 0, 10, 10});
    view->setAlpha(0.3);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    // This layer belongs to no view, and the block alone does not make its changes animate.
    auto plain = CALayer::layer();
    UIViewAnimation::animate(1.0, [&] { plain->setOpacity(0.2); });
    EXPECT_TRUE(plain->animationKeys().empty());
}

TEST(ViewAnimation, SpinnerRotationRunsForeverAndStopsByKey) {
    auto spinner = UIView::create({0, 0, 20, 20});
    auto spin = CABasicAnimation::animation("transform.rotation.z");
    spin->fromValue = 0.0;
    spin->toValue = 2 * M_PI;
    spin->duration = 1.0;
    spin->repeatCount = CAAnimation::kRepeatForever;
    spinner->layer()->addAnimation(spin, "rotation");
    RunLoop::advance(3.25);
    {
        CALayer::PresentationScope shown(*spinner->layer());
        const CGAffineTransform t = spinner->transform();
        // After 3.25 turns the angle is a quarter turn. atan2 gives an angle between -π and π, so
        // the whole turns drop out and π/2 remains.
        EXPECT_NEAR(std::atan2(t.b, t.a), M_PI / 2, 1e-6);
    }
    // The animation never wrote to the view's own transform, so outside the scope it is still the
    // identity.
    EXPECT_TRUE(spinner->transform().isIdentity());
    spinner->layer()->removeAnimationForKey("rotation");
    EXPECT_TRUE(spinner->layer()->animationKeys().empty());
}

TEST(ViewAnimation, ShapeStrokeEndDrawsIn) {
    auto shape = CAShapeLayer::layer();
    auto draw = CABasicAnimation::animation("strokeEnd");
    draw->fromValue = 0.0;
    draw->toValue = 1.0;
    draw->duration = 2.0;
    shape->addAnimation(draw, "stroke");
    RunLoop::advance(1.0);
    CALayer::PresentationScope shown(*shape);
    EXPECT_NEAR(shape->strokeEnd(), 0.5, 1e-6);
}

TEST(ViewAnimation, AnimationStartedFromACompletionOfTheSamePropertyRunsToItsOwnCompletion) {
    auto view = UIView::create({0, 0, 100, 100});
    int completions = 0;
    // Each completion starts the next animation of alpha just as the previous one ends, so
    // clearing the finished one must not disturb the newcomer. The three stages take about 0.3 s,
    // and the single advance below has to carry the clock through animations that begin while it
    // is under way.
    UIViewAnimation::animate(
        linear(0.1), [&] { view->setAlpha(0.5); },
        [&](bool) {
            ++completions;
            UIViewAnimation::animate(
                linear(0.1), [&] { view->setAlpha(0); },
                [&](bool) {
                    ++completions;
                    UIViewAnimation::animate(
                        linear(0.1), [&] { view->setAlpha(1); }, [&](bool) { ++completions; });
                });
        });
    RunLoop::advance(1.0);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
}
