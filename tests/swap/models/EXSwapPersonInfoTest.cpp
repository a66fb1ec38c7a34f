/*
 * Covers the shared store of coin accounts and the reading of stop-order replies. Accounts are put
 * into the store's dictionary directly and looked up by coin, while replies are built in memory
 * from pairs of code and message.
 */
#include "swap/models/EXSwapPersonInfo.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PersonalData, AccountsAreFoundByCoinAndResetKeepsTheCoin) {
    auto& person = Swap::EXSwapPersonInfo::shared();
    // The store is shared by the process, so it is emptied before the lookups that expect no
    // account.
    person.clearUserData();
    EXPECT_EQ(person.getSwapAssetItem(""), nullptr);
    EXPECT_EQ(person.getSwapAssetItem("USDT"), nullptr);
    EXPECT_TRUE(person.getAllSwapAssetItem().empty());

    Swap::EXCItemCoinModel usdt;
    usdt.canUseAmount = "12.5";
    usdt.totalAmount = "20";
    usdt.unRealizedAmount = "-1.25";
    usdt.coin_code = "USDT";
    usdt.originalCoin = "USDT";
    person.swapAssetDict["USDT"] = usdt;
    ASSERT_NE(person.getSwapAssetItem("USDT"), nullptr);
    EXPECT_EQ(person.getAllSwapAssetItem().size(), 1u);

    // Only the usable and total amounts go back to "0"; the unrealized amount and both coin names
    // survive.
    usdt.reset();
    EXPECT_EQ(usdt.canUseAmount, "0");
    EXPECT_EQ(usdt.totalAmount, "0");
    EXPECT_EQ(usdt.unRealizedAmount, "-1.25");
    EXPECT_EQ(usdt.coin_code, "USDT");
    EXPECT_EQ(usdt.originalCoin, "USDT");
    person.clearUserData();
    EXPECT_TRUE(person.empty());
}

}  // namespace

#include "swap/models/EXContractOrderRecords.hpp"

namespace {

TEST(StopOrderReplies, PlacedOnlyWithOneResultPerOrderAndRefusalsShowTheirMessages) {
    const auto reply = [](std::vector<std::pair<const char*, const char*>> items) {
        Swap::EXProfitAndlossResponse response;
        for (const auto& [code, msg] : items) response.respList.push_back({code, std::string(msg), false});
        return response;
    };
    EXPECT_TRUE(reply({}).allPlaced(0));
    // An empty reply counts as success only when no order was sent; with two sent, one result is
    // still too few.
    EXPECT_FALSE(reply({}).allPlaced(2));
    EXPECT_FALSE(reply({{"0", ""}}).allPlaced(2));
    EXPECT_TRUE(reply({{"0", ""}, {"0", ""}}).allPlaced(2));
    EXPECT_EQ(reply({{"0", ""}}).refusalMessage(), "");
    EXPECT_EQ(reply({{"0", "ok"}, {"5", "late"}}).refusalMessage(), "late");
    // Exactly two refusals are joined by a full-width comma, but with three only the first message
    // is shown. Messages of results with code "0" are left out.
    EXPECT_EQ(reply({{"5", "a"}, {"6", "b"}}).refusalMessage(), "a\uFF0Cb");
    EXPECT_EQ(reply({{"5", "a"}, {"6", "b"}, {"7", "c"}}).refusalMessage(), "a");
}

}  // namespace
