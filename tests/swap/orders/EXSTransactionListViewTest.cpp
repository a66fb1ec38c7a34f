// The all-orders page's list: cells and heights by its kinds, cancels and
// taps handed to its owner.
#include <gtest/gtest.h>

#include "swap/orders/EXSTransactionListView.hpp"
#include "swap/orders/EXSwapAllTransactionsVC.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/orders/EXSwapLimitTransactionCell.hpp"
#include "swap/orders/EXSwapPlanTransactionCell.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXSTransactionListView;
using Swap::EXSwapTransactionPriceType;
using Swap::EXSwapTransactionType;

// Each test gets a fresh list of 375 by 700 in the window. The helpers ask the list directly, as
// its table would, so a test can change the kinds or the rows and read the new answer without
// reloading anything.
class TransactionList : public swapui::SwapUIFixture {
protected:
    // The base SetUp has to run first, since the list is added to the window it provides.
    void SetUp() override {
        SwapUIFixture::SetUp();
        list = EXSTransactionListView::create({0, 0, 375, 700});
        window->rootViewController()->view()->addSubview(list);
    }
    // The number goes into both oid and id, so a row can be recognised by either; source is the
    // only other field the tests vary.
    static Swap::EXContractOrderModel order(const char* source, std::int64_t oid) {
        Swap::EXContractOrderModel o;
        o.source = source;
        o.oid = oid;
        o.id = std::to_string(oid);
        return o;
    }
    // The answer is dereferenced unchecked, so this works only for rows the list gives a height
    // for.
    platform::CGFloat height(int row) {
        return *list->heightForRowAtIndexPath(*list->contentTableView(),
                                              platform::NSIndexPath::indexPathForRow(row, 0));
    }
    platform::UITableViewCellPtr cell(int row) {
        return list->cellForRowAtIndexPath(*list->contentTableView(), platform::NSIndexPath::indexPathForRow(row, 0));
    }

    std::shared_ptr<EXSTransactionListView> list;
};

TEST_F(TransactionList, KindsChooseTheCellAndTheRowHeight) {
    // The same two rows serve all the kinds below. Source "6" makes no difference among current
    // orders (158), but raises the history row to 195, while the row with an empty source stays at
    // 158.
    list->tableViewRowDatas = {order("6", 1), order("", 2)};
    EXPECT_EQ(height(0), 158);
    EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSwapCurrentOrderTableViewCell>(cell(0)));

    list->transactionType = EXSwapTransactionType::history;
    EXPECT_EQ(height(0), 195);
    EXPECT_EQ(height(1), 158);
    EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSwapLimitTransactionCell>(cell(1)));

    // The type is still history here, so this is the history plan cell; the next test takes the
    // plan cell of a current order.
    list->transactionPriceType = EXSwapTransactionPriceType::plan;
    EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSwapPlanTransactionCell>(cell(0)));

    // Closed positions count their own rows.
    list->transactionType = EXSwapTransactionType::profitRecord;
    list->transactionPriceType = EXSwapTransactionPriceType::position;
    // Three positions against two order rows: a count of 3 can come only from positionArr.
    list->positionArr.resize(3);
    EXPECT_EQ(list->numberOfRowsInSection(*list->contentTableView(), 0), 3);
    EXPECT_EQ(height(0), 181);
}

TEST_F(TransactionList, CancelsReachTheOwnerWithThePriceTypeAndOnlyHistoryLimitRowsOpen) {
    list->transactionPriceType = EXSwapTransactionPriceType::plan;
    list->tableViewRowDatas = {order("", 7)};
    std::vector<std::pair<std::int64_t, EXSwapTransactionPriceType>> cancelled;
    // Both callbacks write to locals of this test by reference, while the list belongs to the
    // fixture and lives longer, so they must not be called after the test body ends.
    list->cancelTransactionCallback = [&](const Swap::EXContractOrderModel& o, EXSwapTransactionPriceType type) {
        cancelled.emplace_back(o.oid, type);
    };
    std::vector<std::int64_t> opened;
    list->selectHistoryTransactionCallback = [&](const Swap::EXContractOrderModel& o) { opened.push_back(o.oid); };
    // Setting the price type to plan above is what makes this cast succeed. The cell reports just
    // the order; the list adds its own price type before passing the cancel on.
    auto plan = std::dynamic_pointer_cast<Swap::EXSwapPlanTransactionCell>(cell(0));
    ASSERT_TRUE(plan && plan->cancelOrderCallback);
    plan->cancelOrderCallback(list->tableViewRowDatas[0]);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0], std::make_pair(std::int64_t{7}, EXSwapTransactionPriceType::plan));

    const auto tap = [&] { list->didSelectRowAtIndexPath(*list->contentTableView(), {0, 0}); };
    tap();  // a current plan row
    list->transactionType = EXSwapTransactionType::history;
    tap();  // a history plan row
    list->transactionPriceType = EXSwapTransactionPriceType::limit;
    tap();
    // Three taps on the same row leave one entry, so both plan taps were ignored and the history
    // limit tap got through.
    EXPECT_EQ(opened, (std::vector<std::int64_t>{7}));
}

TEST_F(TransactionList, TheOrderTypeSheetOffersWhatTheTabAndPriceTypeAllow) {
    // A new view model starts on the first tab at the limit price type, which is the state the
    // first expectation reads.
    auto vm = Swap::EXSwapAllTransactionsVm::create();
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& type : vm->orderTypeOptions()) out.push_back(type.parmDesc());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"", "1", "5"}));
    vm->tab = 1;
    EXPECT_EQ(names(), (std::vector<std::string>{"", "1", "2", "5", "3", "4"}));
    // The tab is still 1, so the drop from six entries to three comes from the price type alone.
    vm->priceType = EXSwapTransactionPriceType::plan;
    EXPECT_EQ(names(), (std::vector<std::string>{"", "1", "2"}));
}

}  // namespace
