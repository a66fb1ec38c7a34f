#pragma once

namespace rx {

// The element of streams that only say "it happened" (taps, triggers).
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace rx
