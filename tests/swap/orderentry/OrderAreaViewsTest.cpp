/*
 * Drives the order entry widgets as a user would, through layout and taps, and checks what they
 * show and report. The segment bar and the percentage selector sit in the fixture's window, while
 * the order type sheet opens in EntryKit's own window, so the two kinds of tap go through
 * different helpers. Showing, tapping or dismissing the sheet is followed by a turn of the run
 * loop before its state is read. Geometry is read after a layout pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/orderentry/EXOrderTypeShowAlert.hpp"
#include "swap/orderentry/EXPersentageSelectView.hpp"
#include "swap/orderentry/EXSwapSegmentView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;
using testsupport::sameColor;
using Kind = EXSwapMarketOrderType::Kind;

namespace {

class OrderAreaViewsTest : public swapui::SwapUIFixture {
protected:
    // Dismissing here also covers a test that stopped at an ASSERT with its sheet still up. The
    // run loop turns before the base teardown so that the dismissal is handled while the fixture
    // still stands.
    void TearDown() override {
        EXAlert::dismiss();
        RunLoop::advance(1);
        SwapUIFixture::TearDown();
    }
    // Converts bounds instead of reading frame(), so views with different parents can be compared
    // in one coordinate space.
    platform::CGRect inWindow(const platform::UIView& view) const {
        return view.convertRectToView(view.bounds(), window.get());
    }
    // Taps a view on the sheet's own window.
    static void tapOnSheet(const platform::UIView& view) {
        // The sheet is not in the fixture's window, so the tap point has to be in the coordinates
        // of the window that receives it.
        const auto f = view.convertRectToView(view.bounds(), EntryKit::EntryDisplay::window().get());
        EntryKit::EntryDisplay::window()->tap({f.midX(), f.midY()});
        RunLoop::advance(1);
    }
};

TEST_F(OrderAreaViewsTest, SegmentTabsReportEveryTapAndMoveTheUnderline) {
    auto bar = EXSwapSegmentView::create({0, 100, 375, 50});
    window->addSubview(bar);
    window->layoutIfNeeded();
    std::vector<int> tags;
    bar->clickBtnBlock = [&](int tag) { tags.push_back(tag); };
    EXPECT_TRUE(bar->openBtn->isSelected());
    EXPECT_TRUE(bar->positionBtn->isHidden());
    EXPECT_EQ(bar->priceLabel->text(), "--");
    EXPECT_DOUBLE_EQ(inWindow(*bar->lineV).midX(), inWindow(*bar->openBtn).midX());

    // The open tab is already selected at this point, so tag 1000 in the list below comes from
    // tapping a tab that does not change.
    tapCentre(*bar->openBtn);
    tapCentre(*bar->closeBtn);
    window->layoutIfNeeded();
    EXPECT_EQ(tags, (std::vector<int>{1000, 1001})) << "the chosen tab reports again";
    EXPECT_FALSE(bar->openBtn->isSelected());
    EXPECT_TRUE(bar->closeBtn->isSelected());
    EXPECT_DOUBLE_EQ(inWindow(*bar->lineV).midX(), inWindow(*bar->closeBtn).midX());
    EXPECT_EQ(inWindow(*bar->lineV).size, (platform::CGSize{20, 3}));
    // The bar starts at y 100 and is 50 high, so a bottom edge of 150 puts the underline flush
    // with the bar's lower edge.
    EXPECT_EQ(inWindow(*bar->lineV).maxY(), 150);
}

TEST_F(OrderAreaViewsTest, TheOrderTypeSheetStartsOnTheTypeShown) {
    struct Case {
        std::optional<EXSwapMarketOrderType> type;
        int page;
    };
    // No type and allTypes both fall back to page 0. The two plan orders differ only in their
    // flag, yet true opens page 0 and false opens page 2.
    for (const auto& c : std::vector<Case>{{EXSwapMarketOrderType{Kind::postOnly}, 3},
                                           {EXSwapMarketOrderType{Kind::allTypes}, 0},
                                           {std::nullopt, 0},
                                           {EXSwapMarketOrderType::planOrder(true), 0},
                                           {EXSwapMarketOrderType::planOrder(false), 2}}) {
        auto sheet = EXOrderTypeShowAlert::show(c.type);
        RunLoop::advance(1);
        EXPECT_EQ(sheet->segmentedView->selectedIndex(), c.page);
        EXPECT_EQ(sheet->listContainerView()->currentIndex(), c.page);
        // Each round closes its sheet and lets the run loop turn, so the next show() does not
        // start on top of the previous one.
        EXAlert::dismiss();
        RunLoop::advance(1);
    }
}

TEST_F(OrderAreaViewsTest, TheOrderTypeSheetPagesByTitleAndSwipeAndIsReleasedWhenClosed) {
    // The weak pointer outlives the inner block, which holds the test's only strong reference.
    // Once the sheet is closed and the block has ended, a pointer that has not expired means
    // something still owns the sheet, such as a reference cycle with its pages.
    std::weak_ptr<EXOrderTypeShowAlert> weak;
    {
        auto sheet = EXOrderTypeShowAlert::show(EXSwapMarketOrderType{Kind::market});
        weak = sheet;
        RunLoop::advance(1);
        // Stops the test on a wrong count, because entries 3 and 5 are indexed below.
        ASSERT_EQ(sheet->vcs.size(), 6u);
        EXPECT_EQ(sheet->frame().height(), EXOrderTypeShowAlert::kHeight);
        EXPECT_EQ(sheet->numberOfLists(*sheet->listContainerView()), 6);
        EXPECT_EQ(sheet->vcs[3]->titleLabel->text(), EXLanguageTools::getString("cp_post_only_tip_title"));
        EXPECT_EQ(sheet->vcs[5]->contentView->text(), EXLanguageTools::getString("cp_fok_tip"));

        const auto& bar = *sheet->segmentedView;
        EntryKit::EntryDisplay::window()->layoutIfNeeded();
        const auto item = bar.itemFrames().at(0);
        // Item frames are relative to the collection view, so they are converted before the tap.
        const auto f = bar.collectionView()->convertRectToView(item, EntryKit::EntryDisplay::window().get());
        EntryKit::EntryDisplay::window()->tap({f.midX(), f.midY()});
        RunLoop::advance(1);
        EXPECT_EQ(bar.selectedIndex(), 0);
        EXPECT_EQ(sheet->listContainerView()->currentIndex(), 0) << "a title tap pages the list";

        const auto& pages = sheet->listContainerView()->scrollView();
        // The page step is this width. At zero the offset below would also be zero and would not
        // move to page 1.
        ASSERT_GT(pages->bounds().width(), 0);
        pages->setContentOffset({pages->bounds().width() * 1, 0});
        RunLoop::advance(1);
        EXPECT_EQ(bar.selectedIndex(), 1) << "paging moves the title";

        tapOnSheet(*sheet->cancelButton());
        EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());
    }
    RunLoop::advance(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(OrderAreaViewsTest, TheChosenPercentageReadsAsOneBlock) {
    auto selector = EXPersentageSelectView::create({20, 200, 300, 30});
    window->addSubview(selector);
    window->layoutIfNeeded();
    ASSERT_EQ(selector->steps.size(), 4u);
    // Separator i stands between step i - 1 and step i, so the first step has none and the valid
    // indices here are 1 to 3.
    EXPECT_FALSE(selector->separatorOf(0));
    // A hidden separator is one painted clear. Entry k of the result describes separator k + 1.
    const auto visible = [&] {
        std::vector<bool> out;
        for (std::size_t i = 1; i < 4; ++i)
            out.push_back(!sameColor(selector->separatorOf(i)->backgroundColor(), platform::UIColor::clearColor()));
        return out;
    };
    EXPECT_EQ(selector->selectIdx(), -1);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true}));

    tapCentre(*selector->steps[2]);
    EXPECT_EQ(selector->selectIdx(), 2);
    // Choosing step 2 clears the separators on both its sides, 2 and 3, and leaves separator 1.
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(sameColor(selector->steps[2]->backgroundColor(), Keelbase::UIColorEx().named("main3")));
    EXPECT_TRUE(sameColor(selector->steps[0]->titleColorForState(platform::UIControlStateNormal),
                          Keelbase::ThemeLabel::colorMedium()));

    struct Case {
        int index;
        std::vector<bool> visible;
    };
    // An end step has one neighbour and clears one separator: index 0 clears separator 1, index 3
    // clears separator 3. Index 7, past the last step, gives the same picture as 3, and -1 brings
    // all three back.
    for (const auto& c : std::vector<Case>{{0, {false, true, true}},
                                           {1, {false, false, true}},
                                           {3, {true, true, false}},
                                           {7, {true, true, false}},
                                           {-1, {true, true, true}}}) {
        selector->setSelectIdx(c.index);
        EXPECT_EQ(visible(), c.visible) << c.index;
    }
    EXPECT_TRUE(sameColor(selector->steps[2]->backgroundColor(), Keelbase::UIColorEx().named("main3")))
        << "code leaves the filled button as it was";
}

}  // namespace
