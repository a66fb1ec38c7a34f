#include "platform/foundation/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {
namespace {

std::string describe(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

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

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Status AtomicFile::write(const std::filesystem::path& path, std::string_view contents, mode_t mode) {
    const std::filesystem::path folder = path.parent_path();
    std::string temp = (path.string() + ".tmp-XXXXXX");
    // mkstemp creates the file with mode 0600, so a secret is never readable
    // by others, not even for the moment before fchmod.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Status::failure(errno, describe("create temporary file", errno));

    auto fail = [&](const char* what) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Status::failure(err, describe(what, err));
    };
    if (::fchmod(fd, mode) != 0) return fail("set mode");
    if (!writeAll(fd, contents)) return fail("write");
    if (::fsync(fd) != 0) return fail("flush");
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

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno == ENOENT ? std::string() : describe("open", errno);
        return std::nullopt;
    }
    std::string out;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = describe("read", errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (error) error->clear();
    return out;
}

std::optional<std::filesystem::path> AtomicFile::moveAside(const std::filesystem::path& path, std::string_view label,
                                                           std::string* error) {
    const std::string stem =
        path.string() + "." + std::string(label) + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path aside = stem;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace platform
