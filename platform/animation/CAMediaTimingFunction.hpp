#pragma once

namespace platform {

// A timing curve: a cubic Bezier from (0,0) to (1,1) through two control
// points, as the platform's named curves.
class CAMediaTimingFunction {
public:
    enum class Name { Linear, EaseIn, EaseOut, EaseInEaseOut, Default };

    CAMediaTimingFunction() : CAMediaTimingFunction(Name::Linear) {}
    explicit CAMediaTimingFunction(Name name);
    CAMediaTimingFunction(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

    // Eased progress for linear progress t in [0, 1].
    double solve(double t) const;

private:
    double x1_, y1_, x2_, y2_;
};

// A damped spring settling from 0 to 1, as a view spring animation with a
// damping ratio (1 = no overshoot) and an initial velocity in units of the
// whole distance per second.
class SpringTiming {
public:
    SpringTiming(double duration, double dampingRatio, double initialVelocity = 0);
    double solve(double t) const;  // t in [0, 1] of the duration

private:
    double duration_, zeta_, omega_, velocity_;
};

}  // namespace platform
