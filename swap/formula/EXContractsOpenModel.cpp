/*
 * Works out, in decimal text, the margin an order would freeze and the most the available amount
 * could open, by volume on the order's side and by value. The constructor runs the whole
 * calculation.
 */
#include "swap/formula/EXContractsOpenModel.hpp"

#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

EXContractsOpenModel::EXContractsOpenModel(const EXContractOrderModel& order, const EXContractsModel& contractInfo,
                                           const EXCItemCoinModel& assets) {
    calculateAdvanceOpenCost(order, contractInfo, assets);
}

void EXContractsOpenModel::calculateAdvanceOpenCost(const EXContractOrderModel& order, const EXContractsModel& contract,
                                                    const EXCItemCoinModel& assets) {
    const std::string& canUseAmount = assets.canUseAmount;
    // Without px nothing is calculated and the fields keep the values they had.
    if (order.px.empty()) return;
    const std::string& price = order.category == BTContractOrderCategory::plan ? order.exec_px : order.px;
    // In these cases qty already is a value: "500" is used as 500, where other orders convert it
    // at the price.
    const bool quantityIsValue = order.category == BTContractOrderCategory::market ||
                                 order.category == BTContractOrderCategory::planMarket ||
                                 order.openOrderType == EXOpenOrderType::value;
    const std::string value =
        quantityIsValue ? order.qty : EXFormula::calculateContractValue(order.qty, price, &contract);
    if (greaterThan(value, BTZERO)) {
        const std::string margin = EXFormula::initialMargin(value, order.leverage, contract);
        // The no-value marker is not a number, so it bypasses the rounding.
        freezAssets = margin == kNoValue ? margin : toValuePrecision(margin, contract.instrument_id, false);
    }

    // Stays null for any other side, which leaves both maximum volumes untouched.
    std::string* target = nullptr;
    if (order.side == BTContractOrderWay::buy_OpenLong) target = &maxOpenLong;
    if (order.side == BTContractOrderWay::sell_OpenShort) target = &maxOpenShort;
    if (target) {
        *target = lessThanOrEqual(canUseAmount, "0")
                      ? "0"
                      : EXFormula::calculateVolume(canUseAmount, price, order.leverage, nullptr, contract);
    }

    // An available 100 at leverage 10 opens 1000; unless contractSide is "0", that is divided by
    // the margin rate, so a rate of 0.5 gives 2000.
    const std::string opened = bigMul(canUseAmount, order.leverage, 12, false);
    maxOpenValue = contract.contractSide == "0" ? opened : bigDivOrNoValue(opened, contract.marginRate, 12, false);
}

}  // namespace Swap
