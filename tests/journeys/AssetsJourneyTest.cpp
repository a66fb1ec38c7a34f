#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/Journey.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "swap/models/EXStoreData.hpp"

#include "keelbase/net/MoneyHolds.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "tests/journeys/steps/ProfileSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/EXAssetsPieChartAlert.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/assets/journal/EXJournalAccountVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/assets/transfer/EXSwapTransferRecordVc.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

// The screen in front of the root navigation stack, as type T (null when it is another).
template <typename T>
std::shared_ptr<T> frontAs(const Tradehall::Application& app) {
    auto delegate = app.delegate();
    if (!delegate || !delegate->navController) return nullptr;
    return std::dynamic_pointer_cast<T>(delegate->navController->topViewController());
}

std::size_t stackDepth(const Tradehall::Application& app) {
    return app.delegate()->navController->viewControllers().size();
}

}  // namespace

// Every action of the assets tab opens its screen on the tab's stack: the
// spot page's tool bar, a row's sheet, the P2P page's tool bar, and the
// transfer screen's records.
TEST_F(Journey, EveryAssetsActionOpensItsScreen) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    docsPicture("tradehall-assets.png");
    const auto rootDepth = stackDepth(*app);
    const auto backToAssets = [&] {
        for (int i = 0; i < 4 && stackDepth(*app) > rootDepth; ++i) back();
        ASSERT_EQ(stackDepth(*app), rootDepth) << screen();
    };

    // Deposit: the coin picker, then the coin's deposit screen.
    tap("Deposit");
    ASSERT_TRUE(waitUntil([&] { return frontAs<Tradehall::RADovuVearchListVc>(*app) != nullptr; }, 3)) << screen();
    ASSERT_TRUE(showsSoon("Popular coins")) << screen();
    fill("Search", "USDT");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    // A search shows its matches alone, under their letters.
    EXPECT_FALSE(shows("Popular coins")) << screen();
    EXPECT_TRUE(shows("U")) << screen();
    look();
    tap("USDT");
    ASSERT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXCoinRechageVc>(*app) != nullptr; }, 3)) << screen();
    backToAssets();

    // Transfer, and the transfer screen's records.
    tap("Transfer");
    ASSERT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXAccountTransferVc>(*app) != nullptr; }, 3)) << screen();
    EXPECT_TRUE(shows("Spot account")) << screen();
    // What moves is a coin, and its row says so.
    EXPECT_TRUE(shows("Coin")) << screen();
    EXPECT_FALSE(shows("Pair")) << screen();
    tap("Records");
    EXPECT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXChargeHistoryVc>(*app) != nullptr; }, 3)) << screen();
    backToAssets();

    // The account journal.
    tap("Records");
    ASSERT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXJournalAccountVc>(*app) != nullptr; }, 3)) << screen();
    docsPicture("tradehall-journal.png");
    backToAssets();

    // A row's sheet: transfer, then deposit, for that coin.
    for (const char* action : {"Transfer", "Deposit"}) {
        tap("USDT");
        ASSERT_TRUE(showsSoon("Withdraw", 2)) << screen();
        tap(action);
        if (std::string(action) == "Transfer") {
            EXPECT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXAccountTransferVc>(*app) != nullptr; }, 3))
                << screen();
        } else {
            EXPECT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXCoinRechageVc>(*app) != nullptr; }, 3)) << screen();
        }
        backToAssets();
    }

    // The P2P page's transfer and journal.
    tap("P2P");
    ASSERT_TRUE(showsSoon("Payment methods")) << screen();
    tap("Transfer");
    EXPECT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXAccountTransferVc>(*app) != nullptr; }, 3)) << screen();
    EXPECT_TRUE(shows("OTC account")) << screen();
    backToAssets();
    tap("Records");
    EXPECT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXJournalAccountVc>(*app) != nullptr; }, 3)) << screen();
    backToAssets();
}

// The spot rows carry their coin's name over its balances, the locked
// amount included, as the P2P rows do.
TEST_F(Journey, SpotRowsShowTheirCoinAndEveryBalance) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("Available")) << screen();
    settle(1);
    // The name is on top of the row: a finger on it reaches it, nothing covers it.
    const auto names = find("USDT");
    ASSERT_FALSE(names.empty()) << screen();
    const auto& name = names.front();
    const auto available = find("Available");
    ASSERT_FALSE(available.empty());
    EXPECT_LT(name.frame.maxY(), available.front().frame.minY()) << screen();
    // The locked amount has its value under its title.
    const auto line = onScreen<Tradehall::EXTwoByTwoView>(
        [](const Tradehall::EXTwoByTwoView& v) { return v.leftTopLabel && v.leftTopLabel->text() == "Locked"; });
    ASSERT_TRUE(line) << screen();
    EXPECT_FALSE(line->leftBottomLabel->text().empty()) << screen();
}

}  // namespace journey

namespace journey {

namespace {

// The middle of the topmost text `text` on screen; for texts whose row takes the touch.
platform::CGPoint middleOf(const std::vector<Shown>& found) {
    const auto& r = found.front().frame;
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

}  // namespace

// A market buy on the spot trading screen shows on the assets tab as soon as
// the tab appears: no pull to refresh.
TEST_F(Journey, MarketBuyShowsOnTheAssetsTabWithoutAPull) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    ASSERT_TRUE(showsSoon("10000.", 5, true)) << screen();
    EXPECT_FALSE(shows("9000.", true)) << screen();

    tap("Trade");
    ASSERT_TRUE(showsSoon("Buy BTC")) << screen();
    tap("Limit");
    ASSERT_TRUE(showsSoon("Market", 2)) << screen();
    // The menu row takes the touch over its title.
    tapAt(middleOf(find("Market")));
    ASSERT_TRUE(showsSoon("Amount(USDT)", 2)) << screen();
    fill("Amount(USDT)", "1000");
    mark();
    tap("Buy BTC");
    ASSERT_TRUE(waitUntil([&] { return !received("order/create").empty(); }, 5)) << screen();
    ASSERT_EQ(received("order/create").back().code, "0");
    // The order's toast goes before the next touch.
    ASSERT_TRUE(waitUntil([&] { return onScreen<progresshud::ProgressHUD>() == nullptr; }, 5)) << screen();

    mark();
    tap("Assets");
    // The tab asked for the balances as it appeared, and shows them.
    EXPECT_FALSE(received("finance/v5/account_balance").empty());
    EXPECT_TRUE(showsSoon("9000.", 3, true)) << screen();
}

}  // namespace journey

namespace journey {

// Spot to contract through the transfer screen; its records list the transfer.
// The contract account is opened first, on the contracts tab, as a person must
// before the transfer screen offers it.
TEST_F(ContractJourney, TransferFromSpotToContractAndSeeItInItsRecords) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    openContractsTab();
    openContractAccount();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    tap("Transfer");
    ASSERT_TRUE(showsSoon("Spot account", 3)) << screen();
    // The counter account: the contract one.
    auto to = onScreen<Tradehall::EXAccountTransferSelectorView>(
        [](const Tradehall::EXAccountTransferSelectorView& v) { return v.enableTap; });
    ASSERT_TRUE(to) << screen();
    tap(*to);
    ASSERT_TRUE(showsSoon("Futures account", 2)) << "the contract account is not offered:\n" << screen();
    tap("Futures account");
    fill("Enter the amount to transfer", "25");
    mark();
    // The confirm button, under the form (the bar's title reads the same).
    const auto confirm = find("Transfer");
    ASSERT_FALSE(confirm.empty());
    tap(*std::max_element(confirm.begin(), confirm.end(), [](const Shown& a, const Shown& b) {
             return a.frame.minY() < b.frame.minY();
         })->view);
    ASSERT_TRUE(waitUntil([&] { return !received("app/co_transfer").empty(); }, 5)) << screen();
    const auto transfer = received("app/co_transfer").back();
    EXPECT_EQ(transfer.params.at("transferType").as_string(), "wallet_to_contract");
    EXPECT_EQ(transfer.params.at("amount").as_string(), "25");
    EXPECT_EQ(transfer.code, "0");
    // The offer to trade now: not this time.
    ASSERT_TRUE(showsSoon("Close", 3)) << screen();
    tap("Close");

    // Its records, from the transfer screen.
    tap("Records");
    ASSERT_TRUE(waitUntil([&] { return frontAs<Tradehall::EXSwapTransferRecordVc>(*app) != nullptr; }, 3)) << screen();

    EXPECT_TRUE(showsSoon("25", 5, true)) << screen();
    // Under the type column, the transfer's way, as the direction filter names it.
    EXPECT_TRUE(shows("Transferred into futures")) << screen();
    EXPECT_FALSE(shows("Completed")) << screen();
}

}  // namespace journey

namespace journey {

namespace {

// The exchange opens every coin with a balance: `person` keeps only `kept`.
void holdsOnly(Journey& j, const std::string& person, const std::vector<std::pair<std::string, std::string>>& kept) {
    for (const auto& [coin, held] : j.exchange().spot().holdings(person)) j.exchange().spot().setBalance(person, coin, "0");
    for (const auto& [coin, amount] : kept) j.exchange().spot().setBalance(person, coin, amount);
}

}  // namespace

// The distribution of an account holding USDT and BTC names those two coins,
// each with its share of the account's value as the exchange values it.
TEST_F(Journey, TheDistributionNamesTheCoinsHeldWithTheirShares) {
    const std::string person(ExchangeSim::AccountEndpoints::kPayeeEmail);
    holdsOnly(*this, person, {{"USDT", "1000"}, {"BTC", "0.1"}});
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAs(person);
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("BTC")) << screen();
    settle(1);
    const auto info = onScreen<Tradehall::EXAssetsInfoView>(
        [](const Tradehall::EXAssetsInfoView& v) { return v.pieChartButton && !v.pieChartButton->isHidden(); });
    ASSERT_TRUE(info) << screen();
    tap(*info->pieChartButton);
    std::shared_ptr<Tradehall::EXAssetsPieChartAlert> chart;
    ASSERT_TRUE(waitUntil([&] { return (chart = onScreen<Tradehall::EXAssetsPieChartAlert>()) != nullptr; }, 3))
        << screen();
    settle(1);
    look();

    // The shares as the exchange values each coin (its prices move on meanwhile, a little).
    auto& assets = exchange().assets();
    const double usdt = std::stod(assets.valueInBtc("USDT", "1000"));
    const double btc = std::stod(assets.valueInBtc("BTC", "0.1"));
    std::vector<std::string> names;
    std::vector<double> shares;
    for (const auto& item : chart->actionCollection) {
        if (!item->mainView || item->mainView->isHidden()) continue;
        names.push_back(item->leftLabel->text());
        const auto text = item->rightLabel->text();
        ASSERT_FALSE(text.empty()) << screen();
        EXPECT_EQ(text.back(), '%') << text;
        shares.push_back(std::stod(text));
    }
    // The larger share first.
    ASSERT_GT(btc, usdt) << "0.1 BTC is worth more than 1000 USDT at the exchange's prices";
    ASSERT_EQ(names, (std::vector<std::string>{"BTC", "USDT"})) << screen();
    EXPECT_NEAR(shares[0], btc / (usdt + btc) * 100, 0.1) << screen();
    EXPECT_NEAR(shares[1], usdt / (usdt + btc) * 100, 0.1) << screen();
    EXPECT_TRUE(shows("USDT")) << screen();
    EXPECT_FALSE(shows("1INCH")) << screen();
}

// A transfer whose reply the exchange holds 20 s, left at once by Escape:
// the window is not the transfer's while it waits (the tab bar and back
// take their taps at once), and its outcome is not stranded: said when it
// comes though no screen on it is open, the balance moved shown, sent once.
TEST_F(Journey, LeavingATransferWhoseReplyIsHeldKeepsTheWindowAndSaysItsOutcome) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    tap("Transfer");
    ASSERT_TRUE(frontSoon<Tradehall::EXAccountTransferVc>()) << screen();
    ASSERT_TRUE(showsSoon("Spot account", 3)) << screen();
    fill("Enter the amount to transfer", "25");
    ASSERT_TRUE(waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); }, 15)) << screen();
    exchange().script({.path = "finance/otc_transfer", .delay = 20});
    mark();
    watchMessages();
    steps::tapLowest(*this, "Transfer");
    settle(0.5);
    back();
    ASSERT_TRUE(waitUntil([&] { return !front<Tradehall::EXAccountTransferVc>(); }, 2))
        << "back took no tap while the reply was out:\n"
        << screen();
    tap("Home");
    EXPECT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXHomeNavBar>() != nullptr; }, 2))
        << "the tab bar took no tap while the reply was out:\n"
        << screen();
    tap("Assets");
    EXPECT_TRUE(showsSoon("USDT", 2)) << screen();
    const std::string carriedOut(kOutcomeCarriedOutText);
    ASSERT_TRUE(waitUntil([&] { return messagesSeen.contains(carriedOut); }, 40))
        << "the outcome, come with no screen on it open, was not said:\n"
        << screen();
    EXPECT_EQ(received("finance/otc_transfer").size(), 1u) << "the money moved more than once";
    EXPECT_EQ(received("finance/otc_transfer").front().code, "0");
    EXPECT_TRUE(Keelbase::MoneyHolds::current().unknown().empty());
    tap("Transfer");
    ASSERT_TRUE(frontSoon<Tradehall::EXAccountTransferVc>()) << screen();
    EXPECT_TRUE(showsSoon("9975", 10, true)) << "the balance the transfer moved:\n" << screen();
}

namespace {

// The distribution a person opens from the assets tab, as its legend reads:
// each coin's name and its share in percent.
std::vector<std::pair<std::string, double>> openDistribution(Journey& j) {
    std::vector<std::pair<std::string, double>> legend;
    j.tap("Assets");
    EXPECT_TRUE(j.showsSoon("USDT")) << j.screen();
    j.settle(1);
    const auto info = j.onScreen<Tradehall::EXAssetsInfoView>(
        [](const Tradehall::EXAssetsInfoView& v) { return v.pieChartButton && !v.pieChartButton->isHidden(); });
    EXPECT_TRUE(info) << j.screen();
    if (!info) return legend;
    j.tap(*info->pieChartButton);
    std::shared_ptr<Tradehall::EXAssetsPieChartAlert> chart;
    EXPECT_TRUE(j.waitUntil([&] { return (chart = j.onScreen<Tradehall::EXAssetsPieChartAlert>()) != nullptr; }, 3))
        << j.screen();
    if (!chart) return legend;
    j.settle(1);
    j.look();
    for (const auto& item : chart->actionCollection) {
        if (!item->mainView || item->mainView->isHidden()) continue;
        legend.emplace_back(item->leftLabel->text(), std::atof(item->rightLabel->text().c_str()));
    }
    j.tap(*chart->closeButton);
    j.settle(1);
    return legend;
}

// Every coin the legend names the account holds at the exchange (the five
// largest by name, the rest as one "Other"), and the shares add up to the whole.
void expectDistributionOfHoldings(Journey& j, const std::string& person,
                                  const std::vector<std::pair<std::string, double>>& legend) {
    ASSERT_FALSE(legend.empty()) << j.screen();
    const auto held = j.exchange().spot().holdings(person);
    const std::string other = Keelbase::localized("appeal_action_reasonOther");
    double sum = 0;
    for (const auto& [name, share] : legend) {
        sum += share;
        EXPECT_GT(share, 0) << name;
        if (name == other) continue;
        const auto it = held.find(name);
        ASSERT_NE(it, held.end()) << "the distribution names " << name << ", a coin the exchange does not know";
        const double amount = std::atof(it->second.available.c_str()) + std::atof(it->second.locked.c_str());
        EXPECT_GT(amount, 0) << "the distribution names " << name << ", which " << person << " does not hold";
    }
    // Each share is cut to two decimals.
    EXPECT_NEAR(sum, 100, 0.01 * static_cast<double>(legend.size()) + 1e-6) << "the shares do not make the whole";
}

}  // namespace

// Two people in turn on one machine: the first holds many coins, the second
// only USDT and BTC. Each one's distribution names only what that person
// holds, its shares making the whole; the second sees nothing of the first's.
TEST_F(Journey, EachPersonsDistributionNamesOnlyTheCoinsThatPersonHolds) {
    const std::string second(ExchangeSim::AccountEndpoints::kPayeeEmail);
    holdsOnly(*this, second, {{"USDT", "250"}, {"BTC", "0.02"}});
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    const auto first = openDistribution(*this);
    expectDistributionOfHoldings(*this, std::string(ExchangeSim::AccountEndpoints::kDemoEmail), first);
    logOutFromHome(*this);
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("Log in")) << screen();
    logInAs(second);
    ASSERT_FALSE(HasFatalFailure());
    const auto legend = openDistribution(*this);
    expectDistributionOfHoldings(*this, second, legend);
    std::vector<std::string> names;
    for (const auto& [name, share] : legend) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"BTC", "USDT"})) << screen();
}

}  // namespace journey
