#pragma once

#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Status.hpp"

namespace platform {

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
public:
    // Writes `contents` to a temporary file beside `path`, flushes it to the
    // disk, renames it over `path` and flushes the folder, so that after a
    // crash at any moment `path` holds either the old or the new contents.
    // The new file gets `mode` whatever the umask. On failure `path` is
    // untouched and the status says what failed, without the contents.
    static Status write(const std::filesystem::path& path, std::string_view contents, mode_t mode = 0644);

    // Files read whole are settings, caches and resources; none comes near this.
    static constexpr std::size_t kDefaultReadLimit = 64u * 1024u * 1024u;

    struct ReadOptions {
        std::size_t maxBytes = kDefaultReadLimit;
        // When set, a file with other permission bits is given these, through
        // the open file, before it is read; `modeChanged` (when given) says so.
        std::optional<mode_t> mode;
        bool* modeChanged = nullptr;
    };

    // The whole file; nothing when it is missing or unreadable (`error` says why;
    // a missing file leaves `error` empty). A symbolic link is not followed and
    // anything but a regular file (a folder, a device, a pipe) is refused
    // without waiting on it, as is a file larger than `maxBytes`.
    static std::optional<std::string> read(const std::filesystem::path& path, std::string* error,
                                           const ReadOptions& options);
    static std::optional<std::string> read(const std::filesystem::path& path, std::string* error = nullptr);

    // Removes the temporary files that writes of `path` left behind when the
    // program died between creating and renaming them ("<name>.tmp-XXXXXX"
    // beside it, regular files only); nothing else in the folder is touched.
    // Call it when the file's owner opens it, before any write of its own.
    // Returns how many went.
    static std::size_t removeStaleTemporaries(const std::filesystem::path& path);

    // Renames a file that cannot be used to "<path>.<label>-<seconds>" (with a
    // counter when that name is taken), keeping it to be looked at later. Returns the
    // new name, or nothing with `error` set.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string_view label,
                                                          std::string* error = nullptr);
};

}  // namespace platform
