/*
 * Checks the user configuration reply, which does two jobs when it is read: it fills a record and
 * writes several settings to user defaults. The tests feed in JSON and then look at either the
 * record, the stored keys or both. The leverage tables and the verification and area gates are
 * worked out from fields of the record.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tests/swap/models/ModelsTestSupport.hpp"

namespace {

using Swap::SLUserConfig;

// Called for its side effect as well: some tests ignore the returned record and only read what was
// written to user defaults.
SLUserConfig configOf(std::string_view json) {
    auto parsed = platform::json::parse(json);
    return SLUserConfig::fromDictionary(*parsed->object());
}

class UserSettings : public testing::Test {
protected:
    void SetUp() override { modelstest::clearUserDefaults(); }
    void TearDown() override { modelstest::clearUserDefaults(); }
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
};

TEST_F(UserSettings, AnEmptyReplyStillWritesTheDefaults) {
    const SLUserConfig fresh;
    EXPECT_EQ(fresh.nowLevel, "20");
    EXPECT_EQ(fresh.coUnit, "1");
    EXPECT_EQ(fresh.priceBasis, "0");
    configOf("{}");
    // Stored numbers are not the reply's own: price basis "0" is stored as 1, and below unit "2"
    // is stored as 0, position model "2" as 1 and 30 days as 3.
    EXPECT_EQ(defaults.integer("EXS_IS_NEWPRICE"), 1);
    EXPECT_EQ(defaults.integer("SL_HOLD_MODE"), 0);
    EXPECT_EQ(defaults.integer("EXS_UNIT_VOL"), 1);
    EXPECT_EQ(defaults.integer("HAS_OPNE_CONTRACT"), 0);
    EXPECT_EQ(defaults.integer(Swap::EX_DATE_CYCLE), 0);
    // Without a contract id in the reply no margin mode is stored, not even under id 0.
    EXPECT_FALSE(Swap::EXStoreData::storeObject("BTLeveageType0"));
    EXPECT_FALSE(SLUserConfig::checkHasOpenContract());
    configOf(R"({"openContract": "1", "positionModel": "2", "coUnit": "2", "expireTime": "30"})");
    EXPECT_TRUE(SLUserConfig::checkHasOpenContract());
    EXPECT_EQ(defaults.integer("SL_HOLD_MODE"), 1);
    EXPECT_EQ(defaults.integer("EXS_UNIT_VOL"), 0);
    EXPECT_EQ(defaults.integer(Swap::EX_DATE_CYCLE), 3);
}

TEST_F(UserSettings, TheStoredMarginModeFollowsTheReplysModeWhateverTheKeyOrder) {
    // The contract comes before the mode in the reply: the stored mode still follows the mode.
    // It is the mode's number, so a language switch cannot make it unreadable.
    configOf(R"({"contractId": 42, "marginModel": 2})");
    EXPECT_EQ(Swap::EXStoreData::stirngObject("BTLeveageType42"), "2");
    configOf(R"({"marginModel": 1, "contractId": "42"})");
    EXPECT_EQ(Swap::EXStoreData::stirngObject("BTLeveageType42"), "1");

    auto config = configOf(R"({"contractId": 7, "marginModel": 1})");
    config.marginModel = 3;
    // 3 is not a margin mode, so moving to contract 42 removes the "1" stored there above instead
    // of keeping it. The entry of contract 7 is untouched.
    config.setContractId(42);
    EXPECT_FALSE(Swap::EXStoreData::storeObject("BTLeveageType42"));
    EXPECT_TRUE(Swap::EXStoreData::storeObject("BTLeveageType7"));
    EXPECT_EQ(Swap::makeSLMarginMode(2), Swap::SLMarginMode::fixed);
    EXPECT_FALSE(Swap::makeSLMarginMode(3));
    EXPECT_EQ(Swap::makeEXSUserAuthLevel("1"), Swap::EXSUserAuthLevel::level1);
    EXPECT_FALSE(Swap::makeEXSUserAuthLevel("5"));
}

TEST_F(UserSettings, FillingDerivesBothLeverageTablesFromTheirOwnCeilings) {
    const SLUserConfig config = configOf(R"({"minLevel": "1", "maxLevel": "6",
        "leverCeiling": {"6": 1000, "2": 50000.5, "x": "no number"},
        "leverOriginCeiling": {"3": 7, "6": 2}})");
    // Every level from 1 to 6 takes the ceiling of the nearest listed level at or above it: 1 and
    // 2 use the entry for 2, and 3 to 6 use the entry for 6. The key "x" is not a level and is
    // ignored.
    const std::map<std::string, std::string> coin{{"1", "50000.5"}, {"2", "50000.5"}, {"3", "1000"},
                                                  {"4", "1000"},    {"5", "1000"},    {"6", "1000"}};
    // The same rule with the other ceilings: 1 to 3 take 7 from level 3, and 4 to 6 take 2 from
    // level 6.
    const std::map<std::string, std::string> value{{"1", "7"}, {"2", "7"}, {"3", "7"},
                                                   {"4", "2"}, {"5", "2"}, {"6", "2"}};
    EXPECT_EQ(config.leverAndMaxCoinDic, coin);
    EXPECT_EQ(config.leverAndMaxValueDic, value);
    // Unusable bounds or no ceilings leave the tables empty.
    EXPECT_TRUE(configOf(R"({"minLevel": "1", "leverCeiling": {"5": 1}})").leverAndMaxCoinDic.empty());
    EXPECT_TRUE(configOf(R"({"minLevel": "1", "maxLevel": "5"})").leverAndMaxValueDic.empty());
}

TEST_F(UserSettings, VerificationAndAreaGatesFollowTheirTables) {
    struct Row {
        const char* forceKycOpen;
        const char* authLevel;
        const char* localLimit;
        bool kyc;
        bool area;
    };
    // Verification fails only when it is forced with "1" and the level is "0". The area gate fails
    // only when forcing is "0" and the local limit is anything but "0", so an empty limit blocks
    // as well.
    const Row rows[] = {
        {"", "0", "", true, true},   {"0", "3", "1", true, false}, {"0", "", "", true, false},
        {"0", "", "0", true, true},  {"2", "0", "1", true, true},  {"1", "0", "1", false, true},
        {"1", "1", "1", true, true},
    };
    for (const auto& row : rows) {
        SLUserConfig config;
        config.forceKycOpen = row.forceKycOpen;
        config.authLevel = row.authLevel;
        config.futuresLocalLimit = row.localLimit;
        EXPECT_EQ(config.kycVailatePassed(), row.kyc) << row.forceKycOpen << "/" << row.authLevel;
        EXPECT_EQ(config.areaLimitPassed(), row.area) << row.forceKycOpen << "/" << row.localLimit;
    }
    // Logged out, an open account with coupons due still asks for none.
    SLUserConfig config;
    config.openContract = "1";
    config.couponTag = "0";
    EXPECT_FALSE(config.shouldQueryCoupon());
    EXPECT_TRUE(config.hasOpenContract());
}

}  // namespace
