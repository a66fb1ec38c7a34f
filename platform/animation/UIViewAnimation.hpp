#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationValue.hpp"
#include "platform/animation/CAMediaTimingFunction.hpp"

namespace platform {

class AnimationSet;

struct UIViewAnimationOptions {
    enum class Curve { EaseInOut, EaseIn, EaseOut, Linear };
    double duration = 0.25;
    double delay = 0;
    Curve curve = Curve::EaseInOut;
    std::optional<double> dampingRatio;  // a spring animation when set
    double initialSpringVelocity = 0;
    bool repeat = false;
    bool autoreverse = false;
};

// Block animations of views: property changes made inside `animate`'s block
// become animations from the old to the new value on the changed layers;
// the completion runs once they all stop, told whether all finished.
class UIViewAnimation {
public:
    static void animate(const UIViewAnimationOptions& options, const std::function<void()>& animations,
                        std::function<void(bool finished)> completion = {});
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool finished)> completion = {});
    // Changes made in the block apply at once, even inside an animation block.
    static void performWithoutAnimation(const std::function<void()>& block);

    // For property setters: whether a change now should animate.
    static bool isCapturing();
    // For property setters: records a change of `keyPath` on a layer while capturing.
    static void recordChange(const std::shared_ptr<AnimationSet>& layerAnimations, const std::string& keyPath,
                             const AnimationValue& from, const AnimationValue& to);
};

}  // namespace platform
