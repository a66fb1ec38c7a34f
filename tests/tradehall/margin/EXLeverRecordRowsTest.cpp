#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"

namespace Tradehall {

// Page 1 replaces, later pages append, the page moves on after every reply
// (an empty one too); a failure simply never calls `apply`.
TEST(LeverRecordPages, FirstPageReplacesLaterPagesAppendAndThePageMovesOn) {
    EXLeverPages<int> pages;
    pages.apply(1, {1, 2, 3});
    EXPECT_EQ(pages.rows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pages.page, 2);
    pages.apply(2, {});
    EXPECT_EQ(pages.rows.size(), 3u);
    EXPECT_EQ(pages.page, 3);
    pages.apply(3, {4});
    EXPECT_EQ(pages.rows, (std::vector<int>{1, 2, 3, 4}));
    pages.apply(1, {9});
    EXPECT_EQ(pages.rows, (std::vector<int>{9}));
    EXPECT_EQ(pages.page, 2);
}

// A reused row shows nothing of the borrowing or repayment before it, also
// when the new one has a state or kind the row does not name.
TEST(LeverRecordRows, AReusedRowClearsWhatItsNewRecordDoesNotName) {
    auto repayment = EXBaseCell::create<EXBorrowRecordDetailCell>();
    EXReturnInfoListModel paid;
    paid.coin = "USDT";
    paid.returnMoney = "0.1";
    paid.type = "3";
    repayment->configure(paid);
    EXPECT_EQ(repayment->amountLab->text(), "0.10000000");
    EXPECT_EQ(repayment->typeLab->text(), "Principal and interest");
    paid.type = "9";
    repayment->configure(paid);
    EXPECT_EQ(repayment->typeLab->text(), "");

    auto row = EXBaseCell::create<EXCoinBorrowRecordCell>();
    row->type = EXCoinBorrowType::history;
    row->configureTitles();
    EXCurrentBorrowListModel loan;
    loan.base = "btc";
    loan.quote = "usdt";
    loan.status = "3";
    loan.borrowMoney = "1.5";
    row->configure(std::make_shared<const EXCurrentBorrowListModel>(loan));
    EXPECT_EQ(row->topSymbolLab->text(), "BTC/USDT");
    EXPECT_EQ(row->rateLab->text(), "1.50000000");
    EXPECT_EQ(row->hasReturnLab->text(), "Repaid");
    EXPECT_TRUE(row->returnBackView->isHidden());
    loan.status = "8";
    row->configure(std::make_shared<const EXCurrentBorrowListModel>(loan));
    EXPECT_EQ(row->hasReturnLab->text(), "");

    row->type = EXCoinBorrowType::record;
    row->configureTitles();
    row->configure(std::make_shared<const EXCurrentBorrowListModel>(loan));
    EXPECT_FALSE(row->returnBackView->isHidden());
    EXPECT_EQ(row->amountLab->text(), "1.50000000");
}

}  // namespace Tradehall
