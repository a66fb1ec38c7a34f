/*
 * Gives the system clock's time as whole milliseconds since its epoch.
 */
#include "exchange-sim/Clock.hpp"

#include <chrono>

namespace ExchangeSim {

std::int64_t clockMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ExchangeSim
