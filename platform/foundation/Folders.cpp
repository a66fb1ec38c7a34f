/*
 * Resolves the data folder and the folders inside it, creating them when asked for. The override
 * lives in one State behind a mutex; while it is empty, dataDirectory falls back to the
 * environment. The other accessors start from dataDirectory, so a new override takes effect at
 * their next call.
 */
#include "platform/foundation/Folders.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <mutex>

#include "platform/core/Log.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/foundation/ProgramName.hpp"

namespace platform {
namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path dataDirectory;  // empty: the default
};

State& state() {
    static NoDestructor<State> instance;
    return *instance;
}

std::filesystem::path homeDirectory() {
    // An empty HOME counts as unset, and the password database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// Creates the folder and its parents, private to the user; failures are
// logged and left to the first file operation to report.
std::filesystem::path ensure(std::filesystem::path path) {
    std::error_code ec;
    // A folder that already exists is returned as it is, its mode untouched.
    if (std::filesystem::is_directory(path, ec)) return path;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        log(LogLevel::Error, "cannot create folder " + path.string() + ": " + ec.message());
        return path;
    }
    ::chmod(path.c_str(), 0700);
    return path;
}

}  // namespace

std::filesystem::path Folders::defaultDataDirectory() {
    // XDG says relative values are to be ignored.
    const std::string name = programName().id;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / name;
    }
    const auto home = homeDirectory();
    if (!home.empty()) return home / ".local" / "share" / name;
    // Without a home, the user id in the name keeps users of a shared temporary folder apart: uid
    // 1000 gives a name ending in "-1000".
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getuid()));
}

std::filesystem::path Folders::dataDirectory() {
    std::filesystem::path chosen;
    {
        // Copied under the lock, which is released before ensure touches the file system.
        State& s = state();
        std::lock_guard lock(s.mutex);
        chosen = s.dataDirectory;
    }
    return ensure(chosen.empty() ? defaultDataDirectory() : chosen);
}

std::filesystem::path Folders::documentsDirectory() {
    return ensure(dataDirectory() / "Documents");
}

std::filesystem::path Folders::cachesDirectory() {
    return ensure(dataDirectory() / "Caches");
}

std::filesystem::path Folders::temporaryDirectory() {
    return ensure(dataDirectory() / "tmp");
}

void Folders::setDataDirectory(std::filesystem::path path) {
    // Made absolute now, so that a later change of working directory does not move the folder.
    if (!path.empty()) {
        std::error_code ec;
        auto absolute = std::filesystem::absolute(path, ec);
        if (!ec) path = absolute;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.dataDirectory = std::move(path);
}

}  // namespace platform
