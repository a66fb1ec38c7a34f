#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXCOBaseModel.hpp"
#include "swap/models/EXContractOrderEnums.hpp"

namespace Swap {

// Whether a user is logged in to the framework (defined with the host bridge).
bool exsHasActiveAccount();

// Margin mode; raw values as the API numbers them.
enum class SLMarginMode { cross = 1, fixed = 2 };
std::optional<SLMarginMode> makeSLMarginMode(std::int64_t raw);
enum class SLPositionMode { single, both };
// Identity-verification level, raw "0" to "4"; level1 is verified.
enum class EXSUserAuthLevel { level0, level1, level2, level3, level4 };
std::optional<EXSUserAuthLevel> makeEXSUserAuthLevel(std::string_view raw);

// The user's configuration for one contract. Filling one refreshes the
// persisted settings the screens read and the margin-mode label of the
// contract; the switches it answers are UX only, the server enforces them.
struct SLUserConfig : EXCOBaseModel {
    std::int64_t contractId = 0;
    std::int64_t marginModel = 0;  // 1 cross, 2 isolated
    std::string openContract;
    std::string marginModelCanSwitch;
    std::string nowLevel = "20";
    std::string minLevel;
    std::string maxLevel;
    std::string levelCanSwitch;
    std::string positionModel;  // "2" holds both sides
    std::string positionModelCanSwitch;
    std::string coUnit = "1";  // "2" counts in contracts
    std::string currentTimeMillis;
    std::string userMaxLevel;
    std::string multiplierCoin;
    platform::ValueObject leverCeiling;        // leverage to the coin ceiling
    platform::ValueObject leverOriginCeiling;  // leverage to the value ceiling
    std::string futuresLocalLimit;
    std::string authLevel;
    std::string brokerType;
    std::string forceKycOpen;
    std::string limitDomesticUserTrade;
    std::string couponTag;
    std::string expireTime;
    std::string priceBasis = "0";  // "0" latest price, else mark price
    // Derived from the ceilings when filled.
    std::map<std::string, std::string> leverAndMaxCoinDic;
    std::map<std::string, std::string> leverAndMaxValueDic;

    // Stores the persisted settings, derives the leverage tables and, once
    // every key is in, the label of the margin mode under the contract.
    void afterFill();
    // Assigns the contract and stores the label of the margin mode as it is now.
    void setContractId(std::int64_t id);

    bool isSwapYun() const { return brokerType == "2"; }
    bool shouldLimit() const { return futuresLocalLimit == "1"; }
    bool kycVailatePassed() const { return forceKycOpen != "1" || authLevel == "1"; }
    bool areaLimitPassed() const { return forceKycOpen != "0" || futuresLocalLimit == "0"; }
    // A user is logged in, the account is open and coupons are due.
    bool shouldQueryCoupon() const;
    bool hasOpenContract() const { return openContract == "1"; }
    bool marginModeCanChange() const { return marginModelCanSwitch == "1"; }
    bool leverageCanChange() const { return levelCanSwitch == "1"; }
    bool isPositionModeCanSwitch() const { return positionModelCanSwitch == "1"; }
    // "HAS_OPNE_CONTRACT", for code that holds no configuration.
    static bool checkHasOpenContract();
    // The last reply said neither that the account is open nor that it is
    // not: its balance is not known, which is not a balance of zero.
    static bool accountUnreadable();

    // The settings only, from a record as it stands.
    void storeSettings() const;
    // Removes the stored settings: they are the logged-out user's.
    static void forgetSettings();
    static SLUserConfig fromDictionary(const platform::ValueObject& object);
};
BOOST_DESCRIBE_STRUCT(SLUserConfig, (EXCOBaseModel),
                      (contractId, marginModel, openContract, marginModelCanSwitch, nowLevel, minLevel, maxLevel,
                       levelCanSwitch, positionModel, positionModelCanSwitch, coUnit, currentTimeMillis, userMaxLevel,
                       multiplierCoin, leverCeiling, leverOriginCeiling, futuresLocalLimit, authLevel, brokerType,
                       forceKycOpen, limitDomesticUserTrade, couponTag, expireTime, priceBasis))

// "1", "7", "14" or "30" for a stored validity index; "" for any other.
std::string exsValidityDaysText(long long raw);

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
