#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the test program's temporary root, removed at exit.
std::filesystem::path makeTempDir(const std::string& name);

// The source tree's resources folder.
std::filesystem::path resourcesDir();

// The exchange simulator's program, for tests that run it as a process.
std::filesystem::path simulatorPath();

}  // namespace testsupport
