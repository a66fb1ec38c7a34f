/*
 * Finds images, data files and paths in resource bundles that lie below the application's main
 * bundle. Most lookups go from the main bundle to a framework folder under "Frameworks" and from
 * there to a bundle nested in it. The EXBundle methods build on one another: url asks path, path
 * and data ask resource, and resource asks containingBundle. Both imageNamed functions try the
 * main bundle first and the framework second. The code keeps no state of its own between calls,
 * and a step that finds nothing ends in a null pointer or an empty optional.
 */
#include "keelbase/foundation/EXBundle.hpp"

#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

namespace {

// Given without a suffix, since getCutsomFrameWorkBundle appends ".framework".
constexpr const char* kKitFramework = "Keelbase";
constexpr const char* kImageBundle = "KeelbaseResource";
// Data assets are files of this folder of a bundle, named as looked up.
constexpr const char* kAssetDirectory = "Assets";

// An empty file gives an empty vector, which stays distinct from the nullopt of a file that can't
// be opened.
std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The regular-file test makes a directory of the same name a miss, so data can go on to its next
// candidate.
std::optional<std::vector<std::uint8_t>> dataAsset(const platform::Bundle& bundle, std::string_view name) {
    auto path = bundle.path(name, "", kAssetDirectory);
    if (!path || !std::filesystem::is_regular_file(*path)) return std::nullopt;
    return readBytes(*path);
}

// The name becomes one component of a path, so it must not lead to another folder: "Button"
// passes, "icons/Button" and ".." don't.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

// Step one of both image lookups: an override in the main bundle wins, at scale 1.
std::shared_ptr<platform::UIImage> mainBundleOverride(std::string_view named, const std::string& bundleName) {
    auto main = platform::Bundle::main();
    if (!main) return nullptr;
    auto image = platform::UIImage::imageNamed(std::string(named), main->resourcePath() / (bundleName + ".bundle"));
    // An empty image counts as no override, which sends the caller on to the framework's copy.
    if (!image || image->isEmpty()) return nullptr;
    return platform::UIImage::imageWithBitmap(image->bitmap(), 1);
}

std::shared_ptr<platform::UIImage> imageInFolder(std::string_view named, const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return nullptr;
    return platform::UIImage::imageNamed(std::string(named), folder);
}

}  // namespace

std::shared_ptr<platform::Bundle> EXBundle::containingBundle() const {
    return getCutsomFrameWorkBundle(kKitFramework);
}

// The nested bundle is looked up by name(); an empty name gives null before the container is
// asked.
std::shared_ptr<platform::Bundle> EXBundle::resource() const {
    auto container = containingBundle();
    if (!container) return nullptr;
    auto bundleName = name();
    if (bundleName.empty()) return nullptr;
    return container->bundle(bundleName);
}

std::optional<std::filesystem::path> EXBundle::path(std::optional<std::string_view> forResource,
                                                    std::optional<std::string_view> ofType,
                                                    std::optional<std::string_view> inDirectory) const {
    auto bundle = resource();
    if (!bundle) return std::nullopt;
    auto found = bundle->path(forResource.value_or(""), ofType.value_or(""), inDirectory.value_or(""));
    // Existence is enough here, so a directory is a valid result, unlike in dataAsset.
    if (!found || !std::filesystem::exists(*found)) return std::nullopt;
    return found;
}

std::optional<std::string> EXBundle::url(std::optional<std::string_view> forResource,
                                         std::optional<std::string_view> withExtension,
                                         std::optional<std::string_view> subdirectory) const {
    auto found = path(forResource, withExtension, subdirectory);
    if (!found) return std::nullopt;
    return "file://" +
           platform::percentEncode(std::filesystem::absolute(*found).string(), platform::PercentEncodeSet::PathAllowed);
}

std::optional<std::vector<std::uint8_t>> EXBundle::data(std::string_view named, UIColorEx::Color color) const {
    auto mode = color.resolved();
    if (named.empty()) return std::nullopt;
    auto themed = std::string(named) + mode.resourceSuffix();
    auto main = platform::Bundle::main();
    auto bundle = resource();
    // Themed variants come from the kit's own bundles; the main bundle's
    // catalogue is searched the same way when there is none.
    if (!bundle || (main && bundle->bundlePath() == main->bundlePath())) bundle = main;
    if (!bundle) return std::nullopt;
    // The themed name is tried before the plain one, both in the single bundle chosen above. A kit
    // bundle that lacks both files doesn't lead to a second search in the main bundle.
    if (auto bytes = dataAsset(*bundle, themed)) return bytes;
    return dataAsset(*bundle, named);
}

std::shared_ptr<platform::Bundle> getCutsomFrameWorkBundle(std::string_view podName) {
    auto main = platform::Bundle::main();
    if (!main || podName.empty()) return nullptr;
    auto name = std::string(podName);
    if (name.find('/') != std::string::npos || name == "." || name == "..") return nullptr;
    // "Foo" leads to "Frameworks/Foo.framework" under the main resource path; the checks above
    // keep the name to one folder level.
    return platform::Bundle::withPath(main->resourcePath() / "Frameworks" / (name + ".framework"));
}

std::shared_ptr<platform::Bundle> getPodFrameWorkBundle(std::string_view podName) {
    return getCutsomFrameWorkBundle(podName);
}

// The nested bundle's name is fixed; podName selects only the framework that holds it.
std::shared_ptr<platform::Bundle> getPodImageBunlde(std::string_view podName) {
    auto framework = getCutsomFrameWorkBundle(podName);
    if (!framework) return nullptr;
    return framework->bundle(kImageBundle);
}

std::shared_ptr<platform::UIImage> imageNamed(std::string_view named, const EXBundle& podClass,
                                              std::optional<std::string> bundleName) {
    // The default is typeName(), not the name() that resource uses. A bundleName passed as an
    // empty string doesn't select the default; it fails isPlainName and gives null.
    auto name = bundleName.value_or(podClass.typeName());
    if (!isPlainName(named) || !isPlainName(name)) return nullptr;
    if (auto image = mainBundleOverride(named, name)) return image;
    auto container = podClass.containingBundle();
    if (!container) return nullptr;
    return imageInFolder(named, container->resourcePath() / (name + ".bundle"));
}

std::shared_ptr<platform::UIImage> imageNamed(std::string_view named, std::string_view podName,
                                              std::optional<std::string> bundleName) {
    auto name = bundleName.value_or(std::string(podName));
    // podName is checked as well, because it becomes a folder name in the path below.
    if (!isPlainName(named) || !isPlainName(name) || !isPlainName(podName)) return nullptr;
    if (auto image = mainBundleOverride(named, name)) return image;
    auto main = platform::Bundle::main();
    if (!main) return nullptr;
    auto path = main->resourcePath() / "Frameworks" / (std::string(podName) + ".framework") / (name + ".bundle");
    // Logged before the folder is tested, so a miss still shows which path was tried; an override
    // returns earlier and logs nothing here.
    platform::log(platform::LogLevel::Debug, "pod filePath =>" + path.string());
    return imageInFolder(named, path);
}

}  // namespace Keelbase
