/*
 * Derives display texts from order records and builds the record that closes a position. Contracts
 * are looked up by id in the shared public info on each call, so a result follows what is stored
 * at that moment, and each lookup has its own fallback for a contract that is not there.
 * Quantities in the records count contracts; the user's unit matters only when they are shown or
 * typed in.
 */
#include "swap/orders/EXContractOrderTexts.hpp"

#include <optional>

#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

namespace {

std::string inUserUnit(const EXContractOrderModel& order, std::string_view contracts) {
    const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(order.instrument_id);
    return contract ? volumeDisplay(*contract, contracts) : "0";
}

}  // namespace

std::string EXContractOrderTexts::getNewliqPositionMsg(const EXContractOrderModel& order) {
    return order.getNewliqPositionMsg();
}

// The value from EXFormula is returned as it is, except for an inverse contract, where it is
// multiplied by marginRate and kept to 12 decimals.
std::string EXContractOrderTexts::orderValue(const EXContractOrderModel& order) {
    const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(order.instrument_id);
    if (!contract) return "";
    const std::string value = EXFormula::calculateContractValue(order.qty, order.px, contract);
    return contract->isReverse() ? bigMul(value, contract->marginRate, 12, false) : value;
}

std::string EXContractOrderTexts::qtyDisplay(const EXContractOrderModel& order) {
    return inUserUnit(order, order.qty);
}

std::string EXContractOrderTexts::cumQtyDisplay(const EXContractOrderModel& order) {
    return inUserUnit(order, order.cum_qty);
}

// Rewrites avg_px in place. An empty text is turned into "0" first, so that the formatting gets a
// number.
void EXContractOrderTexts::setupDataWithInstrumentId(EXContractOrderModel& order) {
    if (order.avg_px.empty() || isZero(order.avg_px)) order.avg_px = "0";
    order.avg_px = toPricePrecision(order.avg_px, order.instrument_id);
}

EXContractOrderModel EXContractOrderTexts::newContractCloseOrder(std::int64_t withContractId,
                                                                 BTContractOrderCategory category,
                                                                 BTContractOrderWay way, std::int64_t positionID,
                                                                 std::string_view price, std::string_view vol) {
    EXContractOrderModel order;
    order.instrument_id = withContractId;
    order.category = category;
    order.side = way;
    order.pid = positionID;
    order.px = std::string(price);
    // When the user's unit is contracts, the typed volume already is the quantity and is taken
    // over unchanged.
    if (!isCoin()) {
        order.qty = std::string(vol);
        return order;
    }
    std::string contracts = "0";
    // With a face value of 0.01, a typed 0.05 becomes 5 contracts. A negative volume counts as
    // zero, and the result is then cut to no decimals because contracts are whole.
    if (const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(withContractId))
        contracts = lessThan(vol, BTZERO) ? std::string(BTZERO) : bigDiv(vol, contract->face_value, 12, false);
    order.qty = exs_decimalString(contracts, 0);
    return order;
}

}  // namespace Swap
