#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"

namespace Tradehall {

// The zones of a quote market's page.
enum class EXCoinZoneType { all, main, innovation, observation, halve, overCharge };

std::string_view rawValue(EXCoinZoneType zone);
// Exactly the six raw values, case-sensitive; nothing for any other text.
std::optional<EXCoinZoneType> coinZoneTypeFromRaw(std::string_view raw);
// Every case in declaration order.
const std::vector<EXCoinZoneType>& allCoinZoneTypes();

// Quote market -> the row lists of its zones, and -> those zones; the n-th
// row list belongs to the n-th zone, and no row list is empty.
using EXMarketCoins = std::map<std::string, std::vector<CoinDetailsList>>;
using EXMarketZones = std::map<std::string, std::vector<EXCoinZoneType>>;
using EXFullMarkets = std::pair<EXMarketCoins, EXMarketZones>;

// Builds the rows of every quote market's zones from the market catalogue on
// a worker, laying out every name there, and publishes them on the main queue.
class EXMarketsDataHandler : public std::enable_shared_from_this<EXMarketsDataHandler> {
public:
    // The current handler, made on first use.
    static std::shared_ptr<EXMarketsDataHandler> shared();

    rx::BehaviorSubject<EXFullMarkets> onFullMarketsPublish{EXFullMarkets{}};
    rx::DisposeBag disposeBag;
    EXMarketCoins marketCoins;
    EXMarketZones marketZones;

    // Builds again each time the market store has applied a catalogue
    // (at once when it already has).
    void bindMarketStore();
    void onMarketsPublished(bool published);
    // Takes a copy of the catalogue and the name style here, on the main
    // queue, and builds from them on a worker; returns at once.
    void handleMarkets();

    // The build itself, from a catalogue no one changes meanwhile.
    static EXFullMarkets handleCoinZones(const EXAppMarketVM& catalogue, const CoinDetailsNameStyle& style);

private:
    std::uint64_t requested_ = 0;
    std::uint64_t applied_ = 0;
};

// Stable in-place sorts by name, comparing canonically composed text by code
// point (no locale): "B/USDT" before "a/USDT" before "b/USDT".
void sortCoinDetailsEntitiesByName(CoinDetailsList& rows);
void sortCoinDetailsByNameDescending(CoinDetailsList& rows);

}  // namespace Tradehall
