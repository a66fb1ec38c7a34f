#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXContractRequestRecords.hpp"

namespace Swap {

// The title of a record type.
std::string exsRecordTitle(EXSwapTransactionRecordType type);
// What a record's type shows: the title of a known type code, else the text as sent.
std::string exsRecordTitleOf(std::string_view type);

// The record types the filters offer: never the settlements.
struct EXContractAssetRecordVM {
    std::vector<EXSwapTransactionRecordType> orderTypeArray() const;
    std::vector<std::string> titles() const;
};

// The record's time ("timeLong", milliseconds) in the device's zone,
// "yyyy-MM-dd HH:mm:ss"; the server's "ctime" text when there is none.
std::string exsRecordNewtime(const EXContractAssetRecordModel& record);

// One margin-coin account of the contract wallet, decimal texts.
struct EXContractAssetModel {
    std::string canUseAmount, symbol, isolateMargin, lockAmount, realizedAmount, totalAmount, totalMargin,
        unRealizedAmount, totalMarginRate, originalCoin;
    static EXContractAssetModel fromDictionary(const platform::ValueObject& object);
};

// Contract asset records come 20 a page.
inline constexpr int kExsRecordPageSize = 20;

// The query symbol of a margin coin: the public information's pair for it, else the coin.
std::string exsRecordQuerySymbol(const std::string& coin);

}  // namespace Swap
