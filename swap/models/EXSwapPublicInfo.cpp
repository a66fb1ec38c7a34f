#include "swap/models/EXSwapPublicInfo.hpp"

#include "platform/core/NoDestructor.hpp"

namespace Swap {

std::string exsTextField(const platform::ValueObject& object, std::string_view key) {
    const platform::Value* value = object.find(key);
    if (!value) return {};
    if (const std::string* text = value->string()) return *text;
    if (const platform::ValueNumber* number = value->number()) return number->text;
    return {};
}

namespace {

std::int64_t int64Field(const platform::ValueObject& object, std::string_view key) {
    const platform::Value* value = object.find(key);
    if (!value) return 0;
    if (value->isNumber() || value->isString()) return value->toInt64();
    return 0;
}

}  // namespace

EXPublicInfoModel EXPublicInfoModel::fromDictionary(const platform::ValueObject& o) {
    EXPublicInfoModel m;
    if (const auto* list = o.find("contractList"); list && list->array()) {
        for (const auto& item : *list->array())
            if (const auto* object = item.object()) m.contractList.push_back(EXContractsModel::fromDictionary(*object));
    }
    if (const auto* time = o.find("currentTimeMillis"); time && time->number()) m.currentTimeMillis = time->toDouble();
    if (const auto* coins = o.find("marginCoinList"); coins && coins->array()) {
        for (const auto& coin : *coins->array())
            if (const auto* text = coin.string()) m.marginCoinList.push_back(*text);
    }
    if (const auto* languages = o.find("langList"); languages && languages->array()) {
        for (const auto& item : *languages->array())
            if (const auto* object = item.object()) m.langList.push_back(EXSLanguageModel::fromDictionary(*object));
    }
    return m;
}

EXSLanguageModel EXSLanguageModel::fromDictionary(const platform::ValueObject& o) {
    EXSLanguageModel m;
    m.id = exsTextField(o, "id");
    m.type = exsTextField(o, "type");
    m.langKey = exsTextField(o, "langKey");
    m.langName = exsTextField(o, "langName");
    m.fileName = exsTextField(o, "fileName");
    m.status = exsTextField(o, "status");
    m.nowFileAddress = exsTextField(o, "nowFileAddress");
    m.backupFileAddress = exsTextField(o, "backupFileAddress");
    m.sort = exsTextField(o, "sort");
    m.brokerId = exsTextField(o, "brokerId");
    m.ctime = exsTextField(o, "ctime");
    m.mtime = exsTextField(o, "mtime");
    if (const platform::Value* selected = o.find("selected")) m.selected = selected->toBool();
    return m;
}

EXContractsModel EXContractsModel::fromDictionary(const platform::ValueObject& o) {
    EXContractsModel m;
    m.instrument_id = int64Field(o, "instrument_id");
    m.symbol = exsTextField(o, "symbol");
    m.subSymbol = exsTextField(o, "subSymbol");
    m.marginCoin = exsTextField(o, "marginCoin");
    m.originalCoin = exsTextField(o, "originalCoin");
    m.contractOtherName = exsTextField(o, "contractOtherName");
    m.px_unit = exsTextField(o, "px_unit");
    m.face_value = exsTextField(o, "face_value");
    m.base_coin = exsTextField(o, "base_coin");
    m.quote_coin = exsTextField(o, "quote_coin");
    m.settlementFrequency = exsTextField(o, "settlementFrequency");
    m.deliveryKind = exsTextField(o, "deliveryKind");
    if (const auto* vo = o.find("coinResultVo"); vo && vo->object())
        m.coinResultVo.marginCoinPrecision = exsTextField(*vo->object(), "marginCoinPrecision");
    return m;
}

std::optional<EXContractsModel> EXSwapItemModel::ex_contractInfo() const {
    if (const EXContractsModel* found = EXSwapPublicInfo::shared().contract(instrument_id)) return *found;
    return std::nullopt;
}

EXSwapPublicInfo& EXSwapPublicInfo::shared() {
    static platform::NoDestructor<EXSwapPublicInfo> info;
    return *info;
}

void EXSwapPublicInfo::resetShared() {
    shared() = EXSwapPublicInfo{};
}

void EXSwapPublicInfo::setSwapInfo(const std::vector<EXContractsModel>& contracts) {
    std::vector<EXContractsModel> stored;
    stored.reserve(contracts.size());
    for (const auto& contract : contracts) {
        // A later contract with the same id replaces the earlier one in place.
        bool replaced = false;
        for (auto& existing : stored) {
            if (existing.instrument_id == contract.instrument_id) {
                existing = contract;
                replaced = true;
                break;
            }
        }
        if (!replaced) stored.push_back(contract);
        if (!contract.marginCoin.empty() && !contract.originalCoin.empty())
            maiginOrignPair[contract.marginCoin] = contract.originalCoin;
    }
    contracts_ = std::move(stored);
}

void EXSwapPublicInfo::setMarketTickers(const std::vector<EXSwapItemModel>& tickers) {
    for (const auto& ticker : tickers) tickers_.insert_or_assign(ticker.instrument_id, ticker);
}

std::optional<std::vector<EXContractsModel>> EXSwapPublicInfo::getAllSwapInfo() const {
    return contracts_;
}

const EXContractsModel* EXSwapPublicInfo::contract(std::int64_t instrumentId) const {
    if (!contracts_) return nullptr;
    for (const auto& contract : *contracts_) {
        if (contract.instrument_id == instrumentId) return &contract;
    }
    return nullptr;
}

}  // namespace Swap
