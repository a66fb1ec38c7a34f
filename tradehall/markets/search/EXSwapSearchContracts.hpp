#pragma once

#include <memory>

#include "keelbase/stream/MarketStream.hpp"
#include "libs/rx/Disposable.hpp"
#include "swap/markets/EXContractUserVm.hpp"
#include "tradehall/markets/search/EXSearchContracts.hpp"

namespace Swap {
class EXSwapSocketManager;
}  // namespace Swap

namespace Tradehall {

// The pair search's contracts as the contract framework holds them: its
// stored contract list, its ticker batch, its favourite ids and its cached
// market review. Nothing matches until the framework has stored contracts.
class EXSwapSearchContracts : public EXSearchContracts {
public:
    ~EXSwapSearchContracts() override;

    std::optional<std::vector<EXSearchContractItem>> itemsWithKeyWord(const std::string& keyWord) override;
    Keelbase::MarketSubscription holdTickers(const std::vector<EXSearchContractInfo>& contracts) override;
    bool isFavourite(std::int64_t instrumentId) override;
    void setFavourite(std::int64_t instrumentId, bool add, std::function<void(bool)> completion) override;
    void setDefaultTickerData(EXSearchContractItem& item) override;
    std::shared_ptr<platform::UIViewController> detailScreen(const EXSearchContractItem& item) override;

private:
    // Passes the framework's tickers on; again whenever its stream client
    // is a new one.
    void forwardTickers();

    std::shared_ptr<Swap::EXContractUserVm> favourites_ = Swap::EXContractUserVm::create();
    std::weak_ptr<Swap::EXSwapSocketManager> forwarded_;
    rx::Disposable forwarding_;
};

}  // namespace Tradehall
