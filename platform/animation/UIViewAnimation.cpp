/*
 * Turns property changes made inside a block into basic animations. animate() pushes a frame on a
 * capture stack and runs the block; property setters then call recordChange(), which reads the top
 * frame, builds the animation and adds it to the layer's set. Each animation reports its stop to
 * the block's group, which calls the completion once the block has returned and its count is back
 * to zero. The stack is shared and has no lock, so all of this belongs on one thread.
 */
#include "platform/animation/UIViewAnimation.hpp"

#include "platform/animation/AnimationSet.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/core/NoDestructor.hpp"

namespace platform {
namespace {

// What the current block animates; a null frame suspends capture.
struct Capture {
    // Borrowed from the caller of animate(), so it is good only while the frame is on the stack.
    const UIViewAnimationOptions* options;
    // Naming the struct here also declares it, so Group can be defined below.
    std::shared_ptr<struct Group> group;
};

// Collects the animations of one block and reports once all have stopped.
struct Group {
    std::function<void(bool)> completion;
    // Animations recorded and not yet stopped.
    int running = 0;
    bool allFinished = true;
    // Set once the block has returned. Until then a count of zero does not mean the end, as the
    // block may still record more.
    bool sealed = false;

    void stopped(bool finished) {
        // One unfinished animation makes the result false for good.
        allFinished = allFinished && finished;
        --running;
        maybeComplete();
    }
    void maybeComplete() {
        if (!sealed || running > 0 || !completion) return;
        // Emptied before the call, so the completion runs at most once even if it leads back here.
        auto done = std::move(completion);
        completion = nullptr;
        done(allFinished);
    }
};

// The last element is the innermost block and the only one consulted, so nested blocks override
// outer ones.
std::vector<Capture>& captures() {
    static NoDestructor<std::vector<Capture>> stack;
    return *stack;
}

CAMediaTimingFunction curveFunction(UIViewAnimationOptions::Curve curve) {
    switch (curve) {
        case UIViewAnimationOptions::Curve::EaseIn: return CAMediaTimingFunction(CAMediaTimingFunction::Name::EaseIn);
        case UIViewAnimationOptions::Curve::EaseOut:
            return CAMediaTimingFunction(CAMediaTimingFunction::Name::EaseOut);
        case UIViewAnimationOptions::Curve::Linear: return CAMediaTimingFunction(CAMediaTimingFunction::Name::Linear);
        // Leaves the switch to share the return below, which also covers any value outside the
        // enum.
        case UIViewAnimationOptions::Curve::EaseInOut: break;
    }
    return CAMediaTimingFunction(CAMediaTimingFunction::Name::EaseInEaseOut);
}

}  // namespace

void UIViewAnimation::animate(const UIViewAnimationOptions& options, const std::function<void()>& animations,
                              std::function<void(bool)> completion) {
    // The group lives as long as an animation of it or the pending
    // completion holds it; nothing holds it in a cycle.
    auto group = std::make_shared<Group>();
    group->completion = std::move(completion);
    // Pushed before the block and popped right after it, so changes made later, even by the
    // completion, are not captured by this frame.
    captures().push_back(Capture{&options, group});
    if (animations) animations();
    captures().pop_back();
    group->sealed = true;
    if (group->running == 0) {
        // Nothing changed: the completion still runs, on the next turn.
        auto g = group;
        // Posted rather than called, so the caller gets control back first. When animations are
        // running, the last one to stop reports instead.
        DispatchQueue::main().async([g] { g->maybeComplete(); });
    }
}

void UIViewAnimation::animate(double duration, const std::function<void()>& animations,
                              std::function<void(bool)> completion) {
    UIViewAnimationOptions options;
    options.duration = duration;
    animate(options, animations, std::move(completion));
}

void UIViewAnimation::performWithoutAnimation(const std::function<void()>& block) {
    // The empty frame hides any outer block; an animate() call inside it pushes its own frame and
    // captures again.
    captures().push_back(Capture{nullptr, nullptr});
    if (block) block();
    captures().pop_back();
}

bool UIViewAnimation::isCapturing() {
    // A duration of zero counts as not capturing, so such a block records no animations.
    return !captures().empty() && captures().back().options != nullptr && captures().back().options->duration > 0;
}

void UIViewAnimation::recordChange(const std::shared_ptr<AnimationSet>& layerAnimations, const std::string& keyPath,
                                   const AnimationValue& from, const AnimationValue& to) {
    if (!isCapturing() || !layerAnimations || from == to) return;
    // A copy, so the group stays held even if the stack changes during this call.
    const Capture capture = captures().back();
    const UIViewAnimationOptions& o = *capture.options;
    auto animation = CABasicAnimation::animation(keyPath);
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = o.duration;
    // With delay 0.2 and duration 0.3 the old value holds until 0.2 s and the change ends at 0.5
    // s.
    animation->beginTime = o.delay;
    animation->fillMode = CAAnimation::FillMode::Backwards;  // hold the old value through the delay
    animation->timingFunction = curveFunction(o.curve);
    if (o.dampingRatio) animation->spring = SpringTiming(o.duration, *o.dampingRatio, o.initialSpringVelocity);
    // An endless animation keeps the group's count above zero until something stops it, and the
    // completion waits as long.
    if (o.repeat) animation->repeatCount = CAAnimation::kRepeatForever;
    animation->autoreverses = o.autoreverse;
    auto group = capture.group;
    // Counted before the animation is added, so a stop reported during add() cannot bring the
    // count to zero too early. Each didStop must come exactly once for the count to balance.
    ++group->running;
    animation->didStop = [group](bool finished) { group->stopped(finished); };
    // A newer animation of the same property replaces the older one.
    layerAnimations->add(animation, keyPath);
}

}  // namespace platform
