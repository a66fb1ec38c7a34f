#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/NSIndexPath.hpp"
#include "platform/ui/UIReusePool.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace platform {

class UIColor;
class UITableView;
class UITapGestureRecognizer;

enum class UITableViewStyle { plain, grouped, insetGrouped };
enum class UITableViewScrollPosition { none, top, middle, bottom };
enum class UITableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic };
enum class UITableViewCellSeparatorStyle { none, singleLine };

// A row or header height that the table works out from the content's constraints.
inline constexpr CGFloat UITableViewAutomaticDimension = -1;

// One button revealed by swiping a row.
class UIContextualAction {
public:
    enum class Style { normal, destructive };
    // The handler calls `completion(true)` when the action is done, which closes the row.
    using Handler = std::function<void(UIContextualAction&, UIView& sourceView, std::function<void(bool)> completion)>;

    static std::shared_ptr<UIContextualAction> create(Style style, std::string title, Handler handler);
    UIContextualAction(Style style, std::string title, Handler handler)
        : style(style), title(std::move(title)), handler(std::move(handler)) {}

    Style style;
    std::string title;
    Handler handler;
    std::shared_ptr<UIColor> backgroundColor;
};

class UISwipeActionsConfiguration {
public:
    static std::shared_ptr<UISwipeActionsConfiguration> create(
        std::vector<std::shared_ptr<UIContextualAction>> actions);
    explicit UISwipeActionsConfiguration(std::vector<std::shared_ptr<UIContextualAction>> actions)
        : actions(std::move(actions)) {}

    std::vector<std::shared_ptr<UIContextualAction>> actions;
    bool performsFirstActionWithFullSwipe = true;
};

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(UITableView&) { return 1; }
    virtual int numberOfRowsInSection(UITableView&, int section) = 0;
    virtual UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) = 0;
    virtual std::vector<std::string> sectionIndexTitlesForTableView(UITableView&) { return {}; }
    virtual int sectionForSectionIndexTitle(UITableView&, const std::string& /*title*/, int index) { return index; }
};

// Heights left unanswered (nullopt) fall back to the table's own settings.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    // Defined once, beside the table, which asks them of every row: a
    // delegate that keeps them is then answered without a call.
    virtual std::optional<CGFloat> heightForRowAtIndexPath(UITableView&, const NSIndexPath&);
    virtual std::optional<CGFloat> estimatedHeightForRowAtIndexPath(UITableView&, const NSIndexPath&);
    virtual std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) { return std::nullopt; }
    virtual std::optional<CGFloat> heightForFooterInSection(UITableView&, int) { return std::nullopt; }
    virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) { return nullptr; }
    virtual std::shared_ptr<UIView> viewForFooterInSection(UITableView&, int) { return nullptr; }
    virtual void willDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath&) {}
    virtual void didEndDisplayingCell(UITableView&, UITableViewCell&, const NSIndexPath&) {}
    virtual bool shouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&) { return true; }
    // Another index path selects that row instead; nullopt selects nothing.
    virtual std::optional<NSIndexPath> willSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
        return indexPath;
    }
    virtual void didSelectRowAtIndexPath(UITableView&, const NSIndexPath&) {}
    virtual void didDeselectRowAtIndexPath(UITableView&, const NSIndexPath&) {}
    virtual std::shared_ptr<UISwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAtIndexPath(
        UITableView&, const NSIndexPath&) {
        return nullptr;
    }
    virtual std::shared_ptr<UISwipeActionsConfiguration> leadingSwipeActionsConfigurationForRowAtIndexPath(
        UITableView&, const NSIndexPath&) {
        return nullptr;
    }
};

// A vertical list of sections of rows. Only rows on screen have cells:
// cells that scroll away go to a queue per reuse identifier and come back
// through `dequeueReusableCell`. Rows are a fixed height, the delegate's,
// or measured from their content's constraints (`UITableViewAutomaticDimension`);
// with an estimate, rows are measured only as they show.
class UITableView : public UIScrollView {
public:
    static std::shared_ptr<UITableView> create(const CGRect& frame = CGRect{},
                                               UITableViewStyle style = UITableViewStyle::plain);
    explicit UITableView(const CGRect& frame = CGRect{}, UITableViewStyle style = UITableViewStyle::plain);
    ~UITableView() override;

    UITableViewStyle style() const { return style_; }

    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource);
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UITableViewDelegate> delegate);

    // --- Registration and reuse ---
    using CellFactory = std::function<UITableViewCellPtr(const std::string& identifier)>;
    using HeaderFooterFactory = std::function<std::shared_ptr<UITableViewHeaderFooterView>(const std::string&)>;
    void registerCell(const std::string& identifier, CellFactory factory);
    template <typename Cell>
    void registerClass(const std::string& identifier) {
        registerCell(identifier, [](const std::string& id) -> UITableViewCellPtr {
            return std::make_shared<Cell>(UITableViewCellStyle::defaultStyle, id);
        });
    }
    void registerHeaderFooterView(const std::string& identifier, HeaderFooterFactory factory);
    template <typename View>
    void registerHeaderFooterClass(const std::string& identifier) {
        registerHeaderFooterView(identifier, [](const std::string& id) { return std::make_shared<View>(id); });
    }
    // A queued cell, or null when none waits (a new one is made only for registered identifiers).
    UITableViewCellPtr dequeueReusableCell(std::string_view identifier);
    // A queued or new cell; null only when nothing is registered under the identifier.
    UITableViewCellPtr dequeueReusableCell(std::string_view identifier, const NSIndexPath& indexPath);
    std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& identifier);

    // --- Appearance ---
    CGFloat rowHeight = 44;
    CGFloat estimatedRowHeight = 0;  // 0: no estimate, rows are measured up front
    CGFloat sectionHeaderHeight = UITableViewAutomaticDimension;
    CGFloat sectionFooterHeight = UITableViewAutomaticDimension;
    CGFloat estimatedSectionHeaderHeight = 0;
    CGFloat estimatedSectionFooterHeight = 0;
    CGFloat sectionHeaderTopPadding = 0;
    UITableViewCellSeparatorStyle separatorStyle = UITableViewCellSeparatorStyle::singleLine;
    std::shared_ptr<UIColor> separatorColor;
    UIEdgeInsets separatorInset{0, 15, 0, 0};
    std::shared_ptr<UIColor> sectionIndexColor;
    std::shared_ptr<UIColor> sectionIndexBackgroundColor;
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;

    std::shared_ptr<UIView> tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<UIView> view);
    std::shared_ptr<UIView> tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<UIView> view);

    // --- Data ---
    void reloadData();
    void reloadSections(const std::set<int>& sections,
                        UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
    void reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
    int numberOfSections();
    int numberOfRowsInSection(int section);
    // Rows the data source has just added or removed, at their new (inserted)
    // or old (deleted) index paths: the rows below move to their new places,
    // the new ones come in and the old ones go out with `animation`. A count
    // that does not add up with what the data source now says reloads instead.
    void insertRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
    void deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
    // A row the data source has just moved: the rows between shift by one.
    void moveRowAtIndexPath(const NSIndexPath& from, const NSIndexPath& to);
    // The data source has just reordered a section: its old row i is now row
    // `newRowOfOld[i]`. Rows keep their heights, and cells on screen move with
    // their rows as they are bound, so the data source is asked for none.
    // Anything but a reordering of the rows the data source now counts reloads.
    void moveRowsInSection(int section, const std::vector<int>& newRowOfOld);
    static constexpr double kRowAnimationDuration = 0.3;

    // --- Geometry and cells ---
    CGRect rectForRowAtIndexPath(const NSIndexPath& indexPath);
    CGRect rectForHeaderInSection(int section);
    CGRect rectForFooterInSection(int section);
    CGRect rectForSection(int section);
    std::optional<NSIndexPath> indexPathForRowAtPoint(CGPoint point);
    std::optional<NSIndexPath> indexPathForCell(const UITableViewCell& cell) const;
    // The cell of a row on screen; null for rows off screen.
    UITableViewCellPtr cellForRowAtIndexPath(const NSIndexPath& indexPath) const;
    std::vector<UITableViewCellPtr> visibleCells() const;
    std::vector<NSIndexPath> indexPathsForVisibleRows() const;
    std::shared_ptr<UIView> headerViewForSection(int section) const;
    std::shared_ptr<UIView> footerViewForSection(int section) const;

    void scrollToRowAtIndexPath(const NSIndexPath& indexPath, UITableViewScrollPosition position, bool animated);

    // --- Section index ---
    std::vector<std::string> sectionIndexTitles();
    // What a touch on the index's entry does: scroll that section to the top.
    void selectSectionIndexTitle(int index);
    // The index bar along the right edge while the data source gives titles; null otherwise.
    std::shared_ptr<UIView> sectionIndexView() const { return indexView_; }
    static constexpr CGFloat kSectionIndexWidth = 16;

    // --- Selection ---
    std::optional<NSIndexPath> indexPathForSelectedRow() const;
    std::vector<NSIndexPath> indexPathsForSelectedRows() const;
    // Programmatic selection tells the delegate nothing, as on the platform.
    void selectRowAtIndexPath(const std::optional<NSIndexPath>& indexPath, bool animated,
                              UITableViewScrollPosition position);
    void deselectRowAtIndexPath(const NSIndexPath& indexPath, bool animated);

    // --- Swipe actions ---
    // The row whose actions show, if any.
    std::optional<NSIndexPath> swipedRow() const { return swipe_ ? std::optional(swipe_->indexPath) : std::nullopt; }
    // The buttons of the open row, in the order of their actions.
    std::vector<std::shared_ptr<UIView>> swipeActionViews() const;
    void closeSwipeActions();

    void layoutSubviews() override;
    void didMoveToSuperview() override;
    // How many cells the registered factories made (reuse makes it stay near a screenful).
    std::size_t createdCellCount() const { return cellPool_.createdCount(); }

protected:
    void contentOffsetDidChange() override;
    bool panBegan(UIPanGestureRecognizer&) override;
    void panChanged(UIPanGestureRecognizer&) override;
    void panEnded(UIPanGestureRecognizer&) override;

private:
    struct Row {
        CGFloat height = 0;
        bool measured = false;  // false: still the estimate
    };
    struct Section {
        CGFloat headerHeight = 0, footerHeight = 0;
        CGFloat top = 0;  // where the header starts
        std::vector<Row> rows;
        std::vector<CGFloat> rowTops;  // filled by `updateOffsets`
    };
    struct Swipe {
        NSIndexPath indexPath;
        std::shared_ptr<UISwipeActionsConfiguration> config;
        std::vector<std::shared_ptr<UIView>> buttons;
        bool trailing = true;
        CGFloat offset = 0;  // how far the content is moved, towards the revealed side
        bool open = false;
    };

    void handleTap(UITapGestureRecognizer& tap);
    void ensureModel();
    void buildSection(int s);
    CGFloat headerHeightFor(int s);
    CGFloat footerHeightFor(int s);
    std::shared_ptr<UIView> supplementaryToMeasure(int s, bool header);
    // The delegate and data source are locked once by the caller, for a whole section or reload.
    Row rowFor(const NSIndexPath& ip, bool measureNow, UITableViewDelegate* d, UITableViewDataSource* ds);
    CGFloat measureCell(UITableViewCell& cell) const;
    // Row tops from the heights, and the content size they make.
    void updateOffsets();
    CGFloat placeRows();
    bool validIndexPath(const NSIndexPath& ip) const;
    void layoutVisible();
    // A cell on screen at its row's place, with the line under it.
    void placeCell(const NSIndexPath& ip, UITableViewCell& cell, CGFloat width, const std::shared_ptr<UIColor>& separator);
    UITableViewCellPtr makeCell(const NSIndexPath& ip, UITableViewDataSource* ds);
    void recycleCell(const NSIndexPath& ip);
    // `keepAttached`: the cell stays in the view tree, in `reloadKept_`, for a reload to bind again.
    void recycleCell(const NSIndexPath& ip, UITableViewDelegate* d, bool keepAttached);
    void recycleAll(bool keepAttached = false);
    // Takes a cell kept attached by a reload off the kept list; false when it is not there.
    bool takeKept(const UITableViewCell* cell);
    // Cells kept attached by a reload that no row took leave the view tree.
    void detachUnshownKept();
    void placeHeadersAndFooters(const CGRect& visible);
    void recycleSupplementary(std::map<int, std::shared_ptr<UIView>>& views, int section);
    void placeSwipeButtons();
    void placeSectionIndex();
    void updateRows(const std::vector<NSIndexPath>& deleted, const std::vector<NSIndexPath>& inserted,
                    UITableViewRowAnimation animation);
    void setSwipeOffset(CGFloat offset);
    void runSwipeAction(std::size_t index);
    std::optional<CGPoint> offsetForRow(const NSIndexPath& ip, UITableViewScrollPosition position);

    UITableViewStyle style_;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    UIReusePool<UITableViewCell> cellPool_;
    UIReusePool<UITableViewHeaderFooterView> headerFooterPool_;
    std::shared_ptr<UIView> tableHeaderView_, tableFooterView_;

    bool modelValid_ = false;
    std::vector<Section> sections_;
    std::map<NSIndexPath, UITableViewCellPtr> visible_;
    // Entries of `visible_` a recycled row gave back, empty, for the next row
    // shown: a reload lets go of every row on screen and shows them again.
    std::vector<std::map<NSIndexPath, UITableViewCellPtr>::node_type> spareVisible_;
    // Cells a reload took off their rows but left in the view tree: most are
    // bound again to a row on screen, which spares a detach and an attach.
    std::vector<UITableViewCellPtr> reloadKept_;
    // Room that `layoutVisible` and `detachUnshownKept` fill anew on each
    // call: a table lays out on every scroll step and reload.
    std::vector<NSIndexPath> wantedRows_, goneRows_;
    std::vector<UITableViewCellPtr> placedCells_, leavingKept_;
    std::map<int, std::shared_ptr<UIView>> headers_, footers_;
    std::set<NSIndexPath> selected_;
    std::optional<Swipe> swipe_;
    std::shared_ptr<UITapGestureRecognizer> tap_;
    bool laying_ = false;
    CGFloat modelWidth_ = -1;  // the width rows were measured at
    CGFloat swipeStart_ = 0;
    std::shared_ptr<UIView> indexView_;
};

using UITableViewPtr = std::shared_ptr<UITableView>;

}  // namespace platform
