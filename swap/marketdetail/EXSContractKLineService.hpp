#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "keelbase/foundation/LatestRequest.hpp"
#include "swap/marketdetail/EXSMarketKlineService.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The K-line data of a contract screen: the shared contract stream, the
// channels of the contract on show, the REST depth chart on the base's
// timer and the public market figures every three seconds.
class EXSContractKLineService : public EXSMarketKlineService {
public:
    static constexpr double kPublicMarketInfoInterval = 3.0;

    ~EXSContractKLineService() override;

    std::shared_ptr<platform::Timer> queryPublicMarketInfoTimer;
    // The figures and the contract they were asked for.
    rx::PublishSubject<std::pair<SLPublicMarketInfo, std::int64_t>> publicMarketData;

    const std::optional<EXSwapItemModel>& currentItemModel() const { return currentItemModel_; }
    // The contract on show; its stream symbol becomes the channels' symbol.
    void setCurrentItemModel(const std::optional<EXSwapItemModel>& item);

    std::shared_ptr<EXCOMarketService> service() const override;
    // Takes the shared stream's frames of this chart's own channels.
    void registerEvents();
    // The chart from its first page: its history, ticker, depth and deals,
    // taken into the feed (what a detail screen's base takes as it shows).
    void takeHistoriesAndTicker();
    // Forgets the history and stops the depth chart; what the feed holds
    // ends with the screen (other screens keep theirs).
    void stop();
    void p_fetchDepthChartData() override;
    void startQueryPublicMarketInfoTimer(std::int64_t instrumentId, const std::string& symbol);
    void p_queryPublicMarketInfo(std::int64_t instrumentId, const std::string& symbol);
    void stopQueryPublicMarketInfoTimer();

private:
    std::optional<EXSwapItemModel> currentItemModel_;
    Keelbase::LatestRequest depthChartRequest_;
    rx::DisposeBag eventBag_;
};

}  // namespace Swap
