#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/core/Money.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// One step of a contract's margin ladder: positions worth up to `maxValue`
// may use up to `maxLever`, and are kept while their margin stays above
// `marginRate` of their value.
struct ContractTier {
    int level;
    Money::Decimal minValue;
    Money::Decimal maxValue;
    Money::Decimal marginRate;
    int maxLever;
};

// The trading terms of one contract and the arithmetic of its positions, the
// same rules the client computes with.
struct ContractTerms {
    using Decimal = Money::Decimal;

    std::int64_t id = 0;
    std::string symbol;
    // The name the contract is listed, priced and held under.
    std::string contractName;
    std::string marginCoin;
    bool inverse = false;
    Decimal faceValue;  // what one contract stands for
    Decimal startPrice;
    int priceDecimals = 1;
    int coinDecimals = 4;
    std::vector<ContractTier> tiers;
    // Order limits.
    Decimal minOrderVolume;
    Decimal maxLimitVolume;
    Decimal minOrderMoney;
    Decimal maxMarketMoney;
    Decimal priceRange;

    static constexpr int kMinLever = 1;
    // Fee rates of what fills at once and of what rested; the liquidation
    // estimates count with the highest fee, as the client does.
    static constexpr const char* kTakerFee = "0.0005";
    static constexpr const char* kMakerFee = "0.0002";
    static constexpr const char* kMaxFeeRate = "0.00075";
    static const std::vector<ContractTerms>& all();
    static const ContractTerms* find(std::int64_t id);

    int maxLever() const;
    // The largest position value `lever` may hold (none beyond the ladder).
    std::optional<Decimal> ceiling(int lever) const;
    // The tier that holds a position of this value (the last one past the ladder).
    const ContractTier& tierFor(const Decimal& value) const;

    // The value, in the margin coin, of `contracts` at `price`.
    Decimal value(const Decimal& contracts, const Decimal& price) const;
    // The whole contracts that `amount` of the margin coin buys at `price`.
    Decimal contractsFor(const Decimal& amount, const Decimal& price) const;
    // Profit of closing `contracts` bought (long) or sold at `entry` at `exit`.
    Decimal profit(bool isLong, const Decimal& contracts, const Decimal& entry, const Decimal& exit) const;
    // The price at which `margin` behind `contracts` opened at `price` is used
    // up down to the maintenance rate of its tier and the fee of closing
    // (none when no price does that). Orders and positions share it.
    std::optional<Decimal> orderLiquidationPrice(bool isLong, const Decimal& contracts, const Decimal& price,
                                                 const Decimal& margin, const Decimal& feeRate) const;
    std::string priceText(const Decimal& price) const;
    std::string coinText(const Decimal& amount) const;
};

}  // namespace ExchangeSim
