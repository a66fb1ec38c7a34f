/*
 * Checks the digest helpers against published vectors: plain hashes, keyed hashes and their hex
 * text. Each table drives one loop, so a new vector is one more row, and the hex in a row also
 * settles the expected upper-case text and raw length. The tests share no state and may run in any
 * order.
 */
#include "platform/foundation/Digest.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using platform::Digest;
using platform::DigestAlgorithm;
using platform::HexCase;

namespace {

// Published test vectors (RFC 1321, FIPS 180 examples).
TEST(DigestTest, KnownVectorsForEveryAlgorithm) {
    struct Case {
        DigestAlgorithm algorithm;
        std::string input;
        // Lower case, as `hashHex` writes when no case is asked for; the other expectations of a
        // row are derived from it.
        std::string hex;
    };
    const std::vector<Case> cases = {
        {DigestAlgorithm::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {DigestAlgorithm::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {DigestAlgorithm::MD5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {DigestAlgorithm::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {DigestAlgorithm::SHA1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {DigestAlgorithm::SHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {DigestAlgorithm::SHA256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {DigestAlgorithm::SHA512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
         "454d4423643ce80e2a9ac94fa54ca49f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::hashHex(c.algorithm, c.input), c.hex) << c.input;
        std::string upper = c.hex;
        // `toupper` is undefined for a negative `char`, hence the cast to unsigned first. Digits
        // pass through unchanged, so "a9" becomes "A9".
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(Digest::hashHex(c.algorithm, c.input, HexCase::Upper), upper);
        // Two hex digits stand for one byte: the 32 digits of an MD5 row mean 16 raw bytes, the
        // 128 of SHA512 mean 64.
        EXPECT_EQ(Digest::hash(c.algorithm, c.input).size(), c.hex.size() / 2);
    }
    EXPECT_EQ(Digest::md5Hex("abc", HexCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Digest::sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Length alone is enough for these two shortcuts, as it tells the algorithms apart; the
    // digests themselves are in the table.
    EXPECT_EQ(Digest::sha256Hex("abc").size(), 64u);
    EXPECT_EQ(Digest::sha512Hex("abc").size(), 128u);
}

TEST(DigestTest, TextIsDigestedAsUtf8BytesIncludingEmbeddedNul) {
    // The escapes spell the three UTF-8 bytes of each character, six in all.
    EXPECT_EQ(Digest::md5Hex("中文"), Digest::md5Hex("\xe4\xb8\xad\xe6\x96\x87"));
    // The explicit length keeps the NUL and the "b" after it. Built from the bare literal, the
    // string would end at "a" and both sides would hash the same text.
    EXPECT_NE(Digest::md5Hex(std::string("a\0b", 3)), Digest::md5Hex("a"));
}

// RFC 2202 and RFC 4231 vectors.
TEST(DigestTest, HmacMatchesPublishedVectors) {
    struct Case {
        DigestAlgorithm algorithm;
        std::string key;
        std::string message;
        std::string hex;
    };
    const std::vector<Case> cases = {
        {DigestAlgorithm::SHA1, std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {DigestAlgorithm::SHA1, "Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {DigestAlgorithm::SHA256, std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {DigestAlgorithm::SHA256, "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // A key longer than the block size is hashed first.
        {DigestAlgorithm::SHA256, std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {DigestAlgorithm::SHA256, "", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const auto& c : cases) EXPECT_EQ(Digest::hmacHex(c.algorithm, c.key, c.message), c.hex) << c.message;
    // The raw-byte form has to agree with the vector that `hmacHex` met above.
    EXPECT_EQ(Digest::toHex(Digest::hmacSHA1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Digest::hmacSHA256("Jefe", "what do ya want for nothing?").size(), 32u);
}

TEST(DigestTest, HexKeepsLeadingZeros) {
    // Bytes below 0x10 need a padding zero: without it 0x00 and 0x0f would give "0" and "f", and
    // the whole would read "0fa0ff".
    const std::vector<std::uint8_t> bytes = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(Digest::toHex(bytes), "000fa0ff");
    EXPECT_EQ(Digest::toHex(bytes, HexCase::Upper), "000FA0FF");
    EXPECT_EQ(Digest::toHex({}), "");
}

}  // namespace
