// The JSON parser and serialiser: any bytes parse or fail cleanly, and what
// parses writes back as text that reads as the same value and writes the same.
#include "platform/foundation/Json.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto value = platform::json::parse(fuzzsupport::text(data, size), &error);
    if (!value) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    for (const bool pretty : {false, true}) {
        const std::string written = platform::json::serialize(*value, {.pretty = pretty});
        const auto again = platform::json::parse(written);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(platform::json::serialize(*again, {.pretty = pretty}) == written);
    }
    FUZZ_CHECK(platform::json::nestingDepth(*value) <= platform::json::kMaxDepth);
    return 0;
}
