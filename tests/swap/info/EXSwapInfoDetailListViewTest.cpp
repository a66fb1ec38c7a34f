/*
 * Tests the table under the contract info tabs, which lists insurance fund balances or funding
 * rates. Pages of rows are delivered with a page number and a page size; the list merges them
 * according to the current tab and tells the load-more footer whether more may follow. The tab
 * also decides the header's columns and how values are written. With no rows the table still has
 * one, a placeholder, and the header stays blank until the first delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXCOhorizontalThreeLabelView.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "swap/info/EXSwapInfoDetailListView.hpp"
#include "swap/info/EXhorizontalTwoLabelTableViewCell.hpp"
#include "tests/support/TestSupport.hpp"

using Swap::EXContractInfoDetailCellModel;
using Swap::EXContractInfoDetailTab;
using Swap::EXSwapInfoDetailListView;

namespace {

// Stands in for the real footer and records the two calls in order, so a test sees each delivery's
// effect and not just the final state.
struct InfoFooterProbe : Swap::EXSLoadMoreFooter {
    std::vector<std::string> calls;
    void resetNoMoreData() override { calls.push_back("reset"); }
    void endRefreshingWithNoMoreData() override { calls.push_back("noMoreData"); }
};

// The left text is the tag followed by the index, the right text the index alone: tag "2" gives
// "20", "21" and so on.
std::vector<EXContractInfoDetailCellModel> infoRows(int count, const std::string& tag) {
    std::vector<EXContractInfoDetailCellModel> rows;
    for (int i = 0; i < count; ++i) rows.push_back({tag + std::to_string(i), "", std::to_string(i)});
    return rows;
}

class InfoDetailListTest : public testing::Test {
protected:
    void SetUp() override {
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        list = EXSwapInfoDetailListView::create({0, 0, 375, 600});
        window->addSubview(list);
    }
    void TearDown() override {
        list.reset();
        window.reset();
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath({});
    }
    platform::UITableView& table() { return *list->contentTableView(); }
    // A table returns cells only for rows it has laid out on screen, so the layout pass has to
    // come first.
    std::shared_ptr<platform::UITableViewCell> shownCell(int row) {
        window->layoutIfNeeded();
        return table().cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0));
    }
    // Title label and column row of a freshly asked header.
    std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<Swap::EXCOhorizontalThreeLabelView>> header() {
        auto view = list->viewForHeaderInSection(table(), 0);
        EXPECT_EQ(view->frame().height(), 76);
        return {std::dynamic_pointer_cast<platform::UILabel>(view->subviews().at(0)),
                std::dynamic_pointer_cast<Swap::EXCOhorizontalThreeLabelView>(view->subviews().at(1))};
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXSwapInfoDetailListView> list;
};

}  // namespace

TEST_F(InfoDetailListTest, BeforeAnyDeliveryOneEmptyRowUnderABlankHeader) {
    // One row without any data is the placeholder. It is 160 high, against 44 for a row with
    // values.
    EXPECT_EQ(table().numberOfRowsInSection(0), 1);
    EXPECT_EQ(list->heightForRowAtIndexPath(table(), platform::NSIndexPath::indexPathForRow(0, 0)), 160);
    EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSTransactionEmptyTC>(shownCell(0)));
    auto [title, columns] = header();
    ASSERT_TRUE(title && columns);
    EXPECT_TRUE(title->isHidden());
    EXPECT_TRUE(columns->isHidden());
}

TEST_F(InfoDetailListTest, AnEmptyFirstPageShowsTheEmptyRowUnderAVisibleHeader) {
    // An empty page still counts as a delivery: the placeholder stays, but the header's title and
    // columns appear.
    list->updateDatas(1, 20, {});
    EXPECT_EQ(table().numberOfRowsInSection(0), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXSTransactionEmptyTC>(shownCell(0)));
    auto [title, columns] = header();
    EXPECT_FALSE(title->isHidden());
    EXPECT_EQ(title->text(), "History");
    EXPECT_EQ(columns->leftLabel()->text(), "Time");
    EXPECT_EQ(columns->rightLabel()->text(), "Insurance fund");
    EXPECT_TRUE(columns->middleCollapsed());
    // Changing the tab is enough for the next header to differ, without new data. The middle
    // column takes up room for rates and is collapsed for the insurance fund.
    list->currentTabType = EXContractInfoDetailTab::fundsrate;
    auto [rateTitle, rateColumns] = header();
    EXPECT_EQ(rateColumns->rightLabel()->text(), "Funding rate");
    EXPECT_FALSE(rateColumns->middleCollapsed());
}

TEST_F(InfoDetailListTest, PagesMergeByTabAndTheFooterFollowsTheMergedCount) {
    struct Case {
        const char* name;
        EXContractInfoDetailTab tab;
        std::vector<std::pair<int, int>> pages;  // page, rows
        std::size_t rows;
        std::vector<std::string> footer;
    };
    // The footer is judged by the merged rows against the page size of 20. A full page 1 followed
    // by a page 1 of 3 rows leaves 3, which ends it. A page 2 of 5 rows after 20 makes 25, which
    // resets it although that page was short. For rates, page 2 is ignored and the footer is never
    // called.
    const std::vector<Case> cases = {
        {"new page 1 replaces", EXContractInfoDetailTab::insurance, {{1, 20}, {1, 3}}, 3, {"reset", "noMoreData"}},
        {"page 2 appends", EXContractInfoDetailTab::insurance, {{1, 20}, {2, 5}}, 25, {"reset", "reset"}},
        {"19 rows end the footer", EXContractInfoDetailTab::insurance, {{1, 19}}, 19, {"noMoreData"}},
        {"20 rows reset it", EXContractInfoDetailTab::insurance, {{1, 20}}, 20, {"reset"}},
        {"rates keep page 1", EXContractInfoDetailTab::fundsrate, {{1, 20}, {2, 5}}, 20, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new list, so neither rows nor footer calls carry over.
        list = EXSwapInfoDetailListView::create({0, 0, 375, 600});
        list->currentTabType = c.tab;
        auto footer = std::make_shared<InfoFooterProbe>();
        // The footer has to be in place before the first page, or that page's call would go
        // unrecorded.
        list->loadMoreFooter = footer;
        for (const auto& [page, count] : c.pages) list->updateDatas(page, 20, infoRows(count, std::to_string(page)));
        EXPECT_EQ(list->tableViewRowDatas.size(), c.rows);
        // Once there are rows, the placeholder no longer adds to the count.
        EXPECT_EQ(table().numberOfRowsInSection(0), static_cast<int>(c.rows));
        EXPECT_EQ(footer->calls, c.footer);
    }
}

TEST_F(InfoDetailListTest, RowsShowTimeAndValueWithThePercentOnRates) {
    list->currentTabType = EXContractInfoDetailTab::fundsrate;
    list->updateDatas(1, 20, {{"2024-05-01 08:00", "", "0.01000"}});
    auto cell = std::dynamic_pointer_cast<Swap::EXhorizontalTwoLabelTableViewCell>(shownCell(0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(list->heightForRowAtIndexPath(table(), platform::NSIndexPath::indexPathForRow(0, 0)), 44);
    EXPECT_EQ(cell->mainView()->leftLabel()->text(), "2024-05-01 08:00");
    // The percent sign is added for display on the rates tab; the row itself holds only "0.01000".
    EXPECT_EQ(cell->mainView()->rightLabel()->text(), "0.01000%");
    // The value in its blue, in a shade that reads on the page.
    const auto& blue = cell->mainView()->rightLabel()->textColor();
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    // The colour is tested by its parts, blue above green above red, and by its contrast with the
    // page, so the exact shade can change without breaking the test.
    ASSERT_TRUE(blue && blue->getRed(&r, &g, &b, &a));
    EXPECT_GT(b, g);
    EXPECT_GT(g, r);
    EXPECT_GE(Keelbase::contrastRatio(*blue, *Keelbase::ThemeView::bg()), 4.5);
    EXPECT_TRUE(cell->horLineView()->isHidden());
    list->currentTabType = EXContractInfoDetailTab::insurance;
    list->updateDatas(1, 20, {{"2024-05-01", "", "1200.5"}});
    // The cell is asked for again because page 1 replaced the row, and the one held from before
    // belongs to the old contents.
    cell = std::dynamic_pointer_cast<Swap::EXhorizontalTwoLabelTableViewCell>(shownCell(0));
    EXPECT_EQ(cell->mainView()->rightLabel()->text(), "1200.5");
}

TEST(InfoDetailTab, OnlyZeroAndOneNameATab) {
    EXPECT_EQ(Swap::EXContractInfoDetailTabFromRaw(0), EXContractInfoDetailTab::insurance);
    EXPECT_EQ(Swap::EXContractInfoDetailTabFromRaw(1), EXContractInfoDetailTab::fundsrate);
    // The conversion returns an optional, so these check that it is empty, not that it holds the
    // tab whose raw value is 0.
    EXPECT_FALSE(Swap::EXContractInfoDetailTabFromRaw(2));
    EXPECT_FALSE(Swap::EXContractInfoDetailTabFromRaw(-1));
}
