// The earnings breakdown: amounts in the margin coin at its precision,
// zero parts left out, and the rows of an unknown contract left empty.
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/positions/EXContractEranMoneyAlertView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsTestSupport.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXContractEranMoneyAlertView;
using Swap::EXContractEranMoneyAlertType;

class EXContractEranMoneyAlertViewTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        positionstest::store({positionstest::contract(1)});
    }
    void TearDown() override {
        Swap::EXAlert::dismiss();
        platform::RunLoop::advance(1);
        SwapUIFixture::TearDown();
    }
    static Swap::EXSwapPositionModel position(const std::string& fields) {
        return positionstest::position(R"({"contractId": 1, )" + fields + "}");
    }
    static std::shared_ptr<EXContractEranMoneyAlertView> alert() {
        return EXContractEranMoneyAlertView::create({0, 0, 315, 0}, EXContractEranMoneyAlertType::realised);
    }
};

TEST_F(EXContractEranMoneyAlertViewTest, ZeroPartsAreLeftOutAndTheTotalIsSigned) {
    auto view = alert();
    view->configPostionModle(position(R"("profitRealizedAmount": "0", "capitalFee": "0", "tradeFee": "0",
        "closeProfit": "0", "settleProfit": "0", "shareAmount": "0")"));
    for (const auto& cell : {view->moneyFeeCell, view->handFeeCell, view->earnOrLossCell, view->settleProfitCell,
                             view->shareAmountCell})
        EXPECT_TRUE(cell->isHidden());
    EXPECT_FALSE(view->totalAmountCell->isHidden());
    EXPECT_EQ(view->totalAmountCell->rightLabel->text(), "0.0000");
    EXPECT_TRUE(testsupport::sameColor(view->totalAmountCell->rightLabel->textColor(),
                                       Keelbase::ThemeLabel::colorMedium()));
    EXPECT_EQ(view->totalAmountCell->valueUnitLabel->text(), "USDT");
    EXPECT_EQ(view->detailInfo->text(), Swap::EXLanguageTools::getString("cp_extra_text115"));
}

TEST_F(EXContractEranMoneyAlertViewTest, PartsTakeTheCoinsPrecisionOrTheContractsAndUnreadableOnesStayEmpty) {
    auto view = alert();
    view->configPostionModle(position(R"("profitRealizedAmount": "1.5", "capitalFee": "-0.5", "tradeFee": "0.12",
        "closeProfit": "--", "settleProfit": "0", "shareAmount": "2", "marginCoinPrecision": "4")"));
    EXPECT_EQ(view->moneyFeeCell->rightLabel->text(), "-0.5000 USDT");
    EXPECT_EQ(view->handFeeCell->rightLabel->text(), "+0.1200 USDT");
    EXPECT_FALSE(view->earnOrLossCell->isHidden());
    EXPECT_EQ(view->earnOrLossCell->rightLabel->text(), "");
    EXPECT_TRUE(view->settleProfitCell->isHidden());
    EXPECT_EQ(view->totalAmountCell->rightLabel->text(), "+1.5000");
    EXPECT_TRUE(testsupport::sameColor(view->totalAmountCell->rightLabel->textColor(), Keelbase::ThemekLine::up()));

    auto plain = alert();
    plain->configPostionModle(position(R"("tradeFee": "0.12")"));
    EXPECT_EQ(plain->handFeeCell->rightLabel->text(), "+0.1200 USDT") << "the contract's value precision";
}

TEST_F(EXContractEranMoneyAlertViewTest, AnUnknownContractFillsNothingAndConfirmCloses) {
    auto view = alert();
    view->configPostionModle(positionstest::position(R"({"contractId": 9, "tradeFee": "1"})"));
    EXPECT_EQ(view->handFeeCell->rightLabel->text(), "");
    EXPECT_FALSE(view->handFeeCell->isHidden());
    Swap::EXAlert::showAlert(view, 30, false);
    platform::RunLoop::advance(1);
    ASSERT_TRUE(testsupport::tapInItsWindow(*view->confirmButton));
    platform::RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXContractEranMoneyAlertView>());
}

}  // namespace
