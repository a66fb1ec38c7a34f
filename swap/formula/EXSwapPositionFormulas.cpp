// The position record's readers that run on the shared formulas.
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPositionModel.hpp"

namespace Swap {

namespace {

// One price of the four is enough, so the price a caller then picks may still be empty and needs
// its own check.
bool positionHasPrices(const EXSwapPriceModel& prices) {
    return !prices.tagPrice.empty() || !prices.lastPrice.empty() || !prices.buyOne.empty() || !prices.sellOne.empty();
}

// A rate needs a margin to be measured against: without one it is 0, never
// the profit itself.
std::string positionRate(std::string_view profit, std::string_view openAmount) {
    // The result is a ratio, not a percentage: a profit of 5 on 100 gives 0.05.
    if (!exsStrictDouble(openAmount) || isZero(openAmount)) return "0";
    return bigDiv(profit, openAmount, 12, false);
}

}  // namespace

// Revalues the position from a price list and returns itself for chaining. Without a usable entry
// nothing changes. With one but no known contract, only the prices are taken over, and profit and
// rate keep their former values.
EXSwapPositionModel& EXSwapPositionModel::localCalculate(const std::vector<EXPricelistModel>& pricelist) {
    const bool latest = EXStoreData::storeBool("EXS_IS_NEWPRICE");
    const EXPricelistModel* match = nullptr;
    for (const auto& entry : pricelist) {
        if (entry.icon != contractName) continue;
        const std::string& price = latest ? entry.priceModel.lastPrice : entry.priceModel.tagPrice;
        // An entry of the right name without a positive price is skipped, not final, so a later
        // entry of the same name can still match.
        if (price.empty() || !greaterThan(price, "0")) continue;
        match = &entry;
        break;
    }
    if (!match) return *this;
    // The tag price is stored here whichever price the user prefers; the preference only decides
    // which one profit is worked out from.
    index_px = match->priceModel.tagPrice;
    priceModel = *match;
    const EXContractsModel* contract = ex_contractInfo();
    if (!contract) return *this;
    userPreferencesPrice = latest ? match->priceModel.lastPrice : match->priceModel.tagPrice;
    openRealizedAmount = EXFormula::positionProfit(isLong(), cur_qty, avg_open_px, userPreferencesPrice, *contract);
    // Must follow the line above, since the rate is taken from the profit just computed.
    returnRate = positionRate(openRealizedAmount, openAmount);
    return *this;
}

std::optional<std::string> EXSwapPositionModel::calculateEstimatedProfitAndLoss(
    EXSwapMarketOrderPriceType priceType, std::optional<std::string_view> colseVolum,
    std::optional<std::string_view> limitPrice) const {
    const EXSwapPriceModel& prices = priceModel.priceModel;
    if (!positionHasPrices(prices)) return std::nullopt;
    const EXContractsModel* contract = ex_contractInfo();
    if (!contract) return std::nullopt;
    std::string price;
    switch (priceType) {
        case EXSwapMarketOrderPriceType::limitPrice:
            // A missing limit price becomes "0", which the check after the switch turns into no
            // estimate.
            price = limitPrice ? std::string(*limitPrice) : "0";
            break;
        case EXSwapMarketOrderPriceType::marketPrice:
        case EXSwapMarketOrderPriceType::oppositeSideOptimal:
            // Closing a long is a sale, so it is priced at buyOne; closing a short buys back at
            // sellOne. The same-side case below swaps the two.
            price = isLong() ? prices.buyOne : prices.sellOne;
            break;
        case EXSwapMarketOrderPriceType::sameSideOptimal:
            price = isLong() ? prices.sellOne : prices.buyOne;
            break;
    }
    // A price that is no number or zero gives no estimate rather than a wrong one.
    if (!exsStrictDouble(price) || isZero(price)) return std::nullopt;
    // The volume arrives in the unit the user sees and is turned back into contracts, the unit
    // cur_qty has in localCalculate. A missing volume counts as 0 contracts.
    const std::string qty = colseVolum ? orignVolum(*contract, *colseVolum) : "0";
    const std::string profit = EXFormula::positionProfit(isLong(), qty, avg_open_px, price, *contract);
    return toValuePrecision(profit, instrument_id, true);
}

std::string EXSwapPositionModel::positionvalue() const {
    const EXContractsModel* contract = ex_contractInfo();
    if (!contract) return "";
    const std::string value = EXFormula::calculateContractValue(cur_qty, avg_open_px, contract);
    // Only side "0" is scaled by the margin rate: a value of 1000 at rate 0.5 gives 500. Other
    // sides return the contract value unscaled.
    return contract->contractSide == "0" ? bigMul(value, contract->marginRate, 12, false) : value;
}

std::string EXSwapPositionModel::calculateReducePrice() const {
    const EXContractsModel* contract = ex_contractInfo();
    if (!contract) return "";
    std::string price = EXFormula::calculatePositionLiquidatePrice(*this, *contract);
    // The formula can come out at or below zero when there is no liquidation price, so such
    // results show the placeholder. An unknown contract gives "" instead.
    if (price.empty() || lessThanOrEqual(price, BTZERO)) return std::string(kNoValue);
    return price;
}

std::string EXSwapPositionModel::calculateLeverage() const {
    const EXContractsModel* contract = ex_contractInfo();
    return contract ? EXFormula::calculatePositionLeverage(*this, *contract) : "";
}

std::string EXSwapPositionModel::indexPxDisplay() const {
    // Any one price passes this test, so lastPrice may still be empty; toPricePrecision then keeps
    // it as "".
    if (!positionHasPrices(priceModel.priceModel)) return "";
    return toPricePrecision(priceModel.priceModel.lastPrice, instrument_id);
}

}  // namespace Swap
