// The contract trading screen against the simulator: the contract on show in
// its bar, the view model working only while the screen is visible, the rate
// label, the separator and small K-line, the funding figures and the ticker.
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/screens/ScreenBase.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/trading/EXSwapRateAlertView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/swap/tradescreen/ContractScreenFixture.hpp"

namespace tradescreenviews {

using tradescreentest::RunLoop;

// The base fixture supplies the screen, the navigation controller, the window and the helpers
// show, settle and tapIn. This class adds no state of its own; it gives the suite its name and the
// chart suite below a common parent.
class TradeScreenTest : public tradescreentest::TradeScreenFixture {};

// One round trip of visible, covered and visible again. After each step the test looks at the two
// timers and at the subscriptions, because both have to follow the screen's visibility.
TEST_F(TradeScreenTest, ShowsTheSimulatorsContractAndWorksOnlyWhileVisible) {
    Swap::EXSwapSocketManager::shared()->connectServer("ws://placeholder.invalid/contract-ws");
    show();
    const auto& item = screen->vm->currentItemModel();
    ASSERT_TRUE(item);
    const auto info = item->ex_contractInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(screen->titleLabel()->text(), info->showName());
    EXPECT_EQ(screen->swapTransactionView()->itemModel()->instrument_id, item->instrument_id);
    // The id of the contract on show is also kept in the store as decimal text, so the number is
    // turned into a string before the comparison.
    EXPECT_EQ(Swap::EXStoreData::stirngObject("EXNewFuturesContractID"), std::to_string(item->instrument_id));
    EXPECT_TRUE(screen->vm->updateRateCountdownTimer);
    EXPECT_TRUE(screen->vm->queryPublicMarketInfoTimer);
    auto manager = Swap::EXSwapSocketManager::shared();
    // Adds up the holds of every key in the shared manager, so an entry that stays in the map
    // without a holder counts as nothing. The total covers the whole manager and not this screen
    // alone.
    const auto held = [&] {
        std::size_t owners = 0;
        for (const auto& [key, record] : manager->recordItemMap()) owners += manager->recordHolds(key);
        return owners;
    };
    EXPECT_GT(held(), 0u) << "ticker and depth followed";

    // Another screen on top: the timers stop and this page's subscriptions go.
    nav->pushViewController(platform::UIViewController::create(), false);
    settle();
    EXPECT_FALSE(screen->vm->updateRateCountdownTimer);
    EXPECT_FALSE(screen->vm->queryPublicMarketInfoTimer);
    // The controller on top is a plain one that subscribes to nothing, so a total of zero means
    // this screen has released all of its own holds.
    EXPECT_EQ(held(), 0u);

    // Back again with nothing changed: the stream at once, each timer when it falls due.
    nav->popViewControllerAnimated(false);
    settle();
    // Checked before the clock moves: the subscriptions have to return on appearance alone, while
    // the timers may wait until they are due.
    EXPECT_GT(held(), 0u);
    // One poll interval has to be enough for both timers to be running again.
    RunLoop::advance(Swap::EXContractHomeViewModel::kPollInterval);
    EXPECT_TRUE(screen->vm->updateRateCountdownTimer);
    EXPECT_TRUE(screen->vm->queryPublicMarketInfoTimer);
}

// A page back in sight whose tick and poll fell due while it was away: they
// fire after the picture the tap that brought it back is waiting for, and not
// at all for a page that went again meanwhile.
TEST_F(TradeScreenTest, TimersDueOnReturnWaitForTheReturnsPicture) {
    Swap::EXSwapSocketManager::shared()->connectServer("ws://placeholder.invalid/contract-ws");
    show();
    // True only when both timers run; one missing timer is enough to make it false.
    const auto timers = [&] { return screen->vm->updateRateCountdownTimer && screen->vm->queryPublicMarketInfoTimer; };
    // Covers the page and lets two poll intervals pass, so that on return the tick and the poll
    // are both overdue. Without that wait a missing timer would prove nothing, as it might simply
    // not be due yet.
    const auto away = [&] {
        nav->pushViewController(platform::UIViewController::create(), false);
        settle();
        RunLoop::advance(2 * Swap::EXContractHomeViewModel::kPollInterval);
    };

    away();
    {
        // The hold stands for the picture a tap is waiting for and lasts until the closing brace.
        // The return happens inside it, so work that must wait for the picture cannot run before
        // the scope ends.
        const platform::AfterPicture::Hold input(platform::AfterPicture::Lane::frames);
        nav->popViewControllerAnimated(false);
        // Runs what is already queued without advancing the clock. A timer started directly by the
        // return would therefore show in the check that follows.
        RunLoop::runPending();
        EXPECT_FALSE(timers()) << "a due timer fired inside the picture of the tap";
    }
    // The hold is gone by now, so the postponed start may run here.
    settle();
    EXPECT_TRUE(timers()) << "the due timers fire once the picture is out";

    away();
    {
        // The page returns and is covered again within one hold, with no turn of the run loop
        // between the two steps. The postponed start is thus still outstanding when the page goes,
        // and it has to notice that when its turn comes.
        const platform::AfterPicture::Hold input(platform::AfterPicture::Lane::frames);
        nav->popViewControllerAnimated(false);
        nav->pushViewController(platform::UIViewController::create(), false);
    }
    settle();
    EXPECT_FALSE(timers()) << "a page out of sight again started its timers";
}

// The expected count is exactly one. Zero would mean that this screen's teardown took the
// newcomer's subscription with it, and more than one would mean that this screen left some of its
// own behind.
TEST_F(TradeScreenTest, ACoveringScreensSubscriptionsSurviveThisScreensTeardown) {
    Swap::EXSwapSocketManager::shared()->connectServer("ws://placeholder.invalid/contract-ws");
    show();
    // A screen pushed on top subscribes while it appears, between this
    // screen's two disappearance steps.
    class Covering : public Keelbase::ScreenBase {
    public:
        // The ticker is requested while the covering screen loads, which falls inside the push.
        // That puts the new hold in the manager while the screen below is still going away.
        void viewDidLoad() override {
            Keelbase::ScreenBase::viewDidLoad();
            (void)holdWhileShown([] { return Swap::EXSwapSocketManager::shared()->getCurrentTicker(); });
        }
    };
    auto cover = std::make_shared<Covering>();
    nav->pushViewController(cover, false);
    settle();
    std::size_t covering = 0;
    auto manager = Swap::EXSwapSocketManager::shared();
    // Holders are summed rather than entries counted, so a record nobody holds does not disturb
    // the result.
    for (const auto& [key, record] : manager->recordItemMap()) covering += manager->recordHolds(key);
    EXPECT_EQ(covering, 1u) << "the covering screen's ticker stays subscribed";
}

TEST_F(TradeScreenTest, RateLabelSignColourAndSize) {
    show();
    struct Seen {
        std::string text;
        platform::UIColorPtr colour;
    };
    std::vector<Seen> seen;
    // The callback reports each update to the outside. Its text and colour are recorded so the
    // loop can compare them with what the label itself shows.
    screen->onChangedCoinValue = [&](const auto&, const std::string& text, const auto& colour, const auto&) {
        seen.push_back({text, colour});
    };
    struct Case {
        const char* rate;
        const char* shown;
        platform::UIColorPtr colour;
    };
    // A positive rate gains a plus sign, a negative one keeps the minus it came with, and zero
    // stays bare in the neutral colour. One case stands for each branch.
    const Case cases[] = {{"0.00", "0.00", Keelbase::ThemeLabel::colorMedium()},
                          {"0.01", "+0.01", Keelbase::ThemekLine::up()},
                          {"-0.01", "-0.01", Keelbase::ThemekLine::down()}};
    const auto& label = screen->rateLabel();
    for (const auto& c : cases) {
        screen->updateRateData(c.rate);
        EXPECT_EQ(label->text(), c.shown) << c.rate;
        EXPECT_EQ(label->textColor(), c.colour) << c.rate;
        // Calling back() on an empty vector is undefined, so the test stops here if the callback
        // never ran.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().text, c.shown);
        EXPECT_EQ(seen.back().colour, c.colour);
    }
    // Resized only when the text's length changes.
    screen->updateRateData("1.00");
    const auto width = label->frame().width();
    // The stored text is the one that last caused a resize. The loop went from "0.00" with four
    // characters to "+0.01" with five, which resized; "-0.01" and "+1.00" also have five, so
    // "+0.01" is still the stored text although the label has moved on.
    EXPECT_EQ(screen->lastRate, "+0.01") << "same length as before";
    // A width set by hand serves as a marker: it survives the next update only if the label is not
    // measured again.
    label->setFrame({0, 0, 99, 20});
    screen->updateRateData("2.00");
    EXPECT_EQ(label->frame().width(), 99) << "same length: no resize";
    screen->updateRateData("12.00");
    EXPECT_EQ(screen->lastRate, "+12.00");
    // The comparison is with the width measured for five characters, not with the marker. "+12.00"
    // has six, so it has to be measured again and come out wider.
    EXPECT_GT(label->frame().width(), width);
}

// The first pair holds the stored settings, the second what the screen must show for them. Open
// without top gives the small K-line, open with top gives the separator, and with both off neither
// appears.
struct ChartCase {
    bool open, top;
    bool lineShown, klineShown;
};

class TradeScreenChartTest : public TradeScreenTest, public testing::WithParamInterface<ChartCase> {};

TEST_P(TradeScreenChartTest, SeparatorAndSmallKlineFollowTheChartSettings) {
    const auto c = GetParam();
    // Both settings are stored before show(), so the screen finds them when it is first laid out.
    Swap::EXStoreData::setStoreObjectAndKey(platform::Value(c.open), "contract_chart_open");
    Swap::EXStoreData::setStoreObjectAndKey(platform::Value(c.top), "contract_chart_top");
    show();
    EXPECT_EQ(!screen->line()->isHidden(), c.lineShown);
    // Being hidden is not enough: a hidden view must also shrink to zero height, or it would leave
    // a gap in the page.
    EXPECT_EQ(screen->line()->frame().height(), c.lineShown ? 0.5 : 0);
    EXPECT_EQ(!screen->smallklineView()->isHidden(), c.klineShown);
    EXPECT_EQ(screen->smallklineView()->frame().height(), c.klineShown ? 40 : 0);
    // The rest folds and unfolds the small K-line, which makes sense only for the case that shows
    // it.
    if (!c.klineShown) return;
    // The arrow unfolds the chart to 205 and folds it back.
    tapIn(*screen->smallklineView()->rightArrow);
    // This flag is the fold state of the small chart and is separate from the stored setting that
    // decides whether the chart appears at all.
    EXPECT_TRUE(screen->smallklineView()->open);
    EXPECT_EQ(screen->smallklineView()->frame().height(), 205);
    EXPECT_EQ(screen->smallklineView()->titleLabel->text(), screen->titleLabel()->text() + " Perpetual chart");
    tapIn(*screen->smallklineView()->rightArrow);
    EXPECT_EQ(screen->smallklineView()->frame().height(), 40);
}

INSTANTIATE_TEST_SUITE_P(Settings, TradeScreenChartTest,
                         testing::Values(ChartCase{true, false, false, true}, ChartCase{true, true, true, false},
                                         ChartCase{false, false, false, false}));

TEST_F(TradeScreenTest, FundingFiguresFromTheSimulatorAndTheirDialog) {
    show();
    // The figures come as replies from the simulator, so time has to pass and the replies have to
    // be handled before the labels are read.
    RunLoop::advance(3.5);
    settle();
    const auto& dialog = screen->rateAlertView();
    // Kept as a string of its own, because the margin bar is compared with it below.
    const auto current = dialog->secondView->rightLabel()->text();
    EXPECT_NE(current.find('%'), std::string::npos) << current;
    EXPECT_NE(dialog->thirdView->rightLabel()->text().find('%'), std::string::npos);
    EXPECT_EQ(screen->headerView()->rateLabel->text(), current) << "the margin bar shows the current rate";
    // While no dialog shows, the tick leaves the countdown row alone.
    dialog->firstView->rightLabel()->setText("untouched");
    RunLoop::advance(1.5);
    // Any write by the tick would have replaced the marker text, so finding it intact shows that
    // the row was skipped.
    EXPECT_EQ(dialog->firstView->rightLabel()->text(), "untouched");

    // A tap on the bar's rate opens the dialog with the funding time and countdown.
    tapIn(*screen->headerView()->rateTitleLabel);
    RunLoop::advance(0.5);
    EXPECT_TRUE(testsupport::shownView<Swap::EXSwapRateAlertView>());
    const auto row = dialog->firstView->rightLabel()->text();
    EXPECT_NE(row, "untouched");
    // The countdown closes the row in brackets, so the last character tells that it was added
    // after the funding time.
    EXPECT_EQ(row.back(), ')') << row;

    // An empty rate reads "--" in both places.
    screen->publicMarketDataUpdate(Swap::SLPublicMarketInfo{});
    // A single call with a default-built value has to reach all three labels, two in the dialog
    // and one in the margin bar.
    EXPECT_EQ(dialog->secondView->rightLabel()->text(), "--");
    EXPECT_EQ(dialog->thirdView->rightLabel()->text(), "--");
    EXPECT_EQ(screen->headerView()->rateLabel->text(), "--");
}

// Nobody is logged in here. The ticker must still fill the price, and the balances must read as
// zero rather than stay empty.
TEST_F(TradeScreenTest, TickerFillsPriceAndBalancesWithZeroWithoutAnAccount) {
    show();
    // A stored stream ticker applied, as the tick does.
    screen->vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(Swap::EXContractEvent::Kind::updateTicer));
    settle();
    const auto& item = screen->vm->currentItemModel();
    ASSERT_TRUE(item);
    const auto coin = item->ex_contractInfo()->margin_coin;
    const auto& form = screen->makeOrderView();
    // The form shows the amount and its coin in one label, separated by a space, while the
    // header's cells below carry the bare number.
    EXPECT_EQ(form->avilabelView->availableAssetLabel->text(), "0 " + coin);
    const auto& header = screen->swapTransactionView();
    EXPECT_EQ(header->availableAssetView()->topLabel()->text(), "0");
    EXPECT_EQ(header->totalAssetView()->topLabel()->text(), "0");
    EXPECT_EQ(header->unrealisedView()->topLabel()->text(), "0");
    // The price itself is the simulator's affair, so the test asks only that one is shown.
    EXPECT_FALSE(screen->marketPriceView()->middleCell->priceLabel->text().empty());
}

TEST_F(TradeScreenTest, ABookRowFillsTheLimitPriceOrAPlansExecutionPrice) {
    show();
    const auto& form = screen->makeOrderView();
    // The order type is set directly on the form, since it alone decides which field a tapped book
    // row fills.
    form->defineOrderType = Swap::EXSwapMarketOrderType{Swap::EXSwapMarketOrderType::Kind::limited};
    Swap::EXOrderBookModel row;
    row.px = "12345.6";
    // The header's callback is invoked directly, in place of a touch on a row of the book.
    screen->swapTransactionView()->clickTakeOrderBlock(row);
    EXPECT_EQ(form->priceTextField->input()->text(), "12345.6");

    form->defineOrderType = Swap::EXSwapMarketOrderType{Swap::EXSwapMarketOrderType::Kind::planOrder};
    // The trigger is emptied first so that a price wrongly written to it would be seen. The row
    // also gets a new price, so text left from the first half cannot satisfy the check.
    form->triggerTextField->input->setText("");
    row.px = "22222.2";
    screen->swapTransactionView()->clickTakeOrderBlock(row);
    EXPECT_EQ(form->performTextField->input->text(), "22222.2");
    EXPECT_EQ(form->triggerTextField->input->text(), "") << "never the trigger";
}

// Left alone, the page repaints only what new data changes: a poll that
// brings the same figures paints nothing, and a new book repaints the book's
// rows, not the whole screen.
TEST_F(TradeScreenTest, AnIdlePageRepaintsOnlyWhatNewDataChanges) {
    logInWithAccount("idle-token");
    Swap::EXSwapSocketManager::shared()->connectServer("ws://placeholder.invalid/contract-ws");
    show();
    // The first answers change the page from its initial state. They are let in and drawn before
    // anything is measured.
    RunLoop::advance(2 * Swap::EXContractHomeViewModel::kPollInterval);
    settle();
    // Layout comes first because it can itself mark areas for repainting. Taking the damage also
    // empties the record, so each call reports only what has changed since the one before.
    const auto layOutAndTake = [&] {
        window->layoutIfNeeded();
        return platform::ScreenDamage::take();
    };
    // The result is dropped on purpose: it holds the damage from building the page, which would
    // otherwise be counted against the quiet poll.
    layOutAndTake();

    RunLoop::advance(Swap::EXContractHomeViewModel::kPollInterval);
    settle();
    const auto quiet = layOutAndTake();
    // A full repaint is flagged apart from the rectangle, so both have to be checked before the
    // poll counts as quiet.
    EXPECT_FALSE(quiet.full);
    EXPECT_TRUE(quiet.rect.isEmpty()) << "an unchanged poll repainted " << quiet.rect.origin.x << ","
                                      << quiet.rect.origin.y << " " << quiet.rect.size.width << "x"
                                      << quiet.rect.size.height;

    // A book with other volumes arrives and the next tick draws it.
    const auto& item = screen->vm->currentItemModel();
    ASSERT_TRUE(item);
    // A reference into the shared store: the rows added below go straight into the book the screen
    // reads.
    auto& book = Swap::EXSwapPublicInfo::shared().orderBooks;
    book = Swap::EXDepthModel{};
    // Gives sells at 101, 102 and 103 with volumes 3, 4 and 5, and buys at 99, 98 and 97 with
    // volumes 7, 6 and 5. Both sides start with the price nearest the middle.
    for (int i = 0; i < 3; ++i) {
        Swap::EXOrderBookModel ask, bid;
        ask.px = std::to_string(101 + i);
        ask.qty = std::to_string(3 + i);
        bid.px = std::to_string(99 - i);
        bid.qty = std::to_string(7 - i);
        book.sells.push_back(ask);
        book.buys.push_back(bid);
    }
    // The event carries no book; it announces that the stored one has changed. The drawing is left
    // to the next tick, hence the advance that follows.
    Swap::EXSwapSocketDataManager::manager().depthData.onNext({});
    RunLoop::advance(Swap::EXContractHomeViewModel::kTickInterval);
    settle();
    const auto ticked = layOutAndTake();
    // Something must have been drawn, or the check for a partial repaint would pass on a page that
    // ignored the book.
    EXPECT_TRUE(ticked.any);
    EXPECT_FALSE(ticked.full) << "a new book repainted the whole screen";
}

}  // namespace tradescreenviews
