#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/markets/EXCOMarketSortType.hpp"
#include "swap/markets/EXCoTickerPage.hpp"
#include "swap/markets/EXContractTickerBuffer.hpp"
#include "swap/markets/EXContractUserVm.hpp"
#include "swap/markets/EXSHomePageTC.hpp"

namespace Swap {

// The user's favourite contracts with live prices: sortable, a row moved to
// the top or removed from a long press, and, while there are none, a panel
// of recommended contracts to add.
class EXCoFavoriteVc : public EXCoTickerPage {
public:
    static std::shared_ptr<EXCoFavoriteVc> create() { return std::make_shared<EXCoFavoriteVc>(); }

    // Emits 1 once recommended contracts were added; the host may put its own in.
    std::shared_ptr<rx::PublishSubject<int>> wsEventSubject = std::make_shared<rx::PublishSubject<int>>();
    std::shared_ptr<EXContractUserVm> vm = EXContractUserVm::create();
    std::weak_ptr<EXSFavoriteTC> currentCell;

    const std::vector<EXSwapItemModel>& rowDatas() const { return rowDatas_; }
    void setRowDatas(std::vector<EXSwapItemModel> rows) override;
    const std::vector<EXContractsModel>& subcirDatas() const { return subcirDatas_; }

    void loadFavorites();
    void webSocketUpdateContractTicker(const EXCOTickerModel& ticker, const std::string& symbol);
    void handleReceiver() override;
    std::vector<EXSwapItemModel> getSortCoins() const override;
    // Adds the ticked recommendations to what the user already keeps.
    void addRecommended(const std::vector<std::string>& ids);
    void goTop();
    void andOrDelete();

    const std::shared_ptr<Keelbase::EXRecommendView>& remmondView();
    const std::shared_ptr<platform::UITableView>& marketListTable() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rowDatas_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override;

protected:
    bool hasRows() const override { return !rowDatas_.empty(); }

private:
    void showRows(std::vector<EXSwapItemModel> rows);
    // Whether these rows, in this order, already show with no offer over them.
    bool showing(const std::vector<EXSwapItemModel>& rows);
    void openMenu(const std::shared_ptr<EXSFavoriteTC>& cell);

    std::vector<EXSwapItemModel> rowDatas_;
    std::vector<EXContractsModel> subcirDatas_;
    EXContractTickerBuffer tickerReceiver_;
    std::shared_ptr<Keelbase::EXRecommendView> remmondView_;
    std::shared_ptr<platform::UITableView> table_;
    rx::DisposeBag exs_disposeBag;
    // The rows' tickers on the stream.
    Keelbase::ShownHold tickers_;
};

}  // namespace Swap
