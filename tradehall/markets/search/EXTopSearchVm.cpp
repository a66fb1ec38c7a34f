/*
 * Loads the hot list, keeps its prices current and reads or changes the stored history and
 * favourites. A reply replaces topSearchList, renews the ticker hold and then calls the screen
 * back; ticks later update entries in place through applyTicker. The list's order is the row
 * order, so the index applyTicker returns can be used as a table row.
 */
#include "tradehall/markets/search/EXTopSearchVm.hpp"

#include <algorithm>

#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/markets/list/EXFavoriteRecommend.hpp"

namespace Tradehall {

// Null arguments are replaced by the shared services here, not in the constructor, so building the
// object directly needs both supplied.
std::shared_ptr<EXTopSearchVm> EXTopSearchVm::create(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api,
                                                     std::shared_ptr<EXMarketService> stream) {
    return std::make_shared<EXTopSearchVm>(api ? std::move(api) : NetWorkService<AppAPIEndPoint>::shared(),
                                           stream ? std::move(stream) : EXMarketService::shared());
}

EXTopSearchVm::EXTopSearchVm(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api,
                             std::shared_ptr<EXMarketService> stream)
    : api_(std::move(api)), stream_(std::move(stream)), symbols_(UserSymbolsVM::create()) {}

void EXTopSearchVm::fetchTopSearch() {
    // The subscription sits in this object's own bag, so a strong capture would keep the model
    // alive through itself. The object must be owned by a shared_ptr, or the weak pointer is empty
    // and replies are dropped.
    std::weak_ptr<EXTopSearchVm> weak = weak_from_this();
    bag_.insert(mapModel<EXSearchRecommedModel>(api_->request(AppAPIEndPoint::recommendSearchSymbol()))
                    .subscribe(
                        [weak](const EXSearchRecommedModel& reply) {
                            auto self = weak.lock();
                            if (!self) return;
                            // The list has to be replaced before the renewal, because holdTickers
                            // builds its channels from topSearchList; the other way round the old
                            // pairs would be subscribed again.
                            self->topSearchList = reply.recommendSymbolList;
                            self->renewTickers();
                            if (self->onList) self->onList();
                        },
                        [weak](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && self->onListLost) self->onListLost();
                        }));
}

void EXTopSearchVm::loadHistory() {
    searchHistorys = platform::UserDefaults::standard().stringArray(kHistoryKey).value_or(std::vector<std::string>{});
}

// Clears both the stored array and the copy in memory, so the page needs no loadHistory afterwards
// to show an empty history.
void EXTopSearchVm::removeHistories() {
    (void)XUserDefault::setObject(platform::Value(platform::Value::Array{}), kHistoryKey);
    searchHistorys.clear();
}

// Joins one channel per pair with commas: entries btcusdt and ethusdt give
// "market_btcusdt_ticker,market_ethusdt_ticker". An empty list returns a default subscription
// without calling the stream.
EXMarketSubscription EXTopSearchVm::holdTickers() const {
    if (topSearchList.empty()) return {};
    std::string channels;
    for (const auto& entry : topSearchList) {
        if (!channels.empty()) channels += ',';
        channels += "market_" + entry.symbol + "_ticker";
    }
    return stream_->hold("sub_batch", channels);
}

std::optional<int> EXTopSearchVm::applyTicker(const EXTickerModel& tick, const std::string& pairSymbol) {
    const auto it = std::find_if(topSearchList.begin(), topSearchList.end(),
                                 [&](const EXHomeTicker& entry) { return entry.symbol == pairSymbol; });
    if (it == topSearchList.end()) return std::nullopt;
    it->updateModelWithTicker(tick);
    // The distance from the start is the row: a match on the third entry gives 2.
    return static_cast<int>(it - topSearchList.begin());
}

bool EXTopSearchVm::isFavourite(const std::string& symbol) const {
    const auto favourites = XUserDefault::getCollectionCoinMap();
    return std::find(favourites.begin(), favourites.end(), symbol) != favourites.end();
}

// An empty callback is accepted. Nothing is changed in topSearchList, as the star state is read
// separately by isFavourite.
void EXTopSearchVm::setFavourite(const std::string& symbol, bool favourite, std::function<void(bool ok)> done) {
    CoinMapEntity pair;
    pair.symbol = symbol;
    symbols_->updateFavorites(favourite ? UserSymbolsAction::add : UserSymbolsAction::remove, {pair}, [done](bool ok) {
        if (done) done(ok);
    });
}

}  // namespace Tradehall
