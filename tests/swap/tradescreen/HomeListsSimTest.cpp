// The trading page's order lists and the take-profit and stop-loss screen
// against the simulator, driven by touches: orders listed and cancelled, a
// plan order triggered by the price, and a take-profit and stop-loss pair
// placed on a position and listed.
#include "tests/support/PlainMoneyAction.hpp"
#include <gtest/gtest.h>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orders/EXStopProfitLossVc.hpp"
#include "swap/orderentry/EXSwapDoubleComfirmAlertView.hpp"
#include "swap/positions/EXSClosePositionSheet.hpp"
#include "swap/positions/EXSpeedClosePositionSheet.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/orders/EXStoplossAlert.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/orders/EXSwapPlanTransactionCell.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/tradescreen/EXContactHomeOrderListView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace homelistssim {

using platform::RunLoop;
using Swap::EXStoreData;
using PriceType = Swap::EXSwapTransactionPriceType;

constexpr const char* kToken = "tok-lists";

// Each test starts with a funded account, contract 1 priced at 27000, a view model for that
// contract, and a window whose root view holds the lists. Tests place orders straight through the
// network layer and then act on the screens by touch.
class HomeListsAgainstSimulator : public contractclienttest::ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        // Stored settings last longer than one test, so the same keys are cleared here and again
        // in TearDown. A test that needs one of them sets it itself.
        for (const char* key : {"swapTPSLComfirmAlert", Swap::EXStopProfitLossVc::kFirstTipKey, "EXS_UNIT_VOL"})
            EXStoreData::clearObject(key);
        logIn(kToken);
        // The order matters: the contract account has to exist before money is moved into it, and
        // the money has to be there before an order is placed.
        ASSERT_EQ(awaitCompletion<bool>([](auto done) { Swap::EXContractNetwork::creatContractAccount(kToken, done); }),
                  true);
        ASSERT_TRUE(users->transfer(kToken, "USDT", "10000"));
        // A fixed price puts the tests' figures on known sides of it: 26000 below, 28000 above.
        ASSERT_TRUE(users->setPrice(1, "27000"));
        const auto* contract = Swap::EXSwapPublicInfo::shared().contract(1);
        ASSERT_TRUE(contract);
        vm = Swap::EXContractHomeViewModel::create();
        vm->setCurrentItemModel(Swap::EXSwapItemModel{1, contract->symbol});
        settle();
        root = platform::UIViewController::create();
        nav = platform::UINavigationController::create(root);
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Dialogs go first, then outstanding replies and delayed work get time to finish while
        // their targets still exist. After that the lists and the window are released ahead of the
        // view model they use.
        Swap::EXAlert::dismiss();
        settle();
        RunLoop::advance(5);
        lists.clear();
        window.reset();
        nav.reset();
        root.reset();
        vm.reset();
        for (const char* key : {"swapTPSLComfirmAlert", Swap::EXStopProfitLossVc::kFirstTipKey, "EXS_UNIT_VOL"})
            EXStoreData::clearObject(key);
        ContractScreenFixture::TearDown();
    }

    // Every request out has been answered and its reply handled.
    void settle() {
        // Turns the run loop until no request is outstanding, and on a timeout prints how many
        // were left. The assertion ends only this helper, not the test that called it.
        ASSERT_TRUE(RunLoop::runUntil([&] { return pending->out == 0; }, testsupport::kWait)) << pending->out;
        RunLoop::runPending();
    }
    // The half-second refresh after an action, and its replies.
    void refreshAfterAction() {
        // The first settle handles the reply to the action, the advance passes the half-second
        // delay, and the second settle handles the replies to the refresh. Leaving out any of the
        // three would let the checks see the old lists.
        settle();
        RunLoop::advance(0.6);
        settle();
    }
    // Touches the middle of a view in whichever window holds it. Outstanding replies are handled
    // first, since one of them could rebuild the screen between finding the point and touching it.
    void tap(const platform::UIView& view) {
        settle();
        std::shared_ptr<platform::UIWindow> in;
        // Climbs the superviews to the nearest window rather than assuming the fixture's own, so
        // the helper also works for a view shown in another window.
        for (auto v = view.superview(); v && !in; v = v->superview()) in = std::dynamic_pointer_cast<platform::UIWindow>(v);
        ASSERT_TRUE(in);
        in->layoutIfNeeded();
        // The point is worked out after layout and in window coordinates. A view at 100, 40 that
        // is 60 wide and 20 high is touched at 130, 50.
        const auto r = view.convertRectToView(view.bounds(), in.get());
        in->tap({r.midX(), r.midY()});
        RunLoop::runPending();
    }
    // The field is tapped before the text goes in, as a person would do. The text is inserted
    // rather than set, so it adds to whatever the field already contains.
    void type(Swap::EXSBorderField& field, const std::string& text) {
        tap(*field.input);
        field.input->insertText(text);
        RunLoop::runPending();
    }
    // The order is taken by value, so the defaults filled in here do not reach the caller's copy.
    // An empty open or side becomes OPEN and BUY; values the caller has set are kept.
    void place(Swap::EXContractCreatOrder order) {
        order.contractId = 1;
        order.leverageLevel = "20";
        if (order.open.empty()) order.open = "OPEN";
        if (order.side.empty()) order.side = "BUY";
        // The success callback of the call has no argument, so it is wrapped to give the waiting
        // helper a value. A failure goes through unchanged and supplies the message for the
        // assertion.
        auto placed = await<bool>([&](auto success, auto failure) {
            Swap::EXContractNetwork::creatOrder(
                *testsupport::plainMoneyAction("creatOrder"), order, [success] { success(true); }, failure);
        });
        ASSERT_TRUE(placed.value) << (placed.error ? placed.error->message : "");
    }
    void placeLimit(const char* price) {
        Swap::EXContractCreatOrder order;
        order.type = 1;
        order.price = price;
        order.volume = "1";
        place(order);
    }
    // The trigger serves as the order's own limit price too, so a single figure describes the
    // whole plan order.
    void placePlan(const char* trigger) {
        Swap::EXContractCreatOrder order;
        order.type = 1;
        order.price = trigger;
        order.volume = "1";
        order.isConditionOrder = true;
        order.triggerPrice = trigger;
        place(order);
    }
    // A long position bought at market for 54 USDT, loaded into the view model.
    void openLong() {
        // A market order gives its volume in USDT and no price. At 27000, 54 USDT buys 0.002 of
        // the coin.
        Swap::EXContractCreatOrder market;
        market.type = 2;
        market.volume = "54";
        place(market);
        // The order went straight to the network, so the view model has to be asked to load the
        // resulting position before a test can use it.
        vm->requestPositionData(true, false);
        settle();
    }
    // Creates a list of the given kind on the shared view model. Lists share the same frame, so a
    // test that shows two has to hide one before touching the other.
    std::shared_ptr<Swap::EXContactHomeOrderListView> showList(PriceType kind) {
        auto list = Swap::EXContactHomeOrderListView::create(vm);
        // The kind is set before the list is told that it will appear, so that it appears with the
        // right rows.
        list->transactionPriceType = kind;
        list->setFrame({0, 100, 375, 600});
        root->view()->addSubview(list);
        list->listWillAppear();
        RunLoop::runPending();
        window->layoutIfNeeded();
        // Keeps the list alive until TearDown, even when the test lets go of its own pointer.
        lists.push_back(list);
        return list;
    }
    template <typename Cell>
    static std::shared_ptr<Cell> firstCell(Swap::EXContactHomeOrderListView& list) {
        // A table hands out cells only for rows it has laid out, so layout is forced before the
        // first row is asked for.
        list.layoutIfNeeded();
        // The result is null when the first row is a cell of another class. The tests rely on this
        // both to find an order's cell and to recognise the cell that stands for an empty list.
        return std::dynamic_pointer_cast<Cell>(
            list.tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    }
    // Loads the open orders and the plan orders of contract 1 together, since one trigger can take
    // an order out of the second list and put it into the first.
    void reloadOrders() {
        vm->requestCurrentTransactionData(1);
        vm->requestPlanTransactionData(1);
        settle();
        window->layoutIfNeeded();
    }
    // Changes the simulator from outside, past the app's own network layer. Malformed JSON stops
    // it before anything is sent.
    void control(const std::string& json) {
        auto body = platform::json::parse(json);
        ASSERT_TRUE(body);
        // Empty means that no reply has come yet, and -1 means that the request ended without a
        // response. The callback writes to this local variable, so the function has to wait for it
        // before returning.
        std::optional<int> status;
        http->send(platform::HTTPRequest::postJSON(
                       server.httpUrl(std::string(ExchangeSim::ContractUserState::kControlPath)), *body),
                   [&](const platform::HTTPResult& r) { status = r.response ? r.response->statusCode : -1; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return status.has_value(); }, testsupport::kWait));
        ASSERT_EQ(*status, 200) << json;
    }

    // One view model serves all lists of a test, so a reload through it reaches every list on
    // show.
    std::shared_ptr<Swap::EXContractHomeViewModel> vm;
    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<platform::UIWindow> window;
    std::vector<std::shared_ptr<Swap::EXContactHomeOrderListView>> lists;
    std::shared_ptr<platform::HTTPClient> http = platform::HTTPClient::create();
};

TEST_F(HomeListsAgainstSimulator, LimitAndPlanOrdersAreListedAndCancelledByTouch) {
    placeLimit("26000");
    placePlan("28000");
    // Both lists are created at once on the same frame. The plan list is hidden while the open
    // orders are touched, and later the two change places.
    auto current = showList(PriceType::limit);
    auto plans = showList(PriceType::plan);
    plans->setHidden(true);
    reloadOrders();

    auto limitCell = firstCell<Swap::EXSwapCurrentOrderTableViewCell>(*current);
    ASSERT_TRUE(limitCell);
    // The expected text goes through the same price formatting as the cell, so the check does not
    // depend on the number of decimals the contract shows.
    EXPECT_EQ(limitCell->priceView->rightLabel()->text(), Swap::toPricePrecision("26000", 1));
    EXPECT_EQ(users->openOrderCount(kToken, 1), 1u);
    tap(*limitCell->cancelButton);
    refreshAfterAction();
    // The cancellation is followed through three places: the simulator's count, the view model's
    // data and the row on screen.
    EXPECT_EQ(users->openOrderCount(kToken, 1), 0u);
    EXPECT_TRUE(vm->currentEntrustmentData.empty());
    EXPECT_TRUE(firstCell<Swap::EXSTransactionEmptyTC>(*current));

    current->setHidden(true);
    plans->setHidden(false);
    window->layoutIfNeeded();
    auto planCell = firstCell<Swap::EXSwapPlanTransactionCell>(*plans);
    // Cancelling the limit order must have left the plan order alone, so its cell still has to be
    // there.
    ASSERT_TRUE(planCell);
    EXPECT_EQ(planCell->triggerPriceView->rightLabel()->text(), Swap::toPricePrecision("28000", 1));
    EXPECT_FALSE(planCell->cancelButton->isHidden());
    tap(*planCell->cancelButton);
    refreshAfterAction();
    EXPECT_TRUE(vm->planEntrustmentData.empty());
    EXPECT_TRUE(firstCell<Swap::EXSTransactionEmptyTC>(*plans));
}

// The price starts at 27000, so the trigger at 27500 is crossed from below. It moves to 27400
// first and to 27600 afterwards, one step on each side of the trigger.
TEST_F(HomeListsAgainstSimulator, APlanOrderTriggersWhenThePriceCrossesIt) {
    placePlan("27500");
    auto plans = showList(PriceType::plan);
    reloadOrders();
    ASSERT_EQ(vm->planEntrustmentData.size(), 1u);
    ASSERT_TRUE(firstCell<Swap::EXSwapPlanTransactionCell>(*plans));
    // A waiting plan order is kept apart from the open orders, so it does not count as one until
    // it is triggered.
    EXPECT_EQ(users->openOrderCount(kToken, 1), 0u);

    // Below the trigger nothing happens.
    control(R"({"action": "price", "contractId": 1, "price": "27400"})");
    // The price is changed in the simulator only, so the lists have to be requested again before
    // the view model can show the effect.
    reloadOrders();
    EXPECT_EQ(vm->planEntrustmentData.size(), 1u);

    control(R"({"action": "price", "contractId": 1, "price": "27600"})");
    reloadOrders();
    EXPECT_TRUE(vm->planEntrustmentData.empty());
    EXPECT_TRUE(firstCell<Swap::EXSTransactionEmptyTC>(*plans));
    // The triggered order is the user's now: resting at its price or filled into a position.
    vm->requestPositionData(true, false);
    settle();
    EXPECT_TRUE(users->openOrderCount(kToken, 1) == 1 || !vm->allCurrentPositionData.empty());
}

TEST_F(HomeListsAgainstSimulator, ATakeProfitAndStopLossPairIsPlacedOnAPositionAndListed) {
    EXStoreData::setStoreObjectAndKey(platform::Value(true), Swap::EXStopProfitLossVc::kFirstTipKey);
    openLong();
    ASSERT_EQ(vm->positionDatas.size(), 1u);
    auto positions = showList(PriceType::position);
    positions->openStopProfitLoss(vm->positionDatas[0]);
    RunLoop::advance(1);
    settle();
    // The list opens the screen by pushing it on the navigation controller, so it is found at the
    // top of the stack. The cast gives null if something else was pushed.
    auto screen = std::dynamic_pointer_cast<Swap::EXStopProfitLossVc>(nav->topViewController());
    ASSERT_TRUE(screen);
    window->layoutIfNeeded();
    EXPECT_EQ(screen->dealTypeLabel->text(), Swap::EXLanguageTools::getString("cp_order_text6"));
    EXPECT_FALSE(screen->volumeTextField->input->text().empty()) << "the whole closable quantity";
    EXPECT_TRUE(!screen->profitExcutiveInput || screen->profitExcutiveInput->isHidden()) << "market at first";
    // With the quantity already filled in, the button still waits for a trigger price. Both are
    // typed next, and only then must it be enabled.
    EXPECT_FALSE(screen->confirmButton->isEnabled());

    // For a long position bought at 27000, profit lies above, at 28500, and loss below, at 26500.
    type(*screen->profitTiggerInput, "28500");
    type(*screen->lossTiggerInput, "26500");
    EXPECT_TRUE(screen->confirmButton->isEnabled());
    EXPECT_FALSE(screen->profitTipLabel->text().empty());
    tap(*screen->confirmButton);
    RunLoop::advance(1);
    auto dialog = std::dynamic_pointer_cast<Swap::EXStoplossAlert>(EntryKit::EntryDisplay::displayedView());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dataList().size(), 3u);
    // Nothing is sent until this tap. The short advance lets the request go out, settle handles
    // the replies, and the last second gives the screen time to close.
    tap(*dialog->surebtn);
    RunLoop::advance(0.3);
    settle();
    RunLoop::advance(1);
    EXPECT_NE(nav->topViewController(), screen) << "the screen closes after the orders are placed";

    // Listed: the position's orders as the screen asks for them on opening.
    positions->openStopProfitLoss(vm->positionDatas[0]);
    RunLoop::advance(1);
    settle();
    auto again = std::dynamic_pointer_cast<Swap::EXStopProfitLossVc>(nav->topViewController());
    ASSERT_TRUE(again);
    ASSERT_EQ(again->stopProfitList.size(), 1u);
    ASSERT_EQ(again->stopLossList.size(), 1u);
    EXPECT_EQ(again->stopProfitList[0].triggerPrice, Swap::toPricePrecision("28500", 1));
    EXPECT_EQ(again->stopLossList[0].triggerPrice, Swap::toPricePrecision("26500", 1));

    // With the confirmation switched off, a stop-loss alone goes out at once.
    EXStoreData::setStoreObjectAndKey(platform::Value(true), "swapTPSLComfirmAlert");
    window->layoutIfNeeded();
    // This switches the take-profit half off, leaving the stop-loss as the only order the confirm
    // button sends.
    tap(*again->openProfitBtn);
    type(*again->lossTiggerInput, "26000");
    tap(*again->confirmButton);
    // Checked directly after the tap, before any time passes, so a dialog shown by the tap itself
    // would still be up.
    EXPECT_FALSE(EntryKit::EntryDisplay::isCurrentlyDisplaying()) << "no dialog";
    settle();
    RunLoop::advance(1);
    // The simulator is asked directly, so the result does not depend on what a screen has loaded.
    auto lists = await<Swap::EXContractProfitAndLossListModel>([&](auto success, auto failure) {
        Swap::EXContractNetwork::queryProfitAndLossList(1, vm->positionDatas[0].orderSide, success, failure);
    });
    ASSERT_TRUE(lists.value);
    EXPECT_EQ(lists.value->takeProfitList.size(), 1u);
    // The stop-losses at 26500 and 26000 stand side by side, while the take-profit count stays at
    // one: the second confirmation added to the first and replaced nothing.
    EXPECT_EQ(lists.value->stopLossList.size(), 2u);
}

// Closes two positions one after the other by the two routes. The first passes through a sheet and
// an order confirmation, the second through a sheet alone.
TEST_F(HomeListsAgainstSimulator, APositionIsClosedAtMarketAfterTheConfirmationAndAnotherFlashClosed) {
    // The first route needs the order confirmation switched on, so its setting is stored before
    // anything is opened.
    EXStoreData::setStoreObjectAndKey(platform::Value("1"), "swapComfirmAlert");
    openLong();
    ASSERT_EQ(vm->positionDatas.size(), 1u);
    auto positions = showList(PriceType::position);
    window->layoutIfNeeded();
    auto cell = firstCell<Swap::EXSwapPositionCell>(*positions);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(positions->showAllView()->allCloseButton->isHidden());

    // At market: the sheet, its market button, close, then the order confirmation.
    tap(*cell->closeContractButton);
    RunLoop::advance(0.5);
    // The list keeps the sheet it has opened in this member and clears it when the sheet goes, so
    // it tells both which sheet is up and whether one is.
    auto sheet = std::dynamic_pointer_cast<Swap::EXSClosePositionSheet>(positions->closeAlert);
    ASSERT_TRUE(sheet);
    tap(*sheet->marketPriceButton);
    RunLoop::advance(1.1);
    tap(*sheet->closePositionButton);
    RunLoop::advance(1);
    EXPECT_FALSE(positions->closeAlert) << "the sheet goes once the close is accepted";
    // The sheet and the confirmation follow each other: the confirmation is on display only once
    // the sheet has gone, and the close is sent by its button.
    auto confirm = std::dynamic_pointer_cast<Swap::EXSwapDoubleComfirmAlertView>(EntryKit::EntryDisplay::displayedView());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(users->openOrderCount(kToken, 1), 0u);
    tap(*confirm->confirmButton());
    RunLoop::advance(0.5);
    // The position leaves the view model only after the close has been answered and the delayed
    // refresh has brought the new data.
    refreshAfterAction();
    EXPECT_TRUE(vm->allCurrentPositionData.empty()) << "closed at market";

    // Flash close: no confirmation, the sheet's button sends it.
    openLong();
    ASSERT_EQ(vm->positionDatas.size(), 1u);
    // The test loaded the new position itself, so the table is told to rebuild its rows before a
    // cell is fetched.
    positions->tableView()->reloadData();
    window->layoutIfNeeded();
    // The cell is fetched again because the pointer from the first half belongs to a row that has
    // since been removed.
    cell = firstCell<Swap::EXSwapPositionCell>(*positions);
    ASSERT_TRUE(cell);
    RunLoop::advance(1.1);
    tap(*cell->speedClosePositionBtn);
    RunLoop::advance(0.5);
    auto speed = std::dynamic_pointer_cast<Swap::EXSpeedClosePositionSheet>(positions->closeAlert);
    ASSERT_TRUE(speed);
    tap(*speed->closePositionButton);
    // The sheet has to go with the tap itself; no time passes between the two.
    EXPECT_FALSE(positions->closeAlert);
    refreshAfterAction();
    EXPECT_TRUE(vm->allCurrentPositionData.empty()) << "flash-closed";
}

}  // namespace homelistssim
