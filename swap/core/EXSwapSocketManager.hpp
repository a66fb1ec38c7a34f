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

inline constexpr const char* NOTI_CONCTRACT_WS_RECONNECTED = "NOTI_CONTRACT_WS_RECONNECTED";
inline constexpr const char* NOTI_CONCTRACT_WS_CONNECTED = "NOTI_CONTRACT_WS_CONNECTED";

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
// retries, then the host told and retries on a growing delay.
class EXSwapSocketManager : public EXCOMarketService {
public:
    // Quick retries after a failure before the host is told and the delay grows.
    static constexpr int kMaxRetries = 7;

    // The one manager of the running application.
    static std::shared_ptr<EXSwapSocketManager> shared();

    std::optional<EXSwapItemModel> currentItemModel;

    void connectServer(const std::string& url);
    void reconnectServer() override;
    // Records and sends the shown contract's depth at this step, held by
    // `owner` (none: unowned).
    void currentBuySellFiveData(int step, const void* owner = nullptr);
    // Records and sends the shown contract's ticker, held by `owner`.
    void getCurrentTicker(const void* owner = nullptr);
    void subscribeTickers();
    void subscribeTickers(const std::optional<std::vector<EXContractsModel>>& datas, bool cancel);
    // The ticker batch of the contracts (all stored ones when none are
    // given), held for `owner`; cancelling ends only `owner`'s holds, so
    // other lists and screens stay live.
    void subscribeTickers(const std::optional<std::vector<EXContractsModel>>& datas, bool cancel, const void* owner);

protected:
    void changeLine() override;
    void postWsStatutsNoti() override;

private:
    void installFrameDispatch();
    void dispatch(const EXCOKlineMessage& message);

    rx::Disposable dispatch_;
};

}  // namespace Swap
