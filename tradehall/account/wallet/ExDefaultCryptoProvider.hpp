#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tradehall {

using Bytes = std::vector<std::uint8_t>;

// The two crypto operations the wallet connection asks of the program:
// Keccak-256 as Ethereum uses it and public-key recovery from a signature.
class ExDefaultCryptoProvider {
public:
    // The original Keccak padding, not SHA3-256; the whole input at once.
    static Bytes keccak256(const Bytes& data);
    static Bytes keccak256(const std::string& text);
    // The 65-byte uncompressed public key that signed the 32-byte `message`
    // with (r, s) and recovery byte v (0/1 or 27/28); nothing when the
    // quantities do not make a valid signature.
    static std::optional<Bytes> recoverPublicKey(std::uint8_t v, const Bytes& r, const Bytes& s,
                                                 const Bytes& message);
};

}  // namespace Tradehall
