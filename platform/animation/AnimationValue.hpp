#pragma once

#include <variant>

#include "platform/graphics/Geometry.hpp"

namespace platform {

// A colour as animations blend it: straight RGBA components in [0, 1].
struct AnimationColor {
    double r = 0, g = 0, b = 0, a = 0;
    bool operator==(const AnimationColor&) const = default;
};

// What an animated property holds.
using AnimationValue = std::variant<double, CGPoint, CGSize, CGRect, CGAffineTransform, AnimationColor>;

// The value a fraction `p` of the way from `a` to `b` (p may leave [0, 1]
// for springs that overshoot). Values of different kinds jump at the middle.
AnimationValue interpolate(const AnimationValue& a, const AnimationValue& b, double p);

// `a` moved by `b`, for by-value animations; different kinds give `a`.
AnimationValue addValues(const AnimationValue& a, const AnimationValue& b);

}  // namespace platform
