/*
 * Puts the trading header strip, the balance row and the margin-mode sheet into a test window and
 * checks their layout, texts and touch callbacks. A test places a new view, hangs a counting or
 * recording callback on it, taps, then advances the run loop so that delays and animations can run
 * before the checks. The margin tests must fill currentUserConfig before calling alertMarginView,
 * because the sheet takes its starting state from it, and they then look the sheet up on screen
 * with shownView.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/trading/EXChangeMarginView.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCheckButton.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using platform::RunLoop;

namespace {

class SwapHeaderViewTest : public swapui::SwapUIFixture {
protected:
    // Layout is forced before returning, so the caller can read subview frames and tap their
    // centres at once. The concrete view type is kept, so a create() call can be passed straight
    // in.
    template <typename View>
    std::shared_ptr<View> place(std::shared_ptr<View> view, platform::CGRect frame) {
        view->setFrame(frame);
        window->rootViewController()->view()->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }
};

// The wait restarts with every tap. After three taps the run loop stands 0.03 past the last one
// and nothing has fired; 0.1 later there is one call, where a plain delay per tap would have given
// three.
TEST_F(SwapHeaderViewTest, ButtonBurstsGiveOneCallAfterTheLast) {
    auto header = place(Swap::EXSwapHeaderView::create(), {0, 100, 375, 50});
    int lever = 0, margin = 0;
    header->leverButtonClick = [&] { ++lever; };
    header->firstButtonWillClick = [&] { ++margin; };
    for (int i = 0; i < 3; ++i) {
        tapCentre(*header->secondButton);
        RunLoop::advance(0.03);
    }
    EXPECT_EQ(lever, 0) << "still inside the burst";
    RunLoop::advance(0.1);
    EXPECT_EQ(lever, 1);
    tapCentre(*header->firstButton);
    // The two steps bracket the delay: no call at 0.05 after the tap, one call at 0.11.
    RunLoop::advance(0.05);
    EXPECT_EQ(margin, 0);
    RunLoop::advance(0.06);
    EXPECT_EQ(margin, 1);
    // The lever count stays at 1, so a tap on one button does not set off the other's callback.
    EXPECT_EQ(lever, 1);
}

TEST_F(SwapHeaderViewTest, LaysOutTheStripAndReportsTheRateTitle) {
    auto header = place(Swap::EXSwapHeaderView::create(), {0, 100, 375, 50});
    // The first button ends at 16 + 70 = 86 and the second starts at 98, which leaves a gap of 12
    // between them.
    EXPECT_EQ(header->firstButton->frame(), (platform::CGRect{16, 12, 70, 24}));
    EXPECT_EQ(header->secondButton->frame(), (platform::CGRect{98, 12, 56, 24}));
    EXPECT_EQ(header->rateLabel->text(), "--");
    EXPECT_EQ(header->secondButton->titleLabel->text(), "1X");
    EXPECT_EQ(header->firstButton->titleLabel->text(), Swap::EXLanguageTools::getString("cp_contract_setting_text1"));
    EXPECT_EQ(header->rateTitleLabel->text(), Swap::EXLanguageTools::getString("cp_overview_text26"));
    // The comparisons above call getString on the expected side too, so a missing text could match
    // itself. This loop makes sure that the lookup yields something other than the key.
    for (const auto* key : {"cp_overview_text26", "cp_contract_setting_text1", "cp_overview_text19"})
        EXPECT_NE(Swap::EXLanguageTools::getString(key), key) << "a shipped text";
    const auto title = header->rateTitleLabel->frame();
    // On a strip 375 wide the title stops 15 short of the right edge, and the rate value ends one
    // point further left.
    EXPECT_DOUBLE_EQ(title.maxX(), 360);
    EXPECT_DOUBLE_EQ(header->line->frame().minY(), title.maxY() + 1);
    EXPECT_DOUBLE_EQ(header->rateLabel->frame().maxX(), 359);
    EXPECT_DOUBLE_EQ(header->firstButton->layer()->cornerRadius(), 4);
    int rate = 0;
    header->rateClick = [&] { ++rate; };
    tapCentre(*header->rateTitleLabel);
    EXPECT_EQ(rate, 1);
}

TEST_F(SwapHeaderViewTest, AnyTapOnTheBalanceRowReportsOnce) {
    auto row = place(Swap::EXAvailableView::create(), {16, 300, 200, 32});
    int taps = 0;
    row->btnBlock = [&] { ++taps; };
    EXPECT_EQ(row->availableAssetLabel->text(), " ");
    EXPECT_EQ(row->avivailTitleLabel->text(), Swap::EXLanguageTools::getString("cp_overview_text19"));
    EXPECT_TRUE(row->availableAssetBtn->imageForState(platform::UIControlStateNormal)) << "transfer image drawn";
    // The button ends flush with the row's right edge, 180 + 20 = 200, and the balance text stops
    // 8.5 before it.
    EXPECT_EQ(row->availableAssetBtn->frame(), (platform::CGRect{180, 10, 20, 12}));
    EXPECT_DOUBLE_EQ(row->availableAssetLabel->frame().maxX(), 171.5);
    tapAt(*row, {20, 16});  // on the title, far from the button
    EXPECT_EQ(taps, 1);
    tapCentre(*row->availableAssetBtn);
    EXPECT_EQ(taps, 2) << "the button reports once, not once more through the row";
}

}  // namespace

namespace {

// One configuration with the sheet state it must lead to; changeable stands for the confirm
// button, the locked-mode tip and the sheet's own flag together.
struct MarginCase {
    const char* what;
    std::int64_t marginModel;
    const char* canSwitch;
    bool isolated;
    bool changeable;
};

TEST_F(SwapHeaderViewTest, MarginSheetStartsFromTheConfiguration) {
    // Model 2 selects isolated; model 1 and the unset 0 both select cross.
    const std::vector<MarginCase> cases = {
        {"isolated, locked", 2, "0", true, false},
        {"cross, switchable", 1, "1", false, true},
        {"no configuration yet", 0, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto header = place(Swap::EXSwapHeaderView::create(), {0, 100, 375, 50});
        header->currentUserConfig.marginModel = c.marginModel;
        header->currentUserConfig.marginModelCanSwitch = c.canSwitch;
        header->alertMarginView();
        RunLoop::advance(1);
        auto sheet = testsupport::shownView<Swap::EXChangeMarginView>();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->fixedButton->isSelected(), c.isolated);
        EXPECT_EQ(sheet->crossButton->isSelected(), !c.isolated);
        EXPECT_EQ(sheet->marginModeCanChange(), c.changeable);
        EXPECT_EQ(sheet->surebtn->isEnabled(), c.changeable);
        EXPECT_EQ(sheet->unableTipContainerView->isHidden(), c.changeable);
        // The sheet has to be gone before the next pass, or shownView could find this one instead
        // of the new one.
        Swap::EXAlert::dismiss();
        RunLoop::advance(1);
    }
}

TEST_F(SwapHeaderViewTest, ConfirmedModeReachesTheOwnerAfterTheSheetCloses) {
    auto header = place(Swap::EXSwapHeaderView::create(), {0, 100, 375, 50});
    header->currentUserConfig.marginModel = 1;
    // The switch flag must be "1" here, since "0" leaves the confirm button disabled and no mode
    // could be confirmed.
    header->currentUserConfig.marginModelCanSwitch = "1";
    std::vector<Swap::SLMarginMode> chosen;
    header->clickMarginTypeBlock = [&](Swap::SLMarginMode mode) { chosen.push_back(mode); };
    header->alertMarginView();
    RunLoop::advance(1);
    auto sheet = testsupport::shownView<Swap::EXChangeMarginView>();
    ASSERT_TRUE(sheet);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(sheet->buttonsView->frame().size.height, 40);
    EXPECT_DOUBLE_EQ(sheet->surebtn->frame().size.height, 44);
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->fixedButton));
    RunLoop::advance(0.2);
    EXPECT_TRUE(sheet->fixedButton->isSelected());
    EXPECT_FALSE(sheet->crossButton->isSelected());
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->surebtn));
    RunLoop::advance(1);
    // Exactly one entry also shows that choosing the mode reported nothing by itself; only the
    // confirm button did.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front(), Swap::SLMarginMode::fixed);
    EXPECT_FALSE(testsupport::shownView<Swap::EXChangeMarginView>()) << "closed first";
}

}  // namespace
