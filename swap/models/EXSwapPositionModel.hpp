#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

struct EXContractsModel;
struct EXPricelistModel;

// One position, as far as the order calls read it.
enum class BTPositionType { unKnow = 0, openMore = 1, openEmpty = 2 };
// The margin mode: cross (1) or isolated (2), as the API numbers it.
enum class BTPositionOpenType { unKnow = 0, allType = 1, pursueType = 2, bothType = 3 };
// "1" or "2" back to a mode; anything else is unKnow.
BTPositionOpenType makeBTPositionOpenType(std::string_view raw);
// The mode's name in the current language; empty for the others.
std::string introduce(BTPositionOpenType type);

struct EXSwapPositionModel {
    std::int64_t instrument_id = 0;
    std::string cur_qty;
    std::string canCloseVolume;  // contracts that may still be closed
    // The position's contract once resolved; the store's otherwise.
    std::shared_ptr<const EXContractsModel> exContractInfo;
    std::string index_px;
    std::string keepRate;  // maintenance margin rate
    std::string maxFeeRate;
    std::string im;  // the position's margin
    std::string realizedAmount;
    std::string unRealizedAmount;
    int position_type = 0;
    std::string leverageLevel;
    std::int64_t pid = 0;
    BTPositionType side = BTPositionType::unKnow;
    std::string orderSide;  // "BUY" long, "SELL" short
    std::string avg_open_px;
    std::string openAmount;
    std::string positionBalance;
    std::string contractName;          // matched against the price list
    std::string userPreferencesPrice;  // the price of the last local recalculation
    std::string openRealizedAmount;    // unrealised profit computed locally
    std::string returnRate;

    // One element of a positions reply.
    static EXSwapPositionModel fromDictionary(const platform::ValueObject& object);
    // The position recalculated at its price-list entry: the mark price as its
    // index price, the unrealised profit and its rate at the latest or the
    // mark price, as the user chose. Unchanged without an entry or a contract.
    EXSwapPositionModel localCalculate(const std::vector<EXPricelistModel>& pricelist) const;
};

}  // namespace Swap
