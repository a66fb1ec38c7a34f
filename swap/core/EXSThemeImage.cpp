#include "swap/core/EXSThemeImage.hpp"

#include <string>
#include <unordered_map>

#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Swap {

namespace {

// Where each image name's file lies in the framework's bundle, or that it has
// none: a screen asks for a few dozen icons, and finding each anew took a
// look at the disk for the bundle, its inner bundle and the file every time.
struct SwapImageFiles {
    std::unordered_map<std::string, std::optional<std::string>> urls;
};

std::optional<std::string> fileUrl(std::string_view imageName) {
    auto& files = platform::AppContext::current().get<SwapImageFiles>();
    std::string name(imageName);
    if (const auto known = files.urls.find(name); known != files.urls.end()) return known->second;
    auto framework = platform::Bundle::framework("Swap");
    auto swap = framework ? framework->bundle("Swap") : nullptr;
    auto file = swap ? swap->path(imageName, "svg", "images") : std::nullopt;
    std::optional<std::string> url;
    if (file) url = "file://" + file->string();
    // The names are the program's own icons; the cap only guards a caller passing data.
    if (files.urls.size() >= 1024) files.urls.clear();
    files.urls.emplace(std::move(name), url);
    return url;
}

}  // namespace

std::shared_ptr<platform::UIImage> svg_themeImageNamed(std::string_view imageName,
                                                       std::optional<platform::CGSize> size) {
    if (imageName.empty()) return nullptr;
    const auto url = fileUrl(imageName);
    if (!url) {
        platform::UIImage::noteMissingImage(imageName);
        return nullptr;
    }
    return Keelbase::themeImage(*url, size, Keelbase::ImageType::svg);
}

}  // namespace Swap
