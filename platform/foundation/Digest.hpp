#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DigestAlgorithm { MD5, SHA1, SHA256, SHA512 };
enum class HexCase { Lower, Upper };

// One-shot message digests and HMACs. Text is digested as its UTF-8 bytes,
// embedded NULs included. An empty result means the library refused the
// algorithm, which a stock build never does.
class Digest {
public:
    static std::vector<std::uint8_t> hash(DigestAlgorithm algorithm, std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> hash(DigestAlgorithm algorithm, std::string_view bytes);
    static std::string hashHex(DigestAlgorithm algorithm, std::string_view bytes, HexCase hexCase = HexCase::Lower);

    static std::string md5Hex(std::string_view bytes, HexCase hexCase = HexCase::Lower);
    static std::string sha1Hex(std::string_view bytes, HexCase hexCase = HexCase::Lower);
    static std::string sha256Hex(std::string_view bytes, HexCase hexCase = HexCase::Lower);
    static std::string sha512Hex(std::string_view bytes, HexCase hexCase = HexCase::Lower);

    static std::vector<std::uint8_t> hmac(DigestAlgorithm algorithm, std::string_view key, std::string_view message);
    static std::string hmacHex(DigestAlgorithm algorithm, std::string_view key, std::string_view message,
                               HexCase hexCase = HexCase::Lower);
    static std::vector<std::uint8_t> hmacSHA1(std::string_view key, std::string_view message);
    static std::vector<std::uint8_t> hmacSHA256(std::string_view key, std::string_view message);

    // Two hexadecimal digits a byte, high digit first.
    static std::string toHex(std::span<const std::uint8_t> bytes, HexCase hexCase = HexCase::Lower);
};

}  // namespace platform
