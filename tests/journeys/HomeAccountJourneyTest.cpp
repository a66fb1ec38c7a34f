#include "platform/services/WKWebView.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/Journey.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/assets/EXContractAssetsDetailVC.hpp"
#include "swap/assets/EXSwapAssetListVC.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeFuncCC.hpp"
#include "tradehall/home/sections/EXHomeOnLineCell.hpp"
#include "tradehall/home/sections/EXHomeSudokuCell.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

template <typename T>
std::shared_ptr<T> accountRowFront(const Tradehall::Application& app) {
    auto delegate = app.delegate();
    if (!delegate || !delegate->navController) return nullptr;
    return std::dynamic_pointer_cast<T>(delegate->navController->topViewController());
}

}  // namespace

class HomeAccountJourney : public ContractJourney {
protected:
    // The logged-in asset row once it shows the exchange's summary.
    std::shared_ptr<Tradehall::EXHomeOnLineCell> assetRow() {
        std::shared_ptr<Tradehall::EXHomeOnLineCell> row;
        waitUntil([&] {
            row = onScreen<Tradehall::EXHomeOnLineCell>();
            return row && row->balanceLabel->text() != "--";
        });
        return row;
    }
    void tapTopmostText(const std::string& text) {
        auto found = find(text);
        ASSERT_FALSE(found.empty()) << text << " is not on screen:\n" << screen();
        std::sort(found.begin(), found.end(),
                  [](const Shown& a, const Shown& b) { return a.frame.origin.y < b.frame.origin.y; });
        tap(*found.front().view);
        settle(1);
    }
    // The theme switched with the personal centre's button while the program
    // runs, then back on the home tab.
    void switchTheThemeByTouchAndGoHome() {
        switchTheThemeByTouch();
        ASSERT_FALSE(HasFatalFailure());
        auto bar = tabs();
        ASSERT_TRUE(bar && !bar->itemButtons().empty()) << screen();
        tap(*bar->itemButtons().front());
        ASSERT_TRUE(showsSoon("Help")) << screen();
        settle(8);
        tap("Markets");
        settle(2);
        tap("Home");
        settle(3);
    }
    // How much of the entry's picture is drawn light, as a person sees it.
    double lightShareOf(const platform::UIView& view) const {
        const auto shot = picture(1);
        const auto frame = frameOnScreen(view);
        long light = 0, all = 0;
        for (int y = std::max(0, int(frame.origin.y)); y < std::min(shot.height, int(frame.maxY())); ++y)
            for (int x = std::max(0, int(frame.origin.x)); x < std::min(shot.width, int(frame.maxX())); ++x) {
                const auto p = shot.at(x, y);
                const int grey = int(((p >> 16) & 0xff) * 299 + ((p >> 8) & 0xff) * 587 + (p & 0xff) * 114) / 1000;
                light += grey > 160;
                ++all;
            }
        return all ? double(light) / double(all) : 1;
    }
    std::shared_ptr<Tradehall::EXHomeFuncCC> entry(const std::string& title) const {
        return onScreen<Tradehall::EXHomeFuncCC>(
            [&](const Tradehall::EXHomeFuncCC& cell) { return cell.nameLabel->text() == title; });
    }
};

// One masking source: the eye of the home asset row hides the home amounts
// and the contract account's figures too.
TEST_F(HomeAccountJourney, TheHomeEyeHidesTheAmountsOnHomeAndOnTheContractPages) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    mark();
    tap("Home");
    auto row = assetRow();
    ASSERT_TRUE(row) << screen();
    EXPECT_FALSE(received("finance/features/total_account_balance").empty());
    EXPECT_TRUE(shows("Total balance")) << screen();
    // The total says what it is counted in.
    const auto total = row->balanceLabel->text();
    ASSERT_TRUE(total.ends_with(" BTC")) << total;
    EXPECT_FALSE(Keelbase::Decimal::parse(total.substr(0, total.size() - 4)).isNaN()) << total;
    EXPECT_FALSE(shows("*****")) << screen();
    look();

    tap(*row->eyeButton);
    EXPECT_EQ(row->balanceLabel->text(), "*****");
    EXPECT_EQ(row->balanceToCurrenyLabel->text(), "*****");
    EXPECT_TRUE(row->eyeButton->isSelected());
    look();

    tap("Assets");
    settle(1);
    tapTopmostText("Futures");
    ASSERT_TRUE(waitUntil([&] {
        return onScreen<Swap::EXContractAssetInfoCell>(
                   [](const Swap::EXContractAssetInfoCell& c) { return c.coinLabel->text() == "USDT"; }) != nullptr;
    })) << screen();
    tap(*onScreen<Swap::EXContractAssetInfoCell>(
        [](const Swap::EXContractAssetInfoCell& c) { return c.coinLabel->text() == "USDT"; }));
    ASSERT_TRUE(waitUntil([&] { return accountRowFront<Swap::EXContractAssetsDetailVC>(*app) != nullptr; }))
        << screen();
    EXPECT_TRUE(showsSoon("*****")) << "the contract account's figures stay visible:\n" << screen();
    look();
    back();
    settle(1);

    // Shown again from home: the contract figures come back as well.
    tap("Home");
    row = assetRow();
    ASSERT_TRUE(row) << screen();
    tap(*row->eyeButton);
    EXPECT_NE(row->balanceLabel->text(), "*****");
    tap("Assets");
    settle(1);
    tapTopmostText("Futures");
    tap(*onScreen<Swap::EXContractAssetInfoCell>(
        [](const Swap::EXContractAssetInfoCell& c) { return c.coinLabel->text() == "USDT"; }));
    ASSERT_TRUE(waitUntil([&] { return accountRowFront<Swap::EXContractAssetsDetailVC>(*app) != nullptr; }))
        << screen();
    settle(1);
    EXPECT_FALSE(shows("*****")) << screen();

    // The equity's title explains it: the note says what equity is, over its button.
    tap("Total equity");
    EXPECT_TRUE(showsSoon("Equity is the account balance plus the unrealised profit and loss of its positions."))
        << screen();
    look();
    // Its button takes the exchange's own text for it.
    tap("Got it");
    EXPECT_TRUE(waitUntil([&] { return !shows("Got it"); })) << screen();
}

// With deposits behind identity verification, the verified demo account's
// deposit button opens the coin picker; an unverified one meets the gate and
// the exchange would refuse it an address all the same.
TEST_F(HomeAccountJourney, DepositFromTheHomeAssetRowPassesTheIdentityGate) {
    exchange().shell().setDepositIdentityRequired(true);
    restartProgram();
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    auto row = assetRow();
    ASSERT_TRUE(row) << screen();
    tap(*row->rechargeButon);
    ASSERT_TRUE(waitUntil([&] { return accountRowFront<Tradehall::RADovuVearchListVc>(*app) != nullptr; }, 3))
        << screen();
    look();
}

TEST_F(HomeAccountJourney, AnUnverifiedAccountMeetsTheDepositGateOnTheHomeAssetRow) {
    exchange().shell().setDepositIdentityRequired(true);
    exchange().accounts().model().setProfileField(std::string(ExchangeSim::AccountEndpoints::kPayeeEmail), "authLevel",
                                                  "\"0\"");
    restartProgram();
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAs(std::string(ExchangeSim::AccountEndpoints::kPayeeEmail));
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    auto row = assetRow();
    ASSERT_TRUE(row) << screen();
    tap(*row->rechargeButon);
    EXPECT_TRUE(showsSoon("Verify your identity before you deposit, withdraw or transfer.", 3)) << screen();
    settle(1);
    EXPECT_FALSE(accountRowFront<Tradehall::RADovuVearchListVc>(*app)) << "the gate lets nobody through";
    look();
}

// A shortcut of the home row opens its target through the jump router: the
// help entry the exchange's help page.
TEST_F(HomeAccountJourney, TheShortcutRowOpensItsEntries) {
    ASSERT_TRUE(showsSoon("Help")) << screen();
    auto shortcuts = onScreen<Tradehall::EXHomeSudokuCell>();
    ASSERT_TRUE(shortcuts) << screen();
    EXPECT_EQ(shortcuts->sudokuCollection()->frame().width(), 375);
    look();
    tap("Help");
    EXPECT_TRUE(waitUntil([&] { return !onScreen<Tradehall::EXHomeSudokuCell>(); }, 5)) << screen();
    // The exchange's page takes the link as the home page writes it, marker and all.
    const auto page = onScreen<platform::WKWebView>();
    ASSERT_TRUE(page) << screen();
    EXPECT_TRUE(waitInRealTime([&] { return page->hasDrawnPage(); })) << screen();
    EXPECT_TRUE(onPage("Answers about accounts, deposits and trading.")) << screen();
    EXPECT_FALSE(onPage("Not declared")) << "the help page refused its own link";
    look();
}

// The night turned on in the personal centre while the program runs reaches
// the home's entries too, and turned off again so does the day.
TEST_F(HomeAccountJourney, TheHomeEntriesFollowTheThemeSwitchedInTheProgram) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    ASSERT_TRUE(showsSoon("Help")) << screen();
    auto help = entry("Help");
    ASSERT_TRUE(help) << screen();
    EXPECT_GT(lightShareOf(*help), 0.5) << "the entries are drawn dark by day";

    switchTheThemeByTouchAndGoHome();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Keelbase::EXTheme::current() == Keelbase::EXTheme::dark());
    look();
    help = entry("Help");
    ASSERT_TRUE(help) << screen();
    EXPECT_LT(lightShareOf(*help), 0.2) << "the entries stay in the day theme at night";

    switchTheThemeByTouchAndGoHome();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Keelbase::EXTheme::current() == Keelbase::EXTheme::light());
    help = entry("Help");
    ASSERT_TRUE(help) << screen();
    EXPECT_GT(lightShareOf(*help), 0.5) << "the entries stay in the night theme by day";
}

// Logged in, the personal centre's banner reply puts its pictures in the
// sub-banner row directly under the home page's first row; logged out there is none.
TEST_F(HomeAccountJourney, TheSubBannerRowShowsThePersonalCentresBannersOnceLoggedIn) {
    ASSERT_TRUE(showsSoon("Help")) << screen();
    EXPECT_FALSE(onScreen<Tradehall::EXHomeSubBannerCell>()) << screen();
    EXPECT_TRUE(received("user/pc_banner").empty()) << "logged out, no banner request";
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    mark();
    tap("Home");
    std::shared_ptr<Tradehall::EXHomeSubBannerCell> row;
    ASSERT_TRUE(waitUntil([&] {
        row = onScreen<Tradehall::EXHomeSubBannerCell>();
        return row && row->banner->numberOfItems() == 1;
    })) << screen();
    EXPECT_FALSE(received("user/pc_banner").empty());
    ASSERT_EQ(row->banners.size(), 1u);
    EXPECT_EQ(row->banners.front().title, "Pay fees with TVN");
    // One picture: shown without sliding.
    EXPECT_FALSE(row->banner->isInfinite);
    EXPECT_EQ(row->banner->automaticSlidingInterval(), 0);
    auto assets = assetRow();
    ASSERT_TRUE(assets) << screen();
    EXPECT_LT(assets->frame().origin.y, row->frame().origin.y) << "under the first row";
    look();
}

}  // namespace journey

namespace journey {

// A session the exchange ended: once the program hears of it, the home's
// card is the guest's again, with no balance of the ended login left on it.
TEST_F(HomeAccountJourney, AfterTheSessionEndsTheHomeCardIsTheGuestsAgain) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    ASSERT_TRUE(assetRow()) << screen();
    ASSERT_TRUE(showsSoon("Total balance")) << screen();
    restartExchange();
    ASSERT_FALSE(HasFatalFailure());
    // Back on the home, its asset request meets the ended session.
    tap("Markets");
    settle(1);
    tap("Home");
    ASSERT_TRUE(waitUntil([] { return !Tradehall::savedLoginToken().has_value(); })) << screen();
    settle(3);
    // A login form the ended session brought goes with Escape.
    for (int i = 0; i < 4 && shows("Forgot password?"); ++i) {
        back();
        settle(1);
    }
    ASSERT_TRUE(showsSoon("Log in or sign up")) << screen();
    EXPECT_FALSE(shows("Total balance")) << screen();
    look();
}

}  // namespace journey
