#pragma once

#include "platform/core/AppContext.hpp"
#include "tests/support/TestSupport.hpp"

namespace testsupport {

// The program started again inside a test: an application context of its
// own with the suite's per-test set-up, standing in front of the test's
// until it ends. Nothing the run before made in memory reaches it; what it
// wrote to disk does.
class FreshRun {
public:
    FreshRun() { runEachTestStart(); }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

private:
    platform::AppContext context_;
};

}  // namespace testsupport
