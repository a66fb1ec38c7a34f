#pragma once

#include <filesystem>

namespace platform {

// Where the program keeps its files. Everything lives under one data folder,
// `$XDG_DATA_HOME/tradehall` (or `~/.local/share/tradehall`), unless the host
// moves it with `--data-dir` or a test points it at a temporary folder.
// Each accessor creates its folder on first use (mode 0700). Safe from any thread.
class Folders {
public:
    // Settings, the credential store and the disk cache.
    static std::filesystem::path dataDirectory();
    // The documents folder ("Documents" inside the data folder).
    static std::filesystem::path documentsDirectory();
    // Files that may be deleted to free space ("Caches").
    static std::filesystem::path cachesDirectory();
    // Short-lived files ("tmp").
    static std::filesystem::path temporaryDirectory();

    // Moves the data folder; an empty path returns to the default. Settings
    // and credentials already opened keep their files until reset.
    static void setDataDirectory(std::filesystem::path path);

    // The default data folder from the environment, not created.
    static std::filesystem::path defaultDataDirectory();
};

}  // namespace platform
