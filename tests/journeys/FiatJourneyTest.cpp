#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/fiat/FiatDesk.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/steps/FiatSteps.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tests/journeys/steps/WalletSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/fiat/EXBTwoCAssetListVc.hpp"
#include "tradehall/fiat/EXBtoCWithDrawVC.hpp"
#include "tradehall/fiat/EXBtoCrechargeTC.hpp"
#include "tradehall/fiat/EXBtoCrechargeVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVC.hpp"
#include "tradehall/fiat/EXBtoWithDrawCell.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {
namespace {

const std::string kFiatMail(ExchangeSim::AccountEndpoints::kDemoEmail);
const std::string kFiatGoogle(ExchangeSim::AccountEndpoints::kGoogleCode);

std::string fiatParam(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return "<none>";
    if (value->is_string()) return std::string(value->as_string());
    return "<other>";
}

class FiatJourney : public Journey {
protected:
    // The demo account with an authenticator, logged in from the assets tab.
    void logIn() { wallet::logInWithTheAuthenticator(*this); }

    void openFiatPage() { fiat::openFiatPage(*this); }

    template <typename T>
    std::shared_ptr<T> top() const {
        auto nav = app->delegate()->navController;
        return nav ? std::dynamic_pointer_cast<T>(nav->topViewController()) : nullptr;
    }

    void enterGoogleCode() { fiat::enterGoogleCode(*this); }
    void tapLowest(std::string_view text) { steps::tapLowest(*this, std::string(text)); }

    std::string usd() { return exchange().fiat().available(kFiatMail, "USD").toString(); }

    // The withdrawal form's coin row, then the picker's row of `symbol`.
    void pickCoin(const char* symbol) {
        auto cell = onScreen<Tradehall::EXBtoWithDrawCell>();
        ASSERT_TRUE(cell) << screen();
        tap(*cell->chooseCoinView);
        ASSERT_TRUE(showsSoon(symbol)) << screen();
        settle(1);
        tap(symbol);
        ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBtoCWithDrawVC>() != nullptr; })) << screen();
    }
};

}  // namespace

// A bank account is added behind the authenticator, chosen for a USD
// withdrawal whose fee the form works out; the exchange freezes the amount
// and the records list it.
TEST_F(FiatJourney, AddABankAccountWithCodesAndWithdrawToItWithItsFee) {
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    openFiatPage();
    ASSERT_FALSE(HasFatalFailure());
    look();
    tap("USD");
    ASSERT_TRUE(showsSoon("Withdraw")) << screen();
    tap("Withdraw");
    ASSERT_TRUE(showsSoon("Choose a withdrawal account")) << screen();
    ASSERT_TRUE(showsSoon("Single minimum: 100 USD")) << screen();
    look();
    tap("Choose a withdrawal account");
    ASSERT_TRUE(showsSoon("Withdrawal accounts")) << screen();
    tap("Add");
    ASSERT_TRUE(showsSoon("Add withdrawal account")) << screen();
    ASSERT_TRUE(showsSoon("Harbour Savings Bank")) << screen();
    EXPECT_TRUE(shows("Dana Demo")) << screen();
    look();
    fill("Enter the branch", "Dock Street");
    fill("Enter the card number", "6222021001123456");
    mark();
    tapLowest("Add");
    enterGoogleCode();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received("user/bank/add").empty(); })) << screen();
    const auto added = received("user/bank/add");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].code, "0");
    EXPECT_EQ(fiatParam(added[0], "bankId"), "B001");
    EXPECT_EQ(fiatParam(added[0], "googleCode"), kFiatGoogle);
    EXPECT_EQ(fiatParam(added[0], "smsAuthCode"), "<none>");
    ASSERT_EQ(exchange().fiat().bankAccounts(kFiatMail, "USD").size(), 1u);

    // Back in the list, masked; picked for the withdrawal once the toast has gone.
    ASSERT_TRUE(showsSoon("**456")) << screen();
    settle(3);
    EXPECT_FALSE(shows("6222021001123456")) << screen();
    tap("**456");
    ASSERT_TRUE(showsSoon("Harbour Savings Bank_**456")) << screen();
    fill("Enter the withdrawal amount", "1001");
    ASSERT_TRUE(showsSoon("996 USD")) << screen();
    look();
    docsPicture("tradehall-fiat-withdraw.png");
    mark();
    tapLowest("Fiat withdrawal");
    enterGoogleCode();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received("fiat/withdraw").empty(); })) << screen();
    const auto sent = received("fiat/withdraw");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, "0");
    EXPECT_EQ(fiatParam(sent[0], "amount"), "1001");
    EXPECT_EQ(fiatParam(sent[0], "symbol"), "USD");
    EXPECT_EQ(usd(), "3999");
    EXPECT_EQ(exchange().fiat().frozen(kFiatMail, "USD").toString(), "1001");
    const auto records = exchange().fiat().records(kFiatMail, ExchangeSim::FiatDesk::Kind::withdraw, "USD");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fee.toString(), "5");
    // The form closed on success; the page shows the balance that is left.
    ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBTwoCAssetListVc>() != nullptr; })) << screen();
    settle(3);
}

// A USD deposit with a voucher from the library waits and is cancelled from
// its record; a second one is confirmed by the exchange and the balance rises.
TEST_F(FiatJourney, DepositWithAVoucherCancelItThenDepositAgainAndTheBalanceRises) {
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    openFiatPage();
    ASSERT_FALSE(HasFatalFailure());
    const auto depositOnce = [&](const char* amount) {
        mark();
        fiat::toTheDepositConfirmation(*this, amount);
        ASSERT_FALSE(HasFatalFailure());
        look();
        tap("Confirm deposit");
        ASSERT_TRUE(waitUntil([&] { return !received("fiat/deposit").empty(); })) << screen();
        const auto sent = received("fiat/deposit");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, "0");
        EXPECT_EQ(fiatParam(sent[0], "amount"), amount);
        // The voucher is the photo the exchange keeps on its own address.
        EXPECT_EQ(fiatParam(sent[0], "transferVoucher").rfind(exchange().httpUrl("/uploads/"), 0), 0u);
        ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBTwoCAssetListVc>() != nullptr; })) << screen();
        settle(3);
    };
    depositOnce("250");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(usd(), "5000");  // waiting for the bank

    // The records of the journal: the waiting deposit, its detail, its cancel.
    fiat::openRecord(*this, "250 USD");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(shows("Pending")) << screen();
    look();
    mark();
    tapLowest("Cancel");
    ASSERT_TRUE(showsSoon("Cancel this deposit?")) << screen();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("fiat/cancel_deposit").empty(); })) << screen();
    EXPECT_EQ(received("fiat/cancel_deposit")[0].code, "0");
    ASSERT_TRUE(showsSoon("Deposit cancelled")) << screen();
    settle(3);
    EXPECT_EQ(exchange().fiat().records(kFiatMail, ExchangeSim::FiatDesk::Kind::deposit, "USD")[0].status, "2");
    back();
    settle(1);
    ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBTwoCAssetListVc>() != nullptr; })) << screen();

    depositOnce("300");
    ASSERT_FALSE(HasFatalFailure());
    const auto waiting = exchange().fiat().records(kFiatMail, ExchangeSim::FiatDesk::Kind::deposit, "USD")[0];
    ASSERT_EQ(waiting.status, "0");
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::FiatDesk::Done>(exchange().fiat().confirm(waiting.id)));
    EXPECT_EQ(usd(), "5300");
    // The page asks again when it is shown: the new balance comes in.
    tap("Records");
    ASSERT_TRUE(showsSoon("300 USD")) << screen();
    tap("300 USD");
    ASSERT_TRUE(showsSoon("Completed")) << screen();
    EXPECT_FALSE(shows("Cancel")) << screen();
    back();
    settle(1);
    back();
    ASSERT_TRUE(showsSoon("5,300", 10, true) || showsSoon("5300", 10, true)) << screen();
}

// The saved account is edited behind the codes, then deleted after the
// question; the list is reloaded before the form closes.
TEST_F(FiatJourney, EditTheAccountThenDeleteItAfterTheConfirmation) {
    exchange().fiat().addBankAccount(kFiatMail, {"USD", "B002", "Quay", "5566778899", "Dana Demo"});
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    openFiatPage();
    ASSERT_FALSE(HasFatalFailure());
    tap("USD");
    tap("Withdraw");
    ASSERT_TRUE(showsSoon("Choose a withdrawal account")) << screen();
    tap("Choose a withdrawal account");
    ASSERT_TRUE(showsSoon("**899")) << screen();
    tap("Edit");
    ASSERT_TRUE(showsSoon("Edit withdrawal account")) << screen();
    ASSERT_TRUE(showsSoon("Northgate Trust")) << screen();
    look();
    // The branch as stored, typed over.
    tap("Quay");
    press({platform::UIKeyboardHIDUsage::keyboardEnd, 0, {}});
    for (int i = 0; i < 4; ++i) press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    type("Harbour Road");
    mark();
    tapLowest("Confirm");
    enterGoogleCode();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received("user/bank/edit").empty(); })) << screen();
    EXPECT_EQ(received("user/bank/edit")[0].code, "0");
    const auto saved = exchange().fiat().bankAccounts(kFiatMail, "USD");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].bankSub, "Harbour Road");

    ASSERT_TRUE(showsSoon("**899")) << screen();
    settle(3);
    tap("Edit");
    ASSERT_TRUE(showsSoon("Edit withdrawal account")) << screen();
    settle(1);
    mark();
    tap("Delete");
    ASSERT_TRUE(showsSoon("Delete this withdrawal account?")) << screen();
    EXPECT_TRUE(received("user/bank/delete").empty());
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("user/bank/delete").empty(); })) << screen();
    EXPECT_TRUE(exchange().fiat().bankAccounts(kFiatMail, "USD").empty());
    ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBtoCwithDrawAccountListVC>() != nullptr; }, 5)) << screen();
    EXPECT_FALSE(shows("**899")) << screen();
    settle(3);
}

// A currency change drops the account and the fee of the currency left: the
// withdrawal can no longer go to the old account under its old fee rule.
TEST_F(FiatJourney, ACurrencyChangeClearsTheAccountAndTheFee) {
    exchange().fiat().addBankAccount(kFiatMail, {"USD", "B002", "Quay", "5566778899", "Dana Demo"});
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    openFiatPage();
    ASSERT_FALSE(HasFatalFailure());
    tap("USD");
    tap("Withdraw");
    ASSERT_TRUE(showsSoon("Choose a withdrawal account")) << screen();
    tap("Choose a withdrawal account");
    ASSERT_TRUE(showsSoon("**899")) << screen();
    settle(1);
    tap("**899");
    ASSERT_TRUE(showsSoon("Northgate Trust_**899")) << screen();
    fill("Enter the withdrawal amount", "1001");
    auto form = top<Tradehall::EXBtoCWithDrawVC>();
    ASSERT_TRUE(form);
    const auto view = form->mainView();
    ASSERT_TRUE(waitUntil([&] { return view->arrivalAmountNumLabel->text() != "--"; })) << screen();
    EXPECT_FALSE(view->withDrawEntity.poundage.empty());

    // The account is asked for again as the form shows; it is cleared before that answers.
    mark();
    exchange().script({.path = "user/bank/get", .delay = 0.6});
    pickCoin("AUSD");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(view->bankModel.id.empty());
    EXPECT_EQ(view->arrivalAmountNumLabel->text(), "--");
    EXPECT_TRUE(view->withDrawEntity.account.empty());
    ASSERT_TRUE(showsSoon("Single minimum: 100 AUSD")) << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("user/bank/get").empty(); }, 60)) << screen();
    exchange().resetFaults();
    settle(3);
    look();
    EXPECT_TRUE(shows("Choose a withdrawal account")) << screen();
    EXPECT_FALSE(shows("Northgate Trust_**899")) << screen();
    EXPECT_TRUE(view->bankModel.id.empty());
    EXPECT_EQ(view->arrivalAmountNumLabel->text(), "--");
    EXPECT_FALSE(view->confirmBtn->isEnabled());
    mark();
    tapLowest("Fiat withdrawal");
    settle(1);
    EXPECT_TRUE(received("fiat/withdraw").empty());
    EXPECT_FALSE(shows("Security verification")) << screen();
}

// Replies of a currency the form has left are dropped: the balance and the
// account asked for USD answer after the change to AUSD (the picker's
// callback, as the loading cover takes the touches meanwhile) and leave the
// AUSD form as it is.
TEST_F(FiatJourney, RepliesOfTheCurrencyLeftAreIgnored) {
    exchange().fiat().addBankAccount(kFiatMail, {"USD", "B002", "Quay", "5566778899", "Dana Demo"});
    const auto accountId = exchange().fiat().bankAccounts(kFiatMail, "USD").at(0).id;
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    openFiatPage();
    ASSERT_FALSE(HasFatalFailure());
    tap("USD");
    ASSERT_TRUE(showsSoon("Withdraw")) << screen();
    mark();
    exchange().script({.path = "fiat/balance", .delay = 0.6});
    exchange().script({.path = "user/bank/get", .delay = 0.6});
    tap("Withdraw");
    ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBtoCWithDrawVC>() != nullptr; })) << screen();
    const auto view = top<Tradehall::EXBtoCWithDrawVC>()->mainView();
    // The USD account as the account list picks it, then the currency changes.
    view->bankModel.id = accountId;
    view->requestAccount();
    // Only the USD requests wait: the AUSD balance answers before them.
    settle(0.1);
    exchange().resetFaults();
    Tradehall::B2CCoinMapItem ausd;
    ausd.symbol = "AUSD";
    view->changeCurrency(ausd);
    const auto answered = [&](const char* path, const char* key, const char* value) {
        for (const auto& r : received(path))
            if (fiatParam(r, key) == value) return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            return answered("fiat/balance", "symbol", "USD") && answered("fiat/balance", "symbol", "AUSD") &&
                   answered("user/bank/get", "id", accountId.c_str());
        },
        120))
        << screen();
    exchange().resetFaults();
    ASSERT_TRUE(showsSoon("Single minimum: 100 AUSD", 60)) << screen();
    settle(3);
    look();
    EXPECT_EQ(view->entity.symbol, "AUSD");
    EXPECT_EQ(view->withDrawEntity.coinSymbol, "AUSD");
    EXPECT_FALSE(shows("Single minimum: 100 USD")) << screen();
    EXPECT_TRUE(view->bankModel.id.empty());
    EXPECT_TRUE(shows("Choose a withdrawal account")) << screen();
    EXPECT_FALSE(shows("Northgate Trust_**899")) << screen();
}

// Without the company account there is nowhere the money was sent: confirm
// stays off, a retry loads it; then one tap sends one deposit however often
// the confirmation is tapped while it is in flight.
TEST_F(FiatJourney, ADepositWaitsForTheCompanyAccountAndGoesOutOnce) {
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    openFiatPage();
    ASSERT_FALSE(HasFatalFailure());
    tap("EUR");
    ASSERT_TRUE(showsSoon("Deposit")) << screen();
    exchange().script({.path = "company/bank/info", .code = "10011", .msg = "Try later"});
    tap("Deposit");
    ASSERT_TRUE(showsSoon("The account to transfer to did not load")) << screen();
    auto deposit = top<Tradehall::EXBtoCrechargeVC>();
    ASSERT_TRUE(deposit);
    EXPECT_FALSE(deposit->mainView()->bankLoaded());
    // An amount typed meanwhile (the field's own entry, under the notice) enables nothing.
    deposit->mainView()->amountChanged("60");
    EXPECT_FALSE(deposit->mainView()->confirmBtn->isEnabled());
    look();
    tap("Try again");
    ASSERT_TRUE(showsSoon("Rhine Commerce Bank")) << screen();
    ASSERT_TRUE(waitUntil([&] { return deposit->mainView()->bankLoaded(); })) << screen();
    settle(3);
    fill("Enter the amount you transferred", "60");
    ASSERT_TRUE(waitUntil([&] { return deposit->mainView()->confirmBtn->isEnabled(); })) << screen();
    tapLowest("Fiat deposit");
    ASSERT_TRUE(showsSoon("Confirm deposit")) << screen();

    exchange().script({.path = "fiat/deposit", .delay = 5});
    mark();
    auto overlay = onScreen<platform::UIButton>(
        [](const platform::UIButton& b) { return b.titleLabel() && b.titleLabel()->text() == "Confirm deposit"; });
    ASSERT_TRUE(overlay) << screen();
    tap("Confirm deposit");
    // Tapped again while the first is in flight: the button takes no second send.
    settle(0.2);
    EXPECT_FALSE(overlay->isEnabled());
    const auto at = frameOnScreen(*overlay);
    tapAt({at.midX(), at.midY()});
    settle(0.1);
    tapAt({at.midX(), at.midY()});
    ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBTwoCAssetListVc>() != nullptr; }, 60)) << screen();
    exchange().resetFaults();
    settle(3);
    const auto sent = received("fiat/deposit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fiatParam(sent[0], "amount"), "60");
    EXPECT_EQ(exchange().fiat().records(kFiatMail, ExchangeSim::FiatDesk::Kind::deposit, "EUR").size(), 2u);
}

// What was typed into branch and card stays through a change of bank, and
// through an account's detail that answers after the typing.
TEST_F(FiatJourney, TypedBranchAndCardSurviveABankChangeAndALateDetail) {
    exchange().fiat().addBankAccount(kFiatMail, {"USD", "B002", "Quay", "5566778899", "Dana Demo"});
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    openFiatPage();
    ASSERT_FALSE(HasFatalFailure());
    tap("USD");
    tap("Withdraw");
    ASSERT_TRUE(showsSoon("Choose a withdrawal account")) << screen();
    tap("Choose a withdrawal account");
    ASSERT_TRUE(showsSoon("**899")) << screen();
    tap("Add");
    ASSERT_TRUE(showsSoon("Harbour Savings Bank")) << screen();
    fill("Enter the branch", "Dock Street");
    fill("Enter the card number", "6222021001123456");
    tap("Harbour Savings Bank");
    ASSERT_TRUE(showsSoon("Northgate Trust")) << screen();
    settle(1);
    tap("Northgate Trust");
    ASSERT_TRUE(showsSoon("Add withdrawal account")) << screen();
    settle(1);
    EXPECT_TRUE(shows("Northgate Trust")) << screen();
    EXPECT_TRUE(shows("Dock Street")) << screen();
    EXPECT_TRUE(shows("6222021001123456")) << screen();
    look();
    mark();
    tapLowest("Add");
    enterGoogleCode();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received("user/bank/add").empty(); })) << screen();
    const auto added = received("user/bank/add");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(fiatParam(added[0], "bankId"), "B002");
    EXPECT_EQ(fiatParam(added[0], "bankSub"), "Dock Street");
    EXPECT_EQ(fiatParam(added[0], "cardNo"), "6222021001123456");

    // The saved account's detail answers only after the branch was typed.
    ASSERT_TRUE(showsSoon("**899")) << screen();
    settle(3);
    exchange().script({.path = "user/bank/get", .delay = 0.6});
    mark();
    tap("Edit");
    ASSERT_TRUE(showsSoon("Edit withdrawal account")) << screen();
    // Typed while the detail is on its way (the row's own typing entry, as
    // the loading cover takes the touches meanwhile).
    auto edit = onScreen<Tradehall::EXBtoCwithDrawAddAccountV>();
    ASSERT_TRUE(edit) << screen();
    ASSERT_TRUE(received("user/bank/get").empty());
    edit->inputText(Tradehall::EXBtoCwithDrawAddAccountV::kBranchRow, "Harbour Road");
    ASSERT_TRUE(waitUntil([&] { return !received("user/bank/get").empty(); }, 60)) << screen();
    ASSERT_TRUE(showsSoon("5566778899", 30, true)) << screen();
    exchange().resetFaults();
    settle(1);
    EXPECT_TRUE(shows("Harbour Road")) << screen();
    EXPECT_FALSE(shows("Quay")) << screen();
    mark();
    tapLowest("Confirm");
    enterGoogleCode();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received("user/bank/edit").empty(); })) << screen();
    EXPECT_EQ(fiatParam(received("user/bank/edit")[0], "bankSub"), "Harbour Road");
    EXPECT_EQ(fiatParam(received("user/bank/edit")[0], "cardNo"), "5566778899");
    settle(3);
}

}  // namespace journey
