/*
 * Checks that Compression restores what it packed and turns down what it cannot read. The tests
 * make their own gzip, zlib and raw deflate streams, damage or cap some of them, and compare the
 * InflateError and the output bytes. inflate() works out the container from the first bytes, while
 * raw deflate has no header and goes through inflateRaw(). A failed call that returns a result
 * must leave its bytes empty, so a caller cannot mistake part of a message for the whole.
 */
#include "platform/foundation/Compression.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

using platform::Compression;
using platform::InflateError;

namespace {

std::string asText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

const std::string kFrame =
    R"({"channel":"market_btcusdt_ticker","tick":{"close":"0.10000000000000001","vol":"12345"}})";

TEST(CompressionTest, GzipAndZlibStreamsAreDetectedAndInflated) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> compressed;
    };
    // Level 0 stores the text uncompressed and level 9 packs it hardest; inflate() is told neither
    // the level nor the container.
    const std::vector<Case> cases = {
        {"gzip", Compression::gzip(kFrame)},
        {"zlib", Compression::zlib(kFrame)},
        {"gzip stored", Compression::gzip(kFrame, 0)},
        {"zlib best", Compression::zlib(kFrame, 9)},
    };
    for (const auto& c : cases) {
        const auto result = Compression::inflate(c.compressed);
        ASSERT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(asText(result.bytes), kFrame) << c.name;
    }
    // 0x1f is the first byte of the gzip signature, and 0x78 is a zlib header for deflate with a
    // 32 KiB window.
    EXPECT_EQ(Compression::gzip(kFrame)[0], 0x1f);
    EXPECT_EQ(Compression::zlib(kFrame)[0], 0x78);
}

TEST(CompressionTest, EmptyInputInflatesToEmptyOutput) {
    // Zero bytes of input count as success, not as a truncated stream.
    const auto result = Compression::inflate(std::string_view());
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.bytes.empty());
    // The empty asText compressed is a real stream, not empty input.
    EXPECT_TRUE(Compression::inflate(Compression::gzip(std::string_view())).ok());
}

TEST(CompressionTest, BadStreamsAreRejectedWithTheirReason) {
    auto gz = Compression::gzip(kFrame);
    auto truncated = gz;
    truncated.resize(gz.size() / 2);
    auto noTrailer = gz;
    // A gzip trailer is a four-byte CRC and then a four-byte length, so this cut keeps the CRC and
    // loses only the length.
    noTrailer.resize(gz.size() - 4);
    auto badCrc = gz;
    // The CRC fills the bytes from size - 8 to size - 5, so size - 6 lies inside it; flipping
    // every bit makes certain that the byte changes.
    badCrc[badCrc.size() - 6] ^= 0xff;
    std::vector<std::uint8_t> noise(512);
    // The fixed seed gives the same noise on every run.
    std::mt19937 rng(7);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    noise[0] = 0x00;  // never a valid header

    struct Case {
        const char* name;
        std::vector<std::uint8_t> input;
        InflateError expected;
    };
    // Truncated means that the input ended too soon, Malformed that the bytes present are wrong.
    // The plain text starts with '{' (0x7b), whose low four bits are 11, where a zlib header needs
    // 8.
    const std::vector<Case> cases = {
        {"truncated gzip", truncated, InflateError::Truncated},
        {"gzip missing its trailer", noTrailer, InflateError::Truncated},
        {"gzip header only", std::vector<std::uint8_t>(gz.begin(), gz.begin() + 10), InflateError::Truncated},
        {"corrupt checksum", badCrc, InflateError::Malformed},
        {"raw deflate", Compression::deflateRaw(std::vector<std::uint8_t>(kFrame.begin(), kFrame.end())),
         InflateError::Malformed},
        {"random bytes", noise, InflateError::Malformed},
        {"plain asText", std::vector<std::uint8_t>(kFrame.begin(), kFrame.end()), InflateError::Malformed},
    };
    for (const auto& c : cases) {
        const auto result = Compression::inflate(c.input);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error, c.expected) << c.name;
        // This matters most for the corrupt checksum, which shows only after the whole text has
        // been inflated.
        EXPECT_TRUE(result.bytes.empty()) << c.name;
    }
}

TEST(CompressionTest, RawDeflateNeedsItsOwnEntry) {
    const auto raw = Compression::deflateRaw(std::vector<std::uint8_t>(kFrame.begin(), kFrame.end()));
    const auto result = Compression::inflateRaw(raw);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(asText(result.bytes), kFrame);
    // Read as raw deflate, the gzip byte 0x1f announces the reserved block type 3, so the header
    // cannot pass for data.
    EXPECT_FALSE(Compression::inflateRaw(Compression::gzip(kFrame)).ok());
}

TEST(CompressionTest, BytesAfterTheFirstStreamAreIgnored) {
    auto two = Compression::gzip("first");
    const auto second = Compression::gzip("second");
    two.insert(two.end(), second.begin(), second.end());
    // Neither a second complete stream nor a stray byte may add output or turn the result into an
    // error.
    two.push_back(0xAB);
    const auto result = Compression::inflate(two);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(asText(result.bytes), "first");
}

TEST(CompressionTest, HighRatioStreamInflatesWholeThroughGrowth) {
    std::string big;
    while (big.size() < 5 * 1024 * 1024) big += kFrame;
    const auto compressed = Compression::gzip(big, 9);
    // Makes sure that the stream really expands more than a hundredfold, so a buffer sized from
    // the input has to grow many times.
    ASSERT_LT(compressed.size() * 100, big.size());
    const auto result = Compression::inflate(compressed);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.bytes.size(), big.size());
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
    EXPECT_TRUE(asText(result.bytes) == big);
}

TEST(CompressionTest, OutputCapDropsTheInputAtOneBytePastTheLimit) {
    const std::string zeros(100000, '\0');
    const auto compressed = Compression::zlib(zeros);
    EXPECT_TRUE(Compression::inflate(compressed, zeros.size()).ok());
    // The limit is inclusive: 100000 bytes pass with a limit of 100000 and fail with 99999.
    const auto over = Compression::inflate(compressed, zeros.size() - 1);
    EXPECT_EQ(over.error, InflateError::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
    EXPECT_EQ(
        Compression::inflateRaw(Compression::deflateRaw(std::vector<std::uint8_t>(zeros.begin(), zeros.end())), 10)
            .error,
        InflateError::TooLarge);
}

TEST(CompressionTest, OneBufferInflatesStreamAfterStreamWithTheSameRules) {
    const std::string big(100000, 'x');
    struct Case {
        std::string name;
        std::vector<std::uint8_t> input;
        std::size_t limit;
        InflateError error;
        std::string output;
    };
    const auto gz = Compression::gzip(kFrame);
    // The order of rows matters: a short text follows a long one, so leftover bytes would show,
    // and a good stream follows several failures, so a state left behind by them would show.
    const std::vector<Case> cases = {
        {"large first", Compression::gzip(big), big.size(), InflateError::None, big},
        {"small after large", gz, 1024, InflateError::None, kFrame},
        {"over the cap", Compression::gzip(big), big.size() - 1, InflateError::TooLarge, ""},
        {"cut short", std::vector<std::uint8_t>(gz.begin(), gz.end() - 6), 1024, InflateError::Truncated, ""},
        {"not a stream", {'{', '}'}, 1024, InflateError::Malformed, ""},
        {"empty", {}, 1024, InflateError::None, ""},
        {"good again", gz, kFrame.size(), InflateError::None, kFrame},
    };
    // Declared outside the loop so that every row inflates into the same buffer.
    std::vector<std::uint8_t> out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Compression::inflate(c.input, out, c.limit), c.error);
        // After an error this overload is held only to its return value; the contents of out are
        // not checked.
        if (c.error == InflateError::None) {
            EXPECT_EQ(asText(out), c.output);
        }
    }
}

TEST(CompressionTest, ExtremeLimitsBehave) {
    const auto compressed = Compression::gzip(kFrame);
    // Adding one to SIZE_MAX wraps to 0, so a limit check that does so would refuse everything
    // here.
    const auto unlimited = Compression::inflate(compressed, SIZE_MAX);
    ASSERT_TRUE(unlimited.ok());
    EXPECT_EQ(asText(unlimited.bytes), kFrame);
    EXPECT_EQ(Compression::inflate(compressed, 0).error, InflateError::TooLarge);
    // An empty text needs no room, so it fits even a limit of 0.
    EXPECT_TRUE(Compression::inflate(Compression::gzip(std::string_view()), 0).ok());
}

TEST(CompressionTest, DefaultCapStopsADecompressionBomb) {
    const std::string bomb(Compression::kDefaultOutputLimit + 1, 'a');
    const auto compressed = Compression::gzip(bomb, 9);
    // Shows that the input itself is small, so it is the size of the output that trips the default
    // limit.
    ASSERT_LT(compressed.size(), 100u * 1024u);
    EXPECT_EQ(Compression::inflate(compressed).error, InflateError::TooLarge);
}

}  // namespace
