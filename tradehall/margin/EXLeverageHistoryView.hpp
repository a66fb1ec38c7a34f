#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/orders/EXHistoryEntrustRecords.hpp"
#include "tradehall/orders/EXHistoryEntrustView.hpp"
#include "tradehall/orders/EXOrderPager.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXEntrustFooterView;

// A finished margin order in the spot history row; times with dashes.
class EXLeverageHistoryTC : public EXHistoryEntrustTC {
public:
    static constexpr const char* kIdentifier = "EXLeverageHistoryTC";
    using EXHistoryEntrustTC::EXHistoryEntrustTC;
    // Sets every label, so that a reused row keeps nothing of its last order.
    void configure(const EXLeverageHistoryDetailModel& order);
};

// The user's finished margin orders of a pair, twenty a page.
class EXLeverageHistoryView : public platform::UIView,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXLeverageHistoryView> create();

    // "coin", "market", "symbol", "isShowCanceled", "side", "type" and "status" are read.
    std::map<std::string, std::string> filterData{{"isShowCanceled", "0"}};
    // The page the next load asks for.
    int page = 1;
    std::vector<EXLeverageHistoryDetailModel> tableViewRowDatas;
    // The screen whose navigation stack takes an opened order.
    std::weak_ptr<platform::UIViewController> owner;

    const CoinMapEntity& entity() const { return entity_; }
    // Writes the pair's symbol into the filter and loads its first page.
    void setEntity(const CoinMapEntity& pair);

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXEntrustFooterView>& footerView() const { return footerView_; }
    EXOrderPager& pager() { return pager_; }

    void loadOrders();
    // An order with fills opens its detail.
    void openDetail(const EXLeverageHistoryDetailModel& order);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

private:
    void build();

    CoinMapEntity entity_;
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXEntrustFooterView> footerView_;
    // Each load carries its page and filter; only the latest one's reply is taken.
    EXOrderPager pager_;
};

}  // namespace Tradehall
