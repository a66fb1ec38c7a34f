#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ExchangeSim {

// Wallet message signatures as wallets make them: the Keccak-256 of the
// signed-message prefix, the length and the text, signed on secp256k1, sent
// as "0x" + r + s + v in hex. The server learns the signer by recovery, so a
// signature proves the address without the server ever holding a key.
namespace PersonalSign {

using PrivateKey = std::array<std::uint8_t, 32>;

// The lower-case "0x" address that signed `message`; nothing for anything
// that is not a valid signature.
std::optional<std::string> signerOf(const std::string& message, const std::string& signatureHex);

// Tests: the address of a key and its signature of a message.
std::string addressOf(const PrivateKey& key);
std::string sign(const PrivateKey& key, const std::string& message);
// A valid key made from a seed text (the Keccak-256 of it).
PrivateKey keyFromSeed(const std::string& seed);

}  // namespace PersonalSign

}  // namespace ExchangeSim
