// The margin mode chooser: locked and open states, the explanation toggle,
// the mode handed over, and a switch the simulator takes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/trading/EXChangeMarginView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCheckButton.hpp"
#include "swap/ui/EXSButton.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsSimulatorFixture.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXChangeMarginView;
using Swap::SLMarginMode;

class EXChangeMarginViewTest : public swapui::SwapUIFixture {
protected:
    // As the header opens it.
    std::shared_ptr<EXChangeMarginView> shown(SLMarginMode current, bool canChange) {
        auto sheet = EXChangeMarginView::create();
        sheet->currentMarginStatus = current;
        sheet->fixedButton->setSelected(current == SLMarginMode::fixed);
        sheet->crossButton->setSelected(current == SLMarginMode::cross);
        sheet->setMarginModeCanChange(canChange);
        sheet->clickMarginTypeBlock = [this](SLMarginMode mode) { chosen.push_back(mode); };
        Swap::EXAlert::showSheet(sheet, true, true, false);
        RunLoop::advance(1);
        return sheet;
    }
    void tap(const platform::UIView& view) {
        ASSERT_TRUE(testsupport::tapInItsWindow(view));
        RunLoop::advance(0.2);
    }
    std::vector<SLMarginMode> chosen;
};

TEST_F(EXChangeMarginViewTest, ALockedModeShowsTheNoticeAndOnlyClosesOrExplains) {
    auto sheet = shown(SLMarginMode::cross, false);
    EXPECT_FALSE(sheet->unableTipContainerView->isHidden());
    for (const auto& button : std::vector<std::shared_ptr<platform::UIButton>>{sheet->fixedButton, sheet->crossButton,
                                                                               sheet->surebtn}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(testsupport::sameColor(button->titleColorForState(platform::UIControlStateNormal),
                                           Keelbase::ThemeLabel::colorMedium()));
    }
    tap(*sheet->fixedButton);
    EXPECT_TRUE(sheet->crossButton->isSelected()) << "a disabled choice keeps the mode";
    tap(*sheet->surebtn);
    EXPECT_TRUE(chosen.empty());
    tap(*sheet->showTipButton);
    EXPECT_FALSE(sheet->tipLabel->isHidden());
    tap(*sheet->cancel);
    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXChangeMarginView>());
}

TEST_F(EXChangeMarginViewTest, EitherStateLaysOutWithoutABrokenConstraint) {
    std::vector<std::string> broken;
    const auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) {
        if (line.find("unable to satisfy") != std::string_view::npos) broken.emplace_back(line);
    });
    for (const bool canChange : {true, false}) {
        auto sheet = shown(SLMarginMode::cross, canChange);
        tap(*sheet->showTipButton);
        Swap::EXAlert::dismiss();
        RunLoop::advance(1);
    }
    platform::setLogSink(previous);
    EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(EXChangeMarginViewTest, TheExplanationOpensAndClosesWithItsSpacer) {
    auto sheet = shown(SLMarginMode::cross, true);
    EXPECT_TRUE(sheet->tipLabel->isHidden());
    for (bool open : {true, false, true}) {
        tap(*sheet->showTipButton);
        EXPECT_EQ(sheet->tipLabel->isHidden(), !open);
        EXPECT_EQ(sheet->tipBottomSpace->isHidden(), !open);
        EXPECT_EQ(sheet->showTipButton->isSelected(), open);
    }
}

TEST_F(EXChangeMarginViewTest, ConfirmHandsOverTheSelectedModeOrCross) {
    auto sheet = shown(SLMarginMode::fixed, true);
    tap(*sheet->fixedButton);
    EXPECT_TRUE(sheet->fixedButton->isSelected()) << "the selected choice stays selected";
    sheet->fixedButton->setSelected(false);
    sheet->sure();
    EXPECT_EQ(chosen, std::vector<SLMarginMode>{SLMarginMode::cross}) << "neither selected gives cross";
    auto silent = shown(SLMarginMode::cross, true);
    silent->clickMarginTypeBlock = nullptr;
    silent->sure();
    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXChangeMarginView>());
}

using MarginModeAgainstSimulator = positionstest::PositionsSimulatorFixture;

TEST_F(MarginModeAgainstSimulator, TheChosenModeIsTheServersAfterConfirming) {
    logInWithAccount("tok-mode");
    std::optional<bool> accepted;
    auto sheet = EXChangeMarginView::create();
    sheet->crossButton->setSelected(true);
    sheet->setMarginModeCanChange(true);
    sheet->clickMarginTypeBlock = [&](SLMarginMode mode) {
        Swap::EXContractNetwork::changeMarginMode(1, mode, [&](bool ok) { accepted = ok; });
    };
    Swap::EXAlert::showSheet(sheet, true, true, false);
    RunLoop::advance(1);
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->fixedButton));
    RunLoop::advance(0.2);
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->surebtn));
    ASSERT_TRUE(RunLoop::runUntil([&] { return accepted.has_value(); }, testsupport::kWait));
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(config().marginModel, 2);
}

}  // namespace
