#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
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

// A reused row's time follows each borrowing it is given: the same stamp
// again, another day, an empty stamp and one that is no plain number.
TEST(LeverRecordRows, AReusedBorrowRowShowsTheTimeOfEachBorrowing) {
    auto row = EXBaseCell::create<EXCoinBorrowRecordCell>();
    row->type = EXCoinBorrowType::record;
    row->configureTitles();
    for (const char* stamp : {"1765000000000", "1765000000000", "1765000001000", "1700000000000", "", "abc",
                              "1765000000", "1765000000000", "1765000000000"}) {
        EXCurrentBorrowListModel loan;
        loan.ctime = stamp;
        row->configure(std::make_shared<const EXCurrentBorrowListModel>(loan));
        EXPECT_EQ(row->timeLab->text(), leverTimeText(stamp)) << stamp;
    }
}

// A borrow row names its coin by the catalogue's `showName` as the
// catalogue is when the row is shown: the name found at the load stands
// only while the catalogue has not changed since, a record not made by a
// load is looked up, and an unknown or empty code shows as it is. A row
// kept after its load's list is gone still reads its borrowing.
TEST(LeverRecordRows, BorrowRowsNameTheirCoinByTheCatalogueAsItIsWhenShown) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    const auto listCoin = [&vm](const char* shown) {
        auto btc = std::make_shared<CoinListEntity>();
        btc->name = "BTC";
        btc->showName = shown;
        vm.coinList = {btc};
        vm.rebuildIndexes();
    };
    listCoin("Bitcoin");
    std::vector<EXCurrentBorrowListModel> reply(3);
    reply[0].coin = "BTC";
    reply[0].borrowMoney = "1";
    reply[1].coin = "XYZ";
    reply[1].borrowMoney = "2";
    reply[2].borrowMoney = "3";
    auto record = EXBaseCell::create<EXCoinBorrowRecordCell>();
    record->configureTitles();
    auto history = EXBaseCell::create<EXCoinBorrowRecordCell>();
    history->type = EXCoinBorrowType::history;
    history->configureTitles();
    const auto shown = [&](const EXBorrowRow& row) {
        record->configure(row);
        history->configure(row);
        EXPECT_EQ(history->amountLab->text(), record->topSymbolLab->text());
        return record->topSymbolLab->text();
    };

    EXBorrowRow kept;
    {
        const auto rows = leverBorrowRows(reply);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(shown(rows[0]), "Bitcoin");
        EXPECT_EQ(shown(rows[1]), "XYZ");
        EXPECT_EQ(shown(rows[2]), "");
        listCoin("Bitcoin (new)");
        EXPECT_EQ(shown(rows[0]), "Bitcoin (new)");
        kept = rows[1];
    }
    EXPECT_EQ(kept->coin, "XYZ");
    EXPECT_EQ(kept->borrowMoney, "2");
    EXPECT_EQ(shown(kept), "XYZ");

    // A record made by hand, with a name it was never resolved with.
    auto byHand = reply[0];
    byHand.coinName = "stale";
    EXPECT_EQ(shown(std::make_shared<const EXCurrentBorrowListModel>(byHand)), "Bitcoin (new)");
}

}  // namespace Tradehall
