/*
 * Blends and adds animated values through std::visit on two variants at once, so the pair of kinds
 * held picks the overload that runs. Pairs of one kind reach an exact overload and work component
 * by component, except that adding transforms concatenates them. Mixed pairs fall to the
 * templates, which pick one input and convert nothing. Both operations are pure and keep no state.
 */
#include "platform/animation/AnimationValue.hpp"

namespace platform {
namespace {

// Does not clamp p, so a spring can overshoot: mix(10, 20, 1.2) gives 22, and p = -1 gives 0.
double mix(double a, double b, double p) { return a + (b - a) * p; }

struct Interpolator {
    double p;
    AnimationValue operator()(double a, double b) const { return mix(a, b, p); }
    AnimationValue operator()(CGPoint a, CGPoint b) const { return CGPoint{mix(a.x, b.x, p), mix(a.y, b.y, p)}; }
    AnimationValue operator()(CGSize a, CGSize b) const {
        return CGSize{mix(a.width, b.width, p), mix(a.height, b.height, p)};
    }
    AnimationValue operator()(const CGRect& a, const CGRect& b) const {
        return CGRect{mix(a.origin.x, b.origin.x, p), mix(a.origin.y, b.origin.y, p),
                      mix(a.size.width, b.size.width, p), mix(a.size.height, b.size.height, p)};
    }
    AnimationValue operator()(const CGAffineTransform& a, const CGAffineTransform& b) const {
        return CGAffineTransform{mix(a.a, b.a, p), mix(a.b, b.b, p), mix(a.c, b.c, p),
                                 mix(a.d, b.d, p), mix(a.tx, b.tx, p), mix(a.ty, b.ty, p)};
    }
    AnimationValue operator()(AnimationColor a, AnimationColor b) const {
        return AnimationColor{mix(a.r, b.r, p), mix(a.g, b.g, p), mix(a.b, b.b, p), mix(a.a, b.a, p)};
    }
    // For two values of one kind the plain overloads win over this equally good template, so it
    // catches mixed kinds. A new kind in the variant would also land here, and jump, until it gets
    // its own overload.
    template <typename A, typename B>
    AnimationValue operator()(const A& a, const B& b) const {
        if (p < 0.5) return a;
        return b;
    }
};

struct Adder {
    AnimationValue operator()(double a, double b) const { return a + b; }
    AnimationValue operator()(CGPoint a, CGPoint b) const { return CGPoint{a.x + b.x, a.y + b.y}; }
    AnimationValue operator()(CGSize a, CGSize b) const { return CGSize{a.width + b.width, a.height + b.height}; }
    AnimationValue operator()(const CGRect& a, const CGRect& b) const {
        return CGRect{a.origin.x + b.origin.x, a.origin.y + b.origin.y, a.size.width + b.size.width,
                      a.size.height + b.size.height};
    }
    // The order of a and b matters, since matrix products do not commute.
    AnimationValue operator()(const CGAffineTransform& a, const CGAffineTransform& b) const {
        return a.concatenating(b);
    }
    AnimationValue operator()(AnimationColor a, AnimationColor b) const {
        return AnimationColor{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
    template <typename A, typename B>
    AnimationValue operator()(const A& a, const B&) const {
        return a;
    }
};

}  // namespace

AnimationValue interpolate(const AnimationValue& a, const AnimationValue& b, double p) {
    return std::visit(Interpolator{p}, a, b);
}

AnimationValue addValues(const AnimationValue& a, const AnimationValue& b) { return std::visit(Adder{}, a, b); }

}  // namespace platform
