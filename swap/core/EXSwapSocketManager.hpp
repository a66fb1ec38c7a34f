#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "swap/core/EXCOMarketService.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// Turns the shown contract's ticker and depth frames into the trading
// screen's two streams and fills the public order book. Main thread only.
class EXSwapSocketDataManager {
public:
    using DepthData = std::pair<std::vector<COKDepthChartItem>, float>;

    static EXSwapSocketDataManager& manager();

    rx::PublishSubject<EXCOTickerModel> tickPriceData;
    rx::PublishSubject<DepthData> depthData;

    void handler(EXCOMarketWsEvent event, const platform::ValueObject& datas, const std::string& symbol);
};

// The framework's one stream client: the host's connection, the shown
// contract's channels, the ticker batch of every contract, the quick
// retries, then the host told and retries every two seconds until it is back.
class EXSwapSocketManager : public EXCOMarketService {
public:
    // The one manager of the running application.
    static std::shared_ptr<EXSwapSocketManager> shared();

    std::optional<EXSwapItemModel> currentItemModel;

    // Connects to this address (none: stays down); the first opening counts
    // as a reconnection.
    void connectServer(const std::string& url);
    void reconnectToMarketHost() override;
    // The shown contract's depth at this step, held by its owner.
    [[nodiscard]] Keelbase::MarketSubscription currentBuySellFiveData(int step);
    // The shown contract's ticker, held by its owner.
    [[nodiscard]] Keelbase::MarketSubscription getCurrentTicker();
    // The ticker batch of the contracts (all stored ones when none are
    // given), held by its owner: other lists and screens stay live when it ends.
    // A list's own contracts are read where they lie: a list takes its hold
    // again on every visit.
    [[nodiscard]] Keelbase::MarketSubscription subscribeTickers(const std::vector<EXContractsModel>& datas);
    [[nodiscard]] Keelbase::MarketSubscription subscribeTickers();
    // A logout: every ticker batch ends on the wire (the stream carries no
    // user's channel, but the protocol ends them); each screen's hold on one
    // ends quietly later, and the screens subscribe again when asked.
    void endBatchesAtLogout() { cancelTasks(); }

private:
    void installFrameDispatch();
    void dispatch(const EXCOKlineMessage& message);

    rx::Disposable dispatch_;
};

}  // namespace Swap
