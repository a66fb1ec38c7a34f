#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/margin/MarginRoutes.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/margin/EXLeverageHistoryView.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace {

std::string leverParam(const boost::json::value& params, const char* key) {
    const auto* found = params.as_object().if_contains(key);
    return found && found->is_string() ? std::string(found->as_string()) : std::string();
}

}  // namespace

class MarginOrdersJourney : public Journey {
protected:
    // Logged in as the demo account, on the margin tab with the form ready.
    void toTheMarginTab() {
        tap("Assets");
        logInAsDemo();
        ASSERT_FALSE(HasFatalFailure());
        tap("Trade");
        ASSERT_TRUE(showsSoon("Open orders")) << screen();
        tap("Margin");
        ASSERT_TRUE(showsSoon("Risk rate")) << screen();
        ASSERT_TRUE(showsSoon("Buy BTC")) << screen();
        ASSERT_TRUE(waitUntil([&] { return !received("lever/order/list/new").empty(); })) << screen();
    }
    std::shared_ptr<platform::UITextField> field(const std::string& placeholder) {
        return onScreen<platform::UITextField>(
            [&](const platform::UITextField& f) { return f.placeholder() == placeholder; });
    }
    // Replaces what a field holds with `text`.
    void retype(const std::string& placeholder, const std::string& text) {
        auto input = field(placeholder);
        ASSERT_TRUE(input) << placeholder << "\n" << screen();
        tap(*input);
        press({platform::UIKeyboardHIDUsage::keyboardA, platform::UIKeyModifierControl, "a"});
        press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
        type(text);
    }
    // The middle of the topmost text on screen, for rows that take the touch over their titles.
    void tapRowOf(const std::string& text) {
        const auto found = find(text);
        ASSERT_FALSE(found.empty()) << text << "\n" << screen();
        const auto& r = found.front().frame;
        tapAt({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
    }
    // A limit buy from the portrait form; done once the exchange has it.
    void placeLimitBuy(const std::string& price, const std::string& volume) {
        retype("Buy price", price);
        fill("Amount(BTC)", volume);
        settle(1.1);  // the button takes one tap a second
        mark();
        tap("Buy BTC");
        ASSERT_TRUE(waitUntil([&] { return !received("lever/order/create").empty(); }, 5)) << screen();
        ASSERT_EQ(received("lever/order/create").front().code, "0");
        ASSERT_TRUE(waitUntil([&] { return !shows("Order placed"); })) << screen();
    }
    // A market sell from the portrait form; done once the exchange has it.
    void placeMarketSell(const std::string& volume) {
        tap("Sell");
        ASSERT_TRUE(showsSoon("Sell BTC")) << screen();
        tap("Limit");
        ASSERT_TRUE(showsSoon("Market", 2)) << screen();
        tapRowOf("Market");
        settle(0.5);
        fill("Amount(BTC)", volume);
        settle(1.1);
        mark();
        tap("Sell BTC");
        ASSERT_TRUE(waitUntil([&] { return !received("lever/order/create").empty(); }, 5)) << screen();
        ASSERT_EQ(received("lever/order/create").front().code, "0");
        ASSERT_TRUE(waitUntil([&] { return !shows("Order placed"); })) << screen();
    }
    ExchangeSim::Margin::Account account() {
        return exchange().margin().margin().account(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), "btcusdt");
    }
    std::string priceAt(double share) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", exchange().market().lastPrice("btcusdt") * share);
        return text;
    }
};

// On the margin tab a limit buy typed far below the market rests in the
// margin account, goes out once for a second tap while its reply is out, shows in the open orders
// and its cancel takes it off and frees the funds; a market sell then fills
// against the market and pays the margin account.
TEST_F(MarginOrdersJourney, AMarginLimitBuyRestsAndIsCancelledAndAMarketSellFills) {
    toTheMarginTab();
    ASSERT_FALSE(HasFatalFailure());
    const std::string low = priceAt(0.5);
    retype("Buy price", low);
    fill("Amount(BTC)", "0.01");
    settle(1.1);
    // The reply is held back: a second tap while it is out sends nothing
    // (the loading cover takes it).
    exchange().script({.path = "lever/order/create", .delay = 3});
    mark();
    const auto buyAt = find("Buy BTC");
    ASSERT_FALSE(buyAt.empty()) << screen();
    const auto& r = buyAt.front().frame;
    tap("Buy BTC");
    settle(1.5);
    tapAt({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
    ASSERT_TRUE(waitUntil([&] { return !received("lever/order/create").empty(); }, 120)) << screen();
    exchange().resetFaults();
    settle(1);
    const auto created = received("lever/order/create");
    ASSERT_EQ(created.size(), 1u) << "one order for two taps";
    EXPECT_EQ(created.front().code, "0");
    EXPECT_EQ(leverParam(created.front().params, "side"), "BUY");
    EXPECT_EQ(leverParam(created.front().params, "type"), "1");
    EXPECT_EQ(leverParam(created.front().params, "price"), low);
    EXPECT_EQ(leverParam(created.front().params, "volume"), "0.01");
    EXPECT_EQ(leverParam(created.front().params, "symbol"), "btcusdt");
    EXPECT_TRUE(received("order/create").empty()) << "a margin order is not a spot order";
    EXPECT_GT(account().quote.frozen, Keelbase::Decimal());
    ASSERT_TRUE(showsSoon(low)) << "the resting order in the open orders:\n" << screen();

    ASSERT_TRUE(waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return !shows("Order placed"); })) << screen();
    mark();
    tap("Cancel");
    ASSERT_TRUE(waitUntil([&] { return !received("lever/order/cancel").empty(); }, 5)) << screen();
    const auto cancelled = received("lever/order/cancel");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled.front().code, "0");
    EXPECT_FALSE(leverParam(cancelled.front().params, "orderId").empty());
    EXPECT_EQ(leverParam(cancelled.front().params, "symbol"), "btcusdt");
    EXPECT_TRUE(waitUntil([&] { return !shows(low); })) << screen();
    EXPECT_EQ(account().quote.frozen, Keelbase::Decimal());
    ASSERT_TRUE(waitUntil([&] { return !shows("Order cancelled"); })) << screen();

    // A market sell of 0.1 BTC from the 0.5 the account holds.
    const auto before = account();
    placeMarketSell("0.1");
    ASSERT_FALSE(HasFatalFailure());
    const auto sold = received("lever/order/create");
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(leverParam(sold.front().params, "side"), "SELL");
    EXPECT_EQ(leverParam(sold.front().params, "type"), "2");
    const auto after = account();
    EXPECT_EQ(after.base.available, before.base.available.subtract(Keelbase::Decimal::parse("0.1")));
    EXPECT_GT(after.quote.available, before.quote.available);
    settle(1);
}

// From the margin tab's all-orders button a person filters the margin
// orders: a side on the open orders, carried to the history, whose filled
// order opens its fills; another pair from the pair sheet then reloads both
// lists for that pair, with none of the old pair's rows left.
TEST_F(MarginOrdersJourney, TheMarginOrdersScreenFiltersBothListsAndOpensAFilledOrder) {
    toTheMarginTab();
    ASSERT_FALSE(HasFatalFailure());
    // Sold first: the market sell would take the resting buy.
    placeMarketSell("0.1");
    ASSERT_FALSE(HasFatalFailure());
    tap("Buy");
    tap("Market");
    tapRowOf("Limit");
    const std::string low = priceAt(0.5);
    placeLimitBuy(low, "0.01");
    ASSERT_FALSE(HasFatalFailure());

    auto header = onScreen<Tradehall::EXTransactionEntrustView>();
    ASSERT_TRUE(header) << screen();
    mark();
    tap(*header->allEntrustBtn);
    ASSERT_TRUE(showsSoon("Order history")) << screen();
    ASSERT_TRUE(showsSoon(low)) << "the resting buy on the open orders:\n" << screen();
    EXPECT_TRUE(shows("Buy/Sell")) << screen();
    EXPECT_FALSE(shows("All states")) << "the status filter is the history's:\n" << screen();
    const auto opened = received("lever/order/list/new");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(leverParam(opened.back().params, "isShowCanceled"), "1");
    EXPECT_EQ(leverParam(opened.back().params, "symbol"), "btcusdt");
    EXPECT_FALSE(opened.back().params.as_object().contains("status"));
    // The history loaded with the screen, hidden.
    ASSERT_FALSE(received("lever/order/history").empty());

    mark();
    tap("Buy/Sell");
    ASSERT_TRUE(showsSoon("Sell", 2)) << screen();
    tapRowOf("Sell");
    ASSERT_TRUE(waitUntil([&] { return !received("lever/order/list/new").empty(); }, 5)) << screen();
    EXPECT_EQ(leverParam(received("lever/order/list/new").back().params, "side"), "SELL");
    EXPECT_TRUE(waitUntil([&] { return !shows(low); })) << "only sells are listed:\n" << screen();

    mark();
    tap("Order history");
    ASSERT_TRUE(waitUntil([&] { return !received("lever/order/history").empty(); }, 5)) << screen();
    const auto asked = received("lever/order/history").back().params;
    EXPECT_EQ(leverParam(asked, "side"), "SELL");
    EXPECT_EQ(leverParam(asked, "page"), "1");
    EXPECT_EQ(leverParam(asked, "symbol"), "btcusdt");
    ASSERT_TRUE(showsSoon("All states")) << screen();
    ASSERT_TRUE(showsSoon("Market", 5)) << "the market sell's price box:\n" << screen();
    auto row = onScreen<Tradehall::EXLeverageHistoryTC>();
    ASSERT_TRUE(row) << screen();
    EXPECT_EQ(row->buytypeLabel->text(), "Sell");
    EXPECT_EQ(row->typeLabel->text(), "Filled");
    auto list = onScreen<Tradehall::EXLeverageHistoryView>();
    ASSERT_TRUE(list && list->tableViewRowDatas.size() == 1u) << screen();
    const std::string soldId = list->tableViewRowDatas.front().id;

    mark();
    tap(*row);
    ASSERT_TRUE(waitUntil([&] { return !received("lever/trade/list_by_order").empty(); }, 5)) << screen();
    const auto fills = received("lever/trade/list_by_order").front();
    EXPECT_EQ(fills.code, "0");
    EXPECT_EQ(leverParam(fills.params, "order_id"), soldId);
    EXPECT_EQ(leverParam(fills.params, "symbol"), "btcusdt");
    settle(1);
    back();
    ASSERT_TRUE(showsSoon("All states")) << screen();

    // Another pair from the pair sheet: the history asks for it by its
    // symbol from page 1, and nothing of BTC/USDT stays.
    mark();
    tap("BTC/USDT");
    ASSERT_TRUE(showsSoon("Trading pair", 2)) << screen();
    settle(1);
    fill("Enter a coin", "eth");
    tap("All");
    ASSERT_TRUE(showsSoon("USDT", 2)) << screen();
    settle(0.5);
    tapRowOf("USDT");
    settle(0.5);
    tap("Confirm");
    ASSERT_TRUE(showsSoon("ETH/USDT", 2)) << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("lever/order/history").empty(); }, 5)) << screen();
    EXPECT_EQ(leverParam(received("lever/order/history").back().params, "symbol"), "ethusdt");
    EXPECT_EQ(leverParam(received("lever/order/history").back().params, "page"), "1");
    EXPECT_TRUE(waitUntil([&] { return !onScreen<Tradehall::EXLeverageHistoryTC>(); })) << screen();
    // Back on the open orders, the sell filter and the new pair go along.
    mark();
    tap("Open orders");
    ASSERT_TRUE(waitUntil([&] { return !received("lever/order/list/new").empty(); }, 5)) << screen();
    EXPECT_EQ(leverParam(received("lever/order/list/new").back().params, "symbol"), "ethusdt");
    EXPECT_EQ(leverParam(received("lever/order/list/new").back().params, "side"), "SELL");
    settle(1);
}

// On the borrow screen a person picks another margin pair through the pair
// search: the typed key narrows the list to pairs whose name holds it, and
// the chosen pair becomes the screen's, whose account is then asked for.
TEST_F(MarginOrdersJourney, ThePairSearchChangesTheBorrowScreensPair) {
    std::string other;
    for (const auto& [symbol, quote] : exchange().catalogue().pairQuotes())
        if (quote.lever && symbol != "btcusdt" && quote.quote == "USDT" && other.empty())
            other = quote.base + "/" + quote.quote;
    ASSERT_FALSE(other.empty()) << "the catalogue has a second margin pair";
    toTheMarginTab();
    ASSERT_FALSE(HasFatalFailure());
    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    tap(*panel->borrowBtn);
    ASSERT_TRUE(showsSoon("BTC/USDT Margin account", 5)) << screen();

    // The row takes the touch over its title.
    tapRowOf("BTC/USDT Margin account");
    ASSERT_TRUE(showsFieldSoon("Search")) << screen();
    ASSERT_TRUE(showsSoon("BTC/USDT", 5)) << screen();
    std::string key = other.substr(0, other.find('/'));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    fill("Search", key);
    settle(0.5);
    ASSERT_TRUE(showsSoon(other, 2)) << screen();
    EXPECT_FALSE(shows("BTC/USDT")) << "only pairs whose name holds " << key << ":\n" << screen();
    mark();
    tap(other);
    ASSERT_TRUE(showsSoon(other + " Margin account", 5)) << screen();
    EXPECT_FALSE(shows("Search")) << "the search leaves once a pair is chosen:\n" << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/symbol/balance").empty(); }, 5)) << screen();
    std::string symbol = other;
    std::erase(symbol, '/');
    EXPECT_EQ(leverParam(received("lever/finance/symbol/balance").back().params, "symbol"), symbol);
    settle(1);
}

}  // namespace journey
