/*
 * Finds the picture for a name in the day or night mode in force. The entry points choose a suffix
 * and a bundle and hand them to `lookup`, which tries the suffixed name, then the bare one, and
 * remembers what it found. EXBundle adds a second cache in front for bundles other than the main
 * one and returns null on a miss, while the UIImageTheme functions give an empty image instead.
 * One mutex guards both caches.
 */
#include "keelbase/foundation/UIImageTheme.hpp"

#include <mutex>
#include <string>
#include <unordered_map>

#include "keelbase/foundation/EXBundle.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/KeptPicture.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

namespace {

using ImagePtr = std::shared_ptr<platform::UIImage>;

// Kept for the run, a large picture only while it is shown; keys carry the
// mode, so a theme change just reads other keys.
struct ThemedImageCache {
    // Held only around access to the maps, not while a picture loads. Two threads may therefore
    // load the same picture, and the later store replaces the earlier.
    std::mutex mutex;
    // Filled by `EXBundle::image` alone, under name, mode and bundle path.
    std::unordered_map<std::string, KeptPicture> entries;
    // What each name with its suffix found in a bundle: a name without its
    // themed variant searched the disk for it again on every lookup, as the
    // kit's data source did on every tab switch. Misses are not kept.
    std::unordered_map<std::string, KeptPicture> looked;
};

ThemedImageCache& imageCache() {
    return platform::AppContext::current().get<ThemedImageCache>();
}

// An image object without content counts as a miss, which lets `lookup` go on to the bare name.
ImagePtr nonEmpty(ImagePtr image) {
    return image && !image->isEmpty() ? image : nullptr;
}

// Quietly: a missing day or night variant is no missing image.
ImagePtr mainImage(const std::string& name) {
    auto main = platform::Bundle::main();
    return main ? nonEmpty(platform::UIImage::imageNamed(name, *main)) : nullptr;
}

ImagePtr bundleImage(const std::string& name, const platform::Bundle& bundle) {
    return nonEmpty(platform::UIImage::imageNamed(name, bundle));
}

// Suffixed name, else bare name, in the main bundle or in `bundle`.
ImagePtr lookup(std::string_view name, std::string_view suffix, const platform::Bundle* bundle) {
    if (name.empty()) return nullptr;
    std::string bare(name);
    // A null `bundle` stands for the main one. The pointer is held here because its path is read
    // below.
    const auto main = bundle ? nullptr : platform::Bundle::main();
    if (!bundle && !main) {
        platform::UIImage::noteMissingImage(bare);
        return nullptr;
    }
    std::string key = (bundle ? *bundle : *main).bundlePath().string();
    // Zero bytes keep the parts apart. Without them the path "/p/a" with the name "bc" would make
    // the same key as "/p/ab" with "c".
    key += '\0';
    key += bare;
    key += '\0';
    key += suffix;
    auto& cache = imageCache();
    {
        std::lock_guard lock(cache.mutex);
        // A key may be present while its picture has been let go, so an empty `get` falls through
        // to a fresh load.
        if (auto it = cache.looked.find(key); it != cache.looked.end())
            if (auto image = it->second.get()) return image;
    }
    // "tab" with "_night" tries "tab_night", then "tab". The key holds the requested suffix, not
    // the name that matched, so a fallback is remembered as well.
    std::string suffixed = bare + std::string(suffix);
    ImagePtr image;
    if (bundle) {
        image = bundleImage(suffixed, *bundle);
        if (!image) image = bundleImage(bare, *bundle);
    } else {
        image = mainImage(suffixed);
        if (!image) image = mainImage(bare);
    }
    if (!image) {
        platform::UIImage::noteMissingImage(bare);
        return nullptr;
    }
    std::lock_guard lock(cache.mutex);
    // Assigning matters here: a plain insert would leave an entry whose picture is gone in place,
    // and each later lookup would load again.
    cache.looked.insert_or_assign(std::move(key), KeptPicture(image));
    return image;
}

ImagePtr orEmpty(ImagePtr image) {
    return image ? image : platform::UIImage::create();
}

std::string globalSuffix() {
    return UIColorEx::Color::global().resolved().resourceSuffix();
}

std::string klineSuffix(bool kline) {
    auto current = EXThemeManager::current();
    // `kline` makes a difference only under dayKlinenight, where true gives "_night" and false
    // "_daytime". Under night both give "_night".
    bool night = current == EXThemeManager::night || (kline && current == EXThemeManager::dayKlinenight);
    return night ? "_night" : "_daytime";
}

bool isMainBundle(const platform::Bundle& bundle) {
    auto main = platform::Bundle::main();
    if (!main) return false;
    std::error_code ec;
    // Compares the directories themselves, so two spellings of one path match. With the error code
    // it does not throw for a missing path but returns false, and the bundle is treated as a
    // separate one.
    return std::filesystem::equivalent(main->bundlePath(), bundle.bundlePath(), ec);
}

}  // namespace

std::shared_ptr<platform::UIImage> EXBundle::image(std::string_view named, UIColorEx::Color color) const {
    if (named.empty()) return nullptr;
    auto mode = color.resolved();
    auto suffix = mode.resourceSuffix();
    auto bundle = resource();
    // The null test has to come first, since `isMainBundle` is given the dereferenced bundle. Both
    // cases skip `entries` and rely on the cache inside `lookup`.
    if (!bundle || isMainBundle(*bundle)) return lookup(named, suffix, nullptr);

    // Built from the resolved mode, so an unspecified colour on a dark device shares the "Dark"
    // key with an explicit dark one.
    auto key = std::string(named) + "_" + mode.description() + "_" + bundle->bundlePath().string();
    auto& cache = imageCache();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.entries.find(key); it != cache.entries.end())
            if (auto image = it->second.get()) return image;
    }
    auto image = lookup(named, suffix, bundle.get());
    if (image) {
        std::lock_guard lock(cache.mutex);
        cache.entries.insert_or_assign(key, KeptPicture(image));
    }
    return image;
}

std::shared_ptr<platform::UIImage> UIImageTheme::themeImageNamed(std::string_view imageName) {
    return orEmpty(lookup(imageName, globalSuffix(), nullptr));
}

std::shared_ptr<platform::UIImage> UIImageTheme::themeImageNamed(std::string_view imageName, bool kline) {
    return orEmpty(lookup(imageName, klineSuffix(kline), nullptr));
}

std::shared_ptr<platform::UIImage> UIImageTheme::themeImageNamedFromPod(std::string_view imageName) {
    // The local pointer keeps the bundle alive while `lookup` works with the raw one.
    auto bundle = getPodImageBunlde("Keelbase");
    if (!bundle) {
        platform::UIImage::noteMissingImage(imageName);
        return platform::UIImage::create();
    }
    return orEmpty(lookup(imageName, globalSuffix(), bundle.get()));
}

std::shared_ptr<platform::UIImage> UIImageTheme::themeImageNamedFromPod(std::string_view imageName, bool kline) {
    return themeImageNamed(imageName, kline);
}

std::shared_ptr<platform::UIImage> UIImageTheme::yythemeImageNamed(std::string_view imageName) {
    return themeImageNamed(imageName);
}

std::size_t themedImageCacheCount() {
    auto& cache = imageCache();
    // Reading the size also needs the lock, as another thread may be inserting. Pictures kept only
    // in `looked` are not counted.
    std::lock_guard lock(cache.mutex);
    return cache.entries.size();
}

}  // namespace Keelbase
