// Transfers between the user's accounts, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exchange-sim/shell/Shell.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"

namespace journey {

namespace {

// Logged in as the demo account with its contract account open, on the
// assets tab's transfer screen, `counter` chosen as the other account (none:
// the one it offers first) and 25 USDT typed.
void openTheTransferForm(Journey& j, const std::string& counter);

void toTheTransferForm(Journey& j, const std::string& counter) {
    contract::logInOnTheContractsTab(j);
    if (failedFatally()) return;
    openTheTransferForm(j, counter);
}

// From the tab bar, logged in.
void openTheTransferForm(Journey& j, const std::string& counter) {
    j.tap("Assets");
    ASSERT_TRUE(j.showsSoon("USDT")) << j.screen();
    j.tap("Transfer");
    ASSERT_TRUE(j.showsSoon("Spot account", 3)) << j.screen();
    if (counter.empty()) return j.fill("Enter the amount to transfer", "25");
    auto to = j.onScreen<Tradehall::EXAccountTransferSelectorView>(
        [](const Tradehall::EXAccountTransferSelectorView& v) { return v.enableTap; });
    ASSERT_TRUE(to) << j.screen();
    j.tap(*to);
    ASSERT_TRUE(j.showsSoon(counter, 2)) << counter << " is not offered:\n" << j.screen();
    j.tap(counter);
    j.settle(1);
    j.fill("Enter the amount to transfer", "25");
}

// The confirm button, under the form (the bar's title reads the same), once
// no loading indicator covers it.
void confirmTransfer(Journey& j) {
    ASSERT_TRUE(j.waitUntil([&] { return !j.onScreen<progresshud::ProgressHUD>(); }, 15)) << j.screen();
    const auto confirm = j.find("Transfer");
    ASSERT_FALSE(confirm.empty()) << j.screen();
    j.tap(*std::max_element(confirm.begin(), confirm.end(), [](const Shown& a, const Shown& b) {
               return a.frame.minY() < b.frame.minY();
           })->view);
}

void keptTheAmount(Journey& j) {
    const auto amount = j.onScreen<platform::UITextField>(
        [](const platform::UITextField& f) { return f.placeholder() == "Enter the amount to transfer"; });
    ASSERT_TRUE(amount) << j.screen();
    EXPECT_EQ(amount->text(), "25");
}

MoneyRow transferTo(const std::string& counter, std::vector<std::string> refreshes) {
    return {
        .reach = [counter](Journey& j) { toTheTransferForm(j, counter); },
        .act = confirmTransfer,
        .refreshes = std::move(refreshes),
        .showsOutcome =
            [](Journey& j) {
                // What the spot account can still give: 25 of its 10000 moved.
                EXPECT_TRUE(j.showsSoon("9975", 10, true)) << "the balance after the transfer:\n" << j.screen();
            },
        .keptTyping = keptTheAmount,
        .again = confirmTransfer,
        .reopen = rootAndIn([counter](Journey& j) { openTheTransferForm(j, counter); }),
        // The assets tab offers the transfer once its balances have loaded.
        .openAnew =
            [counter](Journey& j) {
                j.exchange().resetFaults();
                openTheTransferForm(j, counter);
            },
    };
}

// With the exchange's contracts on its own host, money out of the contract
// account goes through the contract framework: the transfer screen opened
// from the contract screen's menu, turned round to take from the contract
// account, 25 USDT typed.
void openTheTransferOutOfTheContract(Journey& j);

void toTheTransferOutOfTheContract(Journey& j) {
    j.exchange().shell().setFuturesType("1");
    // The configuration is read at start-up.
    j.restartProgram();
    contract::logInOnTheContractsTab(j);
    if (failedFatally()) return;
    openTheTransferOutOfTheContract(j);
}

// From the contracts tab, logged in.
void openTheTransferOutOfTheContract(Journey& j) {
    contract::tapTransferInTheMenu(j);
    if (failedFatally()) return;
    ASSERT_TRUE(j.showsSoon("Futures account", 3)) << j.screen();
    j.settle(1);
    auto header = j.onScreen<Tradehall::EXAccountTransferHeaderView>();
    ASSERT_TRUE(header) << j.screen();
    j.tap(*header->exchangeBtn);
    j.settle(1);
    j.fill("Enter the amount to transfer", "25");
}

const MoneyRowsOf kAssetsRows{
    {"EXContractApiEndPoint.transfer",
     {
         .reach = toTheTransferOutOfTheContract,
         .act = confirmTransfer,
         .refreshes = {"finance/v5/account_balance", "position/get_assets_list"},
         .showsOutcome =
             [](Journey& j) {
                 // What the contract account can still give: 25 of its 10000 moved.
                 EXPECT_TRUE(j.showsSoon("9975", 10, true)) << "the balance after the transfer:\n" << j.screen();
             },
         .keptTyping = keptTheAmount,
         .again = confirmTransfer,
         .reopen = backAndIn(openTheTransferOutOfTheContract),
         .openAnew =
             [](Journey& j) {
                 // The menu offers the transfer once the contract account has loaded.
                 j.exchange().resetFaults();
                 contract::openContractsTabAgain(j);
                 openTheTransferOutOfTheContract(j);
             },
     }},
    {"AppAPIEndPoint.coinToFuturesTransfer",
     transferTo("Futures account", {"finance/v5/account_balance", "position/get_assets_list"})},
    // The OTC account is the one the screen offers first.
    {"AppAPIEndPoint.financeOtcTransfer",
     transferTo("", {"finance/v5/account_balance", "finance/v4/otc_account_list"})},
};

const UnsentMoneyRowsOf kAssetsUnsent{
    {"AppAPIEndPoint.swapTransfer", "the contract transfers go out as the co_transfer case of the same path"},
};

}  // namespace

}  // namespace journey
