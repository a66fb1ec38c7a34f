#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/HistoryPageAsks.hpp"

namespace {

using Keelbase::HistoryPageAsks;
using Answer = HistoryPageAsks::Answer;
using Id = std::optional<std::int64_t>;

TEST(HistoryPageAsks, EachAnswerUsesUpAnAskOnlyWhenItCounts) {
    struct Row {
        std::string name;
        int asked;
        bool whole;
        Id oldestNew;
        Id oldestHeld;
        Answer answer;
        int askedAfter;
    };
    const std::vector<Row> rows = {
        {"nobody asked, even for the first page", 0, false, 100, std::nullopt, Answer::unasked, 0},
        {"nobody asked, history whole", 0, true, 100, 200, Answer::unasked, 0},
        {"first page", 1, false, 100, std::nullopt, Answer::taken, 0},
        {"empty first page", 1, false, std::nullopt, std::nullopt, Answer::taken, 0},
        {"older page", 2, false, 100, 200, Answer::taken, 1},
        {"empty older page ends the history", 1, false, std::nullopt, 200, Answer::taken, 0},
        {"the held first page again", 1, false, 200, 200, Answer::stale, 1},
        {"a newer page", 2, false, 250, 200, Answer::stale, 2},
        {"history whole: even a repeated page answers", 1, true, 200, 200, Answer::pastEnd, 0},
        {"history whole: an older page", 1, true, 100, 200, Answer::pastEnd, 0},
    };
    for (const auto& row : rows) {
        HistoryPageAsks asks;
        for (int i = 0; i < row.asked; ++i) asks.ask();
        EXPECT_EQ(asks.answer(row.whole, row.oldestNew, row.oldestHeld), row.answer) << row.name;
        EXPECT_EQ(asks.asked(), row.askedAfter) << row.name;
    }
}

TEST(HistoryPageAsks, TheFirstPageTwiceLeavesTheDragBackItsPage) {
    HistoryPageAsks asks;
    asks.ask();  // the first page
    asks.ask();  // asked again as the screen takes its hold
    EXPECT_EQ(asks.answer(false, 1000, std::nullopt), Answer::taken);
    asks.ask();  // a drag back
    EXPECT_EQ(asks.answer(false, 1000, 1000), Answer::stale);
    EXPECT_EQ(asks.answer(false, 700, 1000), Answer::taken);
    EXPECT_EQ(asks.asked(), 1);
    asks.forget();
    EXPECT_EQ(asks.answer(false, 400, 700), Answer::unasked);
}

}  // namespace
