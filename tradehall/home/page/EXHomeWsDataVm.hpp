#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/screens/ShownHolds.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

namespace Tradehall {

// Keeps the pairs the home page shows subscribed as one ticker batch on the
// market stream, held by the home page while it shows. The batch is the union
// of the lists shown now, so one list going empty never drops another's
// pairs, and only this batch ever ends: the other screens' subscriptions stay
// recorded.
class EXHomeWsDataVm : public std::enable_shared_from_this<EXHomeWsDataVm> {
public:
    static std::shared_ptr<EXHomeWsDataVm> shared();
    static std::shared_ptr<EXHomeWsDataVm> create(std::shared_ptr<EXMarketService> market);
    explicit EXHomeWsDataVm(std::shared_ptr<EXMarketService> market) : market_(std::move(market)) {}

    rx::BehaviorRelay<std::vector<std::shared_ptr<EXHomeTicker>>> rx_recommendedV2{
        std::vector<std::shared_ptr<EXHomeTicker>>{}};
    rx::BehaviorRelay<std::vector<std::shared_ptr<EXHomeTicker>>> rx_rankingV2{
        std::vector<std::shared_ptr<EXHomeTicker>>{}};

    // The union of the lists shown now, ranking first, each symbol once.
    std::vector<std::string> combinedSymbols;
    // The batch now subscribed; changes only once it was sent or recorded.
    std::vector<std::string> currentSubCoins;

    // Starts feeding both lists into the batch; once.
    void bindHomeCoins();
    // The home page's hold on the batch, renewed as the lists change.
    void followBatch(Keelbase::ShownHold hold) { batch_ = std::move(hold); }
    // The batch of `combinedSymbols` (none in the background, without a
    // socket or with nothing listed), taken by the home page's base.
    [[nodiscard]] EXMarketSubscription holdBatch();
    // In the background no batch is held, and new lists change only
    // `combinedSymbols`; back in front the batch is taken again. Other
    // screens' subscriptions stay.
    void setInBackground(bool away);

    // The pair whose tickers a row takes: its own, or a coin's pair.
    static std::string streamedSymbolOf(const EXHomeTicker& row);
    static std::vector<std::string> homeTickerSymbols(const std::vector<std::shared_ptr<EXHomeTicker>>& rows);
    static std::string channelsOf(const std::vector<std::string>& symbols);

private:
    void registerHomeCoins();

    std::shared_ptr<EXMarketService> market_;
    std::vector<std::string> ranking_;
    std::vector<std::string> recommended_;
    bool bound_ = false;
    bool away_ = false;
    // The page's hold on the batch while the page is there.
    Keelbase::ShownHold batch_;
    rx::DisposeBag homedisposeBag_;
};

}  // namespace Tradehall
