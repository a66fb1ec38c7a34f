#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationValue.hpp"
#include "platform/animation/CAMediaTimingFunction.hpp"

namespace platform {

// Reads a property's model value by key path; nothing for an unknown path.
using ModelValueLookup = std::function<std::optional<AnimationValue>(const std::string& keyPath)>;
// Receives an animated value for a key path.
using AnimatedValueSink = std::function<void(const std::string& keyPath, const AnimationValue&)>;

// A timed change of layer properties, as the platform's animations.
class CAAnimation {
public:
    enum class FillMode { Removed, Forwards, Backwards, Both };
    static constexpr float kRepeatForever = std::numeric_limits<float>::infinity();

    virtual ~CAAnimation() = default;

    double duration = 0.25;
    double beginTime = 0;  // seconds after the animation is added
    float repeatCount = 0;
    bool autoreverses = false;
    bool removedOnCompletion = true;
    FillMode fillMode = FillMode::Removed;
    CAMediaTimingFunction timingFunction;
    std::optional<SpringTiming> spring;  // replaces the timing function when set
    std::function<void()> didStart;
    std::function<void(bool finished)> didStop;

    // Seconds from the start to the end of the last repeat; infinite for ever.
    double activeDuration() const;
    // Eased progress at `local` seconds since it was added; nothing when the
    // animation does not apply then (before its start or after its end
    // without a fill mode that keeps it).
    std::optional<double> progressAt(double local) const;
    // Writes its values at `local` seconds into `sink`.
    void apply(double local, const ModelValueLookup& model, const AnimatedValueSink& sink) const;
    // Every key path it animates.
    virtual std::vector<std::string> keyPaths() const = 0;

protected:
    virtual void applyProgress(double progress, const ModelValueLookup& model,
                               const AnimatedValueSink& sink) const = 0;
};

class CAPropertyAnimation : public CAAnimation {
public:
    std::string keyPath;
    bool additive = false;  // values are offsets from the model value
    std::vector<std::string> keyPaths() const override { return {keyPath}; }

protected:
    void emit(const AnimationValue& value, const ModelValueLookup& model, const AnimatedValueSink& sink) const;
};

class CABasicAnimation : public CAPropertyAnimation {
public:
    static std::shared_ptr<CABasicAnimation> animation(std::string keyPath);
    std::optional<AnimationValue> fromValue, toValue, byValue;

protected:
    void applyProgress(double progress, const ModelValueLookup& model, const AnimatedValueSink& sink) const override;
};

class CAKeyframeAnimation : public CAPropertyAnimation {
public:
    static std::shared_ptr<CAKeyframeAnimation> animation(std::string keyPath);
    std::vector<AnimationValue> values;
    std::vector<double> keyTimes;  // empty: evenly spaced

protected:
    void applyProgress(double progress, const ModelValueLookup& model, const AnimatedValueSink& sink) const override;
};

// Children run on the group's clock; their own begin times count from the group's start.
class CAAnimationGroup : public CAAnimation {
public:
    static std::shared_ptr<CAAnimationGroup> animation();
    std::vector<std::shared_ptr<CAAnimation>> animations;
    std::vector<std::string> keyPaths() const override;

protected:
    void applyProgress(double progress, const ModelValueLookup& model, const AnimatedValueSink& sink) const override;
};

}  // namespace platform
