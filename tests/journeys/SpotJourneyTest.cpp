#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/trade/EXTransactionTradeVC.hpp"

namespace journey {

namespace {

// Where a view is drawn in its window.
platform::CGRect inWindow(const platform::UIView& view) {
    const platform::UIView* top = &view;
    while (top->superview()) top = top->superview().get();
    return view.convertRectToView(view.bounds(), top);
}

std::string text(const boost::json::value& params, const char* key) {
    const auto* found = params.as_object().if_contains(key);
    return found && found->is_string() ? std::string(found->as_string()) : std::string();
}

}  // namespace

// Logged in, on the spot screen a limit buy typed below the market rests:
// the order reaches the exchange as typed, shows in the open orders with its
// price and amount, and its cancel takes it off the list and frees the funds.
TEST_F(Journey, SpotLimitOrderIsPlacedListedAndCancelled) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    ASSERT_TRUE(showsSoon("Buy BTC")) << screen();
    ASSERT_TRUE(showsSoon("10000 USDT")) << "the balance is not shown:\n" << screen();

    // The price field holds a suggestion from the book: replace it.
    const auto priceField =
        onScreen<platform::UITextField>([](const platform::UITextField& f) { return f.placeholder() == "Buy price"; });
    ASSERT_TRUE(priceField) << screen();
    tap(*priceField);
    press({platform::UIKeyboardHIDUsage::keyboardA, platform::UIKeyModifierControl, "a"});
    press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    type("40000");
    fill("Amount(BTC)", "0.01");
    EXPECT_TRUE(showsSoon("400.0000 USDT")) << "the total of 40000 x 0.01:\n" << screen();

    mark();
    tap("Buy BTC");
    const auto created = received("order/create");
    ASSERT_EQ(created.size(), 1u);
    const auto& order = created.front();
    EXPECT_EQ(order.code, "0");
    EXPECT_EQ(text(order.params, "side"), "BUY");
    EXPECT_EQ(text(order.params, "type"), "1");
    EXPECT_EQ(text(order.params, "price"), "40000");
    EXPECT_EQ(text(order.params, "volume"), "0.01");
    EXPECT_EQ(text(order.params, "symbol"), "btcusdt");
    const auto account = exchange().accounts().accountOfToken(order.token);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(exchange().spot().holdings(*account)["USDT"].locked, "400");

    // Listed with what was typed.
    ASSERT_TRUE(showsSoon("40000.00")) << screen();
    EXPECT_TRUE(shows("0.01000")) << screen();
    EXPECT_FALSE(shows("No records")) << screen();
    EXPECT_TRUE(showsSoon("9600 USDT")) << "the available balance after the lock:\n" << screen();
    // The form starts again from the book's price, and the fiat line follows it.
    const std::string newPrice = priceField->text();
    EXPECT_NE(newPrice, "40000");
    EXPECT_FALSE(shows("≈$40000")) << screen();
    if (!newPrice.empty()) {
        EXPECT_TRUE(shows("≈$" + newPrice)) << screen();
    }

    // The loading indicator and the message of the create go before the list is touched.
    ASSERT_TRUE(waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); })) << "the loading indicator stays";
    ASSERT_TRUE(waitUntil([&] { return !shows("Order placed"); })) << screen();
    mark();
    tap("Cancel");
    const auto cancelled = received("order/cancel");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled.front().code, "0");
    EXPECT_FALSE(text(cancelled.front().params, "orderId").empty());
    EXPECT_EQ(text(cancelled.front().params, "symbol"), "btcusdt");
    EXPECT_TRUE(showsSoon("No records")) << screen();
    EXPECT_FALSE(shows("40000.00")) << screen();
    EXPECT_EQ(exchange().spot().holdings(*account)["USDT"].locked, "0");
    EXPECT_TRUE(showsSoon("10000 USDT")) << screen();
    // The screen is looked at once more as its message has gone.
    EXPECT_TRUE(waitUntil([&] { return !shows("Order cancelled"); })) << screen();
    settle(1);
}

// The exchange places a limit buy and the connection breaks before its
// reply: the screen says the outcome is unknown, keeps what was typed, asks
// for the open orders and balances again and takes no second order until
// they have answered; then it shows the order the exchange placed and its
// locked funds, and the next tap places an order again.
TEST_F(Journey, ASpotOrderWhoseReplyIsLostShowsWhatTheExchangeDid) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(showsSoon("Buy BTC")) << screen();
    ASSERT_TRUE(showsSoon("10000 USDT")) << screen();
    const auto field = [&](const char* placeholder) {
        return onScreen<platform::UITextField>(
            [&](const platform::UITextField& f) { return f.placeholder() == placeholder; });
    };
    const auto priceField = field("Buy price");
    ASSERT_TRUE(priceField) << screen();
    tap(*priceField);
    press({platform::UIKeyboardHIDUsage::keyboardA, platform::UIKeyModifierControl, "a"});
    press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    type("40000");
    fill("Amount(BTC)", "0.01");
    const auto amountField = field("Amount(BTC)");
    ASSERT_TRUE(amountField) << screen();

    exchange().script({.path = "order/create", .dropReply = true});
    // The open orders' replies are held, so a tap can come before they answer.
    exchange().script({.path = "order/list/new", .delay = 3});
    mark();
    tap("Buy BTC");
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText)) << screen();
    const auto created = received("order/create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created.front().code, "0") << "the exchange placed it";
    const auto account = exchange().accounts().accountOfToken(created.front().token);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(exchange().spot().holdings(*account)["USDT"].locked, "400");
    EXPECT_EQ(priceField->text(), "40000");
    EXPECT_EQ(amountField->text(), "0.01");

    // The message gone, a tap on buy before the orders answered sends nothing.
    ASSERT_TRUE(waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); }, 10)) << screen();
    tap("Buy BTC");
    settle(0.5);
    EXPECT_EQ(received("order/create").size(), 1u) << "a second order went out before the refresh answered";

    // The refresh reached the exchange and the screen shows what it did.
    ASSERT_TRUE(waitUntil([&] { return !received("order/list/new").empty(); }, 120)) << screen();
    exchange().resetFaults();
    EXPECT_TRUE(showsSoon("40000.00")) << "the placed order in the open orders:\n" << screen();
    EXPECT_TRUE(showsSoon("9600 USDT")) << "the balance after the lock:\n" << screen();
    EXPECT_FALSE(shows("No records")) << screen();
    EXPECT_EQ(priceField->text(), "40000");
    EXPECT_EQ(amountField->text(), "0.01");

    // And buy takes a tap again, once every open-orders request the script
    // held has its answer: the refresh the lost order started may be one
    // that came after the one waited for above.
    ASSERT_TRUE(waitUntil([&] { return exchange().server().heldCount() == 0; }, 120)) << screen();
    settle(1);
    ASSERT_TRUE(waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); }, 10)) << screen();
    mark();
    tap("Buy BTC");
    ASSERT_TRUE(waitUntil([&] { return !received("order/create").empty(); }, 5)) << screen();
    EXPECT_EQ(received("order/create").front().code, "0");
    EXPECT_TRUE(showsSoon("9200 USDT")) << screen();
    ASSERT_TRUE(waitUntil([&] { return !shows("Order placed"); })) << screen();
    settle(1);
}

// The spot screen runs on under the tab bar: its empty order list shows its
// text clear of the raised centre button, and the list scrolls clear of the
// bar.
TEST_F(Journey, SpotOrderListStaysClearOfTheCentreButton) {
    tap("Trade");
    ASSERT_TRUE(showsSoon("No records")) << screen();
    // The raised centre button draws above the bar's top edge: the text ends above it.
    platform::CGFloat buttonTop = inWindow(*tabs()->plusButton()).origin.y;
    for (const auto& part : tabs()->plusButton()->subviews())
        if (!part->isHidden()) buttonTop = std::min(buttonTop, inWindow(*part).origin.y);
    EXPECT_LE(find("No records").front().frame.maxY(), buttonTop) << screen();
    // A finger reaches the text itself, not the tab bar over it.
    tap("No records");
    const auto before = find("No records").front().frame;
    drag({200, 545}, {200, 245});
    settle(1);
    const auto after = find("No records");
    ASSERT_FALSE(after.empty()) << screen();
    EXPECT_LE(after.front().frame.origin.y, before.origin.y) << screen();
    tap("No records");
    EXPECT_TRUE(shows("Home") && shows("Assets")) << screen();
}

}  // namespace journey
