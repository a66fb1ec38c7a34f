#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/orders/EXOrderPager.hpp"

namespace Tradehall {

class EXEntrustFooterView;
class EXTradeOrderHandler;

// The open orders of one pair, or of every pair, with pull-to-refresh and
// cancellation. The orders screen hands it the pair and the filter.
class EXCurrentEntrustView : public platform::UIView,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXCurrentEntrustView> create(const platform::CGRect& frame = {});

    // "symbol", "side" and "type" are read; a key never set stays out of the request.
    std::map<std::string, std::string> filterData;
    CoinMapEntity entity;
    std::vector<EXCurrentEntrustEntity> tableViewRowDatas;

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXEntrustFooterView>& footerView() const { return footerView_; }
    EXOrderPager& pager() { return pager_; }

    // `answered`, when given, is told whether the list came.
    void loadData(std::function<void(bool)> answered = {});
    void cancelOrder(const EXCurrentEntrustEntity& order);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

private:
    void build();

    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXEntrustFooterView> footerView_;
    std::shared_ptr<EXTradeOrderHandler> orderHandler_;
    // One page of up to 100 orders, replaced by every load.
    EXOrderPager pager_;
};

}  // namespace Tradehall
