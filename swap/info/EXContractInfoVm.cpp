/*
 * Builds the label and value rows that describe one contract. setContract stores the contract and
 * asks the network for its ladder; the reply writes the margin rate into marginRateInfo and calls
 * onChange. infoList joins that rate with fields of the stored contract, so rows read before the
 * first reply have an empty rate.
 */
#include "swap/info/EXContractInfoVm.hpp"

#include "keelbase/foundation/TextJoin.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

namespace {

constexpr const char* kDeliveryKinds[] = {"cp_extra_text121", "cp_extra_text122", "cp_extra_text123",
                                          "cp_extra_text124", "cp_extra_text125"};

std::string deliveryKindText(const std::string& kind) {
    // The kind must be a single digit, which is the index into the table: "3" gives
    // cp_extra_text124, while "", "5" and "12" give an empty text.
    if (kind.size() != 1 || kind[0] < '0' || kind[0] > '4') return {};
    return EXLanguageTools::getString(kDeliveryKinds[kind[0] - '0']);
}

}  // namespace

std::shared_ptr<EXContractInfoVm> EXContractInfoVm::create() {
    return std::make_shared<EXContractInfoVm>();
}

EXContractInfoVm::EXContractInfoVm() {
    marginRateInfo.name = EXLanguageTools::getString("cp_contract_info_text11");
}

void EXContractInfoVm::setContract(const std::optional<EXSwapItemModel>& item) {
    const std::int64_t id = item ? item->instrument_id : 0;
    // Setting the same contract again keeps its rate on show while the new reply is under way.
    if (!contract_ || contract_->instrument_id != id) marginRateInfo.describe.clear();
    // This has to come before latest() below: dropping afterwards would also discard the reply to
    // the request made here. No contract counts as id 0.
    if ((contract_ ? contract_->instrument_id : 0) != id) shownContract_.drop();
    contract_ = item;
    std::weak_ptr<EXContractInfoVm> weak = weak_from_this();
    EXContractNetwork::getLadderInfo(
        id,
        [weak, ticket = shownContract_.latest()](const EXContractLadderInfo& ladder) {
            auto self = weak.lock();
            // A reply for a contract no longer shown is dropped.
            if (!self || !ticket.current()) return;
            // A ladder without a rate text leaves the former text in place, and onChange still
            // fires.
            if (const auto rate = ladder.marginRateText()) self->marginRateInfo.describe = *rate;
            if (self->onChange) self->onChange();
        },
        [](const std::optional<EXSError>&) {});
}

std::vector<EXContractInfo> EXContractInfoVm::infoList() const {
    if (!contract_) return {};
    const auto contract = contract_->ex_contractInfo();
    if (!contract) return {};
    auto text = [](const char* key) { return EXLanguageTools::getString(key); };
    return {
        {text("cp_contract_info_text5"), contract->showName()},
        {text("cp_contract_info_text6"), deliveryKindText(contract->deliveryKind)},
        {text("cp_contract_info_text7"), contract_->symbol + text("cp_contract_info_text13")},
        {text("cp_contract_info_text8"), contract->marginCoin},
        {text("cp_contract_info_text9"), Keelbase::joinedText(contract->face_value, contract->base_coin)},
        {text("cp_contract_info_text10"), Keelbase::joinedText(contract->px_unit, contract->quote_coin)},
        {marginRateInfo.name, marginRateInfo.describe},
        {text("cp_contract_info_text12"),
         Keelbase::joinedText(contract->settlementFrequency, text("cp_contract_info_text14"))},
    };
}

}  // namespace Swap
