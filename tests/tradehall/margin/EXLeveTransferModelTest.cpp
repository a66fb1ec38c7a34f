#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/assetpage/EXTransferRecordCell.hpp"
#include "tradehall/margin/EXLeveTransferModel.hpp"

namespace Tradehall {
namespace {

// A margin transfer row: milliseconds and seconds read alike, the amount at
// eight decimals, and no type text for a direction other than 1 or 2.
TEST(LeverTransferRows, TheRowReadsBothTimeFormsAndNamesOnlyTheTwoDirections) {
    auto cell = EXBaseCell::create<EXTransferRecordCell>();
    EXLeveTransferListModel record;
    record.coinSymbol = "USDT";
    record.amount = "3.123456789";
    record.createTime = "1700000000000";
    record.transferType = "1";
    cell->show(leverTransferTexts(record));
    const auto inMilliseconds = cell->timeLab->text();
    EXPECT_EQ(cell->amountLab->text(), "3.12345678");
    EXPECT_EQ(cell->typeLab->text(), "Spot to margin");
    record.createTime = "1700000000";
    record.transferType = "2";
    cell->show(leverTransferTexts(record));
    EXPECT_EQ(cell->timeLab->text(), inMilliseconds);
    EXPECT_EQ(cell->typeLab->text(), "Margin to spot");
    record.transferType = "3";
    cell->show(leverTransferTexts(record));
    EXPECT_EQ(cell->typeLab->text(), "");
}

}  // namespace
}  // namespace Tradehall
