#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

namespace ExchangeSim {

// Where a pair's price starts and how many decimals its prices carry, and
// the trading rules the exchange holds orders to.
struct PairQuote {
    double price = 0;
    int precision = 2;
    std::string base;  // upper case, "BTC"
    std::string quote;
    int volumePrecision = 4;
    std::string limitPriceMin;
    std::string limitVolumeMin;
    std::string marketBuyMin;
    std::string marketSellMin;
    bool lever = false;  // open for margin trading
};

// What a margin account may hold against what it owns, on every margin pair.
inline constexpr int kMarginMultiple = 5;

// The size of the generated catalogue. Everything in it follows from the seed.
struct CatalogueOptions {
    std::uint64_t seed = 1;
    int coins = 160;
    int quotes = 5;            // at most 10
    int pairs = 360;           // spread over the quotes
    int multiChainCoins = 12;  // coins listed once per chain as well
};

// The public market catalogue: quote markets with their pairs, coins and their
// chains, and fiat rate tables keyed by language and by fiat code. Made once
// from its options and never changed; its routes are `CatalogueEndpoints`.
class Catalogue {
public:
    explicit Catalogue(CatalogueOptions options = {});

    // The data of "common/public_info_market"; with a host ("http://HOST:PORT"),
    // each coin's icon is its picture on that host, else its path there. Asked
    // in Chinese, the coins' and pairs' long names and the coins' tags are Chinese.
    boost::json::object marketReply(std::string_view host = {}, bool chinese = false) const;
    // Every coin's code, in the catalogue's order.
    std::vector<std::string> coins() const;
    // A coin's price in US dollars now, when the market knows one.
    using UsdNow = std::function<std::optional<double>(const std::string& coin)>;
    // The data of "common/rate": the language tables, plus the table of the
    // asked fiat code when it is one of ours. With `usdNow`, a coin it prices
    // is rated at that price, as the exchange's rates follow its market.
    boost::json::object rateReply(std::string_view fiat, const UsdNow& usdNow = {}) const;
    // The fiat codes of the rate tables.
    std::vector<std::string> fiats() const;
    // The data of "common/recommend_coin".
    boost::json::object recommendReply() const;
    // The data of "common/recommend_symbol": the recommended pairs with tickers.
    boost::json::object recommendSymbolReply() const;
    // Every pair's price and precision, by symbol: where the market stream's
    // walks start.
    std::map<std::string, PairQuote> pairQuotes() const;
    // Every listed pair's symbol, the leveraged tokens too.
    std::set<std::string> listedSymbols() const;

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

}  // namespace ExchangeSim
