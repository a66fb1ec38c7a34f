/*
 * Finds resource files in a folder and reads its JSON dictionaries. The main bundle is created on
 * first use from an override or a located folder, then shared until the path is set again. Other
 * bundles are opened from folders found inside an existing one. Lookups by name go through path(),
 * which refuses anything that would leave the bundle and returns only what exists, so images,
 * frameworks, nested bundles and localizations all keep that rule.
 */
#include "platform/foundation/Bundle.hpp"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/DefaultResources.hpp"
#include "platform/foundation/Json.hpp"

namespace platform {
namespace {

// The mutex guards `override` and `bundle`. The generation is atomic so that it can be read
// without taking the lock.
struct MainState {
    std::mutex mutex;
    std::atomic<std::uint64_t> generation{0};
    std::filesystem::path override;
    std::shared_ptr<Bundle> bundle;
};

MainState& mainState() {
    static NoDestructor<MainState> state;
    return *state;
}

bool isFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

// The first folder that exists wins: the environment variable, then the share folder beside the
// program's own, then the default. A program at /opt/x/bin/app looks in
// /opt/x/share/tradehall/resources. The default is returned without a check.
std::filesystem::path locateResources() {
    if (const char* env = std::getenv("TRADEHALL_RESOURCES"); env && *env && isFolder(env)) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = exe.parent_path().parent_path() / "share" / "tradehall" / "resources";
        if (isFolder(installed)) return installed;
    }
    return defaultResourcesFolder();
}

// A relative path that stays inside the bundle, or nothing.
std::optional<std::filesystem::path> inside(std::string_view directory, std::string_view name) {
    // Joined before the checks because an absolute `name` replaces `directory` altogether, which
    // only the joined path shows.
    std::filesystem::path rel = std::filesystem::path(directory) / std::filesystem::path(name);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    // Compares whole parts and does not normalise: "a/../b" is refused although it would stay
    // inside, while "a..b" is an ordinary name.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return rel;
}

std::string_view withoutDot(std::string_view type) {
    if (!type.empty() && type.front() == '.') type.remove_prefix(1);
    return type;
}

bool present(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

}  // namespace

std::shared_ptr<Bundle> Bundle::main() {
    MainState& s = mainState();
    std::lock_guard lock(s.mutex);
    if (!s.bundle) {
        auto path = s.override.empty() ? locateResources() : s.override;
        s.bundle = std::shared_ptr<Bundle>(new Bundle(std::move(path)));
    }
    return s.bundle;
}

// Only drops the shared pointer: holders of the old bundle keep it, and the next main() builds one
// from the new path. An empty path brings back the usual search.
void Bundle::setMainPath(std::filesystem::path path) {
    MainState& s = mainState();
    std::lock_guard lock(s.mutex);
    s.override = std::move(path);
    s.bundle.reset();
    // Pairs with the acquire load in mainGeneration(). Code that remembers a generation can
    // compare it later to learn that the main bundle was replaced.
    s.generation.fetch_add(1, std::memory_order_release);
}

std::uint64_t Bundle::mainGeneration() {
    return mainState().generation.load(std::memory_order_acquire);
}

std::shared_ptr<Bundle> Bundle::framework(std::string_view named) {
    auto p = main()->path(named, "framework", "Frameworks");
    return p ? withPath(*p) : nullptr;
}

// A path that is not an existing folder gives null. main() has no such check and makes a bundle
// for whatever path it is given.
std::shared_ptr<Bundle> Bundle::withPath(const std::filesystem::path& path) {
    if (!isFolder(path)) return nullptr;
    return std::shared_ptr<Bundle>(new Bundle(path));
}

std::optional<std::filesystem::path> Bundle::path(std::string_view forResource, std::string_view ofType,
                                                  std::string_view inDirectory) const {
    const auto type = withoutDot(ofType);
    // Without a name, the first file of the type in sorted order is taken; with neither name nor
    // type there is nothing to look for.
    if (forResource.empty()) {
        if (type.empty()) return std::nullopt;
        auto all = paths(type, inDirectory);
        if (all.empty()) return std::nullopt;
        return all.front();
    }
    std::string name(forResource);
    if (!type.empty()) name += "." + std::string(type);
    auto rel = inside(inDirectory, name);
    if (!rel) return std::nullopt;
    auto full = path_ / *rel;
    if (!present(full)) return std::nullopt;
    return full;
}

std::vector<std::filesystem::path> Bundle::paths(std::string_view forResourcesOfType,
                                                 std::string_view inDirectory) const {
    std::vector<std::filesystem::path> out;
    auto rel = inside(inDirectory, "");
    if (!rel) return out;
    // An empty type leaves just ".", which the loop takes to mean every entry.
    const std::string extension = "." + std::string(withoutDot(forResourcesOfType));
    std::error_code ec;
    // A folder that cannot be opened sets `ec` and yields an empty list; an error midway ends the
    // loop with what was found so far.
    for (std::filesystem::directory_iterator it(path_ / *rel, ec), end; !ec && it != end; it.increment(ec)) {
        if (extension == "." || it->path().extension() == extension) out.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable, and with it the file
    // path() picks when no name is given.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<Bundle> Bundle::bundle(std::string_view named) const {
    if (named.ends_with(".bundle")) named.remove_suffix(7);
    auto p = path(named, "bundle");
    return p ? withPath(*p) : nullptr;
}

std::shared_ptr<Bundle> Bundle::localization(std::string_view named) const {
    auto p = path(named, "lproj");
    return p ? withPath(*p) : nullptr;
}

std::optional<Bundle::ImageFile> Bundle::imagePath(std::string_view named, double scale,
                                                   std::string_view inDirectory) const {
    if (named.empty()) return std::nullopt;
    std::string stem(named);
    std::vector<std::string> extensions;
    const auto dot = stem.rfind('.');
    if (dot != std::string::npos) {
        std::string ext = stem.substr(dot + 1);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only a known image extension is cut off. "icon.v2" stays whole and is tried as
        // "icon.v2.png" and so on.
        if (ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "gif" || ext == "svg") {
            // Keeps the spelling of the caller, as the lowercase copy might not match the name on
            // a case-sensitive file system.
            extensions.push_back(stem.substr(dot + 1));
            stem.resize(dot);
        }
    }
    if (extensions.empty()) extensions = {"png", "jpg", "jpeg"};

    // Preferred scale first, then the plain file (scale 1), then the rest, largest first.
    const int preferred = std::clamp(static_cast<int>(std::lround(scale)), 1, 3);
    // Scale 2 gives the order 2, 1, 3; scale 1 gives 1, 3, 2. A scale of 2.5 rounds to 3, and
    // anything out of range is held to 1 or 3.
    std::vector<int> scales{preferred};
    if (preferred != 1) scales.push_back(1);
    for (int s : {3, 2})
        if (s != preferred) scales.push_back(s);

    // The extension is the outer loop, so a png of any scale is preferred to a jpg of the wanted
    // one.
    for (const auto& ext : extensions) {
        for (int s : scales) {
            const std::string name = s == 1 ? stem : stem + "@" + std::to_string(s) + "x";
            if (auto p = path(name, ext, inDirectory)) return ImageFile{*p, static_cast<double>(s)};
        }
    }
    return std::nullopt;
}

std::optional<Value::Object> Bundle::readDictionary(std::string_view fileName) const {
    const auto file = path_ / fileName;
    std::string error;
    auto text = AtomicFile::read(file, &error);
    if (!text) {
        // A missing file leaves `error` empty and is not logged, since a bundle may do without it;
        // other failures are.
        if (!error.empty()) log(LogLevel::Warning, "bundle: cannot read " + file.string() + ": " + error);
        return std::nullopt;
    }
    auto parsed = json::parse(*text, &error);
    if (!parsed || !parsed->isObject()) {
        log(LogLevel::Warning, "bundle: " + file.string() + " is not a JSON object" + (parsed ? "" : ": " + error));
        return std::nullopt;
    }
    return std::move(*parsed->object());
}

std::optional<Value::Object> Bundle::infoDictionary() const {
    // Read once for each bundle: a missing or broken file is remembered as nothing, and later
    // changes on disk are not seen. object() uses the same flag, so whichever is called first does
    // the reading.
    std::call_once(infoOnce_, [this] { info_ = readDictionary("Info.json"); });
    return info_;
}

std::optional<Value> Bundle::object(std::string_view forInfoDictionaryKey) const {
    std::call_once(infoOnce_, [this] { info_ = readDictionary("Info.json"); });
    if (!info_) return std::nullopt;
    if (const Value* v = info_->find(forInfoDictionaryKey)) return *v;
    return std::nullopt;
}

std::optional<Value::Object> Bundle::localizedInfoDictionary() const {
    auto info = infoDictionary();
    // Not cached, unlike the plain dictionary: each call reads the file again.
    auto localized = readDictionary("InfoPlist.json");
    if (!localized) return info;
    Value::Object out = info ? std::move(*info) : Value::Object{};
    // Localized values replace those with the same key, and the other plain entries remain.
    for (auto& [key, value] : *localized) out.set(key, std::move(value));
    return out;
}

std::optional<std::string> Bundle::bundleIdentifier() const {
    auto v = object("CFBundleIdentifier");
    // An identifier of another type counts as none.
    if (!v || !v->isString()) return std::nullopt;
    return *v->string();
}

}  // namespace platform
