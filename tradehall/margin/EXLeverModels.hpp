#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"
#include "tradehall/base/core/data/EXLeverFinanceBalanceModel.hpp"
#include "tradehall/margin/EXLeverageAccountListModel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One borrowing. What its row reads comes first, side by side.
struct EXCurrentBorrowListModel : EXBaseModel {
    std::string ctime;
    std::string coin;
    std::string borrowMoney;
    std::string interestRate;
    std::string oweAmount;
    std::string oweInterest;
    // `coin` as the catalogue of index generation `namesGeneration` shows
    // it, resolved once per load (`leverBorrowRows`); generation 0 when not.
    std::string coinName;
    std::uint64_t namesGeneration = 0;
    std::string interest;
    std::string base;
    std::string quote;
    std::string status;
    std::string id;
    std::string symbol;
    std::string showName;

    void setInterestRate(const std::string& value) { interestRate = leverRatePercent(value); }
    void afterFill() { setInterestRate(interestRate); }
    static EXCurrentBorrowListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCurrentBorrowListModel, (EXBaseModel),
                      (id, base, quote, ctime, symbol, coin, showName, borrowMoney, interestRate, oweInterest,
                       oweAmount, status, interest))

// One page of borrowings.
struct EXCurrentBorrowModel : EXBaseModel {
    std::vector<EXCurrentBorrowListModel> financeList;
    std::string count;
    std::string pageSize;
    static EXCurrentBorrowModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCurrentBorrowModel, (EXBaseModel), (financeList, count, pageSize))

// One repayment of a borrowing.
struct EXReturnInfoListModel : EXBaseModel {
    std::string repaymentTime;
    std::string coin;
    std::string returnMoney;
    std::string type;
    static EXReturnInfoListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXReturnInfoListModel, (EXBaseModel), (repaymentTime, coin, returnMoney, type))

struct EXReturnInfoModel : EXBaseModel {
    std::vector<EXReturnInfoListModel> financeList;
    std::string count;
    std::string pageSize;
    static EXReturnInfoModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXReturnInfoModel, (EXBaseModel), (financeList, count, pageSize))

// A borrowing's coin as `leverCoinName` gives it: the name resolved with
// the borrowing while the catalogue is still the one it was resolved with.
std::string leverCoinName(const EXCurrentBorrowListModel& borrowing);
std::string leverPairName(const std::string& name);
// "btc/usdt" -> "BTCUSDT": the symbol the margin requests carry.
std::string leverRequestSymbol(const std::string& pairName);
// A record's stamp as DateTools writes it in "yyyy-MM-dd HH:mm:ss", through
// a formatter kept per thread, as rows of a list come one after another.
std::string leverTimeText(std::string_view stamp);
// The same text written over `out`, whose room it keeps.
void writeLeverTimeText(std::string& out, std::string_view stamp);

}  // namespace Tradehall
