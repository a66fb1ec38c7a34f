#include <memory>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/wallet/WalletLinks.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/account/login/EXThirdPartyAccountBindListVC.hpp"
#include "tradehall/account/login/EXThirdPartyLoginWithAssociateVC.hpp"
#include "tradehall/account/wallet/ExWalletApp.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {
namespace {

const std::string kWalletDemo(ExchangeSim::AccountEndpoints::kDemoEmail);

std::string walletText(const char* key) {
    return Tradehall::LanguageTools::getString(key);
}

// The person's stand-in wallet app: it approves pairings and signs unless
// told otherwise.
class WalletJourney : public ContractJourney {
protected:
    void SetUp() override {
        ContractJourney::SetUp();
        wallet = std::make_shared<Tradehall::StandInWalletApp>();
        walletScope = std::make_unique<Tradehall::ScopedWalletApp>(wallet);
    }
    void TearDown() override {
        walletScope.reset();
        ContractJourney::TearDown();
    }

    // From the tab bar to the login screen, then its MetaMask button.
    void logInWithTheWallet() {
        tap("Assets");
        ASSERT_TRUE(showsSoon("Log in")) << screen();
        ASSERT_TRUE(showsSoon("MetaMask")) << screen();
        tap("MetaMask");
        settle(1);
    }
    void confirmCodeSheet(const std::string& code) {
        ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXActionSheetView>() != nullptr; })) << screen();
        look();
        // The send button lies over its title.
        const auto send = find(walletText("otc_action_sendmsg"));
        ASSERT_FALSE(send.empty()) << screen();
        const auto& f = send.front().frame;
        tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        settle(1);
        ASSERT_TRUE(waitUntil([&] { return codeFor(kWalletDemo) != code; })) << screen();
        fill(walletText("personal_text_mailCode"), codeFor(kWalletDemo));
        settle(0.5);
        auto sheet = onScreen<Tradehall::EXActionSheetView>();
        ASSERT_TRUE(sheet) << screen();
        tap(*sheet->footerCancelBtn);
        settle(1);
    }
    template <typename T>
    std::shared_ptr<T> reached() {
        std::shared_ptr<T> found;
        waitUntil([&] {
            auto nav = rootNavigation();
            found = nav && !nav->viewControllers().empty() ? std::dynamic_pointer_cast<T>(nav->viewControllers().back())
                                                           : nullptr;
            return found != nullptr;
        });
        settle(1);
        return found;
    }
    void openLinkedWallets() {
        logInOnTheContractsTab();
        ASSERT_FALSE(HasFatalFailure());
        openProfileThroughTheGuide();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(reached<Tradehall::EXMEVC>()) << screen();
        ASSERT_TRUE(showsSoon(walletText("personal_text_safetycenter"))) << screen();
        tap(walletText("personal_text_safetycenter"));
        ASSERT_TRUE(reached<Tradehall::EXSecurityCenterVC>()) << screen();
        tap(walletText("title_third_account_bind"));
        ASSERT_TRUE(reached<Tradehall::EXThirdPartyAccountBindListVC>()) << screen();
        ASSERT_TRUE(showsSoon("MetaMask not linked")) << screen();
        look();
    }

    std::shared_ptr<Tradehall::StandInWalletApp> wallet;
    std::unique_ptr<Tradehall::ScopedWalletApp> walletScope;
};

}  // namespace

// A wallet no account holds: the linking screen offers a new account, which
// the exchange opens for the wallet with the code of its first login; the
// visitor ends logged in on the home tab once the lock prompt is put off.
TEST_F(WalletJourney, ANewWalletRegistersItsOwnAccountFromTheLoginScreen) {
    logInWithTheWallet();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(walletText("login_14"))) << screen();
    EXPECT_TRUE(shows("MetaMask address: " + wallet->address)) << screen();
    look();
    const auto first = received("web3/wallet/login");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(sentParam(first[0], "chainId"), "1");
    tap(walletText("login_14"));
    ASSERT_TRUE(showsSoon(walletText("login_action_register"))) << screen();
    EXPECT_TRUE(shows("0x97ad****2b6d")) << screen();
    EXPECT_FALSE(showsFieldSoon(walletText("invite_code_hint"), 1)) << "a referral code would go nowhere";
    look();
    tap(walletText("login_action_register"));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    settle(2);
    // The login flow has gone and the lock prompt is on the root: only its
    // buttons close it, and putting it off leaves the home tab, logged in.
    ASSERT_TRUE(lockPromptShown()) << screen();
    EXPECT_FALSE(shows("Welcome back👋")) << screen();
    look();
    tapAt({187, 500});
    EXPECT_TRUE(lockPromptShown()) << "a tap beside its buttons does not put the prompt off";
    tap(walletText("safety_action_faceIdNextTime"));
    ASSERT_TRUE(waitUntil([&] { return !lockPromptShown(); })) << screen();
    settle(1);
    EXPECT_EQ(rootNavigation()->viewControllers().size(), 1u) << screen();
    EXPECT_TRUE(tabs() && tabs()->selectedIndex() == 0) << screen();
    EXPECT_TRUE(showsSoon("Total balance")) << screen();
    look();
    const auto registered = received("web3/wallet/register");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_NE(sentParam(registered[0], "web3BindCode"), "<none>");
    EXPECT_EQ(registered[0].code, "0");
    EXPECT_TRUE(exchange().walletLinks().accountOf(wallet->address)) << "the wallet now holds its account";
    EXPECT_NE(Tradehall::XUserDefault::string("quickToken").value_or(""), *Tradehall::savedLoginToken());
}

// A bound wallet of an account whose wallet logins are protected: the
// second factor is asked in the sheet before the session opens.
TEST_F(WalletJourney, ABoundWalletLogsInAfterTheSecondFactorWhenProtectionIsOn) {
    ASSERT_EQ(exchange().walletLinks().bind(kWalletDemo, "MetaMask", wallet->address),
              ExchangeSim::WalletLinks::Refusal::none);
    exchange().accounts().model().setProfileField(kWalletDemo, "threePartyLoginAuthSwitch", "1");
    const std::string before = codeFor(kWalletDemo);
    logInWithTheWallet();
    ASSERT_FALSE(HasFatalFailure());
    confirmCodeSheet(before);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    const auto codes = received("v4/common/emailValidCode");
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(sentParam(codes.back(), "operationType"), "4");
    const auto confirm = received("web3/wallet/confirm_login");
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_EQ(confirm[0].code, "0");
    EXPECT_NE(sentParam(confirm[0], "token"), *Tradehall::savedLoginToken()) << "the session is the confirmed one";
    settle(2);
    passLockPrompt();
}

TEST_F(WalletJourney, ARefusedSignatureSendsNoLogin) {
    wallet->refusesToSign = true;
    logInWithTheWallet();
    ASSERT_FALSE(HasFatalFailure());
    settle(3);
    EXPECT_FALSE(received("web3/wallet/getNonce").empty()) << "the nonce was asked for";
    EXPECT_TRUE(received("web3/wallet/login").empty()) << "nothing goes out without the wallet's proof";
    EXPECT_FALSE(Tradehall::savedLoginToken());
    EXPECT_EQ(wallet->requests.size(), 1u);
}

// From the security centre: the demo account binds a wallet with its mailed
// code and the wallet's signature, then unbinds it with another code.
TEST_F(WalletJourney, TheDemoAccountBindsAWalletFromTheListAndUnbindsIt) {
    openLinkedWallets();
    ASSERT_FALSE(HasFatalFailure());
    mark();
    std::string before = codeFor(kWalletDemo);
    tap(walletText("otc_action_bindpayment"));  // the first row's, MetaMask
    settle(1);
    confirmCodeSheet(before);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("MetaMask linked")) << screen();
    EXPECT_TRUE(shows("Linked(0x97a****b6d)")) << screen();
    look();
    const auto bind = received("web3/wallet/bind");
    ASSERT_EQ(bind.size(), 1u);
    EXPECT_EQ(sentParam(bind[0], "walletCategory"), "MetaMask");
    EXPECT_NE(sentParam(bind[0], "signature"), "<none>");
    const auto codes = received("v4/common/emailValidCode");
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(sentParam(codes.back(), "operationType"), "41");
    EXPECT_EQ(exchange().walletLinks().accountOf(wallet->address), std::optional<std::string>(kWalletDemo));

    mark();
    before = codeFor(kWalletDemo);
    tap(walletText("payMethod_text_unbinding"));
    settle(1);
    confirmCodeSheet(before);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("MetaMask not linked")) << screen();
    const auto unbind = received("web3/wallet/unbind");
    ASSERT_EQ(unbind.size(), 1u);
    EXPECT_EQ(unbind[0].code, "0");
    EXPECT_EQ(sentParam(received("v4/common/emailValidCode").back(), "operationType"), "42");
    EXPECT_FALSE(exchange().walletLinks().accountOf(wallet->address));
}

}  // namespace journey

namespace journey {

// A new wallet linked to the demo account: its e-mail and password, then the
// mailed code, and the wallet logs in as the demo account from then on.
TEST_F(WalletJourney, ANewWalletIsLinkedToAnExistingAccountByLoggingIntoIt) {
    logInWithTheWallet();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(walletText("login_13"))) << screen();
    tap(walletText("login_13"));
    ASSERT_TRUE(showsFieldSoon(walletText("toast_no_email"))) << screen();
    look();
    const std::string before = codeFor(kWalletDemo);
    fill(walletText("toast_no_email"), kWalletDemo);
    fill(walletText("register_tip_inputPassword"), std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    auto form = onScreen<Tradehall::EXThirdPartyLoginWithAssociateExistsAccountView>();
    ASSERT_TRUE(form) << screen();
    tap(*form->loginBtn);
    ASSERT_TRUE(waitUntil([&] { return codeFor(kWalletDemo) != before; })) << screen();
    settle(1);
    type(codeFor(kWalletDemo));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    settle(2);
    passLockPrompt();
    const auto confirm = received("user/confirm_login");
    ASSERT_FALSE(confirm.empty());
    EXPECT_NE(sentParam(confirm.back(), "web3BindCode"), "<none>");
    EXPECT_EQ(exchange().walletLinks().accountOf(wallet->address), std::optional<std::string>(kWalletDemo));
}

}  // namespace journey
