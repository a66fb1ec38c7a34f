#include <memory>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/cardbuy/CardBuy.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "platform/services/WKWebView.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/CardBuySteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/fields/EXPasteField.hpp"
#include "tradehall/base/screens/NavController.hpp"
#include "tradehall/base/screens/NavCustomView.hpp"
#include "tradehall/cardbuy/EXCrditCardPayHistoryViewController.hpp"
#include "tradehall/cardbuy/EXJumpTipViewController.hpp"
#include "tradehall/cardbuy/EXPayListViewController.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinViewController.hpp"
#include "tradehall/cardbuy/EXSelectCoinViewController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

using namespace Tradehall;

class CardBuyJourney : public ContractJourney {
protected:
    std::shared_ptr<EXQuickBuyCoinViewController> openQuickBuy() { return journey::openQuickBuy(*this); }

    // Taps a row's coin badge, searches and picks the entry named `name`.
    void choose(const EXQuickBuyCoinCell& row, const std::string& search, const std::string& shownName) {
        tap(*row.btn);
        auto selection = frontSoon<EXSelectCoinViewController>();
        ASSERT_TRUE(selection) << screen();
        tap(*selection->searchbar->searchField);
        type(search);
        settle(0.5);
        ASSERT_TRUE(showsSoon(shownName)) << screen();
        tap(shownName);
        settle(1);
    }

    ExchangeSim::CardBuy& cards() { return exchange().cardBuy(); }
};

}  // namespace

// From the account page's link to the pay-out page: the pair is chosen by
// search, the limits gate the buy button, the quotes count down and refresh,
// a quote's notice opens the service's page as an outside page, and the
// history lists the payment.
TEST_F(CardBuyJourney, AQuotedCardPurchaseReachesTheServiceAndTheHistory) {
    auto quick = openQuickBuy();
    ASSERT_TRUE(quick) << screen();
    const auto& form = quick->mainView();
    choose(*form->send, "us", "USD");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(shows("EUR")) << screen();
    ASSERT_TRUE(frontSoon<EXQuickBuyCoinViewController>());
    choose(*form->recieve, "usdt", "Tether");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frontSoon<EXQuickBuyCoinViewController>());
    EXPECT_TRUE(waitUntil([&] { return quick->vm->rateModel && !quick->vm->rateModel->rate.empty(); })) << screen();
    EXPECT_EQ(quick->vm->payCoin->name, "USD");
    EXPECT_EQ(quick->vm->recieveCoin->name, "USDT");
    EXPECT_TRUE(showsSoon("Price ", 5, true)) << screen();

    // Below the 10 USD minimum: the tip, and no buy.
    tap(*form->send->input);
    type("5");
    EXPECT_FALSE(form->sendTipLabel->isHidden());
    EXPECT_EQ(form->sendTipLabel->text(), "Limit 10-1000 USD");
    EXPECT_FALSE(form->buyBtn->isEnabled());
    type("0");
    EXPECT_TRUE(form->sendTipLabel->isHidden());
    EXPECT_TRUE(form->buyBtn->isEnabled());
    EXPECT_FALSE(form->recieve->input->text().empty());
    look();
    docsPicture("tradehall-quick-buy.png");

    mark();
    tap(*form->buyBtn);
    auto list = frontSoon<EXPayListViewController>();
    ASSERT_TRUE(list) << screen();
    ASSERT_TRUE(showsSoon("Bankly")) << screen();
    EXPECT_TRUE(shows("Paywise")) << screen();
    const auto asked = received("/get_paycard_num");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(sentParam(asked.front(), "num"), "50");
    EXPECT_EQ(sentParam(asked.front(), "name"), "Bankly,Paywise");
    // The bar counts down a second a tick, and a fresh round of quotes comes
    // when it runs out.
    const auto secondsLeft = [&] {
        return std::stoi(list->countDownBtn()->titleForState(platform::UIControlStateNormal).value_or("0"));
    };
    const int left = secondsLeft();
    EXPECT_GT(left, 2);
    settle(2);
    EXPECT_EQ(secondsLeft(), left - 2);
    look();
    docsPicture("tradehall-pay-channels.png");
    const auto firstRound = list->vm->payListData->paycard_list->front().quote_id;
    EXPECT_TRUE(waitUntil([&] { return received("/get_paycard_num").size() >= 2; }, 40)) << screen();
    EXPECT_TRUE(waitUntil([&] { return list->vm->payListData->paycard_list->front().quote_id != firstRound; }));
    EXPECT_GE(secondsLeft(), 20);

    // A second tap while the first submission is out sends nothing more.
    std::shared_ptr<EXPayItemCell> card;
    ASSERT_TRUE(waitUntil([&] {
        card = onScreen<EXPayItemCell>([](const EXPayItemCell& c) { return c.model && c.model->name == "Bankly"; });
        return card != nullptr;
    })) << screen();
    // The three figures agree: the price is what one USDT costs in USD, fee
    // included, and the 50 USD paid divided by it is what arrives.
    const auto quote = *card->model;
    EXPECT_EQ(card->valueLabel4->text(), quote.rate + " USDT/USD");
    const auto arrives = Keelbase::Decimal::parse("50").divide(
        Keelbase::Decimal::parse(quote.rate), Keelbase::DecimalRounding{8, Keelbase::RoundingMode::Down});
    EXPECT_EQ(card->valueLabel3->text(), arrives.toString() + " USDT");
    EXPECT_GT(Keelbase::Decimal::parse(quote.rate), Keelbase::Decimal::parse("1")) << "USDT is dearer than a dollar";
    mark();
    tapTwice(*card->buyBtn);
    auto notice = frontSoon<EXJumpTipViewController>();
    ASSERT_TRUE(notice) << screen();
    EXPECT_EQ(received("/payment_submit").size(), 1u);
    EXPECT_TRUE(shows("You are leaving for Bankly")) << screen();
    look();
    tap("Confirm");
    auto page = frontSoon<EXPayServiceWebVC>();
    ASSERT_TRUE(page) << screen();
    // Shown as an outside page: no request with the login, no scripts, no bridge.
    EXPECT_FALSE(page->lastRequest().has_value());
    EXPECT_FALSE(page->webView()->configuration().preferences.javaScriptEnabled);
    EXPECT_NE(page->urlStr.find("Bankly"), std::string::npos);

    back();
    ASSERT_TRUE(frontSoon<EXJumpTipViewController>()) << screen();
    back();
    ASSERT_TRUE(frontSoon<EXPayListViewController>()) << screen();
    back();
    ASSERT_TRUE(frontSoon<EXQuickBuyCoinViewController>()) << screen();
    tap("History");
    auto history = frontSoon<EXCrditCardPayHistoryViewController>();
    ASSERT_TRUE(history) << screen();
    ASSERT_TRUE(showsSoon("Processing")) << screen();
    EXPECT_TRUE(shows("Bankly")) << screen();
    look();
    const auto records = cards().history("demo@trovane.example", 1, 20);
    ASSERT_EQ(records.size(), 1u);
    // The record keeps the price paid, and shows it cut to the dollar's places.
    EXPECT_EQ(records.front().rate, quote.rate);
    EXPECT_EQ(records.front().amount, arrives.toString());
    EXPECT_TRUE(shows(quote.rate.substr(0, quote.rate.find('.') + 3), true)) << screen();
}

// A rate reply for the coin chosen before, held back by the exchange until
// after the next choice's reply, changes neither the price nor the limits.
TEST_F(CardBuyJourney, ALateRateReplyForThePreviousCoinChangesNothing) {
    auto quick = openQuickBuy();
    ASSERT_TRUE(quick) << screen();
    const auto& form = quick->mainView();
    ExchangeSim::ScriptedFault slow;
    slow.path = "/get_paycard_rate_list";
    // Longer than the two choices take on the clock.
    slow.delay = 12;
    exchange().script(slow);
    mark();
    choose(*form->recieve, "btc", "Bitcoin");
    ASSERT_FALSE(HasFatalFailure());
    settle(1);
    exchange().resetFaults();
    ASSERT_TRUE(frontSoon<EXQuickBuyCoinViewController>());
    choose(*form->recieve, "eth", "Ethereum");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frontSoon<EXQuickBuyCoinViewController>());
    ASSERT_TRUE(waitUntil([&] { return quick->vm->rateModel && !quick->vm->rateModel->rate.empty(); })) << screen();
    const auto ethRate = quick->vm->rateModel->rate;
    const auto price = form->indicationView->contentLabel->text();
    const auto limits = quick->vm->recieveCoin->coinPlaceHolder;
    EXPECT_NE(price.find("Ethereum/USD"), std::string::npos) << price;
    // The held reply comes, after the newer one.
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto asked = received("/get_paycard_rate_list");
            return asked.size() >= 2 && sentParam(asked.back(), "coin") == "BTC";
        },
        20))
        << screen();
    settle(1);
    EXPECT_EQ(quick->vm->recieveCoin->name, "ETH");
    EXPECT_EQ(quick->vm->rateModel->rate, ethRate);
    EXPECT_EQ(form->indicationView->contentLabel->text(), price);
    EXPECT_EQ(quick->vm->recieveCoin->coinPlaceHolder, limits);
}

}  // namespace journey
