#pragma once

#include <cstdint>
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

// The pages of a record list: page 1 replaces, a further page appends. Every
// start of page 1 is a new generation, and a reply is taken only while it
// answers the generation and page now expected, so a late reply of an older
// filter or a repeated page never lands in the rows.
class EXSRecordPager {
public:
    struct Ticket {
        std::uint64_t generation = 0;
        int page = 1;
    };

    EXSQueryTransactionRecordList queryModel;
    std::vector<EXContractAssetRecordModel> rows;
    // False once a page shorter than the limit came.
    bool hasMore = true;

    // The request of page 1 (a new generation) or of the next page.
    Ticket begin(bool firstPage);
    // Takes the reply of `ticket`; false when it is stale and was dropped.
    bool apply(const Ticket& ticket, const std::vector<EXContractAssetRecordModel>& records);
    std::uint64_t generation() const { return generation_; }

private:
    std::uint64_t generation_ = 0;
};

// The query symbol of a margin coin: the public information's pair for it, else the coin.
std::string exsRecordQuerySymbol(const std::string& coin);

}  // namespace Swap
