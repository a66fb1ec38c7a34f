#pragma once

#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

// The user's contract configuration. Mapping one also refreshes the persisted
// settings the screens read ("SL_HOLD_MODE", "EXS_UNIT_VOL", "EXS_IS_NEWPRICE",
// "EX_DATE_CYCLE", "HAS_OPNE_CONTRACT").
struct SLUserConfig {
    std::string contractId, openContract, positionModel, coUnit, priceBasis, expireTime;
    // "1" while the server lets the position mode change.
    std::string positionModelCanSwitch;

    // Fills the record and stores the settings.
    static SLUserConfig fromDictionary(const platform::ValueObject& object);
    // The settings only, from a record as it stands.
    void storeSettings() const;
    // Removes the stored settings: they are the logged-out user's.
    static void forgetSettings();
};

// The validity period of a plan order, as "EX_DATE_CYCLE" stores it.
enum class EXSwapPlanOrderValidityPeriod { oneDay = 0, sevenDays = 1, fourteenDays = 2, thirtyDays = 3 };
// "1", "7", "14" or "30" for a stored raw value; "" for any other.
std::string exsValidityDaysText(long long raw);

enum class SLMarginMode { cross, fixed };

// The answer to whether the user has a contract account; `unknown` when no
// answer came (a failed request reads neither as yes nor as no).
enum class EXSHasContractAccount { yes, no, unknown };

// The positions and balances of the account. Positions and accounts are kept
// as the objects the server sent; the person store holds them that way.
struct EXSPositionOrAssetModel {
    std::vector<platform::ValueObject> positionList;
    std::vector<platform::ValueObject> accountList;
    std::string assetUiUrl;
    static EXSPositionOrAssetModel fromDictionary(const platform::ValueObject& object);
};

struct EXContractAssetRecordModel {
    std::string ctime, type, amount, timeLong, contractName;
    static EXContractAssetRecordModel fromDictionary(const platform::ValueObject& object);
};

struct EXContractAssetRecordsModel {
    std::vector<EXContractAssetRecordModel> transList;
    static EXContractAssetRecordsModel fromDictionary(const platform::ValueObject& object);
};

}  // namespace Swap
