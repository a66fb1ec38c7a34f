#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/data/EXLeverCoinBorrowRecord.hpp"
#include "tradehall/base/core/data/EXLeverageAccountListModel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The risk thresholds every margin view judges by, as percentages.
namespace LeverRisk {
inline constexpr int kShown = 110;
inline constexpr int kDial3 = 120;
inline constexpr int kFull = 150;
inline constexpr int kSafe = 200;
}  // namespace LeverRisk

// The margin account of a pair as the trading page shows it, with the risk
// values its bar, panel and figures read. Every derived value is computed on
// read from the record and the market store as they are then.
struct EXLeverFinanceBalanceModel : EXBaseModel {
    std::string baseTotalBalance;
    std::string baseNormalBalance;
    std::string baseLockBalance;
    std::string baseBorrowBalance;
    std::string baseCanBorrow;
    std::string baseTotalBorrow;
    std::string quoteTotalBalance;
    std::string quoteNormalBalance;
    std::string quoteLockBalance;
    std::string quoteBorrowBalance;
    std::string quoteCanBorrow;
    std::string quoteTotalBorrow;
    std::string quoteCoin;
    std::string baseCoin;
    std::string riskRate;
    std::string burstPrice;
    std::string symbol;
    std::string name;
    std::string multiple;
    std::string rate;
    std::string baseMinBorrow;
    std::string baseMinPayment;
    std::string quoteMinBorrow;
    std::string quoteMinPayment;
    std::string baseExNormalBalance;
    std::string quoteEXNormalBalance;
    std::string baseCanTransfer;
    std::string quoteCanTransfer;
    std::string baseReturnPrecision;
    std::string quoteReturnPrecision;

    bool hiddenRisk() const;
    double riskLength() const;
    std::shared_ptr<platform::UIColor> riskColor() const;
    int riskStep() const;
    std::string fmsRiskRate() const;
    std::string fmsburstPrice() const;
    std::string getSymbolCoin() const;
    std::string fmsBaseNormalBalance() const;
    std::string fmsQuoteNormalBalance() const;

    // The risk bar's length at a screen width; `riskLength` uses the main screen's.
    double riskLengthAt(double width) const;

    static EXLeverFinanceBalanceModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverFinanceBalanceModel, (EXBaseModel),
                      (baseTotalBalance, baseNormalBalance, baseLockBalance, baseBorrowBalance, baseCanBorrow,
                       baseTotalBorrow, quoteTotalBalance, quoteNormalBalance, quoteLockBalance, quoteBorrowBalance,
                       quoteCanBorrow, quoteTotalBorrow, quoteCoin, baseCoin, riskRate, burstPrice, symbol, name,
                       multiple, rate, baseMinBorrow, baseMinPayment, quoteMinBorrow, quoteMinPayment,
                       baseExNormalBalance, quoteEXNormalBalance, baseCanTransfer, quoteCanTransfer,
                       baseReturnPrecision, quoteReturnPrecision))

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

// Display names as the margin screens show them: a coin by its catalogue
// `showName` (the code when unknown or empty), a pair by the catalogue pair
// of that exact name (the name when unknown).
std::string leverCoinName(const std::string& coin);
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
