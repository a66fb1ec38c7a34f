#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/staking/Staking.hpp"

using ExchangeSim::AccountKind;
using ExchangeSim::HouseAccount;
using ExchangeSim::Ledger;
using ExchangeSim::Staking;
using Keelbase::Decimal;

namespace {

// Spot accounts that start with 10000 of every coin, paid in from outside.
class StakingModel : public ::testing::Test {
protected:
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    Staking staking{ledger, [this](const std::string& user, const std::string& coin) {
                        if (auto known = ledger->find(user, AccountKind::spot, coin)) return *known;
                        const auto id = ledger->account(user, AccountKind::spot, coin);
                        (void)ledger->transfer(ledger->house(HouseAccount::deposits, coin), id, Decimal::parse("10000"));
                        return id;
                    }};
    std::string spot(const std::string& user, const std::string& coin) {
        return staking.spotAvailable(user, coin).toString();
    }
};

}  // namespace

TEST_F(StakingModel, AnApplicationLocksTheCoinFromSpotWithinItsLimits) {
    // A new user already holds 2000 USDT in the flexible savings, with a month of income paid in.
    const std::string before = spot("ann", "USDT");
    EXPECT_EQ(staking.locked("ann", "USDT").toString(), "2000");
    struct Case {
        const char* amount;
        std::string_view code;
    };
    const Case cases[] = {{"50", Staking::kLimitCode},      {"abc", Staking::kBadAmountCode},
                          {"-100", Staking::kBadAmountCode}, {"150.50", ""},
                          {"4849.5", ""},                    {"0.01", Staking::kLimitCode}};
    for (const auto& c : cases) EXPECT_EQ(staking.apply("ann", 101, c.amount).code, c.code) << c.amount;
    EXPECT_EQ(staking.holding("ann", 101).amount.toString(), "5000");
    EXPECT_EQ(staking.locked("ann", "USDT").toString(), "7000");
    EXPECT_EQ(Decimal::parse(before).subtract(staking.spotAvailable("ann", "USDT")).toString(), "5000");
    // Only a buying protocol project takes applications; an unknown one is refused.
    EXPECT_EQ(staking.apply("ann", 102, "1").code, Staking::kNotBuyingCode);
    EXPECT_EQ(staking.apply("ann", 201, "1").code, Staking::kNotBuyingCode);
    EXPECT_EQ(staking.apply("ann", 999, "1").code, Staking::kUnknownProjectCode);
    staking.open(102);
    EXPECT_EQ(staking.apply("ann", 102, "0.5").code, "");
    EXPECT_EQ(staking.apply("ann", 104, "100").code, Staking::kNotBuyingCode);
    // More than the spot balance is refused and nothing moves.
    (void)staking.spotAvailable("bob", "USDT");
    const auto bobSpot = *ledger->find("bob", AccountKind::spot, "USDT");
    ASSERT_EQ(ledger->transfer(bobSpot, ledger->house(HouseAccount::withdrawals, "USDT"),
                               staking.spotAvailable("bob", "USDT").subtract(Decimal::parse("120"))),
              ExchangeSim::LedgerError::none);
    EXPECT_EQ(staking.apply("bob", 101, "150").code, Staking::kInsufficientCode);
    EXPECT_EQ(spot("bob", "USDT"), "120");
    EXPECT_EQ(staking.holding("bob", 101).amount.toString(), "0");
    EXPECT_TRUE(ledger->check().empty());
}

TEST_F(StakingModel, HistoryPagesByKindCoinAndDates) {
    const auto page1 = staking.history("ann", "1", "", "", "", 1);
    EXPECT_EQ(page1.count, 25);
    EXPECT_EQ(page1.rows.size(), 10u);
    EXPECT_EQ(staking.history("ann", "1", "", "", "", 3).rows.size(), 5u);
    EXPECT_TRUE(staking.history("ann", "1", "", "", "", 4).rows.empty());
    EXPECT_EQ(staking.history("ann", "1", "usdt", "", "", 1).count, 25);
    EXPECT_EQ(staking.history("ann", "1", "BTC", "", "", 1).count, 0);
    EXPECT_EQ(staking.history("ann", "1", "", "2026-12-10", "2026-12-12", 1).count, 3);
    // The protocol history lists the locked projects with their income.
    const auto locked = staking.history("ann", "3", "", "", "", 1);
    ASSERT_EQ(locked.count, 1);
    EXPECT_EQ(locked.rows[0].projectId, 103);
    EXPECT_EQ(locked.rows[0].gains.size(), 8u);
    ASSERT_EQ(staking.apply("ann", 101, "100").code, "");
    EXPECT_EQ(staking.history("ann", "3", "", "", "", 1).count, 2);
}

TEST_F(StakingModel, DailyIncomeIsPaidFromTheMarketIntoSpot) {
    const auto before = staking.spotAvailable("ann", "USDT");
    staking.payDailyIncome("2026-12-19");
    const auto holding = staking.holding("ann", 201);
    ASSERT_EQ(holding.gains.size(), 26u);
    EXPECT_EQ(holding.gains.front().gainTime, "2026-12-19");
    // 2000 x 4.5% / 365, cut at eight decimals.
    EXPECT_EQ(holding.gains.front().gainAmount, "0.24657534");
    EXPECT_EQ(staking.spotAvailable("ann", "USDT").subtract(before).toString(), "0.24657534");
    EXPECT_TRUE(ledger->check().empty());
}
