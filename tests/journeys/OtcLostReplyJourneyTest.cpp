#include <memory>
#include <string>

#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"

namespace journey {

namespace {

using namespace Tradehall;
using ExchangeSim::Accounts;

using otc::kBank;

// P2P actions whose reply the connection loses after the exchange acted.
class OtcLostReplyJourney : public SweepJourney {};

}  // namespace

// Placing a buy order whose reply is lost: the screen says the outcome is
// unknown instead of showing the lost connection as a refusal, holds "Place
// order", and opens the order it finds the exchange placed; the payee's coin
// is held once.
TEST_F(OtcLostReplyJourney, APlacedOrderWhoseReplyIsLostIsFoundNotPlacedTwice) {
    otc::payeeAdvert(*this, "sell");
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto order = otc::openFirstAdvert(*this, *home, false);
    ASSERT_TRUE(order);
    otc::typeAmount(*this, *order, "100");
    settle(1.1);
    // The unpaid orders come back slowly, so the second tap lands while the order is unknown.
    exchange().script({.path = "v4/otc/buy_order_save", .dropReply = true});
    exchange().script({.path = "order/otc/bystatus_v4", .delay = 8});
    mark();
    tap("Place order");
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText, 10)) << screen();
    EXPECT_FALSE(shows("The network connection was lost.")) << "a lost reply is no refusal";
    EXPECT_TRUE(order->footerBtn->rightBtn->isEnabled()) << "held, it still takes a tap, to say so";
    ASSERT_TRUE(waitUntil([&] { return !shows(kOutcomeUnknownText); }, 15)) << screen();
    tap("Place order");
    auto detail = frontSoon<EXOTCOrderDetailVC>(60);
    ASSERT_TRUE(detail) << "the order the exchange placed opens:\n" << screen();
    EXPECT_EQ(received("v4/otc/buy_order_save").size(), 1u);
    EXPECT_FALSE(received("order/otc/bystatus_v4").empty());
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    EXPECT_EQ(otc::otcFrozen(*this, Accounts::kPayeeEmail, "USDT"), Keelbase::Decimal::parse("14.4927"))
        << "held once";
    EXPECT_EQ(exchange().otcOrders().ordersOf(otc::demoUid(*this)).size(), 1u);
    look();
}

// "I have paid" and the seller's release with their replies lost: each says
// the outcome is unknown and the order reloads into what the exchange did, so
// the buyer no longer reads "Pay the seller" on a paid order and the seller
// sees the coin released; neither is asked again.
TEST_F(OtcLostReplyJourney, APaymentAndAReleaseWhoseRepliesAreLostReloadTheOrder) {
    otc::makeDemoASeller(*this);
    ASSERT_FALSE(HasFatalFailure());
    const auto advert = otc::payeeAdvert(*this, "sell");
    const auto bought =
        exchange().otcOrders().place(otc::demoUid(*this), std::stoll(advert), "buy", "100", "14.4927", "6.90");
    ASSERT_EQ(bought.code, "") << bought.msg;
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto detail = otc::openFromMyOrders(*this, *home, bought.sequence);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    settle(1.1);
    exchange().script({.path = "v4/otc/order_payed", .dropReply = true});
    mark();
    tap("I have paid");
    auto alert = otc::payAlert(*this);
    ASSERT_TRUE(alert) << screen();
    tap(*alert->positiveBtn);
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText, 10)) << screen();
    ASSERT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "2"; })) << screen();
    EXPECT_TRUE(showsSoon("Waiting for the coin")) << screen();
    EXPECT_FALSE(shows("Pay the seller")) << screen();
    EXPECT_EQ(otc::tipOf(*detail), "Waiting for the seller to release the coin.");
    EXPECT_EQ(received("v4/otc/order_payed").size(), 1u);
    EXPECT_FALSE(received("v4/otc/order_detail").empty()) << "the order reloads after the lost reply";
    look();

    // The demo account sells to the payee, who has paid.
    const auto buying = otc::payeeAdvert(*this, "buy", "7.50", kBank);
    const auto sold =
        exchange().otcOrders().place(otc::demoUid(*this), std::stoll(buying), "sell", "100", "13.3333", "7.50");
    ASSERT_EQ(sold.code, "") << sold.msg;
    ASSERT_TRUE(exchange().otcOrders().markPaid(otc::payeeUid(*this), sold.sequence, kBank).ok());
    // Back through "My orders" to the P2P home.
    for (int i = 0; i < 3 && !front<EXOTCHomeContainerVc>(); ++i) {
        back();
        settle(1);
    }
    home = frontSoon<EXOTCHomeContainerVc>();
    ASSERT_TRUE(home) << screen();
    // A refused release (a wrong fund password) is the exchange's message, and the order stays as it was.
    detail = otc::openFromMyOrders(*this, *home, sold.sequence);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(showsSoon("Release coin")) << screen();
    settle(1.1);
    tap(*detail->countDownFooter->rightBtn);
    alert = otc::payAlert(*this);
    ASSERT_TRUE(alert) << screen();
    tap(*alert->positiveBtn);
    ASSERT_TRUE(showsFieldSoon("Enter your fund password")) << screen();
    fill("Enter your fund password", "Wrong2026pass");
    mark();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("wrong fund password", 5)) << screen();
    EXPECT_FALSE(shows(kOutcomeUnknownText));
    settle(2);
    EXPECT_TRUE(received("v4/otc/order_detail").empty()) << "a refusal leaves the order as it is";
    EXPECT_EQ(otc::statusOf(*detail), "2");

    // The release goes through but its reply is lost: unknown, then the order shows it released.
    ASSERT_TRUE(waitUntil([&] { return !shows("wrong fund password"); }, 15)) << screen();
    exchange().script({.path = "otc/confirm_order", .dropReply = true});
    mark();
    tap(*detail->countDownFooter->rightBtn);
    alert = otc::payAlert(*this);
    ASSERT_TRUE(alert) << screen();
    tap(*alert->positiveBtn);
    otc::confirmFundPassword(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText, 10)) << "a lost reply is no refusal:\n" << screen();
    ASSERT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "3"; })) << screen();
    EXPECT_TRUE(showsSoon("Completed")) << screen();
    EXPECT_EQ(received("otc/confirm_order").size(), 1u);
    look();
}

}  // namespace journey
