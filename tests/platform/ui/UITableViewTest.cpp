/*
 * Runs table views against small data sources and checks row geometry, cell reuse, selection,
 * swipes, headers and reloads. Most tests fill in a source, then reload and lay out the window,
 * since cells and measured heights come out of those two steps. Test cells note which row they
 * were bound to, how often they were reused or how often they moved in the tree, so the table's
 * own answers can be compared with what its cells went through. Touches pass through the window,
 * and the run loop's clock is advanced by hand to finish animations. Later groups compare reused
 * cells with new ones and follow reloads callback by callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Phase = UITouch::Phase;

namespace {

// A cell whose content height comes from a constrained block, as a
// self-sizing cell's would; it counts its reuses.
class BlockCell : public UITableViewCell {
public:
    // The chain of top margin, block height and bottom margin ties the content's height to the
    // block: 8 + 20 + 8 makes a row of 36 unless the block is changed.
    BlockCell(UITableViewCellStyle style, std::string id) : UITableViewCell(style, std::move(id)) {
        block = UIView::create();
        block->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(block);
        NSLayoutConstraint::activateConstraints({
            block->topAnchor().constraintEqualToAnchor(contentView()->topAnchor(), 8),
            block->bottomAnchor().constraintEqualToAnchor(contentView()->bottomAnchor(), -8),
            block->leadingAnchor().constraintEqualToAnchor(contentView()->leadingAnchor(), 16),
            block->trailingAnchor().constraintEqualToAnchor(contentView()->trailingAnchor(), -16),
        });
        // Kept so setBlockHeight can change the constant of this one constraint; adding a new one
        // at each reuse would leave several heights competing.
        height = block->heightAnchor().constraintEqualToConstant(20);
        height->setPriority(999);  // fixed-height rows win over the content
        height->setActive(true);
    }
    // Counting here lets a test tell a cell that came back through the queue from one that is
    // still on its first row.
    void prepareForReuse() override { ++reuses; }
    void setBlockHeight(CGFloat h) { height->setConstant(h); }

    std::shared_ptr<UIView> block;
    NSLayoutConstraintPtr height;
    int reuses = 0;
    // Written by the data source when it binds the cell, so a test can compare it with the row the
    // table believes the cell shows.
    NSIndexPath shows;
};

// Data source and delegate in one object. A test sets its fields first and then calls the
// fixture's show(), which makes the table read them.
class TableSource : public UITableViewDataSource, public UITableViewDelegate {
public:
    // One entry per section, holding that section's row count; the default is a single section of
    // a thousand rows.
    std::vector<int> rows{1000};
    std::map<NSIndexPath, CGFloat> blockHeights;  // self-sizing content heights
    // While this is empty the delegate states no height and the table's own rowHeight decides,
    // which the self-sizing tests set to automatic.
    std::optional<CGFloat> fixedHeight;
    std::vector<std::string> log;
    std::shared_ptr<UISwipeActionsConfiguration> trailing;
    std::vector<std::string> indexTitles;
    // Counts the calls for a cell, measuring included, so a test can show that rows out of sight
    // were not asked for.
    int cellRequests = 0;

    int numberOfSectionsInTableView(UITableView&) override { return static_cast<int>(rows.size()); }
    int numberOfRowsInSection(UITableView&, int s) override { return rows[s]; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView& t, const NSIndexPath& ip) override {
        ++cellRequests;
        // The cast is unchecked and holds because tables using this source register BlockCell
        // under this identifier.
        auto cell = std::static_pointer_cast<BlockCell>(t.dequeueReusableCell("Block", ip));
        cell->shows = ip;
        auto h = blockHeights.find(ip);
        // Set for rows without an entry too, because a reused cell still carries the block height
        // of its previous row.
        cell->setBlockHeight(h == blockHeights.end() ? 20 : h->second);
        return cell;
    }
    std::vector<std::string> sectionIndexTitlesForTableView(UITableView&) override { return indexTitles; }
    std::optional<CGFloat> heightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return fixedHeight; }
    void didSelectRowAtIndexPath(UITableView&, const NSIndexPath& ip) override {
        // Written as section and row, so row 1 of section 0 reads "select 0.1".
        log.push_back("select " + std::to_string(ip.section) + "." + std::to_string(ip.row));
    }
    void didDeselectRowAtIndexPath(UITableView&, const NSIndexPath& ip) override {
        log.push_back("deselect " + std::to_string(ip.section) + "." + std::to_string(ip.row));
    }
    std::shared_ptr<UISwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAtIndexPath(
        UITableView&, const NSIndexPath&) override {
        return trailing;
    }
};

// The table is 375 x 600 at the window's origin, so window points and table points agree until it
// scrolls. The tests count visible rows from that 600.
class TableTest : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        table = UITableView::create({0, 0, 375, 600});
        table->registerClass<BlockCell>("Block");
        source = std::make_shared<TableSource>();
        window->addSubview(table);
        window->makeKeyAndVisible();
    }
    // Brings the table in line with the source's current fields. It can be called again after they
    // change, as the test that goes through several pages does.
    void show() {
        table->setDataSource(source);
        table->setDelegate(source);
        table->reloadData();
        window->layoutIfNeeded();
    }
    void drag(CGPoint from, CGPoint to, int steps = 10, double stepSeconds = 0.05) {
        window->sendTouch(Phase::began, from);
        for (int i = 1; i <= steps; ++i) {
            RunLoop::advance(stepSeconds);
            window->sendTouch(Phase::moved,
                              {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
        window->sendTouch(Phase::ended, to);
        // Runs work queued by the release without moving the clock on, so the state can be read as
        // the drag left it.
        RunLoop::runPending();
    }
    void tap(CGPoint p) {
        window->tap(p);
        // A second on the clock gives whatever the tap set off time to finish before the test
        // looks.
        RunLoop::advance(1);
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableSource> source;
};

}  // namespace

TEST_F(TableTest, ScrollingThroughAThousandRowsMakesOnlyAScreenOfCells) {
    // Rows of 50 make the content 1000 * 50 = 50000 high, and 600 / 50 = 12 of them fill the
    // table.
    source->fixedHeight = 50;
    show();
    EXPECT_EQ(table->contentSize().height, 50000);
    EXPECT_EQ(table->visibleCells().size(), 12u);
    // The steps add up to 50000, which is 600 more than the largest offset, so the table ends held
    // at its last row.
    for (int i = 0; i < 500; ++i) table->scrollBy(0, 100);
    EXPECT_EQ(table->contentOffset().y, 50000 - 600);
    // Twelve cells fill the screen and two more are allowed for; a count that grew with the rows
    // scrolled past would go far beyond this.
    EXPECT_LE(table->createdCellCount(), 14u);
    EXPECT_EQ(table->indexPathsForVisibleRows().back(), (NSIndexPath{0, 999}));
    // Only on-screen rows have cells, and each shows its own row.
    for (const auto& cell : table->visibleCells()) {
        auto block = std::static_pointer_cast<BlockCell>(cell);
        EXPECT_EQ(cell->superview(), table);
        EXPECT_EQ(table->indexPathForCell(*cell), block->shows);
        EXPECT_EQ(cell->frame(), table->rectForRowAtIndexPath(block->shows));
        // After so many rows, each cell still on screen must have come back through the queue at
        // least once.
        EXPECT_GT(block->reuses, 0);
    }
}

TEST_F(TableTest, SelfSizingRowsTakeTheirHeightFromConstraints) {
    source->rows = {3};
    source->blockHeights = {{{0, 0}, 20}, {{0, 1}, 64}, {{0, 2}, 5}};
    table->rowHeight = UITableViewAutomaticDimension;
    show();
    // Block plus 8 above and 8 below.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}), (CGRect{0, 0, 375, 36}));
    // 64 + 16 = 80, starting under the first row's 36. The third row is 5 + 16 = 21, and the three
    // add up to 137.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}), (CGRect{0, 36, 375, 80}));
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}), (CGRect{0, 116, 375, 21}));
    EXPECT_EQ(table->contentSize().height, 137);
    auto cell = std::static_pointer_cast<BlockCell>(table->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(cell);
    // Laid out twice on purpose: a second pass with nothing changed must leave the measured cell
    // as it was.
    window->layoutIfNeeded();
    window->layoutIfNeeded();
    // The block keeps its 16 margins at the sides, 375 - 32 = 343, and its full 64 of height.
    EXPECT_EQ(cell->block->frame(), (CGRect{16, 8, 343, 64}));
}

TEST_F(TableTest, EstimatedHeightsAreCorrectedAsRowsShowWithoutMeasuringTheRest) {
    source->rows = {500};
    for (int r = 0; r < 500; ++r) source->blockHeights[{0, r}] = 84;  // rows of 100
    table->rowHeight = UITableViewAutomaticDimension;
    // An estimate lets the table count unseen rows at 50 in place of building cells to measure
    // them.
    table->estimatedRowHeight = 50;
    show();
    // Six real rows fill the screen; the rest still count at the estimate.
    EXPECT_EQ(table->visibleCells().size(), 6u);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 5}), (CGRect{0, 500, 375, 100}));
    // Six measured rows of 100 and 494 estimated ones of 50 give 600 + 24700 = 25300.
    EXPECT_EQ(table->contentSize().height, 600 + 494 * 50);
    // Twelve is two requests for each visible row, far from the 500 that measuring everything
    // would take.
    EXPECT_LE(source->cellRequests, 12);
    table->scrollToRowAtIndexPath({0, 300}, UITableViewScrollPosition::top, false);
    const CGRect row = table->rectForRowAtIndexPath({0, 300});
    EXPECT_EQ(row.size.height, 100);
    // Compared with the row's present origin and not with a fixed number, because that origin
    // shifts as rows above change from estimate to real height.
    EXPECT_EQ(table->contentOffset().y, row.origin.y);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 300})->frame(), row);
}

TEST_F(TableTest, CellsReusedAcrossReloadsMeasureAndLayOutEachNewRowAsANewCellWould) {
    // Each page gives the rows other heights, so every cell meets rows of
    // other heights; its own solver, kept through reuse, must place and
    // measure them as a new cell does.
    source->rows = {6};
    table->rowHeight = UITableViewAutomaticDimension;
    // The last page repeats the first, so the cells must also find their way back to heights they
    // had before. Even the tallest page, 244 of blocks and 96 of margins, stays within 600, so all
    // six rows have cells.
    const std::vector<std::vector<CGFloat>> pages{
        {20, 64, 5, 40, 12, 90}, {90, 12, 40, 5, 64, 20}, {33, 33, 7, 120, 1, 50}, {20, 64, 5, 40, 12, 90}};
    std::size_t made = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        for (int r = 0; r < 6; ++r) source->blockHeights[{0, r}] = pages[p][r];
        show();
        window->layoutIfNeeded();
        // The first page sets the number of cells needed; later pages have as many rows and must
        // not add to it.
        if (p == 0) made = table->createdCellCount();
        EXPECT_EQ(table->createdCellCount(), made) << "reloads reuse the cells";
        CGFloat top = 0;
        for (int r = 0; r < 6; ++r) {
            const CGFloat h = pages[p][r];
            // Each row starts where those above it end, so one wrong height would also show in the
            // rows that follow.
            EXPECT_EQ(table->rectForRowAtIndexPath({0, r}), (CGRect{0, top, 375, h + 16}));
            auto cell = std::static_pointer_cast<BlockCell>(table->cellForRowAtIndexPath({0, r}));
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->ownsLayout());
            EXPECT_EQ(cell->block->frame(), (CGRect{16, 8, 343, h}));
            top += h + 16;
        }
    }
}

namespace {

// A fixed-height row whose stack of two labels is as wide as they are: the
// stack's size follows its labels without saying so.
class StackCell : public UITableViewCell {
public:
    // Only the leading edge and the vertical centre are constrained. The stack's width therefore
    // comes from its labels' natural widths and the spacing of 6, and must follow when their texts
    // change.
    StackCell(UITableViewCellStyle style, std::string id) : UITableViewCell(style, std::move(id)) {
        stack = UIStackView::create({name, price});
        stack->setSpacing(6);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(stack);
        NSLayoutConstraint::activateConstraints({
            stack->leadingAnchor().constraintEqualToAnchor(contentView()->leadingAnchor(), 16),
            stack->centerYAnchor().constraintEqualToAnchor(contentView()->centerYAnchor()),
        });
    }
    // Initialised here so both labels exist before the constructor body hands them to the stack.
    std::shared_ptr<UILabel> name = UILabel::create(), price = UILabel::create();
    std::shared_ptr<UIStackView> stack;
};

class StackRows : public UITableViewDataSource {
public:
    std::vector<std::pair<std::string, std::string>> texts;
    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(texts.size()); }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView& t, const NSIndexPath& ip) override {
        auto cell = std::static_pointer_cast<StackCell>(t.dequeueReusableCell("Stack", ip));
        cell->name->setText(texts[static_cast<std::size_t>(ip.row)].first);
        cell->price->setText(texts[static_cast<std::size_t>(ip.row)].second);
        return cell;
    }
};

}  // namespace

TEST_F(TableTest, CellsKeptAcrossReloadsReadTheSizeOfAStackWhoseLabelsChanged) {
    // Fixed-height rows keep their cells in the table across a reload; each
    // meets the texts of another row, and its stack must be as wide as a new
    // cell's would be for them.
    table->registerClass<StackCell>("Stack");
    // With a fixed height no row needs measuring, so a stale stack width could not be put right by
    // a measuring pass.
    table->rowHeight = 44;
    auto rows = std::make_shared<StackRows>();
    // The texts move between rows: the first row goes from "BTC" to the long name to "X", so its
    // stack has to grow and then shrink.
    const std::vector<std::vector<std::pair<std::string, std::string>>> pages{
        {{"BTC", "43,017.3"}, {"A much longer name", "1"}, {"ETH", "2,250.75"}},
        {{"A much longer name", "1"}, {"ETH", "2,250.75"}, {"BTC", "43,017.3"}},
        {{"X", "0"}, {"BTC", "43,017.3"}, {"A much longer name", "999,999.99"}}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        rows->texts = pages[p];
        table->setDataSource(rows);
        table->reloadData();
        window->layoutIfNeeded();
        for (int r = 0; r < 3; ++r) {
            auto cell = std::static_pointer_cast<StackCell>(table->cellForRowAtIndexPath({0, r}));
            ASSERT_TRUE(cell);
            // A label outside any layout gives the natural width of each text, free of what the
            // table's cells have kept.
            const auto fresh = UILabel::create();
            const auto& [name, price] = pages[p][static_cast<std::size_t>(r)];
            fresh->setText(name);
            const CGFloat nameWidth = fresh->intrinsicContentSize().width;
            fresh->setText(price);
            const CGFloat priceWidth = fresh->intrinsicContentSize().width;
            // The stack must be the two widths and one gap of 6. Checking the price's origin as
            // well catches a stack of the right total width with its labels out of place.
            EXPECT_EQ(cell->stack->frame().size.width, nameWidth + 6 + priceWidth) << name;
            EXPECT_EQ(cell->price->frame().origin.x, nameWidth + 6) << name;
        }
    }
}

TEST_F(TableTest, ScrollToRowAlignsTopMiddleOrBottomAndStaysInRange) {
    source->fixedHeight = 50;
    source->rows = {100};
    // The insets make the offsets run from -20 to 100 * 50 + 10 - 600 = 4410.
    table->setContentInset({20, 0, 10, 0});
    show();
    struct Case {
        NSIndexPath row;
        UITableViewScrollPosition position;
        CGFloat offset;
    };
    // Row 40 covers 2000 to 2050. Top puts 2000 just under the inset of 20. Middle puts its
    // centre, 2025, halfway down the 570 points between the insets, hence the 285. Bottom puts
    // 2050 just above the inset of 10. The last case expects the offset left by the one before it,
    // so those two must stay in this order.
    const std::vector<Case> cases = {
        {{0, 40}, UITableViewScrollPosition::top, 2000 - 20},
        {{0, 40}, UITableViewScrollPosition::middle, 2025 - 20 - 285},
        {{0, 40}, UITableViewScrollPosition::bottom, 2050 + 10 - 600},
        {{0, 0}, UITableViewScrollPosition::bottom, -20},        // cannot go above the top
        {{0, 99}, UITableViewScrollPosition::top, 5010 - 600},   // nor past the end
        {{0, 500}, UITableViewScrollPosition::top, 5010 - 600},  // unknown row: stays
    };
    for (const auto& c : cases) {
        table->scrollToRowAtIndexPath(c.row, c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.offset) << c.row.row << " " << static_cast<int>(c.position);
        // The row beyond the end has no cell to look for.
        if (c.row.row < 100) {
            EXPECT_TRUE(table->cellForRowAtIndexPath(c.row));
        }
    }
}

TEST_F(TableTest, ReloadingOneSectionKeepsTheCellsOfOthers) {
    source->fixedHeight = 40;
    source->rows = {3, 3};
    show();
    // Held by pointer, so the check after the reload is on the very same cell object and not on an
    // equal-looking one.
    auto kept = table->cellForRowAtIndexPath({0, 1});
    auto replaced = table->cellForRowAtIndexPath({1, 1});
    source->rows[1] = 5;
    // The source already reports five rows here. All eight rows of 40 take 320 points, so they fit
    // on screen and have cells.
    table->reloadSections({1});
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1}), kept);
    EXPECT_EQ(table->numberOfRowsInSection(1), 5);
    EXPECT_EQ(table->visibleCells().size(), 8u);
    EXPECT_EQ(std::static_pointer_cast<BlockCell>(table->cellForRowAtIndexPath({1, 4}))->shows, (NSIndexPath{1, 4}));
    // The reloaded section's cells went through the queue again.
    EXPECT_GT(std::static_pointer_cast<BlockCell>(replaced)->reuses, 0);
}

TEST_F(TableTest, ReloadingARowRemeasuresOnlyThatRow) {
    source->rows = {4};
    table->rowHeight = UITableViewAutomaticDimension;
    show();
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).size.height, 36);
    // The source changes first and the reload follows, since the table learns of a new height when
    // it asks for that row again.
    source->blockHeights[{0, 1}] = 100;
    table->reloadRowsAtIndexPaths({{0, 1}});
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).size.height, 116);
    // The row grows to 100 + 16 = 116, so the next one moves down to 152 though it was not
    // reloaded itself. Its cell's frame has to move with it.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).origin.y, 36 + 116);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->frame().origin.y, 36 + 116);
}

TEST_F(TableTest, ATapOnAButtonInARowIsTheButtonsAndSelectsNothing) {
    source->fixedHeight = 50;
    source->rows = {10};
    show();
    auto cell = table->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(cell);
    // In the cell for row 1, which covers 50 to 100, the button spans 60 to 90 in the table. The
    // tap at 315, 75 falls inside it, and the one at 100, 75 in the same row but beside it.
    auto button = UIButton::create({300, 10, 30, 30});
    int taps = 0;
    button->addTarget([&](UIControl&, const UIEvent*) { ++taps; }, UIControlEventTouchUpInside);
    cell->contentView()->addSubview(button);
    tap({315, 75});
    EXPECT_EQ(taps, 1);
    // An empty log shows that the row was not selected along with the button's action.
    EXPECT_TRUE(source->log.empty());
    // Beside the button the row is selected as before.
    tap({100, 75});
    EXPECT_EQ(source->log, std::vector<std::string>{"select 0.1"});
    EXPECT_EQ(taps, 1);
}

TEST_F(TableTest, TapsSelectOneRowAtATimeAndTellTheDelegate) {
    source->fixedHeight = 50;
    source->rows = {10};
    show();
    // With rows of 50, a tap at 75 lands in row 1 and one at 175 in row 3.
    tap({100, 75});
    tap({100, 175});
    // The old row's deselection is reported before the new row's selection.
    EXPECT_EQ(source->log, (std::vector<std::string>{"select 0.1", "deselect 0.1", "select 0.3"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (NSIndexPath{0, 3}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 3})->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isSelected());
    // Programmatic changes tell the delegate nothing.
    table->deselectRowAtIndexPath({0, 3}, false);
    EXPECT_EQ(source->log.size(), 3u);
    table->allowsSelection = false;
    tap({100, 75});
    // The selection was cleared above, and a tap while selection is off must not start a new one.
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(TableTest, SwipeRevealsActionsAndTappingOneRunsItsHandler) {
    source->fixedHeight = 60;
    // With rows of 60, the swipes and taps at y 90 fall in the middle of row 1.
    source->rows = {5};
    std::vector<std::string> ran;
    source->trailing = UISwipeActionsConfiguration::create({
        UIContextualAction::create(UIContextualAction::Style::destructive, "Delete",
                                   [&](UIContextualAction& a, UIView&, std::function<void(bool)> done) {
                                       ran.push_back(a.title);
                                       // Calling done is what the table waits for here; the checks
                                       // after the tap expect the row closed and its content back
                                       // at 0.
                                       done(true);
                                   }),
        UIContextualAction::create(UIContextualAction::Style::normal, "More", {}),
    });
    show();
    // The finger drifts by 2 points vertically, and the drag must still count as a swipe and not
    // as a scroll.
    drag({300, 90}, {200, 92});
    ASSERT_EQ(table->swipedRow(), (NSIndexPath{0, 1}));
    const auto buttons = table->swipeActionViews();
    ASSERT_EQ(buttons.size(), 2u);
    // Two buttons of 74 at the trailing edge, the first outermost; the content moved aside.
    EXPECT_EQ(buttons[0]->frame(), (CGRect{375 - 74, 0, 74, 60}));
    EXPECT_EQ(buttons[1]->frame(), (CGRect{375 - 148, 0, 74, 60}));
    // The drag was 100 points long but the content rests at -148, the width of both buttons, so an
    // opened row settles at its full width.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->contentView()->frame().origin.x, -148);
    EXPECT_TRUE(source->log.empty());
    // x is 345, within the outermost button, which covers 301 to 375.
    tap({375 - 30, 90});
    EXPECT_EQ(ran, (std::vector<std::string>{"Delete"}));
    EXPECT_FALSE(table->swipedRow());
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->contentView()->frame().origin.x, 0);
    EXPECT_TRUE(source->log.empty());  // the tap on the action selected nothing
}

TEST_F(TableTest, ShortSwipeClosesAndFullSwipeRunsTheFirstAction) {
    source->fixedHeight = 60;
    source->rows = {5};
    int deletes = 0;
    source->trailing = UISwipeActionsConfiguration::create(
        {UIContextualAction::create(UIContextualAction::Style::destructive, "Delete",
                                    [&](UIContextualAction&, UIView&, std::function<void(bool)> done) {
                                        ++deletes;
                                        done(true);
                                    })});
    show();
    // 30 points are too few to keep the row open, so it closes by itself.
    drag({300, 90}, {270, 90});
    EXPECT_FALSE(table->swipedRow());
    // 340 of the table's 375 points count as a full swipe: the first action runs once without a
    // tap on its button, and the row closes afterwards.
    drag({360, 90}, {20, 90});
    EXPECT_EQ(deletes, 1);
    EXPECT_FALSE(table->swipedRow());
}

TEST_F(TableTest, PlainHeadersPinWhileTheirSectionShowsAndGroupedDoNot) {
    class Headers : public TableSource {
    public:
        std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) override { return 30; }
        std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) override { return UIView::create(); }
    };
    for (auto style : {UITableViewStyle::plain, UITableViewStyle::grouped}) {
        // The style is given when a table is created, so each style needs a table of its own. The
        // old one leaves the window, and the cell class is registered again because registrations
        // belong to a table.
        table->removeFromSuperview();
        table = UITableView::create({0, 0, 375, 600}, style);
        table->registerClass<BlockCell>("Block");
        window->addSubview(table);
        source = std::make_shared<Headers>();
        source->fixedHeight = 50;
        source->rows = {20, 20};
        show();
        table->setContentOffset({0, 300});
        const bool plain = style == UITableViewStyle::plain;
        // At offset 300 a plain table must still have the first section's header. A grouped table
        // may have let it scroll away, so nothing is asked of it.
        ASSERT_TRUE(table->headerViewForSection(0) || !plain);
        if (plain) {
            // Pinned means the header's origin equals the offset, which puts it at the top edge of
            // the view.
            EXPECT_EQ(table->headerViewForSection(0)->frame().origin.y, 300);
        }
        // Near the section's end the next header pushes it up.
        // Grouped sections end with a default footer gap.
        const CGFloat sectionHeight = plain ? 1030 : 1048;
        table->setContentOffset({0, sectionHeight - 10});
        if (plain) {
            // For the plain table the offset is 1020 and the next header starts at 1030, so 10
            // points are left for a header of 30. It is moved up to 1000, where its bottom meets
            // the next one's top.
            EXPECT_EQ(table->headerViewForSection(0)->frame().origin.y, sectionHeight - 30);
        }
        EXPECT_EQ(table->headerViewForSection(1)->frame().origin.y, sectionHeight);
        EXPECT_EQ(table->rectForSection(1), (CGRect{0, sectionHeight, 375, sectionHeight}));
    }
}

// A header or footer is a view the delegate builds: one of a stated height
// is built only when it comes into sight (a reload built every section's and
// threw them away); one without is built to be measured and takes its size.
TEST_F(TableTest, HeadersAndFootersAreBuiltToBeShownOrToBeMeasured) {
    class Supplementary : public TableSource {
    public:
        // Returned for headers and footers alike. Without a value the table has to take the
        // heights from the views built below, 24 and 6.
        std::optional<CGFloat> stated;
        int headersBuilt = 0, footersBuilt = 0;
        std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) override { return stated; }
        std::optional<CGFloat> heightForFooterInSection(UITableView&, int) override { return stated; }
        std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) override {
            ++headersBuilt;
            return UIView::create({0, 0, 375, 24});
        }
        std::shared_ptr<UIView> viewForFooterInSection(UITableView&, int) override {
            ++footersBuilt;
            return UIView::create({0, 0, 375, 6});
        }
    };
    struct Case {
        std::optional<CGFloat> stated;
        CGFloat sectionHeight;  // header + two 50-point rows + footer
        int atLeastBuilt;       // each of the 40 sections' header, when it is measured
    };
    // With stated heights no header needs to be built early, so that case asks for no minimum.
    // Without them all 40 headers must be built to place the sections.
    for (const Case c : {Case{30, 30 + 100 + 30, 0}, Case{std::nullopt, 24 + 100 + 6, 40}}) {
        auto counting = std::make_shared<Supplementary>();
        counting->stated = c.stated;
        counting->fixedHeight = 50;
        counting->rows.assign(40, 2);
        source = counting;
        show();
        EXPECT_EQ(table->rectForSection(1), (CGRect{0, c.sectionHeight, 375, c.sectionHeight}));
        // 600 points show four or five sections.
        const int inSight = static_cast<int>(600 / c.sectionHeight) + 1;
        EXPECT_GE(counting->headersBuilt, c.atLeastBuilt);
        // The upper limit applies to stated heights alone, as measuring builds the views of
        // sections out of sight too.
        if (c.stated) {
            EXPECT_LE(counting->headersBuilt, inSight);
            EXPECT_LE(counting->footersBuilt, inSight);
        }
        ASSERT_TRUE(table->headerViewForSection(0));
        EXPECT_EQ(table->headerViewForSection(0)->frame().size.height, c.stated ? *c.stated : 24);
    }
}

TEST_F(TableTest, SectionIndexScrollsToTheSectionItNames) {
    source->fixedHeight = 50;
    source->rows = {10, 10, 10};
    source->indexTitles = {"A", "B", "C"};
    show();
    EXPECT_EQ(table->sectionIndexTitles(), source->indexTitles);
    // Section 1 starts after ten rows of 50, at 500, and the largest offset is 1500 - 600 = 900,
    // so it can reach the top.
    table->selectSectionIndexTitle(1);
    EXPECT_EQ(table->contentOffset().y, 500);
    table->selectSectionIndexTitle(7);  // no such entry
    EXPECT_EQ(table->contentOffset().y, 500);
}

TEST_F(TableTest, ATableWithoutADataSourceIsEmpty) {
    // Called directly and not through show(), which would give the table a source.
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
    // A row that does not exist is ignored, and the offset stays at 0.
    table->scrollToRowAtIndexPath({0, 0}, UITableViewScrollPosition::top, false);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST(TableCellStyles, StyleLabelsSitInTheContentViewByStyle) {
    auto plain = UITableViewCell::create(UITableViewCellStyle::defaultStyle, "c");
    plain->setFrame({0, 0, 375, 44});
    plain->textLabel()->setText("Title");
    EXPECT_FALSE(plain->detailTextLabel());
    plain->layoutIfNeeded();
    EXPECT_EQ(plain->textLabel()->superview(), plain->contentView());
    // Margins of 16 at both sides leave 375 - 32 = 343, and the label fills the cell's height.
    EXPECT_EQ(plain->textLabel()->frame(), (CGRect{16, 0, 343, 44}));

    auto value = UITableViewCell::create(UITableViewCellStyle::value1, "v");
    value->setFrame({0, 0, 375, 44});
    value->textLabel()->setText("Fee");
    value->detailTextLabel()->setText("0.1%");
    value->layoutIfNeeded();
    const CGRect detail = value->detailTextLabel()->frame();
    // The value ends 16 short of the trailing edge, 375 - 16 = 359.
    EXPECT_EQ(detail.maxX(), 359);
    EXPECT_GT(detail.size.width, 0);
    // The title may touch the value but must not run into it.
    EXPECT_LE(value->textLabel()->frame().maxX(), detail.origin.x);

    auto subtitle = UITableViewCell::create(UITableViewCellStyle::subtitle, "s");
    subtitle->setFrame({0, 0, 375, 60});
    subtitle->textLabel()->setText("Title");
    subtitle->detailTextLabel()->setText("Detail");
    subtitle->layoutIfNeeded();
    EXPECT_EQ(subtitle->detailTextLabel()->frame().origin.y, subtitle->textLabel()->frame().maxY());
}

namespace {

// A row shaped like a list's reward row: a wrapping title held to a share
// of the width over a fixed line, a value at the trailing edge. The title
// wraps at the width it is given, so its height owes nothing to the rows
// its cell showed before; `Preferred` also tells it that width up front.
constexpr CGFloat kTitleWidth = 175;

// The flag is a template argument so both variants share one layout and differ in a single line,
// which makes any difference in height come from the preferred width.
template <bool Preferred>
class TitledCell : public UITableViewCell {
public:
    TitledCell(UITableViewCellStyle style, std::string id) : UITableViewCell(style, std::move(id)) {
        title = UILabel::create();
        title->setNumberOfLines(0);
        if (Preferred) title->setPreferredMaxLayoutWidth(kTitleWidth);
        title->setTranslatesAutoresizingMaskIntoConstraints(false);
        detail = UILabel::create();
        detail->setTranslatesAutoresizingMaskIntoConstraints(false);
        value = UILabel::create();
        value->setTranslatesAutoresizingMaskIntoConstraints(false);
        for (const auto& label : {title, detail, value}) contentView()->addSubview(label);
        const auto& content = contentView();
        NSLayoutConstraint::activateConstraints({
            title->topAnchor().constraintEqualToAnchor(content->topAnchor(), 12),
            title->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 16),
            title->widthAnchor().constraintLessThanOrEqualToConstant(kTitleWidth),
            detail->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 2),
            detail->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 16),
            detail->heightAnchor().constraintEqualToConstant(14),
            detail->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -12),
            value->centerYAnchor().constraintEqualToAnchor(content->centerYAnchor()),
            value->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), -16),
        });
    }
    // Sets everything the cell shows, empty texts included, so nothing of the previous row is left
    // in a reused cell.
    void show(const std::string& text, const std::shared_ptr<UIFont>& font) {
        title->setFont(font);
        title->setText(text);
        // An empty text here does not make the row lower, because the line's height is fixed at 14
        // by a constraint.
        detail->setText(text.empty() ? "" : "2026-12-20 12:00:00");
        value->setText("+" + std::to_string(text.size()) + "USDT");
    }
    void didMoveToSuperview() override {
        UITableViewCell::didMoveToSuperview();
        // Goes up on attaching and on detaching, so an unchanged count means the cell stayed where
        // it was in the tree.
        ++moves;
    }
    int moves = 0;
    std::shared_ptr<UILabel> title, detail, value;
};

template <bool Preferred>
class TitledRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::string> texts;
    std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(16);
    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(texts.size()); }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView& t, const NSIndexPath& ip) override {
        auto cell = std::static_pointer_cast<TitledCell<Preferred>>(t.dequeueReusableCell("Titled", ip));
        cell->show(texts[static_cast<std::size_t>(ip.row)], font);
        return cell;
    }
    std::optional<CGFloat> heightForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        // The height is asked for through the delegate, so these rows size themselves without the
        // table's rowHeight being set.
        return UITableViewAutomaticDimension;
    }
};

// The height one row gets in a table of its own, whose only cell is new:
// nothing kept from other rows can enter it.
template <bool Preferred>
CGFloat heightAlone(const std::string& text, const std::shared_ptr<UIFont>& font, CGFloat width) {
    // Everything is created anew for each call, so the result depends on the text, the font and
    // the width alone.
    auto window = UIWindow::create({0, 0, 375, 812});
    auto table = UITableView::create({0, 0, width, 600});
    table->registerClass<TitledCell<Preferred>>("Titled");
    auto rows = std::make_shared<TitledRows<Preferred>>();
    rows->texts = {text};
    rows->font = font;
    table->setDataSource(rows);
    table->setDelegate(rows);
    window->addSubview(table);
    table->reloadData();
    window->layoutIfNeeded();
    return table->rectForRowAtIndexPath({0, 0}).size.height;
}

// The row's height from its parts: the title wrapped at its own width, the
// fixed line and the margins.
CGFloat heightByParts(const std::string& text, const std::shared_ptr<UIFont>& font) {
    auto label = UILabel::create();
    label->setNumberOfLines(0);
    label->setFont(font);
    label->setText(text);
    // A proposal of zero is used to get the width the text has when nothing limits it.
    const CGFloat natural = label->sizeThatFits({0, 0}).width;
    // A text narrower than the limit is measured at its own width and a longer one at 175. The
    // fixed parts add 12 + 2 + 14 + 12 = 40, so a title 60 high gives a row of 100.
    const CGFloat wraps = label->sizeThatFits({std::min(natural, kTitleWidth), 0}).height;
    return 12 + wraps + 2 + 14 + 12;
}

template <bool Preferred>
void expectReusedCellsMeasureAsNewOnes() {
    // Mixes what could leave something behind in a cell: empty texts, a forced line break, titles
    // that wrap and titles that do not, and repeated texts, which must get the same height
    // wherever they appear.
    const std::vector<std::string> texts{
        "Daily sign-in",
        "",
        "A reward title long enough to wrap onto a second and maybe a third line of the row",
        "Two lines\nby a break",
        "Daily sign-in",
        "W",
        "Invite three friends who trade futures and share the pool of this week",
        "",
        "Daily sign-in number 12",
    };
    struct Case {
        const char* name;
        CGFloat width;
        // Zero makes the table measure the rows up front; a positive value lets it measure them as
        // they are shown.
        CGFloat estimate;
        CGFloat fontSize;
        UIUserInterfaceStyle style;
    };
    const std::vector<Case> cases{
        {"measured up front", 375, 0, 16, UIUserInterfaceStyle::light},
        {"measured as they show", 375, 65, 16, UIUserInterfaceStyle::light},
        {"narrow", 300, 65, 16, UIUserInterfaceStyle::dark},
        {"larger font", 375, 0, 22, UIUserInterfaceStyle::dark},
    };
    auto window = UIWindow::create({0, 0, 375, 812});
    // High enough to show all nine rows at once, so each of them has a cell to check. The one
    // table serves all cases, and its cells carry over from one font, width and style to the next.
    auto table = UITableView::create({0, 0, 375, 2000});
    table->registerClass<TitledCell<Preferred>>("Titled");
    auto rows = std::make_shared<TitledRows<Preferred>>();
    table->setDataSource(rows);
    table->setDelegate(rows);
    window->addSubview(table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UITraitCollection::setCurrentUserInterfaceStyle(c.style);
        rows->font = UIFont::systemFontOfSize(c.fontSize);
        table->estimatedRowHeight = c.estimate;
        table->setFrame({0, 0, c.width, 2000});
        // Each pass gives the kept cells the texts of other rows.
        for (int pass = 0; pass < 3; ++pass) {
            rows->texts = texts;
            // Turns the list by 0, 2 and 4 places, so on the second pass the first row shows the
            // long title where it had "Daily sign-in" before.
            std::rotate(rows->texts.begin(), rows->texts.begin() + pass * 2, rows->texts.end());
            const auto movesOf = [&] {
                int n = 0;
                for (const auto& cell : table->visibleCells()) n += static_cast<TitledCell<Preferred>&>(*cell).moves;
                return n;
            };
            // False on the very first pass, when the table has no cells yet and attaching them is
            // bound to count as moves.
            const bool allShown = !table->visibleCells().empty();
            const int movesBefore = movesOf();
            // The moves are counted on either side of this reload, so nothing else that moves
            // cells may come between the two counts.
            table->reloadData();
            window->layoutIfNeeded();
            // Rows measured as they show measure their kept cells in place.
            if (c.estimate > 0 && allShown) {
                EXPECT_EQ(movesOf(), movesBefore) << "pass " << pass;
            }
            // The two lists compare the order of cells among the subviews with the rows read from
            // last to first. Cells kept in place must end in the same order as cells attached
            // anew.
            std::vector<UIView*> cellsInTree, rowsBackToFront;
            for (const auto& sub : table->subviews())
                if (dynamic_cast<UITableViewCell*>(sub.get())) cellsInTree.push_back(sub.get());
            const auto shown = table->visibleCells();
            for (auto it = shown.rbegin(); it != shown.rend(); ++it) rowsBackToFront.push_back(it->get());
            EXPECT_EQ(cellsInTree, rowsBackToFront) << "pass " << pass;
            CGFloat top = 0;
            for (std::size_t r = 0; r < rows->texts.size(); ++r) {
                const NSIndexPath ip{0, static_cast<int>(r)};
                const CGRect row = table->rectForRowAtIndexPath(ip);
                const std::string& text = rows->texts[r];
                // Checked in two independent ways: against a table whose only cell is new, and
                // against the sum of the parts. An error shared by new and reused cells would pass
                // the first and fail the second.
                EXPECT_EQ(row.size.height, heightAlone<Preferred>(text, rows->font, c.width))
                    << "pass " << pass << ", row " << r << ": \"" << text << "\"";
                EXPECT_EQ(row.size.height, heightByParts(text, rows->font))
                    << "pass " << pass << ", row " << r << ": \"" << text << "\"";
                EXPECT_EQ(row.origin.y, top);
                // Rows without a cell on screen are skipped here; their geometry has been checked
                // already.
                if (auto cell = table->cellForRowAtIndexPath(ip)) {
                    EXPECT_EQ(cell->frame(), row);
                }
                top += row.size.height;
            }
            EXPECT_EQ(table->contentSize().height, top);
        }
    }
    // The style is shared by the whole process, so it is put back for the tests that run after
    // this one.
    UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::light);
}

}  // namespace

// With a preferred width the title knows its width before any layout;
// without one it learns it from the solve, whether its cell is new or
// showed a row of another height before.
TEST(TableRowHeights, ReusedCellsMeasureEveryRowAsANewCellAloneWould) {
    {
        SCOPED_TRACE("preferred width");
        expectReusedCellsMeasureAsNewOnes<true>();
    }
    {
        SCOPED_TRACE("no preferred width");
        expectReusedCellsMeasureAsNewOnes<false>();
    }
}

// A cell never laid out has no width of its own yet: its long title still
// wraps at the width the row gives it, not on one line.
TEST(TableRowHeights, ANewCellWrapsALongTitleAtItsWidth) {
    const auto font = UIFont::systemFontOfSize(16);
    const std::string longTitle = "A reward title long enough to wrap onto a second and maybe a third line of the row";
    auto oneLine = UILabel::create();
    oneLine->setFont(font);
    oneLine->setText(longTitle);
    const CGFloat lineHeight = oneLine->intrinsicContentSize().height;
    for (CGFloat width : {375.0, 300.0}) {
        SCOPED_TRACE(width);
        const CGFloat alone = heightAlone<false>(longTitle, font, width);
        // Both widths leave more than 175 between the margins, so the title wraps at the same
        // place and the expected height does not depend on the table's width.
        EXPECT_EQ(alone, heightByParts(longTitle, font));
        // Guards against both calculations agreeing on a single line: the row must hold at least
        // two lines besides its fixed parts.
        EXPECT_GE(alone, 12 + 2 * lineHeight + 2 + 14 + 12) << "the title kept one line";
        EXPECT_EQ(alone, heightAlone<true>(longTitle, font, width));
    }
}

namespace {

// A cell that counts its moves in and out of the tree and logs its reuses.
class MoveCell : public UITableViewCell {
public:
    // The number tells cells apart in the log, and the log is the data source's own, so the cell's
    // entries and the delegate's stand in one sequence.
    MoveCell(UITableViewCellStyle style, std::string id, std::vector<std::string>* log, int number)
        : UITableViewCell(style, std::move(id)), number(number), log_(log) {
        label = UILabel::create();
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(label);
        NSLayoutConstraint::activateConstraints({
            label->centerYAnchor().constraintEqualToAnchor(contentView()->centerYAnchor()),
            label->leadingAnchor().constraintEqualToAnchor(contentView()->leadingAnchor(), 16),
        });
    }
    void didMoveToSuperview() override {
        UITableViewCell::didMoveToSuperview();
        ++moves;
    }
    // Runs inside the dequeue, so a reused cell's "reuse" entry comes before the "row" entry of
    // the row it is being bound to. A new cell writes no such entry.
    void prepareForReuse() override {
        UITableViewCell::prepareForReuse();
        log_->push_back("reuse #" + std::to_string(number));
    }
    int number;
    int moves = 0;
    NSIndexPath shows;
    std::shared_ptr<UILabel> label;

private:
    // Not owned. The object holding the log has to live for as long as the cell may be reused.
    std::vector<std::string>* log_;
};

// One log for binding, reuse, the end of display and selection, so a test can check the order
// between them and not only within each kind.
class MoveRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    int count = 12;
    std::vector<std::string> log;
    int numberOfRowsInSection(UITableView&, int) override { return count; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView& t, const NSIndexPath& ip) override {
        auto cell = std::static_pointer_cast<MoveCell>(t.dequeueReusableCell("Move", ip));
        log.push_back("row " + std::to_string(ip.row) + " #" + std::to_string(cell->number));
        cell->shows = ip;
        cell->label->setText("Row " + std::to_string(ip.row));
        return cell;
    }
    void didEndDisplayingCell(UITableView&, UITableViewCell& cell, const NSIndexPath& ip) override {
        log.push_back("end " + std::to_string(ip.row) + " #" + std::to_string(static_cast<MoveCell&>(cell).number));
    }
    void didSelectRowAtIndexPath(UITableView&, const NSIndexPath& ip) override {
        log.push_back("select " + std::to_string(ip.row));
    }
};

// Gives each test, and each case that calls newTable(), a table whose cells are numbered from 0 in
// the order they were made.
class TableReloadTest : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        rows = std::make_shared<MoveRows>();
        newTable();
    }
    // A table of its own, with no cell made yet.
    void newTable() {
        // The old table leaves the window so it neither takes touches nor stays in the tree.
        // Clearing `made` restarts the numbering.
        if (table) table->removeFromSuperview();
        made.clear();
        table = UITableView::create({0, 0, 375, 600});
        table->rowHeight = 50;
        table->registerCell("Move", [this](const std::string& id) -> UITableViewCellPtr {
            // The number is read from the list's size before the cell is added, so the first cell
            // is 0.
            auto cell = std::make_shared<MoveCell>(UITableViewCellStyle::defaultStyle, id, &rows->log,
                                                   static_cast<int>(made.size()));
            // Holding the cells here keeps them alive after they leave the table, so a test can
            // still check that they have no superview.
            made.push_back(cell);
            return cell;
        });
        table->setDataSource(rows);
        table->setDelegate(rows);
        window->addSubview(table);
        // Callbacks reach the data source during this call and the layout after it, so `rows` has
        // to be set up before newTable() is called.
        table->reloadData();
        window->layoutIfNeeded();
    }
    // The cells among the table's subviews, front to back as attached.
    std::vector<UITableViewCell*> cellsInTree() const {
        std::vector<UITableViewCell*> out;
        for (const auto& sub : table->subviews())
            if (auto* cell = dynamic_cast<UITableViewCell*>(sub.get())) out.push_back(cell);
        return out;
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<MoveRows> rows;
    std::vector<std::shared_ptr<MoveCell>> made;
};

}  // namespace

TEST_F(TableReloadTest, AReloadBindsItsCellsInPlaceAndSendsTheUnshownOnesOut) {
    // Rows of 50 in 600: twelve show at most.
    struct Case {
        int before, after;
    };
    // Covers a reload with as many rows, with fewer, with more, to none, from none, and with more
    // rows than fit both before and after.
    for (const Case c : {Case{12, 12}, Case{12, 5}, Case{5, 12}, Case{12, 0}, Case{0, 3}, Case{400, 30}}) {
        SCOPED_TRACE(std::to_string(c.before) + " rows, then " + std::to_string(c.after));
        // Set before newTable(), which loads the table with this count.
        rows->count = c.before;
        newTable();
        window->layoutIfNeeded();
        const int shownBefore = std::min(c.before, 12), shownAfter = std::min(c.after, 12);
        // The order by row is taken before the reload, as that is what the kept cells are compared
        // with afterwards.
        std::vector<MoveCell*> showing;  // by row
        for (const auto& cell : table->visibleCells()) showing.push_back(static_cast<MoveCell*>(cell.get()));
        ASSERT_EQ(static_cast<int>(showing.size()), shownBefore);
        std::map<const MoveCell*, int> movesBefore;
        // Taken for all cells made so far, so the check below can tell a kept cell from one made
        // during the reload.
        for (const auto& cell : made) movesBefore[cell.get()] = cell->moves;
        const std::size_t madeBefore = made.size();

        // Cleared after the first load, so the expected list covers this one reload.
        rows->log.clear();
        rows->count = c.after;
        table->reloadData();
        window->layoutIfNeeded();

        // Every row on screen ends, from the last up; then each row that
        // showed before takes its own cell again, and the rest new ones.
        std::vector<std::string> expected;
        for (int r = shownBefore - 1; r >= 0; --r)
            expected.push_back("end " + std::to_string(r) + " #" + std::to_string(showing[r]->number));
        for (int r = 0; r < shownAfter; ++r) {
            const bool showed = r < shownBefore;
            // A row that showed before keeps its cell's number. Further rows count on from the
            // cells made so far: going from five rows to twelve with five cells made, row 5 gets
            // number 5 + (5 - 5) = 5 and row 6 gets 6.
            const int number = showed ? showing[r]->number : static_cast<int>(madeBefore) + (r - shownBefore);
            if (showed) expected.push_back("reuse #" + std::to_string(number));
            expected.push_back("row " + std::to_string(r) + " #" + std::to_string(number));
        }
        // Comparing the whole list also rules out extra callbacks, such as a second binding of the
        // same row.
        EXPECT_EQ(rows->log, expected);

        const auto visible = table->visibleCells();
        ASSERT_EQ(static_cast<int>(visible.size()), shownAfter);
        for (int r = 0; r < shownAfter; ++r) {
            auto* cell = static_cast<MoveCell*>(visible[r].get());
            EXPECT_EQ(cell->shows, (NSIndexPath{0, r}));
            EXPECT_EQ(cell->frame(), (CGRect{0, 50.0 * r, 375, 50}));
            EXPECT_EQ(cell->superview(), table);
            EXPECT_FALSE(cell->isHidden());
            EXPECT_EQ(cell->label->text(), "Row " + std::to_string(r));
            // The label still stands at its leading margin, so the cell's inner layout was solved
            // for the new text and not just its frame.
            EXPECT_EQ(cell->label->frame().origin.x, 16);
            // A cell that showed before and shows again never left the tree.
            if (auto was = movesBefore.find(cell); was != movesBefore.end() && r < shownBefore) {
                EXPECT_EQ(cell->moves, was->second) << "row " << r;
            }
        }
        // The rest are out of the tree, and the cells in it stand as fresh
        // attaches put them: the last row frontmost.
        std::vector<UITableViewCell*> attachedOrder;
        for (auto it = visible.rbegin(); it != visible.rend(); ++it) attachedOrder.push_back(it->get());
        EXPECT_EQ(cellsInTree(), attachedOrder);
        // Going from twelve rows to five leaves seven cells without a row, and none of them may
        // remain attached.
        for (const auto& cell : made)
            if (std::find(visible.begin(), visible.end(), cell) == visible.end()) {
                EXPECT_FALSE(cell->superview());
            }
        // Twelve rows fit on screen, and one cell more is allowed for.
        EXPECT_LE(made.size(), 13u) << "no cell made while one waited";
    }
}

TEST_F(TableReloadTest, SelectionAndTapsReachTheirRowsAfterAReload) {
    table->selectRowAtIndexPath(NSIndexPath{0, 3}, false, UITableViewScrollPosition::none);
    // Repeated because the selection has to survive reloads of cells that were themselves kept
    // from an earlier reload.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("reload " + std::to_string(round));
        table->reloadData();
        window->layoutIfNeeded();
        // Both directions count: the cell of row 3 must be selected, and a cell showing another
        // row must not have kept the mark.
        for (const auto& cell : table->visibleCells())
            EXPECT_EQ(cell->isSelected(), table->indexPathForCell(*cell) == (NSIndexPath{0, 3}));
        // What the finger lands on belongs to the cell showing that row.
        const auto hit = window->hitTest({100, 5 * 50 + 25}, nullptr);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->isDescendantOfView(table->cellForRowAtIndexPath({0, 5}).get()));
    }
    rows->log.clear();
    window->tap({100, 5 * 50 + 25});
    RunLoop::advance(1);
    // This data source does not log deselection, so a single entry is right even though row 3
    // loses its selection.
    EXPECT_EQ(rows->log, std::vector<std::string>{"select 5"});
    EXPECT_EQ(table->indexPathForSelectedRow(), (NSIndexPath{0, 5}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 5})->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 3})->isSelected());
}

TEST_F(TableReloadTest, AReloadFromADisplayCallbackLeavesNoCellBehind) {
    // The nested reload finds the outer one mid-way: every cell still ends
    // on its own row or out of the tree.
    class Reloading : public MoveRows {
    public:
        // A pointer to the fixture's member and not to a table, because newTable() puts a new
        // table there after this is set.
        std::shared_ptr<UITableView>* table = nullptr;  // the fixture's, whichever it is
        bool once = true;
        void willDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& ip) override {
            if (ip.row == 4 && once) {
                // Cleared before the nested reload, which shows row 4 again; cleared afterwards,
                // it would let the callback call itself without end.
                once = false;
                (*table)->reloadData();
            }
        }
    };
    auto reloading = std::make_shared<Reloading>();
    reloading->table = &table;
    // Replaced before newTable(), which hands `rows` to the table and to the cells it makes.
    rows = reloading;
    newTable();
    // Confirms that row 4 was displayed and the reload took place; without that the checks below
    // would pass for an ordinary load.
    EXPECT_FALSE(reloading->once) << "the nested reload ran";
    const auto visible = table->visibleCells();
    ASSERT_EQ(visible.size(), 12u);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(static_cast<MoveCell&>(*visible[r]).shows, (NSIndexPath{0, r}));
        EXPECT_EQ(visible[r]->frame(), (CGRect{0, 50.0 * r, 375, 50}));
    }
    // Twelve cells for twelve rows: an extra one in the tree would be left over from the
    // interrupted outer reload.
    EXPECT_EQ(cellsInTree().size(), 12u);
    for (const auto& cell : made)
        if (std::find(visible.begin(), visible.end(), cell) == visible.end()) {
            EXPECT_FALSE(cell->superview());
        }
}
