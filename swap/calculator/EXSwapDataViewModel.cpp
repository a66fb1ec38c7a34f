/*
 * Holds the chosen contract and turns its ladder into a largest position per leverage, and also
 * supplies the row lists the calculator tabs draw. The order is setItemModel, then
 * fetchLadderInfo, whose reply goes to updateSelf; that fills leverAndMaxCoinDic and calls
 * updateData. maxCoinTipLabelText then looks up the current leverage in that map. A change of
 * contract invalidates requests still under way.
 */
#include "swap/calculator/EXSwapDataViewModel.hpp"

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

namespace {

std::shared_ptr<EXSInputItemModel> row(std::string_view key, CalculatorInputType type, std::string value = {}) {
    auto item = std::make_shared<EXSInputItemModel>();
    item->title = EXLanguageTools::getString(key);
    item->type = type;
    item->value = std::move(value);
    return item;
}

}  // namespace

// Leverage is put first for all tabs, and the page relies on it by treating its first field as the
// leverage. New rows belong after it.
EXSInputItemModel::List EXSInputItemModel::getAllInputList(CalculatorVCType vcType) {
    using T = CalculatorInputType;
    List rows{row("cp_content_text17", T::lever), row("cp_calculator_text8", T::openPrice)};
    switch (vcType) {
        case CalculatorVCType::profirt:
            rows.push_back(row("cp_calculator_text3", T::closePrice));
            rows.push_back(row("cp_overview_text8", T::amount));
            break;
        case CalculatorVCType::forceClose:
            rows.push_back(row("cp_calculator_text38", T::posiAmount));
            rows.push_back(row("cp_calculator_text39", T::marginAmount));
            break;
        case CalculatorVCType::close:
            rows.push_back(row("cp_calculator_text15", T::reurnRate));
            break;
    }
    return rows;
}

// Placeholders are stored as the value itself, so the labels show them until a calculation
// overwrites them. The lever type is only a filler here; the page draws result rows without
// looking at it.
EXSInputItemModel::List EXSInputItemModel::getresultShowList(CalculatorVCType vcType) {
    using T = CalculatorInputType;
    switch (vcType) {
        case CalculatorVCType::profirt:
            return {row("cp_calculator_text13", T::lever, "-- USDT"), row("cp_calculator_text14", T::lever, "-- USDT"),
                    row("cp_calculator_text15", T::lever, "-- %")};
        case CalculatorVCType::forceClose:
            return {row("cp_calculator_text20", T::lever, "-- USDT")};
        case CalculatorVCType::close:
            break;
    }
    return {row("cp_calculator_text19", T::lever, "-- USDT")};
}

void EXSwapDataViewModel::setItemModel(std::optional<EXSwapItemModel> item) {
    itemModel_ = std::move(item);
    if (!itemModel_) return;
    const auto shownId = [this] { return contractModel ? contractModel->instrument_id : 0; };
    // The id is read before and after the contract is replaced. Going from contract 5 to 7 drops
    // pending ladder replies, while choosing 5 again keeps them valid; no contract counts as id 0.
    const auto before = shownId();
    contractModel = itemModel_->ex_contractInfo();
    if (shownId() != before) chosenContract_.drop();
    swapType = contractModel ? exsContractShowName(*contractModel) : "";
}

void EXSwapDataViewModel::fetchLadderInfo() {
    if (!contractModel) return;
    // The contract is copied because contractModel may change before the reply, and the reply must
    // be combined with the leverage limits of the contract it was asked for. The ticket is taken
    // at the moment of asking, for the same reason.
    const EXContractsModel asked = *contractModel;
    std::weak_ptr<EXSwapDataViewModel> weak = weak_from_this();
    EXContractNetwork::getLadderInfo(
        asked.instrument_id,
        [weak, asked, ticket = chosenContract_.latest()](const EXContractLadderInfo& info) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            self->updateSelf(asked, info);
        },
        [](const std::optional<EXSError>&) {});
}

// The leverage map is replaced whatever the model's id, so the caller must pass the chosen
// contract; only the ladder list is guarded by an id check. updateData comes last because its
// listeners rebuild from the data set here.
void EXSwapDataViewModel::updateSelf(const EXContractsModel& model, const EXContractLadderInfo& info) {
    leverAndMaxCoinDic = EXSTools::generateLeverAndMaxCoinDic(model.maxLever, model.minLever, info.leverCeiling);
    if (contractModel && contractModel->instrument_id == model.instrument_id)
        contractModel->ladderList = info.ladderList.ladderList;
    // The stored contract too, so the trading screen's estimates walk the same tiers.
    if (auto* stored = EXSwapPublicInfo::shared().getSwapInfo(model.instrument_id))
        stored->ladderList = info.ladderList.ladderList;
    if (updateData) updateData();
}

std::string EXSwapDataViewModel::maxCoinTipLabelText() const {
    if (leverAndMaxCoinDic.empty() || !contractModel) return "";
    // The match is on exact text: "20" finds the key "20", but "20.0" would not.
    const auto found = leverAndMaxCoinDic.find(leverage);
    if (found == leverAndMaxCoinDic.end()) return "";
    const std::string& ceiling = found->second;
    std::string shown;
    // In coin mode the ceiling is shown directly at the contract's volume precision. Otherwise it
    // is divided by the face value to give contracts: 1000 with a face value of 0.01 is 100000. A
    // negative ceiling counts as zero.
    if (isCoin()) {
        shown = toVolumePrecision(ceiling, contractModel->instrument_id, true);
    } else {
        const std::string contracts =
            lessThan(ceiling, BTZERO) ? std::string(BTZERO) : bigDiv(ceiling, contractModel->face_value, 12, false);
        shown = exs_decimalString(decimalString(contracts), 0);
    }
    return shown + " " + volumeUnit(*contractModel);
}

}  // namespace Swap
