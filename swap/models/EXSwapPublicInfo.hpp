#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXContractInfoRecords.hpp"

namespace Swap {

// A text field of a reply: a text as it is, a number as the text it was
// written with, anything else empty.
std::string exsTextField(const platform::ValueObject& object, std::string_view key);

// One downloadable language of the public information.
struct EXSLanguageModel {
    std::string id, type, langKey, langName, fileName, status, nowFileAddress, backupFileAddress, sort, brokerId, ctime,
        mtime;
    bool selected = false;

    static EXSLanguageModel fromDictionary(const platform::ValueObject& object);
};

// The order limits and precisions of one contract.
struct EXCoinResultVoModel {
    std::string minOrderMoney;
    std::string symbolPricePrecision;  // price decimals, as text
    std::string marginCoinPrecision;   // margin-coin decimals, as text
};

// A contract definition, as far as the stream, the texts and the formulas read it.
struct EXContractsModel {
    std::int64_t instrument_id = 0;
    std::string symbol;
    std::string subSymbol;  // its symbol in stream channel names
    std::string marginCoin;
    std::string originalCoin;
    std::string contractOtherName;
    std::string px_unit;  // the price step, as decimal text
    std::string margin_coin;
    bool is_reverse = false;
    std::string face_value;  // what one contract stands for, in base_coin
    std::string qty_unit;
    std::string value_unit;
    std::string maxLever;
    std::string minLever;
    std::vector<EXContractLadderItem> ladderList;
    std::string base_coin;
    std::string quote_coin;
    std::string marginRate;
    EXCoinResultVoModel coinResultVo;
    std::string contractSide;  // "0" for an inverse contract
    std::string minOrderMoney_unit;

    std::string wsSymbol() const { return subSymbol; }
    static EXContractsModel fromDictionary(const platform::ValueObject& object);
};

// One contract ticker row.
struct EXSwapItemModel {
    std::int64_t instrument_id = 0;
    std::string symbol;

    // The stored contract of this row; none when there is no such contract.
    std::optional<EXContractsModel> ex_contractInfo() const;
};

// One order-book row; prices and quantities stay decimal texts.
struct EXOrderBookModel {
    std::string px;
    std::string qty;
};

struct EXDepthModel {
    std::vector<EXOrderBookModel> sells;
    std::vector<EXOrderBookModel> buys;
};

// The public-information reply.
struct EXPublicInfoModel {
    std::vector<EXContractsModel> contractList;
    double currentTimeMillis = 0;
    std::vector<std::string> marginCoinList;
    std::vector<EXSLanguageModel> langList;

    static EXPublicInfoModel fromDictionary(const platform::ValueObject& object);
};

// The public contract data of the run. Used on the main thread.
class EXSwapPublicInfo {
public:
    static EXSwapPublicInfo& shared();
    static void resetShared();

    // Replaces the stored contracts, keeping the given order.
    void setSwapInfo(const std::vector<EXContractsModel>& contracts);
    // The stored contracts in order; none before any were stored.
    std::optional<std::vector<EXContractsModel>> getAllSwapInfo() const;
    const EXContractsModel* contract(std::int64_t instrumentId) const;

    // Stores each ticker row under its contract, replacing the one there.
    void setMarketTickers(const std::vector<EXSwapItemModel>& tickers);
    const std::map<std::int64_t, EXSwapItemModel>& tickers() const { return tickers_; }

    // The last public-information reply.
    std::optional<EXPublicInfoModel> infoModel;
    // Server time minus device time, in seconds.
    double localAndRemoteTimeInterval = 0;
    std::vector<std::string> marginCoinList;
    std::vector<EXSLanguageModel> languages;
    std::map<std::string, std::string> maiginOrignPair;
    EXDepthModel orderBooks;

private:
    std::optional<std::vector<EXContractsModel>> contracts_;
    std::map<std::int64_t, EXSwapItemModel> tickers_;
};

}  // namespace Swap
