/*
 * Turns the market catalogue into display rows grouped by quote market and zone, and publishes
 * them. A store event leads to handleMarkets, which copies its inputs on the main queue, runs
 * handleCoinZones on a worker and comes back to the main queue to store and announce the result.
 * Request numbers keep a slow old build from covering a newer one. The name sorts at the end work
 * on the finished row lists and are independent of the build.
 */
#include "tradehall/markets/EXMarketsDataHandler.hpp"

#include <algorithm>
#include <array>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/text/NSString.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

struct ZoneName {
    EXCoinZoneType zone;
    std::string_view raw;
};

// Both lookups below scan this one table, so a zone and its text stay in step. The text is
// compared with newcoinFlag during the build.
constexpr ZoneName kZoneNames[] = {
    {EXCoinZoneType::all, "-1"},        {EXCoinZoneType::main, "0"},  {EXCoinZoneType::innovation, "1"},
    {EXCoinZoneType::observation, "2"}, {EXCoinZoneType::halve, "3"}, {EXCoinZoneType::overCharge, "isOverCharge"},
};

std::string lowercased(std::string_view text) {
    std::string out(text);
    // Taking the character as unsigned matters: std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Builds of one zone in the order the page shows them.
constexpr std::array kBuiltZones = {EXCoinZoneType::halve, EXCoinZoneType::main, EXCoinZoneType::innovation,
                                    EXCoinZoneType::observation, EXCoinZoneType::overCharge};

// The slot is the index into both kBuiltZones and the build's row lists. Zone all is not built, so
// it has no slot.
std::optional<std::size_t> builtZoneSlot(EXCoinZoneType zone) {
    for (std::size_t i = 0; i < kBuiltZones.size(); ++i) {
        if (kBuiltZones[i] == zone) return i;
    }
    return std::nullopt;
}

// Composes each name once up front instead of at every comparison, sorts the pairs, then writes
// the rows back in the new order. Rows must not be null, as their names are read unchecked.
template <typename Before>
void sortRowsByName(CoinDetailsList& rows, Before before) {
    std::vector<std::pair<std::string, std::shared_ptr<CoinDetailsEntity>>> keyed;
    keyed.reserve(rows.size());
    for (auto& row : rows)
        keyed.emplace_back(platform::NSString::precomposedStringWithCanonicalMapping(row->name), row);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
}

}  // namespace

// The view points at string literals, so it stays valid for the whole run. A value outside the
// table gives an empty view.
std::string_view rawValue(EXCoinZoneType zone) {
    for (const auto& entry : kZoneNames) {
        if (entry.zone == zone) return entry.raw;
    }
    return {};
}

std::optional<EXCoinZoneType> coinZoneTypeFromRaw(std::string_view raw) {
    for (const auto& entry : kZoneNames) {
        if (entry.raw == raw) return entry.zone;
    }
    return std::nullopt;
}

const std::vector<EXCoinZoneType>& allCoinZoneTypes() {
    // Never destroyed, so the returned reference holds even during shutdown.
    static platform::NoDestructor<std::vector<EXCoinZoneType>> all(
        std::vector<EXCoinZoneType>{EXCoinZoneType::all, EXCoinZoneType::main, EXCoinZoneType::innovation,
                                    EXCoinZoneType::observation, EXCoinZoneType::halve, EXCoinZoneType::overCharge});
    return *all;
}

std::shared_ptr<EXMarketsDataHandler> EXMarketsDataHandler::shared() {
    PLATFORM_DCHECK_MAIN_THREAD();
    return platform::AppContext::current().getShared<EXMarketsDataHandler>();
}

void EXMarketsDataHandler::bindMarketStore() {
    // The subscription holds the handler weakly, because the handler owns the bag that holds the
    // subscription. The handler must be owned by a shared_ptr before this call, otherwise the weak
    // pointer is empty and events are ignored.
    std::weak_ptr<EXMarketsDataHandler> weak = weak_from_this();
    EXAppMarketManager::shared()
        ->onMarketPublish
        .subscribe([weak](const bool& published) {
            if (auto self = weak.lock()) self->onMarketsPublished(published);
        })
        .disposed(disposeBag);
}

void EXMarketsDataHandler::onMarketsPublished(bool published) {
    // A catalogue read from the cache at start-up is not published until a
    // fetch answers, and a returning run may never fetch: build from it too.
    if (published || !EXAppMarketManager::shared()->marketVm->marketList.empty()) handleMarkets();
}

void EXMarketsDataHandler::handleMarkets() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // The store's lists change on the main queue when a catalogue arrives, so
    // the worker reads a copy taken here, and the theme is read here too. The
    // reply's dictionaries are most of a whole copy and the build reads none.
    auto catalogue = std::make_shared<const EXAppMarketVM>(EXAppMarketManager::shared()->marketVm->listsCopy());
    const auto style = CoinDetailsNameStyle::catalogueStyle();
    // Both counters are touched only on the main queue and need no lock. If requests 1 and 2 are
    // running and 2 lands first, applied_ becomes 2 and build 1 is dropped on arrival.
    const std::uint64_t generation = ++requested_;
    std::weak_ptr<EXMarketsDataHandler> weak = weak_from_this();
    platform::DispatchQueue::global().async([weak, catalogue, style, generation] {
        // The worker uses just the captured copies, not the handler's fields. The result is held
        // by pointer, so passing it to the main queue copies no maps.
        auto built = std::make_shared<EXFullMarkets>(handleCoinZones(*catalogue, style));
        platform::DispatchQueue::main().async([weak, built, generation] {
            auto self = weak.lock();
            if (!self) return;
            // Builds may finish out of order; an older one never replaces a newer.
            if (generation < self->applied_) return;
            self->applied_ = generation;
            auto current = shared();
            // Both maps are set before the event goes out, so a subscriber that reads them from
            // shared() finds the same build as in the event.
            current->marketCoins = built->first;
            current->marketZones = built->second;
            self->onFullMarketsPublish.onNext({current->marketCoins, current->marketZones});
        });
    });
}

EXFullMarkets EXMarketsDataHandler::handleCoinZones(const EXAppMarketVM& catalogue, const CoinDetailsNameStyle& style) {
    // The map orders quotes by text and folds a repeated quote into one entry. Its pointers lead
    // into the catalogue, which must outlive the build.
    std::map<std::string, const CoinMapList*> grouping;
    static const CoinMapList kNoPairs;
    for (const auto& quote : catalogue.marketModel.marketSort) {
        // The ETF market is matched in any letter case and takes its pairs from a list of its own;
        // the result key keeps the catalogue's spelling.
        if (lowercased(quote) == "etf") {
            grouping[quote] = &catalogue.etfMarketList;
            continue;
        }
        auto it = catalogue.market.find(quote);
        // A quote without pairs points at the shared empty list, so the loop below needs no null
        // check.
        grouping[quote] = it == catalogue.market.end() ? &kNoPairs : &it->second;
    }

    EXFullMarkets result;
    for (const auto& [quote, pairs] : grouping) {
        std::array<CoinDetailsList, kBuiltZones.size()> lists;
        for (const auto& pair : *pairs) {
            if (pair->isShow != "1") continue;
            const EXAppMarketVM::CoinEntry* coin = catalogue.coinNamed(pair->coinName);
            // The coin's overcharge mark wins over the pair's flag: a marked coin with newcoinFlag
            // "0" goes to overCharge, not to main. The flag alone cannot place a pair in
            // overCharge or all, so "isOverCharge", "-1" or an unknown text leaves the slot empty
            // and the pair out.
            std::optional<std::size_t> slot;
            if (coin && coin->coin->isOvercharge == "1") {
                slot = builtZoneSlot(EXCoinZoneType::overCharge);
            } else if (auto zone = coinZoneTypeFromRaw(pair->newcoinFlag);
                       zone && *zone != EXCoinZoneType::overCharge && *zone != EXCoinZoneType::all) {
                slot = builtZoneSlot(*zone);
            }
            if (!slot) continue;
            auto row = std::make_shared<CoinDetailsEntity>(style);
            row->symbol = pair->symbol;
            row->name = pair->name;
            row->doubleSort = pair->doubleSort;
            row->layoutName(catalogue, style);
            // A pair without its own precision keeps the default the new row came with.
            row->precision = pair->pricePrecision().value_or(row->precision);
            row->volprecision = pair->volumePrecision().value_or(row->volprecision);
            auto& list = lists[*slot];
            // Taken before the row is added, so it counts from 0 within the zone: the third row
            // gets 2. It still tells the catalogue order after a later sort.
            row->app_serial_number = static_cast<int>(list.size());
            list.push_back(std::move(row));
        }
        // Indexing creates the entries at once, so a quote with no rows is still present, with two
        // empty lists.
        auto& coins = result.first[quote];
        auto& zones = result.second[quote];
        // Empty zones are skipped in both lists together to keep them parallel. With rows in slots
        // 1 and 3 only, zones becomes main, observation and coins holds their two lists.
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (lists[i].empty()) continue;
            coins.push_back(std::move(lists[i]));
            zones.push_back(kBuiltZones[i]);
        }
    }
    return result;
}

void sortCoinDetailsEntitiesByName(CoinDetailsList& rows) {
    sortRowsByName(rows, [](const std::string& a, const std::string& b) { return a < b; });
}

// This is not the ascending result reversed: rows with equal names keep their incoming order in
// both directions.
void sortCoinDetailsByNameDescending(CoinDetailsList& rows) {
    sortRowsByName(rows, [](const std::string& a, const std::string& b) { return a > b; });
}

}  // namespace Tradehall
