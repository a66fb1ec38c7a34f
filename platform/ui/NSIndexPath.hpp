#pragma once

#include <compare>

namespace platform {

// A row (or item) in a section of a list.
struct NSIndexPath {
    int section = 0;
    int row = 0;

    static NSIndexPath indexPathForRow(int row, int section) { return {section, row}; }
    static NSIndexPath indexPathForItem(int item, int section) { return {section, item}; }
    int item() const { return row; }

    auto operator<=>(const NSIndexPath&) const = default;
};

}  // namespace platform
