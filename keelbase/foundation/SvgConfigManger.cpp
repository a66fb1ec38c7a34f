#include "keelbase/foundation/SvgConfigManger.hpp"

#include "platform/foundation/AtomicFile.hpp"

#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "keelbase/foundation/EXDiskCache.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

namespace {

std::optional<std::filesystem::path> filePath(std::string_view url) {
    auto parsed = platform::URL::parse(url);
    if (!parsed || parsed->scheme() != "file" || parsed->path().empty()) return std::nullopt;
    return std::filesystem::path(parsed->path());
}

void logParseError(const std::optional<std::filesystem::path>& path, std::string_view url) {
    auto name = path ? path->filename().string() : std::string(url);
    platform::log(platform::LogLevel::Warning, "SVG parse error in " + name);
}

// Size and scale belong in the key: an icon asked for at two sizes must not
// come back at the size it was first drawn at.
std::string cacheKey(std::string_view url, std::optional<platform::CGSize> size, platform::CGFloat scale) {
    std::ostringstream key;
    key << url << '|';
    if (size) key << size->width << 'x' << size->height;
    key << '@' << scale;
    return key.str();
}

}  // namespace

std::string rawValue(ImageType type) {
    return type == ImageType::png ? "png" : "svg";
}

std::string rawValue(ImageVersion version) {
    return version == ImageVersion::six ? "6.0" : "5.0";
}

SvgConfigManger::SvgConfigManger() : svgImageCache(EXDiskCache::open("svgImage")) {}

std::shared_ptr<SvgConfigManger> SvgConfigManger::shared() {
    return platform::AppContext::current().getShared<SvgConfigManger>();
}

void SvgConfigManger::updateThemeColor() {
    auto hex = rgbString(*UIColorEx().main1());
    if (!hex) return;
    memory_.clear();
    if (svgImageCache) svgImageCache->removeAll();
    setNewThemeColor("#" + *hex);
}

std::shared_ptr<platform::UIImage> themeImage(std::string_view imageUrl, std::optional<platform::CGSize> size,
                                              std::optional<ImageType> imageType) {
    auto manager = SvgConfigManger::shared();
    auto scale = platform::UIScreen::mainScreen().scale();
    auto key = cacheKey(imageUrl, size, scale);
    auto& cache = manager->svgImageCache;
    if (cache) {
        if (auto it = manager->memory_.find(key); it != manager->memory_.end())
            if (auto image = it->second.get()) return image;
        if (auto entry = cache->entry(key)) {
            if (auto image = platform::UIImage::imageWithData(entry->data, entry->scale)) {
                manager->memory_[key] = KeptPicture(image);
                return image;
            }
        }
    }

    auto path = filePath(imageUrl);
    if (imageType == ImageType::png) {
        if (!path) return nullptr;
        return platform::UIImage::imageWithContentsOfFile(*path);
    }

    auto svg = path ? platform::AtomicFile::read(*path) : std::nullopt;
    if (!svg) {
        logParseError(path, imageUrl);
        return nullptr;
    }
    const auto& oldColor = manager->oldThemeColor;
    auto newColor = manager->newThemeColor();
    bool recoloured = false;
    auto rule = [&](const std::string&, std::map<std::string, std::string>& attributes) {
        if (auto fill = attributes.find("fill"); fill != attributes.end() && fill->second == oldColor) recoloured = true;
        if (auto stroke = attributes.find("stroke"); stroke != attributes.end() && stroke->second == oldColor)
            recoloured = true;
        if (newColor.empty()) return;
        if (auto fill = attributes.find("fill"); fill != attributes.end() && fill->second == oldColor) {
            fill->second = newColor;
        }
        if (auto stroke = attributes.find("stroke"); stroke != attributes.end() && stroke->second == oldColor) {
            stroke->second = newColor;
        }
    };
    auto image = platform::UIImage::imageWithSVGData(*svg, size.value_or(platform::CGSize{}), scale, rule);
    // A small icon in the theme's colour is a control's glyph: it takes the
    // shade of that colour that stands out from the theme's surface as its text does.
    if (image && recoloured && !newColor.empty() && newColor != oldColor && image->size().width <= 48 &&
        image->size().height <= 48) {
        const auto shade = readableShade(extColorWithHex(newColor.substr(1), 1), ThemeView::bg(), 0);
        if (auto hex = shade ? rgbString(*shade) : std::nullopt; hex && "#" + *hex != newColor) {
            newColor = "#" + *hex;
            image = platform::UIImage::imageWithSVGData(*svg, size.value_or(platform::CGSize{}), scale, rule);
        }
    }
    if (!image || image->isEmpty()) {
        logParseError(path, imageUrl);
        return nullptr;
    }
    if (cache) {
        auto png = image->pngData();
        if (!png.empty()) cache->setEntry(key, {std::move(png), image->scale()});
        manager->memory_[key] = KeptPicture(image);
    }
    return image;
}

}  // namespace Keelbase
