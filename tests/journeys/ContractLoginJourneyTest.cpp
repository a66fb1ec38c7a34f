#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"

namespace journey {

namespace {

// What the contracts tab shows to a person who is not logged in.
constexpr const char* kLoggedOutPanel = "Log in to trade contracts";

}  // namespace

// The contract screen asks the exchange with the program's own login, and its
// controls act instead of asking for a login again.
class ContractLoginJourney : public ContractJourney {
protected:
    void expectTheContractScreenIsLoggedIn() {
        ASSERT_TRUE(showsSoon("Open contract account")) << screen();
        EXPECT_FALSE(shows(kLoggedOutPanel)) << screen();
        const auto configs = received("user/get_user_config");
        ASSERT_FALSE(configs.empty());
        EXPECT_EQ(configs.back().token, savedToken());
        EXPECT_EQ(configs.back().code, "0");

        openContractAccount();
        ASSERT_FALSE(HasFatalFailure());
        // The account's balance, not the logged-out zero.
        EXPECT_TRUE(showsSoon("10000.0000 USDT")) << screen();
        tap("20X");
        EXPECT_TRUE(showsSoon("Adjust leverage")) << screen();
        EXPECT_FALSE(showsLogin()) << screen();
        tap("Cancel");
    }
};

TEST_F(ContractLoginJourney, LoggingInOnTheAssetsTabLogsTheContractsTabIn) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    mark();
    openContractsTab();
    expectTheContractScreenIsLoggedIn();
}

TEST_F(ContractLoginJourney, TheSavedLoginLogsTheContractsTabInAfterARestart) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    const std::string token = savedToken();
    restartProgram();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(savedToken(), token);
    mark();
    openContractsTab();
    expectTheContractScreenIsLoggedIn();
}

TEST_F(ContractLoginJourney, LoggingInFromTheContractScreenRefreshesIt) {
    openContractsTab();
    ASSERT_TRUE(showsSoon(kLoggedOutPanel)) << screen();
    tap("Log in");
    mark();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    // Back on the contract screen, without another tap on the tab.
    expectTheContractScreenIsLoggedIn();
}

// An expired login takes the contract screen back to its logged-out state,
// with nothing of the account's left on it.
TEST_F(ContractLoginJourney, AnExpiredLoginLogsTheContractsTabOut) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    openContractsTab();
    openContractAccount();
    ASSERT_TRUE(showsSoon("10000.0000 USDT")) << screen();
    // The exchange forgets every login; the next request of the assets tab learns it.
    restartExchange();
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    settle(1);
    back();
    ASSERT_TRUE(waitUntil([&] { return !showsLogin(); })) << screen();
    openContractsTab();
    EXPECT_TRUE(showsSoon(kLoggedOutPanel)) << screen();
    EXPECT_FALSE(shows("10000.0000 USDT")) << screen();
    EXPECT_EQ(savedToken(), "");

    // Logged in again, the account block shows the new session's figures
    // over its captions, which stay.
    tap("Log in");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Open contract account")) << screen();
    openContractAccount();
    ASSERT_FALSE(HasFatalFailure());
    auto header = onScreen<Swap::EXContractHomeHeaderView>();
    ASSERT_TRUE(header) << screen();
    settle(2);
    EXPECT_EQ(header->availableAssetView()->bottomLabel()->text(), "Available") << screen();
    EXPECT_EQ(header->totalAssetView()->bottomLabel()->text(), "Total balance") << screen();
    EXPECT_TRUE(header->availableAssetView()->topLabel()->text().starts_with("10000")) << screen();
}

// A session that ends on the contracts tab asks for a login; a person who
// backs out of it is left logged out there: nothing that needs a login is
// offered.
TEST_F(ContractLoginJourney, BackingOutOfTheLoginAfterASessionEndsLeavesTheContractsTabLoggedOut) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    exchange().accounts().model().endSession(savedToken());
    // The menu's transfer asks the exchange for the balances, and learns it.
    contract::tapTransferInTheMenu(*this);
    ASSERT_TRUE(waitUntil([&] { return showsLogin(); }, 15)) << screen();
    settle(1);
    look();
    back();
    ASSERT_TRUE(waitUntil([&] { return !showsLogin(); })) << screen();
    settle(2);
    look();
    EXPECT_TRUE(showsSoon(kLoggedOutPanel)) << screen();
    EXPECT_FALSE(shows("Open a contract account")) << screen();
    EXPECT_FALSE(shows("Open contract account")) << screen();
    look();
}

// A session that ends while the contract account's opening is offered:
// once the screen learns it, the offer is withdrawn and the screen asks for
// a login; nothing that needs one stays.
TEST_F(ContractLoginJourney, AnOpeningOfferedWhenTheSessionEndsIsWithdrawn) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    openContractsTab();
    ASSERT_TRUE(showsSoon("Open contract account")) << screen();
    exchange().accounts().model().endSession(savedToken());
    tap("Open contract account");
    ASSERT_TRUE(waitUntil([&] { return shows(kLoggedOutPanel); }, 15)) << screen();
    settle(2);
    EXPECT_FALSE(shows("Open a contract account")) << screen();
    look();
}

}  // namespace journey
