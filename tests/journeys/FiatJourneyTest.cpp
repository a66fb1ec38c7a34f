#include <filesystem>
#include <fstream>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/fiat/FiatDesk.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/fiat/EXBTwoCAssetListVc.hpp"
#include "tradehall/fiat/EXBtoCWithDrawVC.hpp"
#include "tradehall/fiat/EXBtoCrechargeTC.hpp"
#include "tradehall/fiat/EXBtoCrechargeVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVC.hpp"
#include "tradehall/screens/NavController.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {
namespace {

const std::string kFiatMail(ExchangeSim::AccountEndpoints::kDemoEmail);
const std::string kFiatGoogle(ExchangeSim::AccountEndpoints::kGoogleCode);
constexpr const char* kFiatGoogleRow = "Enter the Google Authenticator code";

std::string fiatParam(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return "<none>";
    if (value->is_string()) return std::string(value->as_string());
    return "<other>";
}

class FiatJourney : public Journey {
protected:
    void TearDown() override {
        std::error_code ec;
        if (!photo_.empty()) std::filesystem::remove(photo_, ec);
        Journey::TearDown();
    }

    // The demo account with an authenticator, logged in from the assets tab.
    void logIn() {
        exchange().accounts().setGoogleAuth(kFiatMail, true);
        tap("Assets");
        ASSERT_TRUE(showsSoon("Log in")) << screen();
        fill("Email address", kFiatMail);
        fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
        tap("Log in");
        ASSERT_TRUE(showsSoon("Enter the code from your authenticator app")) << screen();
        settle(1);
        type(kFiatGoogle);
        ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
        settle(2);
        passLockPrompt();
        tap("Assets");
        ASSERT_TRUE(showsSoon("Total balance")) << screen();
    }

    // No screen of the program mounts the fiat page: it is opened on the
    // assets tab's stack, and everything after it is touches.
    void openFiatPage() {
        auto nav = app->delegate()->navController;
        ASSERT_TRUE(nav);
        nav->pushViewController(Tradehall::EXBTwoCAssetListVc::create(), false);
        ASSERT_TRUE(showsSoon("AUSD")) << screen();
        settle(1);
    }

    template <typename T>
    std::shared_ptr<T> top() const {
        auto nav = app->delegate()->navController;
        return nav ? std::dynamic_pointer_cast<T>(nav->topViewController()) : nullptr;
    }

    // The security sheet: the authenticator's code, then confirm; the form sends 0.4 s later.
    void enterGoogleCode() {
        ASSERT_TRUE(showsSoon("Security verification")) << screen();
        fill(kFiatGoogleRow, kFiatGoogle);
        tap("Confirm");
        settle(1);
    }

    // The lowest shown text of that wording (a screen's button under its own title).
    void tapLowest(std::string_view text) {
        const auto all = find(text);
        ASSERT_FALSE(all.empty()) << screen();
        auto lowest = all.front();
        for (const auto& s : all)
            if (s.frame.minY() > lowest.frame.minY()) lowest = s;
        tapAt({lowest.frame.midX(), lowest.frame.midY()});
    }

    void putPhotoInLibrary() {
        auto image = Keelbase::getImageWithColor(platform::UIColor::colorWithRed(0.9, 0.7, 0.2), {400, 300});
        ASSERT_TRUE(image);
        const auto bytes = image->jpegData(0.9);
        photo_ = std::filesystem::temp_directory_path() / ("fiat-journey-" + std::to_string(::getpid()) + ".jpg");
        std::ofstream(photo_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        platform::DeviceStandIns::shared().libraryImage = photo_;
    }

    std::string usd() { return exchange().fiat().available(kFiatMail, "USD").toString(); }

    std::filesystem::path photo_;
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
    ASSERT_TRUE(showsSoon("996USD")) << screen();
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
        tap("USD");
        ASSERT_TRUE(showsSoon("Deposit")) << screen();
        tap("Deposit");
        ASSERT_TRUE(showsSoon("Harbour Savings Bank")) << screen();
        ASSERT_TRUE(showsSoon("TRV-10001")) << screen();
        look();
        fill("Enter the amount you transferred", amount);
        auto deposit = top<Tradehall::EXBtoCrechargeVC>();
        ASSERT_TRUE(deposit);
        auto cell = onScreen<Tradehall::EXBtoCrechargeTC>();
        ASSERT_TRUE(cell) << screen();
        putPhotoInLibrary();
        tap(*cell->chooseImgBtn);
        ASSERT_TRUE(showsSoon("Choose from album")) << screen();
        mark();
        tap("Choose from album");
        ASSERT_TRUE(waitUntil([&] { return !deposit->mainView()->model.imgUrl.empty(); })) << screen();
        settle(1);
        tapLowest("Fiat deposit");
        ASSERT_TRUE(showsSoon("Confirm deposit")) << screen();
        look();
        tap("Confirm deposit");
        ASSERT_TRUE(waitUntil([&] { return !received("fiat/deposit").empty(); })) << screen();
        const auto sent = received("fiat/deposit");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, "0");
        EXPECT_EQ(fiatParam(sent[0], "amount"), amount);
        EXPECT_EQ(fiatParam(sent[0], "transferVoucher").rfind("https://", 0), 0u);
        ASSERT_TRUE(waitUntil([&] { return top<Tradehall::EXBTwoCAssetListVc>() != nullptr; })) << screen();
        settle(3);
    };
    depositOnce("250");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(usd(), "5000");  // waiting for the bank

    // The records of the journal: the waiting deposit, its detail, its cancel.
    tap("Records");
    ASSERT_TRUE(showsSoon("250 USD")) << screen();
    look();
    tap("250 USD");
    ASSERT_TRUE(showsSoon("Details")) << screen();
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

}  // namespace journey
