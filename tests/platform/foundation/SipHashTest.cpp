/*
 * Checks the keyed hash against known results and the per-process key for being one shared,
 * non-zero object.
 */
#include "platform/foundation/SipHash.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SipHashTest, MatchesTheReferenceVectors) {
    // Key 00 01 .. 0f, message 00 01 .. (n-1), from the reference implementation.
    const platform::SipHashKey key{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
    // Lengths 7, 8 and 15 sit around the eight-byte words SipHash consumes, so both full words and
    // leftover bytes are exercised.
    const struct {
        std::size_t length;
        std::uint64_t hash;
    } cases[] = {
        {0, 0x726fdb47dd0e0e31ULL}, {1, 0x74f839c593dc67fdULL}, {7, 0xab0200f58b01d137ULL},
        {8, 0x93f5f5799a932462ULL}, {15, 0xa129ca6149be45e5ULL}, {63, 0x958a324ceb064572ULL},
    };
    for (const auto& c : cases) {
        std::string message;
        // Appending by character keeps the leading zero byte, which a C string would end at.
        for (std::size_t i = 0; i < c.length; ++i) message += static_cast<char>(i);
        EXPECT_EQ(platform::sipHash24(key, message), c.hash) << c.length;
    }
}

TEST(SipHashTest, ProcessKeyIsDrawnOnceAndDiffersFromZero) {
    const auto& a = platform::SipHashKey::process();
    const auto& b = platform::SipHashKey::process();
    // Equal addresses show that both calls return the same object, not merely equal keys.
    EXPECT_EQ(&a, &b);
    EXPECT_FALSE(a.k0 == 0 && a.k1 == 0);
}

}  // namespace
