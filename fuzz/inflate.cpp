// Inflation of gzip, zlib and raw deflate: any bytes inflate within the cap
// or fail cleanly, and what inflates comes back unchanged through gzip.
#include "fuzz/FuzzSupport.hpp"
#include "platform/foundation/Compression.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kCap = 1u << 20;
    const std::span<const std::uint8_t> input(data, size);
    for (const auto& result :
         {platform::Compression::inflate(input, kCap), platform::Compression::inflateRaw(input, kCap)}) {
        if (!result) {
            FUZZ_CHECK(result.bytes.empty() || result.error != platform::InflateError::None);
            continue;
        }
        FUZZ_CHECK(result.bytes.size() <= kCap);
        const auto again = platform::Compression::inflate(platform::Compression::gzip(result.bytes), kCap);
        FUZZ_CHECK(again.ok() && again.bytes == result.bytes);
    }
    return 0;
}
