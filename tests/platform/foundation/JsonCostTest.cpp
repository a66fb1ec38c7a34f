/*
 * Measures what a JSON parse costs in heap and time. The global operator new and delete are
 * replaced for the whole program and report their blocks to shared counters, which move only while
 * `peakParseBytes` has watching switched on. The tests hold that peak to a multiple of the text's
 * size, check that a document of too many tiny values is refused, and put a time limit on building
 * a very large object.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <new>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"

// Tracks the bytes the heap holds and the most it held while a test watches,
// so a parse can be held to a multiple of its text.
namespace {
std::atomic<bool> jsonCostWatching{false};
// Signed, because a block made before watching began and freed during it is subtracted without
// ever having been added.
std::atomic<long long> jsonCostLive{0};
std::atomic<long long> jsonCostPeak{0};

// Runs inside operator new, so it must not allocate itself; it touches nothing but atomics. The
// allocator's own block size is counted, which may exceed the size asked for and can be read again
// at delete without being stored.
void jsonCostNoteNew(void* p) {
    if (!p || !jsonCostWatching.load(std::memory_order_relaxed)) return;
    const long long live = jsonCostLive += static_cast<long long>(malloc_usable_size(p));
    long long peak = jsonCostPeak.load();
    // A failed exchange reloads `peak`, so the loop ends once this total is stored or another
    // thread has recorded a higher one. With live 100 and peak 80 it stores 100; if another thread
    // gets 120 in first, the reload stops it.
    while (live > peak && !jsonCostPeak.compare_exchange_weak(peak, live)) {
    }
}
void jsonCostNoteDelete(void* p) {
    if (p && jsonCostWatching.load(std::memory_order_relaxed))
        jsonCostLive -= static_cast<long long>(malloc_usable_size(p));
}
}  // namespace

// Out of line: inlined into a caller, a delete's free would meet the
// operator new that made the block and read as a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // `malloc(0)` may return null, which would be taken for a lack of memory, so an empty request
    // asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    jsonCostNoteNew(p);
    return p;
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* p = std::malloc(size ? size : 1);
    jsonCostNoteNew(p);
    return p;
}
// The array forms forward to the single ones, so a block is counted once.
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    // Noted before the free, as the block's size can be read only while it is still allocated.
    jsonCostNoteDelete(p);
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    operator delete(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}

namespace {

// The most heap the parse of `text` held at once, the text itself excluded.
long long peakParseBytes(const std::string& text, bool* parsed = nullptr) {
    // The counters restart here, after the caller has built `text`, which keeps the text out of
    // the figure.
    jsonCostLive = 0;
    jsonCostPeak = 0;
    jsonCostWatching = true;
    {
        // The value dies at the end of this block, so its frees are counted while watching is
        // still on.
        auto v = platform::json::parse(text);
        if (parsed) *parsed = v.has_value();
    }
    jsonCostWatching = false;
    return jsonCostPeak.load();
}

// Adds items until the text reaches `bytes`, then closes it, so the result runs slightly past.
// With "[", "0", "]" and 4 it grows from "[" to "[0" to "[0,0" and returns "[0,0]".
std::string repeated(const std::string& open, const std::string& item, const std::string& close, std::size_t bytes) {
    std::string out = open;
    while (out.size() < bytes) {
        if (out.size() > open.size()) out += ',';
        out += item;
    }
    return out + close;
}

struct JsonCostCase {
    const char* what;
    std::string text;
};

TEST(JsonCostTest, ParseHoldsAtMostASmallMultipleOfItsTextWhateverTheShape) {
    // Shapes that cost the most per byte of text, then real frames of the
    // market stream; each about 1 MiB.
    const std::size_t n = 1u << 20;
    const std::vector<JsonCostCase> hostile = {
        {"zeros", repeated("[", "0", "]", n)},
        {"empty arrays", repeated("[", "[]", "]", n)},
        {"empty objects", repeated("[", "{}", "]", n)},
        {"empty strings", repeated("[", "\"\"", "]", n)},
        {"pairs of zeros", repeated("[", "[0,0]", "]", n)},
        {"short keys", repeated("{", "\"a\":0", "}", n)},
    };
    const std::vector<JsonCostCase> real = {
        {"depth rows", repeated("[", "[\"27000.50\",\"0.1230\"]", "]", n)},
        {"kline bars",
         repeated("[",
                  R"({"id":1700000000,"open":"27000.00","close":"27002.50","high":"27004.00","low":"26998.50",)"
                  R"("vol":"12.5000","amount":"337500.0000"})",
                  "]", n)},
        {"tickers",
         repeated("{", R"("market_btcusdt_ticker":{"close":"27000.12","rose":"0.0123","vol":"5321.5"})", "}", n)},
    };
    // Allows about 24 MiB of heap for a text of 1 MiB.
    constexpr double kMostPerTextByte = 24;
    // Whether these parse is not asked: a refusal is fine as long as the heap held up to that
    // point stays within the limit.
    for (const auto& c : hostile) {
        const long long peak = peakParseBytes(c.text);
        EXPECT_LE(double(peak), kMostPerTextByte * double(c.text.size())) << c.what;
    }
    for (const auto& c : real) {
        bool parsed = false;
        const long long peak = peakParseBytes(c.text, &parsed);
        EXPECT_TRUE(parsed) << c.what;
        EXPECT_LE(double(peak), kMostPerTextByte * double(c.text.size())) << c.what;
    }
}

TEST(JsonCostTest, SmallDocumentsOfTinyValuesStillParse) {
    bool parsed = false;
    peakParseBytes(repeated("[", "0", "]", 16 * 1024), &parsed);
    EXPECT_TRUE(parsed);
    std::string error;
    // About a million zeros, against some eight thousand in the text above: the same shape is
    // refused purely for its size.
    EXPECT_FALSE(platform::json::parse(repeated("[", "0", "]", 2u << 20), &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST(JsonCostTest, ObjectOfManyKeysIsBuiltInLinearWorkAndKeepsTheLastDuplicate) {
    // Quadratic insertion takes minutes here; linear takes a fraction of a second.
    std::string text = "{";
    const int keys = 300'000;
    for (int i = 0; i < keys; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Follows the comma the loop left, closing the object with a second "k7" after 300,000
    // distinct keys.
    text += "\"k7\":-7}";
    // Runs on its own thread so the wait can give up and report. A future from `std::async` joins
    // its task when destroyed, and `text` is declared earlier, so it outlives the parse even if
    // the assertion returns early.
    auto parsed = std::async(std::launch::async, [&] { return platform::json::parse(text); });
    ASSERT_EQ(parsed.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const auto v = parsed.get();
    ASSERT_TRUE(v && v->isObject());
    // One fewer than the members in the text, since the second "k7" replaced a value and added no
    // entry.
    EXPECT_EQ(v->object()->size(), std::size_t(keys));
    EXPECT_EQ(v->find("k7")->toInt64(), -7);
    EXPECT_EQ(v->object()->begin()[7].first, "k7") << "a duplicate keeps the first key's place";
    EXPECT_EQ(v->find("k299999")->toInt64(), 299999);
}

}  // namespace
