#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/screens/ShownHolds.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"

namespace Tradehall {

template <class Set>
class NetWorkService;
class UserSymbolsVM;

// What the pair search shows while its text is empty: the recent search
// terms, the exchange's ranked hot list with its live prices (its ticker
// batch held while the page shows) and the favourite stars.
class EXTopSearchVm : public std::enable_shared_from_this<EXTopSearchVm> {
public:
    static constexpr const char* kHistoryKey = "searchArray";
    static std::shared_ptr<EXTopSearchVm> create(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api = nullptr,
                                                 std::shared_ptr<EXMarketService> stream = nullptr);
    EXTopSearchVm(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api, std::shared_ptr<EXMarketService> stream);

    std::vector<std::string> searchHistorys;
    std::vector<EXHomeTicker> topSearchList;

    // Asks for the hot list; on its reply the list is replaced, its batch
    // renewed and `onList` told. A refusal keeps what was shown.
    void fetchTopSearch();
    std::function<void()> onList;
    // The list did not load.
    std::function<void()> onListLost;

    // The stored recent terms, newest first.
    void loadHistory();
    void removeHistories();

    // The batch of the listed pairs' tickers (nothing while none is listed).
    [[nodiscard]] EXMarketSubscription holdTickers() const;
    // The screen's hold on that batch, renewed when a list comes.
    void followTickers(Keelbase::ShownHold hold) { tickers_ = std::move(hold); }
    // Takes the batch again: the list changed.
    void renewTickers() const { tickers_.renew(); }

    // Tells the row of a listed pair whose ticker the stream brought, its
    // figures updated; none for a pair not listed.
    std::optional<int> applyTicker(const EXTickerModel& tick, const std::string& pairSymbol);
    bool isFavourite(const std::string& symbol) const;
    // Stars or unstars a pair; `done` tells whether the exchange took it.
    void setFavourite(const std::string& symbol, bool favourite, std::function<void(bool ok)> done);

private:
    std::shared_ptr<NetWorkService<AppAPIEndPoint>> api_;
    std::shared_ptr<EXMarketService> stream_;
    std::shared_ptr<UserSymbolsVM> symbols_;
    Keelbase::ShownHold tickers_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
