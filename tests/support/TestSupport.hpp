#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Real seconds a test waits for a real thread or socket; only a hung test ever waits this long.
inline constexpr double kWait = 10.0;

// A fresh folder under the test program's temporary root, removed at exit.
std::filesystem::path makeTempDir(const std::string& name);

// The source tree's resources folder.
std::filesystem::path resourcesDir();

// The string tables of a language folder ("en", "zh-Hans"): the program's,
// then the contract framework's.
std::vector<std::filesystem::path> languageTables(const std::string& folder);

// The exchange simulator's program, for tests that run it as a process.
std::filesystem::path simulatorPath();

// Runs `setup` at the start of every test, once the test's own application
// context is current: what a suite's every test runs with (the seams the
// program would hand in) goes into that context and ends with the test.
// Call before the tests run (from a static initialiser).
void atEachTestStart(std::function<void()> setup);
// Runs what `atEachTestStart` was given; the shared test main calls it.
void runEachTestStart();

// A loopback port that refuses connections for as long as this lives: the
// port is bound but never listened on, so no test running beside this one
// can take it over (a port freed by a stopped server can be).
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    unsigned short port() const { return port_; }

private:
    int fd_ = -1;
    unsigned short port_ = 0;
};

}  // namespace testsupport
