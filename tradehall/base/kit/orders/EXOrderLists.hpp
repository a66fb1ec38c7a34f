#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/kit/orders/EXOrderPagesVm.hpp"
#include "tradehall/base/kit/orders/EXOrderPager.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXEntrustFooterView;
class EXTradeOrderVm;

// The open orders of one account kind (`EXSpotOrderKind`, `EXLeverOrderKind`):
// of one pair, or of every pair, one list of up to 100 with pull-to-refresh,
// each cancelled from its row. The kind says what is asked, under which
// rule the limit note shows and which cancel goes out.
template <typename Kind>
class EXOrderCurrentList : public platform::UIView,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    std::map<std::string, std::string> filterData = Kind::currentFilter();
    CoinMapEntity entity;
    std::vector<EXCurrentEntrustEntity> tableViewRowDatas;

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXEntrustFooterView>& footerView() const { return footerView_; }
    EXOrderPager& pager() { return pager_; }

    // Takes the pair and loads at once.
    void setEntity(const CoinMapEntity& pair);
    // The filter replaces the list's own; the list goes back to its top and reloads.
    void applyFilter(const std::map<std::string, std::string>& filter);
    // `answered`, when given, is told whether the list came.
    void loadData(std::function<void(bool)> answered = {});
    // Only open orders, each once while its cancel is out; a success reloads.
    void cancelOrder(const EXCurrentEntrustEntity& order);
    // Shows or hides the limit note under the list by the kind's rule.
    void updateFooter(std::size_t count);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

protected:
    void build();

private:
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXEntrustFooterView> footerView_;
    std::shared_ptr<EXTradeOrderVm> orderHandler_;
    // Only the latest load's reply is shown: an earlier one answers for a
    // pair or filter no longer chosen.
    EXOrderPager pager_;
    EXOrderPagesVm pages_;
};

// The finished orders of one account kind and one pair, twenty a page, with
// pull-down refresh and pull-up paging; an order with fills opens its detail.
// The kind says what is asked, how a row reads and how the detail opens.
template <typename Kind>
class EXOrderHistoryList : public platform::UIView,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    using Order = typename Kind::HistoryOrder;

    std::map<std::string, std::string> filterData{{"isShowCanceled", "0"}};
    std::vector<Order> tableViewRowDatas;
    // The page the next load asks for.
    int page = 1;
    // The screen whose navigation stack takes an opened order.
    std::weak_ptr<platform::UIViewController> owner;

    const CoinMapEntity& entity() const { return entity_; }
    // A new pair starts from its first page, with none of the old pair's rows.
    void setEntity(const CoinMapEntity& pair);
    // Takes a new filter and loads its first page.
    void applyFilter(const std::map<std::string, std::string>& filter);

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXEntrustFooterView>& footerView() const { return footerView_; }
    EXOrderPager& pager() { return pager_; }

    void loadData();
    void refresh();
    // Opens a finished order that was at least partly filled.
    void openDetail(const Order& order);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

protected:
    void build();

private:
    CoinMapEntity entity_;
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXEntrustFooterView> footerView_;
    // Each load carries its page and filter; only the latest one's reply is taken.
    EXOrderPager pager_;
    EXOrderPagesVm pages_;
};

}  // namespace Tradehall
