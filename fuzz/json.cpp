// The JSON parser and serialiser: any bytes parse or fail cleanly, and what
// parses writes back as text that reads as the same value and writes the same.
// Read with bounds on its lists, what parses whole parses too, and bounds
// past every list give the whole value.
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
    const std::string whole = platform::json::serialize(*value);
    for (const std::string_view under : {std::string_view("data"), std::string_view()}) {
        const auto bounded = platform::json::parse(fuzzsupport::text(data, size), {under, 2, 3});
        FUZZ_CHECK(bounded.has_value());
        const auto roomy = platform::json::parse(fuzzsupport::text(data, size), {under, size + 1, size + 1});
        FUZZ_CHECK(roomy.has_value() && platform::json::serialize(*roomy) == whole);
    }
    return 0;
}
