/*
 * Holds the rows and the arithmetic of a calculator with three modes: profit and loss, liquidation
 * price and closing price. setVcType picks the rows, updateFieldUnit gives them units and decimals
 * from the chosen contract, and clickStartCarculateBtn reads the typed values and writes the
 * results into the result rows. The rows are shared objects, so what a cell stores in one is what
 * valueOf reads here. Failures come back as message keys, and the result rows then keep their
 * earlier texts.
 */
#include "swap/calculator/EXCalculatorPageModel.hpp"

#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

namespace {

// Text that does not parse as an integer counts as 0. Used as a decimals count, that makes the
// input row accept digits alone.
std::int64_t wholeNumber(const std::string& text) {
    return exsStrictInt(text).value_or(0);
}

}  // namespace

EXCalculatorPageModel::EXCalculatorPageModel() : viewModel(std::make_shared<EXSwapDataViewModel>()) {
    // Goes through setVcType so that both row lists are filled before the page first reads them.
    setVcType(CalculatorVCType::profirt);
}

void EXCalculatorPageModel::setVcType(CalculatorVCType type) {
    vcType_ = type;
    // The lists are replaced, so values typed under the previous mode go with the old rows. The
    // contract's units are not applied here; updateFieldUnit has to run after a change of mode.
    inputdataLists = EXSInputItemModel::getAllInputList(type);
    resultdataLists = EXSInputItemModel::getresultShowList(type);
}

void EXCalculatorPageModel::updateFieldUnit() {
    const std::optional<EXContractsModel>& contract = viewModel->contractModel;
    const std::int64_t priceDecimals = contract ? wholeNumber(contract->coinResultVo.symbolPricePrecision) : 0;
    const std::int64_t marginDecimals = contract ? wholeNumber(contract->coinResultVo.marginCoinPrecision) : 0;
    // Fractions of a quantity make sense when it is typed in coins; counted in contracts it is a
    // whole number, hence 0 decimals.
    const std::int64_t quantityDecimals = contract && isCoin() ? to_Precision(contract->qty_unit) : 0;
    for (const auto& input : inputdataLists) {
        switch (input->type) {
            case CalculatorInputType::lever:
                // The leverage row mirrors the view model. The computations below read
                // viewModel->leverage and not this row, so a change has to be made there to count.
                input->value = viewModel->leverage;
                input->placeHoder = viewModel->maxCoinTipLabelText();
                break;
            case CalculatorInputType::openPrice:
            case CalculatorInputType::closePrice:
                input->unit = contract ? contract->quote_coin : "";
                input->decimal = priceDecimals;
                break;
            case CalculatorInputType::amount:
            case CalculatorInputType::posiAmount:
                input->unit = contract ? volumeUnit(*contract) : "-";
                input->decimal = quantityDecimals;
                break;
            case CalculatorInputType::marginAmount:
                input->unit = contract ? contract->margin_coin : "";
                input->decimal = marginDecimals;
                break;
            case CalculatorInputType::reurnRate:
                input->unit = "%";
                // A percentage has two decimals whatever the contract is, unlike the rows above.
                input->decimal = 2;
                break;
        }
    }
}

std::string EXCalculatorPageModel::valueOf(CalculatorInputType type) const {
    // The "0" below is for a mode that has no such row. A row that exists but was left blank gives
    // its own empty text.
    for (const auto& input : inputdataLists)
        if (input->type == type) return input->value;
    return "0";
}

// Brings a typed quantity to coins, the measure the formulas are given. With a face value of
// 0.001, 5 contracts become 0.005 coins. Without a contract, or when typing in coins, the text
// passes unchanged; a negative count of contracts becomes zero.
std::string EXCalculatorPageModel::toCoin(std::string quantity) const {
    const auto& contract = viewModel->contractModel;
    if (!contract || isCoin()) return quantity;
    if (lessThan(quantity, BTZERO)) return std::string(BTZERO);
    return bigMul(quantity, contract->face_value, 12, false);
}

std::optional<std::string> EXCalculatorPageModel::clickStartCarculateBtn() {
    // An empty result means there is no message to show, which covers this early exit as well as a
    // finished computation.
    if (!viewModel->itemModel()) return std::nullopt;
    switch (vcType_) {
        case CalculatorVCType::forceClose:
            return forceClose();
        case CalculatorVCType::close:
            return close();
        case CalculatorVCType::profirt:
            calculateProftAndLoss();
            return std::nullopt;
    }
    return std::nullopt;
}

void EXCalculatorPageModel::calculateProftAndLoss() {
    const std::string entry = valueOf(CalculatorInputType::openPrice);
    const std::string exit = valueOf(CalculatorInputType::closePrice);
    const auto& contract = viewModel->contractModel;
    // Without a contract the result rows stay as they were.
    if (!contract) return;
    const std::string quantity = toCoin(valueOf(CalculatorInputType::amount));
    const std::string profit = transactionShowType
                                   ? EXFormula::calculateCloseShortProfitAmount(quantity, entry, exit, *contract)
                                   : EXFormula::calculateCloseLongProfitAmount(quantity, entry, exit, *contract);
    // The position is valued at the entry price, not the exit price, since the margin is what was
    // put up on opening. The steps depend on each other: value gives margin, and profit over
    // margin gives the rate.
    const std::string value = EXFormula::calculateContractValueWithCoinVol(quantity, entry, &*contract);
    const std::string margin = EXFormula::initialMargin(value, viewModel->leverage, *contract);
    const std::string rate = EXFormula::returnRate(profit, margin);
    // A figure and its coin apart, as the rows read before a result: "-- USDT".
    const auto shown = [&](const std::string& amount) {
        // The placeholder is not a number, so it has to bypass the rounding below.
        if (amount == kNoValue) return amount + " " + contract->margin_coin;
        return toValuePrecision(amount, contract->instrument_id, true) + " " + contract->margin_coin;
    };
    // The positions are fixed: margin, profit, rate. The first two get the margin coin appended,
    // while the rate is stored as the formula returned it.
    if (resultdataLists.size() >= 3) {
        resultdataLists[0]->value = shown(margin);
        resultdataLists[1]->value = shown(profit);
        resultdataLists[2]->value = rate;
    }
}

namespace {

// Builds the opening order that forceClose and close hand to the formulas. Quantity and margin are
// left unset, and forceClose adds them itself. Without a ticker item the instrument id is 0.
EXContractOrderModel calculatorOrder(const EXSwapDataViewModel& viewModel, bool isShort, std::string price) {
    EXContractOrderModel order;
    order.instrument_id = viewModel.itemModel() ? viewModel.itemModel()->instrument_id : 0;
    order.leverage = viewModel.leverage;
    order.side = isShort ? BTContractOrderWay::sell_OpenShort : BTContractOrderWay::buy_OpenLong;
    order.px = std::move(price);
    return order;
}

}  // namespace

std::optional<std::string> EXCalculatorPageModel::forceClose() {
    const std::string entry = valueOf(CalculatorInputType::openPrice);
    EXContractOrderModel order = calculatorOrder(*viewModel, transactionShowType, entry);
    // The size is converted to coins first, while the margin is passed as typed.
    order.qty = toCoin(valueOf(CalculatorInputType::posiAmount));
    order.im = valueOf(CalculatorInputType::marginAmount);
    const auto& contract = viewModel->contractModel;
    const std::string price = EXFormula::newCalculateOrderLiquidatePrice(order, contract ? &*contract : nullptr);
    // No ladder yet, or nothing to divide by: no estimate rather than a wrong one.
    if (price == kNoValue) {
        if (!resultdataLists.empty()) resultdataLists[0]->value = std::string(kNoValue);
        return std::nullopt;
    }
    // A long is liquidated by a falling price and a short by a rising one, so an estimate on the
    // wrong side of the entry is refused. For a long entered at 100, 105 gives this message; a
    // price equal to the entry passes.
    if (!transactionShowType && greaterThan(price, entry)) return "cp_extra_text38";
    if (transactionShowType && lessThan(price, entry)) return "cp_extra_text38";
    // Reached in practice by longs: for an entry of 100, an estimate of -3 lies below the entry
    // and passes the side check, then stops here. A short with the same figures has already
    // returned above.
    if (lessThanOrEqual(price, BTZERO)) return "cp_extra_text39";
    if (!resultdataLists.empty()) resultdataLists[0]->value = price + (contract ? " " + contract->quote_coin : "");
    return std::nullopt;
}

std::optional<std::string> EXCalculatorPageModel::close() {
    const std::string entry = valueOf(CalculatorInputType::openPrice);
    const EXContractOrderModel order = calculatorOrder(*viewModel, transactionShowType, entry);
    // The return is typed as a percentage and the formula takes a fraction, so 25 becomes 0.25.
    const std::string fraction = bigMul(valueOf(CalculatorInputType::reurnRate), "0.01", 12, false);
    const auto& contract = viewModel->contractModel;
    const std::string price = EXFormula::calculateClosePrice(order, fraction, contract ? &*contract : nullptr);
    const std::string shown = toPricePrecision(price, contract ? contract->instrument_id : 0);
    // Tested after the price was brought to the contract's precision, so one too small to display
    // is refused too: with two price decimals, 0.004 shows as zero and gives the message.
    if (lessThanOrEqual(shown, BTZERO)) return "cp_extra_text118";
    if (!resultdataLists.empty()) resultdataLists[0]->value = shown + (contract ? " " + contract->quote_coin : "");
    return std::nullopt;
}

}  // namespace Swap
