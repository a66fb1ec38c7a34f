/*
 * Opens the contract transfer records from the bar of the transfer screen, pages them to the end
 * and narrows them by direction. Records are written straight into the exchange's journal, so no
 * transfer has to run first. The coin set on the transfer screen travels to the record screen and
 * on into its requests, and the rows that come back are checked against the filter's choice.
 */
#include <gtest/gtest.h>

#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/assets/transfer/EXSwapTransferRecordVc.hpp"

using namespace Tradehall;

namespace {

// seedTransfers comes before the screen is opened, since the screen loads its first page on its
// own.
class SwapTransferRecords : public transfertest::TransferOnline {
protected:
    // 25 USDT transfers, every third out of the contract account, and one of BTC.
    void seedTransfers() {
        // i = 0, 3, ... 24 gives 9 records with direction "2"; the other 16 get "1". Together they
        // need two pages of at most 20.
        for (int i = 0; i < 25; ++i) {
            ExchangeSim::Journals::Entry e;
            e.scene = "contract_transfer";
            e.coin = "USDT";
            e.amount = std::to_string(i + 1);
            e.direction = i % 3 == 0 ? "2" : "1";
            journals->record(demo, e);
        }
        // This record must never show up: were the coin ignored, the full list would hold 26 rows
        // and not 25.
        ExchangeSim::Journals::Entry other;
        other.scene = "contract_transfer";
        other.coin = "BTC";
        other.amount = "1";
        other.direction = "1";
        journals->record(demo, other);
    }
    std::shared_ptr<EXSwapTransferRecordVc> openFromTransferScreen() {
        auto transfer = EXAccountTransferVc::create();
        transfer->transferFlow = EXTransferFlow::contractToExchagne;
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
        nav->pushViewController(transfer, false);
        settle(0.3);
        // Set after the screen has settled and right before the tap, because the bar item hands
        // this coin to the record screen.
        transfer->symbol = "USDT";
        tap(*transfer->navigation()->rightItems().back());
        auto records = std::dynamic_pointer_cast<EXSwapTransferRecordVc>(nav->topViewController());
        // ASSERT cannot be used in a function that returns a value, so a wrong top screen gives a
        // null result and the caller asserts on it.
        EXPECT_TRUE(records);
        return records;
    }
    std::shared_ptr<platform::UINavigationController> nav;
};

TEST_F(SwapTransferRecords, RecordsPageAndTheDirectionFilterKeepsRowsThatSayTheSame) {
    seedTransfers();
    auto screen = openFromTransferScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->symbol, "USDT");
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->records->modelsArr.size() == 20;
    }));
    refresh::footer(*screen->tableView)->beginRefreshing();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->records->modelsArr.size() == 25;
    }));
    EXPECT_EQ(contractApi->lastRequest("record/get_transfer_record")->textParam("coinSymbol"), "USDT");
    // A page past the end brings nothing and changes nothing shown.
    refresh::footer(*screen->tableView)->beginRefreshing();
    // No row count can signal the end of this load, as none changes, so the wait is for the footer
    // to stop.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !refresh::footer(*screen->tableView)->isRefreshing();
    }));
    EXPECT_EQ(screen->records->modelsArr.size(), 25u);

    // Into the contract account only: every row says so, as the filter's choice does.
    const auto filter = screen->getTradTypeModel();
    // Index 1 is tied to value "1" here, the one passed to the confirm below.
    ASSERT_EQ(filter->items.at(1)->valueKey, "1");
    EXPECT_EQ(filter->items.at(1)->text, "L:contract_bb_transfer_to_contract");
    screen->filterConfirmWithParams({{"tradeType", "1"}, {"startTime", "2020-01-01"}});
    // 16 of the 25 rows match. Neither the old list of 25 nor a list emptied for the reload
    // satisfies the condition, so the rows checked next are the filtered ones.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !screen->records->modelsArr.empty() && screen->records->modelsArr.size() < 20;
    }));
    const auto sent = contractApi->lastRequest("record/get_transfer_record");
    // A new filter starts over at page 1, although the list had been paged further before.
    EXPECT_EQ(sent->textParam("page"), "1");
    EXPECT_FALSE(sent->params.as_object().contains("startTime")) << "a start without an end sends neither";
    for (const auto& row : screen->records->modelsArr) {
        // The row's status carries the record's direction, and its text is chosen from that; the
        // cell below shows the same text.
        EXPECT_EQ(row.status, "1");
        EXPECT_EQ(row.status_text, "L:contract_assets_record_transfer_to_swap_account");
    }
    auto cell = std::dynamic_pointer_cast<EXTransferRecordCell>(
        screen->cellForRowAtIndexPath(*screen->tableView, platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->typeLab->text(), "L:contract_assets_record_transfer_to_swap_account");
    EXPECT_EQ(cell->timeLab->text(), screen->records->modelsArr.front().createTime);
}

}  // namespace
