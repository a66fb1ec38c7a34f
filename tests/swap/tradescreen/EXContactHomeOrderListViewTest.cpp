// The trading page's lists: rows and heights by kind, which view-model
// events redraw which page, and the checks and orders of a close.
#include "swap/tradescreen/EXContactHomeOrderListView.hpp"
#include "swap/tradescreen/EXPositionCloseVm.hpp"

#include <gtest/gtest.h>

#include <map>

#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/orders/EXSwapPlanTransactionCell.hpp"
#include "swap/positions/EXSClosePositionSheet.hpp"
#include "swap/positions/EXSPositionShowAllView.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace homelists {

using Kind = Swap::EXContractEvent::Kind;
using PriceType = Swap::EXSwapTransactionPriceType;
using platform::RunLoop;

// The pid is 70 plus the contract, so contract 1 gives 71, the number the close order is checked
// against further down.
Swap::EXSwapPositionModel position(std::int64_t contract, Swap::BTPositionType side, const std::string& volume = "5") {
    Swap::EXSwapPositionModel p;
    p.instrument_id = contract;
    p.side = side;
    p.pid = 70 + contract;
    p.canCloseVolume = volume;
    p.leverageLevel = "20";
    p.position_type = 1;
    return p;
}

// A half-filled order on contract 1: 5 of 10 done. The id is what tells two of them apart.
Swap::EXContractOrderModel order(std::int64_t id) {
    Swap::EXContractOrderModel o;
    o.instrument_id = 1;
    o.oid = id;
    o.qty = "10";
    o.cum_qty = "5";
    o.px = "100";
    return o;
}

// Holds one view model for all the lists of a test, so a single event reaches each list that was
// given the model, and the reload counts show which of them reacted.
class HomeOrderLists : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        vm = Swap::EXContractHomeViewModel::create();
    }
    // The lists go before the model they were created with, and both before the base fixture takes
    // down its window.
    void TearDown() override {
        lists.clear();
        vm.reset();
        SwapUIFixture::TearDown();
    }
    // Puts a list of the given kind into the window and starts counting its reloads. With
    // `withModel` false the view gets a null model, which it must bear.
    std::shared_ptr<Swap::EXContactHomeOrderListView> list(PriceType kind, bool withModel = true) {
        auto view = Swap::EXContactHomeOrderListView::create(withModel ? vm : nullptr);
        view->transactionPriceType = kind;
        view->setFrame({0, 0, 375, 600});
        window->rootViewController()->view()->addSubview(view);
        lists.push_back(view);
        // A std::map does not move its nodes on insertion, so this pointer stays valid as more
        // lists are added. The key is the view's address, and `lists` keeps the view alive so that
        // no later view can take the same address.
        auto* counter = &reloadCounts[view.get()];
        view->tableView()->addReloadObserver([counter] { ++*counter; });
        return view;
    }
    static void show(Swap::EXContactHomeOrderListView& view) {
        view.listWillAppear();
        RunLoop::runPending();
    }
    int reloads(Swap::EXContactHomeOrderListView& view) { return reloadCounts[&view]; }
    // Moves the clock on by 1.2 seconds so that a pending message can appear, then reads its text.
    // No message gives an empty string.
    std::string drop() {
        RunLoop::advance(1.2);
        auto hud = progresshud::ProgressHUD::HUDForView(window->rootViewController()->view());
        return hud ? hud->label()->text() : std::string();
    }

    std::shared_ptr<Swap::EXContractHomeViewModel> vm;
    std::vector<std::shared_ptr<Swap::EXContactHomeOrderListView>> lists;
    std::map<const platform::UIView*, int> reloadCounts;
};

TEST_F(HomeOrderLists, RowsAndHeightsFollowTheKindAndTheData) {
    struct Case {
        PriceType kind;
        int items;  // -1: no view model
        int rows;
        double height;
        bool emptyCell;
    };
    // An empty list still has one row, the 160-high empty cell. Without a model there is also one
    // row but not the empty cell, and its height is 292 for positions and 160 for the other two
    // kinds.
    const Case cases[] = {
        {PriceType::position, 0, 1, 160, true},   {PriceType::position, 2, 2, 292, false},
        {PriceType::position, -1, 1, 292, false}, {PriceType::limit, 0, 1, 160, true},
        {PriceType::limit, 4, 4, 158, false},     {PriceType::limit, -1, 1, 160, false},
        {PriceType::plan, 0, 1, 160, true},       {PriceType::plan, 3, 3, 185, false},
        {PriceType::plan, -1, 1, 160, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " with " << c.items);
        // The model is shared by the cases, so rows from the one before must go first. With -1
        // items the loop below does not run either.
        vm->positionDatas.clear();
        vm->currentEntrustmentData.clear();
        vm->planEntrustmentData.clear();
        for (int i = 0; i < c.items; ++i) {
            vm->positionDatas.push_back(position(1 + i, Swap::BTPositionType::openMore));
            vm->currentEntrustmentData.push_back(order(100 + i));
            vm->planEntrustmentData.push_back(order(200 + i));
        }
        auto view = list(c.kind, c.items >= 0);
        auto& table = *view->tableView();
        EXPECT_EQ(view->numberOfRowsInSection(table, 0), c.rows);
        const auto first = platform::NSIndexPath::indexPathForRow(0, 0);
        EXPECT_EQ(view->heightForRowAtIndexPath(table, first), c.height);
        // The cell is asked for even without a model, so the view has to return one there without
        // reading any data.
        const auto cell = view->cellForRowAtIndexPath(table, first);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<Swap::EXSTransactionEmptyTC>(cell)), c.emptyCell);
        if (c.kind == PriceType::position && c.items > 0) {
            EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSwapPositionCell>(cell));
        }
        if (c.kind == PriceType::position) {
            const auto header = view->viewForHeaderInSection(table, 0);
            EXPECT_EQ(header, view->showAllView());
            // Covers both 0 items and the missing model (-1): in either case there is nothing to
            // close.
            EXPECT_EQ(view->showAllView()->allCloseButton->isHidden(), c.items <= 0) << "close-all needs positions";
        }
        if (c.kind == PriceType::limit && c.items > 0) {
            EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSwapCurrentOrderTableViewCell>(cell));
        }
        if (c.kind == PriceType::plan && c.items > 0) {
            auto plan = std::dynamic_pointer_cast<Swap::EXSwapPlanTransactionCell>(cell);
            ASSERT_TRUE(plan);
            EXPECT_EQ(plan->transactionType(), Swap::EXSwapTransactionType::current);
        }
        EXPECT_EQ(view->heightForHeaderInSection(table, 0), c.kind == PriceType::position ? 48 : 0);
    }
}

TEST_F(HomeOrderLists, EventsRedrawOnlyTheShowingPageOfTheirKind) {
    auto positions = list(PriceType::position);
    auto current = list(PriceType::limit);
    auto plans = list(PriceType::plan);
    vm->currentEntrustmentData = {order(1)};
    // Hidden pages drop the events.
    const int hidden = reloads(*current);
    vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(Kind::currentEntrustmentData));
    EXPECT_EQ(reloads(*current), hidden);

    for (auto* view : {positions.get(), current.get(), plans.get()}) show(*view);
    // Showing a page redraws it: the new order is listed.
    EXPECT_EQ(current->tableView()->numberOfRowsInSection(0), 1);
    // A null `redrawn` matches no view, so each of the three lists is then expected to stay as it
    // is. That is the case for depth data.
    struct Route {
        Kind kind;
        Swap::EXContactHomeOrderListView* redrawn;
    };
    for (const Route& r :
         {Route{Kind::positionData, positions.get()}, Route{Kind::currentEntrustmentData, current.get()},
          Route{Kind::planEntrustmentData, plans.get()}, Route{Kind::depthData, nullptr}}) {
        SCOPED_TRACE(std::string(Swap::eventName(r.kind)));
        std::vector<int> before;
        // Showing the pages has added to the counts, so each event is judged by the difference it
        // makes.
        for (auto* view : {positions.get(), current.get(), plans.get()}) before.push_back(reloads(*view));
        vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(r.kind));
        // `i` walks through `before` in the order it was filled; both loops must name the views in
        // the same order.
        int i = 0;
        for (auto* view : {positions.get(), current.get(), plans.get()})
            EXPECT_EQ(reloads(*view) - before[i++], view == r.redrawn ? 1 : 0);
    }

    current->listDidDisappear();
    EXPECT_FALSE(current->isShowing);
}

TEST_F(HomeOrderLists, AnOpenSheetTakesTheFreshPositionOfTheSameContractAndSide) {
    auto view = list(PriceType::position);
    show(*view);
    // The long position is not in the model's list yet. The sheet is opened from this copy alone,
    // with a volume of 5.
    auto longOne = position(1, Swap::BTPositionType::openMore, "5");
    view->normalClosePosition(longOne);
    auto sheet = std::dynamic_pointer_cast<Swap::EXSClosePositionSheet>(view->closeAlert);
    ASSERT_TRUE(sheet);
    // The same contract on the other side is not the sheet's position.
    vm->positionDatas = {position(1, Swap::BTPositionType::openEmpty, "9")};
    vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(Kind::positionData));
    EXPECT_EQ(view->alertModel()->canCloseVolume, "5");
    // The list now holds the short position first and the long one second. Matching on the
    // contract alone would stop at the first and give 9 instead of 3.
    vm->positionDatas.push_back(position(1, Swap::BTPositionType::openMore, "3"));
    vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(Kind::positionData));
    EXPECT_EQ(view->alertModel()->canCloseVolume, "3");
    EXPECT_EQ(view->alertModel()->side, Swap::BTPositionType::openMore);
    ASSERT_TRUE(sheet->positionM());
    EXPECT_EQ(sheet->positionM()->canCloseVolume, "3") << "the open sheet shows the fresh figures";
}

TEST_F(HomeOrderLists, TheCurrentContractFilterNarrowsThePositions) {
    // This is the unfiltered source. `positionDatas`, which the table shows, is built from it when
    // the filter is set, so the test fills only this one.
    vm->allCurrentPositionData = {position(1, Swap::BTPositionType::openMore),
                                  position(2, Swap::BTPositionType::openEmpty)};
    auto view = list(PriceType::position);
    show(*view);
    // With the filter off both positions pass, whichever contract they belong to.
    view->onlyShowCurrentContract(false);
    EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 2);
    // Without a contract on screen the filtered list is empty.
    view->onlyShowCurrentContract(true);
    EXPECT_TRUE(vm->onlyCurrentContarct);
    EXPECT_TRUE(vm->positionDatas.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSTransactionEmptyTC>(
        view->cellForRowAtIndexPath(*view->tableView(), platform::NSIndexPath::indexPathForRow(0, 0))));
}

TEST_F(HomeOrderLists, PriceStepDecimals) {
    struct Case {
        const char* unit;
        int decimals;
    };
    // Counts the digits after the dot: "0.01" gives 2. A text without a dot, an empty one and one
    // with two dots all give 0.
    for (const Case& c : {Case{"0.01", 2}, Case{"1", 0}, Case{"0.00000001", 8}, Case{"", 0}, Case{"1.2.3", 0}}) {
        EXPECT_EQ(Swap::EXContactHomeOrderListView::getDecimal(c.unit), c.decimals) << c.unit;
    }
}

TEST_F(HomeOrderLists, ACloseWithAValueNotAboveZeroIsRefusedAndNothingIsBuilt) {
    auto view = list(PriceType::position);
    // A close works on the position held as the alert model, so it is set first; the refusals
    // below are then due to the values and not to a missing position.
    view->setAlertModel(position(1, Swap::BTPositionType::openMore));
    EXPECT_FALSE(view->handleCloseOrder("0", Swap::EXSwapMarketOrderPriceType::limitPrice, "5", std::nullopt));
    EXPECT_EQ(drop(), Swap::EXLanguageTools::getString("cp_extra_text181"));
    // Lets time pass between the two refusals, so that the next `drop` reads the second message
    // and not the first.
    RunLoop::advance(4);
    EXPECT_FALSE(view->handleCloseOrder("100", Swap::EXSwapMarketOrderPriceType::limitPrice, "0", std::nullopt));
    EXPECT_EQ(drop(), Swap::EXLanguageTools::getString("cp_extra_text182"));
    RunLoop::advance(4);

    // Through the sheet: a refused close keeps the sheet open for a correction.
    view->normalClosePosition(position(1, Swap::BTPositionType::openMore));
    auto sheet = std::dynamic_pointer_cast<Swap::EXSClosePositionSheet>(view->closeAlert);
    ASSERT_TRUE(sheet);
    // Calls the sheet's callback directly, as a confirmed close would, with a limit price of 0.
    // The list must still hold the very same sheet afterwards, not a new one.
    sheet->closePositionCallback("0", Swap::EXSwapMarketOrderPriceType::limitPrice, "5", sheet->positionM());
    EXPECT_EQ(view->closeAlert, sheet);
}

TEST_F(HomeOrderLists, OnlyAClosedAtAPriceNeedsAPriceAndEveryCloseAVolumeAboveZero) {
    using PT = Swap::EXSwapMarketOrderPriceType;
    struct Case {
        const char* price;
        PT priceType;
        const char* volume;
        const char* refusedKey;  // null: the close may go
    };
    // The price counts for a limit close only: "0" passes at the market price and an empty price
    // passes with `oppositeSideOptimal`. The volume counts for all price types, so a market close
    // of "0" is still refused. Fractions pass, as 0.01 for 0.5 shows.
    for (const Case& c :
         {Case{"0", PT::limitPrice, "5", "cp_extra_text181"}, Case{"-3", PT::limitPrice, "5", "cp_extra_text181"},
          Case{"100", PT::limitPrice, "0", "cp_extra_text182"}, Case{"100", PT::limitPrice, "-1", "cp_extra_text182"},
          Case{"0.01", PT::limitPrice, "0.5", nullptr}, Case{"0", PT::marketPrice, "5", nullptr},
          Case{"", PT::oppositeSideOptimal, "5", nullptr}, Case{"0", PT::marketPrice, "0", "cp_extra_text182"}}) {
        SCOPED_TRACE(std::string(c.price) + " / " + c.volume);
        const auto refused = Swap::EXPositionCloseVm::refusal(c.price, c.priceType, c.volume);
        EXPECT_EQ(refused, c.refusedKey ? std::optional(Swap::EXLanguageTools::getString(c.refusedKey)) : std::nullopt);
    }
}

TEST_F(HomeOrderLists, TheCloseOrderTakesItsWayFromTheSideAndItsCategoryFromThePriceType) {
    using PT = Swap::EXSwapMarketOrderPriceType;
    struct Case {
        Swap::BTPositionType side;
        PT priceType;
        Swap::BTContractOrderWay way;
        Swap::BTContractOrderCategory category;
    };
    // Closing a long position sells and closing a short one buys. Only the market price changes
    // the category; `oppositeSideOptimal` stays a normal order and is told apart by its price
    // type.
    const Case cases[] = {
        {Swap::BTPositionType::openMore, PT::limitPrice, Swap::BTContractOrderWay::sell_CloseLong,
         Swap::BTContractOrderCategory::normal},
        {Swap::BTPositionType::openEmpty, PT::marketPrice, Swap::BTContractOrderWay::buy_CloseShort,
         Swap::BTContractOrderCategory::market},
        {Swap::BTPositionType::openEmpty, PT::oppositeSideOptimal, Swap::BTContractOrderWay::buy_CloseShort,
         Swap::BTContractOrderCategory::normal},
    };
    auto view = list(PriceType::position);
    // Has to come before the first `setAlertModel`, while the list still has no position to build
    // an order from.
    EXPECT_FALSE(view->closeOrderFor("1", PT::limitPrice, "1")) << "no position open";
    for (const auto& c : cases) {
        view->setAlertModel(position(1, c.side));
        // The price "0" is passed for the limit case too and an order is still built:
        // `closeOrderFor` does not check its values. `handleCloseOrder` refuses that same price,
        // so a caller that skips it gets no check.
        const auto built = view->closeOrderFor("0", c.priceType, "5");
        ASSERT_TRUE(built);
        EXPECT_EQ(built->side, c.way);
        EXPECT_EQ(built->category, c.category);
        EXPECT_EQ(built->priceType, c.priceType);
        // The pid, leverage and position type come from the position that `position` made, 71
        // being 70 + 1, and not from the arguments of the close.
        EXPECT_EQ(built->pid, 71);
        EXPECT_EQ(built->leverage, "20");
        EXPECT_EQ(built->position_type, 1);
        EXPECT_TRUE(built->closePosition);
    }
}

}  // namespace homelists
