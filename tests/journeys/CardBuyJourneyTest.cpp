#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/cardbuy/CardBuy.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "platform/services/WKWebView.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/CardBuySteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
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

// Whether a price line "X A/B" (A per B) says what the amounts do: `coin`
// bought for `paid` of `fiat`, the coin named either way it is shown.
::testing::AssertionResult priceAgrees(const std::string& line, const std::string& paid, const std::string& got,
                                       const std::string& fiat, const std::vector<std::string>& coin) {
    const auto space = line.rfind(' ');
    const auto slash = line.rfind('/');
    const auto before = space == std::string::npos || space == 0 ? std::string::npos : line.rfind(' ', space - 1);
    if (space == std::string::npos || slash == std::string::npos || slash < space)
        return ::testing::AssertionFailure() << "no figure and unit in \"" << line << "\"";
    const auto figure = before == std::string::npos ? 0 : before + 1;
    const double price = std::stod(line.substr(figure, space - figure));
    const std::string per = line.substr(space + 1, slash - space - 1);
    const std::string of = line.substr(slash + 1);
    const auto isCoin = [&](const std::string& name) {
        return std::find(coin.begin(), coin.end(), name) != coin.end();
    };
    const double spent = std::stod(paid), bought = std::stod(got);
    double expected = 0;
    if (per == fiat && isCoin(of)) {
        expected = spent / price;
    } else if (isCoin(per) && of == fiat) {
        expected = spent * price;
    } else {
        return ::testing::AssertionFailure()
               << "\"" << line << "\" prices neither the coin in " << fiat << " nor " << fiat << " in the coin";
    }
    if (std::abs(expected - bought) <= 1e-6 * std::max(1.0, bought)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << line << "\" for " << paid << " " << fiat << " makes " << expected
                                         << ", yet " << got << " arrives";
}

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

    Keelbase::Decimal demoSpot(const char* coin) {
        auto& ledger = exchange().ledger();
        const auto id = ledger.find("demo@trovane.example", ExchangeSim::AccountKind::spot, coin);
        return id ? ledger.balance(*id).available : Keelbase::Decimal();
    }

    // Where the service's page draws its pay button (its blue, the widest
    // run of it), in screen points: the page runs no script to ask.
    std::optional<platform::CGRect> payButtonOn(const platform::UIView& web) {
        const auto shot = picture(2);
        const auto area = frameOnScreen(web);
        const auto blue = [](std::uint32_t pixel) {
            const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
            return std::abs(r - 0x1a) < 4 && std::abs(g - 0x5f) < 4 && std::abs(b - 0xb4) < 4;
        };
        int x0 = shot.width, x1 = -1, y0 = shot.height, y1 = -1;
        for (int y = std::max(0, int(area.minY() * 2)); y < std::min(shot.height, int(area.maxY() * 2)); ++y)
            for (int x = std::max(0, int(area.minX() * 2)); x < std::min(shot.width, int(area.maxX() * 2)); ++x)
                if (blue(shot.at(x, y))) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 - x0 < 100 || y1 - y0 < 40) return std::nullopt;
        return platform::CGRect{{x0 / 2.0, y0 / 2.0}, {(x1 - x0) / 2.0, (y1 - y0) / 2.0}};
    }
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
    EXPECT_TRUE(priceAgrees(form->indicationView->contentLabel->text(), "50", form->recieve->input->text(), "USD",
                            {"USDT", "Tether"}));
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
    EXPECT_EQ(card->valueLabel4->text(), quote.rate + " USD/USDT");
    EXPECT_TRUE(priceAgrees(card->valueLabel4->text(), "50", quote.amount, "USD", {"USDT"}));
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

    // The service's page pays with its button at the foot of the page; the
    // coin arrives in the spot account and the service says so.
    const auto spotBefore = demoSpot("USDT");
    ASSERT_TRUE(waitInRealTime([&] { return page->webView()->hasDrawnPage(); }, 30)) << screen();
    const auto pay = payButtonOn(*page->webView());
    ASSERT_TRUE(pay) << "no pay button drawn on the service's page";
    look();
    tapAt({pay->midX(), pay->midY()});
    ASSERT_TRUE(waitInRealTime(
        [&] {
            const auto paid = cards().history("demo@trovane.example", 1, 20);
            return !paid.empty() && paid.front().state == ExchangeSim::CardBuy::PaymentState::completed;
        },
        30))
        << screen();
    EXPECT_EQ(demoSpot("USDT"), spotBefore.add(Keelbase::Decimal::parse(quote.amount)));
    ASSERT_TRUE(waitInRealTime([&] { return page->webView()->url().find("/web/cardpay") != std::string::npos; }, 30));
    look();

    // Back from the paid page: past the notice, whose confirm would open the
    // paid quote again, to the quotes; then the record is completed.
    for (int step = 0; step < 3 && front<EXPayServiceWebVC>(); ++step) {
        back();
        settle(1);
    }
    EXPECT_FALSE(front<EXJumpTipViewController>()) << "the notice of a paid quote came back:\n" << screen();
    ASSERT_TRUE(frontSoon<EXPayListViewController>()) << screen();
    back();
    ASSERT_TRUE(frontSoon<EXQuickBuyCoinViewController>()) << screen();
    tap("History");
    auto history = frontSoon<EXCrditCardPayHistoryViewController>();
    ASSERT_TRUE(history) << screen();
    ASSERT_TRUE(showsSoon("Completed")) << screen();
    EXPECT_FALSE(shows("Processing")) << screen();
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
    EXPECT_NE(price.find("USD/Ethereum"), std::string::npos) << price;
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
