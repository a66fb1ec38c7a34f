/*
 * Finds an icon's vector file for the current theme and loads it as a themed image. Paths already
 * found are kept in a map held by the application context, guarded by its mutex, so only the first
 * request for a name, set and theme searches the bundle. A miss is reported by name and searched
 * for again next time.
 */
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

#include <mutex>
#include <string>
#include <unordered_map>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Tradehall {

namespace {

// Only the requested set is searched. At night with the newer set, "6.0/night" is tried and then
// "6.0/day", never "5.0".
std::optional<std::filesystem::path> findSvgIconFile(const platform::Bundle& bundle, std::string_view name,
                                                     bool newerSet, bool night) {
    auto images = bundle.bundle("ImageBundle");
    if (!images) return std::nullopt;
    const std::string set = newerSet ? "6.0" : "5.0";
    std::optional<std::filesystem::path> file;
    if (night) file = images->path(name, "svg", "images/svg/" + set + "/night");
    if (!file) file = images->path(name, "svg", "images/svg/" + set + "/day");
    return file;
}

// Where each icon was found (misses are not kept): the search asks the disk,
// and the kit's data source asks for the same icons on every tab switch.
struct SvgIconFiles {
    std::mutex mutex;
    std::unordered_map<std::string, std::filesystem::path> found;
};

std::optional<std::filesystem::path> svgIconFile(std::string_view name, bool newerSet) {
    auto bundle = platform::Bundle::main();
    if (!bundle) return std::nullopt;
    const bool night = Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx());
    // The key holds all that decides the result. The zero characters keep its parts apart: without
    // them "/a" with "bc" and "/ab" with "c" would both read "/abc".
    std::string key = bundle->bundlePath().string();
    key += '\0';
    key += name;
    key += '\0';
    key += newerSet ? '6' : '5';
    key += night ? 'n' : 'd';
    auto& files = platform::AppContext::current().get<SvgIconFiles>();
    {
        std::lock_guard lock(files.mutex);
        if (auto it = files.found.find(key); it != files.found.end()) return it->second;
    }
    // The lock is not held during the disk search. Two threads may search for the same icon at
    // once; emplace then keeps the first entry.
    auto file = findSvgIconFile(*bundle, name, newerSet, night);
    if (file) {
        std::lock_guard lock(files.mutex);
        files.found.emplace(std::move(key), *file);
    }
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
