#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/models/EXCurrentEntrustEntity.hpp"

namespace refresh {
class RefreshHeader;
}  // namespace refresh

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

    void loadData();
    void cancelOrder(const EXCurrentEntrustEntity& order);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

private:
    void build();
    void endRefreshing();

    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXEntrustFooterView> footerView_;
    std::shared_ptr<refresh::RefreshHeader> refreshHeader_;
    std::shared_ptr<EXTradeOrderHandler> orderHandler_;
    // Only the reply to the latest load is shown; an earlier one may answer
    // for another pair or filter.
    std::uint64_t loadSerial_ = 0;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
