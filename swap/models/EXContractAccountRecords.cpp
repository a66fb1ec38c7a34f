#include "swap/models/EXContractAccountRecords.hpp"

#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

namespace {

std::vector<platform::ValueObject> accountRecordObjects(const platform::ValueObject& object, std::string_view key) {
    std::vector<platform::ValueObject> items;
    if (const platform::Value* list = object.find(key); list && list->array())
        for (const auto& element : *list->array())
            if (const auto* item = element.object()) items.push_back(*item);
    return items;
}

}  // namespace

SLUserConfig SLUserConfig::fromDictionary(const platform::ValueObject& o) {
    SLUserConfig m{exsTextField(o, "contractId"), exsTextField(o, "openContract"), exsTextField(o, "positionModel"),
                   exsTextField(o, "coUnit"),     exsTextField(o, "priceBasis"),   exsTextField(o, "expireTime"),
                   exsTextField(o, "positionModelCanSwitch")};
    m.storeSettings();
    return m;
}

void SLUserConfig::storeSettings() const {
    using platform::Value;
    EXStoreData::setStoreObjectAndKey(Value(positionModel == "2"), "SL_HOLD_MODE");
    EXStoreData::setStoreObjectAndKey(Value(coUnit != "2"), "EXS_UNIT_VOL");
    EXStoreData::setStoreObjectAndKey(Value(priceBasis == "0"), "EXS_IS_NEWPRICE");
    const int period = expireTime == "7" ? 1 : expireTime == "14" ? 2 : expireTime == "30" ? 3 : 0;
    EXStoreData::setStoreObjectAndKey(Value(period), "EX_DATE_CYCLE");
    EXStoreData::setStoreObjectAndKey(Value(openContract == "1"), "HAS_OPNE_CONTRACT");
}

void SLUserConfig::forgetSettings() {
    for (const char* key : {"SL_HOLD_MODE", "EXS_UNIT_VOL", "EXS_IS_NEWPRICE", "EX_DATE_CYCLE", "HAS_OPNE_CONTRACT"})
        EXStoreData::setStoreObjectAndKey(std::nullopt, key);
}

std::string exsValidityDaysText(long long raw) {
    switch (raw) {
        case 0:
            return "1";
        case 1:
            return "7";
        case 2:
            return "14";
        case 3:
            return "30";
        default:
            return "";
    }
}

EXSPositionOrAssetModel EXSPositionOrAssetModel::fromDictionary(const platform::ValueObject& o) {
    return {accountRecordObjects(o, "positionList"), accountRecordObjects(o, "accountList"),
            exsTextField(o, "assetUiUrl")};
}

EXContractAssetRecordModel EXContractAssetRecordModel::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "ctime"), exsTextField(o, "type"), exsTextField(o, "amount"), exsTextField(o, "timeLong"),
            exsTextField(o, "contractName")};
}

EXContractAssetRecordsModel EXContractAssetRecordsModel::fromDictionary(const platform::ValueObject& o) {
    EXContractAssetRecordsModel m;
    for (const auto& item : accountRecordObjects(o, "transList"))
        m.transList.push_back(EXContractAssetRecordModel::fromDictionary(item));
    return m;
}

}  // namespace Swap
