#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte-buffer conversions on the busiest paths: every compressed stream
// frame is inflated here, and base64 converts bytes to and from text.
namespace Keelbase {

// Inflates a zlib- or gzip-wrapped buffer (the header decides). Only the
// first stream is read. An empty buffer comes back empty; a truncated,
// corrupt or headerless stream, or one that would inflate past the limit
// (32 MiB unless given), gives nothing, and the caller drops the frame.
std::optional<std::vector<std::uint8_t>> uncompressZippedData(std::span<const std::uint8_t> data,
                                                              std::size_t outputLimit = 32u * 1024u * 1024u);

// Lenient base64 reading: every character outside the standard alphabet
// ("=", blanks, line breaks, "-", "_" ...) is skipped. Nothing when no byte results.
std::optional<std::vector<std::uint8_t>> dataWithBase64EncodedString(std::string_view text);

// Standard base64 with "=" padding. A width (brought down to a multiple of 4;
// below 4 none) breaks the text with CR LF after every full line, also after
// a last full line. Nothing for empty data.
std::optional<std::string> base64EncodedStringWithWrapWidth(std::span<const std::uint8_t> data,
                                                            std::uint64_t wrapWidth);
std::optional<std::string> base64EncodedString(std::span<const std::uint8_t> data);

}  // namespace Keelbase
