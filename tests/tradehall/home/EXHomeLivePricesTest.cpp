/*
 * Follows live prices from arrival to the home page's rows. Tickers collect in an
 * EXHomeTickerBuffer that keeps the latest per pair, take hands them out once a cycle, and
 * EXHomeLivePrices::apply passes them to the matching rows and sorts the selected list. Rows share
 * the tickers handed out, and those outside the selected list format theirs only when settled.
 * Contract prices skip the buffer and go straight in through applyContract.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/home/EXHomeLivePrices.hpp"

using namespace Tradehall;

namespace {

EXTickerModel liveTick(const char* close, const char* rose) {
    EXTickerModel tick;
    tick.close = close;
    tick.rose = rose;
    // Called by hand because the fields are set directly here and not filled by the mapper, which
    // leaves the model's follow-up step undone.
    tick.didFinishMapping();
    return tick;
}

// rose1 is the figure lists are sorted by. Each call makes a separate row, so two rows for one
// pair can be told apart.
std::shared_ptr<EXHomeTicker> liveRow(const char* symbol, float rose1 = 0, std::int64_t contract = 0) {
    auto row = std::make_shared<EXHomeTicker>();
    row->symbol = symbol;
    row->rose1 = rose1;
    row->contract_id = contract;
    return row;
}

EXRecommendList listOf(const char* key, std::vector<std::shared_ptr<EXHomeTicker>> rows) {
    EXRecommendList list;
    list.key = key;
    list.list = std::move(rows);
    return list;
}

std::vector<std::string> symbolsIn(const EXRecommendList& list) {
    std::vector<std::string> out;
    for (const auto& row : list.list) out.push_back(row->symbol);
    return out;
}

class HomeLivePrices : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homeliveprices"); }
};

}  // namespace

TEST_F(HomeLivePrices, LastTickerOfAPairWinsWithinACycleAndTakingEmptiesTheBuffer) {
    EXHomeTickerBuffer buffer;
    // Four tickers arrive for two pairs; of the three for btcusdt only the last survives.
    buffer.receive("btcusdt", liveTick("1.00", "0.01"));
    buffer.receive("btcusdt", liveTick("2.00", "0.02"));
    buffer.receive("ethusdt", liveTick("5.00", "0"));
    buffer.receive("btcusdt", liveTick("3.00", "0.03"));
    auto taken = buffer.take();
    EXPECT_EQ(buffer.size(), 0u);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken.at("btcusdt")->close, "3.00");
    EXPECT_TRUE(buffer.take().empty());
}

TEST_F(HomeLivePrices, OnceThePageNamesItsPairsOthersAreDroppedAndTheNamedBacklogStays) {
    EXHomeTickerBuffer buffer;
    buffer.receive("a", liveTick("1", "0"));
    buffer.receive("b", liveTick("2", "0"));
    buffer.receive("z", liveTick("3", "0"));
    // The next index names a and c: a's waiting ticker stays, b's and z's go.
    buffer.keepOnly({"a", "c", "a"});
    // The size counts waiting tickers, not named pairs: c is named but has none yet. Naming a
    // twice makes no difference.
    EXPECT_EQ(buffer.size(), 1u);
    buffer.receive("z", liveTick("4", "0"));
    buffer.receive("c", liveTick("5", "0"));
    buffer.receive("c", liveTick("6", "0"));
    auto taken = buffer.take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken.at("a")->close, "1");
    EXPECT_EQ(taken.at("c")->close, "6");
    EXPECT_EQ(buffer.size(), 0u);
    // Taken once: the slots stay for the next cycle but hold nothing new.
    EXPECT_TRUE(buffer.take().empty());
    buffer.receive("a", liveTick("7", "0"));
    EXPECT_EQ(buffer.take().at("a")->close, "7");
}

// Rows keep the tickers a take hands out: the buffer writes the next
// cycle's figures only into one that no row holds any more.
TEST_F(HomeLivePrices, ATickerHandedOutKeepsItsFiguresWhileAnyRowHoldsIt) {
    EXHomeTickerBuffer buffer;
    // Naming the pair up front gives it a slot that lasts across cycles, which is where a ticker
    // might be written over while a row still reads it.
    buffer.keepOnly({"a"});
    auto shown = liveRow("a");
    auto hidden = liveRow("a");
    const auto tickOf = [](int cycle, const char* close) {
        auto tick = liveTick(close, "0.01");
        tick.amount = std::to_string(100 + cycle);
        return tick;
    };
    for (int cycle = 0; cycle < 6; ++cycle) {
        const auto close = std::to_string(cycle + 1);
        buffer.receive("a", tickOf(cycle, "9"));
        buffer.receive("a", tickOf(cycle, close.c_str()));
        // The row drawn last cycle reads its undrawn figure from that cycle's ticker.
        if (cycle > 0) {
            // The buffer has already received this cycle's figures, but the row must still read
            // the last ones: in cycle 3 it shows 102, not 103.
            EXPECT_EQ(shown->amountText(), std::to_string(100 + cycle - 1)) << "cycle " << cycle;
        }
        const auto taken = buffer.take();
        ASSERT_EQ(taken.at("a")->close, close);
        // Hands the row this cycle's ticker in place of the previous one, whose figures it no
        // longer needs.
        shown->updateModelWithTicker(taken.at("a"));
        // A row of a tab not shown holds cycle 1's ticker unformatted to the end.
        if (cycle == 1) hidden->takeTicker(taken.at("a"));
        EXPECT_EQ(shown->close, close + ".00");
    }
    // Four further cycles have passed since this row took its ticker. Settling now must still
    // format cycle 1's figures: close "2" as 2.00 and amount 101.
    EXPECT_FALSE(hidden->isSettled());
    hidden->settle();
    EXPECT_EQ(hidden->close, "2.00");
    EXPECT_EQ(hidden->amountText(), "101");
}

TEST_F(HomeLivePrices, ApplyUpdatesEveryRowOfAPairAndResortsOnlyTheSelectedList) {
    EXHomeIndexViewModel model;
    // The two lists hold different row objects for the same pairs, so a price has to reach each of
    // them separately.
    auto hot = listOf("hot", {liveRow("a"), liveRow("b"), liveRow("c")});
    auto rising = listOf("rasing", {liveRow("a", 3), liveRow("b", 2), liveRow("c", 1)});
    model.home_recommend_list = {hot, rising};
    model.header_symbol = {liveRow("c"), liveRow("z")};

    EXHomeTickerBuffer buffer;
    buffer.receive("c", liveTick("9.50", "0.05"));
    buffer.receive("nowhere", liveTick("1", "0.9"));
    // Index 1 selects the rising list; the hot list at 0 and the header are updated without being
    // the drawn list.
    auto result = EXHomeLivePrices::apply(model, 1, buffer.take());
    EXPECT_TRUE(result.rankingChanged);
    // The change is compared as a percentage: 0.05 counts as 5 and beats a's 3. As a bare fraction
    // it would have left c last.
    EXPECT_EQ(symbolsIn(model.home_recommend_list[1]), (std::vector<std::string>{"c", "a", "b"})) << "c gained 5 %";
    EXPECT_EQ(symbolsIn(model.home_recommend_list[0]), (std::vector<std::string>{"a", "b", "c"})) << "hot keeps order";
    // An unselected list still takes the price, formatted once it is drawn.
    const auto& unselected = model.home_recommend_list[0].list[2];
    EXPECT_FALSE(unselected->isSettled());
    EXPECT_TRUE(model.home_recommend_list[1].list[0]->isSettled()) << "the selected list is drawn";
    unselected->settle();
    EXPECT_EQ(unselected->close, "9.50");
    // These are positions in header_symbol, so a caller can redraw just those rows; z got no
    // ticker and is not listed.
    EXPECT_EQ(result.headerRows, (std::vector<std::size_t>{0}));
    EXPECT_EQ(model.header_symbol[0]->rose, "+5.00%");
    EXPECT_EQ(model.header_symbol[1]->close, "");

    // A pair no row shows changes nothing; an empty cycle neither.
    buffer.receive("nowhere", liveTick("2", "0"));
    result = EXHomeLivePrices::apply(model, 1, buffer.take());
    EXPECT_FALSE(result.rankingChanged);
    EXPECT_TRUE(result.headerRows.empty());
    EXPECT_FALSE(EXHomeLivePrices::apply(model, 1, {}).rankingChanged);
}

TEST_F(HomeLivePrices, SortIsStableRisingFallsOthersRiseHotKeepsItsOrder) {
    struct Case {
        const char* key;
        std::vector<std::string> order;
    };
    for (const auto& c : std::vector<Case>{{"hot", {"p", "q", "r", "s"}},
                                           {"rasing", {"r", "p", "q", "s"}},
                                           {"falling", {"s", "p", "q", "r"}},
                                           {"deal", {"s", "p", "q", "r"}}}) {
        // With changes p 1, q 1, r 2 and s -1, the rising list runs from 2 down to -1, and both
        // falling and deal run from -1 up to 2.
        auto list = listOf(c.key, {liveRow("p", 1), liveRow("q", 1), liveRow("r", 2), liveRow("s", -1)});
        EXHomeLivePrices::sortList(list);
        EXPECT_EQ(symbolsIn(list), c.order) << c.key << ": p and q tie and keep their order";
    }
}

// Short pages are sorted by insertion, longer ones by the merge: both orders,
// ties included, are the standard stable sort's.
TEST_F(HomeLivePrices, SortOfAnyLengthOrdersAsTheStandardStableSort) {
    std::uint64_t seed = 7;
    const auto next = [&seed] {
        // A small linear congruential generator. Unsigned overflow wraps by definition, and the
        // shift drops the low bits, which repeat with short periods.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    for (const char* key : {"rasing", "falling"}) {
        for (std::size_t length = 0; length <= 40; ++length) {
            for (int trial = 0; trial < 20; ++trial) {
                std::vector<std::shared_ptr<EXHomeTicker>> rows;
                // Few distinct changes, so most pages hold ties.
                for (std::size_t i = 0; i < length; ++i)
                    rows.push_back(liveRow("x", static_cast<float>(next() % 5) - 2.0f));
                auto expected = rows;
                // Both comparisons are strict, as std::stable_sort requires; with <= equal rows
                // would each count as smaller than the other.
                std::stable_sort(expected.begin(), expected.end(), [key](const auto& a, const auto& b) {
                    return std::string(key) == "rasing" ? b->rose1 < a->rose1 : a->rose1 < b->rose1;
                });
                auto list = listOf(key, rows);
                EXHomeLivePrices::sortList(list);
                // Compares pointers, so two tied rows that swapped places fail here even though
                // their symbol and change are equal.
                ASSERT_EQ(list.list, expected) << key << " length " << length << " trial " << trial;
            }
        }
    }
}

TEST_F(HomeLivePrices, ContractChannelsAreStrippedAndTheLaterListsContractWins) {
    struct Case {
        const char* channel;
        const char* symbol;
    };
    // Repeated prefixes and suffixes are all removed, as market_market_x_ticker_ticker shows, and
    // a bare symbol passes through unchanged.
    for (const auto& c : std::vector<Case>{{"market_e_btcusdt_ticker", "e_btcusdt"},
                                           {"e_btcusdt", "e_btcusdt"},
                                           {"market_market_x_ticker_ticker", "x"},
                                           {"", ""}}) {
        EXPECT_EQ(EXHomeLivePrices::contractSymbolOf(c.channel), c.symbol) << c.channel;
    }
    EXHomeIndexViewModel model;
    auto first = listOf("1", {liveRow("x", 0, 11), liveRow("x", 0, 12)});
    auto second = listOf("2", {liveRow("y", 0, 21), liveRow("x", 0, 22)});
    model.home_recommend_list = {first, second};
    // x appears in both lists, as contract 11 in the first and 22 in the second. Both rows take
    // the price, and the result is the id from the last list that matched.
    EXPECT_EQ(EXHomeLivePrices::applyContract(model, "market_x_ticker", liveTick("7.00", "0")), 22);
    EXPECT_EQ(model.home_recommend_list[0].list[0]->close, "7.00");
    EXPECT_EQ(model.home_recommend_list[0].list[1]->close, "") << "only the first row of a list";
    EXPECT_EQ(model.home_recommend_list[1].list[1]->close, "7.00");
    // No row carries w, so the result is empty and a caller can tell that nothing changed.
    EXPECT_FALSE(EXHomeLivePrices::applyContract(model, "market_w_ticker", liveTick("1", "0")));
}
