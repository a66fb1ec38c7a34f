/*
 * Gives tests their places on disk and a port that refuses connections. Folders from `makeTempDir`
 * sit under one root per process, made at first use and removed when the process exits normally.
 * Environment variables can name the resources and the simulator.
 */
#include "tests/support/TestSupport.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdlib>
#include <random>

namespace testsupport {
namespace {

struct TempRoot {
    std::filesystem::path path;
    TempRoot() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("tradehall-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempRoot() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

TempRoot& tempRoot() {
    static TempRoot root;
    return root;
}

}  // namespace

std::filesystem::path makeTempDir(const std::string& name) {
    static int counter = 0;
    // One counter serves all names: "data" then "logs" give "data-1" and "logs-2".
    auto dir = tempRoot().path / (name + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path resourcesDir() {
    if (const char* env = std::getenv("TRADEHALL_RESOURCES")) return env;
    return TRADEHALL_TEST_RESOURCES;
}

// Bound but never listening, the socket keeps the port taken while connections to it are refused.
RefusingPort::RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t length = sizeof addr;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length) == 0) {
        port_ = ntohs(addr.sin_port);
    }
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path simulatorPath() {
    if (const char* env = std::getenv("TRADEHALL_SIM")) return env;
    // An empty path tells the caller that no simulator was named.
    return {};
}

}  // namespace testsupport
