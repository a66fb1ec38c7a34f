#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/Geometry.hpp"

namespace platform {

class UIImage;

enum class UIUserInterfaceStyle { unspecified, light, dark };

// The traits a dynamic colour is resolved against. Only the interface style
// matters to colours here.
struct UITraitCollection {
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::unspecified;
    bool operator==(const UITraitCollection&) const = default;

    // The process-wide traits that colours follow when no traits are given.
    // Starts as light; hosts and tests switch it.
    static UITraitCollection current();
    static void setCurrent(const UITraitCollection& traits);
    static void setCurrentUserInterfaceStyle(UIUserInterfaceStyle style);
};

// An immutable colour: device RGB (4 components), grey (2 components), a
// pattern image, or a dynamic colour that picks another colour per traits.
class UIColor : public std::enable_shared_from_this<UIColor> {
public:
    enum class Kind { rgb, grey, pattern, dynamic };
    using Provider = std::function<std::shared_ptr<UIColor>(const UITraitCollection&)>;

    // Components are clamped to 0...1 (non-finite values become 0).
    static std::shared_ptr<UIColor> colorWithRed(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1);
    static std::shared_ptr<UIColor> rgba(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1) {
        return colorWithRed(red, green, blue, alpha);
    }
    static std::shared_ptr<UIColor> colorWithWhite(CGFloat white, CGFloat alpha = 1);
    // 0xRRGGBB.
    static std::shared_ptr<UIColor> hex(std::uint32_t rgb, CGFloat alpha = 1);
    // 0xRRGGBBAA.
    static std::shared_ptr<UIColor> hexRGBA(std::uint32_t rgba);
    static std::shared_ptr<UIColor> dynamic(Provider provider);
    // Light and dark variants; unspecified resolves as light.
    static std::shared_ptr<UIColor> dynamic(std::shared_ptr<UIColor> light, std::shared_ptr<UIColor> dark);
    // Tiles the image from the origin of the drawing space.
    static std::shared_ptr<UIColor> colorWithPatternImage(std::shared_ptr<UIImage> image);

    static std::shared_ptr<UIColor> clearColor();
    static std::shared_ptr<UIColor> blackColor();
    static std::shared_ptr<UIColor> whiteColor();
    static std::shared_ptr<UIColor> grayColor();
    static std::shared_ptr<UIColor> lightGrayColor();
    static std::shared_ptr<UIColor> darkGrayColor();
    static std::shared_ptr<UIColor> redColor();
    static std::shared_ptr<UIColor> greenColor();
    static std::shared_ptr<UIColor> blueColor();
    static std::shared_ptr<UIColor> yellowColor();
    static std::shared_ptr<UIColor> orangeColor();
    static std::shared_ptr<UIColor> cyanColor();
    static std::shared_ptr<UIColor> magentaColor();
    static std::shared_ptr<UIColor> purpleColor();
    static std::shared_ptr<UIColor> brownColor();

    Kind kind() const { return kind_; }
    bool isDynamic() const { return kind_ == Kind::dynamic; }

    // The static colour for the traits (itself when not dynamic). Never null.
    std::shared_ptr<UIColor> resolvedColorWithTraitCollection(const UITraitCollection& traits) const;
    std::shared_ptr<UIColor> resolved(const UITraitCollection& traits) const {
        return resolvedColorWithTraitCollection(traits);
    }
    // Resolved against UITraitCollection::current().
    std::shared_ptr<UIColor> resolved() const { return resolved(UITraitCollection::current()); }

    // RGBA of the colour resolved for the current traits. False for a pattern.
    bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
    // Grey and alpha; only grey colours answer (true), as on the platform.
    bool getWhite(CGFloat* white, CGFloat* alpha) const;
    CGFloat alpha() const;

    // The colour's own components as its Core Graphics colour holds them:
    // 4 for RGB (r, g, b, a), 2 for grey (w, a), 1 for a pattern (alpha).
    std::vector<CGFloat> components() const;
    std::size_t numberOfComponents() const { return components().size(); }

    // Same colour (dynamic ones stay dynamic) with its alpha replaced.
    std::shared_ptr<UIColor> withAlphaComponent(CGFloat alpha) const;
    std::shared_ptr<UIColor> colorWithAlphaComponent(CGFloat alpha) const { return withAlphaComponent(alpha); }

    // Pattern colours only.
    std::shared_ptr<UIImage> patternImage() const { return pattern_; }

    // Sets the fill, the stroke or both colours of UIGraphicsGetCurrentContext().
    void setFill() const;
    void setStroke() const;
    void set() const;

    // Equal kind and components (dynamic colours: same provider object).
    bool isEqual(const UIColor& other) const;

    // Tag needed by make_shared; construct through the factories.
    struct Private {};
    UIColor(Private, Kind kind, CGFloat c0, CGFloat c1, CGFloat c2, CGFloat alpha);

private:
    Kind kind_;
    CGFloat c_[3] = {0, 0, 0};  // r, g, b or white in c_[0]
    CGFloat alpha_ = 1;
    std::shared_ptr<Provider> provider_;
    std::shared_ptr<UIImage> pattern_;
};

using UIColorPtr = std::shared_ptr<UIColor>;

inline bool operator==(const UIColor& a, const UIColor& b) {
    return a.isEqual(b);
}

}  // namespace platform
