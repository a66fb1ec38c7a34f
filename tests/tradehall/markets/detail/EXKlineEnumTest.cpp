/*
 * Checks how the kline indicator choices map to and from stored numbers. The first test feeds raw
 * numbers straight to the restore functions, and the second goes through the stored defaults, so
 * it begins with a fresh store and reads the first-run values before writing its own.
 */
#include <gtest/gtest.h>

#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/markets/detail/EXKlineEnum.hpp"

using namespace Tradehall;

TEST(KlineIndicatorChoice, StoredNumbersRestoreTheirChoiceAndUnknownOnesTheDefaults) {
    struct Row {
        long long raw;
        MasterAlgorithmType master;
        AssistantAlgorithmType assistant;
    };
    // The same raw number goes to both functions, which decode it independently: 2 means BOLL to
    // one and KDJ to the other, while 4 falls back to MA in the first and is a real choice, WR, in
    // the second.
    for (const Row& row : {Row{0, MasterAlgorithmType::MA, AssistantAlgorithmType::Hides},
                           Row{1, MasterAlgorithmType::MA, AssistantAlgorithmType::MACD},
                           Row{2, MasterAlgorithmType::BOLL, AssistantAlgorithmType::KDJ},
                           Row{3, MasterAlgorithmType::Hides, AssistantAlgorithmType::RSI},
                           Row{4, MasterAlgorithmType::MA, AssistantAlgorithmType::WR},
                           Row{5, MasterAlgorithmType::MA, AssistantAlgorithmType::Hides},
                           Row{6, MasterAlgorithmType::MA, AssistantAlgorithmType::Hides},
                           Row{-1, MasterAlgorithmType::MA, AssistantAlgorithmType::Hides}}) {
        EXPECT_EQ(restoreMaster(row.raw), row.master) << row.raw;
        EXPECT_EQ(restoreAssistant(row.raw), row.assistant) << row.raw;
    }
    // The bare conversions yield nothing for an unknown number; the default comes in with the
    // restore functions.
    EXPECT_FALSE(masterAlgorithmType(4));
    EXPECT_FALSE(assistantAlgorithmType(6));
}

TEST(KlineIndicatorChoice, AFreshInstallShowsMaAndNoLowerSectionAndAChoiceOutlivesTheRun) {
    detailtest::freshDetailStore("klineenum");
    EXPECT_EQ(storedMaster(), MasterAlgorithmType::MA);
    EXPECT_EQ(storedAssistant(), AssistantAlgorithmType::Hides);
    storeMaster(MasterAlgorithmType::BOLL);
    storeAssistant(AssistantAlgorithmType::KDJ);
    // The key strings are spelled out because choices already saved under them would be lost if
    // either changed.
    EXPECT_EQ(platform::UserDefaults::standard().integer("klineMasterIndexKey"), 2);
    EXPECT_EQ(platform::UserDefaults::standard().integer("klineAssitantIndexKey"), 2);
    EXPECT_EQ(storedMaster(), MasterAlgorithmType::BOLL);
    EXPECT_EQ(storedAssistant(), AssistantAlgorithmType::KDJ);
}
