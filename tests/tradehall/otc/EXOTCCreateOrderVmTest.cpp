// The order form's requests without drawing, against the local exchange as
// a buyer of the payee's advert: an order is placed once while it is out; a
// refusal frees the form; a lost reply holds it until the unpaid orders have
// come back, and the order found there counts as placed, once.
#include "tradehall/otc/EXOTCCreateOrderVm.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"

using namespace Tradehall;

namespace {

class CreateOrderVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        if (HasFatalFailure()) return;
        vm = EXOTCCreateOrderVm::create();
        vm->advertId = payeeAdvert();
        vm->tradeType = OTCTradeType::otcbuy;
        vm->onAdvert = [this](const EXOTCWantedModel& model) { advert = model; };
        vm->onPlaced = [this](const std::string& sequence) { placed.push_back(sequence); };
        vm->onRefused = [this](int, const std::string& message) { refusals.push_back(message); };
        vm->onNotPlaced = [this] { ++notPlaced; };
        vm->requestAdvertDetail();
        ASSERT_TRUE(waitFor([&] { return advert.has_value(); }));
    }
    // 100 CNY at 6.90.
    bool place() { return vm->place(*advert, "100", "14.4927", "price", std::nullopt); }
    std::size_t ordersHeld() { return exchange.otcOrders().ordersOf(demoUid()).size(); }

    std::shared_ptr<EXOTCCreateOrderVm> vm;
    std::optional<EXOTCWantedModel> advert;
    std::vector<std::string> placed;
    std::vector<std::string> refusals;
    int notPlaced = 0;
};

}  // namespace

TEST_F(CreateOrderVm, EachReplyEndsThePlacingItsWay) {
    EXPECT_EQ(advert->price, "6.90");
    struct Case {
        const char* name;
        std::optional<ExchangeSim::ScriptedFault> fault;
        std::size_t placedAfter, refusedAfter;
    };
    const std::vector<Case> cases = {
        {"placed", std::nullopt, 1, 0},
        {"refused", ExchangeSim::ScriptedFault{.path = "v4/otc/buy_order_save", .code = "2062", .msg = "Gone"}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault) exchange.script(*c.fault);
        const auto before = sent("v4/otc/buy_order_save");
        EXPECT_TRUE(place());
        EXPECT_TRUE(vm->submitting());
        EXPECT_FALSE(place()) << "a second tap while the first is out";
        ASSERT_TRUE(waitFor([&] { return !vm->submitting(); }));
        answered();
        EXPECT_EQ(sent("v4/otc/buy_order_save") - before, 1u);
        EXPECT_EQ(placed.size(), c.placedAfter);
        EXPECT_EQ(refusals.size(), c.refusedAfter);
        if (c.fault) {
            EXPECT_EQ(refusals.back(), "Gone");
        }
    }
    ASSERT_EQ(ordersHeld(), 1u);
    EXPECT_EQ(placed.front(), exchange.otcOrders().ordersOf(demoUid()).front().sequence);
    EXPECT_EQ(notPlaced, 0);
}

// The exchange placed the order but its reply was lost: no second order
// goes out before the unpaid orders answer, and the one found opens.
TEST_F(CreateOrderVm, AnOrderWhoseReplyIsLostIsFoundNotPlacedTwice) {
    exchange.script({.path = "v4/otc/buy_order_save", .dropReply = true});
    exchange.script({.path = "order/otc/bystatus_v4", .delay = 2.0});
    EXPECT_TRUE(place());
    // The lost reply has come; the unpaid orders are asked for, their reply not yet in.
    platform::RunLoop::runFor(0.5);
    EXPECT_EQ(ordersHeld(), 1u) << "the exchange placed it";
    EXPECT_TRUE(vm->submitting());
    EXPECT_FALSE(place());
    EXPECT_TRUE(placed.empty());
    ASSERT_TRUE(waitFor([&] { return !placed.empty(); }));
    answered();
    EXPECT_FALSE(vm->submitting());
    EXPECT_EQ(placed, std::vector<std::string>{exchange.otcOrders().ordersOf(demoUid()).front().sequence});
    EXPECT_EQ(sent("v4/otc/buy_order_save"), 1u);
    EXPECT_EQ(notPlaced, 0);
}

// Lost before the exchange acted: nothing is found. The exchange may still
// place it, so the form stays held for that time, then takes the order again.
TEST_F(CreateOrderVm, AnOrderNeverPlacedFreesTheFormOnceTheExchangeCanNoLongerPlaceIt) {
    exchange.script({.path = "v4/otc/buy_order_save", .drop = true});
    EXPECT_TRUE(place());
    ASSERT_TRUE(waitFor([&] { return notPlaced == 1; }));
    answered();
    EXPECT_TRUE(vm->submitting()) << "freed by the orders as they were";
    EXPECT_FALSE(place());
    platform::RunLoop::advance(Keelbase::MoneyAction::kBound);
    ASSERT_TRUE(waitFor([&] { return !vm->submitting(); }));
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(ordersHeld(), 0u);
    EXPECT_TRUE(place());
    ASSERT_TRUE(waitFor([&] { return !placed.empty(); }));
    EXPECT_EQ(ordersHeld(), 1u);
}
