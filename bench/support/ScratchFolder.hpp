#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace benchsupport {

namespace scratch {

// Every folder this process made, removed however the run ends: a return
// from main or exit() (the static's end), an uncaught throw (the terminate
// handler), or a quick leave (leaveNow). A program left standing never
// reaches its own clean-up, so the folders cannot wait for it. A forked
// child inherits the list but removes none of its parent's.
struct Folders {
    std::mutex lock;
    std::vector<std::pair<pid_t, std::filesystem::path>> made;
    std::terminate_handler before = nullptr;

    void removeAll() noexcept {
        const std::lock_guard<std::mutex> held(lock);
        std::error_code ec;
        for (const auto& [maker, path] : made)
            if (maker == ::getpid()) std::filesystem::remove_all(path, ec);
        made.clear();
    }
    ~Folders() { removeAll(); }
};

inline Folders& folders() {
    static Folders kept;
    return kept;
}

}  // namespace scratch

inline void removeScratchFolders() noexcept { scratch::folders().removeAll(); }

// Ends the process at once (no statics' end, no threads met), its folders gone.
[[noreturn]] inline void leaveNow(int code) {
    std::fflush(nullptr);
    removeScratchFolders();
    std::_Exit(code);
}

// A fresh folder under the temporary directory, removed when the bench
// program ends, so repeated runs leave nothing behind.
inline std::filesystem::path scratchFolder(const std::string& name) {
    auto& folders = scratch::folders();
    static const bool handled = [&] {
        folders.before = std::set_terminate([] {
            removeScratchFolders();
            if (auto before = scratch::folders().before) before();
            std::abort();
        });
        return true;
    }();
    (void)handled;
    std::string pattern = (std::filesystem::temp_directory_path() / ("bench-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder under " + pattern);
    const std::lock_guard<std::mutex> held(folders.lock);
    folders.made.emplace_back(::getpid(), pattern);
    return folders.made.back().second;
}

}  // namespace benchsupport
