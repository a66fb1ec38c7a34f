#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/markets/EXCOMarketSortType.hpp"
#include "swap/markets/EXCoTickerPage.hpp"
#include "swap/markets/EXContractTickerBuffer.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/markets/EXSwapDrawerViewData.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/EXSBaseVC.hpp"

namespace Swap {

// One area's page of the contract markets: the sort header over live ticker
// rows. Tickers of its rows' channels are kept newest per channel and
// applied every 3 seconds, re-binding only the rows seen on screen.
class EXCoMarketListVc : public EXCoTickerPage {
public:
    static std::shared_ptr<EXCoMarketListVc> create() { return std::make_shared<EXCoMarketListVc>(); }
    EXCoMarketListVc();

    // The rows with every ticker passed to them.
    const std::vector<EXSwapItemModel>& rowDatas() const { return settledRows(); }
    void setRowDatas(std::vector<EXSwapItemModel> rows) override;
    const std::vector<EXContractsModel>& subcirDatas() const { return subcirDatas_; }

    // Inline: a list hears its tickers by the hundred between passes.
    void webSocketUpdateContractTicker(const EXCOTickerModel& ticker, const std::string& symbol) {
        tickerReceiver_.receive(symbol, ticker);
    }
    void handleReceiver() override;
    void handleTicker();
    void subcriber();
    std::vector<EXSwapItemModel> getSortCoins() const override;
    bool isFlushRunning() const { return flushTask_.has_value(); }

    const std::shared_ptr<platform::UITableView>& marketListTable() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Paging to or from the page is its appearing and disappearing while the
    // container is on screen.
    void listDidAppear() override;
    void listWillDisappear() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rowDatas_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override;
    void scrollViewDidEndDragging(platform::UIScrollView&, bool decelerate) override;

protected:
    bool hasRows() const override { return !rowDatas_.empty(); }

private:
    void snapshotVisibleRows();
    // A pass leaves its figures in the buffer: a row takes them when read.
    std::vector<EXSwapItemModel>& settledRows() const;
    EXSwapItemModel& settledRow(std::size_t row);

    mutable std::vector<EXSwapItemModel> rowDatas_;
    std::vector<EXContractsModel> subcirDatas_;
    mutable EXContractTickerBuffer tickerReceiver_;
    std::shared_ptr<platform::UITableView> table_;
    std::shared_ptr<refresh::RefreshHeader> refreshHeader_;
    rx::DisposeBag exs_disposeBag;
    // The rows' tickers on the stream.
    Keelbase::ShownHold tickers_;
    bool listening_ = false;
};

// The contract page of the market hub: a tab per contract area over paged
// lists, built once the contract information is in.
class EXCoMarketListContainer : public EXCOBaseContainerVc,
                                public segmentedtitle::ListContainerDataSource,
                                public segmentedtitle::ListContainerList {
public:
    static std::shared_ptr<EXCoMarketListContainer> create() { return std::make_shared<EXCoMarketListContainer>(); }
    ~EXCoMarketListContainer() override;

    std::vector<std::shared_ptr<EXSwapDrawerViewData>> dataSouce;
    std::vector<std::shared_ptr<EXCoMarketListVc>> vcs;

    std::vector<std::string> configTitles() override;
    void noDataReload();
    const std::shared_ptr<segmentedtitle::ListContainerView>& listContainerView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfLists(segmentedtitle::ListContainerView&) override;
    std::shared_ptr<segmentedtitle::ListContainerList> initListAt(segmentedtitle::ListContainerView&,
                                                                  int index) override;
    std::shared_ptr<platform::UIView> listView() override { return view(); }

protected:
    // Only the page on show hears the container's appearance.
    std::vector<std::shared_ptr<platform::UIViewController>> childrenForAppearanceForwarding() const override;

private:
    void makePages();
    std::shared_ptr<segmentedtitle::ListContainerView> listContainerView_;
};

// The row's contract for the subscription list: the all-contracts entry and
// an unknown id get a blank one.
EXContractsModel exsRowContract(const EXSwapItemModel& row);

}  // namespace Swap
