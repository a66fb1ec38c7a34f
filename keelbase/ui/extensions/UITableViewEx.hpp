#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace Keelbase {

// The two ends of a table.
enum class scrollsTo { top, bottom };

// No safe-area insets are added to the scroll view's content.
void adjustBehaviorDisable(platform::UIScrollView& scrollView);

// The plain list of the base list views: no height estimates, clear, no
// separators, the plain cell registered as "UITableViewCell".
void configurePlainListTable(platform::UITableView& tableView);

namespace detail {
// The value as the role's type when it takes that role, else nothing.
template <typename Role, typename T>
std::shared_ptr<Role> asRole(const std::shared_ptr<T>& value) {
    if constexpr (std::is_base_of_v<Role, T>) {
        return value;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return std::dynamic_pointer_cast<Role>(value);
    } else {
        return nullptr;
    }
}
}  // namespace detail

// Sets up a table in a fixed order: delegate (none when the first value is
// not a table delegate, clearing an earlier one), data source (likewise),
// background colour, separator style.
template <typename Delegate, typename DataSource>
void extSetTableView(platform::UITableView& tableView, const std::shared_ptr<Delegate>& delegate,
                     const std::shared_ptr<DataSource>& dataSource, std::shared_ptr<platform::UIColor> backgroundColor,
                     platform::UITableViewCellSeparatorStyle separatorStyle) {
    tableView.setDelegate(detail::asRole<platform::UITableViewDelegate>(delegate));
    tableView.setDataSource(detail::asRole<platform::UITableViewDataSource>(dataSource));
    tableView.setBackgroundColor(std::move(backgroundColor));
    tableView.separatorStyle = separatorStyle;
}

// Registers the i-th cell factory under the i-th identifier; identifiers
// beyond the factories are ignored, and a missing identifier stops the pairing.
void extRegistCell(platform::UITableView& tableView, const std::vector<platform::UITableView::CellFactory>& cells,
                   const std::vector<std::string>& identifiers);
// A cell type as a factory for `extRegistCell`.
template <typename Cell>
platform::UITableView::CellFactory cellClass() {
    return [](const std::string& identifier) -> platform::UITableViewCellPtr {
        return std::make_shared<Cell>(platform::UITableViewCellStyle::defaultStyle, identifier);
    };
}

// The cell and its content view in one colour, then the selection style.
void extSetCell(platform::UITableViewCell& cell, std::shared_ptr<platform::UIColor> color,
                platform::UITableViewCellSelectionStyle selStyle);

// Scrolls to the first row (top) or the last row of the last section
// (bottom); nothing when there are no sections or the last one is empty.
void scroll(platform::UITableView& tableView, scrollsTo to, bool animated);

}  // namespace Keelbase
