#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "keelbase/net/MoneyAction.hpp"

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/stream/MarketStream.hpp"
#include "keelbase/ui/screens/ShownHolds.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "swap/marketdetail/EXSContractKLineService.hpp"
#include "swap/models/EXCOStreamRecords.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXContractRequestRecords.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/trading/EXContractEvent.hpp"

namespace platform {
class Timer;
struct Notification;
}  // namespace platform

namespace Swap {

// The framework's empty view-model base.
class EXViewModel {
public:
    virtual ~EXViewModel() = default;
};

// The data side of the contract trading page: the contract on show, the
// user's settings, positions and orders for it, the public market figures,
// the live ticker and depth, and the funding countdown. Everything it learns
// is stored here and announced on `wsEventSubject`. Main thread only; create
// it with `create()`, since replies, timers and observers hold it weakly.
class EXContractHomeViewModel : public EXViewModel, public std::enable_shared_from_this<EXContractHomeViewModel> {
public:
    static std::shared_ptr<EXContractHomeViewModel> create();
    EXContractHomeViewModel();
    ~EXContractHomeViewModel() override;
    EXContractHomeViewModel(const EXContractHomeViewModel&) = delete;
    EXContractHomeViewModel& operator=(const EXContractHomeViewModel&) = delete;

    // User-default keys.
    static constexpr const char* kContractIdKey = "EXNewFuturesContractID";
    static constexpr const char* kHasOpenContractKey = "HAS_OPNE_CONTRACT";

    const std::string tickKey = "EXTickerModel";
    rx::DisposeBag exs_disposeBag;
    bool onlyCurrentContarct = false;
    bool isScrolling = false;
    bool isNeedUpdateSubscribeDepthData = true;
    bool updatedOpenOrderUnit = false;
    bool isNeedUpdateSubscribeTickerUI = false;
    bool isNeedUnSubscribeTikcerUI = true;
    bool shouldUpdateUserConfig = false;
    std::shared_ptr<platform::Timer> updateRateCountdownTimer;
    std::shared_ptr<platform::Timer> queryAssetAndPositionTimer;
    std::shared_ptr<platform::Timer> queryPublicMarketInfoTimer;
    int currentDepthIdx = 0;
    bool firstQueryPosition = true;
    std::map<std::string, EXCOTickerModel> tickDic;
    std::shared_ptr<EXSContractKLineService> wsService = std::make_shared<EXSContractKLineService>();
    std::optional<EXSwapItemModel> last;
    SLUserConfig currentUserConfig;
    rx::PublishSubject<EXContractEvent> wsEventSubject;
    std::vector<EXSwapPositionModel> positionDatas;
    std::vector<EXContractOrderModel> currentEntrustmentData;
    std::vector<EXContractOrderModel> planEntrustmentData;
    std::vector<EXSwapPositionModel> allCurrentPositionData;

    // The contract on show; setting it runs the contract change.
    const std::optional<EXSwapItemModel>& currentItemModel() const { return currentItemModel_; }
    void setCurrentItemModel(std::optional<EXSwapItemModel> item);
    // The contract on show's ticker figures, written in place (no contract change).
    EXSwapItemModel* mutableItemModel() { return currentItemModel_ ? &*currentItemModel_ : nullptr; }

    // The account of the shown contract's margin coin; none without one.
    std::optional<EXCItemCoinModel> asset() const;

    // Set-up, by the screen, once.
    void setupNotes();
    void setupWs();

    // The page's life.
    void reloadData();
    void resetData();
    void getFirstItemModel();
    void startWs();
    void reStartWs();
    void reSubCurrentTicker();
    void subscribeKline();
    void startChangeRateCountdownTimer();
    void startQueryPublicMarketInfoTimer();
    // The page's holds on the shown contract's ticker and book, kept by its
    // screen's base while it shows; renewed when the contract or the step changes.
    void followStream(Keelbase::ShownHold ticker, Keelbase::ShownHold depth);
    [[nodiscard]] Keelbase::MarketSubscription holdTicker() const;
    [[nodiscard]] Keelbase::MarketSubscription holdDepth() const;
    // Forgets this page's K-line history and stops the timers; what it holds
    // ends with its screen, other screens' subscriptions stay.
    void stopWs();
    void stopTimers();
    // Whether what the page loaded is still what it would load now: the same
    // account and contract as at its last full reload. An account opened
    // since needs no reload: the poll asks for its positions and orders.
    bool isCurrent() const;
    // The page back in sight with its data current: the stream again, and
    // each timer from its own next due time, so nothing fetched a moment ago
    // is fetched again.
    void resume();

    static constexpr double kTickInterval = 1.0;
    static constexpr double kPollInterval = 3.0;
    void webSocketUpdateContractTicker();
    void updatePrice();
    void p_queryPublicMarketInfo();
    void queryData();

    // The user's data.
    void queryUserConfig();
    void updateUserConfig(std::function<void()> completion, std::function<void()> fail, bool sendEvent);
    void queryCoupon();
    // Each `answered` runs once its request has ended, either way, after the
    // reply has landed; at once when there is nothing to ask for.
    void requestPositionData(std::optional<bool> isNew, bool updateAsset, std::function<void(bool)> answered = {});
    void requestCurrentTransactionData(std::optional<std::int64_t> instrument_id,
                                       std::function<void(bool)> answered = {});
    void requestPlanTransactionData(std::optional<std::int64_t> instrument_id, std::function<void(bool)> answered = {});
    void refreshData(bool reloadList);
    // After a lost reply of one of the screen's money actions: the positions,
    // the open and plan orders of the contract on show and the account
    // figures; true once every one of them came back.
    void refreshAfterLostReply(Keelbase::MoneyAction::Answered answered);
    // A money action of the screen, refreshing as above.
    std::shared_ptr<Keelbase::MoneyAction> makeMoneyAction(Keelbase::MoneyConcern concern);
    // The current (or plan) orders of the contract came and are in place.
    void ordersCame(std::int64_t contractId, bool plan);
    void refreshPosition(const std::vector<EXPricelistModel>& priceList);
    void handleCancelOrder(const EXContractOrderModel& order, bool isConditionOrder);
    // Places an order through the contract orders' money action: an order
    // whose outcome is unknown holds every form on its contract. `placed`
    // follows an order the exchange took; `liquidationRisk` a refusal that
    // asks to confirm an order close to liquidation.
    // The form shows the contract on show (and has come into view): a held
    // order of that contract holds it, and the form says so as it shows.
    void showingForm();
    void submitOrder(const EXContractCreatOrder& order, std::function<void()> placed,
                     std::function<void()> liquidationRisk);
    void oneKeyAllClose();
    void closeAllPosition();
    // Positions, balances and both order lists of the contract on show again, half a second later.
    void refreshAfterClose();

    // The account and the contract's settings on the exchange. Each settings
    // change asks for the settings again once the exchange took it.
    // `opened` follows an account the exchange opened.
    void openContractAccount(std::function<void()> opened);
    void changeMarginMode(SLMarginMode mode);
    // `answered` hears whether the exchange took the leverage.
    void changeLeverage(const std::string& level, std::function<void(bool)> answered);

    // Logins, logouts and the application's notices.
    void cleanDataWhenLogout();
    void refreshLogout();
    void refreshLoginSuccess(const platform::Notification& notification);
    void willEnterForeground();
    void becomeActive() {}
    void setFuturesDataUpdata(const platform::Notification& notification);
    void sl_showOpenContractView();
    void kycLimitValite();
    void lineChange();
    void wslineChange();
    bool passed();
    void queryPubinfo(bool showErr, std::function<void()> success, std::function<void()> failure);

    // The price-list reply.
    void handlePriceList(const std::vector<EXPricelistModel>& list);

    // The trigger prices of an open position's waiting take-profit and
    // stop-loss orders (empty for none), as last asked after a positions
    // reply; none before the first answer for that position.
    struct PositionStops {
        std::string takeProfit;
        std::string stopLoss;
    };
    const PositionStops* stopsOf(const EXSwapPositionModel& position) const;

private:
    using PositionKey = std::pair<std::int64_t, std::string>;
    // Asks each open position's take-profit and stop-loss orders, one question
    // per position at a time; positions gone drop theirs.
    void requestStops();
    // One beat of the one-second tick.
    void rateTick();
    void resumeTimer(const std::optional<double>& lastFired, double interval, void (EXContractHomeViewModel::*start)());
    void publish(EXContractEvent::Kind kind) { wsEventSubject.onNext(EXContractEvent::plain(kind)); }
    // Whether a reply asked for `contractId` still belongs to the contract on show.
    bool isShown(std::int64_t contractId) const;
    std::int64_t shownId() const;
    // The pass of a reply asked for a contract: current while that contract
    // stays on show, never for one that is not shown when asked.
    Keelbase::LatestRequest::Ticket ticketFor(std::int64_t contractId) const;

    std::optional<EXSwapItemModel> currentItemModel_;
    // The shown contract's ticker and book on the stream, while the page shows.
    Keelbase::ShownHold tickerHold_;
    Keelbase::ShownHold depthHold_;
    // Each open order's cancel, by its id, and closing every position.
    std::map<std::int64_t, std::shared_ptr<Keelbase::MoneyAction>> cancels_;
    std::shared_ptr<Keelbase::MoneyAction> closeAll_;
    std::shared_ptr<Keelbase::MoneyAction> submit_;
    // What an action of `concern` would change, as last loaded: the contract's
    // open and plan orders, and the positions (an order that filled at once
    // moved them).
    std::optional<Keelbase::MoneyMark> moneyMark(const Keelbase::MoneyConcern& concern,
                                                 const Keelbase::MoneyMark* like) const;
    // The same facts for a hold no action of the screen's speaks for, as the lists show them now.
    std::optional<Keelbase::MoneyMark> listedMark(const Keelbase::MoneyConcern& held,
                                                  const Keelbase::MoneyMark& like) const;
    std::shared_ptr<Keelbase::MoneyListing> listing_;
    bool positionsLoaded_ = false;
    // The contract whose current and plan orders came, each once loaded.
    std::optional<std::int64_t> currentOrdersOf_, planOrdersOf_;
    bool notesSet_ = false;
    // What the last full reload was for, and when the timers last fetched.
    bool loaded_ = false;
    std::optional<std::string> loadedAccount_;
    std::optional<double> lastTickAt_;
    std::optional<double> lastPollAt_;
    std::uint64_t timerGeneration_ = 0;
    // One generation per contract on show: another contract drops the replies asked for this one.
    Keelbase::LatestRequest shownContract_;
    std::map<PositionKey, PositionStops> stops_;
    std::set<PositionKey> stopsAsked_;
    // A logout ends the answers asked before it.
    std::uint64_t stopsGeneration_ = 0;
};

}  // namespace Swap
