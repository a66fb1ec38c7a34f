/*
 * Sends orders from the trading page's header to the simulator and checks both what the server
 * received and what the form shows afterwards. The fixture logs in, sets the leverage on the
 * account and in the form, and takes the mark price once, from which the test prices are derived.
 * A buy below the mark rests, while one too far above it is refused with a warning whose first
 * button sends the same order again without the risk check. Further tests watch the log for the
 * login token and drive the view model's order placement without the form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tests/swap/core/ContractTouchFixture.hpp"

using platform::RunLoop;

namespace homeheadertouch {

constexpr const char* kToken = "home-header-token";
constexpr std::int64_t kBtc = 1;

// Looks the wording up by key at run time, so the expectations do not depend on the language in
// use.
std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

// Every log line, whatever its level, while a test runs.
class LogCapture {
public:
    // The old level is read before it is changed, and the old sink is what setLogSink returns. The
    // destructor needs both to leave logging as it was.
    LogCapture() {
        previousLevel_ = platform::logLevel();
        platform::setLogLevel(platform::LogLevel::Debug);
        // The sink holds a pointer to this object, so the object has to stay in place until the
        // destructor has put the former sink back.
        previous_ = platform::setLogSink([this](platform::LogLevel, std::string_view line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    // The sink is replaced before the members go, so that no later line is written to a destroyed
    // vector.
    ~LogCapture() {
        platform::setLogSink(previous_);
        platform::setLogLevel(previousLevel_);
    }
    std::vector<std::string> linesWith(const std::string& needle) {
        // The sink takes the same non-recursive mutex, so nothing may be logged while it is held
        // here; the thread would block on itself.
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> found;
        for (const auto& line : lines_)
            if (line.find(needle) != std::string::npos) found.push_back(line);
        return found;
    }
    std::size_t count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_.size();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    platform::LogSink previous_;
    platform::LogLevel previousLevel_;
};

// The trading page's header in a window against the simulator, logged in
// with an open account at leverage 100, the order form sending through it.
class HomeHeaderOrderTouchTest : public contractclienttest::ContractTouchFixture {
protected:
    // A fatal assertion in the base only leaves the base's own function. Without the checks for
    // it, the set-up would carry on with a half-built fixture.
    void SetUp() override {
        ContractTouchFixture::SetUp();
        if (HasFatalFailure()) return;
        logInWithAccount(kToken);
        if (HasFatalFailure()) return;
        // The leverage is changed on the server here and written into the form's model further
        // down, so both sides work with 100.
        ASSERT_TRUE(awaitCompletion<bool>([](auto done) {
                        Swap::EXContractNetwork::editLeverageValue("100", kBtc, done);
                    }).value_or(false));
        // With the order confirmation off, the tap on the buy button sends the order itself and no
        // other dialog comes between.
        Swap::EXStoreData::setComfirmSwapAlertStatus(false);

        header = Swap::EXContractHomeHeaderView::create(Swap::EXContractHomeViewModel::create());
        window->rootViewController()->view()->addSubview(header);
        mark = users->price(kBtc);
        Swap::EXSwapItemModel item{kBtc, "BTC-USDT"};
        item.last_px = mark;
        header->setItemModel(item);
        header->makeOrderView()->makeOrderViewModel()->leverage = "100";
        header->makeOrderView()->refreshBtnTitle();
        settle();
    }
    void TearDown() override {
        // The header is released before the base takes down what it was built on. The stored
        // setting outlives the fixture, so it is removed for the tests that follow.
        header.reset();
        platform::UserDefaults::standard().removeObject("swapComfirmAlert");
        ContractTouchFixture::TearDown();
    }

    // A limit buy typed into the header's form and sent with its buy button.
    void buyLimit(const std::string& price, const std::string& volume) {
        const auto& form = header->makeOrderView();
        chooseOrderType(*form, text("cp_overview_text3"));
        // A person deletes the price the form kept before typing another.
        form->priceTextField->input()->setText("");
        type(form->priceTextField->input(), price);
        type(form->volumeTextField->stepInput()->input, volume);
        tapIn(*form->buyBtn);
        settle();
    }
    // The title tells the risk warning from other alerts of the same class. The result is empty
    // when no such alert is on screen, which the tests use to see that it has closed.
    std::shared_ptr<Keelbase::EXCommonAlert> warning() {
        return testsupport::shownView<Keelbase::EXCommonAlert>(
            [](const Keelbase::EXCommonAlert& a) { return a.titleLabel()->text() == text("order_placement_text1"); });
    }
    // A price `percent` per cent above the mark, at the contract's one decimal.
    std::string above(const char* percent) const {
        // For "2" the division gives 0.02 and the sum 1.02, so a mark of 27000 becomes 27540. The
        // figures stay decimal text throughout, and only the last step cuts to one decimal.
        return Swap::bigMul(mark, Swap::bigAdd("1", Swap::bigDiv(percent, "100", 4, false), 4, false), 1, false);
    }

    std::shared_ptr<Swap::EXContractHomeHeaderView> header;
    // Read once in SetUp and left alone afterwards, so the same calculation gives the same price
    // text whenever a test repeats it.
    std::string mark;
};

TEST_F(HomeHeaderOrderTouchTest, LimitOrderFromTheHeaderReachesTheSimulatorOnce) {
    // Five per cent below the mark, a buy cannot fill at once and stays open, where it can be
    // counted.
    const std::string price = Swap::bigMul(mark, "0.95", 1, false);
    buyLimit(price, "5");
    EXPECT_EQ(users->openOrderCount(kToken, kBtc), 1u) << "one resting order";
    const auto request = api->lastRequest("order/order_create");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("side"), "BUY");
    EXPECT_EQ(request->textParam("open"), "OPEN");
    EXPECT_EQ(request->textParam("price"), price);
    EXPECT_EQ(request->textParam("volume"), "5");
    // The -1 stands in when the parameter is absent, so a request without it matches neither 0 nor
    // 1.
    EXPECT_EQ(request->numberParam("isCheckLiq", -1), 1) << "the server checks the risk";
    EXPECT_FALSE(warning());
    const auto& form = header->makeOrderView();
    EXPECT_TRUE(form->volumeTextField->stepInput()->input->text().empty()) << "the quantity is emptied";
    EXPECT_EQ(form->priceTextField->input()->text(), price) << "the price stays";
}

// Follows one order through refusal, waiting and the confirming tap. At each stage the risk flag
// of the last request tells whether anything new was sent.
TEST_F(HomeHeaderOrderTouchTest, RiskWarningResendsWithoutTheCheckOnlyOnTheTap) {
    buyLimit(above("2"), "5");
    auto shown = warning();
    ASSERT_TRUE(shown) << "the refusal is warned about";
    EXPECT_EQ(users->openOrderCount(kToken, kBtc), 0u);
    EXPECT_EQ(api->lastRequest("order/order_create")->numberParam("isCheckLiq", -1), 1);
    const std::string message = shown->contentLabel()->text();
    EXPECT_NE(message.find(text("cp_order_text6")), std::string::npos) << message;
    const auto* contract = Swap::EXSwapPublicInfo::shared().contract(kBtc);
    ASSERT_TRUE(contract);
    EXPECT_NE(message.find(contract->showName()), std::string::npos) << message;
    const auto icon = shown->iconImg()->image();
    ASSERT_TRUE(icon) << "the prompt image is drawn";
    EXPECT_EQ(icon->size(), (platform::CGSize{60, 60}));
    // Time alone sends nothing.
    RunLoop::advance(30);
    settle();
    // A repeated order would carry 0, so a 1 in the last request shows that the waiting sent none.
    EXPECT_EQ(api->lastRequest("order/order_create")->numberParam("isCheckLiq", -1), 1);

    // The title is checked before the tap, because the two buttons differ in effect: this one
    // places the order and the other drops it.
    ASSERT_EQ(shown->btn1()->titleLabel()->text(), text("order_placement_text5"));
    tapIn(*shown->btn1());
    EXPECT_FALSE(warning()) << "closed";
    const auto resent = api->lastRequest("order/order_create");
    ASSERT_TRUE(resent);
    EXPECT_EQ(resent->numberParam("isCheckLiq", -1), 0) << "placed without the check";
    EXPECT_EQ(resent->textParam("price"), above("2"));
    EXPECT_EQ(resent->textParam("volume"), "5");
    EXPECT_TRUE(header->makeOrderView()->volumeTextField->stepInput()->input->text().empty()) << "placed";
}

// The counterpart of the test above: after the same refusal, the other button closes the warning,
// leaves the last request as it was and keeps the typed quantity.
TEST_F(HomeHeaderOrderTouchTest, RiskWarningsOtherButtonSendsNothing) {
    buyLimit(above("2"), "5");
    auto shown = warning();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->btn2()->titleLabel()->text(), text("cp_overview_text56"));
    tapIn(*shown->btn2());
    RunLoop::advance(5);
    settle();
    EXPECT_FALSE(warning());
    EXPECT_EQ(api->lastRequest("order/order_create")->numberParam("isCheckLiq", -1), 1);
    EXPECT_EQ(users->openOrderCount(kToken, kBtc), 0u);
    EXPECT_EQ(header->makeOrderView()->volumeTextField->stepInput()->input->text(), "5") << "the form keeps its inputs";
}

TEST_F(HomeHeaderOrderTouchTest, NoLogLineCarriesTheToken) {
    LogCapture logs;
    buyLimit(above("2"), "5");
    auto shown = warning();
    ASSERT_TRUE(shown);
    tapIn(*shown->btn1());
    // A refusal and a failed transport take their own reporting paths.
    api->forceCode("10001", "refused", "order/order_create");
    // Priced below the mark, so the refusal comes from the forced code and not from the risk
    // check.
    buyLimit(Swap::bigMul(mark, "0.95", 1, false), "5");
    api->forceStatus(500, "order/order_create");
    tapIn(*header->makeOrderView()->buyBtn);
    // Stopping the server makes the connection itself fail. It has to come last, since no later
    // order could reach the simulator.
    server.stop();
    tapIn(*header->makeOrderView()->buyBtn);
    // Shows that the capture works and that the failure path ran. On an empty log, the token check
    // below would pass without meaning anything.
    EXPECT_FALSE(logs.linesWith("fail=").empty()) << "the failed transport was logged";
    // The text after the check is evaluated only on failure, when the list holds at least one
    // line, so front() is valid there.
    EXPECT_TRUE(logs.linesWith(kToken).empty()) << logs.linesWith(kToken).front();
}

// The screen model's order placement: an order the exchange took is told
// placed; one refused as close to liquidation is told for the warning, and
// the same order without the check is placed.
TEST_F(HomeHeaderOrderTouchTest, TheModelPlacesAnOrderOrHandsBackItsLiquidationRisk) {
    auto vm = header->viewModel;
    ASSERT_TRUE(vm);
    const auto limit = [&](const std::string& price) {
        Swap::EXContractOrderModel order;
        order.instrument_id = kBtc;
        order.position_type = 1;
        order.leverage = "100";
        order.side = Swap::BTContractOrderWay::buy_OpenLong;
        order.category = Swap::BTContractOrderCategory::normal;
        order.px = price;
        order.qty = "5";
        return order;
    };
    // The last field is the number of open orders on the account after the case, not the number
    // the case adds. The cases share one account, so the order left by the first is still counted
    // in the other two.
    struct Case {
        const char* what;
        std::string price;
        int check;
        bool placed;
        bool risk;
        std::size_t resting;
    };
    const Case cases[] = {
        {"below the mark", Swap::bigMul(mark, "0.95", 1, false), 1, true, false, 1},
        {"close to liquidation, checked", above("2"), 1, false, true, 1},
        // Above the mark a buy fills at once: nothing more rests.
        {"the same without the check", above("2"), 0, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int placed = 0;
        int risks = 0;
        // Taken before the call, so that the later comparison finds exactly one new request for
        // each case.
        const auto sent = api->requestCount("order/order_create");
        auto order = limit(c.price);
        order.isCheckLiq = c.check;
        vm->submitOrder(Swap::EXContractOrderRequests::generateOrderBy(order), [&] { ++placed; }, [&] { ++risks; });
        // Waits for whichever callback comes first. The settle that follows gives the other one
        // time to arrive, so the exact counts below would catch an order reported twice or in both
        // ways.
        ASSERT_TRUE(RunLoop::runUntil([&] { return placed + risks > 0; }, testsupport::kWait));
        settle();
        EXPECT_EQ(api->requestCount("order/order_create"), sent + 1);
        const auto request = api->lastRequest("order/order_create");
        EXPECT_EQ(request->numberParam("isCheckLiq", -1), c.check);
        EXPECT_EQ(request->textParam("price"), c.price);
        EXPECT_EQ(placed, c.placed ? 1 : 0);
        EXPECT_EQ(risks, c.risk ? 1 : 0);
        EXPECT_EQ(users->openOrderCount(kToken, kBtc), c.resting);
    }
}

}  // namespace homeheadertouch
