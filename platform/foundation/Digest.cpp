/*
 * Computes digests and HMACs through OpenSSL's one-shot calls. The named helpers and the hex forms
 * all come down to the span overload of hash or to hmac; these two get the algorithm from evpFor,
 * let OpenSSL fill a buffer of the largest digest size and cut it to the length reported. Nothing
 * is kept between calls. A failure gives an empty vector, which the hex forms turn into an empty
 * string.
 */
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

namespace platform {
namespace {

const EVP_MD* evpFor(DigestAlgorithm algorithm) {
    switch (algorithm) {
        case DigestAlgorithm::MD5:
            return EVP_md5();
        case DigestAlgorithm::SHA1:
            return EVP_sha1();
        case DigestAlgorithm::SHA256:
            return EVP_sha256();
        case DigestAlgorithm::SHA512:
            return EVP_sha512();
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; both
    // callers turn the null into an empty result.
    return nullptr;
}

}  // namespace

std::vector<std::uint8_t> Digest::hash(DigestAlgorithm algorithm, std::span<const std::uint8_t> bytes) {
    const EVP_MD* md = evpFor(algorithm);
    if (!md) return {};
    // EVP_MAX_MD_SIZE is 64 bytes, which SHA-512 fills; for SHA-256 OpenSSL sets size to 32 and
    // the resize below drops the other half.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, md, nullptr) != 1) return {};
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> Digest::hash(DigestAlgorithm algorithm, std::string_view bytes) {
    return hash(algorithm, strings::asBytes(bytes));
}

std::string Digest::hashHex(DigestAlgorithm algorithm, std::string_view bytes, HexCase hexCase) {
    return toHex(hash(algorithm, bytes), hexCase);
}

std::string Digest::md5Hex(std::string_view bytes, HexCase hexCase) {
    return hashHex(DigestAlgorithm::MD5, bytes, hexCase);
}
std::string Digest::sha1Hex(std::string_view bytes, HexCase hexCase) {
    return hashHex(DigestAlgorithm::SHA1, bytes, hexCase);
}
std::string Digest::sha256Hex(std::string_view bytes, HexCase hexCase) {
    return hashHex(DigestAlgorithm::SHA256, bytes, hexCase);
}
std::string Digest::sha512Hex(std::string_view bytes, HexCase hexCase) {
    return hashHex(DigestAlgorithm::SHA512, bytes, hexCase);
}

std::vector<std::uint8_t> Digest::hmac(DigestAlgorithm algorithm, std::string_view key, std::string_view message) {
    const EVP_MD* md = evpFor(algorithm);
    // HMAC takes the key length as an int, so a longer key is turned down before the cast below
    // could change its value.
    if (!md || key.size() > static_cast<std::size_t>(INT_MAX)) return {};
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    // A zero-length key still needs a non-null pointer.
    static const unsigned char kEmpty = 0;
    const void* keyData = key.empty() ? static_cast<const void*>(&kEmpty) : key.data();
    if (!HMAC(md, keyData, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), out.data(), &size))
        return {};
    out.resize(size);
    return out;
}

std::string Digest::hmacHex(DigestAlgorithm algorithm, std::string_view key, std::string_view message,
                            HexCase hexCase) {
    return toHex(hmac(algorithm, key, message), hexCase);
}

std::vector<std::uint8_t> Digest::hmacSHA1(std::string_view key, std::string_view message) {
    return hmac(DigestAlgorithm::SHA1, key, message);
}

std::vector<std::uint8_t> Digest::hmacSHA256(std::string_view key, std::string_view message) {
    return hmac(DigestAlgorithm::SHA256, key, message);
}

std::string Digest::toHex(std::span<const std::uint8_t> bytes, HexCase hexCase) {
    const char* digits = hexCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // With lower-case digits 0xA7 gives 'a' from 0xA7 >> 4 = 10, then '7' from 0xA7 & 0x0F =
        // 7.
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

}  // namespace platform
