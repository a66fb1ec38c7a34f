#pragma once

#include <string>
#include <vector>

#include "tests/journeys/ScreenAudit.hpp"

namespace journey {

// What the exchange answered the loads of a screen with.
enum class LoadsAnswered {
    // Replies came, however hostile their figures.
    withReplies,
    // No reply was one: no JSON, cut off, nested past reading.
    never,
};

// What no screen that loads may show, whatever its loads met, one line per
// problem: a list with no row, no placeholder and no failed load with its
// retry over it; a button with nothing on it; a page with nothing below its
// bar; and, when no load was answered, "No records" (only the exchange can
// say a list has none). Empty when the screen is sound.
std::vector<std::string> loadedScreenProblems(const ShownScreen& screen, LoadsAnswered answered);

}  // namespace journey
