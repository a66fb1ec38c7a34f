/*
 * Merges the symbols of the two home lists into one comma-separated ticker batch and renews the
 * page's hold on it when the set of symbols changes. Each relay refills its own symbol vector,
 * then registerHomeCoins rebuilds the union. holdBatch turns that union into a channel string for
 * the market service. The relays have no effect until bindHomeCoins has run.
 */
#include "tradehall/home/page/EXHomeWsDataVm.hpp"

#include <algorithm>
#include <set>

#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"

namespace Tradehall {

namespace {

struct HomeWsDataHolder {
    std::shared_ptr<EXHomeWsDataVm> vm;
};

constexpr const char* kBatchEvent = "sub_batch";

}  // namespace

std::shared_ptr<EXHomeWsDataVm> EXHomeWsDataVm::shared() {
    auto& holder = platform::AppContext::current().get<HomeWsDataHolder>();
    if (!holder.vm) holder.vm = create(EXMarketService::shared());
    return holder.vm;
}

std::shared_ptr<EXHomeWsDataVm> EXHomeWsDataVm::create(std::shared_ptr<EXMarketService> market) {
    return std::make_shared<EXHomeWsDataVm>(std::move(market));
}

// An empty symbol, a name with a slash such as "BTC/USDT" and a contract row keep their own
// symbol, and so does a coin without a pricing pair.
std::string EXHomeWsDataVm::streamedSymbolOf(const EXHomeTicker& row) {
    // A row of a coin (the turnover ranking) is priced by the coin's pair.
    if (row.symbol.empty() || row.name.find('/') != std::string::npos || row.contract_id != 0) return row.symbol;
    auto pair = EXHomeLookups::pricingPairOf(row.symbol);
    return pair.empty() ? row.symbol : pair;
}

std::vector<std::string> EXHomeWsDataVm::homeTickerSymbols(const std::vector<std::shared_ptr<EXHomeTicker>>& rows) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        if (row) out.push_back(streamedSymbolOf(*row));
    }
    return out;
}

// The symbols btcusdt and ethusdt give "market_btcusdt_ticker,market_ethusdt_ticker"; no symbols
// give an empty string.
std::string EXHomeWsDataVm::channelsOf(const std::vector<std::string>& symbols) {
    std::string channels;
    for (const auto& symbol : symbols) {
        if (!channels.empty()) channels += ',';
        channels += "market_" + symbol + "_ticker";
    }
    return channels;
}

void EXHomeWsDataVm::bindHomeCoins() {
    if (bound_) return;
    bound_ = true;
    std::weak_ptr<EXHomeWsDataVm> weak = weak_from_this();
    homedisposeBag_.insert(rx_rankingV2.subscribe([weak](const std::vector<std::shared_ptr<EXHomeTicker>>& rows) {
        if (auto self = weak.lock()) {
            self->ranking_ = homeTickerSymbols(rows);
            self->registerHomeCoins();
        }
    }));
    homedisposeBag_.insert(rx_recommendedV2.subscribe([weak](const std::vector<std::shared_ptr<EXHomeTicker>>& rows) {
        if (auto self = weak.lock()) {
            self->recommended_ = homeTickerSymbols(rows);
            self->registerHomeCoins();
        }
    }));
}

void EXHomeWsDataVm::registerHomeCoins() {
    combinedSymbols.clear();
    std::set<std::string> seen;
    for (const auto* list : {&ranking_, &recommended_}) {
        for (const auto& symbol : *list) {
            if (!symbol.empty() && seen.insert(symbol).second) combinedSymbols.push_back(symbol);
        }
    }
    // Compared as sets, so lists that only change their order do not renew the hold.
    const std::set<std::string> current(currentSubCoins.begin(), currentSubCoins.end());
    if (current == seen || away_) return;
    batch_.renew();
}

EXMarketSubscription EXHomeWsDataVm::holdBatch() {
    if (away_ || !market_ || !market_->webSocket()) return {};
    // Recorded only after the socket check: without a socket the record stays old, and the next
    // list still counts as a change.
    currentSubCoins = combinedSymbols;
    if (combinedSymbols.empty()) return {};
    return market_->hold(kBatchEvent, channelsOf(combinedSymbols));
}

void EXHomeWsDataVm::setInBackground(bool away) {
    // Set before the renewal, because holdBatch reads it to decide whether a batch is taken.
    away_ = away;
    if (away) currentSubCoins.clear();
    batch_.renew();
}

}  // namespace Tradehall
