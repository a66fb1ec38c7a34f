/*
 * Replaces, reads and tidies whole files through POSIX calls, so that each step can be checked and
 * reported. A write goes to a temporary file beside the target and takes its name only once the
 * data is flushed. A read opens first and then judges the open descriptor, not the path. Two
 * helpers deal with what goes wrong: one removes temporaries left by interrupted writes, the other
 * renames an unusable file out of the way.
 */
#include "platform/foundation/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace platform {
namespace {

std::string describe(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

// write() may take only part of the data, so the rest is offered again until none is left; a
// signal that interrupts the call just repeats it. On false, errno still holds the reason for the
// caller.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Best effort: a folder that cannot be opened or flushed is not reported, as the rename has
// already happened. An empty folder means the path had no folder part, so the current one is used.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Status AtomicFile::write(const std::filesystem::path& path, std::string_view contents, mode_t mode) {
    const std::filesystem::path folder = path.parent_path();
    // Placed in the target's own folder because rename() cannot cross file systems. mkostemp
    // overwrites the six X in this string with the name it chose.
    std::string temp = (path.string() + ".tmp-XXXXXX");
    // mkstemp creates the file with mode 0600, so a secret is never readable
    // by others, not even for the moment before fchmod.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Status::failure(errno, describe("create temporary file", errno));

    auto fail = [&](const char* what) {
        // Taken first, since close and unlink may set errno themselves.
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Status::failure(err, describe(what, err));
    };
    if (::fchmod(fd, mode) != 0) return fail("set mode");
    if (!writeAll(fd, contents)) return fail("write");
    // Must come before the rename; otherwise a crash could leave the new name pointing at data
    // that never reached the disk.
    if (::fsync(fd) != 0) return fail("flush");
    // Does not go through `fail`, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Status::failure(err, describe("close", err));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Status::failure(err, describe("rename", err));
    }
    // The rename itself must reach the disk, or a crash could bring back the old name.
    syncFolder(folder);
    return {};
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string* error,
                                            const ReadOptions& options) {
    // Non-blocking, so opening a pipe put in the file's place returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (error) {
            if (errno == ENOENT) {
                error->clear();
            } else if (errno == ELOOP) {
                *error = "open: a symbolic link, not followed";
            } else {
                *error = describe("open", errno);
            }
        }
        return std::nullopt;
    }
    const auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        ::close(fd);
        return std::nullopt;
    };
    // Asks the open descriptor, so the type, size and mode belong to the very file read below,
    // even if the path is renamed meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(describe("stat", errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if (static_cast<std::uint64_t>(st.st_size) > options.maxBytes) {
        return fail("larger than " + std::to_string(options.maxBytes) + " bytes");
    }
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644
    // becomes 0644, which differs from a wanted 0600 and leads to the fchmod.
    if (options.mode && (st.st_mode & 07777) != *options.mode) {
        if (::fchmod(fd, *options.mode) != 0) return fail(describe("set mode", errno));
        if (options.modeChanged) *options.modeChanged = true;
    }
    std::string out;
    // The size is only a hint for the allocation; the loop reads until read() returns 0, so a file
    // that shrinks or grows is still handled.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(describe("read", errno));
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same cap.
        if (out.size() + static_cast<std::size_t>(n) > options.maxBytes) {
            return fail("larger than " + std::to_string(options.maxBytes) + " bytes");
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Clears any message the caller's string held before, so that an old one is not taken for a
    // failure of this read.
    if (error) error->clear();
    return out;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string* error) {
    return read(path, error, ReadOptions{});
}

// A temporary of a write still in progress has the same form of name and would be removed too,
// which is why this has to run before the owner writes.
std::size_t AtomicFile::removeStaleTemporaries(const std::filesystem::path& path) {
    // The name mkostemp gives: the prefix and six letters or digits.
    const std::string prefix = path.filename().string() + ".tmp-";
    const auto isTemporaryName = [&prefix](const std::string& name) {
        // For "a.json" the prefix "a.json.tmp-" has 11 characters, so only names of exactly 17 go
        // on to the check of the last six.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
        for (std::size_t i = prefix.size(); i < name.size(); ++i) {
            // isalnum is undefined for negative values, which a plain char may hold.
            const unsigned char c = static_cast<unsigned char>(name[i]);
            if (!std::isalnum(c)) return false;
        }
        return true;
    };
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return 0;
    std::size_t removed = 0;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const auto& entry = *it;
        if (!isTemporaryName(entry.path().filename().string())) continue;
        std::error_code typeError;
        // A link or anything else under that name is not one of ours.
        if (entry.symlink_status(typeError).type() != std::filesystem::file_type::regular) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0) syncFolder(folder);
    return removed;
}

std::optional<std::filesystem::path> AtomicFile::moveAside(const std::filesystem::path& path, std::string_view label,
                                                           std::string* error) {
    // With label "bad" at second 1000, "a.db" becomes "a.db.bad-1000", then "a.db.bad-1000-2" if
    // that exists, and so on.
    const std::string stem =
        path.string() + "." + std::string(label) + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path aside = stem;
    std::error_code ec;
    // An exists() that fails returns false and ends the loop; the rename then sets `ec` anew and
    // decides the outcome.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace platform
