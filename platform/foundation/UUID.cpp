/*
 * Makes random 128-bit identifiers and converts them to and from dashed hex text.
 */
#include "platform/foundation/UUID.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <openssl/rand.h>

#include <random>

namespace platform {
namespace {

bool isDashAt(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

UUID UUID::random() {
    UUID id;
    if (RAND_bytes(id.bytes_.data(), static_cast<int>(id.bytes_.size())) != 1) {
        // The OpenSSL generator failing is near impossible; the kernel's is the fallback.
        std::random_device device;
        for (auto& b : id.bytes_) b = static_cast<std::uint8_t>(device());
    }
    // The low four bits stay random: 0xAB becomes 0x4B, so the third group starts with "4".
    id.bytes_[6] = static_cast<std::uint8_t>((id.bytes_[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10: 0xFF turns into 0xBF, so the fourth group starts with 8, 9, A or
    // B.
    id.bytes_[8] = static_cast<std::uint8_t>((id.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return id;
}

std::optional<UUID> UUID::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    UUID id;
    std::size_t byte = 0;
    // Every group has an even number of digits, so stepping by two lands exactly on each dash, and
    // the length check keeps text[i + 1] in range.
    for (std::size_t i = 0; i < text.size();) {
        if (isDashAt(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int hi = strings::hexValue(text[i]);
        const int lo = strings::hexValue(text[i + 1]);
        if (hi < 0 || lo < 0 || isDashAt(i + 1)) return std::nullopt;
        id.bytes_[byte++] = static_cast<std::uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return id;
}

std::string UUID::uuidString() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Counts bytes, not characters: four bytes make the first eight digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes_[i] >> 4];
        out += kHex[bytes_[i] & 0x0F];
    }
    return out;
}

}  // namespace platform
