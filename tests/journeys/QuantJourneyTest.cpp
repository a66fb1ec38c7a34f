#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/quant/QuantBots.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/quant/EXQuantHeaderViews.hpp"
#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"

namespace journey {

namespace {

std::string quantParam(const boost::json::value& params, const char* key) {
    const auto* found = params.as_object().if_contains(key);
    return found && found->is_string() ? std::string(found->as_string()) : std::string();
}

}  // namespace

// Logged in, on the grid tab: the server's proposal fills the AI form, a
// save goes once with it, the running list keeps refreshing every 3 s, and a
// confirmed stop returns the frozen investment and moves the bot to history.
TEST_F(Journey, AiGridBotIsSavedListedRefreshedAndStopped) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(showsSoon("Grid")) << screen();
    tap("Grid");
    ASSERT_TRUE(showsSoon("AI grid")) << screen();
    const auto form = onScreen<Tradehall::EXQuantAIHeaderView>();
    ASSERT_TRUE(form) << screen();
    // The proposal's range and the balances arrive.
    ASSERT_TRUE(waitUntil([&] { return form->priceSectionValueLabel->text().find('~') != std::string::npos; }))
        << screen();
    ASSERT_TRUE(showsSoon("10000.00 USDT", 10, true)) << screen();
    look();

    // Without an investment the first check refuses and nothing is sent.
    mark();
    tap("Start the bot");
    EXPECT_TRUE(showsSoon("Fill in every required field")) << screen();
    EXPECT_TRUE(received("app-quant-api/quant/saveStrategy").empty());

    fill("Investment", "500");
    mark();
    const auto& button = *form->confirmButton;
    tapTwice(button, 0.05);
    ASSERT_TRUE(showsSoon("The grid bot has started")) << screen();
    const auto saved = received("app-quant-api/quant/saveStrategy");
    ASSERT_EQ(saved.size(), 1u) << "two taps, one save";
    EXPECT_EQ(saved.front().code, "0");
    EXPECT_EQ(quantParam(saved.front().params, "symbol"), "BTC/USDT");
    EXPECT_EQ(quantParam(saved.front().params, "totalQuoteAmount"), "500");
    EXPECT_EQ(quantParam(saved.front().params, "stopLowPrice"), "0");
    EXPECT_EQ(quantParam(saved.front().params, "totalBaseAmount"), "0");
    const auto account = exchange().accounts().accountOfToken(saved.front().token);
    ASSERT_TRUE(account.has_value());
    // The investment left the available balance: what waits as buys is frozen in USDT.
    EXPECT_NE(exchange().spot().holdings(*account)["USDT"].locked, "0");
    ASSERT_TRUE(showsSoon("Running(1)")) << screen();
    const auto row = onScreen<Tradehall::EXQuantOrderListCell>();
    ASSERT_TRUE(row) << screen();
    EXPECT_TRUE(row->symbolLabel->text().find("BTC") != std::string::npos);
    look();

    // The list asks page 1 again every 3 seconds of the clock.
    mark();
    settle(6.5);
    EXPECT_GE(received("app-quant-api/quant/getStrategyList").size(), 2u);

    // Stopping: the alert first; confirmed, the bot stops and its money is free again.
    drag({187, 700}, {187, 200});
    settle(1);
    tap(*row->stopQuantBtn);
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    mark();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("app-quant-api/quant/stopStrategy").empty(); })) << screen();
    EXPECT_EQ(received("app-quant-api/quant/stopStrategy").size(), 1u);
    ASSERT_TRUE(showsSoon("Running(0)")) << screen();
    EXPECT_EQ(exchange().spot().holdings(*account)["USDT"].locked, "0");
    EXPECT_EQ(exchange().spot().holdings(*account)["BTC"].locked, "0");
    const auto history = exchange().quant().list(*account, "BTC/USDT", false, 1, 20);
    ASSERT_EQ(history.at("strategyVoList").as_array().size(), 1u);
    EXPECT_EQ(history.at("strategyVoList").as_array().at(0).at("strategyStatus").as_string(), "3");
}

}  // namespace journey
