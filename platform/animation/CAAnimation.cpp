/*
 * Turns a time in seconds into values for key paths. apply() asks progressAt() for the eased
 * progress and, if there is one, hands it to the subclass's applyProgress(), which writes to the
 * sink directly or through emit(). A group instead turns its progress back into seconds and calls
 * apply() on its children. Evaluation is const and keeps no clock or state, so the same time and
 * model give the same output.
 */
#include "platform/animation/CAAnimation.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

double CAAnimation::activeDuration() const {
    if (std::isinf(repeatCount)) return std::numeric_limits<double>::infinity();
    // A count of zero or less still means one run. A 0.5 s animation with count 3 and autoreverses
    // lasts 0.5 * 3 * 2 = 3 s.
    const double repeats = repeatCount > 0 ? repeatCount : 1.0;
    return duration * repeats * (autoreverses ? 2.0 : 1.0);
}

std::optional<double> CAAnimation::progressAt(double local) const {
    const double t = local - beginTime;
    const double active = activeDuration();
    const bool keepsStart = fillMode == FillMode::Backwards || fillMode == FillMode::Both;
    const bool keepsEnd = fillMode == FillMode::Forwards || fillMode == FillMode::Both;
    if (t < 0 && !keepsStart) return std::nullopt;
    // The end is exclusive: at t == active the animation no longer applies unless its fill mode
    // keeps the end.
    if (t >= active && !keepsEnd) return std::nullopt;
    double inIteration;
    if (duration <= 0) {
        inIteration = 1.0;
    } else {
        // Clamping makes a backwards fill show the first frame and a forwards fill the last. With
        // an endless run, active is infinite and only the lower bound acts.
        const double clamped = std::clamp(t, 0.0, active);
        const double cycle = duration * (autoreverses ? 2.0 : 1.0);
        double within = std::fmod(clamped, cycle);
        // The very end of a finite run shows the last frame, not the first.
        if (clamped >= active && within == 0 && clamped > 0) within = cycle;
        inIteration = within / duration;
        // The second half of a reversing cycle mirrors the first: with duration 1, within = 1.5
        // becomes 0.5, and a finished cycle of 2 ends at 0, the start value.
        if (inIteration > 1.0) inIteration = 2.0 - inIteration;  // reversing
        inIteration = std::clamp(inIteration, 0.0, 1.0);
    }
    // Easing comes after mirroring, so the way back retraces the same curve. A spring may return
    // more than 1.
    return spring ? spring->solve(inIteration) : timingFunction.solve(inIteration);
}

void CAAnimation::apply(double local, const ModelValueLookup& model, const AnimatedValueSink& sink) const {
    if (auto p = progressAt(local)) applyProgress(*p, model, sink);
}

void CAPropertyAnimation::emit(const AnimationValue& value, const ModelValueLookup& model,
                               const AnimatedValueSink& sink) const {
    if (additive) {
        // The model value goes first, so it is the one kept when the kinds differ. Without a model
        // value the offset is written as it stands.
        if (auto base = model(keyPath)) {
            sink(keyPath, addValues(*base, value));
            return;
        }
    }
    sink(keyPath, value);
}

std::shared_ptr<CABasicAnimation> CABasicAnimation::animation(std::string keyPath) {
    auto a = std::make_shared<CABasicAnimation>();
    a->keyPath = std::move(keyPath);
    return a;
}

void CABasicAnimation::applyProgress(double progress, const ModelValueLookup& model,
                                     const AnimatedValueSink& sink) const {
    // Missing ends come from the model value, as the platform fills them.
    const auto current = model(keyPath);
    std::optional<AnimationValue> from = fromValue, to = toValue;
    if (!from && !to) {
        if (!current) return;
        from = current;
        // With a by-value alone it runs from the model value to that value plus by; with no ends
        // at all it holds the model value.
        to = byValue ? addValues(*current, *byValue) : *current;
    } else if (!from) {
        // to - by, when a by-value is given.
        from = byValue ? std::optional<AnimationValue>(interpolate(*to, addValues(*to, *byValue), -1.0)) : current;
    } else if (!to) {
        to = byValue ? std::optional<AnimationValue>(addValues(*from, *byValue)) : current;
    }
    // An end is still empty here when it had to come from the model and the key path is unknown;
    // then nothing is written.
    if (!from || !to) return;
    emit(interpolate(*from, *to, progress), model, sink);
}

std::shared_ptr<CAKeyframeAnimation> CAKeyframeAnimation::animation(std::string keyPath) {
    auto a = std::make_shared<CAKeyframeAnimation>();
    a->keyPath = std::move(keyPath);
    return a;
}

void CAKeyframeAnimation::applyProgress(double progress, const ModelValueLookup& model,
                                        const AnimatedValueSink& sink) const {
    if (values.empty()) return;
    // Handled apart because even spacing divides by n - 1, which would be zero.
    if (values.size() == 1) {
        emit(values.front(), model, sink);
        return;
    }
    const std::size_t n = values.size();
    auto timeOf = [&](std::size_t i) {
        // Key times count only when there is one per value; any other number of them falls back to
        // even spacing, so the second of five values sits at 0.25.
        if (keyTimes.size() == n) return keyTimes[i];
        return static_cast<double>(i) / static_cast<double>(n - 1);
    };
    if (progress <= timeOf(0)) {
        emit(values.front(), model, sink);
        return;
    }
    // Takes the first segment whose end is not yet passed, so key times must ascend. With times 0,
    // 0.2 and 1, progress 0.6 falls in the second segment at (0.6 - 0.2) / 0.8 = 0.5.
    for (std::size_t i = 1; i < n; ++i) {
        const double t0 = timeOf(i - 1), t1 = timeOf(i);
        if (progress <= t1) {
            const double span = t1 - t0;
            const double p = span > 0 ? (progress - t0) / span : 1.0;
            emit(interpolate(values[i - 1], values[i], p), model, sink);
            return;
        }
    }
    // Reached when progress passes the last key time, as when a spring overshoots; the last value
    // holds rather than extrapolating.
    emit(values.back(), model, sink);
}

std::shared_ptr<CAAnimationGroup> CAAnimationGroup::animation() { return std::make_shared<CAAnimationGroup>(); }

// Nested groups flatten through the virtual call, and a path animated by two children appears
// twice.
std::vector<std::string> CAAnimationGroup::keyPaths() const {
    std::vector<std::string> paths;
    for (const auto& a : animations) {
        for (auto& p : a->keyPaths()) paths.push_back(std::move(p));
    }
    return paths;
}

void CAAnimationGroup::applyProgress(double progress, const ModelValueLookup& model,
                                     const AnimatedValueSink& sink) const {
    // Children see the group's linear time; their own curves apply.
    const double local = progress * duration;
    // Half way through a 4 s group local is 2, so a child with beginTime 1.5 is 0.5 s in. Children
    // write in list order, so for a shared path the later one reaches the sink last.
    for (const auto& a : animations) a->apply(local, model, sink);
}

}  // namespace platform
