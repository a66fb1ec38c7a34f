/*
 * Exercises the whole detail page: which tabs it offers for a pair, how the title strip and the
 * pager stay in step, pull to refresh, gesture sharing and the footer's height. A test changes the
 * model, sends the matching event, and then lets the page settle before it reads titles, cells or
 * frames. The model is updated before the event goes out, so both tell the page the same thing.
 * The footer test stands outside the fixture because it needs a page without a view model.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"
#include "tradehall/markets/detail/EXKlineDetailExtraPages.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewView.hpp"
#include "tradehall/markets/detail/EXKlineDetailWarehouseView.hpp"

using namespace Tradehall;
namespace E = EXKlineSocketEvents;

namespace {

class DetailPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        detailtest::freshDetailStore("detailpage");
        model = EXKlineDetailNewViewModel::create();
        model->entity = detailtest::btcUsdt();
        view = EXView::create<EXKlineDetailNewView>(model);
        // Tall enough to show the pager under the chart block.
        view->setFrame({0, 0, 375, 1600});
        settlePage();
    }
    // Runs the loop first and lays out second, so that work an event left for later is done before
    // frames are computed. Reading cells or pages straight after an event could show the previous
    // tab set.
    void settlePage() {
        platform::RunLoop::advance(0.1);
        view->layoutIfNeeded();
    }
    std::vector<std::string> barTitles() const { return view->segmentedDataSource()->titles; }

    std::shared_ptr<EXKlineDetailNewViewModel> model;
    std::shared_ptr<EXKlineDetailNewView> view;
};

// Only the symbol is filled in, since it decides whether there is an introduction: "BTC" brings
// the tab, while an empty symbol counts as none.
EXIntroduceModel detailBrief(const std::string& symbol) {
    EXIntroduceModel brief;
    brief.coinSymbol = symbol;
    return brief;
}

}  // namespace

TEST_F(DetailPageTest, TheTabSetFollowsThePairAndALateIntroductionAddsItsTabOnce) {
    const auto book = Keelbase::localized("kline_action_entrustMentOrder");
    const auto deals = Keelbase::localized("kline_action_dealHistory");
    const auto info = Keelbase::localized("market_text_coinInfo");
    EXPECT_EQ(barTitles(), (std::vector<std::string>{book, deals}));
    EXPECT_EQ(view->segmentedView()->cells().size(), 2u);

    model->coinBrief = detailBrief("BTC");
    model->wsEventSubject.onNext(E::KLineCoinBrief{model->coinBrief});
    // Sent twice on purpose: the titles must end at three, not four.
    model->wsEventSubject.onNext(E::KLineCoinBrief{model->coinBrief});
    settlePage();
    EXPECT_EQ(barTitles(), (std::vector<std::string>{book, deals, info}));
    EXPECT_TRUE(std::dynamic_pointer_cast<EXKlineDetailBriefView>(view->page(2)));

    auto etf = detailtest::btcUsdt();
    etf.etfOpen = "1";
    model->entity = etf;
    // The event still carries the BTC introduction, yet the leveraged pair's four tabs have no
    // place for it: position 2 goes to the token information and position 3 to rebalancing.
    model->wsEventSubject.onNext(E::KLineChangedEntity{etf, std::nullopt, model->coinBrief});
    settlePage();
    EXPECT_EQ(view->titles.size(), 4u);
    EXPECT_EQ(view->segmentedView()->cells().size(), 4u);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXKlineDetailETFInfoView>(view->page(2))) << "never the introduction";
    EXPECT_TRUE(std::dynamic_pointer_cast<EXKlineDetailWarehouseView>(view->page(3)));

    model->entity = detailtest::btcUsdt();
    model->coinBrief = detailBrief("");
    model->wsEventSubject.onNext(E::KLineChangedEntity{model->entity, std::nullopt, model->coinBrief});
    settlePage();
    EXPECT_EQ(barTitles(), (std::vector<std::string>{book, deals}));
    EXPECT_EQ(view->selectedIndex, 0) << "a rebuilt tab set starts on the first tab";
}

TEST_F(DetailPageTest, ATabChoiceBringsItsPageIntoThePager) {
    const auto& pager = view->listContainer();
    // The pager has to be in the view tree before its offsets mean anything; the fixture's 1600
    // point height is there for that.
    ASSERT_TRUE(pager->superview());
    EXPECT_TRUE(pager->isPagingEnabled());
    view->selectTab(1);
    settlePage();
    EXPECT_EQ(view->selectedIndex, 1);
    EXPECT_EQ(view->segmentedView()->selectedIndex(), 1);
    auto deals = std::dynamic_pointer_cast<EXKlineDetailDealView>(view->page(1));
    ASSERT_TRUE(deals);
    EXPECT_EQ(deals->superview(), pager);
    // Pages lie side by side, one view width each, so page 1 starts at 375 and the pager scrolls
    // to the same value.
    EXPECT_EQ(deals->frame().origin.x, 375);
    EXPECT_EQ(pager->contentOffset().x, 375);

    // Paging the content by hand moves the bar with it.
    pager->setContentOffset({0, 0});
    EXPECT_EQ(view->segmentedView()->selectedIndex(), 0);
    EXPECT_EQ(view->selectedIndex, 0);
}

TEST_F(DetailPageTest, PullingDownForgetsTheHistoryAndTheNextEventEndsIt) {
    auto service = model->wsService;
    service->entity = detailtest::btcUsdt();
    // The service is primed as if all history had been loaded, with three bars, so the checks
    // after the pull show that both were really forgotten.
    service->hasFinishAllHistory = true;
    service->originHistoryModel.data = detailtest::bars(6000, 3);
    auto header = refresh::header(*view->mainTable());
    ASSERT_TRUE(header);
    header->beginRefreshing();
    platform::RunLoop::advance(0.5);
    EXPECT_FALSE(service->hasFinishAllHistory);
    EXPECT_TRUE(service->originHistoryModel.data.empty());
    // The spinner is still turning because no event has come back; the pull by itself does not end
    // it.
    EXPECT_TRUE(header->isRefreshing());
    model->wsEventSubject.onNext(E::KLineHistoryFinish{true});
    platform::RunLoop::advance(0.5);
    EXPECT_FALSE(header->isRefreshing());
}

TEST_F(DetailPageTest, OnlyPansRunTogetherAndNeverWithTheTitleStrip) {
    const auto& table = *view->mainTable()->panGestureRecognizer();
    const auto& strip = *view->segmentedView()->collectionView()->panGestureRecognizer();
    // These recognizers do nothing when they fire. They only supply a pan and a non-pan to ask
    // about.
    auto otherPan = std::make_shared<platform::UIPanGestureRecognizer>([](platform::UIGestureRecognizer&) {});
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([](platform::UIGestureRecognizer&) {});
    EXPECT_TRUE(view->allowSimultaneousPan(table, *otherPan));
    // The strip scrolls sideways with a pan of its own; if it ran together with the table's,
    // swiping the titles would move the page too.
    EXPECT_FALSE(view->allowSimultaneousPan(table, strip));
    EXPECT_FALSE(view->allowSimultaneousPan(table, *tap));
}

TEST(DetailPageFooter, IsExactlyItsHeightWithoutABottomInsetAndDoesNothingWithoutAPair) {
    detailtest::freshDetailStore("detailfooter");
    auto& screen = platform::UIScreen::mainScreen();
    // The screen is shared by the whole process, so its insets are kept here and put back below
    // for the tests that follow.
    const auto insets = screen.safeAreaInsets();
    auto view = EXView::create<EXKlineDetailNewView>(nullptr);
    view->setFrame({0, 0, 375, 700});
    screen.setSafeAreaInsets({20, 0, 0, 0});
    // Marks the view explicitly, because layoutIfNeeded passes over a view that has no layout
    // pending.
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(view->footer()->frame().height(), 74);
    screen.setSafeAreaInsets({44, 0, 34, 0});
    view->setNeedsLayout();
    view->layoutIfNeeded();
    // The bottom inset is added to the fixed height: 74 + 34 = 108. The top inset, 20 or 44, plays
    // no part.
    EXPECT_EQ(view->footer()->frame().height(), 74 + 34);
    screen.setSafeAreaInsets(insets);
    EXPECT_TRUE(view->titles.empty());
    // With no view model there is no pair to trade or reload. The three calls pass simply by
    // returning.
    view->buyAction();
    view->sellAction();
    view->refreshHistory();
}
