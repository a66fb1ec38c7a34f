#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace Tradehall {

// The public market reply as it arrives and as the disk cache keeps it.
struct EXAppMarketModel : EXBaseModel {
    std::vector<std::string> marketSort;
    platform::Value::Object market;          // quote -> {any: pair dictionary}
    platform::Value::Object coinList;        // any -> coin dictionary
    platform::Value::Object followCoinList;  // coin -> {any: chain dictionary}
    platform::Value::Object rate;            // language or fiat code -> rate table

    static EXAppMarketModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXAppMarketModel, (EXBaseModel), (marketSort, market, coinList, followCoinList, rate))

using CoinMapPtr = std::shared_ptr<CoinMapEntity>;
using CoinListPtr = std::shared_ptr<CoinListEntity>;
using CoinMapList = std::vector<CoinMapPtr>;
using CoinListList = std::vector<CoinListPtr>;

// The rate table in use. Every change through it, a write to one value too,
// gives it a generation no table had before, so a reader may keep what it
// worked out from the table while the generation stays.
class EXRateTable {
public:
    EXRateTable() = default;
    EXRateTable(platform::Value::Object table) : table_(std::move(table)) {}
    EXRateTable(const EXRateTable& other) : table_(other.table_) {}
    EXRateTable& operator=(const EXRateTable& other) {
        table_ = other.table_;
        touch();
        return *this;
    }
    EXRateTable& operator=(platform::Value::Object table) {
        table_ = std::move(table);
        touch();
        return *this;
    }

    const platform::Value::Object& table() const { return table_; }
    operator const platform::Value::Object&() const { return table_; }
    const platform::Value* find(std::string_view key) const { return table_.find(key); }
    bool empty() const { return table_.empty(); }
    std::size_t size() const { return table_.size(); }
    platform::Value::Object::const_iterator begin() const { return table_.begin(); }
    platform::Value::Object::const_iterator end() const { return table_.end(); }
    // The value is written after the call: counted as changed now.
    platform::Value& operator[](std::string_view key) {
        touch();
        return table_[key];
    }
    bool erase(std::string_view key) {
        touch();
        return table_.erase(key);
    }
    std::uint64_t generation() const { return generation_; }

private:
    void touch() { generation_ = nextGeneration(); }
    static std::uint64_t nextGeneration();

    platform::Value::Object table_;
    std::uint64_t generation_ = nextGeneration();
};

// The market catalogue built from one reply: pair lists and per-quote maps,
// coin and chain lists, the rate tables and the one in use. A record may sit
// in several lists and maps; they share it.
class EXAppMarketVM {
public:
    static std::shared_ptr<EXAppMarketVM> create() { return std::make_shared<EXAppMarketVM>(); }

    EXAppMarketModel marketModel;
    CoinMapList marketList;
    CoinMapList leverMarketList;
    CoinMapList etfMarketList;
    CoinMapList quantMarketList;
    std::map<std::string, CoinMapList, std::less<>> market;
    std::map<std::string, CoinMapList, std::less<>> leverMarket;
    std::map<std::string, CoinMapList, std::less<>> quantMarket;
    CoinListList coinList;
    CoinListList otcCoinList;
    CoinListList followCoinList;
    std::map<std::string, CoinListList, std::less<>> followCoinDict;
    platform::Value::Object appCoinRate;
    EXRateTable currentRateMap;
    std::string fiatSymbol;

    // Stores the tables and the fiat code they were asked for, picks the table
    // in use (server language, then "en_US", then the fiat code) and posts
    // "AppRateUpdated". A rate whose values are not all tables changes only
    // the stored tables and code, and posts nothing.
    void updateRate(const platform::Value::Object& rate, const std::string& fiat);
    // Empties the seven lists; maps and rates stay.
    void clearLists();
    // Rebuilds the whole catalogue from a reply. The maps are rebuilt too, so
    // quotes, margin and grid markets and chains missing from the reply are gone.
    void setMarketModel(const EXAppMarketModel& model);

    // Lookups the screens call per frame, answered from indexes built with
    // the catalogue; they give what a scan of the lists would.
    struct CoinEntry {
        CoinListPtr coin;
        std::optional<int> showPrecision;
    };
    // The first coin of `coinList` then `followCoinList` with this name.
    const CoinEntry* coinNamed(std::string_view name) const;
    // A coin code as the screens show it: the `showName` of `coinNamed`, also
    // an empty one; the code itself when empty or not in the catalogue.
    std::string coinDisplayName(std::string_view code) const;
    // Changes each time the indexes are built, and differs between catalogues,
    // so a cache of lookups can tell that its answers may be stale.
    std::uint64_t indexGeneration() const { return indexGeneration_; }
    // The first pair, quotes in `marketSort` order, whose base coin is this one.
    const CoinMapPtr* pairWithBase(std::string_view coin) const;
    // The first named pair of `marketList` whose symbol equals this one
    // ignoring case.
    const CoinMapPtr* namedPairWithSymbol(std::string_view symbol) const;
    // The first pair of `marketList` with exactly this (non-empty) name.
    const CoinMapPtr* pairNamed(std::string_view name) const;
    // The first coin of `followCoinList` then `coinList` with this name: the
    // order in which a pair's tag is looked up.
    const CoinListPtr* followedCoinNamed(std::string_view name) const;
    // The first pair of `marketList` named "BTC/USDT".
    const CoinMapPtr& btcUsdtPair() const { return btcUsdt_; }
    // Builds the indexes again after the lists or maps were changed by hand.
    void rebuildIndexes();
    // A copy of the lists, maps and lookups alone, without the reply they
    // were built from (but its quote order) or the rates: what a build on a
    // worker reads, for a fraction of a whole copy's time.
    EXAppMarketVM listsCopy() const;

private:
    struct TextHash {
        using is_transparent = void;
        // Not noexcept on purpose: the standard maps then keep each key's hash in its node, so a look-up
        // does not hash its bucket's neighbours again to find where the bucket ends.
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, CoinEntry, TextHash, std::equal_to<>> coinIndex_;
    std::unordered_map<std::string, CoinMapPtr, TextHash, std::equal_to<>> pairIndex_;
    std::unordered_map<std::string, CoinMapPtr, TextHash, std::equal_to<>> symbolIndex_;  // lower-case symbol
    std::unordered_map<std::string, CoinMapPtr, TextHash, std::equal_to<>> nameIndex_;
    std::unordered_map<std::string, CoinListPtr, TextHash, std::equal_to<>> followedCoinIndex_;
    CoinMapPtr btcUsdt_;
    std::uint64_t indexGeneration_ = 0;
};

}  // namespace Tradehall
