#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UITableViewCell.hpp"
#include "swap/markets/EXSDrawerVC.hpp"

namespace testsupport {

// The drawer's row of the first contract `match` takes, its tab shown first;
// null when no tab lists one.
inline std::shared_ptr<platform::UITableViewCell> drawerRow(
    Swap::EXSDrawerVC& drawer, const std::function<bool(const Swap::EXSwapItemModel&)>& match) {
    const auto& container = drawer.contentVc;
    for (std::size_t tab = 0; tab < container->vcs.size(); ++tab) {
        const auto& list = container->vcs[tab];
        const auto& rows = list->rowDatas();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (!match(rows[row])) continue;
            if (container->shownList() != list) container->segmentedView->selectItemAt(static_cast<int>(tab));
            list->view()->layoutIfNeeded();
            return list->marketListTable()->cellForRowAtIndexPath(
                platform::NSIndexPath::indexPathForRow(static_cast<int>(row), 0));
        }
    }
    return nullptr;
}

}  // namespace testsupport
