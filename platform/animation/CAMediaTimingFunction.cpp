/*
 * Maps linear progress to eased progress in two independent ways. The Bezier curve gives x and y
 * in terms of a hidden parameter, so its solve() first finds the parameter whose x is t and then
 * evaluates y there. The spring uses the closed-form motion of a damped oscillator, with its
 * stiffness derived once in the constructor. Both pin the ends to 0 and 1.
 */
#include "platform/animation/CAMediaTimingFunction.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

CAMediaTimingFunction::CAMediaTimingFunction(Name name) {
    switch (name) {
        case Name::Linear: x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1; break;
        case Name::EaseIn: x1_ = 0.42, y1_ = 0, x2_ = 1, y2_ = 1; break;
        case Name::EaseOut: x1_ = 0, y1_ = 0, x2_ = 0.58, y2_ = 1; break;
        case Name::EaseInEaseOut: x1_ = 0.42, y1_ = 0, x2_ = 0.58, y2_ = 1; break;
        case Name::Default: x1_ = 0.25, y1_ = 0.1, x2_ = 0.25, y2_ = 1; break;
    }
}

double CAMediaTimingFunction::solve(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    // With both control points on the diagonal, x equals y all along, so no search is needed.
    if (x1_ == y1_ && x2_ == y2_) return t;  // a straight line
    // One coordinate of the curve; the end points 0 and 1 are built in, which is why the first
    // term is absent.
    auto bezier = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    auto slope = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * a + 6 * u * s * (b - a) + 3 * s * s * (1 - b);
    };
    // Find the curve parameter whose x is t: Newton first, bisection to be sure.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double dx = bezier(x1_, x2_, s) - t;
        if (std::abs(dx) < 1e-7) return bezier(y1_, y2_, s);
        const double d = slope(x1_, x2_, s);
        // Dividing by a nearly flat slope would throw s far off, so bisection takes over.
        if (std::abs(d) < 1e-6) break;
        s -= dx / d;
    }
    // Halving needs x to rise with s, which holds while x1 and x2 lie in [0, 1].
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 40; ++i) {
        const double x = bezier(x1_, x2_, s);
        if (std::abs(x - t) < 1e-7) break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezier(y1_, y2_, s);
}

// The lower bounds keep the division finite, and the upper bound of 1 rules out overdamping. For
// duration 0.5 and ratio 1, omega is about 6.908 / 0.5 = 13.8.
SpringTiming::SpringTiming(double duration, double dampingRatio, double initialVelocity)
    : duration_(std::max(duration, 1e-6)),
      zeta_(std::clamp(dampingRatio, 0.01, 1.0)),
      velocity_(initialVelocity) {
    // Stiff enough that the envelope is within 0.1% of rest by the end.
    omega_ = std::log(1000.0) / (zeta_ * duration_);
}

double SpringTiming::solve(double t) const {
    // Snaps to the target, dropping the small remainder the decay leaves.
    if (t >= 1) return 1;
    if (t <= 0) return 0;
    const double time = t * duration_;
    const double x0 = -1.0;  // displacement from rest at the start
    const double v0 = velocity_;
    // Critical damping needs its own formula, because wd below would be zero and is divided by.
    if (zeta_ >= 1.0) {
        const double x = (x0 + (v0 + omega_ * x0) * time) * std::exp(-omega_ * time);
        return 1 + x;
    }
    const double wd = omega_ * std::sqrt(1 - zeta_ * zeta_);
    const double x = std::exp(-zeta_ * omega_ * time) *
                     (x0 * std::cos(wd * time) + (v0 + zeta_ * omega_ * x0) / wd * std::sin(wd * time));
    return 1 + x;
}

}  // namespace platform
