/*
 * Builds one table of trading terms from the public contract list and does the position arithmetic
 * on it in decimals. Every formula first turns contracts into an amount by faceValue and then
 * splits on inverse: a plain contract is worth amount times price, an inverse one amount divided
 * by price. The tier ladder limits a position's value by its lever and supplies the maintenance
 * rate of the liquidation price.
 */
#include "exchange-sim/contract/ContractTerms.hpp"

#include <algorithm>

#include <boost/json/value.hpp>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"

namespace ExchangeSim {

using Money::Decimal;
using Money::kStep;
using Money::number;

namespace {

// The ladder: each step takes four times the value of the one before it.
constexpr const char* kTierRates[] = {"0.005", "0.01", "0.02", "0.05", "0.1"};
// Must match kTierRates entry by entry and keep falling: maxLever reads the first tier, and
// ceiling relies on the order.
constexpr int kTierLevers[] = {100, 50, 20, 10, 5};

std::vector<ContractTier> termsLadder(const Decimal& base) {
    std::vector<ContractTier> tiers;
    Decimal lower;
    Decimal upper = base;
    // A base of 100000 gives upper ends of 100000, 400000, 1600000, 6400000 and 25600000. Each
    // tier starts exactly where the one before it ends.
    for (int k = 0; k < 5; ++k) {
        tiers.push_back({k + 1, lower, upper, number(kTierRates[k]), kTierLevers[k]});
        lower = upper;
        upper = upper.multiply(Decimal::fromInt64(4));
    }
    return tiers;
}

std::vector<ContractTerms> termsTable() {
    std::vector<ContractTerms> table;
    for (const auto& row : ContractPublicEndpoints::contracts()) {
        ContractTerms terms;
        terms.id = row.id;
        terms.symbol = row.symbol;
        terms.contractName = std::string("E-") + row.symbol;
        terms.marginCoin = row.marginCoin;
        // The coin-margined contract counts in dollars; the others in the base coin.
        terms.inverse = terms.marginCoin != "USDT";
        terms.faceValue = number(terms.inverse ? "1" : "0.001");
        terms.startPrice = number(row.startPrice);
        terms.priceDecimals = 1;
        terms.coinDecimals = terms.inverse ? 8 : 4;
        terms.tiers = termsLadder(number(terms.inverse ? "5" : "100000"));
        terms.minOrderVolume = number("1");
        terms.maxLimitVolume = number("500000");
        terms.minOrderMoney = number(terms.inverse ? "0.0001" : "5");
        terms.maxMarketMoney = number(terms.inverse ? "100" : "5000000");
        terms.priceRange = number("0.1");
        table.push_back(std::move(terms));
    }
    return table;
}

}  // namespace

const std::vector<ContractTerms>& ContractTerms::all() {
    // Built once, on first use, and never changed, so the pointers from find stay valid.
    static const std::vector<ContractTerms> table = termsTable();
    return table;
}

const ContractTerms* ContractTerms::find(std::int64_t id) {
    for (const auto& terms : all())
        if (terms.id == id) return &terms;
    return nullptr;
}

int ContractTerms::maxLever() const {
    return tiers.front().maxLever;
}

std::optional<Decimal> ContractTerms::ceiling(int lever) const {
    if (lever < kMinLever || lever > maxLever()) return std::nullopt;
    // Levers fall as values rise, so the last tier that still allows the lever has the largest
    // value. With a base of 100000, lever 30 fits the tiers of 100 and 50 and gives 400000.
    std::optional<Decimal> best;
    for (const auto& tier : tiers)
        if (tier.maxLever >= lever) best = tier.maxValue;
    return best;
}

const ContractTier& ContractTerms::tierFor(const Decimal& value) const {
    // A value on a shared edge belongs to the lower tier: 100000 is still in the first.
    for (const auto& tier : tiers)
        if (value >= tier.minValue && value <= tier.maxValue) return tier;
    return tiers.back();
}

Decimal ContractTerms::value(const Decimal& contracts, const Decimal& price) const {
    // 500 contracts of 0.001 at 60000 are worth 30000; 60000 inverse contracts of 1 at the same
    // price are worth 1 coin.
    const Decimal coin = contracts.multiply(faceValue, kStep);
    if (!inverse) return coin.multiply(price, kStep);
    return price.isZero() ? Decimal() : coin.divide(price, kStep);
}

Decimal ContractTerms::contractsFor(const Decimal& amount, const Decimal& price) const {
    if (price.sign() <= 0 || amount.sign() <= 0) return {};
    const Decimal coin = inverse ? amount.multiply(price, kStep) : amount.divide(price, kStep);
    // Rounded down so as not to spend more than the amount: 100 at 60000 covers 1.66 contracts of
    // 0.001 and gives 1.
    return coin.divide(faceValue, Keelbase::DecimalRounding{0, Keelbase::RoundingMode::Down});
}

Decimal ContractTerms::profit(bool isLong, const Decimal& contracts, const Decimal& entry, const Decimal& exit) const {
    if (contracts.sign() <= 0 || entry.sign() <= 0 || exit.sign() <= 0) return {};
    const Decimal coin = contracts.multiply(faceValue, kStep);
    // Long from 50000 to 60000, 60000 inverse contracts of 1 gain 1.2 - 1 = 0.2 coin. A short gets
    // the same figure negated.
    Decimal gain = inverse ? coin.divide(entry, kStep).subtract(coin.divide(exit, kStep))
                           : exit.subtract(entry).multiply(coin, kStep);
    return isLong ? gain : gain.negated();
}

std::optional<Decimal> ContractTerms::orderLiquidationPrice(bool isLong, const Decimal& contracts, const Decimal& price,
                                                            const Decimal& margin, const Decimal& feeRate) const {
    // q in coin, R the maintenance rate of the value's tier plus the fee rate.
    const Decimal q = contracts.multiply(faceValue, kStep);
    if (q.sign() <= 0 || price.sign() <= 0) return std::nullopt;
    const Decimal rate = tierFor(value(contracts, price)).marginRate.add(feeRate);
    const Decimal one = Decimal::fromInt64(1);
    // Solves margin + profit at P = R * value at P for P. A plain long of 1 coin at 60000 with a
    // margin of 6000 and R = 0.00575 gives -54000 / -0.99425, about 54312.3.
    Decimal top, bottom;
    if (inverse) {
        const Decimal held = q.divide(price, kStep);
        top = (isLong ? rate.add(one) : rate.subtract(one)).multiply(q, kStep);
        bottom = isLong ? margin.add(held) : margin.subtract(held);
    } else {
        const Decimal held = q.multiply(price, kStep);
        top = isLong ? margin.subtract(held) : margin.add(held);
        bottom = (isLong ? rate.subtract(one) : rate.add(one)).multiply(q, kStep);
    }
    if (bottom.isZero()) return std::nullopt;
    const Decimal result = top.divide(bottom, kStep);
    // A plain long whose margin covers its whole value ends here: its price would be zero or
    // negative.
    if (result.sign() <= 0) return std::nullopt;
    return result;
}

std::string ContractTerms::priceText(const Decimal& price) const {
    return Money::fixed(price, priceDecimals);
}

std::string ContractTerms::coinText(const Decimal& amount) const {
    return Money::fixed(amount, coinDecimals);
}

}  // namespace ExchangeSim
