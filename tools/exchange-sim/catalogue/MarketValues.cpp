/*
 * Prices coins in USDT and converts amounts of coins or fiat money into BTC. The constructors fill
 * the lookup tables once; afterwards only the stream's last price moves, and it is read anew at
 * each call. Both conversions rest on usdtPrice, which tries the live pair first and then the
 * catalogue's dollar rates. The stream is held weakly, so once it is gone the prices come from the
 * catalogue.
 */
#include "exchange-sim/catalogue/MarketValues.hpp"

#include <cstdio>
#include <string_view>

#include "exchange-sim/core/SpotMarket.hpp"

namespace ExchangeSim {

MarketValues::MarketValues(std::weak_ptr<SpotMarket> stream, std::map<std::string, PairQuote> pairs,
                           std::map<std::string, std::string> usdRates)
    : stream_(std::move(stream)), usdRates_(std::move(usdRates)) {
    // The two maps are filled together, which is why usdtPrice may look up the decimals of a coin
    // with a pair without testing for them.
    for (const auto& [symbol, quote] : pairs) {
        if (quote.quote != "USDT") continue;
        usdtPairOf_[quote.base] = symbol;
        decimalsOf_[quote.base] = quote.precision;
    }
}

MarketValues::MarketValues(std::weak_ptr<SpotMarket> stream, const Catalogue& catalogue)
    : MarketValues(std::move(stream), catalogue.pairQuotes(), usdRatesOf(catalogue)) {
    // A fiat's table prices a tether at what a dollar is worth in that fiat.
    for (const auto& fiat : catalogue.fiats()) {
        // A fiat without a table or a tether text gets no entry, and fiatInBtc then answers none
        // for it.
        const auto reply = catalogue.rateReply(fiat);
        const auto* table = reply.at("rate").as_object().if_contains(fiat);
        const auto* tether = table && table->is_object() ? table->as_object().if_contains("USDT") : nullptr;
        if (tether && tether->is_string()) perUsd_[fiat] = Decimal::parse(std::string(tether->as_string()));
    }
}

std::map<std::string, std::string> MarketValues::usdRatesOf(const Catalogue& catalogue) {
    std::map<std::string, std::string> rates;
    const auto reply = catalogue.rateReply("USD");
    if (const auto* table = reply.at("rate").as_object().if_contains("USD"); table && table->is_object()) {
        for (const auto& [coin, rate] : table->as_object()) {
            // Entries under these prefixes share the table with the coins' rates and would
            // otherwise pass for coins.
            if (rate.is_string() && !std::string_view(coin).starts_with("lang_") &&
                !std::string_view(coin).starts_with("coin_"))
                rates[std::string(coin)] = std::string(rate.as_string());
        }
    }
    return rates;
}

std::optional<Keelbase::Decimal> MarketValues::usdtPrice(const std::string& coin) const {
    if (coin == "USDT") return Decimal::fromInt64(1);
    if (const auto pair = usdtPairOf_.find(coin); pair != usdtPairOf_.end()) {
        if (auto stream = stream_.lock()) {
            const double price = stream->lastPrice(pair->second);
            if (price > 0) {
                // As the market writes it: the pair's own decimals, a few more for the small coins.
                char text[64];
                // For a pair of 2 decimals this prints 8, so 0.5 becomes "0.50000000".
                std::snprintf(text, sizeof text, "%.*f", decimalsOf_.at(coin) + 6, price);
                return Decimal::parse(text);
            }
        }
    }
    const auto rate = usdRates_.find(coin);
    const auto dollar = usdRates_.find("USDT");
    if (rate == usdRates_.end()) return std::nullopt;
    const auto usd = Decimal::parse(rate->second);
    // The catalogue's prices are in dollars; a tether is worth its own catalogue price.
    if (dollar == usdRates_.end()) return usd;
    // A coin at 50 dollars with the tether at 1.25 dollars gives 40 USDT.
    const auto out = usd.divide(Decimal::parse(dollar->second), Keelbase::DecimalRounding{12});
    return out.isNaN() ? std::nullopt : std::optional<Decimal>(out);
}

Keelbase::Decimal MarketValues::inBtc(const std::string& coin, const Decimal& amount) const {
    const Keelbase::DecimalRounding cut{8, Keelbase::RoundingMode::Down};
    if (coin == "BTC") return amount.rounded(cut);
    const auto price = usdtPrice(coin);
    const auto btc = usdtPrice("BTC");
    if (!price || !btc || btc->sign() <= 0) return Decimal();
    // Multiplying first leaves a single cut at the end: 2 coins at 30 USDT with BTC at 60000 give
    // 0.001.
    const auto out = amount.multiply(*price).divide(*btc, cut);
    return out.isNaN() ? Decimal() : out;
}

std::optional<Keelbase::Decimal> MarketValues::fiatInBtc(const std::string& fiat, const Decimal& amount) const {
    const auto perUsd = perUsd_.find(fiat);
    const auto btc = usdtPrice("BTC");
    if (perUsd == perUsd_.end() || perUsd->second.sign() <= 0 || !btc || btc->sign() <= 0) return std::nullopt;
    // The divisor is one BTC in the fiat: at 7 a dollar and BTC at 50000, 700 of the fiat give 700
    // / 350000 = 0.002.
    const auto out =
        amount.divide(btc->multiply(perUsd->second), Keelbase::DecimalRounding{8, Keelbase::RoundingMode::Down});
    return out.isNaN() ? std::nullopt : std::optional<Decimal>(out);
}

}  // namespace ExchangeSim
