#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"

namespace {

// Every test starts on a fresh virtual clock with an empty main queue, so
// timed behaviour is exact and no work leaks from one test to the next.
class VirtualClockListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        platform::RunLoop::reset();
        platform::RunLoop::useVirtualClock(1'700'000'000.0);
    }
    void OnTestEnd(const testing::TestInfo&) override { platform::RunLoop::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::RunLoop::adoptCurrentThread();
    testing::UnitTest::GetInstance()->listeners().Append(new VirtualClockListener);
    return RUN_ALL_TESTS();
}
