#include <gtest/gtest.h>

#include <cstdio>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

// Every test starts on a fresh virtual clock with an empty main queue, so
// timed behaviour is exact and no work leaks from one test to the next. It
// also gets its own empty data folder, so settings and credentials never
// touch the user's and never carry over between tests, and no window,
// focus or finger outlives its test. Background work a test handed off is
// waited for first, so it cannot run on into the next test.
class VirtualClockListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        platform::RunLoop::reset();
        platform::RunLoop::useVirtualClock(1'700'000'000.0);
        platform::Folders::setDataDirectory(testsupport::makeTempDir("data"));
        platform::UserDefaults::resetStandard();
        platform::CredentialStore::resetStandard();
        platform::TouchDispatcher::reset();
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        if (!platform::DispatchQueue::waitForBackgroundWork(10.0))
            std::fprintf(stderr, "%s.%s left background work running\n", info.test_suite_name(), info.name());
        platform::RunLoop::reset();
        platform::UIApplication::shared().reset();
        if (auto* focused = platform::UIResponder::current()) focused->resignFirstResponder();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::RunLoop::adoptCurrentThread();
    testing::UnitTest::GetInstance()->listeners().Append(new VirtualClockListener);
    return RUN_ALL_TESTS();
}
