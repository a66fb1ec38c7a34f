/*
 * Checks two rectangles number by number with EXPECT_NEAR, which records a failure and lets the
 * test go on, so one call can report up to four.
 */
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/graphics/Geometry.hpp"

namespace testsupport {

// Each of the four numbers within `tolerance`; `what` names the case in a failure.
inline void expectRectNear(const platform::CGRect& got, const platform::CGRect& want, std::string_view what,
                           double tolerance) {
    EXPECT_NEAR(got.origin.x, want.origin.x, tolerance) << what;
    EXPECT_NEAR(got.origin.y, want.origin.y, tolerance) << what;
    EXPECT_NEAR(got.size.width, want.size.width, tolerance) << what;
    EXPECT_NEAR(got.size.height, want.size.height, tolerance) << what;
}

// With no third argument, or with text there, the tolerance is 1e-6: 10 against 10.0000005 passes,
// 10.00001 fails.
inline void expectRectNear(const platform::CGRect& got, const platform::CGRect& want, std::string_view what = "") {
    expectRectNear(got, want, what, 1e-6);
}

inline void expectRectNear(const platform::CGRect& got, const platform::CGRect& want, double tolerance) {
    expectRectNear(got, want, "", tolerance);
}

}  // namespace testsupport
