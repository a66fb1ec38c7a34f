// The change-leverage sheet: field and slider in step under the user's cap,
// its information rows, the confirm rules, and a leverage change within the
// simulator's tiers driven by touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/positions/EXSChangeLevelSheet.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsSimulatorFixture.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXSChangeLevelSheet;

class EXSChangeLevelSheetTest : public swapui::SwapUIFixture {
protected:
    // As the trading screen opens it, at the current leverage.
    std::shared_ptr<EXSChangeLevelSheet> opened(const std::string& userMax, const std::string& current) {
        auto sheet = EXSChangeLevelSheet::create({0, 432, 375, 380}, "1", "100", userMax);
        sheet->clickConfirmButtonBlock = [this](const std::string& leverage) { confirmed.push_back(leverage); };
        window->addSubview(sheet);
        sheet->leverageInput->input()->setText(current);
        sheet->sliderChangedValue = std::stof(current);
        sheet->slider->setSliderValue(std::stof(current));
        window->layoutIfNeeded();
        return sheet;
    }
    static std::string field(const EXSChangeLevelSheet& sheet) { return sheet.leverageInput->input()->text(); }
    static void type(EXSChangeLevelSheet& sheet, const std::string& value) {
        auto& input = *sheet.leverageInput->input();
        input.setText(value);
        input.sendActionsForControlEvents(platform::UIControlEventEditingChanged, nullptr);
    }
    std::vector<std::string> confirmed;
};

TEST_F(EXSChangeLevelSheetTest, TheSliderAndTheFieldStayUnderTheUsersMaximum) {
    auto sheet = opened("50", "20");
    EXPECT_EQ(sheet->highestLevelLabel->text(), "Maximum leverage 50x");
    EXPECT_TRUE(sheet->tipLabel->isHidden());

    // A drag past the cap is held at it; the field follows.
    sheet->slider->setSliderValue(60);
    EXPECT_EQ(field(*sheet), "50");
    EXPECT_EQ(sheet->sliderChangedValue, 50);

    // Typing past the cap writes the cap and moves the slider without a report.
    sheet->slider->setSliderValue(30);
    type(*sheet, "80");
    EXPECT_EQ(field(*sheet), "50");
    EXPECT_EQ(sheet->slider->slider()->value(), 50);
    EXPECT_EQ(sheet->sliderChangedValue, 30) << "typing reports nothing";

    // Minus steps from the last report; plus past the cap goes to the cap.
    tapCentre(*sheet->leverageInput->minusBtn());
    EXPECT_EQ(field(*sheet), "29");
    sheet->leverageInput->input()->setText("50");
    tapCentre(*sheet->leverageInput->plusBtn());
    EXPECT_EQ(field(*sheet), "50") << "the field's own step makes 51, the cap puts 50 back";

    // A typed 0 reports the minimum in leverage mode.
    type(*sheet, "0");
    EXPECT_EQ(sheet->sliderChangedValue, 1);
}

TEST_F(EXSChangeLevelSheetTest, TheWarningShowsAboveFiftyBeforeTheCap) {
    auto sheet = opened("75", "20");
    sheet->slider->setSliderValue(51);
    EXPECT_FALSE(sheet->tipLabel->isHidden());
    sheet->slider->setSliderValue(50);
    EXPECT_TRUE(sheet->tipLabel->isHidden());
    // The slider never reports past the available level, so 50.3 stays 50.
    auto capped = opened("50", "20");
    capped->slider->setSliderValue(50.3f);
    EXPECT_TRUE(capped->tipLabel->isHidden());
    EXPECT_EQ(field(*capped), "50");
}

TEST_F(EXSChangeLevelSheetTest, ConfirmPassesAWholeLevelOfAtLeastOne) {
    auto sheet = opened("100", "20");
    for (const auto& [typed, passed] : std::vector<std::pair<std::string, std::string>>{
             {"20x", "20"}, {"0", "1"}, {"05", "5"}, {"12.5", "12"}, {"", "10"}}) {
        sheet->leverageInput->input()->setText(typed);
        sheet->clickConfirmButton();
        EXPECT_EQ(confirmed.back(), passed) << typed;
    }
}

TEST_F(EXSChangeLevelSheetTest, TheLargestPositionRowIsInContractsUnlessCoinsAreChosen) {
    Swap::EXContractsModel btc;
    btc.instrument_id = 1;
    btc.symbol = "BTC-USDT";
    btc.contractName = "BTC-USDT";
    btc.face_value = "0.01";
    btc.afterFill();
    Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", false);
    auto sheet = opened("100", "20");
    sheet->leverAndMaxCoinDic = {{"20", "1000"}};
    sheet->makeOrderViewModel = std::make_shared<Swap::EXSwapMarkOrderViewModel>();
    sheet->makeOrderViewModel->itemModel = Swap::EXSwapItemModel{1, "BTC-USDT"};
    sheet->changeCoinValueLabel("20");
    EXPECT_EQ(sheet->maxCoinTipValueLabel->text(), "100000");
    EXPECT_EQ(sheet->makeOrderViewModel->leverage, "20");
    sheet->changeCoinValueLabel("33");
    EXPECT_EQ(sheet->maxCoinTipValueLabel->text(), "100000") << "a leverage without a tier keeps the row";
    platform::UserDefaults::standard().removeObject("EXS_UNIT_VOL");
}

using ChangeLeverageAgainstSimulator = positionstest::PositionsSimulatorFixture;

TEST_F(ChangeLeverageAgainstSimulator, ALeverageChosenByTouchIsTakenWithinTheTiers) {
    logInWithAccount("tok-lever");
    const auto before = config();
    ASSERT_EQ(before.nowLevel, "20");
    ASSERT_FALSE(before.leverAndMaxCoinDic.empty());

    // What the trading screen does when the leverage button is tapped.
    std::optional<bool> accepted;
    auto sheet = EXSChangeLevelSheet::create({0, 0, 375, 380}, before.minLevel, before.maxLevel, before.userMaxLevel);
    sheet->multiplierCoin = before.multiplierCoin;
    sheet->leverAndMaxCoinDic = before.leverAndMaxCoinDic;
    sheet->makeOrderViewModel = std::make_shared<Swap::EXSwapMarkOrderViewModel>();
    sheet->makeOrderViewModel->itemModel = Swap::EXSwapItemModel{1, "BTC-USDT"};
    sheet->leverageInput->input()->setText(before.nowLevel);
    sheet->sliderChangedValue = 20;
    sheet->slider->setSliderValue(20);
    sheet->clickConfirmButtonBlock = [&](const std::string& leverage) {
        Swap::EXAlert::dismiss();
        Swap::EXContractNetwork::editLeverageValue(leverage, 1, [&](bool ok) { accepted = ok; });
    };
    Swap::EXAlert::showSheet(sheet, true, true, false);
    settle();
    EXPECT_NE(sheet->maxCoinTipValueLabel->text(), "--") << "the tier of 20x is shown";

    // Typing far past the top is held at the user's maximum; plus keeps it
    // there and minus takes one step down.
    sheet->leverageInput->input()->becomeFirstResponder();
    sheet->leverageInput->input()->insertText("0");
    EXPECT_EQ(sheet->leverageInput->input()->text(), before.userMaxLevel) << "200 is capped";
    sheet->leverageInput->input()->resignFirstResponder();
    settle();
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->leverageInput->plusBtn()));
    EXPECT_EQ(sheet->leverageInput->input()->text(), before.userMaxLevel);
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->leverageInput->minusBtn()));
    const std::string chosen = std::to_string(std::stoi(before.userMaxLevel) - 1);
    EXPECT_EQ(sheet->leverageInput->input()->text(), chosen);
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->confirmButton));
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return accepted.has_value(); }, testsupport::kWait));
    settle();
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(config().nowLevel, chosen);
    EXPECT_FALSE(testsupport::shownView<EXSChangeLevelSheet>());
}

}  // namespace
