#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/orders/EXSwapTransactionTypes.hpp"
#include "swap/ui/EXSwapView.hpp"

namespace Swap {

class EXViewModel;
class EXContractHomeViewModel;
class EXPositionCloseVm;
class EXSPositionShowAllView;
struct EXContractEvent;

// One page of the trading page's lists: the open positions, the current
// orders or the plan orders of the page's view model, one kind for the
// page's whole life. It redraws while on screen when the view model reports
// new data and carries out what its rows offer: cancelling an order, closing
// a position at a price, at market or at the best price, flash-closing it,
// opening its take-profit and stop-loss, showing only the contract on screen
// and closing all. Create with `create(viewModel)`; main thread only.
class EXContactHomeOrderListView : public EXTableView, public segmentedtitle::ListContainerList {
public:
    // Keeps the view model only when it is the trading page's.
    static std::shared_ptr<EXContactHomeOrderListView> create(const std::shared_ptr<EXViewModel>& viewModel);
    explicit EXContactHomeOrderListView(const std::shared_ptr<EXViewModel>& viewModel);
    ~EXContactHomeOrderListView() override;

    bool isShowing = false;
    EXSwapTransactionPriceType transactionPriceType = EXSwapTransactionPriceType::position;
    // The close sheet open now; none when none is.
    std::shared_ptr<platform::UIView> closeAlert;
    std::function<void()> closePositionSuccess;
    const std::string limitCellReUseID = "EXSwapLimitTransactionCell_ID";
    const std::string planCellReUseID = "EXSwapPlanTransactionCell_ID";
    const std::string cellReUseID = "SLSwapPositionCell_ID";
    static constexpr const char* kEmptyCellReUseID = "EXTransactionEmptyTC";
    std::shared_ptr<EXContractHomeViewModel> viewModel;
    // The position list's header: only the contract on screen, and close all.
    const std::shared_ptr<EXSPositionShowAllView>& showAllView();

    // The position the open sheet works on; a new one goes to the sheet.
    const std::optional<EXSwapPositionModel>& alertModel() const { return alertModel_; }
    void setAlertModel(std::optional<EXSwapPositionModel> model);

    // The page protocol of the paging lists.
    std::shared_ptr<platform::UIView> listView() override { return shared_from_this(); }
    void listWillAppear() override;
    void listDidDisappear() override;

    int numberOfRowsInSection(platform::UITableView& table, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView& table,
                                                             const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView& table, int section) override;

    // The position list's header: only the contract on screen, and close all.
    void onlyShowCurrentContract(bool on);
    void closeAllPositions();
    // Asks the view model to cancel; plan orders as condition orders.
    void cancelOrder(const EXContractOrderModel& order, bool isConditionOrder);

    // Closing a position: at a price, at market or at the best price, and flash.
    void normalClosePosition(const EXSwapPositionModel& model);
    void seedClosePosition(const EXSwapPositionModel& model);
    void openStopProfitLoss(const EXSwapPositionModel& model);
    // Checks the sheet's values and sends the close order, with the order
    // confirmation first when the user keeps it on. False when a value was
    // refused (the sheet and its input stay) or no position is open.
    bool handleCloseOrder(const std::string& price, EXSwapMarketOrderPriceType priceType, const std::string& volume,
                          const std::optional<EXSwapPositionModel>& model);
    // The close order for the open position, as it goes out.
    std::optional<EXContractOrderModel> closeOrderFor(const std::string& price, EXSwapMarketOrderPriceType priceType,
                                                      const std::string& volume) const;
    // Hands the flash close of the open position to the close model; nothing without one.
    bool speedClosePosition();
    // Hands the close order to the close model, which sends it.
    void submit(const EXContractOrderModel& orderModel);
    // The decimals of a price step: "0.01" gives 2, "1" gives 0.
    static int getDecimal(const std::string& unit);

protected:
    void setupView() override;
    void bindViewModel() override;

private:
    const std::vector<EXSwapPositionModel>* positions() const;
    const std::vector<EXContractOrderModel>* orders() const;
    std::size_t dataCount() const;
    void handleEvent(const EXContractEvent& event);
    // Reloads the rows unless the orders are the ones on show: a poll that
    // brings nothing new repaints nothing.
    void reloadOrders(const std::vector<EXContractOrderModel>& orders);
    void reloadAll();
    void closeSheet();

    std::optional<EXSwapPositionModel> alertModel_;
    // The server's records of the orders on show, once a reload showed them.
    std::optional<std::vector<platform::ValueObject>> shownOrders_;
    std::shared_ptr<platform::UIView> emptyHeader_;
    std::shared_ptr<EXSPositionShowAllView> showAllView_;
    // Sends the closes of the page's positions; none without the page's view model.
    std::unique_ptr<EXPositionCloseVm> closes_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Swap
