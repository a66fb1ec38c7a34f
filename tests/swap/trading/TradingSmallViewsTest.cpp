/*
 * Builds small trading views, lays them out or shows them as alerts on the fixture's window, and
 * compares frames, texts and reported taps with fixed numbers. The order-way test needs no window:
 * it turns raw integers into enum values and compares their labels with the language table. Both
 * alert tests get their view from openedView(), show it through EXAlert and advance the run loop
 * by hand, because presenting, reporting and closing happen over time. A shown alert outlives the
 * statement that shows it, so each alert test ends once it has been closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/trading/EXContractNewSectionHeaderView.hpp"
#include "swap/trading/EXContractOpenSuccessedView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using namespace Swap;
using platform::RunLoop;

class TradingSmallViews : public swapui::SwapUIFixture {};

TEST_F(TradingSmallViews, OrderWayLabels) {
    const struct {
        int raw;
        const char* key;  // none: the empty text
    } cases[] = {{1, "cp_overview_text13"}, {2, "cp_extra_text4"}, {3, "cp_extra_text5"}, {4, "cp_overview_text14"}};
    // Each raw value must survive the round trip: 3 becomes an enum value that casts back to 3 and
    // shows the text stored under its key.
    for (const auto& c : cases) {
        const auto way = makeBTContractOrderWay(c.raw);
        ASSERT_TRUE(way);
        EXPECT_EQ(static_cast<int>(*way), c.raw);
        EXPECT_EQ(display(*way), EXLanguageTools::getString(c.key));
        // The equality above would also hold if both sides came back empty, so the label is
        // checked for content separately.
        EXPECT_FALSE(display(*way).empty());
    }
    EXPECT_EQ(display(BTContractOrderWay::unkown), "");
    // Raw values outside the known range, above or below, give an empty result instead of an enum
    // value with no label.
    EXPECT_FALSE(makeBTContractOrderWay(5));
    EXPECT_FALSE(makeBTContractOrderWay(-1));
}

TEST_F(TradingSmallViews, SectionHeaderLaysOutItsBarButtonAndHairline) {
    auto header = EXContractNewSectionHeaderView::create({0, 0, 375, 46});
    window->addSubview(header);
    window->layoutIfNeeded();
    const auto bar = header->segmentedView()->frame();
    EXPECT_EQ(bar.origin.x, 0);
    EXPECT_EQ(bar.origin.y, 0);
    EXPECT_EQ(bar.size.height, 45);
    // The button ends at 370 and is 30 wide, so it starts at 340; a bar of 335 leaves 5 points
    // between them.
    EXPECT_EQ(bar.size.width, 335);
    ASSERT_EQ(header->segmentedView()->indicators().size(), 1u);
    EXPECT_EQ(header->segmentedView()->indicators()[0], header->lineIndicatorLienView());
    const auto button = header->allTransactionButton()->frame();
    EXPECT_EQ(button.size.width, 30);
    EXPECT_EQ(button.maxX(), 370);
    EXPECT_EQ(button.size.height, 45);
    EXPECT_TRUE(header->allTransactionButton()->imageForState(platform::UIControlStateNormal));
    const auto line = header->lineView()->frame();
    // 45.5 plus the line's 0.5 makes 46, so the hairline sits on the header's bottom edge, just
    // below the 45-point bar.
    EXPECT_EQ(line.origin.y, 45.5);
    EXPECT_EQ(line.size.height, 0.5);
    EXPECT_EQ(line.size.width, 375);
    // The first subview is drawn beneath its siblings, so the background must stay first or it
    // would cover the bar and the button.
    EXPECT_EQ(header->subviews().front(), header->bgView());
    EXPECT_EQ(header->bgView()->frame(), header->bounds());

    int taps = 0;
    header->clickAllTransactionCallback = [&] { ++taps; };
    tapCentre(*header->allTransactionButton());
    EXPECT_EQ(taps, 1);
    // A tap with no callback set must pass quietly, and the count stays at 1.
    header->clickAllTransactionCallback = nullptr;
    tapCentre(*header->allTransactionButton());
    EXPECT_EQ(taps, 1);
}

std::shared_ptr<EXContractOpenSuccessedView> openedView() {
    auto view = EXCOCustomBaseView::create<EXContractOpenSuccessedView>();
    view->configAlert(EXLanguageTools::getString("cp_contract_opened_successfully"), nullptr, nullptr,
                      EXLanguageTools::getString("cp_contract_opened_success_msg"), Keelbase::UIFontEx::medium(12));
    return view;
}

TEST_F(TradingSmallViews, AccountOpenedViewReportsTheTappedButtonAfterClosing) {
    // Pointers to the two button getters let the same steps run for each button, on a fresh alert
    // every round.
    for (const auto& pick : {&EXContractOpenSuccessedView::surebtn, &EXContractOpenSuccessedView::cancelbtn}) {
        auto view = openedView();
        std::vector<int> reported;
        view->alertCallback = [&](int tag) { reported.push_back(tag); };
        EXAlert::showAlert(view, 32, false);
        // The alert must have finished appearing before it can be found and tapped.
        RunLoop::advance(1);
        ASSERT_TRUE(testsupport::shownView<EXContractOpenSuccessedView>());
        const auto& button = ((*view).*pick)();
        ASSERT_TRUE(testsupport::tapInItsWindow(*button));
        // The report is deliberately looked for twice: nothing 0.1 after the tap, the tag by 0.25.
        // A callback fired straight from the tap would fail the first check.
        RunLoop::advance(0.1);
        EXPECT_TRUE(reported.empty());
        RunLoop::advance(0.15);
        // Comparing the whole list also catches a tag reported twice.
        EXPECT_EQ(reported, std::vector<int>{button->tag()});
        RunLoop::advance(1);
        EXPECT_FALSE(testsupport::shownView<EXContractOpenSuccessedView>());
    }
}

TEST_F(TradingSmallViews, AccountOpenedViewKeepsTheHiddenGuidesPlace) {
    auto view = openedView();
    EXAlert::showAlert(view, 32, false);
    RunLoop::advance(1);
    view->layoutIfNeeded();
    // These tags are what alertCallback receives, so renumbering a button changes what callers are
    // told.
    EXPECT_EQ(view->surebtn()->tag(), 1);
    EXPECT_EQ(view->guideBtn()->tag(), 2);
    EXPECT_EQ(view->cancelbtn()->tag(), 3);
    EXPECT_TRUE(view->guideBtn()->isHidden());
    EXPECT_FALSE(view->surebtn()->isHidden());
    EXPECT_FALSE(view->cancelbtn()->isHidden());
    const auto sure = view->surebtn()->frame();
    const auto cancel = view->cancelbtn()->frame();
    EXPECT_EQ(sure.size.height, 44);
    // The guide button is hidden but still takes part in the layout, which is why 68 points
    // separate the two visible buttons.
    EXPECT_EQ(cancel.origin.y - sure.maxY(), 68);
    EXPECT_EQ(cancel.size.height, 18);
    EXPECT_EQ(cancel.size.width, sure.size.width);
    EXPECT_EQ(view->imageView()->frame().size.width, 140);
    EXPECT_TRUE(view->imageView()->image());
    // No title font: the platform's default, not the 18-point medium face.
    EXPECT_EQ(view->titleLabel()->font()->pointSize(), 17);
    EXPECT_EQ(view->titleLabel()->text(), EXLanguageTools::getString("cp_contract_opened_successfully"));
    EXPECT_EQ(view->contentLabel()->attributedText()->string(),
              EXLanguageTools::getString("cp_contract_opened_success_msg"));
    // EXAlert is reached through static calls, so the alert is closed here and given time to go
    // before another test runs.
    EXAlert::dismiss();
    RunLoop::advance(1);
}

}  // namespace
