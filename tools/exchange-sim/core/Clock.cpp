#include "exchange-sim/core/Clock.hpp"

#include <chrono>

#include "exchange-sim/core/LocalHost.hpp"

namespace ExchangeSim {

std::int64_t clockMillis() {
    // A host of its own clock dates everything on it, so a test's records
    // fall on its virtual day as the program's own do.
    if (auto host = localHost()) return host->wallMillis();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ExchangeSim
