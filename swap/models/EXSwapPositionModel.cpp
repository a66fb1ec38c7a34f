/*
 * Builds a position from one element of a reply and derives what the reply gives only as text:
 * side, margin mode and a displayable liquidation price. The derivation reads fields the mapper
 * has filled, so it must come after the copying. Contract and colour are looked up when asked for,
 * not stored by the fill.
 */
#include "swap/models/EXSwapPositionModel.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXCOBaseModel.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// Only the reply's own fields are filled; side, mode, the matched entry and
// the contract are the device's.
BOOST_DESCRIBE_STRUCT(EXSwapPositionModel, (),
                      (userPreferencesPrice, openEndPrice, instrument_id, cur_qty, avg_open_px, closePrice, im, pid,
                       canCloseVolume, index_px, reducePrice, marginRate, openRealizedAmount, unRealizedAmount,
                       realizedAmount, profitRealizedAmount, historyRealizedAmount, keepRate, maxFeeRate, returnRate,
                       orderSide, openAmount, volume, leverageLevel, canUseAmount, canSubMarginAmount, positionType,
                       positionBalance, settleProfit, tradeFee, capitalFee, closeProfit, shareAmount, mtime,
                       contractName, contractOtherName, marginCoin, pricePrecision, marginCoinPrecision, multiplier,
                       quote))

BTPositionOpenType makeBTPositionOpenType(std::string_view raw) {
    // The match is exact, so "01" or "3" gives unKnow, and bothType is never produced here.
    if (raw == "1") return BTPositionOpenType::allType;
    if (raw == "2") return BTPositionOpenType::pursueType;
    return BTPositionOpenType::unKnow;
}

std::string introduce(BTPositionOpenType type) {
    if (type == BTPositionOpenType::allType) return ex_localized("cp_contract_setting_text1");
    if (type == BTPositionOpenType::pursueType) return ex_localized("cp_contract_setting_text2");
    return {};
}

EXSwapPositionModel EXSwapPositionModel::fromDictionary(const platform::ValueObject& object) {
    EXSwapPositionModel m;
    mapper::fill(m, object);
    return m;
}

void EXSwapPositionModel::afterFill() {
    if (!volume.empty()) cur_qty = volume;
    // Any other text leaves the side as it was; on a new model that is unKnow, which isLong
    // reports as not long.
    if (orderSide == "BUY") side = BTPositionType::openMore;
    if (orderSide == "SELL") side = BTPositionType::openEmpty;
    position_type = static_cast<int>(makeBTPositionOpenType(positionType));
    if (lessThanOrEqual(reducePrice, "0")) reducePrice = std::string(kNoValue);
}

const EXContractsModel* EXSwapPositionModel::ex_contractInfo() const {
    // The pointer is borrowed from the position's own shared contract, so replacing that contract
    // can end its life.
    if (exContractInfo) return exContractInfo.get();
    return EXSwapPublicInfo::shared().contract(instrument_id);
}

std::shared_ptr<platform::UIColor> EXSwapPositionModel::sideColor() const {
    return Keelbase::RiseFallColor::color(isLong());
}

}  // namespace Swap
