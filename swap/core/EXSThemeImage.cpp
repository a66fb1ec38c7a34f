#include "swap/core/EXSThemeImage.hpp"

#include <string>

#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Swap {

std::shared_ptr<platform::UIImage> svg_themeImageNamed(std::string_view imageName,
                                                       std::optional<platform::CGSize> size) {
    if (imageName.empty()) return nullptr;
    auto framework = platform::Bundle::framework("Swap");
    auto swap = framework ? framework->bundle("Swap") : nullptr;
    auto file = swap ? swap->path(imageName, "svg", "images") : std::nullopt;
    if (!file) {
        platform::UIImage::noteMissingImage(imageName);
        return nullptr;
    }
    return Keelbase::themeImage("file://" + file->string(), size, Keelbase::ImageType::svg);
}

}  // namespace Swap
