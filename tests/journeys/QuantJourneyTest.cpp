#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/quant/QuantBots.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/steps/QuantSteps.hpp"
#include "tradehall/quant/EXQuantDoneVC.hpp"
#include "tradehall/quant/EXQuantGuideAlert.hpp"
#include "tradehall/quant/EXQuantHeaderViews.hpp"
#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/quant/EXQuantPendingVC.hpp"
#include "tradehall/quant/EXQuantShareAlert.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"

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
    docsPicture("tradehall-quant.png");
    tap(*row->stopQuantBtn);
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    mark();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("app-quant-api/quant/stopStrategy").empty(); })) << screen();
    EXPECT_EQ(received("app-quant-api/quant/stopStrategy").size(), 1u);
    ASSERT_TRUE(showsSoon("Running(0)")) << screen();
    // The emptied list says so once: its empty page, and no "No more data" under it.
    EXPECT_TRUE(showsSoon("No records")) << screen();
    EXPECT_FALSE(shows("No more data")) << screen();
    EXPECT_EQ(exchange().spot().holdings(*account)["USDT"].locked, "0");
    EXPECT_EQ(exchange().spot().holdings(*account)["BTC"].locked, "0");
    const auto history = exchange().quant().list(*account, "BTC/USDT", false, 1, 20);
    ASSERT_EQ(history.at("strategyVoList").as_array().size(), 1u);
    EXPECT_EQ(history.at("strategyVoList").as_array().at(0).at("strategyStatus").as_string(), "3");
}

}  // namespace journey

namespace journey {

namespace {

// The price text at two decimals.
std::string quantPx(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

class QuantJourney : public Journey {
protected:
    // Logged in as the demo account, on the grid tab with the pair's price shown.
    void openGridTab() {
        screenVc = journey::openGridTab(*this);
        ASSERT_TRUE(screenVc) << screen();
        close = std::strtod(screenVc->closePrice.c_str(), nullptr);
    }
    // Types into the custom form's input whose placeholder this is, replacing what it holds.
    void retype(const std::shared_ptr<Tradehall::EXQuantAmountInputView>& input, const std::string& text) {
        tap(*input->inputTextField);
        press({platform::UIKeyboardHIDUsage::keyboardA, platform::UIKeyModifierControl, "a"});
        press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
        type(text);
        settle(0.2);
    }
    std::shared_ptr<Tradehall::EXQuantTradeVC> screenVc;
    double close = 0;
};

}  // namespace

// Custom grids: an arithmetic grid narrower than 2 % and a geometric grid of
// 101 lines are refused with their checks' messages and nothing is sent;
// corrected, each is saved with its grid type.
TEST_F(QuantJourney, CustomArithmeticAndGeometricGridsAreRefusedThenSaved) {
    openGridTab();
    ASSERT_FALSE(HasFatalFailure());
    tap("Custom grid");
    auto form = onScreen<Tradehall::EXQuantCustomHeaderView>();
    ASSERT_TRUE(form) << screen();
    look();
    // Narrower than 2 % yet holding the moving price on either side, so the width is what is refused.
    retype(form->lowPriceInputView, quantPx(close * 0.992));
    retype(form->highPriceInputView, quantPx(close * 1.01));
    retype(form->gridAmountTextField, "5");
    retype(form->quoteAmountInputView, "400");
    EXPECT_NE(form->profitsLabel->text().find("%～"), std::string::npos) << form->profitsLabel->text();
    mark();
    tap(*form->confrimBtn);
    EXPECT_TRUE(toastSoon("The highest price must be at least 2% above the lowest price")) << screen();
    EXPECT_TRUE(received("app-quant-api/quant/saveStrategy").empty());
    settle(3);
    retype(form->highPriceInputView, quantPx(close * 1.03));
    tap(*form->confrimBtn);
    ASSERT_TRUE(showsSoon("The grid bot has started")) << screen();
    auto saved = received("app-quant-api/quant/saveStrategy");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.back().code, "0");
    EXPECT_EQ(quantParam(saved.back().params, "gridLineType"), "1");
    EXPECT_EQ(quantParam(saved.back().params, "gridNumber"), "5");
    settle(3);

    tap(*form->gridTypeTwoButton);
    // Wide enough that 101 lines still earn above the fees: the count is what is refused.
    retype(form->lowPriceInputView, quantPx(close * 0.8));
    retype(form->highPriceInputView, quantPx(close * 1.2));
    retype(form->gridAmountTextField, "101");
    retype(form->quoteAmountInputView, "300");
    mark();
    tap(*form->confrimBtn);
    EXPECT_TRUE(toastSoon("Enter between 2 and 100 grids")) << screen();
    EXPECT_TRUE(received("app-quant-api/quant/saveStrategy").empty());
    settle(3);
    retype(form->gridAmountTextField, "4");
    tap(*form->confrimBtn);
    ASSERT_TRUE(showsSoon("The grid bot has started")) << screen();
    saved = received("app-quant-api/quant/saveStrategy");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.back().code, "0");
    EXPECT_EQ(quantParam(saved.back().params, "gridLineType"), "2");
    EXPECT_TRUE(showsSoon("Running(2)")) << screen();
}

// An account holding exactly 500 USDT starts a 500 USDT bot: the intervals'
// shares add up to no more than that. Stopped a minute later, its money is
// back, nothing stays frozen, and the history's row shows the position it
// held at the stop rather than its whole cost lost.
TEST_F(QuantJourney, AWholeBalanceBotStartsAndItsStopShowsATruePosition) {
    const std::string demo = "demo@trovane.example";
    auto& ledger = exchange().ledger();
    const auto spot = exchange().spot().ledgerAccount(demo, "USDT");
    const auto extra = ledger.balance(spot).available.subtract(Keelbase::Decimal::parse("500"));
    ASSERT_EQ(ledger.transfer(spot, ledger.house(ExchangeSim::HouseAccount::deposits, "USDT"), extra),
              ExchangeSim::LedgerError::none);
    screenVc = journey::openGridTab(*this, "500.00 USDT");
    ASSERT_TRUE(screenVc) << screen();
    startAiBot(*this, "500");
    ASSERT_FALSE(HasFatalFailure());
    const auto left = exchange().spot().holdings(demo)["USDT"];
    EXPECT_GE(Keelbase::Decimal::parse(left.available).sign(), 0) << left.available;
    EXPECT_LT(Keelbase::Decimal::parse(left.available), Keelbase::Decimal::parse("0.01")) << left.available;

    settle(60);
    tapFirstBotStop(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Running(0)")) << screen();
    EXPECT_EQ(exchange().spot().holdings(demo)["USDT"].locked, "0");
    EXPECT_EQ(exchange().spot().holdings(demo)["BTC"].locked, "0");
    if (!shows("History")) drag({187, 300}, {187, 600});
    ASSERT_TRUE(showsSoon("History")) << screen();
    tap("History");
    ASSERT_TRUE(showsSoon("Stopped by you")) << screen();
    auto row = onScreen<Tradehall::EXQuantOrderListCell>();
    ASSERT_TRUE(row) << screen();
    const double shown = std::strtod(row->positionProfitValueLabel->text().c_str(), nullptr);
    const auto stopped = exchange().quant().list(demo, "BTC/USDT", false, 1, 20).at("strategyVoList").as_array();
    ASSERT_EQ(stopped.size(), 1u);
    const double held = std::strtod(std::string(stopped.at(0).at("positionProfit").as_string()).c_str(), nullptr);
    EXPECT_NEAR(shown, held, 0.01) << row->positionProfitValueLabel->text();
    // Coins worth what they cost give or take a minute's move, not a loss of the whole investment.
    EXPECT_LT(std::abs(shown), 25) << row->positionProfitValueLabel->text();
    look();
}

// The stop prices' explanation opens from the button beside the stop caption
// of either form, and its one button closes it; an outside tap does not.
TEST_F(QuantJourney, StopPricesAreExplainedFromEitherForm) {
    openGridTab();
    ASSERT_FALSE(HasFatalFailure());
    const std::string tip =
        "The bot stops and keeps its coins when the price reaches the stop-low price or the stop-high price.";
    const auto explained = [&](const platform::UIButton& button) {
        tap(button);
        ASSERT_TRUE(showsSoon(tip)) << screen();
        EXPECT_TRUE(shows("Explanation")) << screen();
        look();
        tapAt({20, 60});
        settle(1);
        EXPECT_TRUE(shows(tip)) << "an outside tap closed it";
        tap("I know");
        EXPECT_TRUE(waitUntil([&] { return !shows(tip); }, 3)) << screen();
    };
    auto ai = onScreen<Tradehall::EXQuantAIHeaderView>();
    ASSERT_TRUE(ai && ai->tipBtn) << screen();
    explained(*ai->tipBtn);
    ASSERT_FALSE(HasFatalFailure());
    tap("Custom grid");
    auto custom = onScreen<Tradehall::EXQuantCustomHeaderView>();
    ASSERT_TRUE(custom && custom->tipBtn) << screen();
    // The custom form's stop section lies under the fold.
    drag({187, 600}, {187, 350});
    settle(1);
    explained(*custom->tipBtn);
}

// A running bot's detail: its grid orders show with the pair's price, the
// simulator's moving price fills them, and the finished pairs show their profit.
TEST_F(QuantJourney, GridOrdersFillWithThePriceAndFinishedPairsShowTheirProfit) {
    openGridTab();
    ASSERT_FALSE(HasFatalFailure());
    tap("Custom grid");
    auto form = onScreen<Tradehall::EXQuantCustomHeaderView>();
    ASSERT_TRUE(form) << screen();
    const double low = close * 0.985;
    const double high = close * 1.015;
    retype(form->lowPriceInputView, quantPx(low));
    retype(form->highPriceInputView, quantPx(high));
    retype(form->gridAmountTextField, "4");
    retype(form->quoteAmountInputView, "300");
    tap(*form->confrimBtn);
    ASSERT_TRUE(showsSoon("Running(1)")) << screen();
    drag({187, 700}, {187, 150});
    settle(1);
    auto row = onScreen<Tradehall::EXQuantOrderListCell>();
    ASSERT_TRUE(row) << screen();
    tap(*row->detailQuantBtn);
    ASSERT_TRUE(showsSoon("BTC/USDT grid details")) << screen();
    // The grid's pending orders and, once the pair's ticker comes, its price line.
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(onScreen<Tradehall::EXQuantPendingOrderCell>()); }))
        << screen();
    auto info = onScreen<Tradehall::EXQuantPendingInfo>();
    ASSERT_TRUE(info) << screen();
    ASSERT_TRUE(waitUntil([&] { return info->symbolTitle->text().starts_with("BTC/USDT="); })) << screen();
    look();
    const auto shownSells = [&] {
        std::size_t n = 0;
        onScreen<Tradehall::EXQuantPendingOrderCell>([&](const Tradehall::EXQuantPendingOrderCell& cell) {
            n += !cell.sellLabel->text().empty();
            return false;
        });
        return n;
    };
    EXPECT_EQ(shownSells(), 2u) << screen();

    // The market trades above both sells: they fill, and the rows follow the ticker and the next poll.
    exchange().market().addDeal("btcusdt", "BUY", quantPx(close * 1.02), "0.5");
    ASSERT_TRUE(waitUntil([&] { return shownSells() == 0; }, 30)) << screen();
    tap("Finished", true);
    // The list loaded before the fills: a pull brings them, with their profit.
    settle(1);
    drag({187, 300}, {187, 650});
    ASSERT_TRUE(waitUntil([&] {
        auto done = onScreen<Tradehall::EXQuantDoneCell>();
        return done && done->profitsL->text().starts_with("+");
    })) << screen();
    EXPECT_TRUE(shows("Finished(2)")) << screen();
    look();
}

}  // namespace journey

namespace journey {

// The guide pages through its three pages; a running bot's share poster
// reaches the share sheet; once stopped, the bot is in the pair's history.
TEST_F(QuantJourney, GuidePagesSharePosterReachesTheSheetAndHistoryListsTheStoppedBot) {
    openGridTab();
    ASSERT_FALSE(HasFatalFailure());
    tap("Guide");
    auto guide = onScreen<Tradehall::EXQuantGuideAlert>();
    ASSERT_TRUE(guide) << screen();
    look();
    tap(*guide->nextBtn);
    tap(*guide->nextBtn);
    EXPECT_EQ(guide->currentIdx, 2);
    EXPECT_FALSE(shows("Next")) << screen();
    look();
    tap("I understand");
    EXPECT_TRUE(waitUntil([&] { return !onScreen<Tradehall::EXQuantGuideAlert>(); })) << screen();

    auto form = onScreen<Tradehall::EXQuantAIHeaderView>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitUntil([&] { return form->priceSectionValueLabel->text().find('~') != std::string::npos; }));
    fill("Investment", "200");
    tap("Start the bot");
    ASSERT_TRUE(showsSoon("Running(1)")) << screen();
    drag({187, 700}, {187, 150});
    settle(1);
    auto row = onScreen<Tradehall::EXQuantOrderListCell>();
    ASSERT_TRUE(row) << screen();
    tap(*row->shareBtn);
    auto poster = onScreen<Tradehall::EXQuantShareAlert>();
    ASSERT_TRUE(poster) << screen();
    EXPECT_FALSE(poster->shareContentL->text().empty());
    tap(*poster->rightBtn);
    EXPECT_EQ(poster->shareIdx, 1);
    look();
    tap(*poster->shareBtn);
    const auto sheet = [] {
        auto top = Keelbase::AppService::topViewController();
        for (auto vc = top; vc; vc = vc->presentedViewController())
            if (auto found = std::dynamic_pointer_cast<platform::UIActivityViewController>(vc)) return found;
        return std::shared_ptr<platform::UIActivityViewController>();
    };
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(sheet()); })) << screen();
    const auto& items = sheet()->activityItems();
    ASSERT_EQ(items.size(), 1u) << "the poster's picture only";
    // The sheet waits with the poster until the person saves it.
    settle(3);
    auto shown = sheet();
    ASSERT_TRUE(shown && shown->saveButton) << "the poster went before it could be shared:\n" << screen();
    look();
    tap(*shown->saveButton);
    ASSERT_TRUE(waitUntil([] { return !platform::DeviceStandIns::shared().savedPhotos.empty(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return !sheet(); })) << screen();
    settle(1);

    row = onScreen<Tradehall::EXQuantOrderListCell>();
    ASSERT_TRUE(row) << screen();
    tap(*row->stopQuantBtn);
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Running(0)")) << screen();
    if (!shows("History")) drag({187, 300}, {187, 600});
    ASSERT_TRUE(showsSoon("History")) << screen();
    tap("History");
    ASSERT_TRUE(showsSoon("Grid history")) << screen();
    EXPECT_TRUE(showsSoon("Stopped by you")) << screen();
    look();
}

}  // namespace journey

namespace journey {

namespace {

constexpr const char* kQuantOutcomeUnknown =
    "The connection broke before the exchange answered. The figures are being refreshed to show whether it went "
    "through.";

// How a grid bot's request is lost: cut before the exchange handles it, or
// handled with the answer lost on the way back.
struct QuantLoss {
    const char* what;
    bool handled;
};
constexpr QuantLoss kQuantLosses[] = {{"cut before handling", false}, {"answer lost after handling", true}};

ExchangeSim::ScriptedFault quantLost(const char* path, const QuantLoss& loss) {
    return {.path = path, .drop = !loss.handled, .dropReply = loss.handled};
}

// Connections that close mid-exchange, over the wire.
class QuantLostReplyJourney : public QuantJourney {
protected:
    QuantLostReplyJourney() { overTheWire = true; }
    // The demo account's strategies on BTC/USDT with the given status, as the exchange keeps them.
    std::vector<std::string> strategies(bool running) {
        std::vector<std::string> statuses;
        const auto list = exchange().quant().list(account, "BTC/USDT", running, 1, 100);
        for (const auto& row : list.at("strategyVoList").as_array())
            statuses.emplace_back(row.at("strategyStatus").as_string());
        return statuses;
    }
    // The AI form with the server's proposal in it, and the account the program is logged in as.
    std::shared_ptr<Tradehall::EXQuantAIHeaderView> proposal() {
        for (const auto& request : received())
            if (auto found = exchange().accounts().accountOfToken(request.token); found && account.empty())
                account = *found;
        auto form = onScreen<Tradehall::EXQuantAIHeaderView>();
        if (!form) return nullptr;
        if (!waitUntil([&] { return form->priceSectionValueLabel->text().find('~') != std::string::npos; }))
            return nullptr;
        return form;
    }
    void stopTheShownBot() {
        drag({187, 700}, {187, 150});
        settle(1);
        auto row = onScreen<Tradehall::EXQuantOrderListCell>();
        ASSERT_TRUE(row) << screen();
        tap(*row->stopQuantBtn);
        ASSERT_TRUE(showsSoon("Confirm")) << screen();
        tap("Confirm");
    }
    std::string account;
};

}  // namespace

// A save whose request or answer is lost says so and claims no start; the
// list then tells what the exchange did, the button takes a tap again, and
// each save made at most one bot.
TEST_F(QuantLostReplyJourney, ALostSaveSaysSoAndTheListTellsWhatHappened) {
    openGridTab();
    ASSERT_FALSE(HasFatalFailure());
    auto form = proposal();
    ASSERT_TRUE(form && !account.empty()) << screen();
    std::size_t bots = 0;
    for (const auto& loss : kQuantLosses) {
        SCOPED_TRACE(loss.what);
        retype(form->quoteAmountInputView, "300");
        settle(3);  // the toast of the last round is gone
        mark();
        exchange().script(quantLost("app-quant-api/quant/saveStrategy", loss));
        tap(*form->confirmButton);
        // The loss said, or at once the refresh's word that the list shows no outcome yet.
        ASSERT_TRUE(waitUntil([&] { return shows(kQuantOutcomeUnknown) || shows(kOutcomeNotYetKnownText); }))
            << screen();
        EXPECT_FALSE(shows("The grid bot has started")) << screen();
        if (loss.handled) ++bots;
        const std::string running = "Running(" + std::to_string(bots) + ")";
        ASSERT_TRUE(waitUntil([&] { return shows(running) && form->confirmButton->isEnabled(); })) << screen();
        EXPECT_EQ(received("app-quant-api/quant/saveStrategy").size(), loss.handled ? 1u : 0u)
            << "the program sent it once and did not send it again";
        // Later refreshes of the list change nothing.
        settle(3.5);
        EXPECT_TRUE(shows(running)) << screen();
        EXPECT_EQ(strategies(true).size(), bots);

        // Trying again starts exactly one more bot. A list that shows no new
        // bot is no outcome while the exchange may still act: sending again
        // is the person's own choice.
        settle(2);
        mark();
        retype(form->quoteAmountInputView, "300");
        tap(*form->confirmButton);
        if (!loss.handled) {
            ASSERT_TRUE(showsSoon(kSendAgainTitle, 3)) << "a held save sent again with no question:\n" << screen();
            EXPECT_TRUE(received("app-quant-api/quant/saveStrategy").empty());
            tap(kSendAgainAnyway);
        }
        ASSERT_TRUE(showsSoon("The grid bot has started")) << screen();
        ++bots;
        ASSERT_TRUE(showsSoon("Running(" + std::to_string(bots) + ")")) << screen();
        EXPECT_EQ(received("app-quant-api/quant/saveStrategy").size(), 1u);
        EXPECT_EQ(strategies(true).size(), bots);
    }
}

// A stop whose request or answer is lost says so; the list shows whether the
// bot still runs. One still running stops on a second try; one stopped stays
// stopped with its investment back, and nothing is sent again.
TEST_F(QuantLostReplyJourney, ALostStopSaysSoAndAStoppedBotStaysStopped) {
    openGridTab();
    ASSERT_FALSE(HasFatalFailure());
    auto form = proposal();
    ASSERT_TRUE(form && !account.empty()) << screen();
    for (const auto& loss : kQuantLosses) {
        SCOPED_TRACE(loss.what);
        retype(form->quoteAmountInputView, "300");
        tap(*form->confirmButton);
        ASSERT_TRUE(showsSoon("Running(1)")) << screen();
        settle(3);
        mark();
        exchange().script(quantLost("app-quant-api/quant/stopStrategy", loss));
        stopTheShownBot();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return shows(kQuantOutcomeUnknown) || shows(kOutcomeNotYetKnownText); }))
            << screen();
        const std::string left = loss.handled ? "Running(0)" : "Running(1)";
        ASSERT_TRUE(showsSoon(left)) << screen();
        settle(3.5);
        EXPECT_TRUE(shows(left)) << "a refresh changes nothing\n" << screen();
        EXPECT_EQ(strategies(true).size(), loss.handled ? 0u : 1u);
        EXPECT_EQ(received("app-quant-api/quant/stopStrategy").size(), loss.handled ? 1u : 0u);
        if (!loss.handled) {
            // Still running: a second stop goes through, on the person's
            // choice, while the exchange may still carry out the first.
            drag({187, 700}, {187, 150});
            settle(1);
            auto row = onScreen<Tradehall::EXQuantOrderListCell>();
            ASSERT_TRUE(row) << screen();
            tap(*row->stopQuantBtn);
            ASSERT_TRUE(showsSoon(kSendAgainTitle, 3)) << "a held stop asked nothing:\n" << screen();
            tap(kSendAgainAnyway);
            ASSERT_TRUE(showsSoon("Confirm")) << screen();
            tap("Confirm");
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(showsSoon("Running(0)")) << screen();
            EXPECT_EQ(received("app-quant-api/quant/stopStrategy").size(), 1u);
        }
        EXPECT_TRUE(strategies(true).empty());
        EXPECT_EQ(exchange().spot().holdings(account)["USDT"].locked, "0") << "the investment is back";
        for (const auto& status : strategies(false)) EXPECT_EQ(status, "3");
        // Back up to the form, dragging the list itself. A stop's refresh
        // scrolls it to the top, unless a refresh was already on its way.
        settle(1);
        for (int i = 0; i < 4 && screenVc->tableView->contentOffset().y > 0; ++i) {
            drag({187, 300}, {187, 700});
            settle(1);
        }
        ASSERT_LE(screenVc->tableView->contentOffset().y, 0) << screen();
    }
    EXPECT_EQ(strategies(false).size(), 2u);
}

}  // namespace journey
