#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

// Noon of 2026-12-18 (UTC).
constexpr std::int64_t kStakingNoon = 1'797'595'200'000;

// Spot accounts that start with 10000 of every coin, paid in from outside.
Staking::Clock stakingAt(std::int64_t ms) {
    return [ms] { return ms; };
}

class StakingModel : public ::testing::Test {
protected:
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    std::function<Ledger::AccountId(const std::string&, const std::string&)> spotOf = [this](const std::string& user,
                                                                                             const std::string& coin) {
        if (auto known = ledger->find(user, AccountKind::spot, coin)) return *known;
        const auto id = ledger->account(user, AccountKind::spot, coin);
        (void)ledger->transfer(ledger->house(HouseAccount::deposits, coin), id, Decimal::parse("10000"));
        return id;
    };
    Staking staking{ledger, spotOf, stakingAt(kStakingNoon)};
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
    const Case cases[] = {{"50", Staking::kLimitCode},
                          {"abc", Staking::kBadAmountCode},
                          {"-100", Staking::kBadAmountCode},
                          {"150.50", ""},
                          {"4849.5", ""},
                          {"0.01", Staking::kLimitCode}};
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

// The projects' stages and the seeded income are dated from the exchange's
// day, whatever day it is: the buying project locks from today, the earning
// one is within its interest days, and the newest income is today's.
TEST_F(StakingModel, StagesAndIncomeAreDatedFromTheExchangesDay) {
    struct Case {
        std::int64_t noon;
        const char* today;
        const char* yesterday;
        const char* buyingLockEnd;  // 30 days on
    };
    const Case cases[] = {{kStakingNoon, "2026-12-18", "2026-12-17", "2027-01-17"},
                          {1'709'121'600'000, "2024-02-28", "2024-02-27", "2024-03-29"},
                          {1'767'182'400'000, "2025-12-31", "2025-12-30", "2026-01-30"},
                          // A minute before midnight is still that day.
                          {1'767'182'400'000 + 43'140'000, "2025-12-31", "2025-12-30", "2026-01-30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        Staking model(ledger, spotOf, stakingAt(c.noon));
        const auto buying = model.project(101);
        ASSERT_TRUE(buying);
        ASSERT_EQ(buying->status, 1);
        EXPECT_EQ(buying->stime, c.today);
        EXPECT_EQ(buying->etime, c.buyingLockEnd);
        for (const auto& p : model.projects()) {
            if (p.projectType != 3) continue;
            SCOPED_TRACE(p.id);
            EXPECT_LE(p.stime, p.etime);
            EXPECT_LT(p.etime, p.ltime);
            EXPECT_LT(p.ltime, p.iasDate);
            // Still taking coins or locking them: the lock has not ended.
            if (p.status <= 1 || p.status == 6) {
                EXPECT_GT(p.etime, c.today);
            }
            // Paying interest: today lies within the interest days.
            if (p.status == 3) {
                EXPECT_LE(p.ltime, c.today);
                EXPECT_GE(p.iasDate, c.today);
            }
        }
        const auto savings = model.holding("ann", 201);
        ASSERT_FALSE(savings.gains.empty());
        EXPECT_EQ(savings.gains.front().gainTime, c.today);
        EXPECT_EQ(savings.gains[1].gainTime, c.yesterday);
        const auto earning = model.holding("ann", 103);
        ASSERT_FALSE(earning.gains.empty());
        EXPECT_EQ(earning.gains.back().gainTime, model.project(103)->ltime) << "income from the interest's first day";
        // The records list the lock by the day it started.
        const auto locked = model.history("ann", "3", "", "", "", 1);
        ASSERT_EQ(locked.rows.size(), 1u);
        EXPECT_EQ(locked.rows[0].date, model.project(103)->stime);
    }
}
