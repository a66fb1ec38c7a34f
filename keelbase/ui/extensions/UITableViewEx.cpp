/*
 * Applies shared settings to tables, cells and scroll views, and scrolls a table to either end;
 * the functions are independent and work only on what is passed in.
 */
#include "keelbase/ui/extensions/UITableViewEx.hpp"

#include "platform/graphics/UIColor.hpp"

namespace Keelbase {

void adjustBehaviorDisable(platform::UIScrollView& scrollView) {
    scrollView.contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
}

void extRegistCell(platform::UITableView& tableView, const std::vector<platform::UITableView::CellFactory>& cells,
                   const std::vector<std::string>& identifiers) {
    // A shorter identifier list is a caller's slip; pairing stops where it ends.
    for (std::size_t i = 0; i < cells.size() && i < identifiers.size(); ++i) {
        tableView.registerCell(identifiers[i], cells[i]);
    }
}

void extSetCell(platform::UITableViewCell& cell, std::shared_ptr<platform::UIColor> color,
                platform::UITableViewCellSelectionStyle selStyle) {
    cell.setBackgroundColor(color);
    // The content view lies over the cell's own background, so both take the colour; the pointer
    // is copied first and moved on its last use.
    cell.contentView()->setBackgroundColor(std::move(color));
    cell.selectionStyle = selStyle;
}

void scroll(platform::UITableView& tableView, scrollsTo to, bool animated) {
    const int sections = tableView.numberOfSections();
    if (sections == 0) return;
    const int rows = tableView.numberOfRowsInSection(sections - 1);
    // An empty last section would make rows - 1 negative. With 3 sections and 5 rows in the last,
    // the bottom target is row 4 of section 2.
    if (rows < 1) return;
    if (to == scrollsTo::bottom) {
        tableView.scrollToRowAtIndexPath(platform::NSIndexPath::indexPathForRow(rows - 1, sections - 1),
                                         platform::UITableViewScrollPosition::bottom, animated);
    } else {
        tableView.scrollToRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0),
                                         platform::UITableViewScrollPosition::top, animated);
    }
}

void configurePlainListTable(platform::UITableView& tableView) {
    // A zero estimate turns estimation off, so the table asks for real heights up front and its
    // content size does not shift while scrolling.
    tableView.estimatedRowHeight = 0;
    tableView.estimatedSectionHeaderHeight = 0;
    tableView.estimatedSectionFooterHeight = 0;
    tableView.setBackgroundColor(platform::UIColor::clearColor());
    tableView.separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView.registerClass<platform::UITableViewCell>("UITableViewCell");
}

}  // namespace Keelbase
