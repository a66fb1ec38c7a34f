/*
 * Checks Base64 encoding and decoding against known pairs, line wrapping by length, and the
 * refusal of malformed text. Decoding gives an optional, which keeps a refused input apart from a
 * valid one that holds no bytes, so the tests check it before they look at the contents.
 */
#include "platform/foundation/Base64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace base64 = platform::base64;

namespace {

std::string text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Base64Test, EncodesAndDecodesStandardVectors) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // The last row gives its length explicitly because a zero byte would otherwise end the string
    // early. It also covers bytes above 127 and the slash in the output.
    const std::vector<Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00?", 4), "//4APw=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64::encode(c.plain), c.encoded);
        const auto back = base64::decode(c.encoded);
        ASSERT_TRUE(back) << c.encoded;
        EXPECT_EQ(text(*back), c.plain);
    }
}

TEST(Base64Test, LineWrapBreaksFullLinesWithCrLfAndNoTrailingBreak) {
    // 57 bytes are 19 groups of three, and 19 times 4 is 76 characters: exactly one full line, so
    // no break may follow.
    const std::string bytes57(57, 'x');
    const std::string one = base64::encode(bytes57, 76);
    EXPECT_EQ(one.size(), 76u);
    EXPECT_EQ(one.find('\r'), std::string::npos);

    const std::string two = base64::encode(std::string(58, 'x'), 76);
    // The 58th byte takes four more characters with padding, after a two-character break: 82 in
    // all.
    ASSERT_EQ(two.size(), 76u + 2 + 4);
    EXPECT_EQ(two.substr(76, 2), "\r\n");

    const std::string many = base64::encode(std::string(300, 'y'), 64);
    std::size_t start = 0;
    // 300 bytes make 400 characters: six lines of 64 and a last one of 16. Only the last, which
    // has no break after it, may be shorter.
    while (true) {
        const std::size_t end = many.find("\r\n", start);
        if (end == std::string::npos) {
            EXPECT_LE(many.size() - start, 64u);
            break;
        }
        EXPECT_EQ(end - start, 64u);
        start = end + 2;
    }
    const auto back = base64::decode(many);
    ASSERT_TRUE(back);
    EXPECT_EQ(text(*back), std::string(300, 'y'));
}

TEST(Base64Test, InvalidInputGivesNothing) {
    // Covers missing, surplus and lone padding, data after padding, incomplete groups and foreign
    // characters. The minus and underscore of the URL-safe alphabet are refused too.
    for (const char* bad : {"Zg=", "Zg", "Z", "Zm9vY", "Zg==Zg==", "Zm9v!", "Zg===", "====", "Zm-v", "Zm_v", "Zé=="})
        EXPECT_FALSE(base64::decode(bad)) << bad;
}

TEST(Base64Test, DecodeIgnoresWhitespace) {
    const auto v = base64::decode(" Zm9v\r\nYmFy\t");
    ASSERT_TRUE(v);
    EXPECT_EQ(text(*v), "foobar");
    ASSERT_TRUE(base64::decode(""));
    EXPECT_TRUE(base64::decode("")->empty());
}

}  // namespace
