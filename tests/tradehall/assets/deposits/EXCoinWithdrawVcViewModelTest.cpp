// The withdrawal form's rules without drawing, against the local exchange
// as the demo account: the local checks and their messages in order, one
// address check and one withdrawal per attempt, and that only the
// configuration of the chain chosen last lands.
#include "tradehall/assets/deposits/EXCoinWithdrawVcViewModel.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"

using namespace Tradehall;

namespace withdrawvm {

using Kind = EXCoinWithdrawVcViewModel::Checked::Kind;
using Field = EXCoinWithdrawVcViewModel::EmptyField;

CoinListEntity withdrawChain(const std::string& name) {
    CoinListEntity chain;
    chain.name = name;
    return chain;
}

class WithdrawVm : public wallettest::WalletOnline {
protected:
    void SetUp() override {
        WalletOnline::SetUp();
        if (HasFatalFailure()) return;
        vm = EXCoinWithdrawVcViewModel::create();
        vm->coinModel = spotRow("USDT");
        vm->onConfigApplied = [this] { ++applied; };
        vm->onAddressValidated = [this] { ++validated; };
        vm->onWithdrawn = [this](const EXWithdrawSuccessModel&) { ++withdrawn; };
    }
    void load(const std::optional<CoinListEntity>& chain, bool hasChains) {
        const int before = applied;
        vm->chooseChain(chain, hasChains);
        ASSERT_TRUE(waitFor([&] { return applied > before; }));
        vm->fee = vm->followCoinModel.defaultFee;
    }
    void answered() {
        waitFor([&] { return !vm->requestInFlight; });
        platform::RunLoop::runUntilQuiet(0.2);
    }

    std::shared_ptr<EXCoinWithdrawVcViewModel> vm;
    int applied = 0;
    int validated = 0;
    int withdrawn = 0;
};

TEST_F(WithdrawVm, LocalChecksStopAnAttemptInTheirOrderBeforeTheAddressCheck) {
    load(std::nullopt, false);
    ASSERT_EQ(vm->followCoinName, "USDT");
    ASSERT_EQ(vm->fee, "5");
    EXPECT_TRUE(vm->confirmEnabled.value());
    const std::string address = "0x6666666666666666666666666666666666666666";
    struct Row {
        std::string address, amount;
        Kind kind;
        Field field;
        std::vector<std::string> failures;
    };
    const std::vector<Row> rows = {
        {"", "100", Kind::emptyField, Field::address, {}},
        {address, "", Kind::emptyField, Field::amount, {}},
        {address,
         "20000000",
         Kind::refused,
         Field::none,
         {"L:withdraw_tip_withdrawMaxValueError", "L:common_tip_balanceNotEnough"}},
        {address, "5", Kind::refused, Field::none, {"L:withdraw_tip_withdrawMinArrivalError"}},  // nothing arrives
        {address, "100", Kind::sent, Field::none, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address + " " + row.amount);
        vm->addressInput(row.address, "");
        vm->amount = row.amount;
        ui.toasts.clear();
        const auto before = api->requestCount("addr/add_withdraw_addr_validate_v4");
        const auto checked = vm->checkAndConfirm(row.address, "");
        answered();
        EXPECT_EQ(checked.kind, row.kind);
        EXPECT_EQ(checked.field, row.field);
        EXPECT_EQ(checked.failures, row.failures);
        // A toast replaces the one before: the first refusal is the one shown.
        EXPECT_EQ(ui.toasts,
                  row.failures.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.failures.front()});
        EXPECT_EQ(api->requestCount("addr/add_withdraw_addr_validate_v4") - before, row.kind == Kind::sent ? 1u : 0u);
    }
    EXPECT_EQ(validated, 1);
    EXPECT_EQ(vm->confirmAddressItem.amount, "100");
    EXPECT_EQ(vm->confirmAddressItem.fee, "5");
    EXPECT_EQ(vm->confirmAddressItem.addreeItem.address, address);
    EXPECT_EQ(vm->receivedAmountText("100", "5"), "95 USDT");
    EXPECT_EQ(vm->receivedAmountText("5", "5"), "0 USDT");
    // Past the most one withdrawal may be, nothing is said to arrive.
    EXPECT_EQ(vm->receivedAmountText("20000000", "5"), "--");
}

// The confirmation names the network the withdrawal goes over; with none
// known, a confirm checks no address and shows no sheet.
TEST_F(WithdrawVm, AWithdrawalIsConfirmedOnlyOverANamedNetwork) {
    const std::string address = "0x6666666666666666666666666666666666666666";
    struct Row {
        const char* name;
        bool hasChains;
        std::string chain, mainChain;
        std::string network;  // as the confirmation names it
    };
    const std::vector<Row> rows = {
        {"a coin without chains goes over its own", false, "", "", walletCoinName("USDT")},
        {"a chain by its network", true, "USDT", "ERC20", walletCoinName("ERC20")},
        {"a chain without a network name by its own", true, "USDTTRC20", "", walletCoinName("USDTTRC20")},
        {"a coin's chains with none chosen", true, "", "", ""},
    };
    load(std::nullopt, false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        vm->hasFollowCoin = row.hasChains;
        vm->selectFollowCoinEntity = withdrawChain(row.chain);
        vm->selectFollowCoinEntity.mainChainName = row.mainChain;
        EXPECT_EQ(vm->network(), row.network);
        vm->addressInput(address, "");
        vm->amount = "100";
        const auto before = api->requestCount("addr/add_withdraw_addr_validate_v4");
        const auto checked = vm->checkAndConfirm(address, "");
        answered();
        const bool named = !row.network.empty();
        EXPECT_EQ(checked.kind, named ? Kind::sent : Kind::nothing);
        EXPECT_EQ(api->requestCount("addr/add_withdraw_addr_validate_v4") - before, named ? 1u : 0u);
    }
}

TEST_F(WithdrawVm, AWithdrawalIsSentOnceWhileItIsOut) {
    wallet->saveAddress(demo, {"", "USDT", "0x5555555555555555555555555555555555555555", "mine", true});
    load(std::nullopt, false);
    ASSERT_FALSE(vm->followCoinModel.userWithdrawAddrList.empty());
    const auto saved = vm->followCoinModel.userWithdrawAddrList.front();
    vm->emptyAddressStyle = false;
    vm->rx_addressItem.accept(saved);
    vm->amount = "10";
    ASSERT_EQ(vm->checkAndConfirm("", "").kind, Kind::sent);
    EXPECT_EQ(vm->checkAndConfirm("", "").kind, Kind::busy) << "the address check is still out";
    EXPECT_FALSE(vm->confirmEnabled.value());
    answered();
    ASSERT_EQ(validated, 1);
    EXPECT_TRUE(vm->sendsWithoutCodes()) << "the server marked the saved address trusted";

    EXPECT_TRUE(vm->submitWithdraw({}, std::nullopt));
    EXPECT_FALSE(vm->submitWithdraw({}, std::nullopt)) << "a second tap while the first is out";
    answered();
    EXPECT_EQ(api->requestCount("finance/do_withdraw_v5"), 1u);
    EXPECT_EQ(withdrawn, 1);
    EXPECT_EQ(api->lastRequest("finance/do_withdraw_v5")->textParam("amount"), "5");
    EXPECT_TRUE(vm->confirmEnabled.value());
}

// A withdrawal whose reply never came may have been paid out: the screen is
// told, the balance is asked for again, and no attempt starts, nor any
// request of one, until it has answered; what was typed stays.
TEST_F(WithdrawVm, ALostReplyHoldsEveryAttemptUntilTheBalanceHasAnswered) {
    wallet->saveAddress(demo, {"", "USDT", "0x5555555555555555555555555555555555555555", "mine", true});
    load(std::nullopt, false);
    ASSERT_FALSE(vm->followCoinModel.userWithdrawAddrList.empty());
    vm->emptyAddressStyle = false;
    vm->rx_addressItem.accept(vm->followCoinModel.userWithdrawAddrList.front());
    vm->amount = "10";
    ASSERT_EQ(vm->checkAndConfirm("", "").kind, Kind::sent);
    answered();
    ASSERT_EQ(validated, 1);
    const auto before = spotHeld("USDT");
    const auto balances = api->requestCount("finance/v5/account_balance");

    exchange.script({.path = "finance/do_withdraw_v5", .dropReply = true});
    // The balance's reply is held, so a tap can come before it answers.
    exchange.script({.path = "finance/v5/account_balance", .delay = 1.0});
    ui.toasts.clear();
    EXPECT_TRUE(vm->submitWithdraw({}, std::nullopt));
    ASSERT_TRUE(waitFor([&] { return !ui.toasts.empty(); }));
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:common_tip_outcomeUnknown"});
    EXPECT_EQ(api->requestCount("finance/do_withdraw_v5"), 1u);
    EXPECT_EQ(exchange.wallet().withdrawals(demo).size(), 1u) << "the exchange paid it out";
    EXPECT_EQ(withdrawn, 0);
    EXPECT_TRUE(vm->withdrawalHeld());
    // The button takes the tap, which says so again and sends nothing.
    EXPECT_TRUE(vm->confirmEnabled.value());
    ui.toasts.clear();
    EXPECT_EQ(vm->checkAndConfirm("", "").kind, Kind::busy);
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:common_tip_outcomeUnknown"});
    EXPECT_FALSE(vm->submitWithdraw({}, std::nullopt));
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(api->requestCount("addr/add_withdraw_addr_validate_v4"), 1u) << "a tap before the balance answered";
    EXPECT_EQ(api->requestCount("finance/do_withdraw_v5"), 1u);

    ASSERT_TRUE(waitFor([&] { return !vm->withdrawalHeld(); }));
    EXPECT_EQ(api->requestCount("finance/v5/account_balance"), balances + 1);
    EXPECT_FALSE(vm->requestInFlight);
    EXPECT_EQ(vm->amount, "10");
    // The refreshed balance is the exchange's: the withdrawal left it.
    std::string shown;
    for (const auto& row : EXAccountBalanceManager::shared()->accountModel->allCoinMapList)
        if (row.coinName == "USDT") shown = row.normal_balance;
    EXPECT_TRUE(Keelbase::isEqualValue(spotHeld("USDT"), Keelbase::stringBySubtracting(before, "10", 8)))
        << before << " then " << spotHeld("USDT");
    EXPECT_TRUE(Keelbase::isEqualValue(shown, spotHeld("USDT"))) << shown;

    // Free again: the next attempt goes out.
    exchange.resetFaults();
    EXPECT_EQ(vm->checkAndConfirm("", "").kind, Kind::sent);
    answered();
    EXPECT_EQ(validated, 2);
}

TEST_F(WithdrawVm, OnlyTheConfigurationOfTheChainChosenLastLands) {
    ExchangeSim::Wallet::SavedAddress saved{"", "USDTTRC20", "TSavedSavedSavedSavedSavedSaved01", "desk", false};
    wallet->saveAddress(demo, saved);
    vm->chooseChain(withdrawChain("USDT"), true);
    vm->chooseChain(withdrawChain("USDTTRC20"), true);
    ASSERT_TRUE(waitFor([&] { return api->requestCount("cost/Getcost") >= 2 && applied > 0; }));
    platform::RunLoop::runUntilQuiet(0.5);
    EXPECT_EQ(applied, 1) << "the first chain's configuration was dropped";
    EXPECT_EQ(vm->followCoinName, "USDTTRC20");
    ASSERT_EQ(vm->followCoinModel.userWithdrawAddrList.size(), 1u) << "the second chain's saved address";

    // A coin without chains asks for its own configuration and keeps no chain of the coin before.
    load(std::nullopt, false);
    EXPECT_EQ(vm->followCoinName, "USDT");
    EXPECT_TRUE(vm->selectFollowCoinEntity.name.empty());
    EXPECT_FALSE(vm->hasFollowCoin);
}

}  // namespace withdrawvm
