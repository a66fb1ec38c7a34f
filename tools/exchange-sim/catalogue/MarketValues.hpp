#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "exchange-sim/catalogue/Catalogue.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

class SpotMarket;

// What a coin is worth now, as the exchange's own market says: the last
// price of its USDT pair on the market stream, or the catalogue's price of
// the coin when it has no such pair. Every figure the exchange converts into
// another coin goes through here, so none drifts from the prices it shows.
class MarketValues {
public:
    using Decimal = Keelbase::Decimal;

    MarketValues(std::weak_ptr<SpotMarket> stream, std::map<std::string, PairQuote> pairs,
                 std::map<std::string, std::string> usdRates);
    MarketValues(std::weak_ptr<SpotMarket> stream, const Catalogue& catalogue);

    // The catalogue's price of each coin in dollars (its USD rate table).
    static std::map<std::string, std::string> usdRatesOf(const Catalogue& catalogue);

    // One `coin` (upper case) in USDT now; none for a coin of no known price.
    std::optional<Decimal> usdtPrice(const std::string& coin) const;
    // `amount` of `coin` in BTC now, cut to eight decimals; zero for a coin of no known price.
    Decimal inBtc(const std::string& coin, const Decimal& amount) const;
    // `amount` of the fiat money `fiat` in BTC now, cut to eight decimals;
    // none for a fiat of no known rate.
    std::optional<Decimal> fiatInBtc(const std::string& fiat, const Decimal& amount) const;

private:
    std::weak_ptr<SpotMarket> stream_;
    std::map<std::string, std::string> usdtPairOf_;  // coin -> its USDT pair's symbol
    std::map<std::string, int> decimalsOf_;          // coin -> its USDT pair's price decimals
    std::map<std::string, std::string> usdRates_;    // coin -> the catalogue's USD price
    std::map<std::string, Decimal> perUsd_;          // fiat -> what a dollar is worth in it
};

}  // namespace ExchangeSim
