/*
 * Turns the typed take-profit and stop-loss texts into order records, an estimated profit and
 * confirmation rows. Both sides run through one helper with a side flag, so a change there reaches
 * the two orders alike. The orders and the estimate share the same conversion to whole contracts,
 * which keeps the shown profit in step with the quantity that goes out. Failures come back as text
 * keys, while the confirmation rows are already translated. The quantity unit and the validity
 * period are read from outside the inputs on every call, so equal inputs can give another order
 * after a setting changes.
 */
#include "swap/orders/EXStopProfitLossRules.hpp"

#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"

namespace Swap {

namespace {

// Returns a reference, either to the argument or to the static zero, so the argument must outlive
// the result. The static keeps the zero valid after the call.
const std::string& orZero(const std::string& text) {
    static const std::string zero = "0";
    return text.empty() ? zero : text;
}

// An unchecked side gives neither an order nor a failure, which a caller must tell apart from a
// refusal. An empty trigger counts as 0 and is refused before the quantity is looked at, so a side
// with both wrong reports the trigger.
EXStopProfitLossRules::Built buildSide(const EXStopProfitLossInputs& inputs, const EXSwapPositionModel& position,
                                       bool profit) {
    if (!(profit ? inputs.profitChecked : inputs.lossChecked)) return {};
    const std::string trigger = orZero(profit ? inputs.profitTrigger : inputs.lossTrigger);
    const bool limit = inputs.priceType == EXStopProfitLossPriceType::limit;
    // At market the price is "0", whatever text the execution field still holds.
    const std::string execution = limit ? orZero(profit ? inputs.profitExcutive : inputs.lossExcutive) : "0";
    if (!greaterThan(trigger, "0")) return {std::nullopt, "cp_extra_text181"};
    const std::string volume = EXStopProfitLossRules::contractVolume(inputs.volume, position.ex_contractInfo());
    // A quantity in coin below one contract would go out as nothing.
    if (!greaterThan(volume, "0")) return {std::nullopt, "cp_extra_text182"};
    SLContractStopProfitOrStopLossOrder order;
    order.triggerType = profit ? "2" : "1";
    order.price = execution;
    order.volume = volume;
    order.triggerPrice = trigger;
    order.type = limit ? 1 : 2;
    order.expiredTime = EXStopProfitLossRules::expiredTime();
    return {order, std::nullopt};
}

// Works from the typed texts, not from the built orders: the quantity appears as entered, with its
// unit. An empty text appears as 0, and at market the execution price is passed empty.
std::vector<AlertInfo> confirmRows(const EXStopProfitLossInputs& inputs, bool limit) {
    std::vector<AlertInfo> rows;
    const auto tr = [](const char* key) { return EXLanguageTools::getString(key); };
    const std::string volume = orZero(inputs.volume);
    if (inputs.profitChecked) {
        rows.push_back(AlertInfo::getStopLPMessage(
            tr(limit ? "cp_extra_text99" : "cp_extra_text97"), tr(limit ? "cp_extra_text92" : "cp_extra_text91"),
            orZero(inputs.profitTrigger), volume, inputs.volumeUnit,
            limit ? orZero(inputs.profitExcutive) : std::string()));
    }
    if (inputs.lossChecked) {
        rows.push_back(AlertInfo::getStopLPMessage(
            tr(limit ? "cp_extra_text100" : "cp_extra_text98"), tr(limit ? "cp_extra_text92" : "cp_extra_text91"),
            orZero(inputs.lossTrigger), volume, inputs.volumeUnit,
            limit ? orZero(inputs.lossExcutive) : std::string()));
    }
    // Added whichever sides are checked, so the list is never empty.
    AlertInfo check;
    check.cancheck = true;
    check.msg = tr("cp_overview_text57");
    rows.push_back(std::move(check));
    return rows;
}

}  // namespace

platform::ValueObject SLContractStopProfitOrStopLossOrder::toDictionary() const {
    platform::ValueObject object;
    object["triggerType"] = platform::Value(triggerType);
    object["price"] = platform::Value(price);
    object["volume"] = platform::Value(volume);
    object["type"] = platform::Value(static_cast<std::int64_t>(type));
    if (expiredTime) object["expiredTime"] = platform::Value(*expiredTime);
    if (triggerPrice) object["triggerPrice"] = platform::Value(*triggerPrice);
    return object;
}

// Take-profit is examined before stop-loss and the quantity last, so with everything empty the
// trigger's key comes back. Only emptiness is tested: a trigger of "0" passes here and is refused
// when the order is built.
std::optional<std::string> EXStopProfitLossRules::checkInputs(const EXStopProfitLossInputs& inputs) {
    const bool limit = inputs.priceType == EXStopProfitLossPriceType::limit;
    if (inputs.profitChecked) {
        if (inputs.profitTrigger.empty()) return "cp_order_text70";
        if (limit && inputs.profitExcutive.empty()) return "cp_extra_text167";
    }
    if (inputs.lossChecked) {
        if (inputs.lossTrigger.empty()) return "cp_order_text70";
        if (limit && inputs.lossExcutive.empty()) return "cp_extra_text167";
    }
    if (inputs.volume.empty()) return "cp_extra_text169";
    return std::nullopt;
}

EXStopProfitLossRules::Built EXStopProfitLossRules::takeProfitOrder(const EXStopProfitLossInputs& inputs,
                                                                    const EXSwapPositionModel& position) {
    return buildSide(inputs, position, true);
}

EXStopProfitLossRules::Built EXStopProfitLossRules::takeLossOrder(const EXStopProfitLossInputs& inputs,
                                                                  const EXSwapPositionModel& position) {
    return buildSide(inputs, position, false);
}

// Quantities already in contracts are returned untouched. In coin, a face value of 0.01 turns
// 0.025 into 2.5 and then 2, and 0.005 into 0.5 and then 0, which buildSide refuses. A missing
// contract or a negative quantity also ends as zero.
std::string EXStopProfitLossRules::contractVolume(const std::string& volume, const EXContractsModel* contract) {
    if (!isCoin()) return volume;
    std::string contracts;
    if (!contract) {
        contracts = "0";
    } else if (lessThan(volume, "0.00")) {
        contracts = "0.00";
    } else {
        contracts = bigDiv(volume, contract->face_value, 12, false);
    }
    return exs_decimalString(decimalString(contracts), 0);
}

// The stored number is a choice from a list, not a length: 2 gives "14". Without a match the order
// has no expiredTime and toDictionary leaves the key out.
std::optional<std::string> EXStopProfitLossRules::expiredTime() {
    switch (EXStoreData::storeInt("EX_DATE_CYCLE")) {
        case 0:
            return "1";
        case 1:
            return "7";
        case 2:
            return "14";
        case 3:
            return "30";
        default:
            return std::nullopt;
    }
}

const std::string& EXStopProfitLossRules::priceSource(const EXStopProfitLossInputs& inputs, bool profit) {
    if (inputs.priceType == EXStopProfitLossPriceType::limit) return profit ? inputs.profitExcutive : inputs.lossExcutive;
    return profit ? inputs.profitTrigger : inputs.lossTrigger;
}

// The quantity goes to contracts and back: with a face value of 0.01, a typed 0.025 becomes 2
// contracts and is counted as 0.02. An empty price counts as 0.
std::string EXStopProfitLossRules::calculatePorfit(const std::string& excutivePx, const EXStopProfitLossInputs& inputs,
                                                   const EXSwapPositionModel* position) {
    const EXContractsModel* contract = position ? position->ex_contractInfo() : nullptr;
    if (!contract) return {};
    const std::string price = orZero(excutivePx);
    const std::string open = orZero(position->avg_open_px);
    // In the sent unit: whole contracts, then their coin.
    const std::string contracts = contractVolume(orZero(inputs.volume), contract);
    const std::string coin =
        lessThan(contracts, "0.00") ? std::string("0.00") : bigMul(contracts, contract->face_value, 12, false);
    const std::string amount = position->isLong()
                                   ? EXFormula::calculateCloseLongProfitAmount(coin, open, price, *contract)
                                   : EXFormula::calculateCloseShortProfitAmount(coin, open, price, *contract);
    return toValuePrecision(amount, position->instrument_id, true);
}

std::vector<AlertInfo> EXStopProfitLossRules::messageForMarketAlert(const EXStopProfitLossInputs& inputs) {
    return confirmRows(inputs, false);
}

std::vector<AlertInfo> EXStopProfitLossRules::messageForLimitAlert(const EXStopProfitLossInputs& inputs) {
    return confirmRows(inputs, true);
}

}  // namespace Swap
