/*
 * Builds the contracts, positions and price entries for the position tests from short arguments.
 * Contracts and positions go through JSON and the models' own fromDictionary, so the tests cover
 * the same parsing as a real reply. store and settings write to shared state that outlasts a test,
 * so a fixture has to set it up again or clear it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace positionstest {

// A stored contract as the contracts reply gives it: prices to 2 decimals,
// values to 4, in USDT.
inline Swap::EXContractsModel contract(std::int64_t id, std::string_view faceValue = "0.01", bool inverse = false,
                                       std::string_view marginRate = "1") {
    // The arguments are pasted in unescaped, so they must be plain numbers. A contractSide of "0"
    // makes the contract inverse, "1" linear.
    const std::string json = R"({"id": )" + std::to_string(id) + R"(, "symbol": "BTC-USDT", "multiplier": ")" +
                             std::string(faceValue) + R"(", "marginRate": ")" + std::string(marginRate) +
                             R"(", "contractSide": ")" + (inverse ? "0" : "1") +
                             R"(", "marginCoin": "USDT", "quote": "USDT", "multiplierCoin": "BTC",
        "contractOtherName": "BTCUSDT", "coinResultVo": {"symbolPricePrecision": 2, "marginCoinPrecision": 4}})";
    return Swap::EXContractsModel::fromDictionary(*platform::json::parse(json)->object());
}

inline void store(const std::vector<Swap::EXContractsModel>& contracts) {
    // Starting from an empty instance keeps contracts of an earlier test from being found.
    Swap::EXSwapPublicInfo::shared() = Swap::EXSwapPublicInfo{};
    Swap::EXSwapPublicInfo::shared().setSwapInfo(contracts);
}

inline Swap::EXSwapPositionModel position(std::string_view json) {
    // The text must be a valid JSON object, as the result is dereferenced unchecked.
    return Swap::EXSwapPositionModel::fromDictionary(*platform::json::parse(json)->object());
}

// Shows quantities in contracts (false) or in coins (true), prices at the mark (false) or the latest (true).
inline void settings(bool coinUnit, bool latestPrice) {
    Swap::EXStoreData::setStoreObjectAndKey(platform::Value(coinUnit), "EXS_UNIT_VOL");
    Swap::EXStoreData::setStoreObjectAndKey(platform::Value(latestPrice), "EXS_IS_NEWPRICE");
}

inline Swap::EXPricelistModel entry(std::string name, std::string mark, std::string last, std::string bid = "",
                                    std::string ask = "") {
    // Filled by position, so the order mark, last, bid, ask must match the model's fields. Bid and
    // ask left out stay empty, which means no price.
    return {std::move(name), {std::move(mark), std::move(last), std::move(bid), std::move(ask)}};
}

}  // namespace positionstest
