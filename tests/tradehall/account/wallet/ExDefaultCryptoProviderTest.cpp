#include <gtest/gtest.h>

#include <string>

#include "tradehall/account/wallet/ExDefaultCryptoProvider.hpp"

using namespace Tradehall;

namespace {

std::string cryptoHex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

Bytes cryptoBytes(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// The address of secret key 1, the Ethereum way: the last 20 bytes of the
// Keccak-256 of the public key without its 0x04 prefix.
const std::string kKeyOneAddress = "7e5f4552091a69125d5dfcb7b8c2659029395bdf";

}  // namespace

// Ethereum's hash keeps the original padding: not SHA3-256, and the empty
// input still has its 32-byte digest.
TEST(ExDefaultCryptoProvider, KeccakIsTheOriginalPaddingOfEveryInput) {
    EXPECT_EQ(cryptoHex(ExDefaultCryptoProvider::keccak256(Bytes{})),
              "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
    EXPECT_EQ(cryptoHex(ExDefaultCryptoProvider::keccak256(std::string("abc"))),
              "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
}

TEST(ExDefaultCryptoProvider, RecoversTheSignersKeyAndOnlyFromAValidSignature) {
    // Key 1's signature of Keccak-256("abc"), recovery id 1.
    const Bytes message = ExDefaultCryptoProvider::keccak256(std::string("abc"));
    const Bytes r = cryptoBytes("e6cbd687d6cda3d7cf8e37214d3128a54196b42400aa1c246952a68346238856");
    const Bytes s = cryptoBytes("1eee2ec3d64cb26e0edd6f86b19784552a39a351ea1779cdad6717e820093242");
    for (std::uint8_t v : {std::uint8_t{1}, std::uint8_t{28}}) {
        SCOPED_TRACE(int(v));
        const auto key = ExDefaultCryptoProvider::recoverPublicKey(v, r, s, message);
        ASSERT_TRUE(key);
        ASSERT_EQ(key->size(), 65u);
        EXPECT_EQ(key->front(), 0x04);
        const auto digest = ExDefaultCryptoProvider::keccak256(Bytes(key->begin() + 1, key->end()));
        EXPECT_EQ(cryptoHex(Bytes(digest.end() - 20, digest.end())), kKeyOneAddress);
    }
    // The other recovery id gives another key, never key 1's.
    const auto other = ExDefaultCryptoProvider::recoverPublicKey(27, r, s, message);
    if (other) {
        const auto digest = ExDefaultCryptoProvider::keccak256(Bytes(other->begin() + 1, other->end()));
        EXPECT_NE(cryptoHex(Bytes(digest.end() - 20, digest.end())), kKeyOneAddress);
    }
    struct Case {
        const char* what;
        std::uint8_t v;
        Bytes r, s, message;
    };
    const std::vector<Case> refused{
        {"recovery id past 3", 31, r, s, message},
        {"r longer than 32 bytes", 28, Bytes(33, 1), s, message},
        {"s of zero", 28, r, Bytes(32, 0), message},
        {"message not a 32-byte digest", 28, r, s, Bytes(31, 7)},
    };
    for (const auto& c : refused) EXPECT_FALSE(ExDefaultCryptoProvider::recoverPublicKey(c.v, c.r, c.s, c.message)) << c.what;
}
