#include "swap/models/EXContractInfoRecords.hpp"

#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

namespace {

// The items of the array under `key`, each object mapped; anything else skipped.
template <typename Item>
std::vector<Item> infoRecordList(const platform::ValueObject& object, std::string_view key) {
    std::vector<Item> items;
    const platform::Value* value = object.find(key);
    if (!value || !value->array()) return items;
    for (const auto& element : *value->array())
        if (const auto* entry = element.object()) items.push_back(Item::fromDictionary(*entry));
    return items;
}

// The nested holder under `key`, or an empty one when it is no object.
template <typename Holder>
Holder infoRecordHolder(const platform::ValueObject& object, std::string_view key) {
    const platform::Value* value = object.find(key);
    if (!value || !value->object()) return Holder{};
    return Holder::fromDictionary(*value->object());
}

}  // namespace

EXContractLadderItem EXContractLadderItem::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "level"), exsTextField(o, "minPositionValue"), exsTextField(o, "maxPositionValue"),
            exsTextField(o, "minMarginRate")};
}

EXContractLadderListInfo EXContractLadderListInfo::fromDictionary(const platform::ValueObject& o) {
    return {infoRecordList<EXContractLadderItem>(o, "ladderList")};
}

EXContractLeverInfo EXContractLeverInfo::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "lever"), exsTextField(o, "minLever"), exsTextField(o, "maxLever"),
            exsTextField(o, "maxHoldAmount")};
}

EXContractLeverListInfo EXContractLeverListInfo::fromDictionary(const platform::ValueObject& o) {
    return {infoRecordList<EXContractLeverInfo>(o, "leverList")};
}

EXContractLadderInfo EXContractLadderInfo::fromDictionary(const platform::ValueObject& o) {
    EXContractLadderInfo m;
    m.ladderList = infoRecordHolder<EXContractLadderListInfo>(o, "ladderList");
    m.leverList = infoRecordHolder<EXContractLeverListInfo>(o, "leverList");
    if (const platform::Value* ceiling = o.find("leverCeiling"); ceiling && ceiling->object()) {
        for (const auto& [lever, value] : *ceiling->object())
            if (const auto* number = value.number()) m.leverCeiling[lever] = number->text;
    }
    return m;
}

std::optional<std::string> EXContractLadderInfo::marginRateText() const {
    if (ladderList.ladderList.empty()) return std::nullopt;
    return toPercentString(ladderList.ladderList.front().minMarginRate, 2, false);
}

EXContractTradeDetailItem EXContractTradeDetailItem::fromDictionary(const platform::ValueObject& o) {
    EXContractTradeDetailItem m;
    m.volume = exsTextField(o, "volume");
    m.symbol = exsTextField(o, "symbol");
    m.pricePrecision = exsTextField(o, "pricePrecision");
    m.side = exsTextField(o, "side");
    m.open = exsTextField(o, "open");
    m.feeCoin = exsTextField(o, "feeCoin");
    m.role = exsTextField(o, "role");
    m.price = exsTextField(o, "price");
    m.fee = exsTextField(o, "fee");
    m.ctime = exsTextField(o, "ctime");
    m.id = exsTextField(o, "id");
    if (const platform::Value* precision = o.find("feeCoinPrecision");
        precision && (precision->isNumber() || precision->isString()))
        m.feeCoinPrecision = precision->toInt64();
    return m;
}

EXContractTradeDetailListModel EXContractTradeDetailListModel::fromDictionary(const platform::ValueObject& o) {
    return {infoRecordList<EXContractTradeDetailItem>(o, "tradeList")};
}

EXSInstrunceblanceAmountModel EXSInstrunceblanceAmountModel::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "amount"), exsTextField(o, "showString")};
}

EXSInstrunceAmountHistoryModel EXSInstrunceAmountHistoryModel::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "ctime"), exsTextField(o, "amount")};
}

EXSInstrunceRecordHistoryModel EXSInstrunceRecordHistoryModel::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "ctime"), exsTextField(o, "type"), exsTextField(o, "hisAmount")};
}

EXSInstranceModel EXSInstranceModel::fromDictionary(const platform::ValueObject& o) {
    EXSInstranceModel m;
    m.brokenLineList = infoRecordList<EXSInstrunceAmountHistoryModel>(o, "brokenLineList");
    m.historyList = infoRecordList<EXSInstrunceRecordHistoryModel>(o, "historyList");
    return m;
}

EXSFundingRateDetailModel EXSFundingRateDetailModel::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "amount"), exsTextField(o, "ctime"), exsTextField(o, "contractName")};
}

EXSFundingRateModel EXSFundingRateModel::fromDictionary(const platform::ValueObject& o) {
    EXSFundingRateModel m;
    m.brokenLineList = infoRecordList<EXSFundingRateDetailModel>(o, "brokenLineList");
    m.historyList = infoRecordList<EXSFundingRateDetailModel>(o, "historyList");
    return m;
}

}  // namespace Swap
