#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/marketdetail/EXSContractKLineService.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/marketdetail/EXSTransactionRows.hpp"
#include "swap/markets/EXContractUserVm.hpp"
#include "swap/markets/EXSwapKLineDetailVm.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace platform {
class UIButton;
}

namespace Swap {

class EXCOKLineView;
class EXCOKlineDetailTableHeader;
class EXCOKlineFooter;
class EXCOKlineTickerHeader;
class EXSDrawerVC;
class EXSNaviDrawerView;
class EXSwapMarketDetailHolzontalVc;

// The portrait detail of one contract: the chooser title with the drawer,
// share and favourite in the bar; ticker and K-line over the order book and
// deals; buy and sell hand the contract to the contract tab. Its own K-line
// service feeds it; updates wait while the user drags the table.
class EXSwapKLineDetailVC : public EXSNavCustomVC,
                            public platform::UITableViewDataSource,
                            public platform::UITableViewDelegate {
public:
    static constexpr double kHeaderHeight = 580;
    static constexpr int kContractTab = 3;
    static constexpr const char* kHistoryShowKey = "swapKlineHistoryShow";

    static std::shared_ptr<EXSwapKLineDetailVC> create() { return std::make_shared<EXSwapKLineDetailVC>(); }
    ~EXSwapKLineDetailVC() override;

    std::shared_ptr<EXContractUserVm> contractVM = EXContractUserVm::create();
    std::function<void(const EXSwapItemModel&)> changeItemCallback;
    EXSCoinMapEntity entity;
    EXSTransactionDetailsType infoType = EXSTransactionDetailsType::depth;
    EXSContractDepthBook book;
    std::vector<EXCOTickDataItem> tableViewRowDatas;
    std::vector<COKDepthChartItem> depthChartItems;
    std::string depthChartPrice;
    std::string lastScaleKey;
    bool hasLoadedAllKline = false;
    bool shouldUpdateBS = false;
    bool newKlineDataCalculated = false;
    EXSKLineChartItem lastklineData;
    // The requests beside the streams: coin rates and the orders behind the marks.
    std::shared_ptr<EXSwapKLineDetailVm> vm = EXSwapKLineDetailVm::create();
    EXSKLineAccountType kDetailType = EXSKLineAccountType::contract;
    EXCOMenuSelectionModel menuModel;
    std::shared_ptr<EXSContractKLineService> wsService = std::make_shared<EXSContractKLineService>();

    const std::optional<EXSwapItemModel>& itemModel() const { return itemModel_; }
    void setItemModel(const std::optional<EXSwapItemModel>& item);

    // Built with the view.
    std::shared_ptr<platform::UITableView> detailTable;
    std::shared_ptr<EXCOKlineDetailTableHeader> tableHeader;
    std::shared_ptr<EXCOKlineTickerHeader> tickerHeader;
    std::shared_ptr<EXCOKLineView> klineView;
    std::shared_ptr<EXSContractMarketDetailSectionHeader> sectionHeader;
    std::shared_ptr<EXCOKlineFooter> footer;
    std::shared_ptr<platform::UIButton> buyBtn, sellBtn, shareBtn, favoriteBtn;
    std::shared_ptr<EXSNaviDrawerView> customNaviItem;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void setNavCustomV() override;

    // The user is dragging or the table is still gliding.
    bool isRolling() const;
    bool isFavorite() const;
    void getHistoriesKline();
    void handleScale(const std::string& key);
    void handleMenuAction(EXSKLineFilterMenuAction action, platform::UIButton& sender, const std::string& key);
    // The mark price and the funding rate of the shown contract.
    void capitalRate(const SLPublicMarketInfo& info);
    void handleRightAction(int index);
    void goToContract();
    void customBtnClick();
    void reloadDetailWithCoinPairName();
    // The marks of the user's past orders on or off; the orders are asked for once.
    void dealSellAndBuy(bool show);
    void reloadKLineV(bool show);
    // The landscape chart, which hands its choices back when it closes.
    void openLandscape();

    void handleHistory(const std::vector<EXSKLineChartItem>& klineData, bool prepage);
    void handleNow(EXSKLineChartItem klineData);
    void handlePrice(EXSTickItem item);
    void handleDepth(const std::vector<COKDepthChartItem>& points, float max);
    void handleOrderData(const std::vector<EXCOTickDataItem>& items);
    void handleDepthChartView(const std::vector<COKDepthChartItem>& points, const std::string& price);

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;
    void scrollViewDidEndDragging(platform::UIScrollView&, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override;

private:
    bool resignedActive_ = false;
    void prepareCurrentUI();
    void registerSignals();
    void handlekLineWs();
    void updateRightItems();
    void redrawChart(COChartViewScrollPosition position);
    void refreshVisibleRows();
    // Once scrolling ends, the one-shot replies that came meanwhile.
    void applyDeferred();

    std::optional<EXSwapItemModel> itemModel_;
    rx::DisposeBag bag_;
    eventbus::Subscription prePage_;
    std::vector<platform::ObserverToken> observers_;
    std::shared_ptr<EXSDrawerVC> drawer_;
    rx::DisposeBag drawerBag_;
    // The latest history page and deal list that arrived during a drag.
    std::optional<std::pair<std::vector<EXSKLineChartItem>, bool>> deferredHistory_;
    bool deferredFinish_ = false;
    std::optional<std::vector<EXCOTickDataItem>> deferredDeals_;
    // Bumped whenever the chart gets another list: marks computed for an
    // older one are not applied to it.
    std::uint64_t listGeneration_ = 0;
    rx::DisposeBag landscapeBag_;
};

}  // namespace Swap
