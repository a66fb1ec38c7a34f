#include <cmath>
#include <string>

#include "keelbase/ui/misc/EXPopover.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orderentry/EXOrderTypeShowAlert.hpp"
#include "swap/positions/EXSChangeLevelSheet.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/trading/EXContractNewSectionHeaderView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"

namespace journey {

namespace {

using contract::number;
using contract::priceBelow;

std::string param(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* value = request.params.as_object().if_contains(key);
    if (!value) return "(none)";
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_int64()) return std::to_string(value->as_int64());
    if (value->is_bool()) return value->as_bool() ? "true" : "false";
    return "(not text)";
}

}  // namespace

// A trader's whole round on the contracts tab, reached from the root: the
// leverage set through its sheet, a resting limit order, a market order that
// opens a position whose return follows the price, and that position closed.
// Prices are read from the screen, never assumed.
class ContractTradingJourney : public ContractJourney {
protected:
    std::shared_ptr<Swap::EXContractMakeOrderView> form() const { return contract::form(*this); }
    void chooseOrderType(const std::string& type) { contract::chooseOrderType(*this, type); }
    void scrollToTheLists() { contract::scrollToTheLists(*this); }
    std::shared_ptr<Swap::EXSwapPositionCell> positionRow() const { return contract::positionRow(*this); }
    void replacePrice(const std::string& price) { contract::replacePrice(*this, price); }
};

TEST_F(ContractTradingJourney, TradesAContractFromTheRoot) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());

    // The leverage, five steps up through its sheet.
    mark();
    tap("20X");
    ASSERT_TRUE(showsSoon("Adjust leverage")) << screen();
    auto sheet = onScreen<Swap::EXSChangeLevelSheet>();
    ASSERT_TRUE(sheet);
    for (int i = 0; i < 5; ++i) tap(*sheet->leverageInput->plusBtn());
    EXPECT_EQ(sheet->leverageInput->input()->text(), "25");
    tap("Confirm");
    ASSERT_TRUE(showsSoon("25X")) << screen();
    const auto levers = received("user/level_edit");
    ASSERT_EQ(levers.size(), 1u);
    EXPECT_EQ(param(levers[0], "nowLevel"), "25");
    EXPECT_EQ(levers[0].code, "0");

    // A tap on the type's words opens the menu whichever type they name, at
    // one place; only the information button beside them explains the types.
    chooseOrderType("Limit order");
    ASSERT_FALSE(HasFatalFailure());
    const auto words = frameOnScreen(*form()->orderTypeBtn->titleLabel);
    const platform::CGPoint onTheWords{words.origin.x + 6, words.midY()};
    for (const char* type : {"Market order", "Limit order"}) {
        SCOPED_TRACE(type);
        tapAt(onTheWords);
        EXPECT_TRUE(waitUntil([&] { return onScreen<Keelbase::EXPopover>() != nullptr; }, 2)) << screen();
        EXPECT_FALSE(onScreen<Swap::EXOrderTypeShowAlert>()) << "the words explain instead of offering\n" << screen();
        back();
        settle(1);
        chooseOrderType(type);
        ASSERT_FALSE(HasFatalFailure());
    }
    tap(*form()->orderTypeBtn->indicatorBtn());
    EXPECT_TRUE(waitUntil([&] { return onScreen<Swap::EXOrderTypeShowAlert>() != nullptr; }, 2)) << screen();
    back();
    settle(1);

    // A limit buy below the last price rests as an open order.
    auto priceInput = form()->priceTextField->input();
    const std::string lastPrice = priceInput->text();
    ASSERT_GT(number(lastPrice), 0) << "the form takes the last price: " << screen();
    const std::string limitPrice = priceBelow(lastPrice, 0.95);
    tap(*priceInput);
    press({platform::UIKeyboardHIDUsage::keyboardEnd, 0, {}});
    for (std::size_t i = 0; i < lastPrice.size(); ++i)
        press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    type(limitPrice);
    fill("Quantity", "1");
    mark();
    tap("Long");
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    EXPECT_TRUE(shows(limitPrice + " USDT")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Open orders (1)")) << screen();
    auto orders = received("order/order_create");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(param(orders[0], "side"), "BUY");
    EXPECT_EQ(param(orders[0], "open"), "OPEN");
    EXPECT_EQ(param(orders[0], "type"), "1");
    EXPECT_EQ(param(orders[0], "price"), limitPrice);
    EXPECT_EQ(param(orders[0], "volume"), "1000");  // 1 BTC in contracts of 0.001 BTC
    EXPECT_EQ(param(orders[0], "leverageLevel"), "25");
    EXPECT_EQ(orders[0].code, "0");

    // A market buy for 500 USDT opens a position.
    chooseOrderType("Market order");
    ASSERT_FALSE(HasFatalFailure());
    fill("Amount(USDT)", "500");
    mark();
    tap("Long");
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Positions (1)")) << screen();
    orders = received("order/order_create");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(param(orders[0], "side"), "BUY");
    EXPECT_EQ(param(orders[0], "type"), "2");
    EXPECT_EQ(param(orders[0], "price"), "0");
    EXPECT_EQ(param(orders[0], "volume"), "500");
    EXPECT_EQ(orders[0].code, "0");

    // The position's return follows the mark price it shows.
    scrollToTheLists();
    tap("Positions (1)");
    ASSERT_TRUE(waitUntil([&] { return positionRow() != nullptr; })) << screen();
    auto row = positionRow();
    const auto figure = [&](const std::shared_ptr<Swap::SLSwapVerDetailView>& view) {
        return number(view->bottomLabel()->text());
    };
    const double average = figure(row->openAverageView);
    const double held = number(row->holdingVolumeView->bottomLabel()->text());
    const double margin = figure(row->depositView);
    ASSERT_GT(average, 0) << screen();
    ASSERT_GT(held, 0) << screen();
    ASSERT_GT(margin, 0) << screen();
    const std::string firstMark = row->targetPriceView->bottomLabel()->text();
    const std::string firstRate = row->PLNRate->bottomLabel()->text();
    ASSERT_TRUE(waitUntil([&] { return row->targetPriceView->bottomLabel()->text() != firstMark; }, 30))
        << "the mark price never moved: " << screen();
    settle(1);
    const double markNow = figure(row->targetPriceView);
    const double expectedRate = (markNow - average) * held / margin * 100;
    EXPECT_NEAR(figure(row->PLNRate), expectedRate, 0.02 + std::abs(expectedRate) * 0.01)
        << "mark " << markNow << ", average " << average << ": " << screen();
    EXPECT_NE(row->PLNRate->bottomLabel()->text(), firstRate) << screen();

    // Closed at the market: the whole position goes, and the list says so.
    mark();
    tap("Close");
    ASSERT_TRUE(showsSoon("Close position")) << screen();
    tap("Market");
    tap("Close position");
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Positions (0)")) << screen();
    EXPECT_TRUE(showsSoon("No records yet")) << screen();
    const auto closes = received("order/order_create");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(param(closes[0], "open"), "CLOSE");
    EXPECT_EQ(param(closes[0], "side"), "SELL");
    EXPECT_EQ(param(closes[0], "type"), "2");
    EXPECT_EQ(number(param(closes[0], "volume")), std::round(held * 1000));
    EXPECT_EQ(closes[0].code, "0");
}

// The exchange takes a limit order and the connection breaks before its
// reply: the screen says the outcome is unknown, keeps the typed price and
// quantity, asks for the orders, plan orders and positions again and sends
// no order until they have answered; then the open orders show the one the
// exchange took, and the next order goes out.
TEST_F(ContractTradingJourney, AContractOrderWhoseReplyIsLostShowsWhatTheExchangeDid) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());

    chooseOrderType("Limit order");
    ASSERT_FALSE(HasFatalFailure());
    const std::string lastPrice = form()->priceTextField->input()->text();
    ASSERT_GT(number(lastPrice), 0) << screen();
    const std::string limitPrice = priceBelow(lastPrice, 0.95);
    replacePrice(limitPrice);
    fill("Quantity", "1");
    const auto quantity =
        onScreen<platform::UITextField>([](const platform::UITextField& f) { return f.placeholder() == "Quantity"; });
    ASSERT_TRUE(quantity) << screen();

    exchange().script({.path = "order/order_create", .dropReply = true});
    // The open orders' replies are held, so a tap can come before they answer.
    exchange().script({.path = "order/current_order_list", .delay = 20});
    mark();
    tap("Long");
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText)) << screen();
    const auto placed = received("order/order_create");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].code, "0") << "the exchange took it";
    EXPECT_EQ(param(placed[0], "price"), limitPrice);
    EXPECT_EQ(form()->priceTextField->input()->text(), limitPrice);
    EXPECT_EQ(quantity->text(), "1");

    // Before the refresh has answered, long and its confirmation send nothing.
    ASSERT_TRUE(waitUntil([&] { return !shows(kOutcomeUnknownText); })) << screen();
    tap("Long");
    if (showsSoon("Confirm", 2)) tap("Confirm");
    settle(0.5);
    EXPECT_EQ(received("order/order_create").size(), 1u) << "a second order went out before the refresh answered";

    // The refresh reached the exchange, and the lists show what it did.
    ASSERT_TRUE(waitUntil([&] { return !received("order/current_order_list").empty(); }, 120)) << screen();
    EXPECT_FALSE(received("position/close_or_open_position").empty()) << "the positions were not asked for";
    EXPECT_FALSE(received("position/get_assets_list").empty()) << "the account was not asked for";
    exchange().resetFaults();
    EXPECT_TRUE(showsSoon("Open orders (1)")) << screen();
    EXPECT_EQ(form()->priceTextField->input()->text(), limitPrice);
    EXPECT_EQ(quantity->text(), "1");

    // And the next order goes out.
    mark();
    tap("Long");
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Open orders (2)")) << screen();
    const auto next = received("order/order_create");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].code, "0");
}

// Every open order of the contract cancelled at once from the order
// history: one cancel without an order id, and the lists empty.
TEST_F(ContractTradingJourney, CancelsAllOpenOrdersOfTheContract) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());

    chooseOrderType("Limit order");
    ASSERT_FALSE(HasFatalFailure());
    const std::string lastPrice = form()->priceTextField->input()->text();
    ASSERT_GT(number(lastPrice), 0) << screen();
    mark();
    for (const double share : {0.95, 0.9}) {
        replacePrice(priceBelow(lastPrice, share));
        fill("Quantity", "1");
        tap("Long");
        ASSERT_TRUE(showsSoon("Confirm")) << screen();
        tap("Confirm");
        settle(1);
    }
    ASSERT_TRUE(showsSoon("Open orders (2)")) << screen();
    const auto placed = received("order/order_create");
    ASSERT_EQ(placed.size(), 2u);
    const std::string contractId = param(placed[0], "contractId");

    scrollToTheLists();
    auto header = onScreen<Swap::EXContractNewSectionHeaderView>();
    ASSERT_TRUE(header) << screen();
    tap(*header->allTransactionButton());
    ASSERT_TRUE(showsSoon("Cancel all")) << screen();
    mark();
    tap("Cancel all");
    ASSERT_TRUE(showsSoon("Cancel all orders of this contract?")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Order cancelled")) << screen();
    const auto cancels = received("order/order_cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(param(cancels[0], "contractId"), contractId);
    EXPECT_EQ(param(cancels[0], "isConditionOrder"), "false");
    EXPECT_EQ(param(cancels[0], "orderId"), "(none)");
    EXPECT_EQ(cancels[0].code, "0");
    EXPECT_TRUE(received("order/order_cancel_all").empty());
    EXPECT_TRUE(waitUntil([&] { return !shows("Cancel all"); })) << "nothing left to cancel: " << screen();

    back();
    EXPECT_TRUE(showsSoon("Open orders (0)")) << screen();
}

}  // namespace journey
