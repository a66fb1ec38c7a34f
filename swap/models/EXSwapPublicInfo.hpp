#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXCOBaseModel.hpp"
#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/models/EXContractsModel.hpp"

namespace Swap {

// A text field of a reply: a text as it is, a number as the text it was
// written with, anything else empty.
std::string exsTextField(const platform::ValueObject& object, std::string_view key);
// The same without a copy; valid while the object is.
std::string_view exsTextView(const platform::ValueObject& object, std::string_view key);

// One downloadable language of the public information.
struct EXSLanguageModel {
    std::string id, type, langKey, langName, fileName, status, nowFileAddress, backupFileAddress, sort, brokerId, ctime,
        mtime;
    bool selected = false;

    static EXSLanguageModel fromDictionary(const platform::ValueObject& object);
};

// One contract ticker row.
struct EXSwapItemModel {
    std::int64_t instrument_id = 0;
    std::string symbol;
    // Marked in a contract picker; the picker clears it once a choice is made.
    bool selected = false;
    // Latest ticker figures, decimal texts; empty until a ticker came.
    std::string index_px, fair_px, last_px, open, close, low, high, avg_px, last_qty, qty24, change_rate, change_value;

    // The all-contracts entry of the market lists.
    static constexpr std::int64_t kAllContractsId = -1;

    // The stored contract of this row; none when there is no such contract.
    // The all-contracts entry resolves to a fresh contract named after it.
    std::optional<EXContractsModel> ex_contractInfo() const;
};

// One order-book level; prices and quantities stay decimal texts.
struct EXOrderBookModel : EXCOBaseModel {
    std::int64_t instrument_id = 0;
    std::int64_t key = 0;
    std::string px;
    std::string qty;
    std::string max_volume;  // the side's largest quantity, written by the book view
    std::string way;         // "1" bid, "2" ask, written by the book view
    bool shouldTip = false;  // one of the user's orders rests here
};
BOOST_DESCRIBE_STRUCT(EXOrderBookModel, (EXCOBaseModel), (instrument_id, key, px, qty, max_volume, way, shouldTip))

struct EXDepthModel : EXCOBaseModel {
    std::vector<EXOrderBookModel> sells;  // asks
    std::vector<EXOrderBookModel> buys;   // bids
};
BOOST_DESCRIBE_STRUCT(EXDepthModel, (EXCOBaseModel), (sells, buys))

// The public-information reply.
struct EXPublicInfoModel {
    std::vector<EXContractsModel> contractList;
    std::vector<std::string> originalCoinList;
    std::string wsUrl;
    double currentTimeMillis = 0;
    std::vector<std::string> marginCoinList;
    std::vector<EXSLanguageModel> langList;
    std::string allAmountUrl;
    std::string contractProInfo;  // the contract guide's address

    static EXPublicInfoModel fromDictionary(const platform::ValueObject& object);
};

// The public market figures of one contract, decimal texts.
struct SLPublicMarketInfo : EXCOBaseModel {
    std::string tagPrice, nextFundRate, currentFundRate, indexPrice;

    // The rates as percentages with five decimals; "--" without a rate.
    std::string currentFundRateDisplay() const;
    std::string nextFundRateDisplay() const;
};
BOOST_DESCRIBE_STRUCT(SLPublicMarketInfo, (EXCOBaseModel), (tagPrice, nextFundRate, currentFundRate, indexPrice))

// The public contract data of the run: contracts and tickers by id, the book
// of the contract on screen, languages, rates and margin coins. Used on the
// main thread.
class EXSwapPublicInfo {
public:
    static EXSwapPublicInfo& shared();

    // Replaces the stored contracts; a later duplicate id wins. Margin-coin
    // pairs accumulate across calls.
    void setSwapInfo(const std::vector<EXContractsModel>& contracts);
    // Every stored contract (by id); none when there are none.
    std::optional<std::vector<EXContractsModel>> getAllSwapInfo() const;
    // A new ticker row per contract; none when there are none.
    std::optional<std::vector<EXSwapItemModel>> getAllSwapTickers() const;
    const EXContractsModel* getSwapInfo(std::int64_t instrumentId) const;
    EXContractsModel* getSwapInfo(std::int64_t instrumentId);
    const EXContractsModel* contract(std::int64_t instrumentId) const { return getSwapInfo(instrumentId); }
    const EXContractsModel* getContractsModelWithMarginCoin(const std::string& marginCoin) const;

    // Stores each ticker row under its contract, replacing the one there.
    void setMarketTickers(const std::vector<EXSwapItemModel>& tickers);
    const std::map<std::int64_t, EXSwapItemModel>& tickers() const { return tickers_; }
    const EXSwapItemModel* getTicker(std::int64_t instrumentId) const;
    // The stored rows of the ids (decimal texts) in their order; unknown,
    // empty and non-numeric ids are skipped. None for an empty list.
    std::optional<std::vector<EXSwapItemModel>> getFavirate(const std::vector<std::string>& ids) const;
    // The rows of an area by id: every row for UNKOWN, one row of id -1 for
    // ALL; none when nothing is selected.
    std::optional<std::vector<EXSwapItemModel>> getTickersWithArea(BTContract_Block_Type area) const;
    // The same rows by their contracts' sort.
    std::optional<std::vector<EXSwapItemModel>> getSortTickers(BTContract_Block_Type area) const;
    static std::vector<BTContract_Block_Type> getSortAreaArray();

    // One side of the book; a missing list stores an empty side.
    void setOrderBookAsks(std::optional<std::vector<EXOrderBookModel>> levels);
    void setOrderBookBids(std::optional<std::vector<EXOrderBookModel>> levels);
    // n = 0: the side as stored. Otherwise the levels with a quantity above
    // zero (the side keeps only those), n + 1 of them when there are more
    // than n; none when the side is empty.
    std::optional<std::vector<EXOrderBookModel>> getAskOrderBooks(std::size_t n);
    std::optional<std::vector<EXOrderBookModel>> getBidOrderBooks(std::size_t n);
    void clearOrderBooks();

    // The last public-information reply.
    std::optional<EXPublicInfoModel> infoModel;
    // Server time minus device time, in seconds.
    double localAndRemoteTimeInterval = 0;
    std::vector<std::string> marginCoinList;
    std::vector<EXSLanguageModel> languages;
    std::map<std::string, std::string> maiginOrignPair;
    EXSymboRateList symboRate;
    EXDepthModel orderBooks;

private:
    // The stored contracts by id, and each one's place in id order, side by
    // side: lists look a contract up for every row they bind, and the map's
    // nodes lie far apart. Copied or moved, the places are found anew.
    struct Contracts {
        std::map<std::int64_t, EXContractsModel> byId;
        std::vector<std::pair<std::int64_t, EXContractsModel*>> places;

        Contracts() = default;
        Contracts(const Contracts& other) : byId(other.byId) { index(); }
        Contracts(Contracts&& other) : byId(std::move(other.byId)) {
            index();
            other.index();
        }
        Contracts& operator=(const Contracts& other) {
            if (this != &other) {
                byId = other.byId;
                index();
            }
            return *this;
        }
        Contracts& operator=(Contracts&& other) {
            if (this != &other) {
                byId = std::move(other.byId);
                index();
                other.index();
            }
            return *this;
        }
        void index();
        EXContractsModel* find(std::int64_t id) const;
    };
    Contracts contracts_;
    std::map<std::int64_t, EXSwapItemModel> tickers_;
};

}  // namespace Swap
