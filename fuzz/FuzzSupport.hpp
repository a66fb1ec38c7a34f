#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// What every target shares: a bytes-to-text view and a check that stops the
// run the way a crash would, so libFuzzer keeps the input.
namespace fuzzsupport {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void broken(const char* what) {
    __builtin_printf("fuzz check failed: %s\n", what);
    std::abort();
}

#define FUZZ_CHECK(condition)                              \
    do {                                                   \
        if (!(condition)) fuzzsupport::broken(#condition); \
    } while (0)

}  // namespace fuzzsupport
