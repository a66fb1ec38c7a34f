#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace platform {
class UIImage;
}  // namespace platform

namespace Keelbase {

// Day and night images by name (UIImage's themed lookups). Variants differ
// only by the suffix "_daytime" or "_night"; every lookup falls back to the
// bare name and finally to an empty image, never to null.
class UIImageTheme {
public:
    // Main bundle, suffix of the current theme's global colour mode.
    static std::shared_ptr<platform::UIImage> themeImageNamed(std::string_view imageName);
    // Main bundle, "_night" under the night theme, or under the day theme with a
    // night chart when `kline` is set; "_daytime" otherwise (any theme that is
    // not one of the three built-in ones counts as day).
    static std::shared_ptr<platform::UIImage> themeImageNamed(std::string_view imageName, bool kline);
    // As `themeImageNamed(name)` in the kit's image bundle; empty when that bundle is missing.
    static std::shared_ptr<platform::UIImage> themeImageNamedFromPod(std::string_view imageName);
    // The same as `themeImageNamed(name, kline)`: it reads the main bundle.
    static std::shared_ptr<platform::UIImage> themeImageNamedFromPod(std::string_view imageName, bool kline);
    // The lookup of `themeImageNamed(name)` for animated images; our images
    // carry their frames, so it is the same lookup.
    static std::shared_ptr<platform::UIImage> yythemeImageNamed(std::string_view imageName);
};

// Entries of the per-bundle image cache of `EXBundle::image` (tests).
std::size_t themedImageCacheCount();

}  // namespace Keelbase
