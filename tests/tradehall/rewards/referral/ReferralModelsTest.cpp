/*
 * Checks the referral records and their derived texts without an exchange: JSON or hand-filled
 * fields go in, and the parsed members, percentages, range text, grid height and page address come
 * out. Expected values are mostly tables of input and result, with the input printed on a failure.
 * Ratios and amounts are kept as text throughout, which is what lets the exact-decimal cases hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/rewards/referral/EXAgentModels.hpp"
#include "tradehall/rewards/referral/EXInvitationModels.hpp"
#include "tradehall/rewards/referral/EXRebateRatioAlert.hpp"

using namespace Tradehall;

namespace {

// Levels are numbered from 1 in the order given, and the first member of an item stays empty; the
// range tests look at the ratios only.
EXAgentContractModel agentWithScales(const std::vector<std::string>& scales) {
    EXAgentContractModel model;
    int level = 1;
    for (const auto& s : scales) model.scaleInfo.push_back({{}, std::to_string(level++), s});
    return model;
}

}  // namespace

TEST(AgentModels, AFreshOrUnfilledRoleIsNoAgent) {
    EXAgentStatus fresh;
    EXPECT_EQ(fresh.status, -1);
    const auto parsed = platform::json::parse(R"({"uid": 10001, "roleName": "Agent"})");
    // A role name without a status must not pass for an agent, so the status stays at its starting
    // -1.
    EXPECT_EQ(EXAgentStatus::fromDictionary(*parsed->object()).status, -1);
    const auto agent = platform::json::parse(R"({"status": 2, "roleId": "3"})");
    EXPECT_EQ(EXAgentStatus::fromDictionary(*agent->object()).status, 2);
    const auto noType = platform::json::parse(R"({"scaleReturn": 0.25, "scaleInfo": [{"level": 1, "scale": 0.1}]})");
    // Numbers in the reply become text members: 0.25 is read as "0.25" and level 1 as "1".
    const auto figures = EXAgentContractModel::fromDictionary(*noType->object());
    EXPECT_EQ(figures.roleType, 0) << "without roleType the range form is used";
    EXPECT_EQ(figures.scaleReturn, "0.25");
    ASSERT_EQ(figures.scaleInfo.size(), 1u);
    EXPECT_EQ(figures.scaleInfo[0].level, "1");
    EXPECT_EQ(agentStatusFromRaw("1"), AgentStatus::agent);
    EXPECT_EQ(agentStatusFromRaw("0"), AgentStatus::notAgent);
    // Text other than the known values gives no status at all instead of falling back to one of
    // the two.
    EXPECT_FALSE(agentStatusFromRaw("2"));
}

// The range runs from the lowest to the highest ratio as numbers, never as
// text: 9 and 10 read 900%～1000%.
TEST(AgentModels, TheRebateRangeOrdersRatiosAsDecimals) {
    struct Case {
        std::vector<std::string> scales;
        std::string range;
    };
    // One figure is shown when the lowest and highest are equal as decimals, so 0.3 and 0.30 give
    // "30%". The comparison is on the ratios, not on the printed percentages: 0.3 and
    // 0.30000000000000000002 differ, and both print as 30 once cut, hence "30%～30%". An empty
    // ratio has an empty percentage, which leaves the bare sign.
    const Case cases[] = {
        {{}, ""},
        {{"0.2", "0.3", "0.25"}, "20%～30%"},
        {{"0.3"}, "30%"},
        {{"0.3", "0.3"}, "30%"},
        {{"0.1", "0.05"}, "5%～10%"},
        {{"0.5", "1"}, "50%～100%"},
        {{"9", "10"}, "900%～1000%"},
        {{"10", "9", "0.125"}, "12.5%～1000%"},
        {{"0.3", "0.30"}, "30%"},
        {{""}, "%"},
        // Equal as doubles, apart as decimals: the exact order decides.
        {{"0.30000000000000000002", "0.3", "0.30000000000000000001"}, "30%～30%"},
        {{"1e-1", "0.2", "2E-1"}, "10%～20%"},
    };
    for (const auto& c : cases) {
        const auto model = agentWithScales(c.scales);
        EXPECT_EQ(model.scaleRangeText(), c.range) << testing::PrintToString(c.scales);
        // Finding the lowest and highest must not sort the levels in place.
        std::vector<std::string> order;
        for (const auto& item : model.scaleInfo) order.push_back(item.scale);
        EXPECT_EQ(order, c.scales) << "the record keeps the server's order";
    }
}

// x100 at 12 decimals cut down, without trailing zeros, against the exact products.
TEST(AgentModels, PercentagesAreExactProductsWithoutTrailingZeros) {
    // The fifth row tells cutting from rounding: the product is 12.34567890123456, and rounding at
    // 12 decimals would end in 235 instead of 234. A product below the last kept decimal becomes
    // "0", while an empty ratio stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"0.25", "25"},
        {"0.125", "12.5"},
        {"0.35", "35"},
        {"1", "100"},
        {"0.1234567890123456", "12.345678901234"},
        {"0.30", "30"},
        {"0.000000000000001", "0"},
        {"", ""},
    };
    for (const auto& [ratio, percent] : cases) EXPECT_EQ(agentRatioPercent(ratio), percent) << ratio;
}

// n levels make (n + 1) / 2 rows of 28 with 10 between; no level takes no room.
TEST(AgentModels, TheLevelGridIsSizedToItsRowsAndNeverNegative) {
    // Five levels make 3 rows: 3 x 28 + 2 x 10 = 104. With none, the same sum would be 0 - 10, so
    // zero needs its own answer.
    const std::pair<std::size_t, double> cases[] = {{5, 104}, {1, 28}, {2, 28}, {4, 66}, {0, 0}};
    for (const auto& [levels, height] : cases) EXPECT_EQ(EXRebateRatioAlert::gridHeight(levels), height) << levels;
}

TEST(InvitationModels, PersonsFallBackToTheirMailAndPagesWithoutListsAreEmpty) {
    EXInvitationPerson byMail;
    byMail.email = "a@mail.example";
    EXPECT_EQ(byMail.accountName(), "a@mail.example");
    // The number wins over the mail as soon as it is there, although the mail is still set.
    byMail.mobileNumber = "138****1000";
    EXPECT_EQ(byMail.accountName(), "138****1000");
    EXPECT_EQ(EXInvitationPerson{}.accountName(), "");

    const auto empty = platform::json::parse(R"({"other": []})");
    EXPECT_TRUE(EXInvitationPersonsModel::fromDictionary(*empty->object()).invitationList.empty());
    EXPECT_TRUE(EXInvitationRewardDetailsModel::fromDictionary(*empty->object()).rewardList.empty());
    const auto page = platform::json::parse(
        R"({"rewardList": [{"conversionAmount": 12.10000000000000001, "sendTime": 1767686400000, "userAccountNum": "x"}]})");
    const auto rewards = EXInvitationRewardDetailsModel::fromDictionary(*page->object()).rewardList;
    ASSERT_EQ(rewards.size(), 1u);
    // A double cannot hold this many digits and would give back 12.1, so the amount has to be
    // taken from the JSON as written.
    EXPECT_EQ(rewards[0].conversionAmount, "12.10000000000000001") << "an amount keeps its digits";
    EXPECT_EQ(rewards[0].sendTime, "1767686400000");
}

// The figures page never goes out in clear on a guessed scheme.
TEST(InvitationModels, TheRecordPageIsOnHttpsAndTheRatioHasTwoDecimals) {
    // Only a value without a scheme gets https in front; one that names http keeps it. A scheme
    // with no host behind it gives no address at all.
    const std::pair<const char*, const char*> cases[] = {
        {"agent.trovane.example/data", "https://agent.trovane.example/data"},
        {"abc", "https://abc"},
        {"https://agent.trovane.example", "https://agent.trovane.example"},
        {"http://agent.trovane.example", "http://agent.trovane.example"},
        {"", ""},
        {"http://", ""},
    };
    for (const auto& [value, url] : cases) {
        EXInvitationSpotDataModel spot;
        spot.agent_data_query_url = value;
        EXPECT_EQ(spot.recordUrl(), url) << value;
    }
    EXInvitationSpotDataModel spot;
    // The scale is shown as it stands, padded to two decimals and not multiplied by 100.
    spot.oneLevelScale = "1";
    EXPECT_EQ(spot.scaleOfDecimal(), "1.00");
    spot.oneLevelScale = "0.1";
    EXPECT_EQ(spot.scaleOfDecimal(), "0.10");
}
