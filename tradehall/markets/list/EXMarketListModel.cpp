/*
 * Turns bound zones, incoming tickers and review frames into up-to-date row records, and tells the
 * page which visible rows to bind again. The zone lists, the `all` list and `sortedCoins` share
 * records by pointer, so a price written through one list shows in the others. Display code reads
 * rows through `rowSource()`, which picks the current zone or its sorted copy. Tickers wait in
 * `tickerReceiver` until `flush()`, while `applyReview()` writes at once through the pair index
 * built at binding.
 */
#include "tradehall/markets/list/EXMarketListModel.hpp"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculateValues.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// Gives `rowSource()`, which returns a reference, something lasting to refer to when there is no
// zone to show.
const CoinDetailsList& emptyMarketRows() {
    static const CoinDetailsList none;
    return none;
}

std::string_view zoneTitleKey(EXCoinZoneType zone) {
    switch (zone) {
        case EXCoinZoneType::all:
            return "common_action_sendall";
        case EXCoinZoneType::main:
            return "transaction_text_mainZone";
        case EXCoinZoneType::innovation:
            return "market_text_innovationZone";
        case EXCoinZoneType::observation:
            return "market_text_observeZone";
        case EXCoinZoneType::halve:
            return "common_text_halveZone";
        case EXCoinZoneType::overCharge:
            return "market_text_unlockZone";
    }
    return "";
}

// The fiat rate of the quote coin a pass over the rows meets, asked of the
// market store and read as a number once per quote instead of once per row,
// and the change colours, read from the theme once per pass.
class PassLookups {
public:
    const CoinDetailsChangeColours colours = CoinDetailsChangeColours::current();

    // Writes one ticker into a row with its quote's rate.
    void update(CoinDetailsEntity& row, const EXTickerModel& ticker) {
        const std::string_view quote = row.quoteCoin();
        // Only the previous quote is remembered: rows quoted BTC, BTC, ETH cost two lookups, BTC,
        // ETH, BTC three. Testing `rate_` covers the first row, whose quote could equal the still
        // empty `quote_`.
        if (!rate_ || quote != quote_) {
            quote_ = quote;
            rate_ = EXAppMarketManager::shared()->rateInfo(quote);
            factor_ = Keelbase::operandOfText(rate_->rate);
        }
        row.updateModelWithTicker(ticker, *rate_, factor_, colours);
    }

private:
    std::string quote_;
    std::optional<EXRateInfo> rate_;
    Keelbase::Decimal factor_;
};

}  // namespace

bool EXMarketListModel::bindMarketsAndZone(std::vector<CoinDetailsList> markets, std::vector<EXCoinZoneType> zones) {
    // Two empty lists pass this test and leave the page open to a later binding.
    if (!marketCoins.empty() || !marketZones.empty()) return false;
    marketCoins = std::move(markets);
    marketZones = std::move(zones);
    // Zones {main, innovation} with 2 and 3 rows become {all, main, innovation} with 5, 2 and 3.
    // Both vectors grow at the front, because one index addresses them both. The stable sort keeps
    // zone order among rows of equal `doubleSort`.
    if (marketZones.size() > 1) {
        CoinDetailsList all;
        for (const auto& zone : marketCoins) all.insert(all.end(), zone.begin(), zone.end());
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a->doubleSort < b->doubleSort; });
        marketZones.insert(marketZones.begin(), EXCoinZoneType::all);
        marketCoins.insert(marketCoins.begin(), std::move(all));
    }
    indexRows();
    return true;
}

// The index holds raw pointers owned by the lists in `marketCoins`, so it has to be rebuilt
// whenever those lists are replaced.
void EXMarketListModel::indexRows() {
    rowsByPair_.clear();
    std::unordered_set<const CoinDetailsEntity*> seen;
    for (const auto& zone : marketCoins) {
        for (const auto& row : zone) {
            // A record sits in its zone and again in `all`; `seen` keeps a review from writing it
            // twice. Different records of the same pair are all kept.
            if (seen.insert(row.get()).second) rowsByPair_[row->symbol].push_back(row.get());
        }
    }
}

std::vector<std::string> EXMarketListModel::zoneTitleKeys() const {
    std::vector<std::string> keys;
    if (marketZones.empty() || (marketZones.size() == 1 && marketZones.front() == EXCoinZoneType::main)) return keys;
    for (const auto zone : marketZones) keys.emplace_back(zoneTitleKey(zone));
    return keys;
}

const CoinDetailsList& EXMarketListModel::rowSource() const {
    // The sort type decides, not whether `sortedCoins` has rows, so a sorted zone without rows
    // shows none.
    if (currentSortType != EXMarketSortType::normal) return sortedCoins;
    if (currentZoneIdx < 0 || static_cast<std::size_t>(currentZoneIdx) >= marketCoins.size()) return emptyMarketRows();
    return marketCoins[static_cast<std::size_t>(currentZoneIdx)];
}

void EXMarketListModel::setSortType(EXMarketSortType type) {
    currentSortType = type;
    sortedCoins.clear();
    if (type == EXMarketSortType::normal) return;
    if (currentZoneIdx < 0 || static_cast<std::size_t>(currentZoneIdx) >= marketCoins.size()) return;
    // Sorting a copy leaves the delivered order in `marketCoins` for the return to `normal`.
    sortedCoins = marketCoins[static_cast<std::size_t>(currentZoneIdx)];
    sortMarketRows(sortedCoins, type);
}

bool EXMarketListModel::selectZone(int index) {
    if (index == currentZoneIdx) return false;
    currentZoneIdx = index;
    // `sortedCoins` still holds the previous zone's rows here, so the active sort is run again for
    // the new zone.
    setSortType(currentSortType);
    return true;
}

std::string EXMarketListModel::subscriptionChannels() const {
    std::string joined;
    const auto add = [&joined](const CoinDetailsList& rows) {
        for (const auto& row : rows) {
            if (!joined.empty()) joined += ',';
            joined += "market_";
            joined += row->symbol;
            joined += "_ticker";
        }
    };
    if (currentSortType == EXMarketSortType::normal) {
        for (const auto& zone : marketCoins) add(zone);
    } else {
        add(sortedCoins);
    }
    return joined;
}

void EXMarketListModel::receiveTicker(const std::string& pair, const EXTickerModel& ticker) {
    tickerReceiver.insert_or_assign(pair, ticker);
}

std::vector<int> EXMarketListModel::flush() {
    if (tickerReceiver.empty()) return {};
    auto snapshot = std::move(tickerReceiver);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    tickerReceiver.clear();

    // Positions in the shown list of each pair that has a ticker waiting.
    const CoinDetailsList& source = rowSource();
    std::vector<char> changed(source.size(), 0);
    PassLookups rates;
    for (std::size_t row = 0; row < source.size(); ++row) {
        const auto found = snapshot.find(source[row]->symbol);
        if (found == snapshot.end()) continue;
        changed[row] = 1;
        rates.update(*source[row], found->second);
    }

    if (sortFollowsTickers(currentSortType)) {
        // The old order is kept for comparison, since a row also needs binding when another record
        // moves into it. With A, B, C at 3, 2, 1 descending, a ticker lifting B to 4 gives B, A,
        // C: rows 0 and 1 are marked, row 2 is not.
        CoinDetailsList resorted = sortedCoins;
        sortMarketRows(resorted, currentSortType);
        for (std::size_t row = 0; row < resorted.size(); ++row) {
            if (resorted[row] != sortedCoins[row]) changed[row] = 1;
        }
        sortedCoins = std::move(resorted);
    }

    std::vector<int> rebind;
    for (const int row : visibleRows()) {
        if (changed[static_cast<std::size_t>(row)]) rebind.push_back(row);
    }
    return rebind;
}

// The noted rows can outlast the list they were taken from: {9, 3, 3, -1, 12} over ten rows gives
// {3, 9}. Sorting comes first because `unique` drops only neighbouring repeats.
std::vector<int> EXMarketListModel::visibleRows() const {
    const std::size_t shown = rowSource().size();
    std::vector<int> visible;
    for (const int row : subIdxPaths) {
        if (row >= 0 && static_cast<std::size_t>(row) < shown) visible.push_back(row);
    }
    std::sort(visible.begin(), visible.end());
    visible.erase(std::unique(visible.begin(), visible.end()), visible.end());
    return visible;
}

std::vector<int> EXMarketListModel::applyReview(const platform::Value::Object& review) {
    PassLookups rates;
    const EXTickerColours tickerColours = EXTickerColours::current();
    for (const auto& [pair, tick] : review) {
        const auto rows = rowsByPair_.find(std::string(pair));
        // Pairs without a record are passed over before their dictionary is parsed.
        if (rows == rowsByPair_.end()) continue;
        const auto ticker = EXTickerModel::fromDictionary(tick, tickerColours);
        for (auto* record : rows->second) rates.update(*record, ticker);
    }
    const CoinDetailsList& source = rowSource();
    std::vector<int> refreshed;
    for (const int row : visibleRows()) {
        if (review.find(source[static_cast<std::size_t>(row)]->symbol)) refreshed.push_back(row);
    }
    return refreshed;
}

}  // namespace Tradehall
