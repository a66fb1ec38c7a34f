// The all-orders model against the simulator: what each tab lists under its
// filters, and what the lists show after a cancel that went through, one the
// exchange refused and one whose reply was lost.
#include "swap/orders/EXSwapAllTransactionsVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PlainMoneyAction.hpp"
#include "tests/swap/orders/OrdersSimFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXSwapAllTransactionsVm;
using PriceType = Swap::EXSwapTransactionPriceType;
using OrderKind = Swap::EXSwapMarketOrderType::Kind;

// Works the model without a screen and records each callback, so a test can tell what the model
// announced as well as what it holds.
class AllOrdersVm : public orderssim::OrdersSimFixture {
protected:
    void TearDown() override {
        // The model goes before the simulator it talks to, so nothing of it is left waiting while
        // the base tears down.
        vm.reset();
        OrdersSimFixture::TearDown();
    }
    // A model on the contract, told what it does.
    void open(std::int64_t contract = orderssim::kBtc, int tab = EXSwapAllTransactionsVm::kCurrentTab) {
        // Each call builds a fresh model, so no filter carries over from the case before. Only the
        // list of told rows is emptied here. The counters and messages run on, and a test that
        // needs them from zero resets them.
        vm = EXSwapAllTransactionsVm::create();
        // Set before the model is opened, so the first lists asked for are those of the tab under
        // test.
        vm->tab = tab;
        vm->onRows = [this](int list) { rows.push_back(list); };
        vm->onCleared = [this] { ++cleared; };
        vm->onCancelled = [this] { ++cancelled; };
        vm->onCancelRefused = [this] { ++refused; };
        vm->onSay = [this](const std::string& text) { said.push_back(text); };
        rows.clear();
        vm->open(Swap::EXSwapItemModel{contract, "BTC-USDT"});
        settle();
    }
    // X
    std::vector<std::string> listed() const {
        // One word per row, in the list's order: the side of a closed position or the type of an
        // order. A case can then spell out its whole list, and a wrong order of rows fails too.
        std::vector<std::string> out;
        if (vm->tab == EXSwapAllTransactionsVm::kProfitTab) {
            for (const auto& position : vm->positions) out.push_back(position.orderSide);
            return out;
        }
        const auto& orders =
            vm->tab == EXSwapAllTransactionsVm::kCurrentTab ? vm->currentOrders : vm->historyOrders;
        for (const auto& order : orders) out.push_back(order.type);
        return out;
    }

    std::shared_ptr<EXSwapAllTransactionsVm> vm;
    std::vector<int> rows;
    int cleared = 0, cancelled = 0, refused = 0;
    std::vector<std::string> said;
};

// Two open limit orders, three filled limit orders, two filled
// immediate-or-cancel orders, and one long position closed at the market;
// each filter narrows its own tab.
TEST_F(AllOrdersVm, EachTabListsWhatItsFiltersAllow) {
    // Buys at the higher price fill at once and become history. Those at the lower price stay
    // open.
    const std::string under = priceAt(0.97), over = priceAt(1.001);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(place("BUY", 1, over, "1"));
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(place("BUY", 3, over, "1"));
    // The five filled buys add up to one long position, so a single market close of type 2 ends it
    // and leaves one closed position with side BUY.
    auto closed = awaitCompletion<bool>([](auto done) {
        Swap::EXContractNetwork::closeAllOrder(
            *testsupport::plainMoneyAction("closeAllOrder"), orderssim::kBtc, [done] { done(true); },
            [done](const std::optional<Swap::EXSError>&) { done(false); });
    });
    ASSERT_TRUE(closed.value_or(false));
    // Placed after the close, so these two are still open when the cases run.
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(place("BUY", 1, under, "1"));

    struct Case {
        const char* what;
        int tab;
        PriceType priceType;
        OrderKind orderType;
        Swap::EXSPositionType side;
        std::vector<std::string> listed;
        bool cancelAll;
    };
    const auto all = OrderKind::allTypes;
    const auto anySide = Swap::EXSPositionType::all;
    // The full history runs from newest to oldest: the close with type 2 was last, before it came
    // the two orders of type 3, and first the three of type 1.
    const Case cases[] = {
        {"open orders", 0, PriceType::limit, all, anySide, {"1", "1"}, true},
        {"open plan orders", 0, PriceType::plan, all, anySide, {}, false},
        {"every finished order", 1, PriceType::limit, all, anySide, {"2", "3", "3", "1", "1", "1"}, false},
        {"finished limit orders", 1, PriceType::limit, OrderKind::limited, anySide, {"1", "1", "1"}, false},
        {"finished immediate orders", 1, PriceType::limit, OrderKind::immediateOrCance, anySide, {"3", "3"}, false},
        {"the market close", 1, PriceType::limit, OrderKind::market, anySide, {"2"}, false},
        {"finished plan orders", 1, PriceType::plan, all, anySide, {}, false},
        {"closed positions", 2, PriceType::limit, all, anySide, {"BUY"}, false},
        {"closed longs", 2, PriceType::limit, all, Swap::EXSPositionType::openMore, {"BUY"}, false},
        {"closed shorts", 2, PriceType::limit, all, Swap::EXSPositionType::openEmpty, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening settles with the default filters first, so each choice below is a change made on
        // a list already loaded.
        open(orderssim::kBtc, c.tab);
        // A filter is touched only when the case departs from the default. The cases that leave it
        // alone therefore also check what a new model starts with.
        if (c.priceType != PriceType::limit) vm->choosePriceType(c.priceType);
        if (c.orderType != all) vm->chooseOrderType(Swap::EXSwapMarketOrderType{c.orderType});
        if (c.side != anySide) vm->chooseSide(c.side);
        settle();
        EXPECT_EQ(listed(), c.listed);
        // Only the open orders with rows in them can be cancelled together. The empty plan list
        // and the other tabs offer nothing to cancel.
        EXPECT_EQ(vm->canCancelAll(), c.cancelAll);
        ASSERT_FALSE(rows.empty());
        // Opening and each choice may tell rows of their own, so only the last announcement is
        // held against the tab.
        EXPECT_EQ(rows.back(), c.tab) << "the tab's own rows were told";
        EXPECT_TRUE(vm->pager(c.tab).lastPageKnown()) << "a short page is the last";
    }
}

TEST_F(AllOrdersVm, EveryContractOrNoUserListsNoOrdersAndAsksNothing) {
    // There is an open order to be found, so an empty list below means that it was not asked for.
    ASSERT_TRUE(place("BUY", 1, priceAt(0.97), "1"));
    struct Case {
        const char* what;
        std::int64_t contract;
        bool signedIn;
    };
    // The signed-out case has to come last, because the account is not put back before the test
    // ends.
    const Case cases[] = {{"every contract", -1, true}, {"signed out", orderssim::kBtc, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.signedIn) Swap::EXSwapPlatformSDK::shared().activeAccount.reset();
        const auto asked = api->requestCount("order/current_order_list");
        // Opening a model does not reset this counter, so it is set to zero for each case.
        cleared = 0;
        open(c.contract);
        EXPECT_EQ(api->requestCount("order/current_order_list"), asked);
        // Where nothing can be asked, the model says once that its lists are cleared.
        EXPECT_EQ(cleared, 1);
        EXPECT_TRUE(vm->currentOrders.empty());
        EXPECT_FALSE(vm->canCancelAll());
    }
}

// "Every contract" holds only on the tab it was chosen on: another tab
// lists the last real contract chosen, or every contract when none was.
TEST_F(AllOrdersVm, AnotherTabLeavesEveryContractForTheLastOneChosen) {
    struct Case {
        const char* what;
        std::int64_t opened;
        std::vector<std::int64_t> chosen;
        std::int64_t listed;
    };
    // In the second case, contract 2 and then every contract are chosen, so the history falls back
    // to 2 and not to the one the model was opened on. In the third no real contract was ever
    // chosen, so -1 stays.
    const Case cases[] = {
        {"opened on one", orderssim::kBtc, {-1}, orderssim::kBtc},
        {"another chosen first", orderssim::kBtc, {2, -1}, 2},
        {"opened on every contract", -1, {}, -1},
        {"a real one kept", orderssim::kBtc, {2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.opened);
        for (const auto id : c.chosen) vm->chooseContract(Swap::EXSwapItemModel{id, "chosen"});
        vm->selectTab(EXSwapAllTransactionsVm::kHistoryTab);
        // Read before any reply can arrive, so the contract has to change with the tab itself.
        EXPECT_EQ(vm->contractId(), c.listed);
        EXPECT_EQ(vm->orderType.parmDesc(), "") << "the order type is back to all";
        // The requests set off above are answered before the next case replaces the model.
        settle();
    }
}

// Three open orders each time; the lists are asked again after each cancel
// the exchange took, and after one whose reply was lost.
TEST_F(AllOrdersVm, WhatTheListsShowAfterACancel) {
    // A refused cancel changes nothing at the exchange. With a lost reply the exchange has carried
    // the cancel out and only the answer is missing, which is why those cases end with fewer open
    // orders.
    enum class Fault { none, refused, replyLost };
    struct Case {
        const char* what;
        bool all;
        Fault fault;
        std::size_t openAfter;
        int cancelled, refused;
        bool toldUnknown;
    };
    // A lost reply counts neither as cancelled nor as refused, though the orders are gone. The
    // model cannot tell which it was, so it says something to the user instead.
    const Case cases[] = {
        {"one order", false, Fault::none, 2, 1, 0, false},
        {"every order", true, Fault::none, 0, 1, 0, false},
        {"one order refused", false, Fault::refused, 3, 0, 1, false},
        {"every order refused", true, Fault::refused, 3, 0, 1, false},
        {"one order, reply lost", false, Fault::replyLost, 2, 0, 0, true},
        {"every order, reply lost", true, Fault::replyLost, 0, 0, 0, true},
    };
    const std::string under = priceAt(0.97);
    // Each case first brings the open orders back to three. After one was cancelled 2 are left and
    // one is placed, after a cancel of all three are placed, and after a refusal none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        while (users->openOrderCount(token, orderssim::kBtc) < 3) ASSERT_TRUE(place("BUY", 1, under, "1"));
        open();
        ASSERT_EQ(vm->currentOrders.size(), 3u);
        // Reset after opening, so the checks below count only what the cancel brings about.
        cancelled = refused = 0;
        said.clear();
        // Both faults are set up after the lists have loaded and only for the cancel path, so the
        // requests for lists are answered as usual.
        if (c.fault == Fault::refused) api->forceCode("110", "Order already finished", "order/order_cancel");
        if (c.fault == Fault::replyLost) server.dropReplies(1, "order/order_cancel");
        const auto listsAsked = api->requestCount("order/current_order_list");
        // A copy, since the list is filled again after the cancel and a reference into it would
        // not survive.
        const auto order = vm->currentOrders.front();
        const auto tap = [&] { return c.all ? vm->cancelAll() : vm->cancel(order); };
        ASSERT_TRUE(tap());
        // Nothing turns the run loop between the two taps, so the first cancel is still out. The
        // model turns down the second, for one order as well as for all.
        EXPECT_FALSE(tap()) << "a second tap while the first is out sends nothing";
        settle();
        // Moves the clock on by the longest retry, so an action whose reply was lost has had that
        // time before anything is counted.
        RunLoop::advance(Keelbase::MoneyAction::kLongestRetry);
        settle();
        EXPECT_EQ(users->openOrderCount(token, orderssim::kBtc), c.openAfter);
        EXPECT_EQ(vm->currentOrders.size(), c.openAfter) << "the list shows the exchange's open orders";
        EXPECT_EQ(vm->canCancelAll(), c.openAfter > 0);
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(!said.empty(), c.toldUnknown);
        // After a refusal the lists are not asked for again and still show the three orders, which
        // matches the exchange.
        EXPECT_EQ(api->requestCount("order/current_order_list") > listsAsked, c.fault != Fault::refused);
        EXPECT_FALSE(vm->cancelAction().busy()) << "the action is free once the orders came back";
    }
    // The action was free at the end of the last case, so this refusal comes from the missing id
    // and not from a cancel still out.
    EXPECT_FALSE(vm->cancel(Swap::EXContractOrderModel{})) << "an order without its id is never cancelled";
}

}  // namespace
