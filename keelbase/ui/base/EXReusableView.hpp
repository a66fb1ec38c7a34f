#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/ui/NSIndexPath.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UITableView.hpp"

namespace Keelbase {

// The plain name of a type, without namespaces or template arguments' noise
// beyond what the type itself spells.
std::string reusableTypeName(const std::type_info& type);

// The identifier a cell type is registered and dequeued under: by default
// the type's own plain name. A type that wants another specialises this.
template <typename Cell>
struct EXReusableView {
    // Lists ask for it on every row shown: the name is worked out once per type.
    static std::string reuseIdentifier() {
        static const std::string name = reusableTypeName(typeid(Cell));
        return name;
    }
};

// Stops the program: a cell of another type came back for an identifier.
[[noreturn]] void reusableDequeueFailed(const std::string& identifier);

template <typename Cell>
void registerReusable(platform::UITableView& tableView) {
    tableView.registerClass<Cell>(EXReusableView<Cell>::reuseIdentifier());
}

template <typename Cell>
void registerReusable(platform::UICollectionView& collectionView) {
    collectionView.registerClass<Cell>(EXReusableView<Cell>::reuseIdentifier());
}

// The cell of the expected type for the index path; any other outcome is a
// programming error and stops the program.
template <typename Cell>
std::shared_ptr<Cell> dequeueReusableCell(platform::UITableView& tableView, const platform::NSIndexPath& indexPath) {
    const std::string identifier = EXReusableView<Cell>::reuseIdentifier();
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCell(identifier, indexPath));
    if (!cell) reusableDequeueFailed(identifier);
    return cell;
}

template <typename Cell>
std::shared_ptr<Cell> dequeueReusableCell(platform::UICollectionView& collectionView,
                                          const platform::NSIndexPath& indexPath) {
    const std::string identifier = EXReusableView<Cell>::reuseIdentifier();
    auto cell = std::dynamic_pointer_cast<Cell>(collectionView.dequeueReusableCell(identifier, indexPath));
    if (!cell) reusableDequeueFailed(identifier);
    return cell;
}

}  // namespace Keelbase
