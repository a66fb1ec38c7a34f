#include <gtest/gtest.h>

#include <optional>

#include "platform/host/FreedMemory.hpp"

using platform::FreedMemoryReturn;

namespace {

// The return waits for a rest after the last input, comes once per rest and
// never while input keeps coming: trimming on every wake would cost the idle
// program, trimming mid-gesture a tap.
TEST(FreedMemoryReturnTest, OncePerRestAfterTheLastInput) {
    constexpr double rest = FreedMemoryReturn::kRest;
    FreedMemoryReturn freed;
    EXPECT_FALSE(freed.dueIn(0).has_value()) << "nothing is due before any input";
    EXPECT_FALSE(freed.takeDue(100));

    freed.input(10);
    EXPECT_DOUBLE_EQ(*freed.dueIn(10.5), rest - 0.5);
    EXPECT_FALSE(freed.takeDue(10 + rest / 2));
    // Input keeps coming: the rest starts again from each one.
    freed.input(11);
    EXPECT_FALSE(freed.takeDue(10 + rest + 0.1));
    EXPECT_TRUE(freed.takeDue(11 + rest));
    EXPECT_FALSE(freed.takeDue(11 + rest + 0.1)) << "once per rest";
    EXPECT_FALSE(freed.dueIn(20).has_value()) << "the idle program waits for nothing";

    freed.input(30);
    EXPECT_DOUBLE_EQ(*freed.dueIn(40), 0) << "a rest already over is due at once";
    EXPECT_TRUE(freed.takeDue(40));
}

}  // namespace
