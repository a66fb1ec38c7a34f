#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// SipHash-2-4: a keyed hash for tables filled from outside input, so a sender
// who does not know the key cannot make its keys collide.
struct SipHashKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;

    // A key drawn once per process from the system's random source.
    static const SipHashKey& process();
};

std::uint64_t sipHash24(const SipHashKey& key, std::string_view data);

}  // namespace platform
