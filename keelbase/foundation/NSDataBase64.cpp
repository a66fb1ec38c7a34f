#include "keelbase/foundation/NSDataBase64.hpp"

#include <array>

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Compression.hpp"

namespace Keelbase {

namespace {

constexpr std::int8_t kSkip = -1;

constexpr std::array<std::int8_t, 128> makeDecodeTable() {
    std::array<std::int8_t, 128> table{};
    for (auto& v : table) v = kSkip;
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) table[static_cast<std::size_t>(alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = makeDecodeTable();

}  // namespace

std::optional<std::vector<std::uint8_t>> uncompressZippedData(std::span<const std::uint8_t> data,
                                                              std::size_t outputLimit) {
    if (data.empty()) return std::vector<std::uint8_t>();
    platform::InflateResult result = platform::Compression::inflate(data, outputLimit);
    if (!result) return std::nullopt;
    return std::move(result.bytes);
}

std::optional<std::vector<std::uint8_t>> dataWithBase64EncodedString(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t group = 0;
    int count = 0;
    for (const char c : text) {
        // Bytes beyond ASCII belong to characters the ASCII reading replaces;
        // they are skipped like any other character outside the alphabet.
        const auto byte = static_cast<unsigned char>(c);
        const std::int8_t v = byte < 0x80 ? kDecode[byte] : kSkip;
        if (v == kSkip) continue;
        group = (group << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    if (count == 2) {
        out.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::string> base64EncodedStringWithWrapWidth(std::span<const std::uint8_t> data,
                                                            std::uint64_t wrapWidth) {
    if (data.empty()) return std::nullopt;
    const std::uint64_t width = wrapWidth & ~std::uint64_t{3};
    std::string text = platform::base64::encode(data.data(), data.size(), static_cast<std::size_t>(width));
    // The platform breaks a line only before the next character; a text whose
    // last full group ends a line ends with the break as well.
    const std::uint64_t fullGroupChars = data.size() / 3 * 4;
    if (width > 0 && data.size() % 3 == 0 && fullGroupChars % width == 0) text += "\r\n";
    return text;
}

std::optional<std::string> base64EncodedString(std::span<const std::uint8_t> data) {
    return base64EncodedStringWithWrapWidth(data, 0);
}

}  // namespace Keelbase
