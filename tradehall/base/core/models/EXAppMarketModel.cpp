/*
 * Turns one market reply into the catalogue the screens read: records are mapped from the reply's
 * dictionaries, shared between flat lists and per-quote maps, sorted, then indexed for lookups by
 * name, symbol and base coin. setMarketModel drives the whole build and ends in rebuildIndexes,
 * which must run once the lists are final because the indexes keep the first match in list order.
 * Rates go through updateRate, which can also run alone. Two counters, one for rate tables and one
 * for indexes, let caches notice that their answers may be stale.
 */
#include "tradehall/base/core/models/EXAppMarketModel.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/NotificationCenter.hpp"

namespace Tradehall {

std::uint64_t EXRateTable::nextGeneration() {
    // Tables live on the main thread.
    static std::uint64_t last = 0;
    // The first generation is 1, so a reader may hold 0 to mean that it has read no table yet.
    return ++last;
}

namespace {

void sortPairs(CoinMapList& list) {
    // Stable, so pairs with an equal doubleSort keep the order they had before.
    std::stable_sort(list.begin(), list.end(),
                     [](const CoinMapPtr& a, const CoinMapPtr& b) { return a->doubleSort < b->doubleSort; });
}

void sortCoins(CoinListList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const CoinListPtr& a, const CoinListPtr& b) { return a->sort < b->sort; });
}

// Keeps the first pair of each symbol, in order, then sorts.
void uniqueSorted(CoinMapList& list) {
    // The views point into the shared records, not into the list, so moving a pointer to kept
    // leaves them valid. Symbols a, b, a with doubleSort 3, 1, 0 keep the first a and b and end as
    // b, a; the later a is dropped although it would have sorted first.
    std::unordered_set<std::string_view> seen;
    seen.reserve(list.size());
    CoinMapList kept;
    kept.reserve(list.size());
    for (auto& pair : list) {
        if (seen.insert(pair->symbol).second) kept.push_back(std::move(pair));
    }
    sortPairs(kept);
    list = std::move(kept);
}

std::string lowerText(std::string_view text) {
    std::string out(text);
    // tolower takes only values of unsigned char or EOF, so a negative char has to be cast first.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void EXAppMarketVM::updateRate(const platform::Value::Object& rate, const std::string& fiat) {
    fiatSymbol = fiat;
    appCoinRate = rate;
    // The whole rate is checked before a table is chosen, because object() is dereferenced below
    // without a test.
    for (const auto& [key, table] : rate) {
        if (!table.isObject()) return;
    }
    const platform::Value* chosen = rate.find(Keelbase::LanguageHandler::priviatePhoneLanguage());
    if (!chosen) chosen = rate.find("en_US");
    if (!chosen) chosen = rate.find(fiatSymbol);
    // With no match the former table stays in use, and the post still goes out. An assignment
    // gives the table a new generation even when its content is equal.
    if (chosen) currentRateMap = *chosen->object();
    platform::NotificationCenter::defaultCenter().post("AppRateUpdated");
}

EXAppMarketVM EXAppMarketVM::listsCopy() const {
    EXAppMarketVM copy;
    // Quote order is the one part of the reply that rebuildIndexes reads, so the copy can still
    // rebuild its own indexes.
    copy.marketModel.marketSort = marketModel.marketSort;
    copy.marketList = marketList;
    copy.leverMarketList = leverMarketList;
    copy.etfMarketList = etfMarketList;
    copy.quantMarketList = quantMarketList;
    copy.market = market;
    copy.leverMarket = leverMarket;
    copy.quantMarket = quantMarket;
    copy.coinList = coinList;
    copy.otcCoinList = otcCoinList;
    copy.followCoinList = followCoinList;
    copy.followCoinDict = followCoinDict;
    copy.coinIndex_ = coinIndex_;
    copy.pairIndex_ = pairIndex_;
    copy.symbolIndex_ = symbolIndex_;
    copy.nameIndex_ = nameIndex_;
    copy.followedCoinIndex_ = followedCoinIndex_;
    copy.btcUsdt_ = btcUsdt_;
    // The copied indexes give the same answers, so they keep the same generation. The lists are
    // separate but the records are shared: a write to a record shows in both catalogues.
    copy.indexGeneration_ = indexGeneration_;
    return copy;
}

// The indexes hold shared pointers of their own, so lookups go on returning the former records
// until rebuildIndexes runs.
void EXAppMarketVM::clearLists() {
    marketList.clear();
    leverMarketList.clear();
    etfMarketList.clear();
    coinList.clear();
    otcCoinList.clear();
    followCoinList.clear();
    quantMarketList.clear();
}

void EXAppMarketVM::setMarketModel(const EXAppMarketModel& model) {
    marketModel = model;
    updateRate(marketModel.rate, "");
    clearLists();
    market.clear();
    leverMarket.clear();
    quantMarket.clear();
    followCoinDict.clear();

    coinList.reserve(marketModel.coinList.size());
    for (const auto& [key, value] : marketModel.coinList) {
        auto coin = makeRecord<CoinListEntity>(value);
        if (!coin) continue;
        auto shared = std::make_shared<CoinListEntity>(std::move(*coin));
        // Has to come before the move below, which empties shared. This list is not sorted
        // afterwards and keeps the order of the reply.
        if (shared->otcOpen == "1") otcCoinList.push_back(shared);
        coinList.push_back(std::move(shared));
    }
    sortCoins(coinList);

    for (const auto& [coinName, value] : marketModel.followCoinList) {
        const auto* chains = value.object();
        if (!chains) continue;
        CoinListList entries;
        for (const auto& [chainKey, chain] : *chains) {
            if (auto entry = makeRecord<CoinListEntity>(chain)) {
                entries.push_back(std::make_shared<CoinListEntity>(std::move(*entry)));
            }
        }
        sortCoins(entries);
        // Copied before entries is moved into the dictionary, so both hold the same records.
        followCoinList.insert(followCoinList.end(), entries.begin(), entries.end());
        followCoinDict.insert_or_assign(coinName, std::move(entries));
    }
    // Each coin's chains were sorted alone; this orders them across coins, and ties stay in the
    // order the coins were read.
    sortCoins(followCoinList);

    for (const auto& [quote, value] : marketModel.market) {
        const auto* pairs = value.object();
        if (!pairs) continue;
        CoinMapList all, lever, grid;
        all.reserve(pairs->size());
        for (const auto& [pairKey, pairValue] : *pairs) {
            auto record = makeRecord<CoinMapEntity>(pairValue);
            if (!record) continue;
            auto pair = std::make_shared<CoinMapEntity>(std::move(*record));
            marketList.push_back(pair);
            if (pair->isOpenLever == "1") {
                lever.push_back(pair);
                leverMarketList.push_back(pair);
            }
            if (pair->etfOpen == "1") etfMarketList.push_back(pair);
            if (pair->is_grid_open == "1") {
                grid.push_back(pair);
                quantMarketList.push_back(pair);
            }
            all.push_back(std::move(pair));
        }
        sortPairs(all);
        sortPairs(lever);
        sortPairs(grid);
        market.insert_or_assign(quote, std::move(all));
        // market keeps a quote even when none of its pairs could be mapped, while these two maps
        // hold only quotes with at least one pair.
        if (!lever.empty()) leverMarket.insert_or_assign(quote, std::move(lever));
        if (!grid.empty()) quantMarket.insert_or_assign(quote, std::move(grid));
    }
    // The lists are still in reply order here, so of a symbol found under two quotes the first one
    // read stays. The per-quote maps are not thinned out and keep both.
    uniqueSorted(marketList);
    uniqueSorted(etfMarketList);
    uniqueSorted(leverMarketList);
    uniqueSorted(quantMarketList);
    rebuildIndexes();
}

void EXAppMarketVM::rebuildIndexes() {
    // Unique across catalogues, so a cache never mistakes one for another.
    static std::uint64_t lastGeneration = 0;
    // Built indexes start at 1, which leaves 0 for a catalogue whose indexes were never built.
    indexGeneration_ = ++lastGeneration;
    coinIndex_.clear();
    coinIndex_.reserve(coinList.size() + followCoinList.size());
    for (const auto* list : {&coinList, &followCoinList}) {
        for (const auto& coin : *list) {
            // First record of a name wins, as a scan would find it.
            coinIndex_.try_emplace(coin->name, CoinEntry{coin, Swap::decimalsText(coin->showPrecision)});
        }
    }
    pairIndex_.clear();
    pairIndex_.reserve(marketList.size());
    // With marketSort USDT, BTC and the pairs ETH/BTC and ETH/USDT, the key ETH leads to ETH/USDT.
    // Quotes of market that marketSort does not name are left out.
    for (const auto& quote : marketModel.marketSort) {
        auto it = market.find(quote);
        if (it == market.end()) continue;
        for (const auto& pair : it->second) {
            const auto slash = pair->name.find('/');
            if (slash == std::string::npos) continue;
            pairIndex_.try_emplace(pair->name.substr(0, slash), pair);
        }
    }
    symbolIndex_.clear();
    symbolIndex_.reserve(marketList.size());
    for (const auto& pair : marketList) {
        // A nameless pair must not claim the symbol, or it would hide a named one further down the
        // list.
        if (!pair->name.empty()) symbolIndex_.try_emplace(lowerText(pair->symbol), pair);
    }
    nameIndex_.clear();
    nameIndex_.reserve(marketList.size());
    for (const auto& pair : marketList) {
        if (!pair->name.empty()) nameIndex_.try_emplace(pair->name, pair);
    }
    followedCoinIndex_.clear();
    followedCoinIndex_.reserve(coinList.size() + followCoinList.size());
    // The lists come in the opposite order to coinIndex_, so for a name in both the followCoinList
    // record wins here.
    for (const auto* list : {&followCoinList, &coinList}) {
        for (const auto& coin : *list) followedCoinIndex_.try_emplace(coin->name, coin);
    }
    // Without the reset, a catalogue that no longer has the pair would go on returning the former
    // one.
    btcUsdt_.reset();
    for (const auto& pair : marketList) {
        if (pair->name == "BTC/USDT") {
            btcUsdt_ = pair;
            break;
        }
    }
}

const EXAppMarketVM::CoinEntry* EXAppMarketVM::coinNamed(std::string_view name) const {
    // TextHash and equal_to are transparent, so the view is looked up without building a string.
    // The pointer returned leads into the index and is valid only until the next rebuildIndexes.
    auto it = coinIndex_.find(name);
    return it == coinIndex_.end() ? nullptr : &it->second;
}

std::string EXAppMarketVM::coinDisplayName(std::string_view code) const {
    if (code.empty()) return {};
    const auto* entry = coinNamed(code);
    return entry && entry->coin ? entry->coin->showName : std::string(code);
}

const CoinMapPtr* EXAppMarketVM::namedPairWithSymbol(std::string_view symbol) const {
    // Lowered the same way as the keys, so BtcUsdt finds the entry stored under btcusdt.
    auto it = symbolIndex_.find(lowerText(symbol));
    return it == symbolIndex_.end() ? nullptr : &it->second;
}

const CoinMapPtr* EXAppMarketVM::pairNamed(std::string_view name) const {
    auto it = nameIndex_.find(name);
    return it == nameIndex_.end() ? nullptr : &it->second;
}

const CoinListPtr* EXAppMarketVM::followedCoinNamed(std::string_view name) const {
    auto it = followedCoinIndex_.find(name);
    return it == followedCoinIndex_.end() ? nullptr : &it->second;
}

const CoinMapPtr* EXAppMarketVM::pairWithBase(std::string_view coin) const {
    auto it = pairIndex_.find(coin);
    return it == pairIndex_.end() ? nullptr : &it->second;
}

EXAppMarketModel EXAppMarketModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXAppMarketModel>(d).value_or(EXAppMarketModel{});
}

}  // namespace Tradehall
