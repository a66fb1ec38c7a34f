#pragma once

#include <optional>

#include "libs/rx/DisposeBag.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The small K-line's data service as the trading page drives it: the
// contract it follows, its own stream subscriptions and their teardown. The
// chart's history and candle requests belong to the market detail.
class EXSContractKLineService {
public:
    std::optional<EXSwapItemModel> currentItemModel;
    rx::DisposeBag disposeBag;
    bool historyFinished = false;

    void setCurrentItemModel(const std::optional<EXSwapItemModel>& item) { currentItemModel = item; }
    void registerCandleScale() {}
    void getKlineHistory(bool /*isSmallKline*/) {}
    void getTicker(bool /*isSmallKline*/) {}
    // Forgets the loaded history and drops this service's own subscriptions;
    // other owners' subscriptions stay.
    void cancelAll();
};

}  // namespace Swap
