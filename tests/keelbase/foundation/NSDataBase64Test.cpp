#include "keelbase/foundation/NSDataBase64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Compression.hpp"

namespace Keelbase {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST(UncompressZippedDataTest, InflatesGzipAndZlibAndRejectsEverythingElse) {
    const std::string text = R"({"channel":"market_btcusdt_ticker","tick":{"close":"43000.12"}})";
    EXPECT_EQ(uncompressZippedData(platform::Compression::gzip(text)), bytesOf(text));
    EXPECT_EQ(uncompressZippedData(platform::Compression::zlib(text)), bytesOf(text));

    const Bytes empty;
    const auto inflatedEmpty = uncompressZippedData(empty);
    ASSERT_TRUE(inflatedEmpty.has_value());
    EXPECT_TRUE(inflatedEmpty->empty());

    Bytes truncated = platform::Compression::gzip(text);
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(uncompressZippedData(truncated));
    EXPECT_FALSE(uncompressZippedData(platform::Compression::deflateRaw(bytesOf(text))));
    Bytes noise;
    for (int i = 0; i < 200; ++i) noise.push_back(static_cast<std::uint8_t>((i * 7919 + 13) & 0xFF));
    EXPECT_FALSE(uncompressZippedData(noise));
}

TEST(UncompressZippedDataTest, InflatesHighRatiosWholeButDropsABomb) {
    const std::string big(4 * 1024 * 1024, 'a');
    const Bytes compressed = platform::Compression::gzip(big, 9);
    ASSERT_LT(compressed.size() * 100, big.size());
    const auto inflated = uncompressZippedData(compressed);
    ASSERT_TRUE(inflated.has_value());
    EXPECT_EQ(inflated->size(), big.size());

    const std::string bomb(33 * 1024 * 1024, '\0');
    EXPECT_FALSE(uncompressZippedData(platform::Compression::gzip(bomb, 1)));
}

TEST(UncompressZippedDataTest, IgnoresBytesAfterTheFirstStream) {
    Bytes two = platform::Compression::gzip(std::string_view("first"));
    const Bytes second = platform::Compression::gzip(std::string_view("second"));
    two.insert(two.end(), second.begin(), second.end());
    EXPECT_EQ(uncompressZippedData(two), bytesOf("first"));
}

// The line-breaking rule written out step by step, to hold the encoder to it.
std::optional<std::string> referenceEncode(const Bytes& data, std::uint64_t width) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    width &= ~std::uint64_t{3};
    std::string out;
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
        if (width > 0 && (out.size() + 2) % (width + 2) == 0) out += "\r\n";
    }
    if (data.size() - i == 2) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    } else if (data.size() - i == 1) {
        const unsigned v = data[i] << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    }
    if (out.size() < 4) return std::nullopt;
    return out;
}

TEST(Base64EncodingTest, BreaksLinesAfterEveryFullLineIncludingTheLast) {
    Bytes fiftySeven(57, 0xAB);
    const auto one = base64EncodedStringWithWrapWidth(fiftySeven, 76);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->size(), 78u);
    EXPECT_EQ(one->substr(76), "\r\n");

    fiftySeven.push_back(0x01);
    const auto two = base64EncodedStringWithWrapWidth(fiftySeven, 76);
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->size(), 76u + 2u + 4u);
    EXPECT_EQ(two->substr(76, 2), "\r\n");

    EXPECT_EQ(base64EncodedString(bytesOf("a")), "YQ==");
    EXPECT_EQ(base64EncodedString(bytesOf("ab")), "YWI=");
    EXPECT_EQ(base64EncodedString(bytesOf("abc")), "YWJj");
    EXPECT_FALSE(base64EncodedString(Bytes{}));
    EXPECT_EQ(base64EncodedStringWithWrapWidth(bytesOf("abcabcabc"), 3), "YWJjYWJjYWJj");
    EXPECT_EQ(base64EncodedStringWithWrapWidth(bytesOf("abcabcabc"), 6),
              base64EncodedStringWithWrapWidth(bytesOf("abcabcabc"), 4));
}

TEST(Base64EncodingTest, MatchesTheLineRuleForEverySizeAndWidth) {
    std::vector<std::uint64_t> widths;
    for (std::uint64_t w = 0; w <= 21; ++w) widths.push_back(w);
    widths.push_back(64);
    widths.push_back(76);
    for (std::size_t size = 0; size <= 130; ++size) {
        Bytes data(size);
        for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 11);
        for (const auto w : widths)
            EXPECT_EQ(base64EncodedStringWithWrapWidth(data, w), referenceEncode(data, w))
                << "size " << size << " width " << w;
    }
}

TEST(Base64DecodingTest, SkipsEverythingOutsideTheAlphabet) {
    struct Case {
        std::string text;
        std::optional<std::string> bytes;
    };
    const std::vector<Case> cases = {
        {"YWJj", "abc"},
        {"Y W\r\nJ=j", "abc"},
        {"YQ", "a"},
        {"YQ==", "a"},
        {"YWI", "ab"},
        {"YW-J_j", "abc"},
        {"YW\xc3\xa9Jj", "abc"},
        {"YQ==YWJj", "\x61\x06\x16\x26"},  // "=" ends nothing: YQYW and Jj decode on
        {"Y", std::nullopt},
        {"", std::nullopt},
        {"=== \r\n-_", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto decoded = dataWithBase64EncodedString(c.text);
        if (!c.bytes) {
            EXPECT_FALSE(decoded) << c.text;
        } else {
            EXPECT_EQ(decoded, bytesOf(*c.bytes)) << c.text;
        }
    }
}

TEST(Base64DecodingTest, ReadsBackWhatTheEncoderWrote) {
    Bytes data(1000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 131 + 7);
    EXPECT_EQ(dataWithBase64EncodedString(*base64EncodedStringWithWrapWidth(data, 76)), data);
}

}  // namespace
}  // namespace Keelbase
