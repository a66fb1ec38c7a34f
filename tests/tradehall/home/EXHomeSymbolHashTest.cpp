#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/market/EXHomeSymbolHash.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"

using namespace Tradehall;

namespace {

// Texts of every length a word load splits differently, up to past two steps
// of the long fold.
constexpr std::size_t kLongest = 41;

std::string textOf(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char>('a' + (i * 7) % 26);
    return text;
}

}  // namespace

// Each character counts for the hash, at every length: one it skipped
// would pile pairs that differ there into one bucket. (Telling names apart
// is the kit's short-text compare, tested with it.)
TEST(HomeSymbolHash, EveryCharacterOfEveryLengthCountsForTheHash) {
    const EXHomeSymbolHash hash;
    for (std::size_t size = 0; size <= kLongest; ++size) {
        const std::string text = textOf(size);
        // A copy in other storage, so the hash reads the characters, not the address.
        EXPECT_EQ(hash(text), hash(std::string(text.begin(), text.end()))) << size;
        EXPECT_NE(hash(text), hash(text + "a")) << size;
        for (std::size_t at = 0; at < size; ++at) {
            for (const char other : {'A', '0', '\0', '\xff'}) {
                std::string changed = text;
                changed[at] = other;
                EXPECT_NE(hash(text), hash(changed)) << size << " at " << at;
            }
        }
    }
    // Lengths apart alone: zeros of two lengths are different texts.
    EXPECT_NE(hash(std::string(3, '\0')), hash(std::string(4, '\0')));
    EXPECT_NE(hash(std::string()), hash(std::string(1, '\0')));
}

// Pairs as the exchange names them: every one distinct by its full hash, and
// a cycle's map finds each by text or by view.
TEST(HomeSymbolHash, PairNamesSpreadAndACyclesMapFindsEachOne) {
    const char* quotes[] = {"usdt", "btc", "eth", "usdc", "try", "eur"};
    std::vector<std::string> pairs;
    for (int i = 0; i < 3000; ++i) {
        std::string base;
        for (int n = i; n > 0 || base.empty(); n /= 26) base += static_cast<char>('a' + n % 26);
        pairs.push_back(base + quotes[i % 6]);
        pairs.push_back("e_" + base + quotes[i % 6]);
    }
    const EXHomeSymbolHash hash;
    std::set<std::size_t> hashes;
    for (const auto& pair : pairs) hashes.insert(hash(pair));
    EXPECT_EQ(hashes.size(), pairs.size());

    EXHomeTickers tickers;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto tick = std::make_shared<EXHomeRawTicker>();
        tick->close = std::to_string(i);
        tickers.emplace(pairs[i], std::move(tick));
    }
    ASSERT_EQ(tickers.size(), pairs.size());
    std::size_t longest = 0;
    for (std::size_t b = 0; b < tickers.bucket_count(); ++b) longest = std::max(longest, tickers.bucket_size(b));
    EXPECT_LE(longest, 8u);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto byText = tickers.find(pairs[i]);
        ASSERT_NE(byText, tickers.end()) << pairs[i];
        EXPECT_EQ(byText->second->close, std::to_string(i));
        EXPECT_EQ(tickers.find(std::string_view(pairs[i])), byText);
    }
    EXPECT_EQ(tickers.find("btcusdt_"), tickers.end());
    EXPECT_EQ(tickers.find(""), tickers.end());
}
