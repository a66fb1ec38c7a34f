// The take-profit and stop-loss rules of the screen's view model without
// drawing, against the simulator with one long position: the checked sides
// and shown fields, what a confirm comes to, one creation per attempt, and
// that only the latest lists and prices land.
#include "swap/orders/EXStopProfitLossVcViewModel.hpp"

#include <gtest/gtest.h>

#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orders/EXStoplossAlert.hpp"
#include "tests/swap/orders/OrdersSimFixture.hpp"

namespace tpslvm {

using platform::RunLoop;
using Kind = Swap::EXStopProfitLossVcViewModel::Confirmed::Kind;
using Type = Swap::EXStopProfitLossPriceType;

// Expected messages are looked up by the same key the screen would use, so the rows compare shown
// text and hold whatever the table says for that key.
std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

// Every test starts with one long position held at the simulator and the skip setting cleared, so
// a confirm asks through the dialog unless the test sets that flag itself.
class TpslVm : public orderssim::OrdersSimFixture {
protected:
    void SetUp() override {
        OrdersSimFixture::SetUp();
        // A fatal assertion inside the base SetUp returns only from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The setting sits in a store reached through static calls, so a value written by one test
        // would outlive it. It is cleared here and again in TearDown.
        Swap::EXStoreData::clearObject(Swap::EXAlertCheckListCell::kSkipKey);
        // Type 2 with an empty price buys at the market, which makes the order a position straight
        // away.
        ASSERT_TRUE(place("BUY", 2, "", "54"));
        // The position is read back over the network, so the view model is given a record in the
        // form the exchange sends.
        auto held = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
            Swap::EXContractNetwork::getUserPositionOrAsset(false, std::nullopt, std::nullopt, success, failure);
        });
        ASSERT_TRUE(held.value);
        ASSERT_FALSE(held.value->positionList.empty());
        position = Swap::EXSwapPositionModel::fromDictionary(held.value->positionList.front());
        vm = Swap::EXStopProfitLossVcViewModel::create();
        vm->setPosition(position);
        // The callbacks only count. The tests compare exact numbers, so an announcement made twice
        // fails as surely as a missing one.
        vm->onSubmitted = [this] { ++submitted; };
        vm->onListsChanged = [this] { ++listsShown; };
        vm->onLastPriceChanged = [this] { ++pricesShown; };
    }
    void TearDown() override {
        Swap::EXStoreData::clearObject(Swap::EXAlertCheckListCell::kSkipKey);
        OrdersSimFixture::TearDown();
    }
    // Writes the texts as typed and leaves the two execution prices alone, so a limit test sets
    // those itself. The default volume of 10 is well under the 54 held.
    void fill(const std::string& profit, const std::string& loss, const std::string& volume = "10") {
        vm->inputs.profitTrigger = profit;
        vm->inputs.lossTrigger = loss;
        vm->inputs.volume = volume;
    }
    // The count runs on through a test, so a test with several confirms has to compare it before
    // and after each one.
    std::uint64_t creations() const { return api->requestCount("order/condition_create"); }
    // Waits for both the submit flag and the requests, because a reply can set off a further
    // request. When nothing was sent the condition already holds, so it may follow a refused
    // confirm too.
    void answered() {
        RunLoop::runUntil([&] { return !vm->submitting.value() && pending->out == 0; }, testsupport::kWait);
        RunLoop::runUntilQuiet(0.2);
    }

    Swap::EXSwapPositionModel position;
    std::shared_ptr<Swap::EXStopProfitLossVcViewModel> vm;
    int submitted = 0;
    int listsShown = 0;
    int pricesShown = 0;
};

// The steps share one view model and each starts from what the step before left, so their order is
// part of the test.
TEST_F(TpslVm, OneSideStaysCheckedAndTheShownFieldsDecideTheConfirm) {
    struct Step {
        const char* action;
        bool profit, loss, profitExcutive, lossExcutive, enabled;
    };
    // The four columns after the action are the fields expected to show once it is done, and the
    // last is whether the confirm can be tapped.
    const std::vector<Step> steps = {
        {"open", true, true, false, false, false},
        {"fill both triggers", true, true, false, false, true},
        {"uncheck take-profit", false, true, false, false, true},
        {"uncheck stop-loss too", false, true, false, false, true},  // refused: the last side stays
        {"check take-profit", true, true, false, false, true},
        {"limit", true, true, true, true, false},  // every price field emptied, two more shown
        {"fill all four", true, true, true, true, true},
        {"empty the quantity", true, true, true, true, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        const std::string action = step.action;
        if (action == "fill both triggers") fill("28500", "26500");
        if (action == "uncheck take-profit") {
            // The argument true means the take-profit side and false the stop-loss side. The
            // result says whether the side really changed.
            EXPECT_TRUE(vm->toggleSide(true));
        }
        if (action == "uncheck stop-loss too") {
            EXPECT_FALSE(vm->toggleSide(false));
        }
        if (action == "check take-profit") {
            // Nothing is typed again before this step expects the confirm to be enabled, so the
            // trigger of an unchecked side has to keep its text.
            EXPECT_TRUE(vm->toggleSide(true));
        }
        if (action == "limit") {
            vm->choosePriceType(Type::limit);
            EXPECT_EQ(vm->inputs.profitTrigger, "");
        }
        if (action == "fill all four") {
            fill("28500", "26500");
            vm->inputs.profitExcutive = "28400";
            vm->inputs.lossExcutive = "26400";
        }
        // Every price is still filled here, so the quantity alone holds the confirm back.
        if (action == "empty the quantity") vm->inputs.volume.clear();
        const auto shown = vm->shownFields();
        EXPECT_EQ(shown.profitTrigger, step.profit);
        EXPECT_EQ(shown.lossTrigger, step.loss);
        EXPECT_EQ(shown.profitExcutive, step.profitExcutive);
        EXPECT_EQ(shown.lossExcutive, step.lossExcutive);
        EXPECT_EQ(vm->confirmEnabled(), step.enabled);
    }
}

TEST_F(TpslVm, AConfirmIsRefusedAskedAboutOrSentByItsInputsAndTheSetting) {
    struct Row {
        Type type;
        std::string profit, profitExcutive, loss, volume;
        bool skipDialog;
        Kind kind;
        std::string failure;
        std::size_t dialogRows;
    };
    // Each refused row spoils a single input, which ties its message to one rule. The last two
    // rows have the same inputs and differ only in the skip setting.
    const std::vector<Row> rows = {
        {Type::market, "", "", "26500", "10", false, Kind::refused, text("cp_order_text70"), 0},
        {Type::limit, "28500", "", "26500", "10", false, Kind::refused, text("cp_extra_text167"), 0},
        {Type::market, "28500", "", "26500", "", false, Kind::refused, text("cp_extra_text169"), 0},
        {Type::market, "0", "", "26500", "10", false, Kind::refused, text("cp_extra_text181"), 0},
        {Type::market, "28500", "", "26500", "10", false, Kind::dialog, "", 3},
        {Type::market, "28500", "", "26500", "10", true, Kind::sent, "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.profit + "/" + row.profitExcutive + "/" + row.loss + "/" + row.volume);
        // Written for every row, since the store would otherwise still hold the value of the row
        // before.
        Swap::EXStoreData::setStoreObjectAndKey(platform::Value(row.skipDialog), Swap::EXAlertCheckListCell::kSkipKey);
        // The type goes in before the texts, because choosing one can empty the price fields.
        vm->choosePriceType(row.type);
        fill(row.profit, row.loss, row.volume);
        vm->inputs.profitExcutive = row.profitExcutive;
        // Set for every row so that the limit row lacks only the take-profit's execution price. At
        // the market this field is not shown and does not matter.
        vm->inputs.lossExcutive = "26400";
        const auto before = creations();
        const auto confirmed = vm->confirm();
        // Also run for rows that should send nothing, so that a creation sent by mistake has time
        // to be counted.
        answered();
        EXPECT_EQ(confirmed.kind, row.kind);
        EXPECT_EQ(confirmed.failure, row.failure);
        EXPECT_EQ(confirmed.rows.size(), row.dialogRows);
        EXPECT_EQ(creations() - before, row.kind == Kind::sent ? 1u : 0u);
    }
    const auto sent = api->lastRequest("order/condition_create");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->textParam("side"), "SELL") << "a long position closes by selling";
    // Only the last row went out, so one report is right. The dialog row was never followed by a
    // submit.
    EXPECT_EQ(submitted, 1);
}

TEST_F(TpslVm, ASecondSubmitWhileTheFirstIsOutSendsNothing) {
    fill("28500", "26500");
    ASSERT_EQ(vm->confirm().kind, Kind::dialog);
    // No turn of the run loop comes between the two calls, so the first creation cannot have been
    // answered when the second is tried.
    EXPECT_TRUE(vm->submitPending());
    EXPECT_FALSE(vm->submitPending()) << "the dialog's confirm tapped twice";
    EXPECT_FALSE(vm->confirmEnabled()) << "held while the creation is out";
    answered();
    EXPECT_EQ(creations(), 1u);
    EXPECT_EQ(submitted, 1);
    // The inputs survive a finished creation, so the confirm is open again without typing.
    EXPECT_TRUE(vm->confirmEnabled());
}

TEST_F(TpslVm, ARefusedOrderKeepsTheScreenAndAsksForTheListsAgain) {
    // A take-profit under the price of a long position is refused by the exchange.
    fill("100", "26500");
    // With the dialog skipped, the confirm itself sends.
    Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), Swap::EXAlertCheckListCell::kSkipKey);
    // Taken before the confirm, so the one extra request below can only come from the refusal.
    const auto lists = api->requestCount("order/take_profit_stop_loss");
    ASSERT_EQ(vm->confirm().kind, Kind::sent);
    answered();
    // One creation carries both sides. The exchange refuses the one at 100 and takes the one at
    // 26500, and a single refused side is enough for the submit not to be reported as done.
    EXPECT_EQ(submitted, 0);
    EXPECT_EQ(api->requestCount("order/take_profit_stop_loss"), lists + 1);
    EXPECT_EQ(listsShown, 1);
    EXPECT_EQ(vm->stopLossList.size(), 1u) << "the accepted stop-loss is listed";
    EXPECT_TRUE(vm->stopProfitList.empty());
}

TEST_F(TpslVm, OnlyTheLatestListsAndPricesLand) {
    // Both pairs of calls are made before the run loop turns, so the second of each starts while
    // the first is still unanswered.
    vm->requestProfitOrLossOrder();
    vm->requestProfitOrLossOrder();
    vm->refreshLastPrice();
    vm->refreshLastPrice();
    RunLoop::runUntil([&] { return listsShown > 0 && pricesShown > 0 && pending->out == 0; }, testsupport::kWait);
    // The extra quiet time gives a stale reply the chance to land and be counted.
    RunLoop::runUntilQuiet(0.3);
    // Both list requests reach the server. The view model does not hold the first one back, it
    // ignores its answer.
    EXPECT_EQ(api->requestCount("order/take_profit_stop_loss"), 2u);
    EXPECT_EQ(listsShown, 1) << "the first reply was dropped";
    EXPECT_EQ(pricesShown, 1) << "a beat replaces the request still out";
}

}  // namespace tpslvm
