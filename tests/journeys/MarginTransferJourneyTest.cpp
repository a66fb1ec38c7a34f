#include <boost/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/journeys/Journey.hpp"
#include "tests/journeys/steps/MarginSteps.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/margin/EXLeverageAlertView.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace {

std::string marginSymbolOf(std::string pair) {
    pair.erase(std::remove(pair.begin(), pair.end(), '/'), pair.end());
    std::transform(pair.begin(), pair.end(), pair.begin(), [](unsigned char c) { return std::toupper(c); });
    return pair;
}

}  // namespace

// On the transfer screen a person picks a margin pair whose balance is slow
// to come, then another pair: the first pair's late balance never becomes
// the second pair's maximum.
TEST_F(Journey, AMarginPairsLateBalanceIsNotTakenForTheNextPairs) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();

    std::vector<std::string> pairs;
    for (const auto& pair : Tradehall::EXAppMarketManager::shared()->marketVm->leverMarketList)
        if (pair && pair->name.find('/') != std::string::npos) pairs.push_back(pair->name);
    ASSERT_GE(pairs.size(), 2u);
    const std::string slow = pairs[0], fast = pairs[1];
    // Each pair's margin account holds its own balance.
    exchange().server().router().registerEndpoint(
        "lever/finance/symbol/balance", [slowSymbol = marginSymbolOf(slow), slow, fast](const ExchangeSim::Request& r) {
            const bool isSlow = r.textParam("symbol") == slowSymbol;
            const auto& pair = isSlow ? slow : fast;
            const std::string held = isSlow ? "1111" : "222";
            return ExchangeSim::success(boost::json::object{{"baseCoin", pair.substr(0, pair.find('/'))},
                                                            {"baseCanTransfer", held},
                                                            {"quoteCanTransfer", held},
                                                            {"baseExNormalBalance", "0"},
                                                            {"quoteEXNormalBalance", "0"}});
        });

    tap("Transfer");
    ASSERT_TRUE(showsSoon("Spot account", 3)) << screen();
    auto to = onScreen<Tradehall::EXAccountTransferSelectorView>(
        [](const Tradehall::EXAccountTransferSelectorView& v) { return v.enableTap; });
    ASSERT_TRUE(to) << screen();
    tap(*to);
    ASSERT_TRUE(showsSoon("Margin account", 2)) << screen();
    tap("Margin account");
    margin::acceptTheAgreement(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(slow, 2)) << screen();
    auto header = onScreen<Tradehall::EXAccountTransferHeaderView>();
    ASSERT_TRUE(header) << screen();

    exchange().server().setDelay(2, "lever/finance/symbol/balance");
    const auto before = exchange().server().requestCount();
    tap(slow);
    ASSERT_TRUE(waitUntil([&] { return exchange().server().requestCount() > before; }, 2)) << screen();
    exchange().server().resetFaults();
    // The pair field, still empty while the first pair's balance is out.
    auto pairField = onScreen<Tradehall::EXSelectionField>(
        [](const Tradehall::EXSelectionField& field) { return field.titleLabel->text() == "Margin pair"; });
    ASSERT_TRUE(pairField) << screen();
    tap(*pairField);
    ASSERT_TRUE(showsSoon(fast, 2)) << screen();
    tap(fast);
    // Money out of the margin account: its balance is the maximum.
    tap(*header->exchangeBtn);
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto answered = received("lever/finance/symbol/balance");
            return std::any_of(answered.begin(), answered.end(), [&](const ExchangeSim::ReceivedRequest& q) {
                return q.params.at("symbol").as_string() == marginSymbolOf(slow);
            });
        },
        120))
        << screen();  // the delay runs on the real clock, the wait on the virtual one
    settle(1);
    EXPECT_TRUE(shows("Max transferable: 222", true)) << screen();
    EXPECT_FALSE(shows("1111", true)) << screen();
}

// From the trade tab's margin page, Borrow/Repay, then Transfer: the margin
// agreement comes over the transfer screen before any money can move, as on
// the transfer screen's own way to the margin account; once accepted, the
// transfer reaches the exchange, and the next visit is not asked again.
TEST_F(Journey, TheMarginPagesTransferAsksForTheAgreementBeforeMoneyMoves) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    margin::openMarginPage(*this);
    ASSERT_FALSE(HasFatalFailure());
    auto panel = margin::dropThePanel(*this);
    ASSERT_TRUE(panel);
    mark();
    tap(*panel->transferBtn);
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXLeverageAlertView>() != nullptr; }, 3))
        << "the transfer into margin trading asked for no agreement:\n"
        << screen();
    ASSERT_TRUE(showsSoon("Start trading", 2)) << screen();
    // Escape cancels it as its cancel button does, over the transfer screen,
    // which stays; the transfer asks again.
    back();
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXLeverageAlertView>() == nullptr; })) << screen();
    EXPECT_TRUE(shows("Max transferable", true)) << screen();
    EXPECT_FALSE(Tradehall::EXLeverageAlertView::isAccepted());
    back();
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    settle(1);
    panel = margin::dropThePanel(*this);
    ASSERT_TRUE(panel);
    tap(*panel->transferBtn);
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXLeverageAlertView>() != nullptr; }, 3)) << screen();
    ASSERT_TRUE(showsSoon("Start trading", 2)) << screen();
    // Without the tick nothing is accepted.
    auto notice = onScreen<Tradehall::EXLeverageAlertView>();
    tap(*notice->confirmBtn);
    settle(0.5);
    EXPECT_TRUE(onScreen<Tradehall::EXLeverageAlertView>()) << screen();
    EXPECT_FALSE(Tradehall::EXLeverageAlertView::isAccepted());
    margin::acceptTheAgreement(*this);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Tradehall::EXLeverageAlertView::isAccepted());
    EXPECT_TRUE(received("lever/finance/transfer").empty());

    ASSERT_TRUE(showsSoon("Max transferable", 5, true)) << screen();
    settle(1);
    fill("Enter the amount to transfer", "25");
    steps::tapLowest(*this, "Transfer");
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/transfer").empty(); }, 5)) << screen();
    const auto sent = received("lever/finance/transfer");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, "0");
    EXPECT_EQ(sent[0].params.at("symbol").as_string(), "BTCUSDT");
    EXPECT_EQ(sent[0].params.at("amount").as_string(), "25");
    ASSERT_TRUE(showsSoon("Transfer complete. Start trading now?")) << screen();
    tap("Close");
    settle(1);

    // Accepted once for this user: the next transfer from the page goes straight to its form.
    if (!shows("Borrow/Repay")) back();
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    settle(1);
    panel = margin::dropThePanel(*this);
    ASSERT_TRUE(panel);
    tap(*panel->transferBtn);
    ASSERT_TRUE(showsSoon("Max transferable", 5, true)) << screen();
    EXPECT_FALSE(onScreen<Tradehall::EXLeverageAlertView>()) << screen();
}

}  // namespace journey
