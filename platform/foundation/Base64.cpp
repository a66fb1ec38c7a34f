/*
 * Converts between bytes and base64 text. Encoding takes three bytes at a time as four 6-bit
 * indexes into the alphabet; decoding looks each character up in a reverse table and collects bits
 * until a byte is full.
 */
#include "platform/foundation/Base64.hpp"

#include <array>

namespace platform::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Unknown characters are marked -1, because 0 is the valid value of 'A'.
constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr auto kReverse = makeReverse();

}  // namespace

std::string encode(const std::uint8_t* data, std::size_t size, std::size_t lineLength) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    std::size_t column = 0;
    auto put = [&](char c) {
        // The break is written before the next character, not after a full line, so the output
        // never ends in one.
        if (lineLength > 0 && column == lineLength) {
            out += "\r\n";
            column = 0;
        }
        out += c;
        ++column;
    };
    std::size_t i = 0;
    for (; i + 2 < size; i += 3) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(kAlphabet[(v >> 6) & 63]);
        put(kAlphabet[v & 63]);
    }
    if (i < size) {
        // One or two bytes are left, and missing ones count as zero bits. The single byte 0x4D
        // gives indexes 19 and 16, so "TQ==".
        const unsigned v = (data[i] << 16) | (i + 1 < size ? data[i + 1] << 8 : 0);
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(i + 1 < size ? kAlphabet[(v >> 6) & 63] : '=');
        put('=');
    }
    return out;
}

std::string encode(std::string_view bytes, std::size_t lineLength) {
    return encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), lineLength);
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    int padding = 0;
    std::size_t symbols = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        const int v = kReverse[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        ++symbols;
        // Old bits shift out at the top of the unsigned value; that loses nothing, as only the
        // newest 12 at most are still needed.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // Padding counts as symbols, so "TQ==" has four and passes, while "TQ" has two and is refused.
    if (padding > 2 || symbols % 4 != 0) return std::nullopt;
    return out;
}

}  // namespace platform::base64
