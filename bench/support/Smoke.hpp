#pragma once

#include <cstdint>
#include <cstdlib>

namespace benchsupport {

// Set in the smoke run, which runs every benchmark once, untimed, to show it
// runs to its end: a benchmark that stops before measuring fails the suite.
inline bool smokeRun() {
    static const bool on = std::getenv("BENCH_SMOKE") != nullptr;
    return on;
}

// `n` rounds, or one in the smoke run.
inline std::int64_t rounds(std::int64_t n) { return smokeRun() ? 1 : n; }

}  // namespace benchsupport
