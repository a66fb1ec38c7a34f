/*
 * Runs a TaskCenter on a ledger of its own and checks what sign-ins, task rewards and withdrawals
 * pay. The fixture is built anew for each test, so no balance passes from one to the next.
 * TaskCenter reaches the ledger account and the sign-in conditions through two callbacks, and a
 * test steers it by changing the fixture's state between calls. The amounts and record counts
 * expected for "ann" include a history she has before the test does anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/rewards/TaskCenter.hpp"

using ExchangeSim::AccountKind;
using ExchangeSim::HouseAccount;
using ExchangeSim::Ledger;
using ExchangeSim::TaskCenter;
using Keelbase::Decimal;

namespace {

// Spot accounts that start empty; the conditions are the test's to set.
class TaskCenterModel : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the ledger must stand above tasks,
    // whose initializer takes the pointer.
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    // The second flag stays false throughout, which is why signIn is refused under
    // setSignConditions(1, 1) and paid under (1, 0).
    TaskCenter::Conditions held{true, false};
    // The second callback returns the present value of held, so a test can change it after
    // TaskCenter is built. Both callbacks capture this and are valid only as long as the fixture.
    TaskCenter tasks{ledger,
                     [this](const std::string& user, const std::string& coin) {
                         return ledger->account(user, AccountKind::spot, coin);
                     },
                     [this](const std::string&) { return held; }};
    std::string spot(const std::string& user) {
        return ledger->balance(ledger->account(user, AccountKind::spot, "USDT")).available.toString();
    }
};

}  // namespace

TEST_F(TaskCenterModel, SignInPaysTodaysDayOnceAndOnlyWhenTheConditionsHold) {
    auto state = tasks.signState("ann");
    ASSERT_EQ(state.rewards.size(), 7u);
    // Two days are received already, so the next sign-in pays the third amount, 0.3.
    EXPECT_EQ(state.received, (std::vector<std::string>{"0.1", "0.2"}));
    EXPECT_FALSE(state.signedToday);
    // Identity is asked by the seed; an unverified user is refused whatever the client checked.
    held.identityVerified = false;
    EXPECT_EQ(tasks.signIn("ann").code, TaskCenter::kConditionsCode);
    held.identityVerified = true;
    tasks.setSignConditions(1, 1);
    EXPECT_EQ(tasks.signIn("ann").code, TaskCenter::kConditionsCode);
    tasks.setSignConditions(1, 0);
    // Read before the paying sign-in, so that the sum below shows exactly one payment although
    // signIn is called twice.
    const auto left = tasks.summary("ann").left;
    EXPECT_EQ(tasks.signIn("ann").code, "");
    EXPECT_EQ(tasks.signIn("ann").code, TaskCenter::kSignedCode);
    state = tasks.signState("ann");
    EXPECT_TRUE(state.signedToday);
    EXPECT_EQ(state.received.back(), "0.3");
    EXPECT_EQ(tasks.summary("ann").left.toString(), left.add(Decimal::parse("0.3")).toString());
    EXPECT_EQ(tasks.rewardRecords("ann").front().taskName.en, "Daily sign-in");
    // A new day opens the sign-in again; a full cycle starts over.
    for (int day = 0; day < 4; ++day) {
        // Three days are received by now; four more fill the cycle of seven.
        tasks.nextDay();
        ASSERT_EQ(tasks.signIn("ann").code, "");
    }
    EXPECT_EQ(tasks.signState("ann").received.size(), 7u);
    tasks.nextDay();
    ASSERT_EQ(tasks.signIn("ann").code, "");
    // The eighth sign-in drops the full list and begins again with the first amount.
    EXPECT_EQ(tasks.signState("ann").received, (std::vector<std::string>{"0.1"}));
    EXPECT_TRUE(ledger->check().empty());
}

TEST_F(TaskCenterModel, OnlyAFinishedTaskPaysAndOnlyOnce) {
    struct Case {
        std::int64_t id;
        std::string code;
        std::string resultType;
    };
    // The rows run in order against one TaskCenter: the first collects task 3, and the second is
    // refused because of it. A refusal for a known task leaves the code empty and shows in
    // resultType alone; an unknown id is what sets a code.
    const Case cases[] = {{3, "", "Success"},
                          {3, "", "The reward has already been collected"},
                          {2, "", "The task is not finished yet"},
                          {1, "", "The reward has already been collected"},
                          {99, std::string(TaskCenter::kUnknownTaskCode), ""}};
    const auto before = tasks.summary("ann").left;
    for (const auto& c : cases) {
        const auto result = tasks.collect("ann", c.id);
        EXPECT_EQ(result.code, c.code) << c.id;
        EXPECT_EQ(result.resultType, c.resultType) << c.id;
    }
    // Five calls raise the balance by 3 once, so the refused ones paid nothing.
    EXPECT_EQ(tasks.summary("ann").left.toString(), before.add(Decimal::parse("3")).toString());
    EXPECT_EQ(tasks.tasks("ann", 1).size(), 3u);
    EXPECT_EQ(tasks.tasks("ann", 0).size(), 3u);
    EXPECT_EQ(tasks.tasks("ann", std::nullopt).size(), 6u);
    EXPECT_TRUE(ledger->check().empty());
}

// An open task is due at the end of the exchange's day (midnight UTC+8);
// a collected one carries the moment it was collected, never a later one.
TEST_F(TaskCenterModel, AnOpenTaskIsDueAtTheExchangesMidnightAndACollectedOneWhenCollected) {
    // Both are in milliseconds. Midnight in UTC+8 is 16:00 UTC, 57600000 into the UTC day; adding
    // the zone's 28800000 gives 86400000, whose remainder by day is 0.
    constexpr std::int64_t day = 86400000, zone = 8 * 3600000;
    const auto timeOf = [&](std::int64_t id) -> std::int64_t {
        for (const auto& t : tasks.tasks("ann", std::nullopt))
            if (t.id == id) return std::stoll(t.remindTime);
        return -1;
    };
    const std::int64_t before = ExchangeSim::clockMillis();
    const auto due = timeOf(2);
    EXPECT_EQ((due + zone) % day, 0) << due;
    EXPECT_GT(due, before);
    EXPECT_LE(due - before, day);
    EXPECT_LE(timeOf(1), before + 1000) << "the seeded collected task was collected by now";
    ASSERT_EQ(tasks.collect("ann", 3).resultType, "Success");
    const std::int64_t after = ExchangeSim::clockMillis() + 1000;
    EXPECT_GE(timeOf(3), before);
    EXPECT_LT(timeOf(3), after);
}

TEST_F(TaskCenterModel, AWithdrawalWaitsPendingThenReachesTheSpotBalance) {
    const auto start = tasks.summary("ann");
    EXPECT_EQ(start.left.toString(), "2.3");
    EXPECT_EQ(tasks.withdrawals("ann").size(), 2u);
    const auto spotBefore = Decimal::parse(spot("ann"));
    // The spot balance at the start is exactly what the summary counts as withdrawn.
    EXPECT_EQ(spotBefore.toString(), start.withdrawn.toString());
    // The gate holds on the server: closed, then nothing left.
    tasks.setSwitches(true, false);
    EXPECT_EQ(tasks.withdraw("ann").code, TaskCenter::kWithdrawOffCode);
    tasks.setSwitches(true, true);
    EXPECT_EQ(tasks.withdraw("ann").code, "");
    EXPECT_EQ(tasks.withdraw("ann").code, TaskCenter::kNothingCode);
    auto now = tasks.summary("ann");
    // The amount has left the rewards but not reached the spot account: 2.3 is pending, and the
    // list of withdrawals still has its two rows.
    EXPECT_TRUE(now.left.isZero());
    EXPECT_EQ(now.pending.toString(), "2.3");
    EXPECT_EQ(spot("ann"), spotBefore.toString());
    EXPECT_EQ(tasks.withdrawals("ann").size(), 2u);
    tasks.settlePending();
    now = tasks.summary("ann");
    EXPECT_TRUE(now.pending.isZero());
    EXPECT_EQ(spot("ann"), spotBefore.add(Decimal::parse("2.3")).toString());
    // Once settled, the withdrawal stands at the front of the list.
    EXPECT_EQ(tasks.withdrawals("ann").front().amount, "2.3");
    EXPECT_EQ(tasks.rewardRecords("ann").size(), 24u);
    EXPECT_TRUE(ledger->check().empty());
}
