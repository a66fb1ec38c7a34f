/*
 * Creates immutable colours and turns dynamic ones into static ones on demand. The factories
 * funnel into one helper, and the constructor clamps whatever they pass. Queries on a dynamic
 * colour first resolve it against a process-wide interface style and then ask the result, so their
 * answers can change when that style is switched. Setting a colour on the current context also
 * resolves it first.
 */
#include "platform/graphics/UIColor.hpp"

#include "platform/graphics/UIGraphics.hpp"

#include <atomic>
#include <cmath>

namespace platform {
namespace {

// Shared by the whole process and read each time a colour is resolved without explicit traits. It
// is atomic, so one thread may switch the style while another resolves colours.
std::atomic<UIUserInterfaceStyle> gCurrentStyle{UIUserInterfaceStyle::light};

CGFloat clamp01(CGFloat v) {
    // NaN has to be caught here because std::clamp would pass it through. Infinity also becomes 0,
    // not 1.
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, CGFloat(0), CGFloat(1));
}

// Colours must be owned by a shared_ptr for weak_from_this() to find them, so every factory ends
// up here.
std::shared_ptr<UIColor> make(UIColor::Kind kind, CGFloat c0, CGFloat c1, CGFloat c2, CGFloat a) {
    return std::make_shared<UIColor>(UIColor::Private{}, kind, c0, c1, c2, a);
}

}  // namespace

UITraitCollection UITraitCollection::current() {
    return {gCurrentStyle.load()};
}
void UITraitCollection::setCurrent(const UITraitCollection& traits) {
    // Affects later lookups only; a colour that was already resolved keeps its components.
    gCurrentStyle = traits.userInterfaceStyle;
}
void UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle style) {
    gCurrentStyle = style;
}

UIColor::UIColor(Private, Kind kind, CGFloat c0, CGFloat c1, CGFloat c2, CGFloat alpha)
    : kind_(kind), c_{clamp01(c0), clamp01(c1), clamp01(c2)}, alpha_(clamp01(alpha)) {}

std::shared_ptr<UIColor> UIColor::colorWithRed(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    return make(Kind::rgb, red, green, blue, alpha);
}

std::shared_ptr<UIColor> UIColor::colorWithWhite(CGFloat white, CGFloat alpha) {
    // Only the first component carries the grey level; the zeros are padding that readers of a
    // grey colour must not use as green and blue.
    return make(Kind::grey, white, 0, 0, alpha);
}

std::shared_ptr<UIColor> UIColor::hex(std::uint32_t rgb, CGFloat alpha) {
    // Each byte is scaled by 255, so 0xFF8000 gives 1, about 0.502 and 0. Bits above the low 24
    // are masked off.
    return colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

std::shared_ptr<UIColor> UIColor::hexRGBA(std::uint32_t rgba) {
    // The shift drops the alpha byte and leaves 0xRRGGBB: 0x11223380 becomes 0x112233 with alpha
    // 128 / 255, about 0.502.
    return hex(rgba >> 8, (rgba & 0xFF) / 255.0);
}

std::shared_ptr<UIColor> UIColor::dynamic(Provider provider) {
    // These components are placeholders; accessors resolve the colour instead of reading them.
    auto c = make(Kind::dynamic, 0, 0, 0, 1);
    // Held by shared_ptr so that isEqual() can compare providers by identity and
    // withAlphaComponent() can share one. The provider must be callable, as resolving invokes it
    // unchecked.
    c->provider_ = std::make_shared<Provider>(std::move(provider));
    return c;
}

// Each call wraps a new provider, so two colours made from the same pair are not equal under
// isEqual(). A null variant resolves to clear.
std::shared_ptr<UIColor> UIColor::dynamic(std::shared_ptr<UIColor> light, std::shared_ptr<UIColor> dark) {
    return dynamic([light = std::move(light), dark = std::move(dark)](const UITraitCollection& t) {
        return t.userInterfaceStyle == UIUserInterfaceStyle::dark ? dark : light;
    });
}

std::shared_ptr<UIColor> UIColor::colorWithPatternImage(std::shared_ptr<UIImage> image) {
    auto c = make(Kind::pattern, 0, 0, 0, 1);
    c->pattern_ = std::move(image);
    return c;
}

// The neutral presets from here to dark grey are of the grey kind, so getWhite() answers for them;
// the coloured presets after them are RGB and it returns false.
std::shared_ptr<UIColor> UIColor::clearColor() {
    return colorWithWhite(0, 0);
}
std::shared_ptr<UIColor> UIColor::blackColor() {
    return colorWithWhite(0, 1);
}
std::shared_ptr<UIColor> UIColor::whiteColor() {
    return colorWithWhite(1, 1);
}
std::shared_ptr<UIColor> UIColor::grayColor() {
    return colorWithWhite(0.5, 1);
}
std::shared_ptr<UIColor> UIColor::lightGrayColor() {
    return colorWithWhite(2.0 / 3.0, 1);
}
std::shared_ptr<UIColor> UIColor::darkGrayColor() {
    return colorWithWhite(1.0 / 3.0, 1);
}
std::shared_ptr<UIColor> UIColor::redColor() {
    return colorWithRed(1, 0, 0);
}
std::shared_ptr<UIColor> UIColor::greenColor() {
    return colorWithRed(0, 1, 0);
}
std::shared_ptr<UIColor> UIColor::blueColor() {
    return colorWithRed(0, 0, 1);
}
std::shared_ptr<UIColor> UIColor::yellowColor() {
    return colorWithRed(1, 1, 0);
}
std::shared_ptr<UIColor> UIColor::orangeColor() {
    return colorWithRed(1, 0.5, 0);
}
std::shared_ptr<UIColor> UIColor::cyanColor() {
    return colorWithRed(0, 1, 1);
}
std::shared_ptr<UIColor> UIColor::magentaColor() {
    return colorWithRed(1, 0, 1);
}
std::shared_ptr<UIColor> UIColor::purpleColor() {
    return colorWithRed(0.5, 0, 0.5);
}
std::shared_ptr<UIColor> UIColor::brownColor() {
    return colorWithRed(0.6, 0.4, 0.2);
}

std::shared_ptr<UIColor> UIColor::resolvedColorWithTraitCollection(const UITraitCollection& traits) const {
    if (kind_ != Kind::dynamic) {
        // A static colour returns itself when a shared_ptr owns it. Casting away const exposes no
        // way to change it, as the class has no public mutators.
        if (auto self = std::const_pointer_cast<UIColor>(weak_from_this().lock())) return self;
        // Colours are immutable, so a copy stands for a receiver not held by a shared_ptr.
        auto copy = make(kind_, c_[0], c_[1], c_[2], alpha_);
        copy->pattern_ = pattern_;
        return copy;
    }
    // Providers may return dynamic colours in turn; a bounded depth keeps a
    // provider that returns itself from looping.
    std::shared_ptr<UIColor> c = (*provider_)(traits);
    // Allows eight more provider calls after the first, all with the same traits.
    for (int depth = 0; c && c->isDynamic() && depth < 8; ++depth) c = (*c->provider_)(traits);
    // A null result, or one still dynamic at the depth limit, becomes clear. Callers rely on this:
    // they use the result without a null check, and their recursion ends because it is never
    // dynamic.
    if (!c || c->isDynamic()) return clearColor();
    return c;
}

bool UIColor::getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
    if (kind_ == Kind::dynamic) return resolved()->getRed(red, green, blue, alpha);
    // A pattern has no RGB value, so the outputs are left untouched. Null output pointers are
    // allowed and skipped.
    if (kind_ == Kind::pattern) return false;
    const bool grey = kind_ == Kind::grey;
    if (red) *red = c_[0];
    if (green) *green = grey ? c_[0] : c_[1];
    if (blue) *blue = grey ? c_[0] : c_[2];
    if (alpha) *alpha = alpha_;
    return true;
}

bool UIColor::getWhite(CGFloat* white, CGFloat* alpha) const {
    if (kind_ == Kind::dynamic) return resolved()->getWhite(white, alpha);
    // Judged by kind, not by value: an RGB colour with three equal components is still refused.
    if (kind_ != Kind::grey) return false;
    if (white) *white = c_[0];
    if (alpha) *alpha = alpha_;
    return true;
}

CGFloat UIColor::alpha() const {
    return kind_ == Kind::dynamic ? resolved()->alpha() : alpha_;
}

std::vector<CGFloat> UIColor::components() const {
    switch (kind_) {
        case Kind::rgb:
            return {c_[0], c_[1], c_[2], alpha_};
        case Kind::grey:
            return {c_[0], alpha_};
        case Kind::pattern:
            return {alpha_};
        case Kind::dynamic:
            return resolved()->components();
    }
    return {};
}

// Replaces the alpha instead of multiplying it: 0.5 applied to a colour at 0.5 stays 0.5.
std::shared_ptr<UIColor> UIColor::withAlphaComponent(CGFloat alpha) const {
    if (kind_ == Kind::dynamic) {
        auto provider = provider_;
        // Defers the change until the traits are known. Capturing the shared provider keeps it
        // alive after this colour is gone, and a null result is passed on for the resolver to turn
        // into clear.
        return dynamic([provider, alpha](const UITraitCollection& t) -> std::shared_ptr<UIColor> {
            auto c = (*provider)(t);
            return c ? c->withAlphaComponent(alpha) : nullptr;
        });
    }
    auto c = make(kind_, c_[0], c_[1], c_[2], alpha);
    c->pattern_ = pattern_;
    return c;
}

void UIColor::setFill() const {
    // The context receives the colour for the style in force now; switching the style later does
    // not alter what was set.
    if (auto ctx = UIGraphicsGetCurrentContext()) ctx->setFillColor(resolved());
}

void UIColor::setStroke() const {
    if (auto ctx = UIGraphicsGetCurrentContext()) ctx->setStrokeColor(resolved());
}

void UIColor::set() const {
    setFill();
    setStroke();
}

bool UIColor::isEqual(const UIColor& other) const {
    // Kinds are never converted, so grey 0.5 and RGB (0.5, 0.5, 0.5) differ. Components compare
    // exactly, but after clamping, so red given as 1.5 equals red given as 1.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::rgb:
            return c_[0] == other.c_[0] && c_[1] == other.c_[1] && c_[2] == other.c_[2] && alpha_ == other.alpha_;
        case Kind::grey:
            return c_[0] == other.c_[0] && alpha_ == other.alpha_;
        case Kind::pattern:
            return pattern_ == other.pattern_ && alpha_ == other.alpha_;
        case Kind::dynamic:
            // Compares the provider objects, not the colours they return, so no provider runs
            // here.
            return provider_ == other.provider_;
    }
    return false;
}

}  // namespace platform
