/*
 * Runs the calculator's page model without its views, over profit and loss, liquidation price and
 * the close price for a target return. A test picks a tab, writes values into the input rows,
 * starts the calculation and reads the result rows. The start call returns a text key when it
 * refuses the input, and nothing otherwise. The contract is found by id in the shared public info,
 * and the stored unit setting decides whether amounts mean coins or contracts.
 */
#include "swap/calculator/EXCalculatorPageModel.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Swap;
using T = CalculatorInputType;

// A linear BTC-USDT contract with round figures, so results can be worked out by hand. One
// contract is 0.01 BTC, prices have three decimals and margins two, and the first ladder step runs
// from 0 to 1000 at a rate of 0.01.
EXContractsModel calculatorContract() {
    EXContractsModel c;
    c.instrument_id = 7;
    c.symbol = "BTC-USDT";
    c.face_value = "0.01";
    c.qty_unit = "0.01";
    c.px_unit = "0.001";
    c.value_unit = "0.01";
    c.marginRate = "1";
    c.contractSide = "1";
    c.quote_coin = "USDT";
    c.margin_coin = "USDT";
    c.base_coin = "BTC";
    c.maxLever = "10";
    c.minLever = "1";
    c.coinResultVo.symbolPricePrecision = "3";
    c.coinResultVo.marginCoinPrecision = "2";
    c.ladderList = {{"1", "0", "1000", "0.01"}, {"2", "1000", "100000", "0.02"}};
    return c;
}

class EXCalculatorPageModelTest : public testing::Test {
protected:
    // The contract list is filled before the item is set, because setting the item looks up the
    // contract by id 7. The empty data folder and the reset defaults keep a unit setting from an
    // earlier test out of this one.
    void SetUp() override {
        platform::Folders::setDataDirectory(testsupport::makeTempDir("excalculator"));
        platform::UserDefaults::resetStandard();
        EXSwapPublicInfo::shared().setSwapInfo({calculatorContract()});
        page.viewModel->setItemModel(EXSwapItemModel{7, "BTC-USDT"});
        page.viewModel->leverage = "10";
    }

    // Writes to the rows of the current tab. A kind that the tab lacks is skipped silently, so the
    // tab has to be chosen first.
    void type(T kind, std::string value) {
        for (auto& row : page.inputdataLists)
            if (row->type == kind) row->value = std::move(value);
    }
    std::string result(std::size_t i) const { return page.resultdataLists.at(i)->value; }

    EXCalculatorPageModel page;
};

TEST_F(EXCalculatorPageModelTest, TabsHaveTheirRowsAndPlaceholders) {
    EXPECT_EQ(EXSInputItemModel::getAllInputList(CalculatorVCType::close).size(), 3u);
    for (auto tab : {CalculatorVCType::profirt, CalculatorVCType::forceClose, CalculatorVCType::close}) {
        const auto rows = EXSInputItemModel::getAllInputList(tab);
        EXPECT_EQ(rows.front()->type, T::lever);
        // The close tab has three rows, checked above; the other two have four.
        if (tab != CalculatorVCType::close) {
            EXPECT_EQ(rows.size(), 4u);
        }
    }
    const auto results = EXSInputItemModel::getresultShowList(CalculatorVCType::forceClose);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->value, "-- USDT");
    EXPECT_EQ(EXSInputItemModel::getresultShowList(CalculatorVCType::profirt)[2]->value, "-- %");
}

TEST_F(EXCalculatorPageModelTest, ProfitAndLossInCoinsAndInContracts) {
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", true);
    type(T::openPrice, "100");
    type(T::closePrice, "110");
    type(T::amount, "2");
    EXPECT_EQ(page.clickStartCarculateBtn(), std::nullopt);
    // At 10x, 2 coins bought at 100 need 100 x 2 / 10 = 20 of margin. The rise to 110 earns (110 -
    // 100) x 2 = 20, which is 100% of that margin.
    EXPECT_EQ(result(0), "20.00 USDT");
    EXPECT_EQ(result(1), "20.00 USDT");
    EXPECT_EQ(result(2), "100.00%");

    // True means short: the same rise is now a loss of 20.
    page.transactionShowType = true;
    page.clickStartCarculateBtn();
    EXPECT_EQ(result(1), "-20.00 USDT");
    EXPECT_EQ(result(2), "-100.00%");

    // 200 contracts of 0.01 are the same 2 coins.
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", false);
    page.transactionShowType = false;
    type(T::amount, "200");
    page.clickStartCarculateBtn();
    EXPECT_EQ(result(0), "20.00 USDT");
    EXPECT_EQ(result(2), "100.00%");

    // No margin: no return rather than the profit shown as a percentage.
    type(T::openPrice, "0.000");
    page.clickStartCarculateBtn();
    // With an open price of zero the margin is 0 x 200 x 0.01 / 10 = 0, and the return would be
    // divided by it.
    EXPECT_EQ(result(2), "--");
}

TEST_F(EXCalculatorPageModelTest, LiquidationPriceAndItsFailures) {
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", true);
    page.setVcType(CalculatorVCType::forceClose);
    type(T::openPrice, "100");
    type(T::posiAmount, "2");
    type(T::marginAmount, "20");
    // (20 - 200) / ((0.01 + 0.00075 - 1) x 2) = 90.978013646703
    EXPECT_EQ(page.clickStartCarculateBtn(), std::nullopt);
    // Cut to the contract's three price decimals.
    EXPECT_EQ(result(0), "90.978 USDT");

    type(T::marginAmount, "300");
    // A margin of 300 exceeds the position's value of 200, so the formula gives (300 - 200) /
    // -1.9785, about -50.5. No price is that low, and a text key is returned in place of a result.
    EXPECT_EQ(page.clickStartCarculateBtn(), "cp_extra_text39");
    // A refusal leaves the previous result standing.
    EXPECT_EQ(result(0), "90.978 USDT");
    type(T::marginAmount, "1");
    // With a margin of 1 the formula gives -199 / -1.9785, about 100.58. That lies above the open
    // price of 100, which a long position cannot have as its liquidation price.
    EXPECT_EQ(page.clickStartCarculateBtn(), "cp_extra_text38");

    // Without a ladder there is no rate to calculate with. This is not reported as an input error,
    // but the old price must not stay, so the row falls back to dashes.
    page.viewModel->contractModel->ladderList.clear();
    type(T::marginAmount, "20");
    EXPECT_EQ(page.clickStartCarculateBtn(), std::nullopt);
    EXPECT_EQ(result(0), "--");
}

TEST_F(EXCalculatorPageModelTest, ClosePriceForATargetReturn) {
    page.setVcType(CalculatorVCType::close);
    type(T::openPrice, "100");
    type(T::reurnRate, "50");
    EXPECT_EQ(page.clickStartCarculateBtn(), std::nullopt);
    // A return of 50% at 10x needs a price move of 5%: 100 x (1 + 0.5 / 10) = 105. A short needs
    // the same move downwards, hence 95 below.
    EXPECT_EQ(result(0), "105.000 USDT");
    page.transactionShowType = true;
    page.clickStartCarculateBtn();
    EXPECT_EQ(result(0), "95.000 USDT");
    page.transactionShowType = false;
    type(T::reurnRate, "-1000");
    // -1000% at 10x is a move of -100%, which puts the close price at zero; it is refused and the
    // earlier result stays.
    EXPECT_EQ(page.clickStartCarculateBtn(), "cp_extra_text118");
    EXPECT_EQ(result(0), "95.000 USDT");
}

TEST_F(EXCalculatorPageModelTest, NothingRunsWithoutATickerItem) {
    EXCalculatorPageModel fresh;
    fresh.setVcType(CalculatorVCType::close);
    for (auto& row : fresh.inputdataLists) row->value = "100";
    // The return value is the same as after a successful run, so only the untouched placeholder
    // shows that nothing was calculated.
    EXPECT_EQ(fresh.clickStartCarculateBtn(), std::nullopt);
    EXPECT_EQ(fresh.resultdataLists[0]->value, "-- USDT");
}

TEST_F(EXCalculatorPageModelTest, RowsTakeTheContractsUnitsAndTheLeverageCeiling) {
    page.setVcType(CalculatorVCType::forceClose);
    // Passes the same contract back in with new ladder information, which pairs a leverage with
    // the largest position it allows: 2500 coins at 5x, 1000 at 10x.
    page.viewModel->updateSelf(*page.viewModel->contractModel,
                               EXContractLadderInfo{{}, {{"5", "2500"}, {"10", "1000"}}, {}});
    // The rows take over units, decimals and the ceiling only when this is called.
    page.updateFieldUnit();
    const auto& rows = page.inputdataLists;
    EXPECT_EQ(rows[0]->value, "10");
    // 1000 coins at a face value of 0.01, in contracts.
    EXPECT_EQ(rows[0]->placeHoder.substr(0, 7), "100000 ");
    EXPECT_EQ(rows[1]->unit, "USDT");
    EXPECT_EQ(rows[1]->decimal, 3);
    // Amounts are in contracts here, since the defaults were reset, and contracts are whole
    // numbers.
    EXPECT_EQ(rows[2]->decimal, 0);
    EXPECT_EQ(rows[3]->unit, "USDT");
    EXPECT_EQ(rows[3]->decimal, 2);

    page.viewModel->leverage = "20";
    // 20x has no entry in the ladder information, so no ceiling is shown.
    EXPECT_EQ(page.viewModel->maxCoinTipLabelText(), "");
    page.viewModel->leverage = "5";
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", true);
    // With the setting on coins, the 2500 of the 5x entry is shown without conversion.
    EXPECT_EQ(page.viewModel->maxCoinTipLabelText(), "2500.00 BTC");
}

// Keeping the former contract would calculate the new item with the wrong face value and ladder.
TEST_F(EXCalculatorPageModelTest, ItemForAnUnlistedContractClearsTheContract) {
    page.viewModel->setItemModel(EXSwapItemModel{99, "X"});
    EXPECT_FALSE(page.viewModel->contractModel);
    EXPECT_EQ(page.viewModel->swapType, "");
}

}  // namespace
