#include "tests/support/TestSupport.hpp"

#include <cstdlib>
#include <random>
#include <unistd.h>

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
    auto dir = tempRoot().path / (name + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path resourcesDir() {
    if (const char* env = std::getenv("TRADEHALL_RESOURCES")) return env;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources";
}

std::filesystem::path simulatorPath() {
    if (const char* env = std::getenv("TRADEHALL_SIM")) return env;
    return {};
}

}  // namespace testsupport
