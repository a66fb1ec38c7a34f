/*
 * Recovers the address that signed a message from a 65-byte signature, and derives addresses and
 * signatures from a private key. Signing and recovery both hash through messageDigest, and both
 * form addresses through addressOfKey, so signerOf on the output of sign gives the same text as
 * addressOf for that key. Input that cannot be read comes back as an empty optional, and a key the
 * curve library refuses as an empty string.
 */
#include "exchange-sim/wallet/PersonalSign.hpp"

#include <cryptopp/keccak.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <cctype>
#include <vector>

namespace ExchangeSim::PersonalSign {

namespace {

using Bytes = std::vector<std::uint8_t>;

const secp256k1_context* curve() {
    static const secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return context;
}

// Keccak_256 pads differently from the standardised SHA3-256 and gives other digests; Ethereum
// addresses and message hashes use this one.
std::array<std::uint8_t, 32> keccak(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 32> digest{};
    CryptoPP::Keccak_256 hash;
    hash.CalculateDigest(digest.data(), data, size);
    return digest;
}

std::array<std::uint8_t, 32> messageDigest(const std::string& message) {
    // The literal is split after \x19 because the E that follows is a hex digit and would be read
    // into the escape. The length is the byte count in decimal, so "hello" is hashed with "5hello"
    // after the newline.
    const std::string text = "\x19" "Ethereum Signed Message:\n" + std::to_string(message.size()) + message;
    return keccak(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string hex(const std::uint8_t* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0xf];
    }
    return out;
}

// The prefix is optional. Odd lengths and non-hex characters give nothing, while empty text gives
// an empty vector, so callers must check the size. "0x1f" becomes 1 * 16 + 15 = 31.
std::optional<Bytes> unhex(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 2);
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = nibble(text[i]);
        const int lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

std::string addressOfKey(const secp256k1_pubkey& key) {
    std::uint8_t serialised[65];
    std::size_t length = sizeof serialised;
    secp256k1_ec_pubkey_serialize(curve(), serialised, &length, &key, SECP256K1_EC_UNCOMPRESSED);
    // The first of the 65 bytes only tags the uncompressed form, so the 64 bytes of the two
    // coordinates are hashed. The address is the last 20 bytes of the 32-byte digest, hence the
    // offset of 12.
    const auto digest = keccak(serialised + 1, 64);
    return "0x" + hex(digest.data() + 12, 20);
}

}  // namespace

std::optional<std::string> signerOf(const std::string& message, const std::string& signatureHex) {
    const auto bytes = unhex(signatureHex);
    if (!bytes || bytes->size() != 65) return std::nullopt;
    const int v = (*bytes)[64];
    // Both spellings of the last byte are accepted: 28 and 1 each give recovery id 1, while 26 and
    // 29 (which gives 2) are refused.
    const int recid = v >= 27 ? v - 27 : v;
    if (recid < 0 || recid > 1) return std::nullopt;
    secp256k1_ecdsa_recoverable_signature signature;
    if (!secp256k1_ecdsa_recoverable_signature_parse_compact(curve(), &signature, bytes->data(), recid))
        return std::nullopt;
    const auto digest = messageDigest(message);
    secp256k1_pubkey key;
    if (!secp256k1_ecdsa_recover(curve(), &key, &signature, digest.data())) return std::nullopt;
    return addressOfKey(key);
}

std::string addressOf(const PrivateKey& key) {
    secp256k1_pubkey pub;
    // Fails for a key that is zero or not below the curve order.
    if (!secp256k1_ec_pubkey_create(curve(), &pub, key.data())) return {};
    return addressOfKey(pub);
}

std::string sign(const PrivateKey& key, const std::string& message) {
    const auto digest = messageDigest(message);
    secp256k1_ecdsa_recoverable_signature signature;
    // With no nonce function given the library uses its deterministic default, so the same key and
    // message give the same signature.
    if (!secp256k1_ecdsa_sign_recoverable(curve(), &signature, digest.data(), key.data(), nullptr, nullptr))
        return {};
    std::uint8_t out[65];
    int recid = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(curve(), out, &recid, &signature);
    out[64] = static_cast<std::uint8_t>(27 + recid);
    return "0x" + hex(out, sizeof out);
}

PrivateKey keyFromSeed(const std::string& seed) {
    return keccak(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
}

}  // namespace ExchangeSim::PersonalSign
