#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"

// Table set-up shared by the framework's lists.
namespace Swap {

// Registers each cell class under the identifier at its place; identifiers
// beyond the classes are left alone, a class without an identifier is not
// registered.
template <typename... Cells>
void ext_RegistCell(platform::UITableView& table, const std::vector<std::string>& identifiers) {
    std::size_t i = 0;
    const auto one = [&]<typename Cell>() {
        if (i < identifiers.size()) table.registerClass<Cell>(identifiers[i]);
        ++i;
    };
    (one.template operator()<Cells>(), ...);
}

// The delegate and data source when they are a table's (none otherwise), the
// background colour and the separator style.
template <typename Delegate, typename Source>
void ext_SetTableView(platform::UITableView& table, const std::shared_ptr<Delegate>& delegate,
                      const std::shared_ptr<Source>& dataSource, std::shared_ptr<platform::UIColor> color,
                      platform::UITableViewCellSeparatorStyle style) {
    table.setDelegate(std::dynamic_pointer_cast<platform::UITableViewDelegate>(delegate));
    table.setDataSource(std::dynamic_pointer_cast<platform::UITableViewDataSource>(dataSource));
    table.setBackgroundColor(std::move(color));
    table.separatorStyle = style;
}

}  // namespace Swap
