// The order detail screen: its sections, the attached take-profit and
// stop-loss cards, the total fee of the fills, and against the simulator an
// order filled in lots.
#include <gtest/gtest.h>

#include "swap/models/EXContractInfoRecords.hpp"
#include "swap/orders/EXSwapDetailTransactionVC.hpp"
#include "swap/orders/EXSwapLimitOrderDetailCell.hpp"
#include "tests/swap/orders/OrdersSimFixture.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXContractTradeDetailItem;
using Swap::EXHistoryDetailSectionType;
using Swap::EXSwapDetailTransactionVC;

// Sets only the fee and the number of decimals it counts to, which is what the total is made from.
EXContractTradeDetailItem fill(const char* fee, long long precision) {
    EXContractTradeDetailItem item;
    item.fee = fee;
    item.feeCoinPrecision = precision;
    return item;
}

TEST(EXSwapDetailTransactionVCFees, TheTotalIsExactAndCutOnce) {
    struct Case {
        std::vector<EXContractTradeDetailItem> fills;
        std::string total;
    };
    // The sum is made first and cut afterwards: 0.006 + 0.006 = 0.012, which at two decimals gives
    // 0.01. In the last case the larger precision of 3 keeps 0.625 whole, where 1 would lose
    // digits. Zeros at the end are dropped, and no fills at all also give "0".
    const Case cases[] = {
        {{fill("0.001", 4), fill("0.0025", 4)}, "0.0035"},
        // Cut after each fill this would be 0.
        {{fill("0.006", 2), fill("0.006", 2)}, "0.01"},
        // An empty fee adds nothing; it does not start the sum again.
        {{fill("0.5", 2), fill("", 2), fill("0.25", 2)}, "0.75"},
        {{fill("0.00000000", 8)}, "0"},
        {{}, "0"},
        // The finest precision among the fills counts.
        {{fill("0.125", 3), fill("0.5", 1)}, "0.625"},
    };
    for (const auto& c : cases) EXPECT_EQ(Swap::EXSwapOrderFillsVm::totalFee(c.fills), c.total);
}

class OrderDetailScreen : public swapui::SwapUIFixture {};

TEST_F(OrderDetailScreen, AttachedOrdersAddTheirSectionWithOneCardEach) {
    auto screen = EXSwapDetailTransactionVC::create();
    // An order left as built has no take-profit or stop-loss attached, so only the two standing
    // sections are expected.
    Swap::EXContractOrderModel order;
    screen->orderModel = order;
    EXPECT_FALSE(screen->shouldShowStopPL());
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->sections,
              (std::vector{EXHistoryDetailSectionType::orderDetail, EXHistoryDetailSectionType::feelist}));
    // No memo, no strip; no account, no request: the empty fill row.
    EXPECT_FALSE(screen->contentTableView()->tableHeaderView());
    // Without attached orders, section 1 is the fill list. Its one row stands in for the missing
    // fills and is taller than a real fill's row, 180 against 127.
    EXPECT_EQ(screen->contentTableView()->numberOfRowsInSection(1), 1);
    EXPECT_EQ(*screen->heightForRowAtIndexPath(*screen->contentTableView(), platform::NSIndexPath::indexPathForRow(0, 1)), 180);
    EXPECT_EQ(*screen->heightForFooterInSection(*screen->contentTableView(), 1), 0);

    // Only the stop-loss has a trigger, so one card is expected. Its price of "0" is shown as the
    // word Market, and the true status as In force.
    order.otoOrder.stopLossTrigger = "25000";
    order.otoOrder.stopLossPrice = "0";
    order.otoOrder.stopLossStatus = true;
    order.memoDisplay = "Placed by the system";
    // A new screen is built and given its order before loading, because the first one has already
    // laid out its sections.
    auto second = EXSwapDetailTransactionVC::create();
    second->orderModel = order;
    second->loadViewIfNeeded();
    ASSERT_EQ(second->sections.size(), 3u);
    ASSERT_EQ(second->protiftAndLossData.size(), 1u);
    const auto& card = second->protiftAndLossData.front();
    EXPECT_EQ(card.leftTop, "Stop loss");
    EXPECT_EQ(card.leftBottom, "25000");
    EXPECT_EQ(card.middleTop, "Stop-loss price");
    EXPECT_EQ(card.middleBottom, "Market");
    EXPECT_EQ(card.rightBottom, "In force");
    EXPECT_TRUE(card.available);
    // The memo alone brings up the strip above the table, which the first screen did not have.
    EXPECT_EQ(second->contentTableView()->tableHeaderView()->frame().size.height, 36);
}

// The test in the namespace below uses this same class. GoogleTest wants all tests of one suite
// name to share one fixture class, so a second one with this name would fail there.
class OrderDetailAgainstSimulator : public orderssim::OrdersSimFixture {};

TEST_F(OrderDetailAgainstSimulator, AnOrderFilledInLotsShowsEveryFillAndTheirTotalFee) {
    ASSERT_TRUE(users->setFillLot(orderssim::kBtc, "2"));
    // Bought at the simulator's current price, the 5 fill at once, in lots of 2, 2 and 1.
    ASSERT_TRUE(place("BUY", 1, users->price(orderssim::kBtc), "5"));
    const auto orders = history();
    ASSERT_EQ(orders.size(), 1u);
    const auto order = orders.front();
    // The fills are also fetched apart from the screen, so the expected total does not come from
    // the screen being tested.
    auto fills = await<std::vector<EXContractTradeDetailItem>>([&](auto success, auto failure) {
        Swap::EXContractNetwork::queryTradeDetailList(orderssim::kBtc, order.oid, success, failure);
    });
    ASSERT_TRUE(fills.value);
    ASSERT_EQ(fills.value->size(), 3u);

    auto screen = EXSwapDetailTransactionVC::create();
    screen->itemMdoel = Swap::EXSwapItemModel{orderssim::kBtc, "BTC-USDT"};
    screen->orderModel = order;
    navigation->pushViewController(screen, false);
    settle();
    const auto& table = screen->contentTableView();
    ASSERT_EQ(table->numberOfRowsInSection(1), 3);
    EXPECT_EQ(*screen->heightForRowAtIndexPath(*table, platform::NSIndexPath::indexPathForRow(0, 1)), 127);
    const auto total = Swap::EXSwapOrderFillsVm::totalFee(*fills.value);
    // A screen without fills would total "0" as well, so this makes the comparisons below mean
    // something.
    EXPECT_NE(total, "0");
    // The total is kept on the screen itself, while the order record it was given stays as it
    // came.
    EXPECT_EQ(screen->feeValue, total);
    auto header = std::dynamic_pointer_cast<Swap::EXSwapLimitOrderDetailCell>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->mainView->withDrawView->rightLabel()->text(), total);
    // The record the list holds keeps its own fee.
    EXPECT_EQ(screen->orderModel->feeValue, order.feeValue);
}

}  // namespace

namespace orderfillsvm {

using platform::RunLoop;

// The fills' model asks only with an account, a contract and an order, and
// then holds the exchange's fills and their total fee.
TEST_F(OrderDetailAgainstSimulator, TheFillsModelAsksOnlyForAnOrderAndHoldsItsFillsAndFee) {
    ASSERT_TRUE(users->setFillLot(orderssim::kBtc, "2"));
    ASSERT_TRUE(place("BUY", 1, users->price(orderssim::kBtc), "5"));
    const auto orders = history();
    ASSERT_EQ(orders.size(), 1u);
    const auto oid = orders.front().oid;
    struct Case {
        const char* what;
        std::int64_t contract;
        std::int64_t order;
        bool asks;
        std::size_t fills;
    };
    // An id of 0 counts as missing. The first two cases each lack one of the two ids, and the
    // third has both.
    const Case cases[] = {
        {"no contract", 0, oid, false, 0},
        {"no order", orderssim::kBtc, 0, false, 0},
        {"the order", orderssim::kBtc, oid, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto vm = Swap::EXSwapOrderFillsVm::create();
        int came = 0;
        vm->onFills = [&] { ++came; };
        // The result says whether a request went out, so the caller knows if an answer is to be
        // expected.
        EXPECT_EQ(vm->load(c.contract, c.order), c.asks);
        if (c.asks) {
            ASSERT_TRUE(RunLoop::runUntil([&] { return came == 1; }, testsupport::kWait));
        }
        // Runs for the cases that ask nothing too, so a reply that should not exist would still
        // show up in the fills.
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(vm->fills.size(), c.fills);
        // A model that never asked keeps an empty fee. That is different from "0", which is the
        // total of an empty list.
        EXPECT_EQ(vm->feeValue, c.asks ? Swap::EXSwapOrderFillsVm::totalFee(vm->fills) : std::string());
        if (c.asks) {
            EXPECT_NE(vm->feeValue, "0");
        }
    }
}

}  // namespace orderfillsvm
