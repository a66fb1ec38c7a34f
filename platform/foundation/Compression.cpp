#include "platform/foundation/Compression.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform {
namespace {

constexpr int kAutoHeader = 15 + 32;  // 32 KiB window, gzip or zlib header detected
constexpr int kRaw = -15;
constexpr int kZlib = 15;
constexpr int kGzip = 15 + 16;

// Inflates into `out`, whose room it keeps and reuses; `out` holds the
// whole output only when no error comes back.
InflateError inflateInto(std::span<const std::uint8_t> input, std::size_t limit, int windowBits,
                         std::vector<std::uint8_t>& out) {
    out.clear();
    if (input.empty()) return InflateError::None;
    // zlib counts in 32-bit units; larger inputs are not frames we handle.
    if (input.size() > UINT_MAX) return InflateError::TooLarge;

    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return InflateError::Malformed;
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    // Grow geometrically from 1.5 times the input; never past the cap plus
    // one byte, which is enough to tell that the cap was crossed.
    const std::size_t hardEnd = limit == SIZE_MAX ? limit : limit + 1;
    out.resize(std::min(hardEnd, input.size() + input.size() / 2 + 64));
    std::size_t produced = 0;
    int status = Z_OK;
    while (true) {
        if (produced == out.size()) {
            if (out.size() >= hardEnd) break;
            out.resize(std::min(hardEnd, out.size() * 2));
        }
        const std::size_t room = std::min<std::size_t>(out.size() - produced, UINT_MAX);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        status = ::inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (status == Z_STREAM_END) break;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // input ran out mid-stream
        if (status != Z_OK && status != Z_BUF_ERROR) break;
    }
    inflateEnd(&stream);

    if (produced > limit) return InflateError::TooLarge;
    if (status == Z_STREAM_END) {
        out.resize(produced);
        return InflateError::None;
    }
    if ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_in == 0) return InflateError::Truncated;
    return InflateError::Malformed;
}

InflateResult inflateWith(std::span<const std::uint8_t> input, std::size_t limit, int windowBits) {
    InflateResult result;
    result.error = inflateInto(input, limit, windowBits, result.bytes);
    if (!result.ok()) result.bytes = {};
    return result;
}

std::vector<std::uint8_t> deflateWith(std::span<const std::uint8_t> input, int level, int windowBits) {
    if (level < -1 || level > 9) level = Z_DEFAULT_COMPRESSION;
    if (input.size() > UINT_MAX) return {};
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return {};
    out.resize(produced);
    return out;
}

}  // namespace

InflateResult Compression::inflate(std::span<const std::uint8_t> input, std::size_t outputLimit) {
    return inflateWith(input, outputLimit, kAutoHeader);
}

InflateError Compression::inflate(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out,
                                  std::size_t outputLimit) {
    return inflateInto(input, outputLimit, kAutoHeader, out);
}

InflateResult Compression::inflate(std::string_view input, std::size_t outputLimit) {
    return inflate(strings::asBytes(input), outputLimit);
}

InflateResult Compression::inflateRaw(std::span<const std::uint8_t> input, std::size_t outputLimit) {
    return inflateWith(input, outputLimit, kRaw);
}

InflateResult Compression::inflateRaw(std::string_view input, std::size_t outputLimit) {
    return inflateRaw(strings::asBytes(input), outputLimit);
}

std::vector<std::uint8_t> Compression::gzip(std::span<const std::uint8_t> input, int level) {
    return deflateWith(input, level, kGzip);
}

std::vector<std::uint8_t> Compression::gzip(std::string_view input, int level) {
    return gzip(strings::asBytes(input), level);
}

std::vector<std::uint8_t> Compression::zlib(std::span<const std::uint8_t> input, int level) {
    return deflateWith(input, level, kZlib);
}

std::vector<std::uint8_t> Compression::zlib(std::string_view input, int level) {
    return zlib(strings::asBytes(input), level);
}

std::vector<std::uint8_t> Compression::deflateRaw(std::span<const std::uint8_t> input, int level) {
    return deflateWith(input, level, kRaw);
}

}  // namespace platform
