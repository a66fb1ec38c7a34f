#include "tradehall/fields/SvgIconImage.hpp"

#include <string>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/foundation/Bundle.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIImage> svgIconImage(std::string_view name, bool newerSet) {
    if (name.empty()) return nullptr;
    auto bundle = platform::Bundle::main();
    if (!bundle) return nullptr;
    auto images = bundle->bundle("ImageBundle");
    if (!images) return nullptr;
    const std::string set = newerSet ? "6.0" : "5.0";
    std::optional<std::filesystem::path> file;
    if (Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx())) {
        file = images->path(name, "svg", "images/svg/" + set + "/night");
    }
    if (!file) file = images->path(name, "svg", "images/svg/" + set + "/day");
    if (!file) return nullptr;
    return Keelbase::themeImage("file://" + file->string(), std::nullopt, Keelbase::ImageType::svg);
}

}  // namespace Tradehall
