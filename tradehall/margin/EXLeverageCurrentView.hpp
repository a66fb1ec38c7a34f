#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/orders/EXOrderPager.hpp"

namespace Tradehall {

class EXEntrustFooterView;
class EXTradeOrderHandler;

// The open-order row of the margin lists: the spot row as it is.
class EXLeverageCurrentTC : public EXCurrentEntrustTC {
public:
    static constexpr const char* kIdentifier = "EXLeverageCurrentTC";
    using EXCurrentEntrustTC::EXCurrentEntrustTC;
};

// The user's open margin orders of the screen's pair, of the filter's pair,
// or of every pair: one list of up to 100, cancelled from their rows.
class EXLeverageCurrentView : public platform::UIView,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXLeverageCurrentView> create();

    // "isShowCanceled", "side", "type", "symbol" and "market" are read.
    std::map<std::string, std::string> filterData{{"isShowCanceled", "0"}};
    CoinMapEntity entity;
    std::vector<EXCurrentEntrustEntity> tableViewRowDatas;

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXEntrustFooterView>& footerView() const { return footerView_; }
    EXOrderPager& pager() { return pager_; }

    // The limit notice shows under a list that has orders, unless the
    // filter names a market of its own.
    void updateFooter(std::size_t count);
    // `answered`, when given, is told whether the list came.
    void loadOrders(std::function<void(bool)> answered = {});
    // Only open orders, each once while its cancel is out; a success reloads.
    void cancelEntrust(const EXCurrentEntrustEntity& order);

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
    // Only the latest load's reply is shown: an earlier one answers for a
    // pair or filter no longer chosen.
    EXOrderPager pager_;
};

}  // namespace Tradehall
