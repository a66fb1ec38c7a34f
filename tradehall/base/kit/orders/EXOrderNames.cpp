/*
 * Turns coin and pair texts into display names and request symbols by looking them up in the
 * shared market store. Most lookups use the store's own methods, while orderRequestSymbol walks
 * the market list itself. A miss gives back the input text or an empty pair, so callers get a
 * usable value either way. The three getShowName methods all go through orderShowName.
 */
#include "tradehall/base/kit/orders/EXOrderNames.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/LocalizedText.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"

namespace Tradehall {

namespace {

// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string orderUpper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

}  // namespace

std::string orderLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

const CoinMapEntity& orderPairOfSymbol(std::string_view symbol) {
    // Static, so the reference returned on a miss outlives the call; all misses share this one
    // object.
    static const CoinMapEntity none;
    // The index compares ignoring case itself.
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    if (const auto* pair = market.namedPairWithSymbol(symbol); pair && *pair) return **pair;
    return none;
}

const CoinMapEntity& orderPairOf(std::string_view baseCoin, std::string_view countCoin) {
    std::string symbol;
    symbol.reserve(baseCoin.size() + countCoin.size());
    symbol.append(baseCoin).append(countCoin);
    return orderPairOfSymbol(symbol);
}

std::string orderCoinName(std::string_view coin) {
    if (coin.empty()) return {};
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    if (entry && entry->coin && !entry->coin->name.empty()) return entry->coin->showName;
    return std::string(coin);
}

std::string orderShowName(std::string_view baseCoin, std::string_view countCoin) {
    // The store is asked by the upper-cased name, so "btc" and "usdt" look for "BTC/USDT".
    const std::string name = orderUpper(baseCoin) + "/" + orderUpper(countCoin);
    const auto* pair = EXAppMarketManager::shared()->marketVm->pairNamed(name);
    if (pair && *pair && !(*pair)->name.empty()) return (*pair)->showName;
    return name;
}

std::string orderFigureTitle(std::string_view key, std::string_view coin) {
    return Keelbase::localized(key) + "(" + orderCoinName(coin) + ")";
}

std::string orderRequestSymbol(const std::string& symbol) {
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->marketList) {
        if (!pair) continue;
        std::string shown = pair->showName;
        std::erase(shown, '/');
        // A pair shown as "BTC/USDT" is compared as "btcusdt". The argument is not lower-cased, so
        // only a lower-case symbol can match, and the first match ends the search.
        if (orderLower(shown) != symbol) continue;
        return pair->name.empty() ? symbol : pair->symbol;
    }
    return symbol;
}

std::string EXCurrentEntrustEntity::getShowName() const {
    return orderShowName(baseCoin, countCoin);
}

std::string EXHistoryEntrustEntity::getShowName() const {
    return orderShowName(baseCoin, countCoin);
}

std::string EXLeverageHistoryDetailModel::getShowName() const {
    return orderShowName(baseCoin, countCoin);
}

}  // namespace Tradehall
