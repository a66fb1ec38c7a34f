/*
 * Runs the animation classes against a small fake layer on the run loop's clock and checks what
 * the layer shows at chosen moments. A test puts a model value in the layer, then either adds an
 * animation to the layer's set or changes the value inside a UIViewAnimation block. It moves time
 * with RunLoop::advance and reads the result through shown(), which lays the running animations
 * over the model. Callbacks push their finished flag into a vector, so a test sees both how often
 * they ran and what they reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/animation/AnimationSet.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/RunLoop.hpp"

using namespace platform;

namespace {

// A stand-in layer: model values by key path, and what it shows now.
struct FakeLayer {
    std::map<std::string, AnimationValue> model;
    std::shared_ptr<AnimationSet> animations = AnimationSet::create();

    double shown(const std::string& keyPath) const {
        // Works on a copy, so reading the shown value leaves the model alone. A key path that no
        // animation writes keeps its model value, and at() throws for one that is in neither.
        std::map<std::string, AnimationValue> out = model;
        animations->presentation(
            [&](const std::string& k) -> std::optional<AnimationValue> {
                auto it = model.find(k);
                if (it == model.end()) return std::nullopt;
                return it->second;
            },
            [&](const std::string& k, const AnimationValue& v) { out[k] = v; });
        return std::get<double>(out.at(keyPath));
    }
    // A setter as views will write it: records the change while animating.
    void set(const std::string& keyPath, double value) {
        // The old value must be read before the write, because recordChange needs both ends of the
        // change. For an absent key operator[] would add a default entry, so tests that call set()
        // give the key a number first.
        const AnimationValue old = model[keyPath];
        model[keyPath] = value;
        UIViewAnimation::recordChange(animations, keyPath, old, value);
    }
};

}  // namespace

TEST(CAMediaTimingFunction, NamedCurvesKeepTheirEndsAndShapes) {
    using N = CAMediaTimingFunction::Name;
    for (N name : {N::Linear, N::EaseIn, N::EaseOut, N::EaseInEaseOut, N::Default}) {
        CAMediaTimingFunction f(name);
        EXPECT_NEAR(f.solve(0), 0, 1e-6);
        EXPECT_NEAR(f.solve(1), 1, 1e-6);
    }
    EXPECT_NEAR(CAMediaTimingFunction(N::Linear).solve(0.3), 0.3, 1e-6);
    EXPECT_LT(CAMediaTimingFunction(N::EaseIn).solve(0.3), 0.3);
    EXPECT_GT(CAMediaTimingFunction(N::EaseOut).solve(0.3), 0.3);
    // This curve is symmetric about its middle, so half the time is half the progress.
    EXPECT_NEAR(CAMediaTimingFunction(N::EaseInEaseOut).solve(0.5), 0.5, 1e-4);
}

TEST(SpringTiming, UnderdampedSpringOvershootsAndSettles) {
    // The second argument sets the damping: at 0.3 the spring swings past its end, at 1.0 it
    // arrives without passing it.
    SpringTiming bouncy(1.0, 0.3), critical(1.0, 1.0);
    double peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, bouncy.solve(i / 100.0));
    EXPECT_GT(peak, 1.05);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(critical.solve(i / 100.0), 1.0 + 1e-9);
    // A damped swing by itself only nears its end, so the last moment has to give exactly 1.
    EXPECT_DOUBLE_EQ(bouncy.solve(1.0), 1.0);
    EXPECT_NEAR(critical.solve(0.999), 1.0, 0.01);
}

TEST(CABasicAnimation, ShowsTheTimedValueAndReportsFinishing) {
    FakeLayer layer;
    layer.model["opacity"] = 1.0;
    auto fade = CABasicAnimation::animation("opacity");
    fade->fromValue = 0.0;
    fade->toValue = 1.0;
    fade->duration = 2.0;
    std::vector<bool> stops;
    fade->didStop = [&](bool finished) { stops.push_back(finished); };
    layer.animations->add(fade, "fade");
    EXPECT_DOUBLE_EQ(layer.shown("opacity"), 0.0);
    // 0.5 s of 2 s is a quarter of the way from 0 to 1. The model holds 1 all along, so a lower
    // value can come only from the animation.
    RunLoop::advance(0.5);
    EXPECT_NEAR(layer.shown("opacity"), 0.25, 0.02);
    // The clock is now at 2.1 s after the start, past the 2 s duration.
    RunLoop::advance(1.6);
    EXPECT_EQ(stops, std::vector<bool>{true});
    EXPECT_TRUE(layer.animations->empty());
    EXPECT_DOUBLE_EQ(layer.shown("opacity"), 1.0);  // the model value again
}

TEST(CABasicAnimation, RepeatForeverRunsUntilRemovedByKeyAndThenReportsUnfinished) {
    FakeLayer layer;
    layer.model["transform.rotation.z"] = 0.0;
    auto spin = CABasicAnimation::animation("transform.rotation.z");
    // With no fromValue set, the turn starts from the model value, 0.
    spin->toValue = 2 * M_PI;
    spin->duration = 1.0;
    spin->repeatCount = CAAnimation::kRepeatForever;
    std::vector<bool> stops;
    spin->didStop = [&](bool finished) { stops.push_back(finished); };
    layer.animations->add(spin, "rotation");
    // Ten whole turns and a quarter: only the quarter counts, so the shown angle is 0.25 * 2π,
    // about 1.571.
    RunLoop::advance(10.25);
    EXPECT_NEAR(layer.shown("transform.rotation.z"), 0.25 * 2 * M_PI, 1e-3);
    EXPECT_TRUE(stops.empty());
    // Removal reports at once, with no turn of the run loop in between.
    layer.animations->remove("rotation");
    EXPECT_EQ(stops, std::vector<bool>{false});
    EXPECT_EQ(layer.animations->keys(), std::vector<std::string>{});
}

TEST(CABasicAnimation, FillForwardsKeepsTheEndValueWhenNotRemoved) {
    FakeLayer layer;
    layer.model["strokeEnd"] = 0.0;
    auto draw = CABasicAnimation::animation("strokeEnd");
    draw->fromValue = 0.0;
    draw->toValue = 1.0;
    draw->duration = 2.0;
    // Both settings are needed: this one keeps the animation in its set after 2 s, and the fill
    // mode makes it go on showing toValue. The model stays 0, so the 1.0 below comes from the
    // fill.
    draw->removedOnCompletion = false;
    draw->fillMode = CAAnimation::FillMode::Forwards;
    layer.animations->add(draw, "stroke");
    RunLoop::advance(3.0);
    EXPECT_DOUBLE_EQ(layer.shown("strokeEnd"), 1.0);
    EXPECT_EQ(layer.animations->keys(), std::vector<std::string>{"stroke"});
}

TEST(CABasicAnimation, AutoreverseComesBack) {
    FakeLayer layer;
    layer.model["x"] = 0.0;
    auto a = CABasicAnimation::animation("x");
    a->fromValue = 0.0;
    a->toValue = 10.0;
    a->duration = 1.0;
    // The way back takes another full duration, so one repeat lasts 2 s: 10 at 1.0 s, 5 at 1.5 s,
    // and at 2.5 s the fill holds 0, where the return ended, not toValue.
    a->autoreverses = true;
    a->repeatCount = 1;
    a->removedOnCompletion = false;
    a->fillMode = CAAnimation::FillMode::Forwards;
    layer.animations->add(a, "x");
    RunLoop::advance(1.0);
    EXPECT_NEAR(layer.shown("x"), 10.0, 1e-9);
    RunLoop::advance(0.5);
    EXPECT_NEAR(layer.shown("x"), 5.0, 1e-9);
    RunLoop::advance(1.0);
    EXPECT_NEAR(layer.shown("x"), 0.0, 1e-9);
}

TEST(CAKeyframeAnimation, ShakeFollowsItsKeyTimes) {
    FakeLayer layer;
    layer.model["transform.translation.x"] = 0.0;
    auto shake = CAKeyframeAnimation::animation("transform.translation.x");
    shake->values = {0.0, -10.0, 10.0, 0.0};
    // Key times are fractions of the duration, so with 0.4 s the keys fall at 0, 0.1, 0.3 and 0.4
    // s. At 0.2 s the value is midway between -10 and 10.
    shake->keyTimes = {0.0, 0.25, 0.75, 1.0};
    shake->duration = 0.4;
    layer.animations->add(shake, "shake");
    RunLoop::advance(0.05);  // halfway to the first key
    EXPECT_NEAR(layer.shown("transform.translation.x"), -5.0, 1e-6);
    RunLoop::advance(0.15);  // middle of the swing
    EXPECT_NEAR(layer.shown("transform.translation.x"), 0.0, 1e-6);
    RunLoop::advance(0.3);
    EXPECT_TRUE(layer.animations->empty());
}

TEST(CAAnimationGroup, ChildrenRunOnTheGroupClock) {
    FakeLayer layer;
    layer.model["a"] = 0.0;
    layer.model["b"] = 0.0;
    auto a = CABasicAnimation::animation("a");
    a->fromValue = 0.0;
    a->toValue = 1.0;
    a->duration = 1.0;
    auto b = CABasicAnimation::animation("b");
    b->fromValue = 0.0;
    b->toValue = 1.0;
    b->duration = 1.0;
    // Counted from the start of the group, so this child runs from 1 s to 2 s and is half done at
    // 1.5 s. The group's duration of 2 s has to cover it.
    b->beginTime = 1.0;
    auto group = CAAnimationGroup::animation();
    group->animations = {a, b};
    group->duration = 2.0;
    layer.animations->add(group, "g");
    RunLoop::advance(0.5);
    EXPECT_NEAR(layer.shown("a"), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(layer.shown("b"), 0.0);  // not begun: the model value
    RunLoop::advance(1.0);
    EXPECT_NEAR(layer.shown("b"), 0.5, 1e-9);
}

TEST(UIViewAnimation, CompletionRunsOnceWhenAllChangesFinish) {
    FakeLayer one, two;
    one.model["alpha"] = 1.0;
    two.model["alpha"] = 1.0;
    std::vector<bool> done;
    UIViewAnimationOptions o;
    o.duration = 1.0;
    o.curve = UIViewAnimationOptions::Curve::Linear;
    // The two changes go to the animation sets of two layers, yet they share one completion, which
    // must wait for both.
    UIViewAnimation::animate(
        o,
        [&] {
            one.set("alpha", 0.0);
            two.set("alpha", 0.5);
        },
        [&](bool finished) { done.push_back(finished); });
    EXPECT_DOUBLE_EQ(std::get<double>(one.model["alpha"]), 0.0);  // the model changes at once
    RunLoop::advance(0.5);
    EXPECT_NEAR(one.shown("alpha"), 0.5, 1e-9);
    EXPECT_TRUE(done.empty());
    RunLoop::advance(0.6);
    EXPECT_EQ(done, std::vector<bool>{true});
}

TEST(UIViewAnimation, InterruptedAnimationReportsNotFinished) {
    FakeLayer layer;
    layer.model["alpha"] = 1.0;
    std::vector<bool> done;
    UIViewAnimation::animate(1.0, [&] { layer.set("alpha", 0.0); }, [&](bool f) { done.push_back(f); });
    RunLoop::advance(0.3);
    // 0.3 s into a 1 s animation, so the change is cut short and its completion gets false.
    layer.animations->removeAll();
    EXPECT_EQ(done, std::vector<bool>{false});
}

TEST(UIViewAnimation, BlockWithoutChangesStillCompletesAndUnanimatedChangesApplyAtOnce) {
    FakeLayer layer;
    layer.model["alpha"] = 1.0;
    std::vector<bool> done;
    UIViewAnimation::animate(1.0, [] {}, [&](bool f) { done.push_back(f); });
    // No time passes here: with nothing to animate, the completion does not wait for the 1 s
    // duration.
    RunLoop::runPending();
    EXPECT_EQ(done, std::vector<bool>{true});
    // The inner call switches recording off although an animating block surrounds it, so set()
    // changes the model and adds no animation.
    UIViewAnimation::animate(1.0, [&] { UIViewAnimation::performWithoutAnimation([&] { layer.set("alpha", 0.2); }); });
    EXPECT_TRUE(layer.animations->empty());
    layer.set("alpha", 0.7);  // outside any block
    EXPECT_TRUE(layer.animations->empty());
}

TEST(UIViewAnimation, DelayHoldsTheOldValueThenAnimates) {
    FakeLayer layer;
    layer.model["alpha"] = 1.0;
    UIViewAnimationOptions o;
    o.duration = 1.0;
    o.delay = 0.5;
    o.curve = UIViewAnimationOptions::Curve::Linear;
    UIViewAnimation::animate(o, [&] { layer.set("alpha", 0.0); });
    // Still within the 0.5 s delay. The model is already 0, so the waiting animation has to supply
    // the old value, 1.
    RunLoop::advance(0.25);
    EXPECT_DOUBLE_EQ(layer.shown("alpha"), 1.0);
    // At 1.0 s in all, the animation has run for 0.5 s of its 1 s.
    RunLoop::advance(0.75);
    EXPECT_NEAR(layer.shown("alpha"), 0.5, 1e-9);
}

TEST(AnimationDriver, InstantModeEndsAnimationsAtTheNextTurn) {
    // The driver is shared, so the mode must be switched off again before the test ends, or
    // animations in later tests would lose their timing.
    AnimationDriver::shared().setInstantMode(true);
    FakeLayer layer;
    layer.model["alpha"] = 1.0;
    std::vector<bool> done;
    UIViewAnimation::animate(5.0, [&] { layer.set("alpha", 0.0); }, [&](bool f) { done.push_back(f); });
    // The clock is not advanced, yet the 5 s animation finishes and reports true.
    RunLoop::runPending();
    AnimationDriver::shared().setInstantMode(false);
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(layer.shown("alpha"), 0.0);
}
