/*
 * Turns contract asset records into what the assets screens show and ask for: titles for record
 * types, a time text, an account built from a server dictionary and the symbol to query by. The
 * functions keep no state; the symbol lookup reads the shared public information at each call.
 */
#include "swap/assets/EXSwapAssetRecords.hpp"

#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

std::string exsRecordTitle(EXSwapTransactionRecordType type) {
    return introduce(type);
}

std::string exsRecordTitleOf(std::string_view type) {
    // A record without a type shows no title, while orderTypeArray below passes the same empty
    // code as its first filter.
    if (type.empty()) return std::string();
    if (auto known = makeEXSwapTransactionRecordType(type)) return introduce(*known);
    return std::string(type);
}

std::vector<EXSwapTransactionRecordType> EXContractAssetRecordVM::orderTypeArray() const {
    std::vector<EXSwapTransactionRecordType> types;
    // The order here is the order of the filters. A code that the conversion does not know falls
    // back to the all type instead of being left out.
    for (const char* raw : {"", "1", "2", "5", "6", "7", "8"})
        types.push_back(makeEXSwapTransactionRecordType(raw).value_or(EXSwapTransactionRecordType::all));
    return types;
}

std::vector<std::string> EXContractAssetRecordVM::titles() const {
    std::vector<std::string> titles;
    // Built from orderTypeArray, so a title's index is also the index of its type.
    for (const auto type : orderTypeArray()) titles.push_back(exsRecordTitle(type));
    return titles;
}

std::string exsRecordNewtime(const EXContractAssetRecordModel& record) {
    if (record.timeLong.empty()) return record.ctime;
    return EXSDateTools::strToTimeString(record.timeLong, "yyyy-MM-dd HH:mm:ss");
}

EXContractAssetModel EXContractAssetModel::fromDictionary(const platform::ValueObject& o) {
    EXContractAssetModel m;
    m.canUseAmount = exsTextField(o, "canUseAmount");
    m.symbol = exsTextField(o, "symbol");
    m.isolateMargin = exsTextField(o, "isolateMargin");
    m.lockAmount = exsTextField(o, "lockAmount");
    m.realizedAmount = exsTextField(o, "realizedAmount");
    m.totalAmount = exsTextField(o, "totalAmount");
    m.totalMargin = exsTextField(o, "totalMargin");
    m.unRealizedAmount = exsTextField(o, "unRealizedAmount");
    m.totalMarginRate = exsTextField(o, "totalMarginRate");
    m.originalCoin = exsTextField(o, "originalCoin");
    return m;
}

std::string exsRecordQuerySymbol(const std::string& coin) {
    const auto& pairs = EXSwapPublicInfo::shared().maiginOrignPair;
    // A pair that exists but is empty is treated like a missing one, so the query does not go out
    // with an empty symbol.
    if (auto found = pairs.find(coin); found != pairs.end() && !found->second.empty()) return found->second;
    return coin;
}

}  // namespace Swap
