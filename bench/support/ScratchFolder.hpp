#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace benchsupport {

// A fresh folder under the temporary directory, removed when the bench
// program ends, so repeated runs leave nothing behind.
inline std::filesystem::path scratchFolder(const std::string& name) {
    struct Folders {
        std::vector<std::filesystem::path> made;
        ~Folders() {
            std::error_code ec;
            for (const auto& path : made) std::filesystem::remove_all(path, ec);
        }
    };
    static Folders folders;
    std::string pattern = (std::filesystem::temp_directory_path() / ("bench-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder under " + pattern);
    folders.made.emplace_back(pattern);
    return folders.made.back();
}

}  // namespace benchsupport
