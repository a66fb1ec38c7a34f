/*
 * Turns a data source's sections and rows into a scrolling list that holds cells for the rows on
 * screen. ensureModel asks for counts and heights, placeRows turns them into offsets, and
 * layoutVisible finds the rows that meet the bounds, gets their cells and places them with
 * headers, footers and the section index. Scrolling and reloads end in that same pass, which does
 * not nest. `visible_` maps index paths to cells and `selected_` is kept apart from them, so code
 * that renumbers rows must renumber both. Taps and swipes build on this state.
 */
#include "platform/ui/UITableView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/animation/AnimationSet.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"

namespace platform {

namespace {

// The last resort for a row that must be measured but has no cell, or whose cell yields no height.
constexpr CGFloat kDefaultRowHeight = 44;
// The room a header or footer of automatic height takes outside the plain style when the delegate
// gives no view for it.
constexpr CGFloat kGroupedSectionSpacing = 18;
constexpr CGFloat kSwipeButtonWidth = 74;
// Past this share of the row, a swipe runs the first action on release.
constexpr CGFloat kFullSwipeShare = 0.6;

// Measures a header or footer at a fixed width: the width is required, while the height is free to
// follow the constraints. A view whose constraints give no height keeps the one in its frame, and
// a null view takes none.
CGFloat heightOfView(UIView* view, CGFloat width) {
    if (!view) return 0;
    const CGSize fit =
        view->systemLayoutSizeFittingSize({width, 0}, UILayoutPriorityRequired, UILayoutPriorityFittingSizeLevel);
    return fit.height > 0 ? fit.height : view->frame().size.height;
}

// The section index: the data source's titles down the right edge; a touch
// or a drag along it scrolls to the section under the finger.
class TableSectionIndexView : public UIView {
public:
    // The table owns this view, so the reference back is weak; a strong one would keep both alive
    // for good.
    explicit TableSectionIndexView(std::weak_ptr<UITableView> table) : table_(std::move(table)) { setOpaque(false); }

    void setTitles(std::vector<std::string> titles) {
        // The table hands the titles over on each layout pass, so equal ones must not cause a
        // redraw.
        if (titles == titles_) return;
        titles_ = std::move(titles);
        setNeedsDisplay();
    }
    void setColor(std::shared_ptr<UIColor> color) {
        if (color == color_) return;
        color_ = std::move(color);
        setNeedsDisplay();
    }
    const std::vector<std::string>& titles() const { return titles_; }

    void draw(const CGRect&) override {
        auto ctx = UIGraphicsGetCurrentContext();
        if (!ctx || titles_.empty()) return;
        NSTextAttributes attrs;
        attrs.font = UIFont::systemFontOfSize(11, UIFontWeight::semibold);
        attrs.foregroundColor = color_ ? color_ : UIColor::hex(0x007AFF);
        const CGRect b = bounds();
        const CGFloat top = firstRowTop();
        for (std::size_t i = 0; i < titles_.size(); ++i) {
            const NSAttributedString t(titles_[i], attrs);
            // Each title is centred in its own row by its measured size, so narrow and wide
            // letters share one middle line.
            const CGSize size = sizeOfAttributedString(t);
            drawAtPoint(t, *ctx,
                        {b.origin.x + (b.size.width - size.width) / 2,
                         top + static_cast<CGFloat>(i) * row() + (row() - size.height) / 2});
        }
    }

    void touchesBegan(const UITouchSet& touches, const UIEvent*) override { jump(touches); }
    void touchesMoved(const UITouchSet& touches, const UIEvent*) override { jump(touches); }
    void touchesEnded(const UITouchSet&, const UIEvent*) override {}
    void touchesCancelled(const UITouchSet&, const UIEvent*) override {}

    // The entry under a point of this view; nothing off the titles.
    std::optional<int> entryAt(CGPoint p) const {
        if (titles_.empty()) return std::nullopt;
        const CGFloat y = p.y - firstRowTop();
        const int i = static_cast<int>(std::floor(y / row()));
        // The clamp maps a finger above the block of titles to the first entry and one below it to
        // the last. With rows 14 high, a y of 30 below the first row's top gives floor(30 / 14) =
        // 2, the third entry.
        return std::clamp(i, 0, static_cast<int>(titles_.size()) - 1);
    }

    static constexpr CGFloat kRow = 14;

private:
    // Rows shrink to fit a short bar; the titles sit as a block in its middle.
    CGFloat row() const {
        // Counting at least one title avoids a division by zero. With 26 titles in a bar 260 high,
        // 26 x 14 = 364 does not fit, so each row is 260 / 26 = 10; in a taller bar a row stays at
        // 14.
        const CGFloat n = static_cast<CGFloat>(std::max<std::size_t>(1, titles_.size()));
        return std::max<CGFloat>(1, std::min(kRow, bounds().size.height / n));
    }
    // Half of the room left over goes above the titles: 26 rows of 14 in a bar 600 high start at
    // (600 - 364) / 2 = 118. Drawing and hit testing both use this, so a touch meets the title
    // drawn under it.
    CGFloat firstRowTop() const {
        const CGRect b = bounds();
        return b.origin.y + std::max<CGFloat>(0, (b.size.height - row() * static_cast<CGFloat>(titles_.size())) / 2);
    }
    void jump(const UITouchSet& touches) {
        if (touches.empty()) return;
        auto table = table_.lock();
        // Only the first touch steers; further fingers are ignored.
        const auto entry = entryAt(touches.front()->locationInView(this));
        if (table && entry && *entry != last_) {
            last_ = *entry;
            table->selectSectionIndexTitle(*entry);
        }
    }

    std::weak_ptr<UITableView> table_;
    std::vector<std::string> titles_;
    std::shared_ptr<UIColor> color_;
    int last_ = -1;
};

// Each view in turn sent to the very back leaves them backmost, the last
// first. Views that stand so already (the cells a reload kept on their
// rows) are not moved; cells about to leave the tree (`leaving`, a reload's
// rows that no longer show) stand nowhere once gone, so their places do not count.
void sendToBackInTurn(UIView& parent, const std::vector<UITableViewCellPtr>& views,
                      const std::vector<UITableViewCellPtr>& leaving) {
    const auto& subs = parent.subviews();
    const auto leaves = [&](const std::shared_ptr<UIView>& view) {
        return std::any_of(leaving.begin(), leaving.end(), [&](const auto& cell) { return cell == view; });
    };
    // Subviews run from back to front, so after sending A, B and C to the back in turn the list
    // begins C, B, A. The check therefore walks `views` from its end while `at` walks the subviews
    // from the start, stepping over those about to leave.
    bool standing = true;
    std::size_t at = 0;
    for (std::size_t i = views.size(); standing && i-- > 0; ++at) {
        while (at < subs.size() && leaves(subs[at])) ++at;
        standing = at < subs.size() && subs[at] == views[i];
    }
    if (standing) return;
    // A view that is already backmost at its turn is skipped, which spares a needless change to
    // the tree.
    for (const auto& view : views)
        if (subs.empty() || subs.front() != view) parent.sendSubviewToBack(view);
}

constexpr std::uint32_t kSeparatorGrey = 0xC6C6C8;
// Also serves as the mark of a cell that has set no inset of its own; see placeCell.
const UIEdgeInsets kDefaultCellSeparatorInset{0, 15, 0, 0};

}  // namespace

std::shared_ptr<UIContextualAction> UIContextualAction::create(Style style, std::string title, Handler handler) {
    return std::make_shared<UIContextualAction>(style, std::move(title), std::move(handler));
}

std::shared_ptr<UISwipeActionsConfiguration> UISwipeActionsConfiguration::create(
    std::vector<std::shared_ptr<UIContextualAction>> actions) {
    return std::make_shared<UISwipeActionsConfiguration>(std::move(actions));
}

std::shared_ptr<UITableView> UITableView::create(const CGRect& frame, UITableViewStyle style) {
    return std::make_shared<UITableView>(frame, style);
}

UITableView::UITableView(const CGRect& frame, UITableViewStyle style) : UIScrollView(frame), style_(style) {
    alwaysBounceVertical = true;
    // Outside the plain style, headers and footers start out automatic, so a section without them
    // still gets spacing.
    if (style_ != UITableViewStyle::plain) {
        sectionHeaderHeight = UITableViewAutomaticDimension;
        sectionFooterHeight = UITableViewAutomaticDimension;
    }
    // The handler finds the table through the recognizer's view instead of capturing it, so the
    // recognizer that the table owns holds no reference back to it.
    tap_ = std::make_shared<UITapGestureRecognizer>([](UIGestureRecognizer& g) {
        if (auto t = std::dynamic_pointer_cast<UITableView>(g.view()))
            t->handleTap(static_cast<UITapGestureRecognizer&>(g));
    });
    // Buttons inside cells keep their own touches.
    tap_->cancelsTouchesInView = false;
}

UITableView::~UITableView() = default;

// The recognizer joins once the table enters a tree. The table may be moved between parents many
// times, so the search keeps the recognizer from being added twice.
void UITableView::didMoveToSuperview() {
    UIScrollView::didMoveToSuperview();
    const auto& rs = gestureRecognizers();
    if (std::find(rs.begin(), rs.end(), tap_) == rs.end()) addGestureRecognizer(tap_);
}

void UITableView::setDataSource(std::weak_ptr<UITableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    // The model is just marked stale. It is built again at the next layout, or sooner when a count
    // or a rectangle is asked for.
    modelValid_ = false;
    setNeedsLayout();
}

void UITableView::setDelegate(std::weak_ptr<UITableViewDelegate> delegate) {
    // The scroll view gets its copy first, because the move on the next line empties the
    // parameter.
    UIScrollView::setDelegate(delegate);
    delegate_ = std::move(delegate);
    modelValid_ = false;
    setNeedsLayout();
}

// --- Registration and reuse ---

void UITableView::registerCell(const std::string& identifier, CellFactory factory) {
    cellPool_.registerFactory(identifier, std::move(factory));
}

void UITableView::registerHeaderFooterView(const std::string& identifier, HeaderFooterFactory factory) {
    headerFooterPool_.registerFactory(identifier, std::move(factory));
}

UITableViewCellPtr UITableView::dequeueReusableCell(std::string_view identifier) {
    return cellPool_.dequeue(identifier, true, [](UITableViewCell& c) { c.prepareForReuse(); });
}

// Gives the cell the table's width before the data source fills it, so content laid out at that
// point sees the real width. The height is left as it was, since the row's own height is set when
// the cell is placed.
UITableViewCellPtr UITableView::dequeueReusableCell(std::string_view identifier, const NSIndexPath& /*indexPath*/) {
    auto cell = dequeueReusableCell(identifier);
    if (cell && cell->bounds().size.width != bounds().size.width)
        cell->setFrame({0, 0, bounds().size.width, cell->bounds().size.height});
    return cell;
}

std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(
    const std::string& identifier) {
    return headerFooterPool_.dequeue(identifier, true, [](UITableViewHeaderFooterView& v) { v.prepareForReuse(); });
}

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
    // The old view is taken out only if it is still in this table; by now it may have been given
    // to another parent.
    if (tableHeaderView_ && tableHeaderView_->superview().get() == this) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) addSubview(tableHeaderView_);
    // The view's height is part of all the row offsets. It is read from the frame when offsets are
    // worked out, so the frame needs its height before the view is handed over.
    modelValid_ = false;
    setNeedsLayout();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
    if (tableFooterView_ && tableFooterView_->superview().get() == this) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    modelValid_ = false;
    setNeedsLayout();
}

// --- Model: heights and offsets ---

int UITableView::numberOfSections() {
    ensureModel();
    return static_cast<int>(sections_.size());
}

// A section out of range counts as empty.
int UITableView::numberOfRowsInSection(int section) {
    ensureModel();
    if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
    return static_cast<int>(sections_[section].rows.size());
}

// Tests against the model as it stands and does not build it, so callers that may run on a stale
// model call ensureModel first.
bool UITableView::validIndexPath(const NSIndexPath& ip) const {
    return ip.section >= 0 && ip.section < static_cast<int>(sections_.size()) && ip.row >= 0 &&
           ip.row < static_cast<int>(sections_[ip.section].rows.size());
}

std::optional<CGFloat> UITableViewDelegate::heightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
    return std::nullopt;
}

std::optional<CGFloat> UITableViewDelegate::estimatedHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
    return std::nullopt;
}

// Settles one row's height from the first source that gives one: the delegate, `rowHeight`, an
// estimate, then a measured cell. A negative height means that the row sizes itself. The second
// member of the result says whether the height is final; an estimate is marked false, and
// layoutVisible measures that row when it comes on screen.
[[gnu::always_inline]] inline UITableView::Row UITableView::rowFor(const NSIndexPath& ip, bool measureNow,
                                                                    UITableViewDelegate* d, UITableViewDataSource* ds) {
    CGFloat h = rowHeight;
    if (d) {
        if (auto v = d->heightForRowAtIndexPath(*this, ip)) h = *v;
    }
    // A row of a known height, as most are, is answered in line: a reload
    // asks every row, and the rest is out of the way.
    if (h >= 0) [[likely]]
        return {h, true};
    return [&]() __attribute__((noinline)) -> Row {
        CGFloat estimate = estimatedRowHeight;
        if (d) {
            if (auto v = d->estimatedHeightForRowAtIndexPath(*this, ip)) estimate = *v;
        }
        // An estimate spares building a cell for each row: 1000 rows estimated at 60 need no cells
        // until they are scrolled to.
        if (estimate > 0 && !measureNow) return {estimate, false};
        // Self-sizing without an estimate: measure a cell now and keep it for reuse.
        auto cell = ds ? ds->cellForRowAtIndexPath(*this, ip) : nullptr;
        if (!cell) return {kDefaultRowHeight, true};
        // Measured out of the tree, as every cell is measured.
        if (takeKept(cell.get())) cell->removeFromSuperview();
        const CGFloat measured = measureCell(*cell);
        // Returning the cell at once lets a data source that dequeues measure many rows with the
        // same cell. A cell without an identifier cannot be found again and is let go.
        if (!cell->reuseIdentifier().empty()) cellPool_.enqueue(cell->reuseIdentifier(), cell);
        return {measured, true};
    }();
}

// Asks the data source and delegate for the whole structure, but only when it was marked stale, so
// the many callers cost nothing on a valid model. Without a data source the table has no sections.
void UITableView::ensureModel() {
    if (modelValid_) return;
    modelValid_ = true;  // set first: building may ask for cells, which must not rebuild
    // Remembers the width the heights were worked out for; layoutSubviews compares it to see when
    // they no longer hold.
    modelWidth_ = bounds().size.width;
    auto ds = dataSource();
    const int count = ds ? std::max(0, ds->numberOfSectionsInTableView(*this)) : 0;
    // Each section kept is built and placed anew below, in the room it had.
    sections_.resize(count);
    for (int s = 0; s < count; ++s) buildSection(s);
    // Selections of rows that no longer exist are dropped.
    for (auto it = selected_.begin(); it != selected_.end();)
        it = validIndexPath(*it) ? std::next(it) : selected_.erase(it);
    updateOffsets();
}

// Asks for one section's row count and heights anew. The offsets are stale afterwards, so the
// caller must follow with updateOffsets or placeRows before anything is placed.
void UITableView::buildSection(int s) {
    auto ds = dataSource();
    Section& sec = sections_[s];
    const int rows = ds ? std::max(0, ds->numberOfRowsInSection(*this, s)) : 0;
    // Fresh entries forget earlier measurements, as the rows may now stand for other data.
    sec.rows.assign(rows, Row{});
    auto d = delegate();
    for (int r = 0; r < rows; ++r) sections_[s].rows[r] = rowFor({s, r}, false, d.get(), ds.get());
    sections_[s].headerHeight = headerHeightFor(s);
    sections_[s].footerHeight = footerHeightFor(s);
}

// A header or footer of a stated height is not built to be measured: the one
// shown is built as it comes into sight, and one built here went unused.
std::shared_ptr<UIView> UITableView::supplementaryToMeasure(int s, bool header) {
    auto d = delegate();
    auto view = d ? (header ? d->viewForHeaderInSection(*this, s) : d->viewForFooterInSection(*this, s)) : nullptr;
    if (auto hf = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view); hf && !hf->reuseIdentifier().empty())
        headerFooterPool_.enqueue(hf->reuseIdentifier(), hf);
    return view;
}

// The height includes the top padding. With a padding of 22, a stated height of 28 gives 50; a
// stated 0 gives 22 if there is a view and 0 if not; a negative height is measured from the view
// plus 22. Without a view, a negative height takes nothing in a plain table and the section
// spacing in the other styles.
CGFloat UITableView::headerHeightFor(int s) {
    auto d = delegate();
    CGFloat h = sectionHeaderHeight;
    if (d) {
        if (auto v = d->heightForHeaderInSection(*this, s)) h = *v;
    }
    // A stated height needs no view, but for the padding a zero height takes
    // only with a view.
    if (h > 0) return h + sectionHeaderTopPadding;
    if (h == 0 && sectionHeaderTopPadding == 0) return 0;
    const auto view = supplementaryToMeasure(s, true);
    if (h >= 0) return h + (view ? sectionHeaderTopPadding : 0);
    if (view) return heightOfView(view.get(), bounds().size.width) + sectionHeaderTopPadding;
    return style_ == UITableViewStyle::plain ? 0 : kGroupedSectionSpacing;
}

// Works like the header height, but a footer has no padding, so a stated height, zero included, is
// the answer without any view being asked for.
CGFloat UITableView::footerHeightFor(int s) {
    auto d = delegate();
    CGFloat h = sectionFooterHeight;
    if (d) {
        if (auto v = d->heightForFooterInSection(*this, s)) h = *v;
    }
    if (h >= 0) return h;
    if (const auto view = supplementaryToMeasure(s, false)) return heightOfView(view.get(), bounds().size.width);
    return style_ == UITableViewStyle::plain ? 0 : kGroupedSectionSpacing;
}

// Tries the constraints of the content view first, then the cell's own sizeThatFits, then the
// default height, so the result is above zero. The cell's frame is left at the table's width.
CGFloat UITableView::measureCell(UITableViewCell& cell) const {
    const CGFloat w = bounds().size.width;
    // Only the width counts; a kept cell stays where it stands.
    const CGRect frame = cell.frame();
    cell.setFrame({frame.origin.x, frame.origin.y, w, frame.size.height});
    // The content view is measured after the cell has its new width, because text wraps by that
    // width.
    const CGSize fit = cell.contentView()->systemLayoutSizeFittingSize({w, 0}, UILayoutPriorityRequired,
                                                                       UILayoutPriorityFittingSizeLevel);
    if (fit.height > 0) return fit.height;
    const CGFloat own = cell.sizeThatFits({w, 0}).height;
    return own > 0 ? own : kDefaultRowHeight;
}

// Places the rows and tells the scroll view the new content size. layoutVisible calls placeRows
// alone while heights are still changing and comes here once at the end.
void UITableView::updateOffsets() {
    setContentSize({bounds().size.width, placeRows()});
}

// Walks down the content adding up heights: table header, then for each section its header, rows
// and footer, then the table footer. With a table header of 100, a section header of 30 and rows
// of 44, the section's top is 100 and its rows start at 130, 174 and so on. Returns the total
// height.
CGFloat UITableView::placeRows() {
    CGFloat y = 0;
    if (tableHeaderView_) y += tableHeaderView_->frame().size.height;
    for (auto& sec : sections_) {
        sec.top = y;
        y += sec.headerHeight;
        // `rowTops` runs beside `rows` with one entry per row; lookups by position rely on both
        // having the same length and on the tops never falling.
        sec.rowTops.resize(sec.rows.size());
        for (std::size_t r = 0; r < sec.rows.size(); ++r) {
            sec.rowTops[r] = y;
            y += sec.rows[r].height;
        }
        y += sec.footerHeight;
    }
    if (tableFooterView_) y += tableFooterView_->frame().size.height;
    return y;
}

// --- Data ---

void UITableView::reloadData() {
    // The swipe is closed while its cell is still in `visible_`, where closeSwipeActions looks for
    // it.
    closeSwipeActions();
    // The cells go to the pool but stay in the tree. Those the data source dequeues again are
    // taken over in place by layoutVisible, and the rest are removed by detachUnshownKept, so a
    // reload of unchanged rows hardly touches the subviews.
    recycleAll(true);
    modelValid_ = false;
    setNeedsLayout();
    layoutVisible();
    detachUnshownKept();
    // Called last, when the new rows are already in place.
    dataDidReload();
}

void UITableView::reloadSections(const std::set<int>& sections, UITableViewRowAnimation /*animation*/) {
    // A stale model cannot be patched, so everything is read again.
    if (!modelValid_) {
        reloadData();
        return;
    }
    auto ds = dataSource();
    if (ds && ds->numberOfSectionsInTableView(*this) != static_cast<int>(sections_.size())) {
        // The section count changed under us: only a full reload is sound.
        reloadData();
        return;
    }
    if (swipe_ && sections.count(swipe_->indexPath.section)) closeSwipeActions();
    // The paths are collected first because recycleCell removes entries from `visible_`, which
    // would upset a loop over it.
    std::vector<NSIndexPath> drop;
    for (const auto& [ip, cell] : visible_)
        if (sections.count(ip.section)) drop.push_back(ip);
    for (const auto& ip : drop) recycleCell(ip);
    for (int s : sections) {
        if (s < 0 || s >= static_cast<int>(sections_.size())) continue;
        recycleSupplementary(headers_, s);
        recycleSupplementary(footers_, s);
        // Rows in a reloaded section may stand for other data, so their selection is dropped;
        // other sections keep theirs.
        for (auto it = selected_.begin(); it != selected_.end();)
            it = it->section == s ? selected_.erase(it) : std::next(it);
        buildSection(s);
    }
    // A changed section moves all those below it, so offsets are worked out for the whole table.
    updateOffsets();
    layoutVisible();
}

// Fetches new cells and heights for single rows. Row counts are not asked for again and the
// selection stays, so this fits rows whose content changed but whose number did not. Paths outside
// the model are skipped.
void UITableView::reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation /*animation*/) {
    if (!modelValid_) {
        reloadData();
        return;
    }
    auto d = delegate();
    auto ds = dataSource();
    for (const auto& ip : indexPaths) {
        if (!validIndexPath(ip)) continue;
        if (swipe_ && swipe_->indexPath == ip) closeSwipeActions();
        if (visible_.count(ip)) recycleCell(ip, d.get(), false);
        // The old cell is in the pool by now, so a data source that dequeues while the height is
        // measured can use it.
        sections_[ip.section].rows[ip.row] = rowFor(ip, false, d.get(), ds.get());
    }
    updateOffsets();
    // The rows dropped above are missing from `visible_`, so this pass asks for their cells again.
    layoutVisible();
}

void UITableView::insertRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    updateRows({}, indexPaths, animation);
}

void UITableView::deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    updateRows(indexPaths, {}, animation);
}

// Within one section the move becomes a full renumbering, so cells on screen are kept and not
// asked for again. Across sections, or with a row out of range, it is handled as a deletion and an
// insertion, and the row's selection is not carried over.
void UITableView::moveRowAtIndexPath(const NSIndexPath& from, const NSIndexPath& to) {
    if (from.section == to.section && from.row == to.row) return;
    const int count = modelValid_ && from.section >= 0 && from.section < static_cast<int>(sections_.size())
                          ? static_cast<int>(sections_[from.section].rows.size())
                          : 0;
    if (from.section != to.section || from.row < 0 || from.row >= count || to.row < 0 || to.row >= count) {
        // Leaving its old place and arriving at the new one is the whole move.
        updateRows({from}, {to}, UITableViewRowAnimation::none);
        return;
    }
    // Moving row 1 to place 3 among five rows gives {0, 3, 1, 2, 4}: the rows passed over close up
    // by one and those outside the span stay.
    std::vector<int> newRowOfOld(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        int at = r;
        if (r == from.row) {
            at = to.row;
        } else if (from.row < r && r <= to.row) {
            at = r - 1;
        } else if (to.row <= r && r < from.row) {
            at = r + 1;
        }
        newRowOfOld[static_cast<std::size_t>(r)] = at;
    }
    moveRowsInSection(from.section, newRowOfOld);
}

// Reorders one section from a list that gives, for each old row, its new place. The data source
// must already be in the new order with the same count. Heights, cells and selection travel with
// their rows. A list that is not a true reordering leads to a full reload.
void UITableView::moveRowsInSection(int section, const std::vector<int>& newRowOfOld) {
    auto ds = dataSource();
    if (!modelValid_ || !ds || section < 0 || section >= static_cast<int>(sections_.size())) {
        reloadData();
        return;
    }
    Section& sec = sections_[section];
    const std::size_t count = sec.rows.size();
    if (newRowOfOld.size() != count || ds->numberOfRowsInSection(*this, section) != static_cast<int>(count)) {
        reloadData();
        return;
    }
    // The old row of each new one, -1 until one arrives: a place given twice is no reordering.
    std::vector<int> oldRowOfNew(count, -1);
    bool moves = false;
    bool sameHeights = true;
    for (std::size_t r = 0; r < count; ++r) {
        const int to = newRowOfOld[r];
        // With as many entries as rows, all in range and none repeated, each place is filled
        // exactly once. For {2, 0, 1} the inverse built here is {1, 2, 0}. The checks finish
        // before anything is changed, so a reload starts from an intact table.
        if (to < 0 || static_cast<std::size_t>(to) >= count || oldRowOfNew[static_cast<std::size_t>(to)] >= 0) {
            reloadData();
            return;
        }
        oldRowOfNew[static_cast<std::size_t>(to)] = static_cast<int>(r);
        moves = moves || static_cast<std::size_t>(to) != r;
        // Equal heights at both ends of each step mean that no offset in the section changes.
        sameHeights = sameHeights && sec.rows[r].height == sec.rows[static_cast<std::size_t>(to)].height;
    }
    if (!moves) return;
    // The open row may be about to change its index path, which the swipe state holds.
    if (swipe_ && swipe_->indexPath.section == section) closeSwipeActions();
    std::vector<Row> rows(count);
    for (std::size_t to = 0; to < count; ++to) rows[to] = sec.rows[static_cast<std::size_t>(oldRowOfNew[to])];
    sec.rows = std::move(rows);
    // Index paths sort by section and then row, so the section's shown rows form one stretch of
    // the map.
    const auto first = visible_.lower_bound({section, 0});
    auto end = first;
    std::size_t shown = 0;
    for (; end != visible_.end() && end->first.section == section; ++end) ++shown;
    // With the heights in place, the same places show; when each shown row
    // also goes to a shown place, the cells trade places among themselves.
    bool staysShown = sameHeights;
    if (staysShown && shown > 0) {
        // Shown rows are mostly one run: then a place is shown when it is inside it.
        const int low = first->first.row;
        const int high = std::prev(end)->first.row;
        // Rows 3 to 7 with five shown satisfy 7 - 3 + 1 == 5, so there is no gap and two
        // comparisons replace a map lookup.
        const bool run = static_cast<std::size_t>(high - low + 1) == shown;
        for (auto it = first; staysShown && it != end; ++it) {
            const int to = newRowOfOld[static_cast<std::size_t>(it->first.row)];
            staysShown = run ? low <= to && to <= high : visible_.count({section, to}) != 0;
        }
    }
    if (staysShown) {
        // The cells are all lifted out before any is put back; writing them directly would
        // overwrite cells not yet moved. As shown rows go to distinct shown places, each of those
        // places receives a cell.
        std::vector<UITableViewCellPtr> byOldRow(count);
        for (auto it = first; it != end; ++it) byOldRow[static_cast<std::size_t>(it->first.row)] = std::move(it->second);
        for (auto it = first; it != end; ++it)
            it->second = std::move(byOldRow[static_cast<std::size_t>(oldRowOfNew[static_cast<std::size_t>(it->first.row)])]);
    } else {
        // Rows come on screen or leave it: the cells are re-keyed and the screen worked out again.
        std::vector<decltype(visible_)::node_type> cells;
        cells.reserve(shown);
        // The step to the next entry happens before the current one leaves the map. All entries
        // come out before any goes back, since a new number may equal one still in use and the
        // insertion would then be refused.
        for (auto it = first; it != end;) cells.push_back(visible_.extract(it++));
        for (auto& node : cells) {
            node.key().row = newRowOfOld[static_cast<std::size_t>(node.key().row)];
            visible_.insert(std::move(node));
        }
    }
    // The selection follows its rows in the same way, with all entries taken out before they are
    // renumbered.
    std::vector<decltype(selected_)::node_type> picked;
    for (auto it = selected_.lower_bound({section, 0}); it != selected_.end() && it->section == section;)
        picked.push_back(selected_.extract(it++));
    for (auto& node : picked) {
        node.value().row = newRowOfOld[static_cast<std::size_t>(node.value().row)];
        selected_.insert(std::move(node));
    }
    // Offsets may have changed, and some cells may now stand outside the screen. The layout pass
    // recycles those and fetches cells for rows that came in.
    if (!staysShown) {
        updateOffsets();
        layoutVisible();
        return;
    }
    const CGFloat w = bounds().size.width;
    // Hidden lines need no colour.
    const auto separator = separatorStyle != UITableViewCellSeparatorStyle::singleLine ? separatorColor
                           : separatorColor                                             ? separatorColor
                                                                                        : UIColor::hex(kSeparatorGrey);
    // The cells need their new frames, and their separators too, because the last row of a section
    // draws none and another cell may now be last.
    for (auto it = visible_.lower_bound({section, 0}); it != visible_.end() && it->first.section == section; ++it)
        placeCell(it->first, *it->second, w, separator);
}

namespace {

// Where a leaving or arriving row stands apart from its place.
CGRect rowOffstage(const CGRect& frame, UITableViewRowAnimation animation) {
    switch (animation) {
        case UITableViewRowAnimation::left:
            return {frame.origin.x - frame.size.width, frame.origin.y, frame.size.width, frame.size.height};
        case UITableViewRowAnimation::right:
            return {frame.origin.x + frame.size.width, frame.origin.y, frame.size.width, frame.size.height};
        case UITableViewRowAnimation::top:
            return {frame.origin.x, frame.origin.y - frame.size.height, frame.size.width, frame.size.height};
        case UITableViewRowAnimation::bottom:
            return {frame.origin.x, frame.origin.y + frame.size.height, frame.size.width, frame.size.height};
        default:
            return frame;
    }
}

bool rowFades(UITableViewRowAnimation animation) {
    return animation == UITableViewRowAnimation::fade || animation == UITableViewRowAnimation::automatic ||
           animation == UITableViewRowAnimation::middle;
}

}  // namespace

// Applies deletions and insertions while keeping the cells of the rows that stay. `deleted` uses
// the numbering before the change and `inserted` the numbering after it, and the data source must
// already hold the new rows. The table is first laid out in its final state; the animations then
// start from the frames noted beforehand.
void UITableView::updateRows(const std::vector<NSIndexPath>& deleted, const std::vector<NSIndexPath>& inserted,
                             UITableViewRowAnimation animation) {
    if (!modelValid_) {
        reloadData();
        return;
    }
    auto ds = dataSource();
    const int sectionCount = static_cast<int>(sections_.size());
    // This path handles changes of rows only; a changed number of sections needs a reload.
    if (!ds || ds->numberOfSectionsInTableView(*this) != sectionCount) {
        reloadData();
        return;
    }
    // Per section: which old rows go and which new rows come.
    std::map<int, std::set<int>> gone, come;
    for (const auto& ip : deleted) gone[ip.section].insert(ip.row);
    for (const auto& ip : inserted) come[ip.section].insert(ip.row);
    std::map<int, std::vector<int>> newRowOfOld;  // -1: deleted
    for (int s = 0; s < sectionCount; ++s) {
        if (!gone.count(s) && !come.count(s)) continue;
        const int oldCount = static_cast<int>(sections_[s].rows.size());
        const int newCount = ds->numberOfRowsInSection(*this, s);
        const auto& g = gone[s];
        const auto& c = come[s];
        // The old count less the deletions plus the insertions must give the new count. All
        // sections are checked before the table changes, so a reload finds consistent state.
        const bool valid = (g.empty() || (*g.begin() >= 0 && *g.rbegin() < oldCount)) &&
                           (c.empty() || (*c.begin() >= 0 && *c.rbegin() < newCount)) &&
                           oldCount - static_cast<int>(g.size()) + static_cast<int>(c.size()) == newCount;
        if (!valid) {
            // The counts do not add up: only a full reload shows the truth.
            reloadData();
            return;
        }
        // Surviving rows take the new numbers in order, skipping those given to inserted rows.
        // Five rows with row 1 deleted and rows 0 and 3 inserted give {1, -1, 2, 4, 5}, six rows
        // in all.
        std::vector<int> map(oldCount, -1);
        int next = 0;
        for (int r = 0; r < oldCount; ++r) {
            if (g.count(r)) continue;
            while (c.count(next)) ++next;
            map[r] = next++;
        }
        newRowOfOld[s] = std::move(map);
    }
    // Turns an old index path into its new one. Sections without changes keep their paths, and a
    // deleted row gives nothing.
    auto moved = [&](const NSIndexPath& ip) -> std::optional<NSIndexPath> {
        auto it = newRowOfOld.find(ip.section);
        if (it == newRowOfOld.end()) return ip;
        if (ip.row < 0 || ip.row >= static_cast<int>(it->second.size()) || it->second[ip.row] < 0) return std::nullopt;
        return NSIndexPath{ip.section, it->second[ip.row]};
    };
    closeSwipeActions();
    // Without animation, leaving rows are finished at once and the others simply stay where the
    // layout pass put them.
    const bool animate = animation != UITableViewRowAnimation::none && !AnimationDriver::shared().instantMode();
    // Rows on screen keep their cells at their new index paths; deleted ones leave.
    std::map<NSIndexPath, UITableViewCellPtr> kept;
    std::vector<std::pair<UITableViewCellPtr, NSIndexPath>> leaving;
    // Old frames are stored by cell, since the index paths are about to be renumbered.
    std::map<UITableViewCell*, CGRect> before;
    for (const auto& [ip, cell] : visible_) {
        before[cell.get()] = cell->frame();
        if (auto to = moved(ip)) {
            kept[*to] = cell;
        } else {
            leaving.push_back({cell, ip});
        }
    }
    visible_ = std::move(kept);
    std::set<NSIndexPath> selected;
    for (const auto& ip : selected_)
        if (auto to = moved(ip)) selected.insert(*to);
    // Selected rows that were deleted drop out; the others stay selected under their new numbers.
    selected_ = std::move(selected);
    for (const auto& [s, map] : newRowOfOld) {
        // The headers and footers of changed sections are dropped along with their old heights;
        // the layout pass asks for those in sight again.
        recycleSupplementary(headers_, s);
        recycleSupplementary(footers_, s);
        buildSection(s);
    }
    updateOffsets();
    layoutVisible();

    for (auto& leavingRow : leaving) {
        const UITableViewCellPtr& cell = leavingRow.first;
        // Finishes a row that has left. The cell is held strongly and the table weakly, so a
        // running animation does not keep the table alive. The cell enters the pool only here, so
        // it cannot be reused while it is still sliding away.
        auto done = [weak = std::weak_ptr<UITableView>(std::static_pointer_cast<UITableView>(shared_from_this())),
                     cell, ip = leavingRow.second](bool) {
            // The alpha is restored even if the table is gone, because a faded cell would
            // otherwise stay invisible when used again.
            cell->setAlpha(1);
            if (auto table = weak.lock()) {
                if (cell->superview().get() == table.get()) cell->removeFromSuperview();
                if (auto d = table->delegate()) d->didEndDisplayingCell(*table, *cell, ip);
                if (!cell->reuseIdentifier().empty()) table->cellPool_.enqueue(cell->reuseIdentifier(), cell);
            }
        };
        if (!animate) {
            done(true);
            continue;
        }
        // Under the rows that stay, so the row below slides over it.
        sendSubviewToBack(cell);
        const CGRect from = before[cell.get()];
        UIViewAnimation::animate(
            kRowAnimationDuration,
            [&] {
                cell->setFrame(rowOffstage(from, animation));
                if (rowFades(animation)) cell->setAlpha(0);
            },
            done);
    }
    if (!animate) return;
    std::set<NSIndexPath> arrived(inserted.begin(), inserted.end());
    for (const auto& visibleRow : visible_) {
        const NSIndexPath& ip = visibleRow.first;
        const UITableViewCellPtr& cell = visibleRow.second;
        const CGRect to = cell->frame();
        auto old = before.find(cell.get());
        // The layout pass has already given the cell its final frame, so it is put back to the old
        // one and animated from there. A row that is neither old nor inserted, such as one drawn
        // up into view by a deletion, appears in its final place without animation.
        if (old != before.end()) {
            if (old->second == to) continue;
            cell->setFrame(old->second);
            UIViewAnimation::animate(kRowAnimationDuration, [&] { cell->setFrame(to); });
        } else if (arrived.count(ip)) {
            cell->setFrame(rowOffstage(to, animation));
            if (rowFades(animation)) cell->setAlpha(0);
            UIViewAnimation::animate(kRowAnimationDuration, [&] {
                cell->setFrame(to);
                cell->setAlpha(1);
            });
        }
    }
}

// --- Showing rows ---

void UITableView::layoutSubviews() {
    if (modelValid_ && bounds().size.width != modelWidth_) {
        // Heights depend on the width: measure again.
        recycleAll();
        modelValid_ = false;
    }
    layoutVisible();
}

// Runs on each change of the scroll offset. Rows that stay on screen keep their cells, so a small
// step only fetches and recycles at the edges.
void UITableView::contentOffsetDidChange() {
    layoutVisible();
}

UITableViewCellPtr UITableView::makeCell(const NSIndexPath& ip, UITableViewDataSource* ds) {
    auto cell = ds ? ds->cellForRowAtIndexPath(*this, ip) : nullptr;
    // A data source that gives no cell gets an empty row rather than a crash.
    if (!cell) cell = UITableViewCell::create();
    return cell;
}

void UITableView::recycleCell(const NSIndexPath& ip) {
    recycleCell(ip, delegate().get(), false);
}

// Takes a row off the screen and puts its cell in the pool. With `keepAttached` the cell stays a
// subview and is noted in `reloadKept_`, so that the same reload can take it over in place. A row
// that is not shown is ignored.
void UITableView::recycleCell(const NSIndexPath& ip, UITableViewDelegate* d, bool keepAttached) {
    auto it = visible_.find(ip);
    if (it == visible_.end()) return;
    // The map node is kept rather than freed; layoutVisible fills it for another row, so steady
    // scrolling needs no new nodes.
    auto entry = visible_.extract(it);
    auto cell = std::move(entry.mapped());
    spareVisible_.push_back(std::move(entry));
    if (swipe_ && swipe_->indexPath == ip) closeSwipeActions();
    // The row has already left `visible_`, so closeSwipeActions could not find the cell to reset
    // it. Without this line the cell would show up shifted on its next row.
    cell->swipeOffset_ = 0;
    cell->setHighlighted(false);
    if (cell->isSubviewOf(this)) {
        if (keepAttached)
            reloadKept_.push_back(cell);
        else
            cell->removeFromSuperview();
    }
    // The delegate hears of it before the cell enters the pool, while it still holds this row's
    // content.
    if (d) d->didEndDisplayingCell(*this, *cell, ip);
    // The name is the cell's own, which the pool keeps alive.
    if (const auto& id = cell->reuseIdentifier(); !id.empty()) cellPool_.enqueue(id, std::move(cell));
}

void UITableView::recycleAll(bool keepAttached) {
    // Keys are copied out first because recycling changes the map being walked.
    std::vector<NSIndexPath> all;
    all.reserve(visible_.size());
    for (const auto& [ip, cell] : visible_) all.push_back(ip);
    auto d = delegate();
    // From the last row up: the pool hands cells back last in first out, so
    // each row on screen gets its own cell again and, with the same data,
    // finds its texts and its place among the subviews unchanged.
    for (auto it = all.rbegin(); it != all.rend(); ++it) recycleCell(*it, d.get(), keepAttached);
    std::vector<int> hs, fs;
    for (const auto& [s, v] : headers_) hs.push_back(s);
    for (const auto& [s, v] : footers_) fs.push_back(s);
    // Headers and footers leave the tree even when the cells are kept attached.
    for (int s : hs) recycleSupplementary(headers_, s);
    for (int s : fs) recycleSupplementary(footers_, s);
}

// Tells whether a reload kept this cell in the tree and, if so, strikes it off the list. A cell
// struck off is no longer removed by detachUnshownKept, so the caller takes over its place in the
// tree.
bool UITableView::takeKept(const UITableViewCell* cell) {
    // From the back: rows are kept from the last up and taken again from the
    // first down, so the cell asked for is the last kept.
    auto it = std::find_if(reloadKept_.rbegin(), reloadKept_.rend(), [&](const auto& c) { return c.get() == cell; });
    if (it == reloadKept_.rend()) return false;
    // A reverse iterator's base lies one past its element, so it is stepped once more to name the
    // element itself. For the last kept cell the base is the end of the list, and one step gives
    // that cell.
    reloadKept_.erase(std::next(it).base());
    return true;
}

void UITableView::detachUnshownKept() {
    // Taken first: leaving the tree may run hooks that reload and detach
    // again. The room goes back through `leavingKept_`, so that the next
    // reload keeps its cells without allocating.
    auto kept = std::move(leavingKept_);
    kept.swap(reloadKept_);
    for (const auto& cell : kept)
        if (cell->isSubviewOf(this)) cell->removeFromSuperview();
    kept.clear();
    // A nested call may have returned its own room already; the larger of the two is kept.
    if (leavingKept_.capacity() < kept.capacity()) leavingKept_ = std::move(kept);
}

void UITableView::recycleSupplementary(std::map<int, std::shared_ptr<UIView>>& views, int section) {
    auto it = views.find(section);
    if (it == views.end()) return;
    // This copy keeps the view alive after its map entry is erased, through its removal and its
    // return to the pool.
    auto view = it->second;
    views.erase(it);
    if (view->superview().get() == this) view->removeFromSuperview();
    if (auto hf = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view); hf && !hf->reuseIdentifier().empty())
        headerFooterPool_.enqueue(hf->reuseIdentifier(), hf);
}

// Brings the cells, headers and other views in line with the current bounds. Rows that left are
// recycled first, rows that came in get cells and, if needed, measurements, and then everything is
// given its frame. Estimated heights are replaced as rows appear, so the search for visible rows
// repeats until a round changes no height.
void UITableView::layoutVisible() {
    // Attaching views, setting the content size and calling the delegate can all lead back here; a
    // nested call returns at once and leaves the work to the pass in progress.
    if (laying_) return;
    laying_ = true;
    ensureModel();
    const CGFloat w = bounds().size.width;
    if (tableHeaderView_) {
        tableHeaderView_->setFrame({0, 0, w, tableHeaderView_->frame().size.height});
    }
    // Measuring a row that comes on screen moves the rows below it, so rows
    // are measured one at a time from the top and the screen worked out again.
    // The content size is told once, when the rows have settled: observers
    // (a footer placing itself) need no size that is only on the way.
    bool measuredAny = false;
    auto ds = dataSource();
    auto d = delegate();
    // In index path order, as the sections and rows are walked.
    auto& wanted = wantedRows_;
    auto& gone = goneRows_;
    // Cells put on rows, in order: each goes to the back, as a fresh attach puts it.
    auto& placed = placedCells_;
    placed.clear();
    // Each round ends at the first row whose height turns out different, and the limit guarantees
    // an end even if heights never settle.
    for (int round = 0; round < 256; ++round) {
        const CGRect vis = bounds();
        const CGFloat top = vis.origin.y, bottom = vis.maxY();
        wanted.clear();
        for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
            const Section& sec = sections_[s];
            if (sec.rows.empty()) continue;
            const CGFloat rowsEnd = sec.rowTops.back() + sec.rows.back().height;
            // Sections wholly above or below the screen are passed over without looking at their
            // rows.
            if (rowsEnd <= top || sec.rowTops.front() >= bottom) continue;
            // Finds the first row that starts below the top edge; the one before it is the row the
            // edge cuts. With tops 0, 44, 88 and 132 and an edge at 100, the search stops at 132
            // and the row at 88 is first.
            auto first = std::upper_bound(sec.rowTops.begin(), sec.rowTops.end(), top);
            std::size_t r =
                first == sec.rowTops.begin() ? 0 : static_cast<std::size_t>(first - sec.rowTops.begin()) - 1;
            for (; r < sec.rows.size() && sec.rowTops[r] < bottom; ++r) {
                // A row without height counts as shown when its top lies on the screen and is
                // skipped when it lies above.
                if (sec.rows[r].height <= 0 && sec.rowTops[r] < top) continue;
                if (sec.rowTops[r] + sec.rows[r].height > top || sec.rows[r].height <= 0)
                    wanted.push_back({s, static_cast<int>(r)});
            }
        }
        gone.clear();
        // The binary search relies on `wanted` being sorted. The paths are gathered before
        // recycling, which changes `visible_`.
        for (const auto& [ip, cell] : visible_)
            if (!std::binary_search(wanted.begin(), wanted.end(), ip)) gone.push_back(ip);
        // Recycling comes before new cells are asked for, so the cells that just left can serve
        // the rows coming in.
        for (const auto& ip : gone) recycleCell(ip, d.get(), false);

        bool heightsChanged = false;
        for (const auto& ip : wanted) {
            if (visible_.count(ip)) continue;
            auto cell = makeCell(ip, ds.get());
            // A data source that dequeues after a reload may get a cell that never left the tree;
            // such a cell is taken over without being attached again.
            bool kept = cell->isSubviewOf(this) && takeKept(cell.get());
            // What attaching a kept cell would do: a stack view's size
            // follows its arranged views unannounced. Read before measuring,
            // so a kept cell measures in place as a new one would.
            if (kept && cell->ownsLayout()) LayoutEngine::refreshIntrinsicSizesOf(*cell);
            Row& row = sections_[ip.section].rows[ip.row];
            if (!row.measured) {
                // A cell that owns its layout solves alone wherever it is;
                // any other is measured out of the tree.
                if (kept && !cell->ownsLayout()) {
                    cell->removeFromSuperview();
                    kept = false;
                }
                const CGFloat h = measureCell(*cell);
                // An estimate that proves right moves nothing below it, so the round goes on.
                heightsChanged = h != row.height;
                row = {h, true};
            }
            if (spareVisible_.empty()) {
                visible_[ip] = cell;
            } else {
                auto entry = std::move(spareVisible_.back());
                spareVisible_.pop_back();
                entry.key() = ip;
                entry.mapped() = cell;
                // Asking for the cell runs outside code; should an entry for this row exist by
                // now, its cell is replaced.
                if (auto put = visible_.insert(std::move(entry)); !put.inserted) put.position->second = cell;
            }
            if (kept) {
                // Laid out again as a fresh attach would be; its place is set below.
                cell->setNeedsLayout();
            } else if (!cell->isSubviewOf(this)) {
                // Cells go in behind the other subviews, so headers and the section index stay on
                // top of them.
                insertSubview(cell, 0);
            }
            cell->setHidden(false);
            // A reused cell may carry another row's state, so it is set from `selected_` before
            // the delegate is told.
            cell->setSelected(selected_.count(ip) != 0);
            if (d) d->willDisplayCell(*this, *cell, ip);
            // Handed on rather than shared again: a reload places every row on screen.
            placed.push_back(std::move(cell));
            // The offsets below this row are stale now, so the rest of `wanted` may no longer be
            // on screen.
            if (heightsChanged) break;
        }
        if (!heightsChanged) break;
        placeRows();
        measuredAny = true;
    }
    sendToBackInTurn(*this, placed, reloadKept_);
    // The room stays; the cells are the rows' to hold.
    placed.clear();
    if (measuredAny) updateOffsets();
    // Made only for rows that draw a line.
    const auto separator = separatorStyle != UITableViewCellSeparatorStyle::singleLine ? nullptr
                           : separatorColor                                            ? separatorColor
                                                                                       : UIColor::hex(kSeparatorGrey);
    // All shown cells are placed, not just new ones, since a measured row may have moved those
    // beneath it.
    for (const auto& [ip, cell] : visible_) placeCell(ip, *cell, w, separator);
    placeHeadersAndFooters(bounds());
    placeSectionIndex();
    if (tableFooterView_) {
        const CGFloat h = tableFooterView_->frame().size.height;
        // The content height already includes the footer, so its top lies its own height above the
        // end.
        tableFooterView_->setFrame({0, contentSize().height - h, w, h});
    }
    // The buttons take their height from the cell, which may just have been resized.
    if (swipe_) placeSwipeButtons();
    laying_ = false;
}

// Sets a shown row's frame and line from the model. The path must be valid and the offsets
// current.
void UITableView::placeCell(const NSIndexPath& ip, UITableViewCell& cell, CGFloat width,
                            const std::shared_ptr<UIColor>& separator) {
    const Section& sec = sections_[ip.section];
    cell.setFrame({0, sec.rowTops[ip.row], width, sec.rows[ip.row].height});
    // A line under every row but the last of its section; a cell's own
    // inset wins over the table's.
    const bool last = ip.row + 1 == static_cast<int>(sec.rows.size());
    // A cell whose inset equals the default counts as having none of its own, so the table's inset
    // applies.
    const UIEdgeInsets inset = cell.separatorInset != kDefaultCellSeparatorInset ? cell.separatorInset : separatorInset;
    cell.setSeparator(separatorStyle == UITableViewCellSeparatorStyle::singleLine && !last, separator, inset);
}

// Places the section headers and footers that meet the visible rectangle and recycles the rest. It
// needs settled row heights, so it runs after the cells are placed.
void UITableView::placeHeadersAndFooters(const CGRect& vis) {
    auto d = delegate();
    const CGFloat w = vis.size.width;
    const bool pins = style_ == UITableViewStyle::plain;
    const CGFloat pinTop = vis.origin.y + adjustedContentInset().top;
    for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
        const Section& sec = sections_[s];
        CGFloat rowsHeight = 0;
        for (const auto& r : sec.rows) rowsHeight += r.height;
        const CGFloat footerTop = sec.top + sec.headerHeight + rowsHeight;
        // Header: in a plain table it stays at the top while its section shows.
        CGFloat hy = sec.top;
        // With a section top of 100, a header 28 high and a footer top of 568, a pin line at 300
        // holds the header at 300. At 560 the header stops at 568 - 28 = 540, pushed up by the
        // section's end, and at 50 it rests at 100.
        if (pins) hy = std::max(hy, std::min(pinTop, footerTop - sec.headerHeight));
        const CGRect headerRect{0, hy, w, sec.headerHeight};
        const CGRect footerRect{0, footerTop, w, sec.footerHeight};
        auto place = [&](std::map<int, std::shared_ptr<UIView>>& views, const CGRect& rect, bool header) {
            const bool shows = rect.size.height > 0 && rect.intersects(vis);
            if (!shows) {
                recycleSupplementary(views, s);
                return;
            }
            auto it = views.find(s);
            // The delegate is asked when the header or footer first comes into sight, and the view
            // is then kept until it leaves. With no view given, the room stays empty.
            if (it == views.end()) {
                auto view =
                    d ? (header ? d->viewForHeaderInSection(*this, s) : d->viewForFooterInSection(*this, s)) : nullptr;
                if (!view) return;
                it = views.emplace(s, view).first;
            }
            if (it->second->superview().get() != this) addSubview(it->second);
            // Headers ride above the rows that scroll under them.
            bringSubviewToFront(it->second);
            CGRect r = rect;
            // The padding is part of the header's room, not of the view: of a room 50 high with a
            // padding of 22, the view gets the lower 28.
            if (header && sectionHeaderTopPadding > 0) {
                r.origin.y += sectionHeaderTopPadding;
                r.size.height -= sectionHeaderTopPadding;
            }
            it->second->setFrame(r);
        };
        place(headers_, headerRect, true);
        place(footers_, footerRect, false);
    }
}

// Asks for the titles on each pass, so the index appears, changes or goes away with the data
// source's answer.
void UITableView::placeSectionIndex() {
    auto titles = sectionIndexTitles();
    if (titles.empty()) {
        if (indexView_) indexView_->removeFromSuperview();
        indexView_.reset();
        return;
    }
    if (!indexView_) {
        indexView_ = std::make_shared<TableSectionIndexView>(std::static_pointer_cast<UITableView>(shared_from_this()));
    }
    auto* index = static_cast<TableSectionIndexView*>(indexView_.get());
    index->setTitles(std::move(titles));
    index->setColor(sectionIndexColor);
    index->setBackgroundColor(sectionIndexBackgroundColor);
    if (indexView_->superview().get() != this) addSubview(indexView_);
    bringSubviewToFront(indexView_);
    // It stays put along the visible edge while the rows scroll under it.
    const CGRect b = bounds();
    const UIEdgeInsets in = adjustedContentInset();
    indexView_->setFrame({b.maxX() - kSectionIndexWidth, b.origin.y + in.top, kSectionIndexWidth,
                          std::max<CGFloat>(0, b.size.height - in.top - in.bottom)});
}

// --- Geometry ---

CGRect UITableView::rectForRowAtIndexPath(const NSIndexPath& ip) {
    ensureModel();
    if (!validIndexPath(ip)) return {};
    const Section& sec = sections_[ip.section];
    return {0, sec.rowTops[ip.row], bounds().size.width, sec.rows[ip.row].height};
}

CGRect UITableView::rectForHeaderInSection(int s) {
    ensureModel();
    if (s < 0 || s >= static_cast<int>(sections_.size())) return {};
    return {0, sections_[s].top, bounds().size.width, sections_[s].headerHeight};
}

CGRect UITableView::rectForFooterInSection(int s) {
    ensureModel();
    if (s < 0 || s >= static_cast<int>(sections_.size())) return {};
    const Section& sec = sections_[s];
    CGFloat y = sec.top + sec.headerHeight;
    for (const auto& r : sec.rows) y += r.height;
    return {0, y, bounds().size.width, sec.footerHeight};
}

// Runs from the header's top to the footer's bottom; a section out of range gives an empty
// rectangle, as both parts are empty.
CGRect UITableView::rectForSection(int s) {
    const CGRect h = rectForHeaderInSection(s), f = rectForFooterInSection(s);
    return {0, h.origin.y, h.size.width, f.maxY() - h.origin.y};
}

// Points on headers, footers or beside the table give nothing. Top edges belong to a row and
// bottom edges to the next: with tops 0, 44 and 88, y = 44 lies in row 1.
std::optional<NSIndexPath> UITableView::indexPathForRowAtPoint(CGPoint p) {
    ensureModel();
    if (p.x < 0 || p.x >= bounds().size.width) return std::nullopt;
    for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
        const Section& sec = sections_[s];
        if (sec.rows.empty()) continue;
        if (p.y < sec.rowTops.front() || p.y >= sec.rowTops.back() + sec.rows.back().height) continue;
        auto it = std::upper_bound(sec.rowTops.begin(), sec.rowTops.end(), p.y);
        return NSIndexPath{s, static_cast<int>(it - sec.rowTops.begin()) - 1};
    }
    return std::nullopt;
}

std::optional<NSIndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const {
    for (const auto& [ip, c] : visible_)
        if (c.get() == &cell) return ip;
    return std::nullopt;
}

// Looks among the shown rows only and gives null for others; it never asks the data source for a
// cell.
UITableViewCellPtr UITableView::cellForRowAtIndexPath(const NSIndexPath& ip) const {
    auto it = visible_.find(ip);
    return it == visible_.end() ? nullptr : it->second;
}

// The map is sorted, so the cells come from the top row down.
std::vector<UITableViewCellPtr> UITableView::visibleCells() const {
    std::vector<UITableViewCellPtr> out;
    out.reserve(visible_.size());
    for (const auto& [ip, c] : visible_) out.push_back(c);
    return out;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<NSIndexPath> out;
    out.reserve(visible_.size());
    for (const auto& [ip, c] : visible_) out.push_back(ip);
    return out;
}

std::shared_ptr<UIView> UITableView::headerViewForSection(int section) const {
    auto it = headers_.find(section);
    return it == headers_.end() ? nullptr : it->second;
}

std::shared_ptr<UIView> UITableView::footerViewForSection(int section) const {
    auto it = footers_.find(section);
    return it == footers_.end() ? nullptr : it->second;
}

// --- Scrolling to rows ---

std::optional<CGPoint> UITableView::offsetForRow(const NSIndexPath& ip, UITableViewScrollPosition position) {
    if (!validIndexPath(ip)) return std::nullopt;
    const CGRect row = rectForRowAtIndexPath(ip);
    const CGRect b = bounds();
    const UIEdgeInsets in = adjustedContentInset();
    // A plain table's pinned header covers the top of its section.
    const CGFloat cover = style_ == UITableViewStyle::plain ? sections_[ip.section].headerHeight : 0;
    const CGFloat visibleHeight = b.size.height - in.top - in.bottom;
    CGFloat y = b.origin.y;
    switch (position) {
        case UITableViewScrollPosition::top:
            y = row.origin.y - in.top - cover;
            break;
        case UITableViewScrollPosition::middle:
            // Puts the row's middle at the middle of the uncovered area: a row 44 high at y 880 in
            // a table 600 high without insets gives 902 - 300 = 602.
            y = row.origin.y + row.size.height / 2 - in.top - visibleHeight / 2;
            break;
        case UITableViewScrollPosition::bottom:
            y = row.maxY() + in.bottom - b.size.height;
            break;
        case UITableViewScrollPosition::none:
            // Scrolls as little as possible, and a row already in full view leaves the offset as
            // it is.
            if (row.origin.y - cover < b.origin.y + in.top) {
                y = row.origin.y - in.top - cover;
            } else if (row.maxY() > b.maxY() - in.bottom) {
                y = row.maxY() + in.bottom - b.size.height;
            }
            break;
    }
    const CGPoint lo = minimumContentOffset(), hi = maximumContentOffset();
    // The limits win over the position asked for, so the last rows cannot be brought to the top
    // when too little content follows them.
    return CGPoint{b.origin.x, std::clamp(y, lo.y, hi.y)};
}

void UITableView::scrollToRowAtIndexPath(const NSIndexPath& ip, UITableViewScrollPosition position, bool animated) {
    ensureModel();
    // A row that does not exist is ignored rather than fatal.
    if (!validIndexPath(ip)) return;
    const CGPoint start = contentOffset();
    std::optional<CGPoint> target;
    // Estimated rows change height as they show; settle on where the row really is.
    for (int round = 0; round < 4; ++round) {
        // Each jump lays out the rows around the target, and measuring them may move the target,
        // so it is worked out again until the offset already matches or four rounds have passed.
        target = offsetForRow(ip, position);
        if (!target || *target == contentOffset()) break;
        UIScrollView::setContentOffset(*target);
    }
    if (!target) return;
    if (animated && *target != start) {
        // The rounds above jumped without animation to find the final place; the view goes back to
        // its start so that one animation covers the whole way.
        UIScrollView::setContentOffset(start);
        UIScrollView::setContentOffset(*target, true);
    }
}

// --- Section index ---

std::vector<std::string> UITableView::sectionIndexTitles() {
    auto ds = dataSource();
    return ds ? ds->sectionIndexTitlesForTableView(*this) : std::vector<std::string>{};
}

void UITableView::selectSectionIndexTitle(int index) {
    auto ds = dataSource();
    const auto titles = sectionIndexTitles();
    if (!ds || index < 0 || index >= static_cast<int>(titles.size())) return;
    // The data source decides which section a title stands for, so titles and sections need not
    // match one to one.
    const int s = ds->sectionForSectionIndexTitle(*this, titles[index], index);
    ensureModel();
    if (s < 0 || s >= static_cast<int>(sections_.size())) return;
    const CGPoint lo = minimumContentOffset(), hi = maximumContentOffset();
    // Puts the section's top just under the top inset, or as near as the scroll limits allow.
    const CGFloat y = std::clamp(sections_[s].top - adjustedContentInset().top, lo.y, hi.y);
    UIScrollView::setContentOffset({contentOffset().x, y});
}

// --- Selection ---

std::optional<NSIndexPath> UITableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    // With several rows selected this is the topmost, as the set is sorted.
    return *selected_.begin();
}

std::vector<NSIndexPath> UITableView::indexPathsForSelectedRows() const {
    return {selected_.begin(), selected_.end()};
}

// Selects a row from code, without telling the delegate. A null path clears the selection, also
// when several rows may be selected.
void UITableView::selectRowAtIndexPath(const std::optional<NSIndexPath>& ip, bool animated,
                                       UITableViewScrollPosition position) {
    ensureModel();
    if (!allowsMultipleSelection || !ip) {
        // Loops over a copy, because deselecting erases from `selected_`.
        for (const auto& old : std::set<NSIndexPath>(selected_))
            if (!ip || old != *ip) deselectRowAtIndexPath(old, animated);
    }
    if (!ip || !validIndexPath(*ip)) return;
    selected_.insert(*ip);
    if (auto cell = cellForRowAtIndexPath(*ip)) cell->setSelected(true, animated);
    if (position != UITableViewScrollPosition::none) scrollToRowAtIndexPath(*ip, position, animated);
}

// A row off screen just leaves the set; its next cell gets the right state in layoutVisible.
void UITableView::deselectRowAtIndexPath(const NSIndexPath& ip, bool animated) {
    selected_.erase(ip);
    if (auto cell = cellForRowAtIndexPath(ip)) cell->setSelected(false, animated);
}

// Handles a tap in a fixed order: an open swipe takes it first, then an enabled control under the
// finger, then the row. Unlike the calls from code, this path asks the delegate for permission and
// reports the outcome.
void UITableView::handleTap(UITapGestureRecognizer& tap) {
    const CGPoint p = tap.locationInView(this);
    if (swipe_) {
        for (std::size_t i = 0; i < swipe_->buttons.size(); ++i) {
            const auto& button = swipe_->buttons[i];
            if (button->pointInside(button->convertPointFromView(p, this))) {
                runSwipeAction(i);
                return;
            }
        }
        // A tap elsewhere only closes the open row.
        closeSwipeActions();
        return;
    }
    if (!allowsSelection) return;
    // A tap that a control in the row takes (a star, a switch) is the
    // control's: the row is not selected by it.
    if (auto hit = hitTest(p, nullptr)) {
        // Climbs from the view that was hit up to the table. A disabled control does not stop the
        // climb, so tapping one still selects its row.
        for (const UIView* v = hit.get(); v && v != this; v = v->superview().get()) {
            if (const auto* control = dynamic_cast<const UIControl*>(v); control && control->isEnabled()) return;
        }
    }
    auto ip = indexPathForRowAtPoint(p);
    if (!ip) return;
    auto d = delegate();
    if (d && !d->shouldHighlightRowAtIndexPath(*this, *ip)) return;
    // With multiple selection a second tap on a selected row turns it off.
    if (allowsMultipleSelection && selected_.count(*ip)) {
        deselectRowAtIndexPath(*ip, false);
        if (d) d->didDeselectRowAtIndexPath(*this, *ip);
        return;
    }
    // The delegate may refuse with no path or send the selection to another row, so the answer is
    // checked against the model before use.
    std::optional<NSIndexPath> target = d ? d->willSelectRowAtIndexPath(*this, *ip) : ip;
    if (!target || !validIndexPath(*target)) return;
    if (!allowsMultipleSelection) {
        // The other rows are let go and reported one by one before the new row is added. The row
        // tapped again keeps its selection and is reported once more below.
        for (const auto& old : std::set<NSIndexPath>(selected_)) {
            if (old == *target) continue;
            deselectRowAtIndexPath(old, false);
            if (d) d->didDeselectRowAtIndexPath(*this, old);
        }
    }
    selected_.insert(*target);
    if (auto cell = cellForRowAtIndexPath(*target)) cell->setSelected(true);
    if (d) d->didSelectRowAtIndexPath(*this, *target);
}

// --- Swipe actions ---

std::vector<std::shared_ptr<UIView>> UITableView::swipeActionViews() const {
    return swipe_ ? swipe_->buttons : std::vector<std::shared_ptr<UIView>>{};
}

// Decides whether a pan opens or moves a row's actions and returns true only if it does. A pan
// that is not clearly sideways closes any open row.
bool UITableView::panBegan(UIPanGestureRecognizer& pan) {
    const CGPoint t = pan.translationInView(nullptr);
    if (std::abs(t.x) <= std::abs(t.y)) {
        closeSwipeActions();
        return false;
    }
    const CGPoint here = pan.locationInView(this);
    // Taking the translation away gives the point where the finger first went down: at x 180 after
    // moving -12, the touch began at 192. The row there is meant, even if the finger has drifted
    // to its neighbour.
    auto ip = indexPathForRowAtPoint({here.x - t.x, here.y - t.y});
    if (!ip || !visible_.count(*ip)) return false;
    if (swipe_ && swipe_->indexPath == *ip) {
        // Dragging an open row moves it on from where it is.
        swipeStart_ = swipe_->offset;
        return true;
    }
    closeSwipeActions();
    // A movement to the left asks for the trailing actions, one to the right for the leading ones.
    const bool trailing = t.x < 0;
    auto d = delegate();
    if (!d) return false;
    auto config = trailing ? d->trailingSwipeActionsConfigurationForRowAtIndexPath(*this, *ip)
                           : d->leadingSwipeActionsConfigurationForRowAtIndexPath(*this, *ip);
    if (!config || config->actions.empty()) return false;
    Swipe swipe;
    swipe.indexPath = *ip;
    swipe.config = config;
    swipe.trailing = trailing;
    auto cell = visible_[*ip];
    for (const auto& action : config->actions) {
        auto button = UIView::create();
        auto color = action->backgroundColor;
        if (!color)
            color = action->style == UIContextualAction::Style::destructive ? UIColor::hex(0xFF3B30)
                                                                            : UIColor::hex(0xC7C7CC);
        button->setBackgroundColor(color);
        button->setClipsToBounds(true);
        // The title, centred in the button's full width, clipped while the button opens.
        auto title = UILabel::create();
        title->setText(action->title);
        title->setTextColor(UIColor::whiteColor());
        title->setFont(UIFont::systemFontOfSize(15, UIFontWeight::medium));
        title->setTextAlignment(NSTextAlignment::center);
        title->setUserInteractionEnabled(false);
        button->addSubview(title);
        // Buttons lie at the back of the cell and are uncovered as its content shifts. Their order
        // in `buttons` matches the actions, so one index serves both.
        cell->insertSubview(button, 0);
        swipe.buttons.push_back(button);
    }
    swipe_ = std::move(swipe);
    swipeStart_ = 0;
    return true;
}

void UITableView::panChanged(UIPanGestureRecognizer& pan) {
    if (!swipe_) return;
    const CGFloat dx = pan.translationInView(nullptr).x;
    // The offset is counted as positive in the opening direction for both sides. For a trailing
    // row open at 148, dx = -20 gives 168 and dx = 20 gives 128.
    setSwipeOffset(swipeStart_ + (swipe_->trailing ? -dx : dx));
}

void UITableView::panEnded(UIPanGestureRecognizer& /*pan*/) {
    if (!swipe_) return;
    // With two buttons the open width is 2 x 74 = 148. In a table 320 wide, letting go beyond 192
    // runs the first action if the configuration allows it, beyond 74 snaps open to 148, and at 74
    // or less closes. The full swipe is tested first, since such an offset would pass the second
    // test as well.
    const CGFloat full = static_cast<CGFloat>(swipe_->buttons.size()) * kSwipeButtonWidth;
    const CGFloat width = bounds().size.width;
    if (swipe_->config->performsFirstActionWithFullSwipe && swipe_->offset > width * kFullSwipeShare) {
        runSwipeAction(0);
    } else if (swipe_->offset > full / 2) {
        swipe_->open = true;
        setSwipeOffset(full);
    } else {
        closeSwipeActions();
    }
}

void UITableView::setSwipeOffset(CGFloat offset) {
    if (!swipe_) return;
    // Dragging past the closed position stops at zero, so a row cannot swing over to the other
    // side's actions.
    swipe_->offset = std::clamp(offset, CGFloat(0), bounds().size.width);
    auto it = visible_.find(swipe_->indexPath);
    if (it == visible_.end()) return;
    // The cell takes a signed offset, positive for trailing actions and negative for leading ones.
    // Laying it out at once keeps its content in step with the buttons.
    it->second->swipeOffset_ = swipe_->trailing ? swipe_->offset : -swipe_->offset;
    it->second->setNeedsLayout();
    it->second->layoutIfNeeded();
    placeSwipeButtons();
}

// Shares the uncovered width equally among the buttons. The caller makes sure that a swipe exists;
// if its row is off screen, nothing is placed.
void UITableView::placeSwipeButtons() {
    auto it = visible_.find(swipe_->indexPath);
    if (it == visible_.end()) return;
    const CGRect b = it->second->bounds();
    const CGFloat o = swipe_->offset;
    const CGFloat each = swipe_->buttons.empty() ? 0 : o / static_cast<CGFloat>(swipe_->buttons.size());
    for (std::size_t i = 0; i < swipe_->buttons.size(); ++i) {
        // The first action sits nearest the edge the row was swiped from.
        const CGFloat x =
            swipe_->trailing ? b.size.width - each * static_cast<CGFloat>(i + 1) : each * static_cast<CGFloat>(i);
        swipe_->buttons[i]->setFrame({x, 0, each, b.size.height});
        // The title keeps the width of a fully open button, centred in what shows.
        if (!swipe_->buttons[i]->subviews().empty()) {
            // At a button width of 30 the title is 74 wide and starts at (30 - 74) / 2 = -22, so
            // its middle stays visible. Past 74 it grows with the button.
            const CGFloat tw = std::max(each, kSwipeButtonWidth);
            swipe_->buttons[i]->subviews().front()->setFrame({(each - tw) / 2, 0, tw, b.size.height});
        }
    }
}

void UITableView::runSwipeAction(std::size_t index) {
    if (!swipe_ || index >= swipe_->config->actions.size()) return;
    // Held in local pointers, since the handler may close the swipe and release the configuration
    // and the buttons while it runs.
    auto action = swipe_->config->actions[index];
    auto button = swipe_->buttons[index];
    if (!action->handler) {
        closeSwipeActions();
        return;
    }
    std::weak_ptr<UIView> weak = weak_from_this();
    const NSIndexPath ip = swipe_->indexPath;
    // The handler reports back when it is done, perhaps much later. By then the table may be gone
    // or another row open, so the weak pointer and the index path are checked before closing.
    action->handler(*action, *button, [weak, ip](bool) {
        auto table = std::static_pointer_cast<UITableView>(weak.lock());
        if (table && table->swipe_ && table->swipe_->indexPath == ip) table->closeSwipeActions();
    });
}

// Puts the row back and removes its buttons; with no swipe open it does nothing, so callers need
// not check. If the row has already left `visible_`, the cell is not touched here and recycleCell
// resets it.
void UITableView::closeSwipeActions() {
    if (!swipe_) return;
    auto it = visible_.find(swipe_->indexPath);
    if (it != visible_.end()) {
        it->second->swipeOffset_ = 0;
        it->second->setNeedsLayout();
        it->second->layoutIfNeeded();
    }
    for (const auto& button : swipe_->buttons) button->removeFromSuperview();
    swipe_.reset();
}

}  // namespace platform
