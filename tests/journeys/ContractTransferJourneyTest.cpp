#include <algorithm>
#include <memory>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/positions/EXChangeMarginAmountSheet.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tests/journeys/steps/ProfileSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

// The transfer entries of the contracts tab: each one a person can reach
// there opens the program's transfer screen on the contract account, and
// money moved there reaches the exchange.
class ContractTransferJourney : public ContractJourney {
protected:
    std::shared_ptr<platform::UIViewController> front() const {
        auto delegate = app->delegate();
        return delegate && delegate->navController ? delegate->navController->topViewController() : nullptr;
    }
    std::shared_ptr<Tradehall::EXAccountTransferVc> transferScreen() const {
        return std::dynamic_pointer_cast<Tradehall::EXAccountTransferVc>(front());
    }

    // The transfer screen in front, on the spot and the contract accounts,
    // for the contract's margin coin.
    void expectContractTransferScreen(const std::string& entry) {
        ASSERT_TRUE(waitUntil([&] { return transferScreen() != nullptr; }, 3))
            << entry << " opened no transfer screen:\n"
            << screen();
        auto shownScreen = transferScreen();
        EXPECT_EQ(shownScreen->transferFlow, Tradehall::EXTransferFlow::contractToExchagne) << entry;
        EXPECT_EQ(shownScreen->symbol, "USDT") << entry;
        auto header = onScreen<Tradehall::EXAccountTransferHeaderView>();
        ASSERT_TRUE(header) << entry << ": " << screen();
        EXPECT_EQ(header->toAccountView->accountType, Tradehall::EXAccountType::contract) << entry;
        EXPECT_TRUE(showsSoon("Futures account", 3)) << entry << ": " << screen();
        EXPECT_TRUE(shows("Spot account")) << entry << ": " << screen();
        // The push in, before anything else is touched.
        settle(1);
    }

    // Back from the transfer screen to the contracts tab.
    void leaveTransferScreen() {
        back();
        ASSERT_TRUE(waitUntil([&] { return transferScreen() == nullptr; }, 3)) << screen();
        settle(1);
    }

    std::shared_ptr<Swap::EXNewContractVc> contractScreen() const {
        auto bar = tabs();
        return bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    }
    std::shared_ptr<Swap::EXContractMakeOrderView> form() const { return onScreen<Swap::EXContractMakeOrderView>(); }

    void tapTransferInTheMenu() { contract::tapTransferInTheMenu(*this); }

    void chooseOrderType(const std::string& type) {
        auto shown = form();
        ASSERT_TRUE(shown) << screen();
        tap(*shown->orderTypeBtn->imageView);
        ASSERT_TRUE(showsSoon(type)) << screen();
        tapMenuRow(type);
        ASSERT_TRUE(waitUntil([&] { return form()->orderTypeBtn->titleLabel->text() == type; })) << screen();
    }

    // The transfer button under the amount field, not the bar's title.
    void tapConfirmTransfer() {
        const auto confirm = find("Transfer");
        ASSERT_FALSE(confirm.empty()) << screen();
        tap(*std::max_element(confirm.begin(), confirm.end(), [](const Shown& a, const Shown& b) {
                 return a.frame.minY() < b.frame.minY();
             })->view);
    }
};

// The contract screen's own transfer entries, one after another: the card
// that greets a new contract account, the menu of the screen's bar, the
// available balance over the order form, and the dialog of an order bigger
// than that balance.
TEST_F(ContractTransferJourney, EveryTransferTapOfTheContractScreenOpensTheTransferScreenOnTheContractAccount) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    openContractsTab();
    ASSERT_TRUE(showsSoon("Open contract account")) << screen();
    tap("Open contract account");
    ASSERT_TRUE(showsSoon("Open a contract account")) << screen();
    tap("Open contract account");
    ASSERT_TRUE(showsSoon("Contract account opened")) << screen();
    tap("Transfer funds");
    expectContractTransferScreen("the opening card");
    leaveTransferScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("10000.0000 USDT")) << screen();

    tapTransferInTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    expectContractTransferScreen("the menu");
    leaveTransferScreen();
    ASSERT_FALSE(HasFatalFailure());

    auto available = form() ? form()->avilabelView : nullptr;
    ASSERT_TRUE(available) << screen();
    tap(*available);
    expectContractTransferScreen("the available balance");
    leaveTransferScreen();
    ASSERT_FALSE(HasFatalFailure());

    // A market buy whose margin at 20X is more than the account holds.
    chooseOrderType("Market order");
    ASSERT_FALSE(HasFatalFailure());
    fill("Amount(USDT)", "1000000");
    mark();
    tap("Long");
    ASSERT_TRUE(showsSoon("Insufficient balance", 3)) << screen();
    EXPECT_TRUE(received("order/order_create").empty()) << "no order for money the account lacks";
    tap("Transfer funds");
    expectContractTransferScreen("the insufficient-balance dialog");
}

// Money moved from the transfer screen the contract screen opened reaches the
// exchange, both ways, and the contract screen shows the new balance.
TEST_F(ContractTransferJourney, ATransferFromTheContractScreenReachesTheExchange) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    tapTransferInTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    expectContractTransferScreen("the menu");
    ASSERT_FALSE(HasFatalFailure());

    fill("Enter the amount to transfer", "25");
    mark();
    tapConfirmTransfer();
    ASSERT_TRUE(waitUntil([&] { return !received("app/co_transfer").empty(); }, 5)) << screen();
    const auto in = received("app/co_transfer");
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].params.at("transferType").as_string(), "wallet_to_contract");
    EXPECT_EQ(in[0].params.at("coinSymbol").as_string(), "USDT");
    EXPECT_EQ(in[0].params.at("amount").as_string(), "25");
    EXPECT_EQ(in[0].code, "0");
    ASSERT_TRUE(showsSoon("Close", 3)) << screen();
    tap("Close");
    settle(1);

    // Turned round: out of the contract account.
    auto header = onScreen<Tradehall::EXAccountTransferHeaderView>();
    ASSERT_TRUE(header) << screen();
    tap(*header->exchangeBtn);
    settle(1);
    fill("Enter the amount to transfer", "5");
    mark();
    tapConfirmTransfer();
    ASSERT_TRUE(waitUntil([&] { return !received("app/co_transfer").empty(); }, 5)) << screen();
    const auto out = received("app/co_transfer");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].params.at("transferType").as_string(), "contract_to_wallet");
    EXPECT_EQ(out[0].params.at("coinSymbol").as_string(), "USDT");
    EXPECT_EQ(out[0].params.at("amount").as_string(), "5");
    EXPECT_EQ(out[0].code, "0");
    ASSERT_TRUE(showsSoon("Close", 3)) << screen();
    tap("Close");
    settle(1);

    leaveTransferScreen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsSoon("10020.0000 USDT", 10)) << screen();
}

// The exchange moves the money and the connection breaks before its reply:
// the screen says the outcome is unknown, keeps the amount, asks for both
// accounts' balances again and holds confirm until they have answered, so
// the money moves once; then it shows the moved balance and confirm moves
// money again.
TEST_F(ContractTransferJourney, ATransferWhoseReplyIsLostMovesTheMoneyOnceAndShowsIt) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    tapTransferInTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    expectContractTransferScreen("the menu");
    ASSERT_FALSE(HasFatalFailure());
    auto shownScreen = transferScreen();
    ASSERT_TRUE(shownScreen);
    ASSERT_TRUE(showsSoon("10000", 5, true)) << "the spot balance to give:\n" << screen();

    fill("Enter the amount to transfer", "25");
    exchange().script({.path = "app/co_transfer", .dropReply = true});
    // The spot balance's reply is held, so a tap can come before it answers.
    exchange().script({.path = "finance/v5/account_balance", .delay = 3});
    mark();
    tapConfirmTransfer();
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText)) << screen();
    const auto moved = received("app/co_transfer");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].code, "0") << "the exchange moved it";
    const auto& token = moved[0].token;
    const auto held = [&](ExchangeSim::AssetAccount account) {
        return exchange().assets().available(token, account, "USDT");
    };
    EXPECT_TRUE(Keelbase::isEqualValue(held(ExchangeSim::AssetAccount::spot), "9975"));
    EXPECT_EQ(shownScreen->amountView->input()->text(), "25");
    // A tap on confirm meanwhile moves nothing; what it says goes before the form is read again.
    ASSERT_TRUE(waitUntil([&] { return !shows(kOutcomeUnknownText); })) << screen();
    tapConfirmTransfer();
    ASSERT_TRUE(waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); }, 15));
    EXPECT_EQ(received("app/co_transfer").size(), 1u) << "the money moved twice";
    EXPECT_TRUE(Keelbase::isEqualValue(held(ExchangeSim::AssetAccount::spot), "9975"));
    EXPECT_TRUE(Keelbase::isEqualValue(held(ExchangeSim::AssetAccount::contract), "10025"));

    // Both balances reached the exchange; the screen shows the moved one and takes a tap again.
    ASSERT_TRUE(waitUntil([&] { return !received("finance/v5/account_balance").empty(); }, 120)) << screen();
    EXPECT_FALSE(received("position/get_assets_list").empty()) << "the contract account was not asked for";
    exchange().resetFaults();
    ASSERT_TRUE(waitUntil([&] { return !shownScreen->transferVm->transferring.value(); })) << screen();
    EXPECT_TRUE(shows("9975", true)) << "the spot balance after the move:\n" << screen();
    EXPECT_EQ(shownScreen->amountView->input()->text(), "25");
    EXPECT_TRUE(Keelbase::isEqualValue(held(ExchangeSim::AssetAccount::spot), "9975"));

    mark();
    tapConfirmTransfer();
    ASSERT_TRUE(waitUntil([&] { return !received("app/co_transfer").empty(); }, 5)) << screen();
    EXPECT_EQ(received("app/co_transfer").size(), 1u);
    EXPECT_EQ(received("app/co_transfer")[0].code, "0");
    ASSERT_TRUE(showsSoon("Close", 3)) << screen();
    tap("Close");
    settle(1);
    EXPECT_TRUE(Keelbase::isEqualValue(held(ExchangeSim::AssetAccount::spot), "9950"));
}

// A position's margin sheet offers a transfer too; the position is opened
// through the order form in isolated margin, where the sheet shows.
TEST_F(ContractTransferJourney, APositionsMarginSheetOpensTheTransferScreenOnTheContractAccount) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    contract::chooseIsolatedMargin(*this);
    ASSERT_FALSE(HasFatalFailure());

    chooseOrderType("Market order");
    ASSERT_FALSE(HasFatalFailure());
    fill("Amount(USDT)", "500");
    tap("Long");
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Positions (1)")) << screen();

    drag({300, 650}, {300, 250}, 0.5);
    settle(1);
    tap("Positions (1)");
    ASSERT_TRUE(waitUntil([&] { return onScreen<Swap::EXSwapPositionCell>() != nullptr; })) << screen();
    tap("Adjust margin");
    auto sheet = onScreen<Swap::EXChangeMarginAmountSheet>();
    ASSERT_TRUE(waitUntil([&] { return (sheet = onScreen<Swap::EXChangeMarginAmountSheet>()) != nullptr; }, 3))
        << screen();
    tap(*sheet->transferBtn);
    expectContractTransferScreen("the margin sheet");
}

// The account's contract account stays open across a logout: after a login
// back the assets tab's transfer screen offers the futures account again,
// whether the contracts tab was opened in this run or not.
TEST_F(ContractTransferJourney, TheTransferScreenOffersTheFuturesAccountAgainAfterALoginBack) {
    exchange().contractUsers().openAccount(std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
    const auto offersFutures = [&](const char* when) {
        SCOPED_TRACE(when);
        tap("Assets");
        ASSERT_TRUE(showsSoon("USDT")) << screen();
        tap("Transfer");
        ASSERT_TRUE(showsSoon("Spot account", 3)) << screen();
        auto to = onScreen<Tradehall::EXAccountTransferSelectorView>(
            [](const Tradehall::EXAccountTransferSelectorView& v) { return v.enableTap; });
        ASSERT_TRUE(to) << screen();
        tap(*to);
        EXPECT_TRUE(showsSoon("Futures account", 2)) << "the futures account is not offered:\n" << screen();
        tap("Cancel");
        settle(1);
        back();
        settle(1);
    };
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    offersFutures("logged in");
    ASSERT_FALSE(HasFatalFailure());
    logOutFromHome(*this);
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    offersFutures("after a login back");
}

}  // namespace journey
