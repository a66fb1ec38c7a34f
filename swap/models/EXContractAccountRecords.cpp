#include "swap/models/EXContractAccountRecords.hpp"

#include "swap/models/EXLeverTables.hpp"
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

std::optional<SLMarginMode> makeSLMarginMode(std::int64_t raw) {
    if (raw == 1) return SLMarginMode::cross;
    if (raw == 2) return SLMarginMode::fixed;
    return std::nullopt;
}

std::optional<EXSUserAuthLevel> makeEXSUserAuthLevel(std::string_view raw) {
    if (raw.size() != 1 || raw[0] < '0' || raw[0] > '4') return std::nullopt;
    return static_cast<EXSUserAuthLevel>(raw[0] - '0');
}

SLUserConfig SLUserConfig::fromDictionary(const platform::ValueObject& o) {
    SLUserConfig m;
    mapper::fill(m, o);
    return m;
}

void SLUserConfig::afterFill() {
    storeSettings();
    leverAndMaxCoinDic = EXSTools::generateLeverAndMaxCoinDic(maxLevel, minLevel, leverCeiling);
    leverAndMaxValueDic = EXSTools::generateLeverAndMaxCoinDic(maxLevel, minLevel, leverOriginCeiling);
    // Here rather than as the contract is assigned: the label must follow the
    // mode the reply carries, whichever key the reply lists first.
    if (contractId != 0) setContractId(contractId);
}

void SLUserConfig::setContractId(std::int64_t id) {
    contractId = id;
    // The mode's number, not its name: a name would stop matching after a
    // language switch.
    std::optional<platform::Value> mode;
    if (marginModel == 1 || marginModel == 2) mode = platform::Value(std::to_string(marginModel));
    EXStoreData::setStoreObjectAndKey(mode, "BTLeveageType" + std::to_string(contractId));
}

bool SLUserConfig::shouldQueryCoupon() const {
    return exsHasActiveAccount() && openContract == "1" && couponTag == "0";
}

bool SLUserConfig::checkHasOpenContract() {
    return EXStoreData::storeBool("HAS_OPNE_CONTRACT");
}

bool SLUserConfig::accountUnreadable() {
    return EXStoreData::storeBool("CONTRACT_ACCOUNT_UNREADABLE");
}

void SLUserConfig::storeSettings() const {
    using platform::Value;
    EXStoreData::setStoreObjectAndKey(Value(priceBasis == "0" ? 1 : 0), "EXS_IS_NEWPRICE");
    EXStoreData::setStoreObjectAndKey(Value(positionModel == "2" ? 1 : 0), "SL_HOLD_MODE");
    EXStoreData::setStoreObjectAndKey(Value(coUnit == "2" ? 0 : 1), "EXS_UNIT_VOL");
    EXStoreData::setStoreObjectAndKey(Value(openContract == "1" ? 1 : 0), "HAS_OPNE_CONTRACT");
    EXStoreData::setStoreObjectAndKey(Value(openContract != "1" && openContract != "0" ? 1 : 0),
                                      "CONTRACT_ACCOUNT_UNREADABLE");
    EXStoreData::setStoreObjectAndKey(Value(static_cast<int>(initWithParm(expireTime))), EX_DATE_CYCLE);
}

void SLUserConfig::forgetSettings() {
    for (const char* key : {"SL_HOLD_MODE", "EXS_UNIT_VOL", "EXS_IS_NEWPRICE", "EX_DATE_CYCLE", "HAS_OPNE_CONTRACT",
                            "CONTRACT_ACCOUNT_UNREADABLE"})
        EXStoreData::setStoreObjectAndKey(std::nullopt, key);
}

std::string exsValidityDaysText(long long raw) {
    if (raw < 0 || raw > 3) return "";
    return std::string(parm(static_cast<EXSwapPlanOrderValidityPeriod>(raw)));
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
