/*
 * Finds an SVG icon by name in the image bundle and loads it as a themed image. The folder depends
 * on the icon set asked for and on the current theme. An empty name gives null quietly, while a
 * name with no file is also noted as missing.
 */
#include "tradehall/fields/SvgIconImage.hpp"

#include <string>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Tradehall {

namespace {

std::optional<std::filesystem::path> svgIconFile(std::string_view name, bool newerSet) {
    auto bundle = platform::Bundle::main();
    auto images = bundle ? bundle->bundle("ImageBundle") : nullptr;
    if (!images) return std::nullopt;
    const std::string set = newerSet ? "6.0" : "5.0";
    std::optional<std::filesystem::path> file;
    if (Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx())) {
        file = images->path(name, "svg", "images/svg/" + set + "/night");
    }
    // Night icons fall back to the day folder of the same set, not to the other set. With newerSet
    // at night the search is "6.0/night", then "6.0/day"; by day the night folder is not tried.
    if (!file) file = images->path(name, "svg", "images/svg/" + set + "/day");
    return file;
}

}  // namespace

std::shared_ptr<platform::UIImage> svgIconImage(std::string_view name, bool newerSet) {
    if (name.empty()) return nullptr;
    auto file = svgIconFile(name, newerSet);
    if (!file) {
        platform::UIImage::noteMissingImage(name);
        return nullptr;
    }
    return Keelbase::themeImage("file://" + file->string(), std::nullopt, Keelbase::ImageType::svg);
}

}  // namespace Tradehall
