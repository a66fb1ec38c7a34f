/*
 * Computes a 64-bit keyed hash of a byte string. The key is mixed into four state words, the input
 * is absorbed eight bytes at a time, a last word carries the leftover bytes and the length, and
 * four closing rounds precede the folding of the state into one number. Equal input gives equal
 * results only under the same key.
 */
#include "platform/foundation/SipHash.hpp"

#include <random>

namespace platform {
namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int b) {
    // `b` must stay within 1 to 63: at 0 the right shift would be by 64, which is undefined.
    return (x << b) | (x >> (64 - b));
}

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
    void compress(std::uint64_t m) {
        v3 ^= m;
        round();
        round();
        v0 ^= m;
    }
};

std::uint64_t readLittle64(const unsigned char* p) {
    std::uint64_t m = 0;
    // Starting at p[7] leaves p[0] in the lowest byte, so the result is the same on any host byte
    // order, and `p` needs no alignment.
    for (int i = 7; i >= 0; --i) m = (m << 8) | p[i];
    return m;
}

}  // namespace

const SipHashKey& SipHashKey::process() {
    // A local static is initialised once even when threads race here. The key differs between
    // runs, so hashes made with it must not be stored or sent elsewhere.
    static const SipHashKey key = [] {
        std::random_device device;
        const auto draw = [&] { return (std::uint64_t(device()) << 32) ^ device(); };
        return SipHashKey{draw(), draw()};
    }();
    return key;
}

std::uint64_t sipHash24(const SipHashKey& key, std::string_view data) {
    SipState s{key.k0 ^ 0x736f6d6570736575ULL, key.k1 ^ 0x646f72616e646f6dULL, key.k0 ^ 0x6c7967656e657261ULL,
               key.k1 ^ 0x7465646279746573ULL};
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t whole = data.size() & ~std::size_t(7);
    for (std::size_t i = 0; i < whole; i += 8) s.compress(readLittle64(p + i));
    // For 11 bytes, `whole` is 8, the three leftover bytes fill bits 0 to 23 and the length 0x0b
    // sits in the top byte. This word is absorbed even when nothing is left over, so the length
    // always counts.
    std::uint64_t last = std::uint64_t(data.size() & 0xff) << 56;
    for (std::size_t i = whole; i < data.size(); ++i) last |= std::uint64_t(p[i]) << (8 * (i - whole));
    s.compress(last);
    s.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace platform
