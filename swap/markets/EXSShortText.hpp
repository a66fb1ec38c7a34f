#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Swap {

// Ticker figures are a few characters: they are copied and compared here by
// a few word moves, where a library call costs more than the bytes.
constexpr std::size_t kShortTextRoom = 24;

// Copies `size` bytes (at most 24) by words, overlapping at the end.
[[gnu::always_inline]] inline void exsCopyShort(char* to, const char* from, std::size_t size) {
    const auto move = [&]<typename Word>(Word, std::size_t at) {
        Word word;
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(to + at, &word, sizeof word);
    };
    if (size >= 8) {
        move(std::uint64_t{}, 0);
        if (size > 16) move(std::uint64_t{}, 8);
        move(std::uint64_t{}, size - 8);
    } else if (size >= 4) {
        move(std::uint32_t{}, 0);
        move(std::uint32_t{}, size - 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

// Whether two texts are equal.
[[gnu::always_inline]] inline bool exsSameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size > kShortTextRoom) [[unlikely]]
        return a == b;
    const auto word = [&]<typename Word>(Word, std::size_t at) {
        Word x, y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        return x == y;
    };
    if (size >= 8)
        return word(std::uint64_t{}, 0) && (size <= 16 || word(std::uint64_t{}, 8)) && word(std::uint64_t{}, size - 8);
    if (size >= 4) return word(std::uint32_t{}, 0) && word(std::uint32_t{}, size - 4);
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Writes `text` over `out` in out's own room. A figure mostly keeps its
// length from one ticker to the next, and then no call is made.
[[gnu::always_inline]] inline void exsWriteText(std::string& out, std::string_view text) {
    if (out.size() != text.size() || text.size() > kShortTextRoom) [[unlikely]] {
        out.assign(text.data(), text.size());
        return;
    }
    exsCopyShort(out.data(), text.data(), text.size());
}

}  // namespace Swap
