/*
 * Tests scrolling a table to its ends and the helpers that set up tables and cells. Table builds a
 * laid-out table from a list of row counts, so a scroll test needs only the counts and then reads
 * the content offset. The set-up tests pass objects of fitting and unfitting types and check which
 * of them end up as delegate or data source.
 */
#include "keelbase/ui/extensions/UITableViewEx.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"

using namespace platform;
namespace kb = Keelbase;

namespace {

// Sections with the given row counts, each row 44 points.
class Rows : public UITableViewDataSource {
public:
    explicit Rows(std::vector<int> counts) : counts_(std::move(counts)) {}
    int numberOfSectionsInTableView(UITableView&) override { return static_cast<int>(counts_.size()); }
    // at() throws for a section that does not exist instead of reading past the end.
    int numberOfRowsInSection(UITableView&, int section) override { return counts_.at(section); }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        return std::make_shared<UITableViewCell>();
    }

private:
    std::vector<int> counts_;
};

// Has no behaviour; the tests need only its type and identity.
class Watcher : public UITableViewDelegate {};

// Holds the rows next to the table, so the data source lives as long as the table does here.
// Loading and layout run in the constructor because scrolling relies on row positions that are
// known only after them.
struct Table {
    std::shared_ptr<Rows> rows;
    std::shared_ptr<UITableView> table = UITableView::create({0, 0, 375, 200});
    explicit Table(std::vector<int> counts) : rows(std::make_shared<Rows>(std::move(counts))) {
        table->setDataSource(rows);
        table->reloadData();
        table->layoutIfNeeded();
    }
};

}  // namespace

TEST(TableScroll, BottomAlignsTheLastRowOfTheLastSection) {
    // 13 rows of 44 points are 572 high, well over the 200 visible, so there is room to scroll.
    Table t({10, 3});
    kb::scroll(*t.table, kb::scrollsTo::bottom, false);
    const CGRect last = t.table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 1));
    // Offset plus the visible height of 200 is the lower visible edge, which must meet the bottom
    // of the row.
    EXPECT_DOUBLE_EQ(t.table->contentOffset().y + 200, last.maxY());
    kb::scroll(*t.table, kb::scrollsTo::top, false);
    EXPECT_DOUBLE_EQ(t.table->contentOffset().y, 0);
}

TEST(TableScroll, NothingMovesWithoutSectionsOrWithAnEmptyLastSection) {
    struct Case {
        std::string name;
        std::vector<int> counts;
        kb::scrollsTo to;
    };
    const std::vector<Case> cases = {
        {"no sections", {}, kb::scrollsTo::bottom},
        {"empty last section, top", {10, 0}, kb::scrollsTo::top},
        {"empty last section, bottom", {10, 0}, kb::scrollsTo::bottom},
    };
    for (const auto& c : cases) {
        Table t(c.counts);
        // Starting at 40 makes a wrong scroll visible, also one to the top, which would end at 0.
        // The empty last section blocks even that, although the first section has 10 rows.
        t.table->setContentOffset({0, 40});
        kb::scroll(*t.table, c.to, false);
        EXPECT_DOUBLE_EQ(t.table->contentOffset().y, 40) << c.name;
    }
}

TEST(TableSetUp, OnlyValuesThatTakeTheRoleBecomeDelegateOrDataSource) {
    auto table = UITableView::create({0, 0, 375, 200});
    auto watcher = std::make_shared<Watcher>();
    auto rows = std::make_shared<Rows>(std::vector<int>{1});
    // Set first to show that an object of the wrong type clears the delegate rather than leaving
    // the old one.
    table->setDelegate(watcher);
    kb::extSetTableView(*table, std::make_shared<std::string>("not a delegate"), rows, UIColor::redColor(),
                        UITableViewCellSeparatorStyle::none);
    EXPECT_EQ(table->delegate(), nullptr);
    EXPECT_EQ(table->dataSource(), rows);
    EXPECT_EQ(table->separatorStyle, UITableViewCellSeparatorStyle::none);

    // A delegate known only by a broader type still counts.
    std::shared_ptr<UIScrollViewDelegate> broad = watcher;
    // The role is decided by the object at run time, not by the pointer's type. The same watcher
    // is accepted as delegate but is no data source, so the rows set above are replaced by null.
    kb::extSetTableView(*table, broad, std::shared_ptr<UIScrollViewDelegate>(watcher), UIColor::redColor(),
                        UITableViewCellSeparatorStyle::singleLine);
    EXPECT_EQ(table->delegate(), watcher);
    EXPECT_EQ(table->dataSource(), nullptr);
}

TEST(TableSetUp, CellsRegisterInPairsAndColourTheirContentToo) {
    auto table = UITableView::create({0, 0, 375, 200});
    // Classes and identifiers are matched by position. The third identifier has no class beside
    // it, so nothing is registered for it and dequeuing gives null.
    kb::extRegistCell(*table, {kb::cellClass<UITableViewCell>(), kb::cellClass<UITableViewCell>()},
                      {"first", "second", "spare"});
    EXPECT_NE(table->dequeueReusableCell("second", NSIndexPath::indexPathForRow(0, 0)), nullptr);
    EXPECT_EQ(table->dequeueReusableCell("spare", NSIndexPath::indexPathForRow(0, 0)), nullptr);

    UITableViewCell cell;
    const auto blue = UIColor::blueColor();
    kb::extSetCell(cell, blue, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(cell.backgroundColor(), blue);
    // The content view lies over the cell's own background, so both need the colour.
    EXPECT_EQ(cell.contentView()->backgroundColor(), blue);
    EXPECT_EQ(cell.selectionStyle, UITableViewCellSelectionStyle::none);
}
