#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/Timer.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/kit/orders/EXTradeOrderVm.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/trade/EXTradeEnums.hpp"

namespace Tradehall {

class EXBouncedModel;
class EXBouncedView;
class EXTradeAreaBase;
class EXTradeHeaderH;
class EXTradeHeaderV;
class EXTransactionEntrustView;
class TradeDepthArea;
class TradeDepthAreaH;
class TradeCommonOrderArea;
class TradeOrderArea;
class TradeOrderAreaH;

// Closes the keyboard wherever it is open.
void endTradeEditing();

// Which trade header the screen shows.
enum class TradeHeaderLayout { vertical, horizontal };

// The screen the spot and the margin trading screens share: one table whose
// header is the entry area with the book and whose rows are the user's open
// orders of the pair. It keeps the book's stream subscriptions, the depth
// step and book mode, the layout switch, the three-second orders poll, the
// logout reaction and the page-load report; the accounts' own work (loading,
// placing, cancelling, listing) is left to the hooks.
class EXTradeBaseVc : public BaseVC, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    static constexpr double kPollInterval = 3.0;
    static constexpr double kReportDelay = 3.0;

    explicit EXTradeBaseVc(EXTradeOrderType tradeType);
    ~EXTradeBaseVc() override;

    const EXTradeOrderType tradeType;
    int depthStep = 0;
    int depthLayoutIdx = 0;
    EXTradeOrderWay orderWay = EXTradeOrderWay::limit;
    CoinMapEntity entity;
    CoinMapEntity preEntity;
    TradeHeaderLayout headerLayout = TradeHeaderLayout::vertical;
    std::vector<EXCurrentEntrustEntity> rowDatas;
    // Places and cancels this screen's orders; made on first use, refreshing
    // through `refreshAfterLostReply`.
    EXTradeOrderVm& orderHandler();
    std::string currentOrderIds;
    std::optional<double> track_begin;
    std::optional<double> track_end;
    EXKlineTictModel ticker;
    ContractWsDepthModel depth;

    const std::shared_ptr<platform::UITableView>& transactionTable();
    // The portrait and landscape headers, each with this screen's entry layout.
    const std::shared_ptr<EXTradeHeaderV>& tradeHeaderV();
    const std::shared_ptr<EXTradeHeaderH>& tradeHeaderH();
    const std::shared_ptr<TradeOrderArea>& orderArea();
    const std::shared_ptr<TradeOrderAreaH>& orderAreaH();
    TradeDepthArea& depthArea();
    TradeDepthAreaH& depthAreaH();
    const std::shared_ptr<EXTransactionEntrustView>& tradeTitleHeader();
    bool isPolling() const { return static_cast<bool>(orderListNewTimer_); }

    // Hooks of the accounts.
    virtual void refreshAll() {}
    // The orders screen of the pair, or the login prompt for a logged-out user.
    virtual void openOrderList();
    virtual void loadBalanceAndOrders() {}
    virtual void submitOrder(const OrderCreateElement&) {}
    // Cancels one of the listed orders through the handler; a success takes
    // its row out, and either way the entry areas are read again.
    virtual void cancelOrderAction(const EXCurrentEntrustEntity& order);
    virtual void loadCurrentOrders(Keelbase::MoneyAction::Answered = {}) {}
    // An order's reply never came: reload what it concerns (open orders,
    // balances) and tell whether they came back.
    virtual void refreshAfterLostReply(Keelbase::MoneyAction::Answered answered) = 0;

    // Called by the hub.
    void switchPair(const CoinMapEntity& pair);
    void applyTicker();
    void applyDepth();
    // A more-menu action: a layout to show, or (none) any other action.
    void applyMenuAction(std::optional<TradeHeaderLayout> layout);

    // Called by the accounts' reply handlers.
    void applyEntrustEntity(const EXCurrentEntrustArr& reply);
    // The open orders did not load: an empty list says so and offers their load again.
    void showOrdersLost();
    void clearOrderMarkers();
    void refreshOrderAreas();
    // Places the order through the handler; a placed one comes first in the
    // list. A refused one leaves the entry areas as typed unless `refreshOnRefusal`.
    void placeOrderOfAccount(const OrderCreateElement& element, bool refreshOnRefusal);
    void insertCreatedOrder(const EXCurrentEntrustEntity& order);
    void removeCancelledOrder(const EXCurrentEntrustEntity& order);

    // The two order ways as pop-up entries, the current one marked.
    std::vector<std::shared_ptr<EXBouncedModel>> orderTypeMenuItems() const;
    void showOrderTypeMenu();
    // The list the order-type pop-up showed last.
    std::shared_ptr<EXBouncedView> lastOrderTypeMenu;
    void applyOrderWay(EXTradeOrderWay way);
    void showDepthStepSheet();
    void changeDepthScale(int index);
    void showDepthLayoutSheet();
    void onTransfer();
    void clearAsset();
    void refreshLoginState();
    void startTracking();
    void handleInterfaceData();
    void startOrderPolling();
    void stopOrderPolling();
    // Lets the last rows scroll clear of the tab bar (and its raised centre
    // button) that the screen's lower edge runs under.
    void keepRowsClearOfTabBar();

    std::string depthChannel() const;
    std::string tickerChannels() const;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void appActiveStateChanged(bool willResignActive) override;

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

protected:
    // One generation per pair shown: a switch drops the replies asked for the pair before.
    Keelbase::LatestRequest shownPair_;
    void bindTradeAreas();
    void showHeader();
    void suggestPrices();
    void setOrderPricesInBooks(const std::vector<std::string>& prices);
    void setDepthScaleInBooks(int scale);
    rx::DisposeBag bag;
    // The latest load of the open orders failed; one was answered.
    bool ordersLost_ = false;
    bool ordersAnswered_ = false;

private:
    // The pair's book at the chosen step and its tickers, held while the page
    // shows and the program is in the foreground; other screens' holds stay.
    EXMarketSubscription holdDepth() const;
    EXMarketSubscription holdTickers() const;
    Keelbase::ShownHold depth_;
    Keelbase::ShownHold tickers_;
    bool resignedActive_ = false;
    std::shared_ptr<EXTradeOrderVm> handler_;
    // The pair's open orders and balances as last loaded; none before a load of this pair.
    std::optional<EXCurrentEntrustArr> shownEntrust_;
    std::shared_ptr<platform::UITableView> transactionTable_;
    std::shared_ptr<TradeOrderArea> orderArea_;
    std::shared_ptr<TradeOrderAreaH> orderAreaH_;
    std::shared_ptr<EXTradeHeaderV> tradeHeaderV_;
    std::shared_ptr<EXTradeHeaderH> tradeHeaderH_;
    std::shared_ptr<EXTransactionEntrustView> tradeTitleHeader_;
    std::shared_ptr<platform::Timer> orderListNewTimer_;
    std::shared_ptr<platform::Timer> reportTimer_;
};

}  // namespace Tradehall
