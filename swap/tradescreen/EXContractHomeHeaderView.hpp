#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orders/EXSwapTransactionTypes.hpp"
#include "swap/ui/EXSwapView.hpp"

namespace Swap {

class EXContractHomeViewModel;
class EXKlineFolderView;
class EXSwapHeaderView;
class EXSwapMarketPriceView;
class SLSwapVerDetailView;

// The top block of the contract trading page, the table header of its
// lists: the small K-line's slot, the account figures card, and the trading
// area (margin and leverage bar, the order form beside the order book).
// It sends the orders the form hands over, warns about a liquidation-risk
// refusal and reports each change of its height. Create with `create()`.
class EXContractHomeHeaderView : public EXSwapView {
public:
    // Built at the device width by the height with the K-line folded.
    static std::shared_ptr<EXContractHomeHeaderView> create(std::shared_ptr<EXContractHomeViewModel> viewModel);
    explicit EXContractHomeHeaderView(std::shared_ptr<EXContractHomeViewModel> viewModel);
    ~EXContractHomeHeaderView() override;

    std::function<void(const EXOrderBookModel&)> clickTakeOrderBlock;
    std::function<void()> willPushVcBlock;
    std::function<void(int)> headHightChangeBlock;
    std::function<void(int)> clickDepthBtnBlock;
    std::function<void()> didRefreshBlock;
    std::function<void()> changeOrderCallBack;
    std::function<void()> jumpToAllTransactionVCCallback;
    EXSwapTransactionPriceType transactionPriceType = EXSwapTransactionPriceType::position;
    EXSwapTransationViewShowType transactionShowType = EXSwapTransationViewShowType::showOpen;
    SLUserConfig currentUserConfig;
    std::shared_ptr<EXContractHomeViewModel> viewModel;
    // The trading area's height: the book's rows of both sides × 20 + 114.
    int depthPriceViewCurrentH = 434;

    // The user's position mode; setting it re-lays the form.
    SLPositionMode positionType() const { return positionType_; }
    void setPositionType(SLPositionMode mode);
    // The contract on show; another contract gives the form a new calculator.
    const std::optional<EXSwapItemModel>& itemModel() const { return _itemModel; }
    void setItemModel(const std::optional<EXSwapItemModel>& item);

    // The fold-out small K-line shown above the trading area; its fold
    // callback is `smallKlineFolded`.
    const std::shared_ptr<EXKlineFolderView>& smallklineView();
    // The small K-line's fold state changed: resize and report the height.
    void smallKlineFolded(bool open);

    const std::shared_ptr<SLSwapVerDetailView>& totalAssetView();
    const std::shared_ptr<SLSwapVerDetailView>& availableAssetView();
    const std::shared_ptr<SLSwapVerDetailView>& unrealisedView();
    const std::shared_ptr<platform::UIView>& assetView();
    const std::shared_ptr<platform::UIView> container = platform::UIView::create();
    const std::shared_ptr<EXContractMakeOrderView>& makeOrderView();
    const std::shared_ptr<EXSwapMarketPriceView>& marketPriceView();
    const std::shared_ptr<platform::UIView>& bottomView();
    const std::shared_ptr<EXSwapHeaderView>& headerView();

    // Shows the account card and places it and the trading area.
    void updateAssetView();
    // Shows, hides and sizes the small K-line from the stored preference.
    void upateSmallKline();
    // Recomputes the book's rows from the form's layout, and the height.
    void updatePriceViewDataCount();
    // The height above the trading area.
    static int getHeaderHeight(bool klineOpen);
    // The book's rows per side for the form's current layout.
    int bookRowsPerSide();

    // Sends the order; `isCheckLiq` 1 lets the server refuse it for
    // liquidation risk, 0 places it anyway. The password is not used. One
    // order at a time: while one is out nothing more is sent; when its reply
    // never came, the orders, positions and account are asked for again and
    // nothing is sent until they have answered. What was typed stays.
    void submitOrder(const EXContractOrderModel& order, const std::optional<std::string>& password, int isCheckLiq);
    void handleSubmitSuccess();
    // The warning for an order refused for liquidation risk; only its
    // place-anyway button sends the order again, without the check.
    void baocangAlert(const EXContractOrderModel& order);
    // The warning's message argument: the contract's name and the side.
    static std::string baocangAlertSubject(const EXContractOrderModel& order);

protected:
    void setupView() override;

private:
    std::shared_ptr<EXContractHomeHeaderView> self();
    void layoutTradingArea();
    void reportHeight();
    // The order placed from the form; made with the screen's model.

    SLPositionMode positionType_ = SLPositionMode::both;
    std::optional<EXSwapItemModel> _itemModel;
    std::shared_ptr<EXKlineFolderView> smallklineView_;
    std::shared_ptr<SLSwapVerDetailView> totalAssetView_;
    std::shared_ptr<SLSwapVerDetailView> availableAssetView_;
    std::shared_ptr<SLSwapVerDetailView> unrealisedView_;
    std::shared_ptr<platform::UIView> assetView_;
    std::shared_ptr<EXContractMakeOrderView> makeOrderView_;
    std::shared_ptr<EXSwapMarketPriceView> marketPriceView_;
    std::shared_ptr<platform::UIView> bottomView_;
    std::shared_ptr<EXSwapHeaderView> headerView_;
    constraints::ConstraintPtr klineHeight_;
    bool assetPlaced_ = false;
};

}  // namespace Swap
