// The asset-record query's parameters: what is always sent and what only when set.
#include <gtest/gtest.h>

#include "swap/models/EXContractRequestRecords.hpp"

namespace {

using Swap::EXSQueryTransactionRecordList;

TEST(EXSQueryTransactionRecordList, ANewQueryAsksForTheFirstPageOfTwentyOfEveryType) {
    const auto params = EXSQueryTransactionRecordList().getParams();
    // The exact count is what rules out optional keys such as type or beginTime; the lookups below
    // would still pass with extra ones present.
    EXPECT_EQ(params.size(), 3u);
    // Must stop the test on failure, because the next lines dereference what find gives back.
    ASSERT_TRUE(params.find("symbol") && params.find("page") && params.find("limit"));
    EXPECT_EQ(*params.find("symbol")->string(), "");
    ASSERT_TRUE(params.find("page")->isNumber());
    EXPECT_EQ(params.find("page")->toInt64(), 1);
    ASSERT_TRUE(params.find("limit")->isNumber());
    EXPECT_EQ(params.find("limit")->toInt64(), 20);
}

TEST(EXSQueryTransactionRecordList, OptionalTextsGoOnlyWhileTheyHoldACharacter) {
    EXSQueryTransactionRecordList query;
    query.symbol = "BTC-USDT";
    query.type = "3";
    auto params = query.getParams();
    // Four is the three fixed keys plus type: a set symbol fills its existing key and adds none.
    EXPECT_EQ(params.size(), 4u);
    ASSERT_TRUE(params.find("type") && params.find("type")->isString());
    EXPECT_EQ(*params.find("type")->string(), "3");
    // Building the parameters leaves the query unchanged, so a second call gives an equal result.
    EXPECT_EQ(params, query.getParams());

    query.beginTime = "1700000000";
    params = query.getParams();
    EXPECT_TRUE(params.contains("beginTime"));
    EXPECT_FALSE(params.contains("endTime"));

    // Spaces are not trimmed: they count as set.
    query.endTime = " ";
    EXPECT_EQ(query.getParams().find("endTime")->toText(), " ");

    // Clearing after a send drops the key again.
    query.type.clear();
    EXPECT_FALSE(query.getParams().contains("type"));
}

}  // namespace
