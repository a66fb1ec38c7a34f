#include <cmath>
#include <string>

#include "platform/core/AfterPicture.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/orders/EXStopProfitLossVc.hpp"
#include "swap/orders/EXStoplossAlert.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/ui/EXCOTagView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"

namespace journey {

namespace {

using contract::number;
using contract::priceBelow;

std::string stopsParam(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* value = request.params.as_object().if_contains(key);
    if (!value) return "(none)";
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_int64()) return std::to_string(value->as_int64());
    return "(not text)";
}

}  // namespace

// A position's figures and its take-profit and stop-loss, reached from the
// root: a market long opened on the contracts tab, its profit and return
// read as the mark price moves, then stops set on it and found again.
class ContractStopsJourney : public ContractJourney {
protected:
    std::shared_ptr<Swap::EXSwapPositionCell> positionRow() const { return contract::positionRow(*this); }

    // The position's stops screen, its first explanation closed.
    std::shared_ptr<Swap::EXStopProfitLossVc> openStops() {
        auto row = positionRow();
        if (!row) return nullptr;
        tap(*row->stopProfitOrLossButton);
        auto screen = frontSoon<Swap::EXStopProfitLossVc>();
        std::shared_ptr<Swap::EXStoplossAlert> tip;
        if (screen && waitUntil([&] { return (tip = onScreen<Swap::EXStoplossAlert>()) != nullptr; }, 2)) {
            tap(*tip->surebtn);
            settle(1);
        }
        return screen;
    }
    // The header's middle column: the price the screen names there.
    static std::string headerPrice(const Swap::EXStopProfitLossVc& screen) {
        return screen.headerView->bottomMiddle->text();
    }
};

// The profit and the return on a position's card are of one position at
// the mark shown beside them, at every moment the mark walks (not only once
// the next positions reply caught up), so they keep the same sign and ratio
// (profit over margin).
TEST_F(ContractStopsJourney, AnOpenPositionsProfitAndReturnFollowTheSameMarkPrice) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    contract::openMarketLong(*this, "500");
    ASSERT_FALSE(HasFatalFailure());
    auto row = positionRow();
    const auto figure = [](const std::shared_ptr<Swap::SLSwapVerDetailView>& view) {
        return number(view->bottomLabel()->text());
    };
    const double margin = figure(row->depositView);
    ASSERT_GT(margin, 0) << screen();
    const std::string firstProfit = row->PLNView->bottomLabel()->text();
    const auto agree = [&] {
        const double rate = figure(row->PLNRate);
        return std::abs(figure(row->PLNView) / margin * 100 - rate) <= 0.02 + std::abs(rate) * 0.02;
    };
    std::string mark = row->targetPriceView->bottomLabel()->text();
    int moves = 0;
    for (double waited = 0; moves < 4 && waited < 40; waited += 0.25) {
        settle(0.25);
        const std::string now = row->targetPriceView->bottomLabel()->text();
        if (now == mark) continue;
        mark = now;
        ++moves;
        EXPECT_TRUE(agree()) << "profit " << row->PLNView->bottomLabel()->text() << " on a margin of " << margin
                             << " against return " << row->PLNRate->bottomLabel()->text() << " at mark " << now;
    }
    EXPECT_EQ(moves, 4) << "the mark price stood still: " << screen();
    EXPECT_NE(row->PLNView->bottomLabel()->text(), firstProfit) << "the profit stood still: " << screen();
}

// Stops set on a position show its mark price while typed, and once the
// exchange took them they are on the position's card, on its stops screen
// when it opens again and among the plan orders.
TEST_F(ContractStopsJourney, StopsSetOnAPositionShowOnItAndAmongThePlanOrders) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    contract::openMarketLong(*this, "500");
    ASSERT_FALSE(HasFatalFailure());
    const std::string openPrice = positionRow()->openAverageView->bottomLabel()->text();
    // A position without stops says so on its card.
    EXPECT_TRUE(waitUntil([&] { return positionRow() && positionRow()->stopsView->rightLabel()->text() == "-- / --"; },
                          5))
        << screen();
    EXPECT_TRUE(shows("TP/SL")) << screen();

    auto stops = openStops();
    ASSERT_TRUE(stops) << screen();
    EXPECT_TRUE(waitUntil([&] { return number(headerPrice(*stops)) > 0; }, 5))
        << "the header's price: " << headerPrice(*stops) << "\n"
        << screen();
    const std::string profitAt = priceBelow(openPrice, 1.2);
    const std::string lossAt = priceBelow(openPrice, 0.8);
    tap(*stops->profitTiggerInput->input);
    type(profitAt);
    tap(*stops->lossTiggerInput->input);
    type(lossAt);
    mark();
    tap(*stops->confirmButton);
    std::shared_ptr<Swap::EXStoplossAlert> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = onScreen<Swap::EXStoplossAlert>()) != nullptr; }, 2)) << screen();
    tap(*dialog->surebtn);
    ASSERT_TRUE(waitUntil([&] { return !front<Swap::EXStopProfitLossVc>(); }, 10)) << screen();
    const auto placed = received("order/condition_create");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].code, "0");
    EXPECT_EQ(stopsParam(placed[0], "side"), "SELL");
    stops.reset();

    // Opened again from the position: the two stops it holds. A window holds
    // what waits for an input's picture until that picture is out: the screen
    // is drawn before it builds and signs its asks for them and for the latest
    // price, which then go at once.
    settle(1);
    look();
    mark();
    {
        const platform::AfterPicture::Hold picture(platform::AfterPicture::Lane::frames);
        tap(*positionRow()->stopProfitOrLossButton);
        // The tap lets half a second pass: a request made in it has arrived.
        stops = front<Swap::EXStopProfitLossVc>();
        ASSERT_TRUE(stops) << screen();
        EXPECT_TRUE(received("order/take_profit_stop_loss").empty()) << "its stops asked before the picture";
        EXPECT_TRUE(received("common/price_list").empty()) << "priced before the picture";
    }
    EXPECT_TRUE(showsSoon("Take profit " + profitAt, 5, true)) << screen();
    EXPECT_FALSE(received("common/price_list").empty()) << "priced once the picture is out";
    EXPECT_TRUE(shows("Stop loss " + lossAt, true)) << screen();
    // Counted after an English colon: no full-width punctuation in English.
    EXPECT_TRUE(shows("Cancel all take-profit: 1", true)) << screen();
    EXPECT_TRUE(shows("Cancel all stop-loss: 1", true)) << screen();
    EXPECT_TRUE(find("：", true).empty()) << screen();
    back();
    ASSERT_TRUE(waitUntil([&] { return !front<Swap::EXStopProfitLossVc>(); }, 5)) << screen();
    settle(1);

    // The position's card shows their trigger prices, as a person reads it.
    const std::string both = profitAt + " / " + lossAt;
    EXPECT_TRUE(waitUntil([&] { return positionRow() && positionRow()->stopsView->rightLabel()->text() == both; }, 10))
        << screen();
    EXPECT_TRUE(shows(both)) << screen();
    look();

    // The plan orders hold them too.
    contract::scrollToTheLists(*this);
    ASSERT_TRUE(showsSoon("Plan orders (2)", 10, true)) << screen();
    tap("Plan orders (2)", true);
    EXPECT_TRUE(showsSoon(profitAt, 5, true)) << screen();
    EXPECT_TRUE(shows(lossAt, true)) << screen();
}

}  // namespace journey
