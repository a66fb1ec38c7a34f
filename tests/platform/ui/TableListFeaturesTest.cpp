/*
 * Drives a table view inside a window from a small in-memory source and checks its separators,
 * index bar, swipe buttons, scroll indicator and row updates. The source's vectors are the model:
 * a test changes them first, then tells the table what changed, and the table reads the new counts
 * and names back. Tests step the run loop by hand to let animations and scrolling finish. Expected
 * positions rest on headers 24 points high and rows of 44 unless a row is given its own height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/GoldenImage.hpp"

using namespace platform;

namespace {

// Sections of named rows, in plain cells, with index titles and swipe actions.
class NamedRowsSource : public UITableViewDataSource, public UITableViewDelegate {
public:
    // A section's title with its row names. The table asks for counts and names through the
    // methods below, so an edit here must be followed by a reload or a matching row update before
    // cells are checked.
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    std::vector<std::string> index;
    // One configuration serves whichever row is swiped; it stays null until a test sets it.
    std::shared_ptr<UISwipeActionsConfiguration> trailing;
    // Rows of these names are this high; the others take the table's height.
    std::map<std::string, CGFloat> heights;
    // Goes up with each request for a cell. Comparing it before and after an update tells rows
    // that were moved from rows that were bound afresh.
    int boundCells = 0;

    int numberOfSectionsInTableView(UITableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRowsInSection(UITableView&, int s) override { return static_cast<int>(sections[s].second.size()); }
    // The height is looked up by the row's name, not its place, so a tall row stays tall after a
    // reorder.
    std::optional<CGFloat> heightForRowAtIndexPath(UITableView&, const NSIndexPath& ip) override {
        const auto found = heights.find(sections[ip.section].second[ip.row]);
        if (found == heights.end()) return std::nullopt;
        return found->second;
    }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView& t, const NSIndexPath& ip) override {
        ++boundCells;
        auto cell = t.dequeueReusableCell("Named", ip);
        // A dequeued cell may have served another row, so its text is set each time.
        cell->textLabel()->setText(sections[ip.section].second[ip.row]);
        return cell;
    }
    std::vector<std::string> sectionIndexTitlesForTableView(UITableView&) override { return index; }
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int s) override {
        auto header = UILabel::create({0, 0, 375, 24});
        header->setText("  " + sections[s].first);
        header->setFont(UIFont::boldSystemFontOfSize(13));
        header->setBackgroundColor(UIColor::hex(0xEFEFF4));
        return header;
    }
    // Puts the first row of section 0 at y = 24, which the frames expected below count from.
    std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) override { return 24; }
    std::shared_ptr<UISwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAtIndexPath(
        UITableView&, const NSIndexPath&) override {
        return trailing;
    }
};

// Gives each test its own window, table and source, already laid out, so the cells on screen can
// be asked for at once.
class TableListFeatures : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        window->setBackgroundColor(UIColor::whiteColor());
        table = UITableView::create({0, 0, 375, 400});
        table->setBackgroundColor(UIColor::whiteColor());
        table->registerClass<UITableViewCell>("Named");
        source = std::make_shared<NamedRowsSource>();
        source->sections = {{"A", {"ADA", "ALGO", "ATOM"}}, {"B", {"BCH", "BNB", "BTC"}}, {"E", {"EOS", "ETH"}}};
        // One row per letter, such as "FFF" under F. These 21 sections and the three above make
        // 24, far more than 400 points can show, so the table can scroll.
        for (char c = 'F'; c <= 'Z'; ++c) source->sections.push_back({std::string(1, c), {std::string(3, c)}});
        // Titles go in section order, so a title's place in the index is also its section's
        // number.
        for (const auto& [title, rows] : source->sections) source->index.push_back(title);
        window->addSubview(table);
        window->makeKeyAndVisible();
        table->setDataSource(source);
        table->setDelegate(source);
        // The source must be filled and attached before this, and the layout pass after it puts
        // the cells in place that tests look up.
        table->reloadData();
        window->layoutIfNeeded();
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<NamedRowsSource> source;
};

}  // namespace

TEST_F(TableListFeatures, RowsShowSeparatorsWithTheTableInsetAndColourExceptAtSectionEnds) {
    table->separatorColor = UIColor::redColor();
    // The order is top, left, bottom, right. The line therefore starts at 20 and is 375 - 20 - 8 =
    // 347 wide, and its y of 43.5 sets it against the bottom of a 44 point row.
    table->separatorInset = {0, 20, 0, 8};
    table->reloadData();
    window->layoutIfNeeded();
    auto first = table->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(first && first->separatorView());
    EXPECT_FALSE(first->separatorView()->isHidden());
    EXPECT_EQ(first->separatorView()->frame(), (CGRect{20, 43.5, 375 - 28, 0.5}));
    EXPECT_TRUE(testsupport::sameColor(first->separatorView()->backgroundColor(), UIColor::redColor()));
    auto last = table->cellForRowAtIndexPath({0, 2});
    // Row 2 ends section A. A cell without a separator and one with a hidden separator look the
    // same, so either passes.
    EXPECT_TRUE(!last->separatorView() || last->separatorView()->isHidden());

    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    table->reloadData();
    window->layoutIfNeeded();
    auto again = table->cellForRowAtIndexPath({0, 0});
    // Cells may be reused across the reload, so a separator made earlier has to be hidden if it is
    // still there.
    EXPECT_TRUE(!again->separatorView() || again->separatorView()->isHidden());
}

TEST_F(TableListFeatures, IndexBarStaysAtTheEdgeAndATouchOnATitleScrollsToItsSection) {
    auto index = table->sectionIndexView();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->frame().maxX(), 375);
    // Touch the entry of "K" (the eighth title): its section comes to the top.
    const auto titles = source->index;
    const int k = static_cast<int>(std::find(titles.begin(), titles.end(), "K") - titles.begin());
    const CGFloat block = 14 * static_cast<CGFloat>(titles.size());
    // Titles are 14 points high and centred as a block. With 24 of them the block is 336, leaving
    // 32 above it; K is at index 8 counted from zero, so the middle of its entry is 32 + 112 + 7 =
    // 151.
    const CGFloat y = (400 - block) / 2 + 14 * k + 7;
    // The point is in the bar's own coordinates, while a tap takes window coordinates.
    window->tap(index->convertPointToView({8, y}, nullptr));
    // K's header starts at 764: sections A and B take 156 each, E takes 112, and F to J take 68
    // each. Enough content follows it for the header to reach the top without the scroll stopping
    // short.
    EXPECT_EQ(table->contentOffset().y, table->rectForHeaderInSection(k).origin.y);
    // The bar moved with the visible area, not with the rows.
    EXPECT_EQ(index->frame().origin.y, table->contentOffset().y);

    source->index.clear();
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_FALSE(table->sectionIndexView());
}

TEST_F(TableListFeatures, SwipeButtonsShowTheirActionTitles) {
    source->trailing = UISwipeActionsConfiguration::create(
        {UIContextualAction::create(UIContextualAction::Style::destructive, "Delete", {}),
         UIContextualAction::create(UIContextualAction::Style::normal, "Pin", {})});
    // At y = 40 the touch starts on the first row, which spans 24 to 68. The finger then goes 150
    // points left and only one point down, so the drag reads as a swipe and not as a scroll.
    window->sendTouch(UITouch::Phase::began, {300, 40});
    for (int i = 1; i <= 10; ++i) {
        // Time passes between moves, so the drag has a finite speed.
        RunLoop::advance(0.02);
        window->sendTouch(UITouch::Phase::moved, {300.0 - 15 * i, 41});
    }
    window->sendTouch(UITouch::Phase::ended, {150, 41});
    RunLoop::runPending();
    const auto buttons = table->swipeActionViews();
    ASSERT_EQ(buttons.size(), 2u);
    std::vector<std::string> titles;
    for (const auto& b : buttons) {
        // Relies on the label being the first subview of each button; the cast gives null for
        // another kind of view and the assertion then stops the test.
        auto label = std::dynamic_pointer_cast<UILabel>(b->subviews().front());
        ASSERT_TRUE(label);
        titles.push_back(label->text());
        EXPECT_TRUE(testsupport::sameColor(label->textColor(), UIColor::whiteColor()));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Delete", "Pin"}));
}

TEST_F(TableListFeatures, ScrollIndicatorShowsWhileDraggingAndGoesOnceScrollingRests) {
    EXPECT_FALSE(table->verticalScrollIndicator());
    window->sendTouch(UITouch::Phase::began, {100, 300});
    for (int i = 1; i <= 5; ++i) {
        RunLoop::advance(0.05);
        // Five steps of 20 points take the finger 100 points up, which scrolls the rows the same
        // way.
        window->sendTouch(UITouch::Phase::moved, {100, 300.0 - 20 * i});
    }
    auto bar = table->verticalScrollIndicator();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_NEAR(bar->frame().maxX(), 375 - 2.5, 0.01);
    // The bar's frame is in the table's scrolling coordinates, so it has to move down with the
    // offset to stay in view.
    EXPECT_GE(bar->frame().origin.y, table->contentOffset().y);
    window->sendTouch(UITouch::Phase::ended, {100, 200});
    RunLoop::advance(10);  // deceleration ends, then the bar lingers and goes
    // The pointer taken during the drag keeps the bar alive, so it can be checked even if the
    // table lets it go.
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(TableListFeatures, InsertedAndDeletedRowsMoveTheRowsBelowWithAnimations) {
    auto bch = table->cellForRowAtIndexPath({1, 0});
    ASSERT_TRUE(bch);
    const CGFloat bchY = bch->frame().origin.y;
    // Two rows come into section A.
    source->sections[0].second = {"AAVE", "ADA", "ALGO", "APE", "ATOM"};
    // Inserted paths name places in the new list: AAVE is at 0 and APE at 3 once both are in.
    table->insertRowsAtIndexPaths({{0, 0}, {0, 3}}, UITableViewRowAnimation::fade);
    EXPECT_EQ(table->numberOfRowsInSection(0), 5);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->textLabel()->text(), "AAVE");
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 3})->textLabel()->text(), "APE");
    // The rows below keep their cells and move down, animated there.
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 0}), bch);
    // The frame holds the final place at once, 180 + 88 = 268, while the animation on the layer
    // only shows the way there. That is why the place can be checked before the clock moves.
    EXPECT_EQ(bch->frame().origin.y, bchY + 2 * 44);
    EXPECT_FALSE(bch->layer()->animationKeys().empty());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 3})->layer()->animationKeys().empty());
    RunLoop::advance(UITableView::kRowAnimationDuration + 0.1);
    EXPECT_TRUE(bch->layer()->animationKeys().empty());

    // One goes: it stays on screen while it leaves, then it is gone.
    auto algo = table->cellForRowAtIndexPath({0, 2});
    ASSERT_TRUE(algo);
    source->sections[0].second = {"AAVE", "ADA", "APE", "ATOM"};
    // A deleted path names the place in the old list, where ALGO was at 2. After the call the same
    // path means APE.
    table->deleteRowsAtIndexPaths({{0, 2}}, UITableViewRowAnimation::left);
    EXPECT_EQ(table->numberOfRowsInSection(0), 4);
    EXPECT_EQ(bch->frame().origin.y, bchY + 44);
    // The leaving cell is still a subview though no path leads to it any more, so it was fetched
    // before the deletion.
    EXPECT_EQ(algo->superview(), table);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->textLabel()->text(), "APE");
    RunLoop::advance(UITableView::kRowAnimationDuration + 0.1);
    EXPECT_NE(algo->superview(), table);
}

TEST_F(TableListFeatures, AMovedRowTakesItsNewPlaceAndTheRowsBetweenShiftByOne) {
    auto bch = table->cellForRowAtIndexPath({1, 0});
    ASSERT_TRUE(bch);
    const CGFloat bchY = bch->frame().origin.y;
    auto& rows = source->sections[0].second;
    const auto last = rows.back();
    rows.insert(rows.begin(), last);
    rows.pop_back();
    // The path moved from is the old place of ATOM, 2, and the path moved to is its new one, 0.
    // Insertion followed by pop_back leaves the count at 3, so the size still gives the old last
    // row.
    table->moveRowAtIndexPath({0, static_cast<int>(rows.size()) - 1}, {0, 0});
    RunLoop::advance(UITableView::kRowAnimationDuration + 0.1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(table->cellForRowAtIndexPath({0, static_cast<int>(i)})->textLabel()->text(), rows[i]) << i;
    }
    // Other sections keep their cells and places.
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 0}), bch);
    // The same rows fill section A in another order, so its height and what follows it stay put.
    EXPECT_EQ(bch->frame().origin.y, bchY);
}

TEST_F(TableListFeatures, ReorderedRowsTakeTheirCellsHeightsAndSelectionAlong) {
    source->heights = {{"ALGO", 88}};
    table->reloadData();
    window->layoutIfNeeded();
    table->selectRowAtIndexPath(NSIndexPath{0, 1}, false, UITableViewScrollPosition::none);
    // Looks the cell up anew at each call, so after the move it gives whichever cell now stands at
    // that row; before keeps the old order to compare with.
    auto cellOf = [&](int row) { return table->cellForRowAtIndexPath({0, row}); };
    const std::vector<UITableViewCellPtr> before{cellOf(0), cellOf(1), cellOf(2)};
    const auto bch = table->cellForRowAtIndexPath({1, 0});
    const CGFloat bchY = bch->frame().origin.y;
    const int bound = source->boundCells;

    // ADA, ALGO, ATOM become ATOM, ADA, ALGO.
    source->sections[0].second = {"ATOM", "ADA", "ALGO"};
    // Entry i is the new row of old row i: ADA goes from 0 to 1, ALGO from 1 to 2 and ATOM from 2
    // to 0.
    table->moveRowsInSection(0, {1, 2, 0});
    EXPECT_EQ(source->boundCells, bound) << "the cells move as they are bound";
    EXPECT_EQ(cellOf(0), before[2]);
    EXPECT_EQ(cellOf(1), before[0]);
    EXPECT_EQ(cellOf(2), before[1]);
    EXPECT_EQ(cellOf(0)->frame(), (CGRect{0, 24, 375, 44}));
    // Rows stack by their own heights: 24 + 44 = 68, then 68 + 44 = 112, and the tall ALGO ends at
    // 200, where section A ended before.
    EXPECT_EQ(cellOf(1)->frame(), (CGRect{0, 68, 375, 44}));
    EXPECT_EQ(cellOf(2)->frame(), (CGRect{0, 112, 375, 88})) << "a row keeps its height";
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).size.height, 88);
    EXPECT_EQ(table->indexPathForSelectedRow(), (NSIndexPath{0, 2})) << "the selection follows its row";
    // The line under a row follows its place: none under the section's new last row.
    EXPECT_FALSE(cellOf(0)->separatorView()->isHidden());
    EXPECT_TRUE(!cellOf(2)->separatorView() || cellOf(2)->separatorView()->isHidden());
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 0}), bch);
    EXPECT_EQ(bch->frame().origin.y, bchY);
    // A further layout pass must leave the moved cells matching the source.
    window->layoutIfNeeded();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cellOf(row)->textLabel()->text(), source->sections[0].second[static_cast<std::size_t>(row)]) << row;
    }
}

TEST_F(TableListFeatures, ARowReorderedOntoTheScreenGetsACellAndOneReorderedOffItLeaves) {
    auto& rows = source->sections[0].second;
    rows.clear();
    for (int i = 0; i < 20; ++i) rows.push_back("R" + std::to_string(i));
    table->reloadData();
    window->layoutIfNeeded();
    // Row 19 starts at 24 + 19 * 44 = 860, well below the 400 points shown, so it has no cell.
    ASSERT_FALSE(table->cellForRowAtIndexPath({0, 19})) << "the last row is off screen";
    const auto firstCell = table->cellForRowAtIndexPath({0, 0});
    // The first and the last row trade places.
    std::swap(rows.front(), rows.back());
    std::vector<int> newRowOfOld(20);
    // Starts from every row keeping its place and then exchanges the two ends, giving {19, 1, ...,
    // 18, 0}.
    for (int i = 0; i < 20; ++i) newRowOfOld[static_cast<std::size_t>(i)] = i;
    std::swap(newRowOfOld.front(), newRowOfOld.back());
    table->moveRowsInSection(0, newRowOfOld);
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 19})) << "the first row went off screen with its cell";
    const auto shown = table->visibleCells();
    // The old first cell may have been set aside or reused for the row now on top. If it is among
    // the visible cells it must read R19, and if it is not it must not read R19.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), firstCell) != 0, firstCell->textLabel()->text() == "R19")
        << "a cell left on screen shows its row";
    for (const auto& ip : table->indexPathsForVisibleRows()) {
        EXPECT_EQ(table->cellForRowAtIndexPath(ip)->textLabel()->text(),
                  source->sections[ip.section].second[static_cast<std::size_t>(ip.row)])
            << ip.section << "/" << ip.row;
        // Besides its text, each visible cell must sit exactly where the table says its row is.
        EXPECT_EQ(table->cellForRowAtIndexPath(ip)->frame(), table->rectForRowAtIndexPath(ip));
    }
}

TEST_F(TableListFeatures, AReorderThatIsNoReorderingOfTheRowsReloads) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<int> newRowOfOld;
    };
    // The first three lists are no one-to-one mapping of rows 0 to 2: row 2 is given to nobody, 3
    // lies outside, or an old row has no entry. The last list is a proper mapping, but the source
    // reports four rows where the table knew three.
    for (const auto& c : std::vector<Case>{{"a place given twice", {"ATOM", "ADA", "ALGO"}, {0, 0, 1}},
                                           {"a place past the end", {"ATOM", "ADA", "ALGO"}, {1, 2, 3}},
                                           {"too few places", {"ATOM", "ADA", "ALGO"}, {1, 0}},
                                           {"another count", {"ATOM", "ADA", "ALGO", "AXS"}, {1, 2, 0}}}) {
        // Returns to three rows so that a case does not start from what the one before left.
        source->sections[0].second = {"ADA", "ALGO", "ATOM"};
        table->reloadData();
        window->layoutIfNeeded();
        source->sections[0].second = c.rows;
        // Taken after the reset, which binds cells itself. A proper reorder binds none, so a
        // higher count afterwards shows that the rows were loaded again.
        const int bound = source->boundCells;
        table->moveRowsInSection(0, c.newRowOfOld);
        EXPECT_GT(source->boundCells, bound) << c.what;
        EXPECT_EQ(table->numberOfRowsInSection(0), static_cast<int>(c.rows.size())) << c.what;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(table->cellForRowAtIndexPath({0, static_cast<int>(row)})->textLabel()->text(), c.rows[row])
                << c.what << " " << row;
        }
    }
}

TEST_F(TableListFeatures, CountsThatDoNotAddUpReloadInsteadOfCorruptingTheRows) {
    source->sections[0].second.push_back("AXS");
    source->sections[0].second.push_back("AVAX");
    // Three known rows and one insertion make 4, but the source reports 5. The table must take the
    // source's count, or AVAX would have no row.
    table->insertRowsAtIndexPaths({{0, 3}});  // one announced, two arrived
    EXPECT_EQ(table->numberOfRowsInSection(0), 5);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 4})->textLabel()->text(), "AVAX");
}

TEST_F(TableListFeatures, TableWithSeparatorsAndIndexBarMatchesItsGoldenImage) {
    table->setFrame({0, 0, 375, 300});
    window->layoutIfNeeded();
    // At two pixels a point the half-point separators are one whole pixel thick.
    const auto png = ScreenRenderer::snapshotPNG(*table, 2);
    testsupport::expectMatchesGolden(UIImage::imageWithData(png),
                                     std::filesystem::path(__FILE__).parent_path() / "golden",
                                     "table_separators_index");
}
