/*
 * Hashes with Keccak-256 and recovers a signer's public key with libsecp256k1. Recovery normalises
 * v, r and s to the library's compact form first, and answers nothing as soon as one step rejects
 * its input.
 */
#include "tradehall/account/wallet/ExDefaultCryptoProvider.hpp"

#include <cryptopp/keccak.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <algorithm>
#include <array>

namespace Tradehall {

namespace {

// Verification needs no randomised context; one lives for the run.
const secp256k1_context* verifyContext() {
    static const secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return context;
}

// A big-endian quantity of at most 32 bytes, left-padded to 32.
std::optional<std::array<unsigned char, 32>> word(const Bytes& value) {
    // Longer input is refused even when its extra leading bytes are zero.
    if (value.size() > 32) return std::nullopt;
    std::array<unsigned char, 32> out{};
    // A 31-byte value is copied from offset 1, leaving out[0] zero; an empty value becomes 32 zero
    // bytes.
    std::copy(value.begin(), value.end(), out.begin() + static_cast<std::ptrdiff_t>(32 - value.size()));
    return out;
}

}  // namespace

Bytes ExDefaultCryptoProvider::keccak256(const Bytes& data) {
    Bytes digest(CryptoPP::Keccak_256::DIGESTSIZE);
    CryptoPP::Keccak_256 hash;
    hash.CalculateDigest(digest.data(), data.data(), data.size());
    return digest;
}

Bytes ExDefaultCryptoProvider::keccak256(const std::string& text) {
    return keccak256(Bytes(text.begin(), text.end()));
}

std::optional<Bytes> ExDefaultCryptoProvider::recoverPublicKey(std::uint8_t v, const Bytes& r, const Bytes& s,
                                                               const Bytes& message) {
    // Both conventions end up as 0 to 3: v = 28 gives 1 and v = 1 stays 1. A v of 26 stays 26 and
    // v = 37 gives 10, so both fail the range check below.
    const int recid = v >= 27 ? v - 27 : v;
    const auto rw = word(r);
    const auto sw = word(s);
    if (recid < 0 || recid > 3 || !rw || !sw || message.size() != 32) return std::nullopt;
    unsigned char compact[64];
    std::copy(rw->begin(), rw->end(), compact);
    std::copy(sw->begin(), sw->end(), compact + 32);
    secp256k1_ecdsa_recoverable_signature signature;
    if (!secp256k1_ecdsa_recoverable_signature_parse_compact(verifyContext(), &signature, compact, recid))
        return std::nullopt;
    secp256k1_pubkey key;
    if (!secp256k1_ecdsa_recover(verifyContext(), &key, &signature, message.data())) return std::nullopt;
    // The uncompressed form is one 0x04 byte followed by the 32-byte X and the 32-byte Y.
    Bytes out(65);
    size_t length = out.size();
    secp256k1_ec_pubkey_serialize(verifyContext(), out.data(), &length, &key, SECP256K1_EC_UNCOMPRESSED);
    return out;
}

}  // namespace Tradehall
