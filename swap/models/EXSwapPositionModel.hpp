#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXContractPublicRecords.hpp"

namespace platform {
class UIColor;
}  // namespace platform

namespace Swap {

struct EXContractsModel;

// The direction of a position; anything but openMore counts as short.
enum class BTPositionType { unKnow = 0, openMore = 1, openEmpty = 2 };
// The margin mode: cross (1) or isolated (2), as the API numbers it.
enum class BTPositionOpenType { unKnow = 0, allType = 1, pursueType = 2, bothType = 3 };
// "1" or "2" back to a mode; anything else is unKnow.
BTPositionOpenType makeBTPositionOpenType(std::string_view raw);
// The mode's name in the current language; empty for the others.
std::string introduce(BTPositionOpenType type);

// One contract position, open or closed, as the positions replies deliver it,
// kept current on the device: the profit and its rate follow each price list.
// Amounts are decimal texts; every step of the arithmetic is cut to 12
// decimals.
struct EXSwapPositionModel {
    std::string userPreferencesPrice;  // the price of the last local recalculation
    std::string openEndPrice;          // a closed position's average open price
    std::int64_t instrument_id = 0;
    std::string cur_qty;  // contracts held
    std::string avg_open_px;
    std::string closePrice;
    std::string im;  // the position's margin
    std::int64_t pid = 0;
    std::string canCloseVolume;  // contracts that may still be closed
    // The server's index price until the first recalculation, the mark price after.
    std::string index_px;
    std::string reducePrice;         // liquidation price; "--" when not above zero
    std::string marginRate;          // the position's margin ratio, a fraction
    std::string openRealizedAmount;  // unrealised profit computed locally
    std::string unRealizedAmount;    // unrealised profit as the server sent it
    std::string realizedAmount;
    std::string profitRealizedAmount;
    std::string historyRealizedAmount;
    std::string keepRate;  // maintenance margin rate
    std::string maxFeeRate;
    std::string returnRate;  // profit over openAmount, a fraction
    std::string orderSide;   // "BUY" long, "SELL" short
    std::string openAmount;
    std::string volume;  // replaces cur_qty when given
    std::string leverageLevel;
    std::string canUseAmount;
    std::string canSubMarginAmount;
    std::string positionType;  // "1" cross, "2" isolated
    int position_type = 0;     // positionType as a BTPositionOpenType
    BTPositionType side = BTPositionType::unKnow;
    std::string positionBalance;
    std::string settleProfit;
    std::string tradeFee;
    std::string capitalFee;
    std::string closeProfit;  // a closed position's realised profit
    std::string shareAmount;
    std::string mtime;         // seconds, or milliseconds in 13 digits
    std::string contractName;  // matched against the price list
    std::string contractOtherName;
    std::string marginCoin;
    std::string pricePrecision;
    std::string marginCoinPrecision;
    std::string multiplier;
    std::string quote;
    // The price-list entry of the last recalculation; no prices before it.
    EXPricelistModel priceModel;
    // The position's own contract once set; the store's is used otherwise.
    std::shared_ptr<const EXContractsModel> exContractInfo;

    // The fields whose reply key differs from their name.
    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"cur_qty", "positionVolume"},
                                                                                     {"avg_open_px", "openAvgPrice"},
                                                                                     {"instrument_id", "contractId"},
                                                                                     {"im", "holdAmount"},
                                                                                     {"pid", "id"},
                                                                                     {"index_px", "indexPrice"}};

    // One element of a positions reply.
    static EXSwapPositionModel fromDictionary(const platform::ValueObject& object);
    // Volume over quantity, side and mode from their texts, no liquidation
    // price at or below zero.
    void afterFill();

    BTPositionOpenType openType() const { return static_cast<BTPositionOpenType>(position_type); }
    bool isLong() const { return side == BTPositionType::openMore; }
    // The position's own contract, else the store's; none when neither is known.
    const EXContractsModel* ex_contractInfo() const;
    void setEx_contractInfo(std::shared_ptr<const EXContractsModel> contract) { exContractInfo = std::move(contract); }
    // The rise colour for a long position, the fall colour otherwise.
    std::shared_ptr<platform::UIColor> sideColor() const;
    // The value held at the open price; "" without a contract.
    std::string positionvalue() const;
    // The liquidation price at the contract's precision, "--" at or below zero,
    // "" without a contract.
    std::string calculateReducePrice() const;
    std::string calculateLeverage() const;
    // The matched entry's latest price at the contract's precision.
    std::string indexPxDisplay() const;

    // Recalculates in place at the price-list entry named like the contract:
    // the mark price as index price, the profit and its rate at the latest or
    // the mark price, as the user chose. Unchanged without an entry priced
    // above zero; only the price fields change without a contract.
    EXSwapPositionModel& localCalculate(const std::vector<EXPricelistModel>& pricelist);
    // The unrealised profit at the price its rate was worked out at: the local
    // one once a price list matched, the exchange's until then. The
    // exchange's stays as of the last positions reply while the mark walks on.
    const std::string& unrealisedProfit() const {
        return userPreferencesPrice.empty() ? unRealizedAmount : openRealizedAmount;
    }
    // The profit of closing a volume (in the shown unit) at the price the type
    // implies, at the contract's value precision; none without prices or a
    // contract.
    std::optional<std::string> calculateEstimatedProfitAndLoss(EXSwapMarketOrderPriceType priceType,
                                                               std::optional<std::string_view> colseVolum,
                                                               std::optional<std::string_view> limitPrice) const;
};

}  // namespace Swap
