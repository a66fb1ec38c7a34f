#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace platform {

// A folder of resources: the installed `resources/` (the main bundle), a
// "X.bundle" or "X.lproj" folder inside it, or any folder opened by path.
// Its Info dictionary is the "Info.json" at its top, if any. Lookups never
// leave the folder and never fail loudly: a missing file is no value.
// Immutable once opened; safe from any thread.
class Bundle {
public:
    // The program's resources: $TRADEHALL_RESOURCES, else
    // <executable>/../share/tradehall/resources, else the source tree's folder.
    static std::shared_ptr<Bundle> main();
    // Points `main()` at another folder (tests, hosts); empty goes back to the search.
    static void setMainPath(std::filesystem::path path);
    // Changes whenever `main()` may answer another bundle: a cheap check for
    // callers that keep what they read from it.
    static std::uint64_t mainGeneration();

    // An embedded framework's bundle, "Frameworks/<name>.framework" in the main
    // bundle: where the kit's own classes find their resources. Null when missing.
    static std::shared_ptr<Bundle> framework(std::string_view named);

    // The bundle over `path`; null when it is not a folder.
    static std::shared_ptr<Bundle> withPath(const std::filesystem::path& path);

    const std::filesystem::path& bundlePath() const { return path_; }
    // Resources sit at the top of the folder.
    const std::filesystem::path& resourcePath() const { return path_; }

    // The file or folder `name`.`type` inside `inDirectory`. The type may be
    // given with or without its dot ("lproj", ".bundle"); an empty type looks
    // for `name` as it is; an empty name takes the first file of the type (by
    // name order). Names with ".." or a leading "/" answer nothing.
    std::optional<std::filesystem::path> path(std::string_view forResource, std::string_view ofType = {},
                                              std::string_view inDirectory = {}) const;
    // Every file of the type in the folder, sorted by name.
    std::vector<std::filesystem::path> paths(std::string_view forResourcesOfType,
                                             std::string_view inDirectory = {}) const;

    // The nested bundle "name.bundle" ("name" may already end in ".bundle").
    std::shared_ptr<Bundle> bundle(std::string_view named) const;
    // The localisation folder "name.lproj" ("en", "zh-Hans").
    std::shared_ptr<Bundle> localization(std::string_view named) const;

    // An image file by name: "name.png" or with its extension given, preferring
    // the "@<scale>x" variant for `scale`, then the plain file, then other scales.
    struct ImageFile {
        std::filesystem::path path;
        double scale = 1;  // pixels per point of the file found
    };
    std::optional<ImageFile> imagePath(std::string_view named, double scale = 2,
                                       std::string_view inDirectory = {}) const;

    // "Info.json" at the top of the folder; nothing when absent or unreadable.
    std::optional<Value::Object> infoDictionary() const;
    std::optional<Value> object(std::string_view forInfoDictionaryKey) const;
    // The Info dictionary with the entries of the folder's "InfoPlist.json"
    // (a localisation folder's translated names) laid over it; nothing when neither exists.
    std::optional<Value::Object> localizedInfoDictionary() const;
    // "CFBundleIdentifier" when it is text.
    std::optional<std::string> bundleIdentifier() const;

private:
    explicit Bundle(std::filesystem::path path) : path_(std::move(path)) {}
    std::optional<Value::Object> readDictionary(std::string_view fileName) const;

    std::filesystem::path path_;
    mutable std::once_flag infoOnce_;
    mutable std::optional<Value::Object> info_;
};

}  // namespace platform
