// Spot and margin orders, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include "platform/ui/UITextField.hpp"
#include "tests/journeys/MoneySweep.hpp"

namespace journey {

namespace {

// Builds the sweep's rows for placing and cancelling a limit buy through the trade screen, each
// once for spot and once for margin. In a row, reach brings the app to the moment before the
// touch, act is the touch, and the other steps check its outcome, repeat it or start over. The
// helpers stack: log in, open the tab, type the order, place it. An ASSERT_ macro returns only
// from the helper it stands in, so a step with more to do asks HasFatalFailure before it goes on.
std::shared_ptr<platform::UITextField> fieldOf(SweepJourney& j, const std::string& placeholder) {
    return j.onScreen<platform::UITextField>(
        [&](const platform::UITextField& f) { return f.placeholder() == placeholder; });
}

void retype(SweepJourney& j, const std::string& placeholder, const std::string& text) {
    auto input = fieldOf(j, placeholder);
    ASSERT_TRUE(input) << placeholder << "\n" << j.screen();
    j.tap(*input);
    // Control-A and then backspace clear whatever the field held; without them the new text would
    // join the old.
    j.press({platform::UIKeyboardHIDUsage::keyboardA, platform::UIKeyModifierControl, "a"});
    j.press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    j.type(text);
}

// From the tab bar, logged in: the spot or the margin tab.
void openTheTradeTab(SweepJourney& j, bool margin) {
    j.tap("Trade");
    ASSERT_TRUE(j.showsSoon("Open orders")) << j.screen();
    if (margin) {
        j.tap("Margin");
        ASSERT_TRUE(j.showsSoon("Risk rate")) << j.screen();
        // The margin tab counts as ready only once its order list has been asked for, not merely
        // when its labels show.
        ASSERT_TRUE(j.waitUntil([&] { return !j.received("lever/order/list/new").empty(); })) << j.screen();
    }
    ASSERT_TRUE(j.showsSoon("Buy BTC")) << j.screen();
}

// Logged in as the demo account, on the spot or the margin tab.
void toTheTradeTab(SweepJourney& j, bool margin) {
    j.tap("Assets");
    j.logInAsDemo();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    openTheTradeTab(j, margin);
}

// A limit buy of 0.01 BTC at 40000, far below the market, typed in the form.
void typeRestingBuy(SweepJourney& j) {
    // These two texts are compared again in keptTheBuy, and the price returns as "40000.00" in the
    // outcome checks, so change them together.
    retype(j, "Buy price", "40000");
    retype(j, "Amount(BTC)", "0.01");
    // The button takes one tap a second.
    j.settle(1.1);
}

void keptTheBuy(SweepJourney& j) {
    const auto price = fieldOf(j, "Buy price");
    const auto amount = fieldOf(j, "Amount(BTC)");
    ASSERT_TRUE(price && amount) << j.screen();
    // The field must hold the text as typed, "40000", not the two-decimal form that the order list
    // shows.
    EXPECT_EQ(price->text(), "40000");
    EXPECT_EQ(amount->text(), "0.01");
}

// The resting buy placed through the form, listed under the book.
void placeRestingBuy(SweepJourney& j, const char* path) {
    typeRestingBuy(j);
    j.mark();
    j.tap("Buy BTC");
    ASSERT_TRUE(j.waitUntil([&] { return !j.received(path).empty(); }, 10)) << j.screen();
    ASSERT_TRUE(j.showsSoon("40000.00")) << j.screen();
    // Waits until the notice has gone, so the step that follows does not start with it still on
    // screen.
    ASSERT_TRUE(j.waitUntil([&] { return !j.shows("Order placed"); })) << j.screen();
}

// The lambdas capture margin by value because the row outlives this call.
MoneyRow orderCreate(bool margin) {
    return {
        .reach =
            [margin](SweepJourney& j) {
                toTheTradeTab(j, margin);
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                typeRestingBuy(j);
            },
        .act = [](SweepJourney& j) { j.tap("Buy BTC"); },
        .refreshes = {margin ? "lever/order/list/new" : "order/list/new"},
        .showsOutcome =
            [](SweepJourney& j) {
                EXPECT_TRUE(j.showsSoon("40000.00")) << "the order the exchange placed:\n" << j.screen();
                EXPECT_FALSE(j.shows("No records")) << j.screen();
            },
        .keptTyping = keptTheBuy,
        .again = [](SweepJourney& j) { j.tap("Buy BTC"); },
        .stays = "the form is the trade tab's, which a person never closes",
        .openAnew =
            [margin](SweepJourney& j) {
                // Starts from the tab bar without logging in again, and types the order anew since
                // the form's earlier text is not relied on.
                openTheTradeTab(j, margin);
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                typeRestingBuy(j);
            },
    };
}

MoneyRow orderCancel(bool margin) {
    return {
        .reach =
            [margin](SweepJourney& j) {
                toTheTradeTab(j, margin);
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                // The order has to exist before Cancel can be tapped; margin picks the path on
                // which its creation is awaited.
                placeRestingBuy(j, margin ? "lever/order/create" : "order/create");
            },
        .act = [](SweepJourney& j) { j.tap("Cancel"); },
        .refreshes = {margin ? "lever/order/list/new" : "order/list/new"},
        .showsOutcome =
            [](SweepJourney& j) {
                // "No records" needs an empty list, so the order placed in reach must be the only
                // open one.
                EXPECT_TRUE(j.showsSoon("No records")) << "the exchange cancelled it:\n" << j.screen();
                EXPECT_FALSE(j.shows("40000.00")) << j.screen();
            },
        .stays = "the open orders are the trade tab's, which a person never closes",
        .openAnew = [margin](SweepJourney& j) { openTheTradeTab(j, margin); },
    };
}

// Building this table only stores the steps; no journey runs until a row's functions are called.
const MoneyRowsOf kTradeRows{
    {"AppAPIEndPoint.createOrder", orderCreate(false)},
    {"AppAPIEndPoint.cancelOrder", orderCancel(false)},
    {"AppAPIEndPoint.creatLeverOrder", orderCreate(true)},
    {"AppAPIEndPoint.cancelLeverOrder", orderCancel(true)},
};

const UnsentMoneyRowsOf kTradeUnsent{
    {"AppAPIEndPoint.create_overcharge_onekey", "no screen sends the one-key order"},
};

}  // namespace

}  // namespace journey
