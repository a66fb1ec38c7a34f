/*
 * Runs one check on five charts: spot detail and landscape, then contract fold-out, detail and
 * landscape. The fixture puts a single overlay on both the spot and the contract ticker streams,
 * and that overlay looks up a shared index on each tick to decide whether to replace the close. A
 * test opens a screen and hands the check a function that finds its chart; the check moves the
 * index and compares the marker's text before and after. The index must be back at -1 before the
 * next screen, which first needs a real price to show.
 */
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/foundation/AmountText.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/chart/COChartNowMarker.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/markets/EXSwapMarketDetailHolzontalVc.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/FigureChecks.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/markets/detail/EXKLineView.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

// Every screen with a K-line chart, its tickers turned hostile once it shows
// a price: a close that is no price (past a double, no number, below zero)
// never becomes the price its now marker shows, which keeps the last one.
namespace journey {
namespace {

namespace json = boost::json;

// Sent as text, in this order, picked by index. 1e400 is past the largest double, about 1.8e308,
// while -5 is an ordinary finite number that only a check of its sign turns away.
constexpr const char* kHostileCloses[] = {"inf", "NaN", "1e400", "-1e400", "-5"};
constexpr int kCloses = static_cast<int>(std::size(kHostileCloses));

// The price the chart's marker shows, as painted: the tag at the right while
// the newest point is in view, else the line laid across the chart.
std::string markerText(Swap::COKLineChartView& chart) {
    // The line wins when both are visible; a line without a label falls through to the tag.
    if (const auto& line = chart.nowLineView(); line && !line->isHidden())
        if (const auto label = line->valueLabel()) return label->text();
    const auto& tag = chart.nowValueLabel();
    return tag && !tag->isHidden() ? tag->text() : "";
}

// Takes its own copy because the thousands separators are erased before parsing: "64,250.5" is
// read as 64250.5. Zero is refused as well as a negative amount.
bool readsAsAPrice(std::string text) {
    std::erase(text, ',');
    const auto price = Keelbase::finiteAmount(text);
    return price && !price->isNegative() && !price->isZero();
}

class NowPriceJourney : public ContractJourney {
protected:
    void SetUp() override {
        ContractJourney::SetUp();
        // A fatal failure or skip in the base SetUp does not end this one by itself, so the
        // streams are left alone here.
        if (HasFatalFailure() || IsSkipped()) return;
        // The lambda owns a share of the index, so it stays valid for as long as a stream keeps
        // the overlay. At -1 the tick passes unchanged; at 2 its close becomes "1e400".
        const auto overlay = [close = close_](const std::string&, json::object& tick) {
            if (const int i = close->load(); i >= 0) tick["close"] = kHostileCloses[i];
        };
        exchange().market().setTickerOverlay(overlay);
        exchange().contractStream().setTickerOverlay(overlay);
    }

    // Null while there is no delegate or navigation controller; a cast of that null is null too,
    // so a wait on it just polls again.
    std::shared_ptr<platform::UIViewController> topScreen() const {
        auto delegate = app->delegate();
        return delegate && delegate->navController ? delegate->navController->topViewController() : nullptr;
    }

    // Each hostile close in turn, a few pushes each, once the chart shows a price.
    void keepsItsPriceThroughHostileCloses(const std::string& where,
                                           const std::function<std::shared_ptr<Swap::COKLineChartView>()>& chart) {
        close_->store(-1);
        ASSERT_TRUE(waitUntil([&] { return chart() && readsAsAPrice(markerText(*chart())); }, 10))
            << where << ": no price on the marker\n" << screen();
        // Real closes have to stop before the price is noted: one arriving later would move the
        // marker and fail the comparison for the wrong reason.
        close_->store(0);
        // A frame sent before is still on its way.
        settle(2);
        const std::string held = markerText(*chart());
        EXPECT_TRUE(readsAsAPrice(held)) << where << ": the marker reads \"" << held << "\" after a close of "
                                         << kHostileCloses[0];
        // Starts again at 0, so the first hostile close is also compared with the held text.
        for (int i = 0; i < kCloses; ++i) {
            close_->store(i);
            settle(2.5);
            EXPECT_EQ(markerText(*chart()), held) << where << ": after a close of " << kHostileCloses[i];
        }
        // Read while the last close, -5, is still being sent, so the screen's other figures are
        // checked under it too.
        for (const auto& problem : figureProblems(shown())) ADD_FAILURE() << where << ": " << problem;
        close_->store(-1);
    }

    // Stops once the hint is gone, and after five taps at the latest.
    void closeHints() {
        for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    }

private:
    std::shared_ptr<std::atomic<int>> close_ = std::make_shared<std::atomic<int>>(-1);
};

TEST_F(NowPriceJourney, ASpotPairsDetailAndItsLandscapeChartKeepTheirLastPrice) {
    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    settle(2);
    closeHints();
    tap("BTC/USDT");
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    settle(2);
    closeHints();
    keepsItsPriceThroughHostileCloses("spot detail", [&]() -> std::shared_ptr<Swap::COKLineChartView> {
        const auto view = onScreen<Tradehall::EXKLineView>();
        return view ? view->chartsView : nullptr;
    });
    // A fatal assertion inside the helper returns only from the helper; this ends the test.
    ASSERT_FALSE(HasFatalFailure());

    const auto menu = onScreen<Tradehall::EXKlineFilterMenu>();
    ASSERT_TRUE(menu) << screen();
    tap(*menu->scaleBtn);
    std::shared_ptr<Tradehall::EXMarketDetailHolzontalVc> landscape;
    // The cast succeeds only once the landscape screen is on top, and its data must have arrived
    // before the chart is checked.
    ASSERT_TRUE(waitUntil([&] {
        landscape = std::dynamic_pointer_cast<Tradehall::EXMarketDetailHolzontalVc>(topScreen());
        return landscape && !landscape->klineView->kLineDatas.empty();
    })) << screen();
    keepsItsPriceThroughHostileCloses("spot landscape", [&] { return landscape->klineView->chartsView; });
    tap(*landscape->closeBtn);
    ASSERT_TRUE(waitUntil([&] { return !platform::UIScreen::mainScreen().isLandscape(); })) << screen();
}

TEST_F(NowPriceJourney, TheContractFoldOutItsDetailAndItsLandscapeChartKeepTheirLastPrice) {
    std::shared_ptr<Swap::EXKlineFolderView> folder;
    contract::logInAndOpenTheFoldOutChart(*this, folder);
    ASSERT_FALSE(HasFatalFailure());
    keepsItsPriceThroughHostileCloses("contract fold-out", [&] { return folder->klineView->chartsView; });
    ASSERT_FALSE(HasFatalFailure());

    std::shared_ptr<Swap::EXSwapKLineDetailVC> detail;
    contract::openTheDetail(*this, detail);
    ASSERT_FALSE(HasFatalFailure());
    keepsItsPriceThroughHostileCloses("contract detail", [&] { return detail->tableHeader->klineView->chartsView; });
    ASSERT_FALSE(HasFatalFailure());

    // Opened from the detail, so the detail has to be reached first.
    std::shared_ptr<Swap::EXSwapMarketDetailHolzontalVc> landscape;
    contract::openTheLandscapeChart(*this, *detail, landscape);
    ASSERT_FALSE(HasFatalFailure());
    keepsItsPriceThroughHostileCloses("contract landscape", [&] { return landscape->klineView->chartsView; });
    tap(*landscape->closeBtn);
    ASSERT_TRUE(waitUntil([&] { return !platform::UIScreen::mainScreen().isLandscape(); })) << screen();
}

}  // namespace
}  // namespace journey
