/*
 * Checks the position cell, the closed position cell and the header bar by feeding them models
 * built from JSON and reading their labels back. Cells are updated several times in a row, as a
 * table does when it reuses them, so that text, visibility or actions left from an earlier
 * position would show. Actions are recorded by the fixture as signed position ids. Contract
 * details come from shared public info, which the cells read and must leave unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/orderentry/EXSPriceTypeAlertView.hpp"
#include "swap/positions/EXChangeMarginAmountSheet.hpp"
#include "swap/positions/EXSPositionShowAllView.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/positions/EXSwapPositionHistoryCell.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsUIFixture.hpp"

namespace {

using namespace Swap;
using platform::RunLoop;

std::string cellText(const char* key) {
    return EXLanguageTools::getString(key);
}

class PositionCellsTest : public positionstest::PositionsUIFixture {
protected:
    // A short position in the second margin mode. The extra text has to begin with a comma, as it
    // is appended inside the object. A key repeated there replaces the earlier one, which is how
    // the cross margin case below changes positionType.
    static EXSwapPositionModel open(std::int64_t pid, const std::string& extra = "") {
        return positionstest::position(R"({"contractId": 1, "id": )" + std::to_string(pid) +
                                       R"(, "positionVolume": "12", "canCloseVolume": "10", "openAvgPrice": "100.5",
            "orderSide": "SELL", "positionType": "2", "leverageLevel": "20", "holdAmount": "3.5",
            "unRealizedAmount": "-1.25", "indexPrice": "101", "marginRate": "0.0123", "reducePrice": "150")" +
                                       extra + "}");
    }
    // A close is recorded as the id and a quick close as its negative, so one list shows which
    // action ran, for which position and in what order: 7, -11.
    std::shared_ptr<EXSwapPositionCell> shownCell() {
        auto cell = EXBaseTableViewCell::create<EXSwapPositionCell>(EXSwapPositionCell::kReuseIdentifier);
        cell->setFrame({0, 0, 375, 230});
        window->addSubview(cell);
        cell->CloseBlock = [this](const EXSwapPositionModel& p) { acted.push_back(p.pid); };
        cell->SpeedCloseBlock = [this](const EXSwapPositionModel& p) { acted.push_back(-p.pid); };
        return cell;
    }
    std::vector<std::int64_t> acted;
};

TEST_F(PositionCellsTest, PositionCellShowsItsProfitAndRateAtOnePrice) {
    auto cell = shownCell();
    auto p = open(7);
    // Set by hand, so that the rate is positive while the server's profit is negative. The rate's
    // colour then has to come from its own sign.
    p.returnRate = "0.1234";
    cell->updateCell(p);
    EXPECT_EQ(cell->dealTypeLabel->text(), cellText("cp_order_text15"));
    EXPECT_EQ(cell->dealTypeLabel->textColor(), Keelbase::ThemekLine::down());
    EXPECT_EQ(cell->contractTypeLabel->text(), cellText("cp_contract_setting_text2") + " 20X");
    EXPECT_FALSE(cell->adjustDepositButton->isHidden());
    EXPECT_EQ(cell->PLNView->bottomLabel()->text(), "-1.2500") << "the server's profit before any price list";
    EXPECT_EQ(cell->PLNView->topLabel()->text(), cellText("cl_roi_6") + "(USDT)");
    EXPECT_EQ(cell->PLNRate->bottomLabel()->text(), "+12.34%");
    EXPECT_EQ(cell->PLNRate->bottomLabel()->textColor(), Keelbase::ThemekLine::up());
    EXPECT_EQ(cell->openAverageView->bottomLabel()->text(), "100.50");
    EXPECT_EQ(cell->targetPriceView->bottomLabel()->text(), "101.00");
    EXPECT_EQ(cell->depositView->bottomLabel()->text(), "3.5000");
    // The margin rate arrives as a fraction: 0.0123 reads 1.23%.
    EXPECT_EQ(cell->marginRateView->bottomLabel()->text(), "1.23%");
    // Held volume first, closable volume second, in the order of the caption above them.
    EXPECT_EQ(cell->holdingVolumeView->bottomLabel()->text(), "12/10");
    EXPECT_EQ(
        cell->holdingVolumeView->topLabel()->text(),
        cellText("cp_order_text11") + "/" + cellText("cp_can_be_reduced") + " (" + cellText("cp_overview_text9") + ")");

    // Zero has its own neutral colour and no plus sign, unlike a positive rate.
    const struct {
        const char* rate;
        const char* shown;
        Keelbase::ThemeColor color;
    } rates[] = {{"-0.05", "-5.00%", Keelbase::ThemekLine::down()},
                 {"0", "0.00%", Keelbase::ThemeLabel::colorMedium()}};
    for (const auto& r : rates) {
        p.returnRate = r.rate;
        cell->updateCell(p);
        EXPECT_EQ(cell->PLNRate->bottomLabel()->text(), r.shown);
        EXPECT_EQ(cell->PLNRate->bottomLabel()->textColor(), r.color) << r.rate;
    }
    // Once a price list moved the rate, the profit beside it is of the same mark:
    // short 12 x 0.01 from 100.5 at 110.
    auto priced = open(7, R"(, "contractName": "E-BTC-USDT", "openAmount": "3.5")");
    // (100.5 - 110) x 12 x 0.01 = -1.14, and over an amount of 3.5 that is -32.57 %. The entry's
    // other price of 111 would give -1.26, so the figures also show which price is used.
    priced.localCalculate({positionstest::entry("E-BTC-USDT", "110", "111")});
    cell->updateCell(priced);
    EXPECT_EQ(cell->PLNView->bottomLabel()->text(), "-1.1400");
    EXPECT_EQ(cell->PLNRate->bottomLabel()->text(), "-32.57%");
    // A liquidation price: none or negative reads "--"; a large one is shown as it is.
    const struct {
        const char* reducePrice;
        const char* shown;
    } prices[] = {{"--", "--"}, {"-5", "--"}, {"0", "0.00"}, {"123456789", "123456789.00"}, {"99.5", "99.50"}};
    // Zero is still shown as a price, so the cell must not treat it as missing. The same model is
    // reused, which makes each case also a check that "--" gives way to a number again.
    for (const auto& c : prices) {
        p.reducePrice = c.reducePrice;
        cell->updateCell(p);
        EXPECT_EQ(cell->flatPriceView->bottomLabel()->text(), c.shown) << c.reducePrice;
    }
    // Cross margin offers no margin change; the other three share the row.
    cell->updateCell(open(8, R"(, "positionType": "1")"));
    EXPECT_TRUE(cell->adjustDepositButton->isHidden());
    // The hidden button changes the widths of the others, so the row has to be laid out again
    // before its frames are compared.
    cell->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell->closeContractButton->frame().size.width, cell->speedClosePositionBtn->frame().size.width);
}

TEST_F(PositionCellsTest, AReusedCellNeverActsOnThePositionShownBefore) {
    auto cell = shownCell();
    cell->updateCell(open(7));
    tapCentre(*cell->closeContractButton);
    EXPECT_EQ(acted, (std::vector<std::int64_t>{7}));

    // Reused for a position whose contract is unknown: blank and inert.
    auto lost = open(9);
    // No contract has this id, so the cell cannot format its figures and must not let its buttons
    // act.
    lost.instrument_id = 404;
    cell->updateCell(lost);
    // The new position is taken over even though its contract is unknown. Keeping the old model
    // here would leave position 7 behind a blank cell.
    ASSERT_TRUE(cell->positionModel);
    EXPECT_EQ(cell->positionModel->pid, 9);
    EXPECT_EQ(cell->nameLabel->text(), "");
    EXPECT_EQ(cell->PLNView->bottomLabel()->text(), "--");
    EXPECT_EQ(cell->holdingVolumeView->bottomLabel()->text(), "--");
    EXPECT_FALSE(cell->closeContractButton->isEnabled());
    // Without this pause the tap could be dropped as a repeat of the first one, and the check
    // would pass for the wrong reason.
    RunLoop::advance(1.1);
    tapCentre(*cell->closeContractButton);
    tapCentre(*cell->speedClosePositionBtn);
    // Called directly, past the disabled button: the handler itself has to refuse as well.
    cell->clickCloseContractButton();
    EXPECT_EQ(acted, (std::vector<std::int64_t>{7})) << "nothing reaches position 7 or 9";

    // A known contract makes the same cell work again, and the quick close is recorded as -11.
    cell->updateCell(open(11));
    RunLoop::advance(1.1);
    tapCentre(*cell->speedClosePositionBtn);
    EXPECT_EQ(acted, (std::vector<std::int64_t>{7, -11}));
}

TEST_F(PositionCellsTest, PositionCellOpensTheMarginSheetAndTheExplanations) {
    auto cell = shownCell();
    cell->updateCell(open(7));
    // The sheet has to receive the position that the cell shows at the time of the tap, which the
    // id below confirms.
    tapCentre(*cell->adjustDepositButton);
    RunLoop::advance(1);
    auto sheet = testsupport::shownView<EXChangeMarginAmountSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->currentIndex, 0) << "opens on adding margin";
    ASSERT_TRUE(sheet->positionModel());
    EXPECT_EQ(sheet->positionModel()->pid, 7);
    // The first alert is taken down and given time to go, so that the next search finds only the
    // one opened by the tip button.
    EXAlert::dismiss();
    RunLoop::advance(1);

    cell->PLNView->clickTipButton();
    RunLoop::advance(1);
    auto chooser = testsupport::shownView<EXSPriceTypeAlertView>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->positionModel->pid, 7);
    EXAlert::dismiss();
    RunLoop::advance(1);
}

TEST_F(PositionCellsTest, HistoryCellShowsAClosedPosition) {
    auto cell = EXBaseTableViewCell::create<EXSwapPositionHistoryCell>();
    // As with open(), the extra text begins with a comma and may repeat a key to replace it, as
    // the mtime below does.
    const auto closed = [](const std::string& extra) {
        return positionstest::position(R"({"contractId": 1, "positionVolume": "3", "openEndPrice": "100.5",
            "pricePrecision": "2", "contractOtherName": "BTCUSDT", "leverageLevel": "10", "orderSide": "x",
            "positionType": "0", "mtime": "1700000000")" +
                                       extra + "}");
    };
    cell->updateCell(closed(R"(, "tradeFee": "0", "closeProfit": "1.5")"));
    EXPECT_EQ(cell->dealTypeLabel->text(), cellText("cp_order_text15")) << "an unknown side counts as short";
    EXPECT_EQ(cell->dealTypeLabel->textColor(), Keelbase::ThemekLine::down());
    // Type 0 takes the second mode's text in this cell instead of leaving it out.
    EXPECT_EQ(cell->contractTypeLabel->text(), cellText("cp_contract_setting_text2") + " 10X");
    EXPECT_EQ(cell->nameLabel->text(), "BTCUSDT");
    EXPECT_EQ(cell->openAverageView->rightLabel()->text(), "100.50");
    EXPECT_EQ(cell->openAverageView->leftLabel()->text(), cellText("cp_order_text7") + "(USDT)");
    EXPECT_EQ(cell->volumeView->rightLabel()->text(), "3");
    EXPECT_TRUE(cell->handFeeCell->isHidden()) << "no fee, no row";
    EXPECT_EQ(cell->earnOrLossCell->rightLabel()->text(), "+1.5000");
    const std::string seconds = cell->timeLabel->text();
    // The 123 extra milliseconds do not show, so the label has to equal the one made from plain
    // seconds. The fee row was hidden by the update before and has to come back.
    cell->updateCell(closed(R"(, "mtime": "1700000000123", "tradeFee": "-0.25", "closeProfit": "2")"));
    EXPECT_EQ(cell->timeLabel->text(), seconds) << "milliseconds read as the same moment";
    EXPECT_FALSE(cell->handFeeCell->isHidden());
    EXPECT_EQ(cell->handFeeCell->rightLabel()->text(), "-0.2500");
    // A figure that is no number blanks its row rather than keep the one before.
    cell->updateCell(closed(R"(, "tradeFee": "abc", "closeProfit": "", "marginCoinPrecision": "2")"));
    EXPECT_EQ(cell->handFeeCell->rightLabel()->text(), "--");
    EXPECT_EQ(cell->earnOrLossCell->rightLabel()->text(), "--");
    cell->updateCell(closed(R"(, "tradeFee": "0.256", "marginCoinPrecision": "2")"));
    // With two decimals 0.256 would round to 0.26. Cutting gives 0.25.
    EXPECT_EQ(cell->handFeeCell->rightLabel()->text(), "+0.25") << "cut, not rounded";

    // A profit record shows its own coins from a copy; the stored contract keeps its own.
    cell->type = EXSwapTransactionType::profitRecord;
    cell->updateCell(closed(R"(, "quote": "USDC", "marginCoin": "USDC")"));
    EXPECT_EQ(cell->handFeeCell->leftLabel()->text(), cellText("cp_position_text2") + "(USDC)");
    EXPECT_EQ(cell->openAverageView->leftLabel()->text(), cellText("cp_order_text7") + "(USDC)");
    // The contract is shared, so writing the record's USDC into it would change the coin for
    // everything else that reads contract 1.
    EXPECT_EQ(EXSwapPublicInfo::shared().contract(1)->margin_coin, "USDT");
    EXPECT_EQ(EXSwapPublicInfo::shared().contract(1)->quote_coin, "USDT");
    auto unknown = closed(R"(, "quote": "USD", "marginCoin": "BTC")");
    // Without a contract, the caption still names the record's own margin coin.
    unknown.instrument_id = 404;
    cell->updateCell(unknown);
    EXPECT_EQ(cell->earnOrLossCell->leftLabel()->text(), cellText("cp_position_text4") + "(BTC)");
}

// Label and switch button work on one state: two taps on the label turn it on and off, and the
// button then turns it on again. Each change is reported once with its new value.
TEST_F(PositionCellsTest, HeaderBarReportsTheSwitchAndOneCloseAll) {
    auto bar = EXSPositionShowAllView::create({0, 300, 375, 46});
    window->addSubview(bar);
    std::vector<bool> switched;
    int closeAll = 0;
    bar->onlyShowCurrentContract = [&switched](bool on) { switched.push_back(on); };
    bar->closeAllPositionCallback = [&closeAll] { ++closeAll; };
    tapCentre(*bar->label);
    RunLoop::advance(0.5);
    tapCentre(*bar->label);
    RunLoop::advance(0.5);
    tapCentre(*bar->switchButton);
    EXPECT_EQ(switched, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(bar->switchButton->isSelected());
    tapCentre(*bar->allCloseButton);
    // Short enough to fall inside the one second guard, so the second tap has to be ignored and
    // the close of all positions is asked for only once.
    RunLoop::advance(0.3);
    tapCentre(*bar->allCloseButton);
    EXPECT_EQ(closeAll, 1) << "a second tap within a second is dropped";
    EXPECT_EQ(bar->label->text(), cellText("cl_close_1"));
    EXPECT_EQ(bar->allCloseButton->titleForState(platform::UIControlStateNormal), cellText("cl_close_2"));
}

}  // namespace
