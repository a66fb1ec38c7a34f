#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "keelbase/foundation/ShortText.hpp"

namespace Tradehall {

// The hash and equality of the maps keyed by pair ("btcusdt"): an apply looks
// up every row's pair each cycle, and the standard hash runs its general byte
// loop for each. A pair's name of up to 16 characters is read in two word
// loads and mixed by one wide multiply; the rest folds 16 characters a step.
// Names are told apart by two word compares.
namespace homesymbol {

inline std::uint64_t word8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline std::uint64_t word4(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

__extension__ typedef unsigned __int128 Wide;

// The high and low halves of the 128-bit product, folded.
inline std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
    const auto product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

inline constexpr std::uint64_t kOdd1 = 0xa0761d6478bd642fULL;
inline constexpr std::uint64_t kOdd2 = 0xe7037ed1a0b428dbULL;
inline constexpr std::uint64_t kOdd3 = 0x8ebc6af09c88c6e3ULL;

}  // namespace homesymbol

struct EXHomeSymbolHash {
    using is_transparent = void;
    // Not noexcept on purpose: the standard table then keeps each pair's hash
    // beside it and walks a bucket by those, instead of hashing every pair it
    // passes again.
    std::size_t operator()(std::string_view text) const {
        using namespace homesymbol;
        const char* p = text.data();
        const std::size_t size = text.size();
        std::uint64_t seed = kOdd3 ^ size;
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        const char* const end = p + size;
        if (size > 16) {
            for (std::size_t left = size; left > 16; left -= 16, p += 16) {
                seed = fold(word8(p) ^ kOdd1, word8(p + 8) ^ seed);
            }
            // The last 16 characters, overlapping what the steps read.
            a = word8(end - 16);
            b = word8(end - 8);
        } else if (size >= 8) {
            // Overlapping loads cover a length that is no multiple of eight.
            a = word8(p);
            b = word8(end - 8);
        } else if (size >= 4) {
            a = word4(p);
            b = word4(p + size - 4);
        } else if (size > 0) {
            const auto at = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
            a = at(0) << 16 | at(size >> 1) << 8 | at(size - 1);
        }
        return static_cast<std::size_t>(fold(a ^ kOdd1, b ^ seed ^ kOdd2));
    }
};

struct EXHomeSymbolEqual {
    using is_transparent = void;
    bool operator()(std::string_view x, std::string_view y) const noexcept { return Keelbase::sameShortText(x, y); }
};

}  // namespace Tradehall
