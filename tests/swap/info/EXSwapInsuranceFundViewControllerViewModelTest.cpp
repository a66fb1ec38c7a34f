// The insurance-fund tab's rules without drawing: which coin changes ask
// for a fund, what the replies become, and that only the coin chosen last
// lands on the tab.
#include "swap/info/EXSwapInsuranceFundViewControllerViewModel.hpp"

#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace insurancefundvm {

using platform::RunLoop;
using Vm = Swap::EXSwapInsuranceFundViewControllerViewModel;

// The callbacks append to vectors instead of overwriting one value, so a test can see how many
// results landed and in which order, and an unwanted extra one shows up in the count.
class InsuranceFundVm : public contractclienttest::ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        // A fatal assertion leaves just the function it stands in, so the base SetUp returns here
        // even when it failed; without this check the view model would be built on a half-made
        // fixture.
        if (HasFatalFailure()) return;
        vm = Vm::create();
        vm->onCoin = [this](const std::string& coin, const std::string& precision) {
            coins.push_back(coin + "/" + precision);
        };
        vm->onBalance = [this](const std::string& amount) { balances.push_back(amount); };
        vm->onHistory = [this](const Vm::History& history) { histories.push_back(history); };
        vm->onNoFund = [this] { ++noFund; };
    }
    // Adds up both endpoints, because one accepted coin change sends one request to each and so
    // raises the sum by 2.
    std::uint64_t asked() const {
        return api->requestCount("common/get_risk_account") + api->requestCount("common/risk_balance_list");
    }
    // balancesWanted is the total since SetUp, not the number still to come. The short quiet run
    // afterwards gives a surplus reply time to land, and the result tells about the first wait
    // alone.
    bool answered(std::size_t balancesWanted) {
        const bool done = RunLoop::runUntil([&] { return balances.size() >= balancesWanted && pending->out == 0; },
                                            testsupport::kWait);
        RunLoop::runUntilQuiet(0.1);
        return done;
    }

    std::shared_ptr<Vm> vm;
    std::vector<std::string> coins;
    std::vector<std::string> balances;
    std::vector<Vm::History> histories;
    int noFund = 0;
};

TEST_F(InsuranceFundVm, ACoinChangeAsksOnlyForANewCoinWithAFund) {
    struct Row {
        std::optional<std::string> coin;
        bool asks;
        std::string shown;  // what the card names, "" for nothing new
        int noFund;
    };
    // The rows run in order on one view model: whether a coin asks depends on the row before it,
    // and noFund is a running total.
    const std::vector<Row> rows = {
        {std::nullopt, false, "", 0}, {std::string(), false, "", 0},  // the coin of "all contracts" is the start value
        {"USDT", true, "USDT/4", 0},  {"USDT", false, "", 0},         // already shown
        {"ETH", false, "ETH/0", 1},                                   // no fund under it
        {"BTC", true, "BTC/8", 1},    {"USDT", true, "USDT/4", 1},    // shown again after another
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.coin.value_or("none"));
        const auto before = asked();
        const auto shownBefore = coins.size();
        EXPECT_EQ(vm->changeCoin(row.coin), row.asks);
        // A row that asks waits for one balance more than there are now. The others pass the
        // present count, so the wait is over once nothing is out.
        ASSERT_TRUE(answered(balances.size() + (row.asks ? 1 : 0)));
        EXPECT_EQ(asked() - before, row.asks ? 2u : 0u);
        EXPECT_EQ(coins.size() > shownBefore ? coins.back() : std::string(), row.shown);
        EXPECT_EQ(noFund, row.noFund);
        EXPECT_EQ(vm->page, 1);
    }
    EXPECT_EQ(api->lastRequest("common/get_risk_account")->textParam("coinSymbol"), "USDT");
}

TEST_F(InsuranceFundVm, RepliesAreWrittenToTheCoinsDecimalsAndListedNewestFirst) {
    ASSERT_TRUE(vm->changeCoin("USDT"));
    ASSERT_TRUE(answered(1));
    ASSERT_EQ(balances.size(), 1u);
    const auto& amount = balances.front();
    // Guards the count below: with npos the unsigned subtraction wraps round to the whole length,
    // and "1234" would pass as four decimals.
    ASSERT_NE(amount.find('.'), std::string::npos);
    // Counts the digits after the point: "12.3456" has 7 characters with the point at 2, and 7 - 2
    // - 1 = 4.
    EXPECT_EQ(amount.size() - amount.find('.') - 1, 4u) << amount;
    ASSERT_EQ(histories.size(), 1u);
    const auto& history = histories.front();
    ASSERT_EQ(history.points.size(), 20u);
    EXPECT_EQ(history.rows.size(), 20u);
    EXPECT_EQ(history.chartYPrecision, "0") << "balances above 1 need no decimals";
    for (std::size_t i = 1; i < history.rows.size(); ++i)
        EXPECT_GE(history.rows[i - 1].left, history.rows[i].left) << "newest first";
}

TEST_F(InsuranceFundVm, OnlyTheRepliesOfTheCoinChosenLastLand) {
    ASSERT_TRUE(vm->changeCoin("USDT"));
    // Called before the run loop turns again, so the USDT replies are still to come when BTC takes
    // over.
    ASSERT_TRUE(vm->changeCoin("BTC"));
    ASSERT_TRUE(answered(1));
    // One balance may land while the other coin's history is still on its way, so wait until both
    // list requests were counted and nothing is out.
    RunLoop::runUntil([&] { return api->requestCount("common/risk_balance_list") >= 2 && pending->out == 0; },
                      testsupport::kWait);
    RunLoop::runUntilQuiet(0.2);
    ASSERT_EQ(balances.size(), 1u) << "the first coin's balance was dropped";
    const auto& amount = balances.front();
    EXPECT_EQ(amount.size() - amount.find('.') - 1, 8u) << "BTC's eight decimals: " << amount;
    EXPECT_EQ(histories.size(), 1u);

    // A coin without a fund drops what is still out for the coin before.
    ASSERT_TRUE(vm->changeCoin("USDT"));
    EXPECT_FALSE(vm->changeCoin("ETH"));
    // No event marks a dropped reply, so the loop simply runs for a fixed time.
    RunLoop::runUntilQuiet(0.5);
    EXPECT_EQ(balances.size(), 1u);
    EXPECT_EQ(noFund, 1);
}

TEST_F(InsuranceFundVm, TheSheetMarksTheCoinOrItsFirstEntry) {
    vm->depositCoinList = {"USDT", "BTC"};
    // ETH is not in the list and falls back to 0 like no coin at all, which leaves BTC as the row
    // that proves the lookup.
    const std::vector<std::pair<std::optional<std::string>, int>> rows = {
        {std::nullopt, 0}, {"USDT", 0}, {"BTC", 1}, {"ETH", 0}};
    for (const auto& [coin, index] : rows) EXPECT_EQ(vm->selectedCoinIndex(coin), index) << coin.value_or("none");
}

}  // namespace insurancefundvm
