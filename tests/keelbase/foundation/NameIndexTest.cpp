/*
 * Checks a map from names to 32-bit values that also numbers its names in the order they came.
 * Fixed tests cover awkward names, insert against set, and names crowded into one slot; a random
 * run then compares the index with a std::map while it grows and is cleared. Tests that read
 * capacity() insert first and then rely on the slot count staying put. Each test builds its own
 * index, so none depends on another.
 */
#include "keelbase/foundation/NameIndex.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Keelbase::NameIndex;

// Names of every length around the hash's 8- and 16-byte steps, names that
// are prefixes of others, and names that differ only in a trailing zero byte,
// which the hash reads as padding.
std::vector<std::string> awkwardNames() {
    // The lengths are given because a literal read as a C string would end at its first zero byte,
    // turning "a\0" into a second "a". The names must all differ, as the first test expects each
    // insert to add.
    std::vector<std::string> names = {"", std::string(1, '\0'), std::string(2, '\0'), "a", std::string("a\0", 2)};
    for (const std::size_t size : {7, 8, 9, 15, 16, 17, 31, 32, 33, 255, 4096}) {
        std::string name(size, 'x');
        names.push_back(name);
        // Only the last byte changes, so a hash or comparison that skips the tail would take this
        // name for the one before it.
        name.back() = 'y';
        names.push_back(name);
        names.push_back(name + std::string(1, '\0'));
    }
    names.push_back("market_btcusdt_ticker");
    names.push_back("market_btcusdt_ticke");
    names.push_back("market_btcusdt_tickers");
    return names;
}

TEST(NameIndexTest, EmptyLongAndAlikeNamesEachKeepTheirOwnValue) {
    NameIndex index;
    const auto names = awkwardNames();
    for (const auto& name : names) EXPECT_EQ(index.find(name), NameIndex::kNone) << name.size();
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        // The index i serves as the value and, as names go in by order, also as the number that
        // name(i) is asked for below.
        const auto [value, added] = index.insert(names[i], i);
        EXPECT_TRUE(added) << "name of " << names[i].size() << " bytes taken for another";
        EXPECT_EQ(value, i);
    }
    ASSERT_EQ(index.size(), names.size());
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(index.find(names[i]), i) << names[i].size();
        EXPECT_EQ(index.name(i), names[i]);
    }
    EXPECT_EQ(index.find("b"), NameIndex::kNone);
    // The 4096-byte run of x is in the index, so this name has a stored one as its prefix and must
    // still be missed.
    EXPECT_EQ(index.find(std::string(4097, 'x')), NameIndex::kNone);
}

TEST(NameIndexTest, InsertKeepsTheValueThereAndSetReplacesIt) {
    NameIndex index;
    index.insert("market_a_ticker", 3);
    // The pair holds the value now stored and whether the name was added: 3 stays, 9 is dropped.
    EXPECT_EQ(index.insert("market_a_ticker", 9), std::make_pair(3u, false));
    EXPECT_EQ(index.find("market_a_ticker"), 3u);
    index.set("market_a_ticker", 9);
    index.set("market_b_ticker", 4);
    EXPECT_EQ(index.find("market_a_ticker"), 9u);
    EXPECT_EQ(index.find("market_b_ticker"), 4u);
    // A name keeps its number however often its value changes.
    EXPECT_EQ(index.size(), 2u);
    EXPECT_EQ(index.name(0), "market_a_ticker");
    EXPECT_EQ(index.name(1), "market_b_ticker");
}

TEST(NameIndexTest, NamesOfOneSlotProbePastEachOtherAndAcrossTheTableEnd) {
    // Names whose hashes all start in the last slot of the first table, so
    // their probes run into one another and wrap to its start.
    NameIndex index;
    // One insert comes first so that there is a table whose slots can be counted.
    index.insert("seed", 0);
    const std::size_t slots = index.capacity();
    ASSERT_GT(slots, 0u);
    std::vector<std::string> crowd;
    // The upper bound ends the search if too few hashes land in the last slot; the size check
    // below then fails instead of the loop running on.
    for (int i = 0; crowd.size() < slots / 4 && i < 1000000; ++i) {
        std::string name = "market_" + std::to_string(i) + "usdt_ticker";
        // The mask picks the starting slot from the low bits of the hash, which needs a power of
        // two: with 16 slots it is 15, and only hashes ending in 1111 pass.
        if ((NameIndex::hash(name) & (slots - 1)) == slots - 1) crowd.push_back(name);
    }
    ASSERT_EQ(crowd.size(), slots / 4);
    // Values start at 1 so that none equals the 0 stored for "seed".
    for (std::uint32_t i = 0; i < crowd.size(); ++i) index.insert(crowd[i], i + 1);
    ASSERT_EQ(index.capacity(), slots) << "the crowd was meant to fit the first table";
    for (std::uint32_t i = 0; i < crowd.size(); ++i) EXPECT_EQ(index.find(crowd[i]), i + 1);
    EXPECT_EQ(index.find("seed"), 0u);
    // A missing name of the same slot walks the whole run and stops at its end.
    for (int i = 1000000;; ++i) {
        std::string name = "market_" + std::to_string(i) + "usdt_ticker";
        // Numbers from 1000000 up were never tried for the crowd, so a name that passes here is
        // surely absent.
        if ((NameIndex::hash(name) & (slots - 1)) != slots - 1) continue;
        EXPECT_EQ(index.find(name), NameIndex::kNone);
        break;
    }
}

TEST(NameIndexTest, GrowsWithoutLosingAnyNameAndAgreesWithAMapThroughClears) {
    NameIndex index;
    std::map<std::string, std::uint32_t> model;
    // The fixed seed makes every run draw the same names and operations, so a failure can be
    // repeated.
    std::mt19937 random(66);
    std::size_t capacityBeforeClear = 0;
    for (int step = 0; step < 60000; ++step) {
        const std::string name = "ch" + std::to_string(random() % 5000);
        const auto value = static_cast<std::uint32_t>(random());
        // One draw in eight sets, one inserts and the other six only look up, so lookups meet both
        // present and absent names.
        switch (random() % 8) {
            case 0: {
                index.set(name, value);
                model[name] = value;
                break;
            }
            case 1: {
                const auto found = model.find(name);
                const auto want = found == model.end() ? std::make_pair(value, true) : std::make_pair(found->second, false);
                ASSERT_EQ(index.insert(name, value), want) << name;
                // Like insert, emplace leaves an existing entry alone, which keeps the model in
                // step.
                model.emplace(name, value);
                break;
            }
            default: {
                const auto found = model.find(name);
                ASSERT_EQ(index.find(name), found == model.end() ? NameIndex::kNone : found->second) << name;
            }
        }
        if (step == 30000) {
            capacityBeforeClear = index.capacity();
            index.clear();
            model.clear();
            EXPECT_EQ(index.capacity(), capacityBeforeClear) << "a clear gives its table away";
            EXPECT_TRUE(index.empty());
        }
        ASSERT_EQ(index.size(), model.size());
        // At most half the slots are taken, so a probe for a missing name finds a free slot to
        // stop at.
        ASSERT_GE(index.capacity(), 2 * index.size());
    }
    // About 7500 writes over 5000 possible names leave some 3900 distinct ones; twice that is
    // about 7800, and the next power of two is 8192.
    EXPECT_GE(capacityBeforeClear, 8192u);
    for (const auto& [name, value] : model) EXPECT_EQ(index.find(name), value) << name;
}

TEST(NameIndexTest, AClearedIndexForgetsItsNamesAndNumbersNewOnesFromZero) {
    NameIndex index;
    for (std::uint32_t i = 0; i < 300; ++i) index.insert("market_s" + std::to_string(i) + "usdt_ticker", i);
    const std::size_t capacity = index.capacity();
    index.clear();
    EXPECT_EQ(index.capacity(), capacity);
    EXPECT_EQ(index.find("market_s0usdt_ticker"), NameIndex::kNone);
    // The empty name was never added, so a slot emptied by clear() must not pass for it.
    EXPECT_EQ(index.find(""), NameIndex::kNone);
    // This name held 7 before the clear; getting 7 and false back would mean that its old entry
    // had survived.
    EXPECT_EQ(index.insert("market_s7usdt_ticker", 70), std::make_pair(70u, true));
    EXPECT_EQ(index.name(0), "market_s7usdt_ticker");
    EXPECT_EQ(index.size(), 1u);
}

}  // namespace
