/*
 * Renders a stretchable button background from two colours and three measures, reusing earlier
 * results. The colours are first reduced to RGBA numbers to form a cache key; on a miss the face
 * and the lower copy are rendered separately, combined on a taller canvas and given cap insets.
 * The cache belongs to the current AppContext, so the images and the drawn count go together.
 */
#include "keelbase/ui/extensions/RoundedStateImage.hpp"

#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "platform/core/AppContext.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

namespace {

using ImageKey = std::tuple<double, double, double, double, double, double, double, double, double, double, double>;

// Entries are not evicted here, so the map grows by one for each new key.
struct RoundedStateImageCache {
    std::map<ImageKey, std::shared_ptr<platform::UIImage>> images;
    std::size_t drawn = 0;
};

RoundedStateImageCache& imageCache() {
    return platform::AppContext::current().get<RoundedStateImageCache>();
}

std::optional<std::array<double, 4>> rgba(const std::shared_ptr<platform::UIColor>& color) {
    if (!color) return std::array<double, 4>{0, 0, 0, 0};
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    // A colour that can't give RGBA parts leaves the key empty: its image is drawn on every call
    // and not stored.
    if (!color->getRed(&r, &g, &b, &a)) return std::nullopt;
    return std::array<double, 4>{r, g, b, a};
}

}  // namespace

std::shared_ptr<platform::UIImage> roundedStateImage(const std::shared_ptr<platform::UIColor>& fill,
                                                     const std::shared_ptr<platform::UIColor>& second,
                                                     platform::CGFloat depth, platform::CGFloat radius,
                                                     platform::CGFloat offset) {
    const double scale = platform::UIScreen::mainScreen().scale();
    auto fillRGBA = rgba(fill);
    auto secondRGBA = rgba(second);
    std::optional<ImageKey> key;
    if (fillRGBA && secondRGBA) {
        const auto& f = *fillRGBA;
        const auto& s = *secondRGBA;
        // Offset and scale share the last number: offset 2 at scale 3 gives 2003, so the same
        // offset at scale 2 gets an image of its own.
        key = ImageKey{f[0], f[1], f[2], f[3], s[0], s[1], s[2], s[3], depth, radius, offset * 1000 + scale};
    }
    auto& cache = imageCache();
    if (key) {
        if (auto found = cache.images.find(*key); found != cache.images.end()) return found->second;
    }

    // Radius 4 and depth 0 give side 9: two caps of 4 and 1 point to stretch.
    const platform::CGFloat side = 2 * radius + depth + 1;
    platform::UIGraphicsImageRendererFormat format;
    format.scale = scale;
    auto face = platform::UIGraphicsImageRenderer({side, side}, format).image([&](platform::CGContext&) {
        platform::UIBezierPath::bezierPathWithRoundedRect({0, 0, side, side}, radius)->addClip();
        if (fill) fill->setFill();
        platform::UIBezierPath::bezierPathWithRoundedRect({0, 0, side, side}, radius)->fill();
    });
    std::shared_ptr<platform::UIImage> under;
    if (depth != 0) {
        under = platform::UIGraphicsImageRenderer({side, side}, format).image([&](platform::CGContext&) {
            if (second) second->setFill();
            platform::UIBezierPath::bezierPathWithRoundedRect({0, 0, side, side}, radius)->fill();
        });
    }
    // The extra depth in height makes room for the lowered copy, which is drawn first so that the
    // face covers it. An offset greater than depth would push the face past the bottom edge.
    auto whole = platform::UIGraphicsImageRenderer({side, side + depth}, format).image([&](platform::CGContext&) {
        if (under) under->drawAtPoint({0, depth});
        if (face) face->drawAtPoint({0, offset});
    });
    ++cache.drawn;
    // Top and bottom caps add up to 2 x radius + depth whatever the offset, which only moves the
    // split. Radius 4, depth 2, offset 1 gives caps 5 and 5 in a height of 13, leaving 3 to
    // stretch.
    std::shared_ptr<platform::UIImage> result =
        whole ? whole->resizableImageWithCapInsets({radius + offset, radius, depth + radius - offset, radius},
                                                   platform::UIImageResizingMode::stretch)
              : platform::UIImage::create();
    if (key) cache.images.emplace(*key, result);
    return result;
}

std::size_t roundedStateImagesDrawn() {
    return imageCache().drawn;
}

}  // namespace Keelbase
