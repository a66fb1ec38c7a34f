#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Keelbase {

// Copies and compares of short texts (a pair's name, a price, a fiat value)
// in two overlapping word moves, where setting up the library call costs
// more than the bytes: a live pass makes several a row. Texts past 24 bytes
// take the library call. Always in line, or the call they save is back.
[[gnu::always_inline]] inline void copyShortText(char* to, const char* from, std::size_t size) {
    const auto move = [&](auto word) {
        std::memcpy(&word, from, sizeof word);
        std::memcpy(to, &word, sizeof word);
        std::memcpy(&word, from + size - sizeof word, sizeof word);
        std::memcpy(to + size - sizeof word, &word, sizeof word);
    };
    if (size >= 8 && size <= 16) {
        move(std::uint64_t{});
    } else if (size > 16 && size <= 24) {
        move(std::uint64_t{});
        std::uint64_t middle;
        std::memcpy(&middle, from + 8, sizeof middle);
        std::memcpy(to + 8, &middle, sizeof middle);
    } else if (size >= 4 && size < 8) {
        move(std::uint32_t{});
    } else if (size >= 2 && size < 4) {
        move(std::uint16_t{});
    } else if (size == 1) {
        *to = *from;
    } else if (size > 24) {
        std::memcpy(to, from, size);
    }
}

[[gnu::always_inline]] inline bool sameShortText(std::string_view x, std::string_view y) {
    const std::size_t size = x.size();
    if (size != y.size()) return false;
    const char* p = x.data();
    const char* q = y.data();
    const auto differ = [&](auto word) {
        using Word = decltype(word);
        Word a, b, c, d;
        std::memcpy(&a, p, sizeof a);
        std::memcpy(&b, q, sizeof b);
        std::memcpy(&c, p + size - sizeof c, sizeof c);
        std::memcpy(&d, q + size - sizeof d, sizeof d);
        return ((a ^ b) | (c ^ d)) != 0;
    };
    if (size >= 8 && size <= 16) return !differ(std::uint64_t{});
    if (size > 16 && size <= 24) {
        std::uint64_t a, b;
        std::memcpy(&a, p + 8, sizeof a);
        std::memcpy(&b, q + 8, sizeof b);
        return a == b && !differ(std::uint64_t{});
    }
    if (size >= 4 && size < 8) return !differ(std::uint32_t{});
    if (size >= 2 && size < 4) return !differ(std::uint16_t{});
    if (size == 1) return *p == *q;
    return size == 0 || std::memcmp(p, q, size) == 0;
}

// Writes `text` over `out` in out's own room. A figure mostly keeps its
// length from one update to the next, and then no call is made.
[[gnu::always_inline]] inline void writeShortText(std::string& out, std::string_view text) {
    if (out.size() != text.size() || text.size() > 24) [[unlikely]] {
        out.assign(text.data(), text.size());
        return;
    }
    copyShortText(out.data(), text.data(), text.size());
}

}  // namespace Keelbase
