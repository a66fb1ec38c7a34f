#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "keelbase/foundation/KeptPicture.hpp"
#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIImage;
}  // namespace platform

namespace Keelbase {

class EXDiskCache;

enum class ImageType { svg, png };
std::string rawValue(ImageType type);  // "svg", "png"

// The folder names of the host's two icon sets.
enum class ImageVersion { five, six };
std::string rawValue(ImageVersion version);  // "5.0", "6.0"

// Icons drawn in one placeholder colour, rendered with the theme's main
// colour in its place and kept in the disk cache "svgImage".
class SvgConfigManger {
public:
    static std::shared_ptr<SvgConfigManger> shared();
    virtual ~SvgConfigManger() = default;

    // The colour icon files are drawn in; never changes.
    const std::string oldThemeColor = "#0295FD";

    virtual const std::string& newThemeColor() const { return newThemeColor_; }
    virtual void setNewThemeColor(std::string color) { newThemeColor_ = std::move(color); }

    // Rendered icons; null when the store could not be opened.
    std::shared_ptr<EXDiskCache> svgImageCache;

    // Takes "main1" of the current theme as "#RRGGBB"; when it has that form,
    // empties the cache first. Otherwise changes nothing.
    virtual void updateThemeColor();

    SvgConfigManger();

private:
    friend std::shared_ptr<platform::UIImage> themeImage(std::string_view, std::optional<platform::CGSize>,
                                                         std::optional<ImageType>);
    std::string newThemeColor_ = "#0295FD";
    // Decoded renderings of the disk cache, so a warm icon is not decoded
    // again; a large one only while it is shown.
    std::unordered_map<std::string, KeptPicture> memory_;
};

// An icon file (a "file://" URL) as an image. PNG files are read as they
// are; SVG files (or no type) are rendered at `size` points (their own size
// when none) at the main screen's scale, with the colour rule applied. SVG
// renderings are cached by URL, size and scale, so one file asked for at two
// sizes gets two renderings. Null when the file cannot be read or drawn.
std::shared_ptr<platform::UIImage> themeImage(std::string_view imageUrl,
                                              std::optional<platform::CGSize> size = std::nullopt,
                                              std::optional<ImageType> imageType = std::nullopt);

}  // namespace Keelbase
