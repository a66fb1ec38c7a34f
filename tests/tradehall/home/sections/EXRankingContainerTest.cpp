/*
 * Follows ranking lists through the tabbed home section, from setRowDatas to the text in the drawn
 * rows. Lists become tabs, the key of the selected tab decides its page, and live tickers update
 * the records, re-sort the shown page and redraw only what changed. Rows are read back from the
 * table, which has cells only for rows on screen, so the first fixture needs a visible window and
 * a finished layout before rows are looked at. The second fixture needs neither and configures
 * single row cells directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/EXHomeSectionView.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXRankingContainerCell.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"
#include "tradehall/markets/list/EXHomeRankFavoritesMarketVC.hpp"

using namespace Tradehall;

namespace {

// The symbol doubles as the name, and rose1 is the number the sort uses. The price stays empty
// until a ticker brings one.
std::shared_ptr<EXHomeTicker> rankRow(const std::string& symbol, float rose1) {
    auto row = std::make_shared<EXHomeTicker>();
    row->symbol = symbol;
    row->name = symbol;
    row->rose1 = rose1;
    return row;
}

// The key is also the title, so tab titles can be compared with the keys.
EXRecommendList rankList(const char* key, std::vector<std::shared_ptr<EXHomeTicker>> rows, bool more = false) {
    EXRecommendList list;
    list.key = key;
    list.title = key;
    list.list = std::move(rows);
    list.showMoreBtn = more;
    return list;
}

std::vector<std::string> rankSymbols(const EXRecommendList& list) {
    std::vector<std::string> out;
    for (const auto& row : list.list) out.push_back(row->symbol);
    return out;
}

EXTickerModel rankTick(const char* close, const char* rose) {
    EXTickerModel tick;
    tick.close = close;
    tick.rose = rose;
    // The mapping hook is run by hand, after both fields are set, because this ticker is filled in
    // directly and not read from a payload.
    tick.didFinishMapping();
    return tick;
}

class RankingContainer : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("rankingcontainer");
        window->makeKeyAndVisible();
        // The height of 526 is what rankingHeight gives for seven rows with a footer.
        cell->setFrame({0, 0, 375, 526});
        window->addSubview(cell);
    }
    // Gives one empty list and three filled ones, so the tabs are at index 0 favourites, 1 hot, 2
    // rising and 3 falling. Tests below select by these positions.
    std::vector<EXRecommendList> fourTabs() {
        return {rankList("favorite", {}), rankList("hot", {rankRow("btcusdt", 1), rankRow("ethusdt", 2)}),
                rankList("rasing", {rankRow("solusdt", 3), rankRow("xrpusdt", 4)}),
                rankList("falling", {rankRow("adausdt", -1)})};
    }
    // Gives null when no page is selected or when the page is of another kind, such as favourites
    // or turnover, so callers assert on it before use.
    std::shared_ptr<EXRankingCollectionItem> selectedRanking() {
        return std::dynamic_pointer_cast<EXRankingCollectionItem>(cell->selectedPage());
    }
    // A single rising tab of these rows, shown and laid out.
    std::shared_ptr<EXRankingCollectionItem> showRising(std::vector<std::shared_ptr<EXHomeTicker>> rows) {
        cell->setRowDatas({rankList("rasing", std::move(rows))});
        auto page = selectedRanking();
        // The outer cell is laid out first because the table takes its size from it; the table's
        // own pass then creates the rows. A missing page is returned as null for the caller to
        // report.
        cell->layoutIfNeeded();
        if (page) page->rankTable->layoutIfNeeded();
        return page;
    }
    // Gives null for a row that has no cell on screen.
    static std::shared_ptr<EXHomeRankNewCell> shownRow(EXRankingCollectionItem& page, int row) {
        return std::dynamic_pointer_cast<EXHomeRankNewCell>(
            page.rankTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }

    // googletest builds a new fixture object for each test, so the window and the cell carry no
    // tabs or pages over from one test to the next.
    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<EXRankingContainerCell> cell = EXBaseCell::create<EXRankingContainerCell>();
};

}  // namespace

TEST_F(RankingContainer, TabsFollowTheListsAndTheDeferredDefaultTabIsAppliedOnce) {
    std::vector<std::pair<int, std::string>> selections;
    cell->onIndexChanges = [&](int index, const std::string& key) { selections.emplace_back(index, key); };
    cell->setRowDatas(fourTabs());
    EXPECT_EQ(cell->segmentedDataSource->titles, (std::vector<std::string>{"favorite", "hot", "rasing", "falling"}));
    cell->selectDefaultTab(1);
    EXPECT_EQ(cell->defaultTabIndex, -1) << "applied 0.01 s later";
    platform::RunLoop::advance(0.02);
    EXPECT_EQ(cell->selectedIndex(), 1);
    ASSERT_FALSE(selections.empty());
    // Only the last report is compared, so reports made while the tabs were loading do not matter.
    EXPECT_EQ(selections.back(), (std::pair<int, std::string>{1, "hot"}));
    ASSERT_TRUE(selectedRanking());
    EXPECT_EQ(rankSymbols(selectedRanking()->rankModel), (std::vector<std::string>{"btcusdt", "ethusdt"}));

    // The user picks the first tab; a later default changes nothing.
    cell->segmentedTitle->selectItemAt(0);
    cell->selectDefaultTab(2);
    platform::RunLoop::advance(0.02);
    EXPECT_EQ(cell->selectedIndex(), 0);
    // Still holds the 1 applied first, which shows that the later request for 2 was dropped, not
    // applied and then overridden by the user's choice.
    EXPECT_EQ(cell->defaultTabIndex, 1);

    // An empty array leaves the tabs that were there.
    cell->setRowDatas({});
    EXPECT_EQ(cell->rowDatas.size(), 4u);
}

TEST_F(RankingContainer, PagesAreChosenByKeyAndKeptAcrossReloads) {
    auto lists = fourTabs();
    // The four standard tabs have no turnover list, so one is added to reach the other kind of
    // page.
    lists.push_back(rankList("deal", {rankRow("btc", 0)}));
    cell->setRowDatas(lists);
    // Visiting the tabs in turn makes sure each key has its page before the map is read with at,
    // which throws for a key it does not hold.
    for (int i = 0; i < 5; ++i) {
        cell->segmentedTitle->selectItemAt(i);
        ASSERT_TRUE(cell->selectedPage()) << i;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<EXRankingDealItem>(cell->pages.at("deal")));
    EXPECT_TRUE(std::dynamic_pointer_cast<EXRankingCollectionItem>(cell->pages.at("falling")));
    EXPECT_FALSE(std::dynamic_pointer_cast<EXRankingCollectionItem>(cell->pages.at("favorite")));
    // Pointers are compared, not contents: a reload must feed the page that is already there and
    // not build a second one for the same key.
    const auto hot = cell->pages.at("hot");
    cell->setRowDatas(lists);
    EXPECT_EQ(cell->pages.at("hot"), hot);
    // Favourites and turnover pages count as empty for the interface probe.
    EXPECT_TRUE(cell->isEmptyUI());
}

TEST_F(RankingContainer, SortsAreStableAndKeyed) {
    struct Case {
        const char* key;
        std::vector<std::string> order;
    };
    // The rows a and c tie at 5.2, so they must keep their given order. Rising puts 10.4 first and
    // gives b, a, c; falling puts it last and gives a, c, b. The hot list is left in the order it
    // came.
    for (const auto& c : std::vector<Case>{{"rasing", {"b", "a", "c"}}, {"falling", {"a", "c", "b"}}, {"hot", {"a", "b", "c"}}}) {
        auto list = rankList(c.key, {rankRow("a", 5.2f), rankRow("b", 10.4f), rankRow("c", 5.2f)});
        EXRankingCollectionItem::sortList(list);
        EXPECT_EQ(rankSymbols(list), c.order) << c.key;
    }
}

TEST_F(RankingContainer, LiveTickersReachOnlyTheSelectedTabsPage) {
    cell->setRowDatas(fourTabs());
    // Index 2 is the rising tab, so btcusdt, which stands only in the hot list, is not on the
    // selected page.
    cell->segmentedTitle->selectItemAt(2);
    auto rising = selectedRanking();
    ASSERT_TRUE(rising);
    const auto reloads = rising->reloads;
    // A pair only on the unselected hot tab changes nothing shown.
    cell->updateTicker(rankTick("1", "0.5"), "btcusdt");
    EXPECT_EQ(rising->reloads, reloads);
    // The ticker did not reach the hot list's record either: its price is still the empty text it
    // was built with.
    EXPECT_EQ(cell->rowDatas[1].list[0]->close, "");
    // A pair of the selected tab is taken, re-sorted and redrawn once: the
    // shown rows are re-bound in place, the table is not reloaded.
    cell->layoutIfNeeded();
    rising->rankTable->layoutIfNeeded();
    // Read after the layout, so loading the table for its first display does not count against the
    // update.
    const auto tableReloads = rising->tableReloads;
    // The batch also holds a symbol that is in no list; it is ignored and the page still redraws
    // once. A rose of "0.10" counts as 10 per cent, which puts solusdt above xrpusdt at 4. The
    // price "9.5" is shown with two decimals as "9.50".
    cell->updateTickers({{"solusdt", EXHomeRawTicker::of(rankTick("9.5", "0.10"))},
                         {"nonesuch", EXHomeRawTicker::of(rankTick("1", "0"))}});
    EXPECT_EQ(rising->reloads, reloads + 1);
    EXPECT_EQ(rising->tableReloads, tableReloads);
    EXPECT_EQ(rankSymbols(rising->rankModel), (std::vector<std::string>{"solusdt", "xrpusdt"}));
    EXPECT_EQ(rising->rankModel.list[0]->close, "9.50");
    auto top = std::dynamic_pointer_cast<EXHomeRankNewCell>(
        rising->rankTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(top) << "the first row is on screen";
    EXPECT_EQ(top->priceLabel->text(), "9.50") << "the shown row follows the new order";
}

// A live update redraws the rows that took a ticker that changed what they
// show; a row that kept its texts is left as drawn, also where it moved to.
TEST_F(RankingContainer, ALiveUpdateRedrawsOnlyRowsThatChanged) {
    auto page = showRising({rankRow("a", 0), rankRow("b", 0), rankRow("c", 0)});
    ASSERT_TRUE(page);
    const auto shownAt = [&](int row) { return shownRow(*page, row); };
    // The changes of 3, 2 and 1 per cent already run from high to low in the order a, b, c, so
    // this batch fills in prices without moving a row.
    cell->updateTickers({{"a", EXHomeRawTicker::of(rankTick("3", "0.03"))},
                         {"b", EXHomeRawTicker::of(rankTick("2", "0.02"))},
                         {"c", EXHomeRawTicker::of(rankTick("1", "0.01"))}});
    ASSERT_EQ(rankSymbols(page->rankModel), (std::vector<std::string>{"a", "b", "c"}));
    // Marks on the drawn rows show which ones the next update draws again.
    for (int row = 0; row < 3; ++row) shownAt(row)->priceLabel->setText("drawn before");
    // One batch of tickers, given as symbol, price and change, with the order and the price texts
    // expected from the top row down.
    struct Step {
        std::vector<std::pair<const char*, std::pair<const char*, const char*>>> tickers;
        std::vector<std::string> order;
        std::vector<std::string> prices;
    };
    // The steps build on one another: each starts from the records and labels the one before left
    // behind. In the third, c goes from 1 to 9 per cent and passes a at 3 and b at 2, and b takes
    // its "2.50" down to the last row. In the last, 11, 10 and 8 per cent give b, a, c.
    for (const auto& step : std::vector<Step>{
             // b's new price redraws b alone.
             {{{"b", {"2.5", "0.02"}}}, {"a", "b", "c"}, {"drawn before", "2.50", "drawn before"}},
             // A ticker with the same texts draws nothing.
             {{{"c", {"1", "0.01"}}}, {"a", "b", "c"}, {"drawn before", "2.50", "drawn before"}},
             // c rises to the top and is drawn anew; a and b move down as drawn.
             {{{"c", {"1", "0.09"}}}, {"c", "a", "b"}, {"1.00", "drawn before", "2.50"}},
             // Every pair moves and takes new figures.
             {{{"a", {"4", "0.10"}}, {"b", {"5", "0.11"}}, {"c", {"6", "0.08"}}},
              {"b", "a", "c"},
              {"5.00", "4.00", "6.00"}},
         }) {
        EXHomeTickers tickers;
        for (const auto& [symbol, figures] : step.tickers)
            tickers.emplace(symbol, EXHomeRawTicker::of(rankTick(figures.first, figures.second)));
        cell->updateTickers(tickers);
        EXPECT_EQ(rankSymbols(page->rankModel), step.order);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(shownAt(row)->priceLabel->text(), step.prices[static_cast<std::size_t>(row)]) << row;
        }
    }
}

// A re-sort moves each shown cell with its pair: the pair keeps the name it
// built, its tag and its icon, and takes only its new figures.
TEST_F(RankingContainer, CellsMoveWithTheirPairsWhenAReSortReordersTheRows) {
    auto page = showRising({rankRow("a", 0), rankRow("b", 0), rankRow("c", 0), rankRow("d", 0)});
    ASSERT_TRUE(page);
    const auto shownAt = [&](int row) { return shownRow(*page, row); };
    // Holds what must travel with a pair. The shared pointers keep the old cell and name string
    // alive, so an equal pointer later means the same object and not a new one at a reused
    // address.
    struct Shown {
        std::shared_ptr<EXHomeRankNewCell> cell;
        std::shared_ptr<platform::NSAttributedString> name;
        std::size_t iconLoads;
    };
    // Keyed by symbol, since rows change hands in a re-sort. A row without a cell is left out,
    // which is why the size is checked before the map is used.
    const auto shownPairs = [&] {
        std::map<std::string, Shown> out;
        for (int row = 0; row < 4; ++row) {
            auto shown = shownAt(row);
            if (!shown) continue;
            out[shown->itemModel.symbol] = {shown, shown->nameLabel->attributedText(), shown->iconLoads};
        }
        return out;
    };
    const auto tick = [](std::initializer_list<std::pair<const char*, std::pair<const char*, const char*>>> figures) {
        EXHomeTickers tickers;
        for (const auto& [symbol, f] : figures) tickers.emplace(symbol, EXHomeRawTicker::of(rankTick(f.first, f.second)));
        return tickers;
    };
    // The changes rise from a to d, so the rising sort turns the rows round to d, c, b, a. This
    // becomes the starting point to compare with.
    cell->updateTickers(tick({{"a", {"1", "0.01"}}, {"b", {"2", "0.02"}}, {"c", {"3", "0.03"}}, {"d", {"4", "0.04"}}}));
    ASSERT_EQ(rankSymbols(page->rankModel), (std::vector<std::string>{"d", "c", "b", "a"}));
    const auto before = shownPairs();
    ASSERT_EQ(before.size(), 4u);
    const auto reloads = page->tableReloads;

    // Changes of 8, 7, 6 and 5 per cent for a, d, b and c give the new order. The pair a goes from
    // last to first, d and c move down, and b stays third, while all four take a new price.
    cell->updateTickers(tick({{"a", {"5", "0.08"}}, {"b", {"6", "0.06"}}, {"c", {"7", "0.05"}}, {"d", {"8", "0.07"}}}));
    ASSERT_EQ(rankSymbols(page->rankModel), (std::vector<std::string>{"a", "d", "b", "c"}));
    EXPECT_EQ(page->tableReloads, reloads);
    const std::vector<std::pair<std::string, std::string>> expected{{"a", "5.00"}, {"d", "8.00"}, {"b", "6.00"}, {"c", "7.00"}};
    for (int row = 0; row < 4; ++row) {
        const auto& [symbol, price] = expected[static_cast<std::size_t>(row)];
        auto shown = shownAt(row);
        ASSERT_TRUE(shown) << row;
        const auto& was = before.at(symbol);
        EXPECT_EQ(shown, was.cell) << symbol << " keeps its cell";
        EXPECT_EQ(shown->nameLabel->attributedText(), was.name) << symbol << " keeps its drawn name";
        EXPECT_EQ(shown->iconLoads, was.iconLoads) << symbol;
        EXPECT_EQ(shown->priceLabel->text(), price) << symbol;
        EXPECT_EQ(shown->itemModel.close, price) << symbol;
        // The cell is the same object as before, so its frame has to show the move: the one for a
        // goes from three rows down to the top.
        EXPECT_EQ(shown->frame().origin.y, EXHomeRankSizes::kRow * row) << symbol;
    }
    // A tap reaches the pair now at that place.
    EXPECT_EQ(page->rankTable->indexPathForCell(*before.at("a").cell), platform::NSIndexPath::indexPathForRow(0, 0));
}

// A record twice on the page has no one place to move to: its rows are
// re-bound where they stand, neither moved nor reloaded.
TEST_F(RankingContainer, ARecordTwiceOnThePageIsReBoundInPlace) {
    // One record object stands in the list twice, so a single ticker for it changes both rows at
    // once.
    auto twice = rankRow("a", 0);
    auto page = showRising({twice, rankRow("b", 0), twice, rankRow("c", 0)});
    ASSERT_TRUE(page);
    // Changes of 5, 3 and 1 per cent give b, c and then the repeated record, whose two places tie
    // and so end up side by side.
    cell->updateTickers({{"a", EXHomeRawTicker::of(rankTick("1", "0.01"))},
                         {"b", EXHomeRawTicker::of(rankTick("2", "0.05"))},
                         {"c", EXHomeRawTicker::of(rankTick("3", "0.03"))}});
    ASSERT_EQ(rankSymbols(page->rankModel), (std::vector<std::string>{"b", "c", "a", "a"}));
    std::vector<std::shared_ptr<EXHomeRankNewCell>> cells;
    for (int row = 0; row < 4; ++row) {
        cells.push_back(shownRow(*page, row));
        ASSERT_TRUE(cells.back()) << row;
        // Marks show which rows the next update draws again.
        cells.back()->priceLabel->setText("drawn before");
    }
    const auto reloads = page->tableReloads;
    // At 6 per cent c passes b at 5, so the first two rows swap pairs. Their cells stay put and
    // are drawn again with 3.00 and 2.00, while the last two rows hold the same record as before
    // and keep their marks.
    cell->updateTickers({{"c", EXHomeRawTicker::of(rankTick("3", "0.06"))}});
    ASSERT_EQ(rankSymbols(page->rankModel), (std::vector<std::string>{"c", "b", "a", "a"}));
    EXPECT_EQ(page->tableReloads, reloads);
    const std::vector<std::string> prices{"3.00", "2.00", "drawn before", "drawn before"};
    for (int row = 0; row < 4; ++row) {
        auto shown = shownRow(*page, row);
        EXPECT_EQ(shown, cells[static_cast<std::size_t>(row)]) << row << " stays where it stood";
        EXPECT_EQ(shown->priceLabel->text(), prices[static_cast<std::size_t>(row)]) << row;
    }
}

TEST_F(RankingContainer, RowHeightsFollowTheListAndTheFavouritesCounts) {
    std::vector<std::shared_ptr<EXHomeTicker>> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(rankRow("p" + std::to_string(i), 0));
    // The two heights differ by 40, which is the height the footer takes when a list asks for it.
    EXPECT_EQ(EXRankingContainerCell::rankingHeight(rankList("hot", seven, true)), 526);
    EXPECT_EQ(EXRankingContainerCell::rankingHeight(rankList("hot", seven, false)), 486);
    struct Case {
        std::size_t favourites, recommended;
        double height;
    };
    // Each favourite adds 56 to a base of 22: 3 x 56 + 22 = 190 and 10 x 56 + 22 = 582. Beyond ten
    // the rows stop counting and 40 is added once, so twelve give 622. Without favourites the
    // recommendations decide the height plus 84; with neither, the height for six recommendations
    // is used without the 84.
    for (const auto& c : std::vector<Case>{{3, 0, 190},
                                           {10, 0, 582},
                                           {12, 0, 622},
                                           {0, 6, Keelbase::EXRecommendView::getViewHeight(6) + 84},
                                           {0, 2, Keelbase::EXRecommendView::getViewHeight(2) + 84},
                                           {0, 0, Keelbase::EXRecommendView::getViewHeight(6)}}) {
        EXPECT_EQ(EXHomeRankFavoritesMarketVC::favoritesHeight(c.favourites, c.recommended), c.height)
            << c.favourites << " favourites, " << c.recommended << " recommended";
    }
}

TEST_F(RankingContainer, NoNetworkViewShowsWhenNoListsCameAndHidesWhenTheyDo) {
    // No lists have been set yet. Selecting the section starts a wait of about five seconds: at
    // 4.9 s the view is still hidden, at 5.1 s it shows.
    cell->setSelectedAnimated(false, false);
    platform::RunLoop::advance(4.9);
    EXPECT_TRUE(cell->emptyNetwork->isHidden());
    platform::RunLoop::advance(0.2);
    EXPECT_FALSE(cell->emptyNetwork->isHidden());
    int retries = 0;
    // A refresh goes out through this callback, once for the one call below.
    cell->onReloadTable = [&] { ++retries; };
    cell->refreshTable();
    EXPECT_EQ(retries, 1);
    cell->setRowDatas(fourTabs());
    EXPECT_TRUE(cell->emptyNetwork->isHidden());
}

TEST_F(RankingContainer, FooterShowsOnlyWhenTheListAsksAndTheHeaderNamesTheColumns) {
    // Only the first list asks for the footer, so the two tabs cover both cases.
    cell->setRowDatas({rankList("hot", {rankRow("btcusdt", 0)}, true), rankList("rasing", {rankRow("ethusdt", 0)})});
    auto hot = selectedRanking();
    ASSERT_TRUE(hot);
    EXPECT_EQ(hot->footer->intrinsicContentSize().height, 40);
    EXPECT_EQ(hot->footer->key, "hot");
    EXPECT_EQ(hot->header->leftLabel->text(), "Pair");
    // This changes which page selectedRanking returns, while hot still points to the first page
    // and is used again for its header below.
    cell->segmentedTitle->selectItemAt(1);
    EXPECT_EQ(selectedRanking()->footer->intrinsicContentSize().height, 0);
    // The left column is floor(327 x 0.3) wide at 375.
    hot->header->setFrame({0, 0, 375, 22});
    hot->header->layoutSubviews();
    // The width of 327 is 375 less 48, and 0.3 of it is 98.1, cut down to 98.
    EXPECT_EQ(hot->header->leftLabel->frame().width(), 98);
}

namespace {

// The rows here stand in no table or window. Each test configures one cell again and again, which
// is how a reused cell meets changing pairs.
class RankRows : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("rankrows"); }
};

}  // namespace

TEST_F(RankRows, TheSamePairKeepsItsIconAndAnEmptyTagHidesTheStrip) {
    auto row = EXBaseCell::create<EXHomeRankNewCell>();
    EXHomeTicker btc;
    btc.name = btc.showName = "BTC/USDT";
    btc.close = "100";
    btc.marketTag = "5X";
    row->configure(btc);
    // The first pair counts as one load; the totals expected further down go on from here.
    EXPECT_EQ(row->iconLoads, 1u);
    EXPECT_FALSE(row->tagBg->isHidden());
    // The name stays the same while the price and the tag change, so the icon must stand although
    // the rest of the row is redrawn.
    btc.close = "101";
    btc.marketTag.clear();
    row->configure(btc);
    EXPECT_EQ(row->iconLoads, 1u) << "a price refresh of the same pair loads no icon";
    EXPECT_TRUE(row->tagBg->isHidden());
    EXPECT_EQ(row->priceLabel->text(), "101");
    // Another pair loads only when its coin's icon is another address.
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
      "coinList": {"e": {"name": "ETH", "showName": "eth", "icon": "icons/eth.png"}}})")
                                                                                             ->object()));
    // The loads field is the running total for the row, not the number added by the step.
    struct Step {
        const char* name;
        std::size_t loads;
        const char* address;
    };
    // Loads follow the icon's address, not the pair. The first ETH pair loads, and the second has
    // the same coin and address. SOL is not in the catalogue, so its empty address replaces the
    // ETH one and counts as a load; XRP is empty too and adds none. Lower-case eth finds the ETH
    // entry again, making four.
    for (const auto& step : std::vector<Step>{{"ETH/USDT", 2, "icons/eth.png"},
                                              {"ETH/USDC", 2, "icons/eth.png"},
                                              {"SOL/USDT", 3, ""},
                                              {"XRP/USDT", 3, ""},
                                              {"eth/USDT", 4, "icons/eth.png"}}) {
        EXHomeTicker t;
        t.name = t.showName = step.name;
        row->configure(t);
        EXPECT_EQ(row->iconLoads, step.loads) << step.name;
        EXPECT_EQ(EXWebImage::addressOf(*row->iconImgV), step.address) << step.name;
    }
    // A pair met before is looked up again in a new catalogue.
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
      "coinList": {"s": {"name": "SOL", "showName": "sol", "icon": "icons/sol.png"}}})")
                                                                                             ->object()));
    // The new catalogue lists only SOL. SOL, empty before, now has an address, and ETH has lost
    // the one it had, so both steps add a load. An address remembered from the old catalogue would
    // show up here.
    for (const auto& step : std::vector<Step>{{"SOL/USDT", 5, "icons/sol.png"}, {"ETH/USDT", 6, ""}}) {
        EXHomeTicker t;
        t.name = t.showName = step.name;
        row->configure(t);
        EXPECT_EQ(row->iconLoads, step.loads) << step.name;
        EXPECT_EQ(EXWebImage::addressOf(*row->iconImgV), step.address) << step.name;
    }
}

// A re-sort deals pairs out to the rows again: each row shows the name, tag
// and figures of the pair it now holds, whether it built that name before or not.
TEST_F(RankRows, PairsDealtAroundTheRowsShowTheirOwnNamesTagsAndFigures) {
    auto row = EXBaseCell::create<EXHomeRankNewCell>();
    auto pair = [](const char* name, const char* tag, const char* close) {
        EXHomeTicker t;
        t.symbol = name;
        t.name = t.showName = name;
        t.marketTag = tag;
        t.close = close;
        // The change text is built from the price, so figures left over from another pair would be
        // noticed: the third entry must show "3" and "+3%".
        t.rose = std::string("+") + close + "%";
        return t;
    };
    // The sequence goes to another pair, back to the first, then to the same name without its tag,
    // and back once more. A name built earlier must therefore return with the tag and figures of
    // the current entry, not those it was first shown with.
    const std::vector<EXHomeTicker> order{pair("BTC/USDT", "5X", "1"), pair("ETH/USDT", "", "2"),
                                          pair("BTC/USDT", "5X", "3"), pair("BTC/USDT", "", "4"),
                                          pair("ETH/USDT", "", "5")};
    for (const auto& t : order) {
        row->configure(t);
        const auto shown = row->nameLabel->attributedText();
        // Stops the test if there is no text, since the next line dereferences it.
        ASSERT_TRUE(shown) << t.close;
        EXPECT_EQ(shown->string(), t.showName) << t.close;
        EXPECT_EQ(row->priceLabel->text(), t.close);
        EXPECT_EQ(row->amplitudeLabel->text(), t.rose);
        EXPECT_EQ(row->tagBg->isHidden(), t.marketTag.empty()) << t.close;
        EXPECT_EQ(row->itemModel.symbol, t.symbol);
        EXPECT_EQ(row->itemModel.close, t.close);
    }
}

// A re-sort deals another pair to a laid-out row: with the same tag its
// frames stand and nothing is laid out again; a tag that comes or goes
// places the name and the tag strip anew.
TEST_F(RankRows, ARowLaysOutAgainOnlyWhenItsTagChanges) {
    auto row = EXBaseCell::create<EXHomeRankNewCell>();
    row->setFrame({0, 0, 375, EXHomeRankNewCell::kRowHeight});
    auto pair = [](const char* name, const char* tag) {
        EXHomeTicker t;
        t.symbol = name;
        t.name = t.showName = name;
        t.marketTag = tag;
        t.close = "1";
        return t;
    };
    row->configure(pair("BTC/USDT", ""));
    row->layoutIfNeeded();
    // The name's place in a row without a tag, used below as the measure for tagged and untagged
    // rows alike.
    const auto bare = row->nameLabel->frame();
    struct Step {
        const char* name;
        const char* tag;
        bool laysOut;
    };
    // Each step is judged against the row as the one before left it, starting from no tag: none to
    // none keeps the layout, none to "5X" changes it, "5X" to "5X" keeps it, and "5X" to none
    // changes it again.
    for (const auto& step : std::vector<Step>{
             {"ETH/USDT", "", false}, {"SOL/USDT", "5X", true}, {"XRP/USDT", "5X", false}, {"BTC/USDT", "", true}}) {
        row->configure(pair(step.name, step.tag));
        // Has to be read before layoutIfNeeded, which does the pending layout and clears the flag.
        EXPECT_EQ(row->needsLayout(), step.laysOut) << step.name;
        row->layoutIfNeeded();
        EXPECT_EQ(row->tagBg->isHidden(), std::string(step.tag).empty()) << step.name;
        // The name moves up to make room for the tag strip under it.
        if (std::string(step.tag).empty()) {
            EXPECT_EQ(row->nameLabel->frame(), bare) << step.name;
        } else {
            EXPECT_LT(row->nameLabel->frame().minY(), bare.minY()) << step.name;
            EXPECT_GT(row->tagBg->frame().minY(), row->nameLabel->frame().minY()) << step.name;
        }
        EXPECT_EQ(row->itemModel.name, step.name);
    }
}

TEST_F(RankRows, TurnoverPriceFallsBackToTheCoinsPrecisionWhenTheFiatOneShowsNothing) {
    // A coin the store does not know has no rate and eight display decimals.
    EXPECT_EQ(EXHomeDealCell::fiatPrice("nonesuch"), std::optional<std::string>("0.00000000"));
    // An empty symbol gives dashes, in contrast to the zero price of an unknown coin.
    EXPECT_EQ(EXHomeDealCell::fiatPrice(""), std::optional<std::string>("--"));
    auto row = EXBaseCell::create<EXHomeDealCell>();
    EXHomeTicker coin;
    // Only the symbol is set, so the name label has to fall back to it, and the volume text is
    // shown exactly as given.
    coin.symbol = "nonesuch";
    coin.volume = "12.3M";
    row->configure(coin);
    EXPECT_EQ(row->nameLabel->text(), "nonesuch");
    EXPECT_EQ(row->turnoverLabel->text(), "12.3M");
}
