#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/quant/EXQuantModels.hpp"
#include "tradehall/screens/BaseVC.hpp"
#include "tradehall/screens/EXNavigation.hpp"

namespace Tradehall {

// The user's finished strategies of one pair, 20 a page.
class EXQuantHistoryListVC : public BaseVC,
                             public NavigationPlugin,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXQuantHistoryListVC> create() { return std::make_shared<EXQuantHistoryListVC>(); }

    CoinMapEntity entity;
    std::vector<EXQuantStrategyListItem> rowDatas;
    Keelbase::Pager pages{kPageSize};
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
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
