#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

enum class InflateError {
    None,
    Malformed,  // not a stream of the expected kind, or corrupt
    Truncated,  // the input ends before the stream does
    TooLarge,   // the output would pass the cap; the input counts as malformed
};

struct InflateResult {
    std::vector<std::uint8_t> bytes;
    InflateError error = InflateError::None;

    bool ok() const { return error == InflateError::None; }
    explicit operator bool() const { return ok(); }
};

// zlib-backed compression. Only the first stream of the input is read;
// bytes after its end are ignored. Empty input inflates to empty output.
class Compression {
public:
    // Compressed frames and downloads never inflate past this by default.
    static constexpr std::size_t kDefaultOutputLimit = 32u * 1024u * 1024u;

    // A gzip or zlib stream, told apart by its header; raw deflate is refused.
    static InflateResult inflate(std::span<const std::uint8_t> input, std::size_t outputLimit = kDefaultOutputLimit);
    static InflateResult inflate(std::string_view input, std::size_t outputLimit = kDefaultOutputLimit);
    // The same into `out`, reusing its room (a stream's frame after frame);
    // on an error `out` holds nothing of use.
    static InflateError inflate(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out,
                                std::size_t outputLimit = kDefaultOutputLimit);
    // Headerless deflate data.
    static InflateResult inflateRaw(std::span<const std::uint8_t> input, std::size_t outputLimit = kDefaultOutputLimit);
    static InflateResult inflateRaw(std::string_view input, std::size_t outputLimit = kDefaultOutputLimit);

    // Level -1 is zlib's default, 0 stores, 9 is smallest.
    static std::vector<std::uint8_t> gzip(std::span<const std::uint8_t> input, int level = -1);
    static std::vector<std::uint8_t> gzip(std::string_view input, int level = -1);
    static std::vector<std::uint8_t> zlib(std::span<const std::uint8_t> input, int level = -1);
    static std::vector<std::uint8_t> zlib(std::string_view input, int level = -1);
    static std::vector<std::uint8_t> deflateRaw(std::span<const std::uint8_t> input, int level = -1);
};

}  // namespace platform
