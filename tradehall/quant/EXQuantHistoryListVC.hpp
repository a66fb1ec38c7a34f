/*
 * Declares the history screen, which is its own table data source and delegate and leaves paging
 * to its vm. The rows exist once, inside the vm, and the screen only refers to them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/quant/EXQuantListsVm.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace Tradehall {

// The user's finished strategies of one pair, 20 a page.
class EXQuantHistoryListVC : public BaseVC,
                             public NavigationPlugin,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate {
public:
    static constexpr int kPageSize = EXQuantHistoryListVm::kPageSize;
    // The screen must be owned by a shared_ptr, since its methods call shared_from_this.
    static std::shared_ptr<EXQuantHistoryListVC> create() { return std::make_shared<EXQuantHistoryListVC>(); }

    // Owns the pages and their rows.
    std::shared_ptr<EXQuantHistoryListVm> vm = EXQuantHistoryListVm::create();
    // The pair whose history is listed; its name goes into each request, and an empty name loads
    // nothing.
    CoinMapEntity entity;
    // A reference into vm's pages, so vm has to stay declared above it, and pointing vm at another
    // object later would not move this reference along.
    std::vector<EXQuantStrategyListItem>& rowDatas = vm->pages.rows;
    // Null until viewDidLoad, which is why largeTitleValueChanged checks it first.
    std::shared_ptr<platform::UITableView> tableview;

    // Page 1 again, or the next page.
    void requestHistory(bool fromStart);
    void openDetail(const std::string& strategyId, const EXQuantStrategyListItem& item);

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rowDatas.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

private:
    std::shared_ptr<EXNavigation> navigation_;
};

}  // namespace Tradehall
