#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/cardbuy/EXCrditCardPayHistoryViewController.hpp"
#include "tradehall/cardbuy/EXJumpTipViewController.hpp"
#include "tradehall/cardbuy/EXPayListViewController.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinViewController.hpp"
#include "tradehall/cardbuy/EXSelectCoinViewController.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// The flow's model without the network: counts what the screens ask for and
// holds a submission's answers for the test to give.
class CardScreensVm : public EXCreditCardViewModel {
public:
    int payListAsks = 0;
    std::vector<std::function<void()>> completions;
    std::vector<EXPayServiceinfo> submitted;
    std::function<void(const EXPayResult&)> success;
    std::function<void(const rx::Error&)> failure;
    void requestCoinList() override {}
    void requestRateList() override {}
    void requestPayList(std::function<void()> completion) override {
        ++payListAsks;
        completions.push_back(std::move(completion));
    }
    std::vector<std::string> historyPages;
    // The exchange's side of each records request, answered by the test.
    std::vector<rx::SingleObserver<PayHistoryData>> historyReplies;
    rx::Single<PayHistoryData> payHistoryRequest(const std::string& page, const std::string&) override {
        historyPages.push_back(page);
        return rx::Single<PayHistoryData>::create([this](const rx::SingleObserver<PayHistoryData>& reply) {
            historyReplies.push_back(reply);
            return rx::Disposable();
        });
    }
    void answerHistory(std::size_t rows) {
        PayHistoryData data;
        data.orderList = std::vector<EXPayRecord>(rows);
        historyReplies.back().onSuccess(data);
    }
    // Held by the purchase's own money action, as the real one is; the test answers for the exchange.
    void submitPay(const EXPayServiceinfo& quote, std::function<void(const EXPayResult&)> ok,
                   std::function<void(const rx::Error&)> bad) override {
        const bool sent = payAction()->run<EXPayResult>(
            Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "pay_submit"),
            rx::Single<EXPayResult>::create([this](const rx::SingleObserver<EXPayResult>& reply) {
                success = [reply](const EXPayResult& result) { reply.onSuccess(result); };
                failure = [reply](const rx::Error& error) { reply.onFailure(error); };
                return rx::Disposable();
            }),
            std::move(ok), std::move(bad));
        if (sent) submitted.push_back(quote);
    }
};

EXCreditCoinRef cardScreenFiat(const std::string& name, const std::string& min, const std::string& max) {
    auto f = std::make_shared<EXCreditCoin>();
    f->name = name;
    f->isFiat = true;
    f->limitMin = min;
    f->limitMax = max;
    return f;
}

EXCreditCoinRef cardScreenCoin(const std::string& name, const std::string& alias) {
    auto c = std::make_shared<EXCreditCoin>();
    c->name = name;
    c->alias = alias;
    return c;
}

EXPayServiceinfo cardScreenQuote(const std::string& name, const std::string& pictures) {
    EXPayServiceinfo q;
    q.name = name;
    q.payment_pic = pictures;
    q.service_pic = "pay_bankly";
    q.total_amount = "100";
    q.amount = "0.0015";
    q.rate = "66000";
    q.arrival_time = "5-10 minutes";
    q.quote_id = name + "-1";
    return q;
}

class CardBuyScreens : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        vm = std::make_shared<CardScreensVm>();
        vm->payCoin = cardScreenFiat("USD", "100", "5000");
        vm->recieveCoin = cardScreenCoin("BTC", "Bitcoin");
        vm->rateModel = EXCoinRate{"Bankly", "2", "", ""};
    }
    void show(const std::shared_ptr<platform::UIViewController>& screen) {
        nav->pushViewController(screen, false);
        RunLoop::advance(0.5);
        window->layoutIfNeeded();
    }
    static void typeInto(platform::UITextField& field, const std::string& text) {
        field.setText(text);
        field.sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    }
    std::shared_ptr<EXPayListViewController> payList(std::vector<EXPayServiceinfo> quotes) {
        auto list = EXPayListViewController::create();
        list->vm = vm;
        show(list);
        vm->payListData = EXPayData{std::move(quotes)};
        for (auto& done : vm->completions) done();
        window->layoutIfNeeded();
        return list;
    }
    std::vector<std::shared_ptr<EXPayItemCell>> cards(EXPayListViewController& list) {
        std::vector<std::shared_ptr<EXPayItemCell>> out;
        for (const auto& cell : list.mainView()->tableView()->visibleCells())
            if (auto card = std::dynamic_pointer_cast<EXPayItemCell>(cell)) out.push_back(card);
        return out;
    }
    static std::string countDown(EXPayListViewController& list) {
        return list.countDownBtn()->titleForState(platform::UIControlStateNormal).value_or("");
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<CardScreensVm> vm;
};

}  // namespace

// The tip and the buy button follow each edit of the pay amount; the receive
// row shows the amount at the rate.
TEST_F(CardBuyScreens, TypingGatesBuyOnTheLimitsAndConvertsAtTheRate) {
    auto form = EXView::create<EXQuickBuyCoinVIew>(vm);
    form->setFrame({0, 0, 375, 700});
    form->refreshCoins();
    EXPECT_FALSE(form->buyBtn->isEnabled());
    struct Case {
        std::string typed;
        bool tip, buy;
        std::string received;
    } cases[] = {
        {"50", true, false, "25"},      // under the 100 minimum
        {"100", false, true, "50"},     // the minimum itself
        {"5000", false, true, "2500"},  // the maximum itself
        {"5000.01", true, false, "2500.005"},
        {"", false, false, ""},
    };
    for (const auto& c : cases) {
        typeInto(*form->send->input, c.typed);
        EXPECT_EQ(!form->sendTipLabel->isHidden(), c.tip) << c.typed;
        EXPECT_EQ(form->buyBtn->isEnabled(), c.buy) << c.typed;
        EXPECT_EQ(form->recieve->input->text(), c.received) << c.typed;
    }
    EXPECT_EQ(form->sendTipLabel->text(), "Limit 100-5000 USD");
}

// The price line: the rate with the coin's alias, the dashes for an empty
// rate, and without a rate the no-price text with typing closed.
TEST_F(CardBuyScreens, ThePriceLineShowsTheRateOrSaysThereIsNone) {
    auto form = EXView::create<EXQuickBuyCoinVIew>(vm);
    form->refreshPriceIndication();
    EXPECT_EQ(form->indicationView->contentLabel->text(), "Price 2 USD/Bitcoin");
    EXPECT_EQ(vm->recieveCoin->coinPlaceHolder, "50-2500");
    vm->rateModel->rate.clear();
    form->refreshPriceIndication();
    EXPECT_EQ(form->indicationView->contentLabel->text(), "Price --------");
    EXPECT_TRUE(form->send->input->isUserInteractionEnabled());
    vm->rateModel.reset();
    form->refreshPriceIndication();
    EXPECT_EQ(form->indicationView->contentLabel->text(), "Price no price yet");
    EXPECT_FALSE(form->send->input->isUserInteractionEnabled());
}

// A long alias widens the coin badge to its text plus 73; a short one keeps 100.
TEST_F(CardBuyScreens, TheCoinBadgeWidensForALongAlias) {
    auto row = EXView::create<EXQuickBuyCoinCell>();
    row->setFrame({0, 0, 343, 95});
    row->model = cardScreenCoin("BTC", "BTC");
    row->updateWithModel();
    row->layoutIfNeeded();
    EXPECT_EQ(row->iconView->frame().size.width, 100);
    row->model = cardScreenCoin("XYZ", "A coin with a very long name");
    row->updateWithModel();
    row->layoutIfNeeded();
    EXPECT_GT(row->iconView->frame().size.width, 100);
    EXPECT_EQ(row->iconView->nameLabel->text(), "A coin with a very long name");
}

// 30s on opening, 1s after 29 ticks, a refresh and 30s on the 30th; a tap at
// 12s shows 30s and asks at once, and the next tick shows 29s.
TEST_F(CardBuyScreens, TheQuotesCountDownAndRefreshEveryThirtySeconds) {
    auto list = payList({cardScreenQuote("Bankly", "pay_visa")});
    const int opened = vm->payListAsks;
    EXPECT_EQ(countDown(*list), "30s");
    RunLoop::advance(29);
    EXPECT_EQ(countDown(*list), "1s");
    EXPECT_EQ(vm->payListAsks, opened);
    RunLoop::advance(1);
    EXPECT_EQ(countDown(*list), "30s");
    EXPECT_EQ(vm->payListAsks, opened + 1);
    RunLoop::advance(18);
    EXPECT_EQ(countDown(*list), "12s");
    list->countDownBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(countDown(*list), "30s");
    EXPECT_EQ(vm->payListAsks, opened + 2);
    RunLoop::advance(1);
    EXPECT_EQ(countDown(*list), "29s");
}

// A card shows its quote's own rate and arrival time; a reused card shows
// two logos, then all three again.
TEST_F(CardBuyScreens, ACardShowsItsQuoteAndAsManyLogosAsItNames) {
    auto list = payList({cardScreenQuote("Bankly", "pay_visa,pay_master")});
    auto shown = cards(*list);
    ASSERT_EQ(shown.size(), 1u);
    auto card = shown.front();
    EXPECT_EQ(card->valueLabel1->text(), "5-10 minutes");
    EXPECT_EQ(card->valueLabel2->text(), "100 USD");
    EXPECT_EQ(card->valueLabel3->text(), "0.0015 BTC");
    EXPECT_EQ(card->valueLabel4->text(), "66000 USD/BTC");
    EXPECT_FALSE(card->markImg1->isHidden());
    EXPECT_FALSE(card->markImg2->isHidden());
    EXPECT_TRUE(card->markImg3->isHidden());
    vm->payListData =
        EXPayData{std::vector<EXPayServiceinfo>{cardScreenQuote("Paywise", "pay_visa,pay_master,pay_apple")}};
    list->mainView()->tableView()->reloadData();
    window->layoutIfNeeded();
    auto reused = cards(*list);
    ASSERT_EQ(reused.size(), 1u);
    EXPECT_EQ(reused.front(), card);
    EXPECT_FALSE(card->markImg3->isHidden());
    EXPECT_EQ(card->nameLabel->text(), "Paywise");
}

// While one submission is out every card is held, so a second tap on the
// same or another card sends nothing; its success pushes one notice.
TEST_F(CardBuyScreens, OneSubmissionAtATimeAndOneNotice) {
    auto list = payList({cardScreenQuote("Bankly", "pay_visa"), cardScreenQuote("Paywise", "pay_visa")});
    auto shown = cards(*list);
    ASSERT_EQ(shown.size(), 2u);
    shown[0]->buyBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_FALSE(shown[0]->buyBtn->isEnabled());
    EXPECT_FALSE(shown[1]->buyBtn->isEnabled());
    ASSERT_EQ(vm->submitted.size(), 1u);
    // A tap on a held button reaches no action, as on the device.
    if (shown[1]->buyBtn->isEnabled())
        shown[1]->buyBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(vm->submitted.size(), 1u);
    vm->payResult = EXPayResult{std::nullopt, "<html><body>pay</body></html>", ""};
    vm->success(*vm->payResult);
    RunLoop::advance(1);
    EXPECT_TRUE(shown[0]->buyBtn->isEnabled());
    EXPECT_TRUE(shown[1]->buyBtn->isEnabled());
    auto notice = std::dynamic_pointer_cast<EXJumpTipViewController>(nav->topViewController());
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice->model);
    EXPECT_EQ(notice->model->serviceName, "Bankly");
}

// A failed submission lets the cards be tapped again and pushes nothing.
TEST_F(CardBuyScreens, AFailedSubmissionReleasesTheCards) {
    auto list = payList({cardScreenQuote("Bankly", "pay_visa")});
    auto card = cards(*list).front();
    card->buyBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_FALSE(card->buyBtn->isEnabled());
    vm->failure(rx::Error{rx::Error::InvalidArgument, "expired", {}});
    EXPECT_TRUE(card->buyBtn->isEnabled());
    EXPECT_EQ(nav->topViewController(), list);
}

// The notice opens the service's page without scripts, bridge or login
// request, in its place: back from the page never finds the used quote's
// confirm again.
TEST_F(CardBuyScreens, TheNoticeOpensTheServicePageAsAnOutsidePage) {
    auto notice = EXJumpTipViewController::create();
    notice->model = EXPayResult{std::nullopt, "<html><body>Pay here</body></html>", "Bankly"};
    show(notice);
    EXPECT_EQ(notice->mainView()->kycLabel->text(),
              "Your payment is handled by Bankly, an outside service. Its terms and identity checks apply.");
    notice->mainView()->sureBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    auto page = std::dynamic_pointer_cast<EXPayServiceWebVC>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->webView()->configuration().preferences.javaScriptEnabled);
    EXPECT_FALSE(page->lastRequest().has_value());
    EXPECT_EQ(page->urlStr, "<html><body>Pay here</body></html>");
    const auto& stack = nav->viewControllers();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), notice), 0);
    nav->popViewControllerAnimated(false);
    RunLoop::advance(1);
    EXPECT_NE(nav->topViewController(), notice);
    EXPECT_FALSE(std::dynamic_pointer_cast<EXPayServiceWebVC>(nav->topViewController()));
}

// "us" keeps USD and drops EUR, whatever the case; clearing shows all again;
// a pick answers once and closes the screen.
TEST_F(CardBuyScreens, SearchKeepsMatchingNamesAndAPickClosesTheScreen) {
    auto selection = EXSelectCoinViewController::create();
    std::vector<EXCreditCoinRef> fiats{cardScreenFiat("EUR", "", ""), cardScreenFiat("USD", "", ""),
                                       cardScreenFiat("AUD", "", "")};
    selection->coinList = fiats;
    selection->mainview()->coinList = fiats;
    std::vector<std::string> picked;
    selection->selectCoinBlock = [&](const EXCreditCoinRef& entry) { picked.push_back(entry->name); };
    show(selection);
    auto& list = *selection->mainview();
    struct Case {
        std::string text;
        int rows;
    } cases[] = {{"us", 1}, {"D", 2}, {"xyz", 0}, {"", 3}};
    for (const auto& c : cases) {
        list.filter(c.text);
        EXPECT_EQ(list.numberOfRowsInSection(*list.tableView(), 0), c.rows) << c.text;
    }
    list.filter("us");
    list.didSelectRowAtIndexPath(*list.tableView(), {0, 0});
    RunLoop::advance(1);
    EXPECT_EQ(picked, std::vector<std::string>{"USD"});
    EXPECT_NE(nav->topViewController(), selection);
}

// The history cell: the time to the minute, no time for none, and every
// record a purchase whatever its side.
TEST_F(CardBuyScreens, AHistoryCellShowsTheRecordAsAPurchase) {
    auto cell = Swap::EXBaseTableViewCell::create<EXCrefitPayhistoryCell>("EXCrefitPayhistoryCell");
    EXPayRecord record;
    record.side = "SELL";
    record.coinSymbol = "BTC";
    record.payCoin = "ZZF";
    record.price = "65000.5";
    record.ctime = "1700000000000";
    record.status_text = "Processing";
    record.sequence = "7";
    cell->setCriditRecord(record);
    EXPECT_EQ(cell->sideLabel->text(), "Buy");
    EXPECT_EQ(cell->sideLabel->textColor(), Keelbase::ThemekLine::up());
    EXPECT_EQ(cell->secondValueRow->firstLabel->text(), "7");
    EXPECT_EQ(cell->timeLabel->text(), Keelbase::DateTools::timeStampToString(1700000000, "MM/dd HH:mm"));
    EXPECT_EQ(cell->firstTitleRow->firstLabel->text(), "Price(ZZF)");
    record.ctime.clear();
    cell->setCriditRecord(record);
    EXPECT_EQ(cell->timeLabel->text(), "");
    EXPECT_EQ(EXCrefitPayhistoryCell::timeText("soon"), "");
}

// A page of history runs through one kept formatter: each row must read as
// a fresh one writes it, across midnight, an offset change and a change of zone.
TEST_F(CardBuyScreens, HistoryTimesFollowTheDayAndTheCurrentZone) {
    struct Reset {
        ~Reset() { platform::TimeZone::setCurrent(std::nullopt); }
    } reset;
    const std::vector<std::string> rows = {"1743292799000", "1743292800000", "1743296399999", "1743296400000",
                                           "1743300000500", "1743206400000", "-1000",         "1",
                                           "1700000000000"};
    for (const char* zone : {"Europe/Berlin", "America/New_York", "UTC", "Asia/Kolkata"}) {
        platform::TimeZone::setCurrent(platform::TimeZone::named(zone));
        for (const auto& ms : rows)
            EXPECT_EQ(EXCrefitPayhistoryCell::timeText(ms),
                      Keelbase::DateTools::timeStampToString(std::stod(ms) / 1000, "MM/dd HH:mm"))
                << zone << " " << ms;
    }
}

// A load-more that fails asks for the same page again; one that lands moves
// the page on, and a pull-down starts from page 1.
TEST_F(CardBuyScreens, HistoryMovesToTheNextPageOnlyOnceAPageCame) {
    auto history = EXCrditCardPayHistoryViewController::create();
    history->vm = vm;
    show(history);
    ASSERT_EQ(vm->historyPages, std::vector<std::string>{"1"});
    vm->answerHistory(20);
    auto more = [&] {
        refresh::footer(*history->tableView())->beginRefreshing();
        RunLoop::advance(1);
    };
    more();
    ASSERT_EQ(vm->historyPages.back(), "2");
    // A second pull while page 2 is out asks for nothing.
    more();
    EXPECT_EQ(vm->historyPages.size(), 2u);
    // The failure's answer: both controls end, nothing reloads.
    vm->historyReplies.back().onFailure(rx::Error{0, "The network connection was lost.", {}});
    RunLoop::advance(1);
    EXPECT_EQ(vm->historyPager.nextPage() - 1, 1);
    EXPECT_NE(refresh::footer(*history->tableView())->state(), refresh::RefreshState::refreshing);
    more();
    ASSERT_EQ(vm->historyPages.back(), "2");
    vm->answerHistory(7);
    EXPECT_EQ(vm->historyPager.nextPage() - 1, 2);
    EXPECT_EQ(history->numberOfRowsInSection(*history->tableView(), 0), 27);
    EXPECT_EQ(refresh::footer(*history->tableView())->state(), refresh::RefreshState::noMoreData);
}
