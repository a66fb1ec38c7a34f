#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXSwapPositionModel.hpp"

namespace Swap {

struct EXContractsModel;
class EXSKLineChartItem;
struct EXPricelistModel;

// The unit of the order form's quantity: contracts, or an amount of the margin coin.
enum class EXOpenOrderType { qty = 0, value = 1 };

// The take-profit and stop-loss attached to an order; "--" where none is set.
struct EXContractOtoOrderModel {
    bool takerProfitStatus = false;
    std::string takerProfitTrigger = "--";
    std::string takerProfitPrice = "--";
    bool stopLossStatus = false;
    std::string stopLossTrigger = "--";
    std::string stopLossPrice = "--";

    std::string takerProfitStatusDesc() const;
    std::string stopLossStatusDesc() const;
    // The price, or the market-price text for a price of exactly "0".
    std::string takerProfitPriceDesc() const;
    std::string stopLossPriceDesc() const;
    bool hasNoData() const { return takerProfitTrigger == "--" && stopLossTrigger == "--"; }

    static EXContractOtoOrderModel fromDictionary(const platform::ValueObject& object);
};

// One contract order: as the order lists report it, as the order form
// composes it, and as the chart marks it. The reply keys are read into the
// typed fields; the whole object is kept too, since the person store and the
// screens take it so.
struct EXContractOrderModel {
    int isCheckLiq = 1;
    std::int64_t instrument_id = 0;
    std::string leverage;
    std::string triggerType;  // "1" or "2" on a plan order
    std::string id;           // the order id as text
    std::string timeInForce;
    EXOpenOrderType openOrderType = EXOpenOrderType::qty;
    EXSwapMarketOrderPriceType priceType = EXSwapMarketOrderPriceType::limitPrice;
    std::string exec_px;
    std::string takerProfitTrigger;
    std::string stopLossTrigger;
    BTContractOrderWay side = BTContractOrderWay::unkown;
    std::string orderSide;  // "BUY" or "SELL"
    std::string open;       // "OPEN" or "CLOSE"
    long long orderStatus = 0;
    std::string statusDisplay;
    std::string orderType;
    std::string type;
    std::string realizedAmount;
    std::string liqPositionMsg;
    BTContractOrderCategory category = BTContractOrderCategory::unkown;
    std::string maxFeeRate = "0.00075";
    std::string im;
    int position_type = 0;  // the margin mode's raw value
    std::string freezAssets = "0";
    std::string index_px;
    long long memo = 0;
    std::string memoDisplay;
    std::string orderBalance;
    std::string source;
    std::string feeValue;
    EXContractOtoOrderModel otoOrder;
    bool closePosition = false;
    std::string liqPositionMsgTimeStamp;  // seconds, or milliseconds in 13 digits
    std::string triggerPrice;
    int orderCycle = 0;  // the plan order's validity period, raw
    std::string fee;
    std::string feeCoinPrecision;
    std::string mtime;
    std::string expireTime;
    EXOpponentPriceType opponentType = EXOpponentPriceType::none;
    std::string currentPercent;
    std::string contractName;
    std::string px;
    std::string qty;
    std::string cum_qty;
    std::string created_at;  // milliseconds since 1970
    std::string name;        // the contract's symbol
    std::string avg_px;
    std::int64_t oid = 0;
    std::int64_t pid = 0;
    platform::ValueObject raw;

    // The special sources; none for an order the user placed.
    std::optional<EXSwapMarketOrderType> getSourceType() const;
    // The liquidation message for display: dates in it show the liquidation
    // time, "@" goes and line-break marks become line breaks.
    std::string getNewliqPositionMsg() const;
    bool isSpecialType() const { return getSourceType().has_value(); }
    bool isLiquidate() const;
    bool isOpen() const { return open == "OPEN"; }
    bool isOnlySubtract() const { return open == "CLOSE"; }
    std::string parmDescForSideWay() const { return std::string(sideParm(side)); }
    std::string parmDescForOpenWay() const { return std::string(openParm(side)); }
    std::string orderWayDisplay() const;
    // The price a plan order triggers on, or the plain order text.
    std::string orderDesc() const;
    bool showStopPL() const { return true; }
    bool shouldHiddenOtoOrderDetailView() const { return otoOrder.hasNoData(); }
    // The stored contract of the order; none when it is not stored.
    std::optional<EXContractsModel> ex_contractInfo() const;
    // The stored contract's name; empty without it.
    std::string showName() const;

    static EXContractOrderModel fromDictionary(const platform::ValueObject& object);
    // The object with the typed fields written back.
    platform::ValueObject toDictionary() const;

    // The K-line marks of the user's orders. An interval's length in seconds;
    // "1month" and unknown names have none.
    static std::optional<std::int64_t> timeIntervalMap(std::string_view interval);
    // Whether the order time lies in the candle starting at `start`: from its
    // start up to, not including, the next candle's start.
    static bool getKLineEndStimap(std::int64_t orderTime, std::int64_t start, std::string_view interval);
    // Marks the candles within a day of the orders, whatever order the list is
    // in, and returns the same candles.
    static std::vector<EXSKLineChartItem>& getHistoryBuySellKlineData(const std::vector<EXContractOrderModel>& orderList,
                                                                     std::string_view timeInterval,
                                                                     std::vector<EXSKLineChartItem>& orginKlineData);
};

// The reply of an order query.
struct EXContractCurrentOrderList {
    std::vector<EXContractOrderModel> orderList;
    std::vector<EXContractOrderModel> trigOrderList;
    long long count = 0;
    static EXContractCurrentOrderList fromDictionary(const platform::ValueObject& object);
};

// The server's answer to each submitted take-profit or stop-loss order.
struct EXProfitAndlossResponseItem {
    std::string code;
    std::optional<std::string> msg;
    bool succ = false;
};
struct EXProfitAndlossResponse {
    std::vector<EXProfitAndlossResponseItem> respList;

    // Placed only with one result per order sent, each with code "0".
    bool allPlaced(std::size_t ordersSent) const;
    // The message of a refusal: the first refused order's, or both joined
    // when exactly two were refused; empty when none was.
    std::string refusalMessage() const;
    static EXProfitAndlossResponse fromDictionary(const platform::ValueObject& object);
};

// The take-profit and stop-loss orders of a position, as the server sent them.
struct EXContractProfitAndLossListModel {
    std::vector<EXContractOrderModel> takeProfitList;
    std::vector<EXContractOrderModel> stopLossList;
    static EXContractProfitAndLossListModel fromDictionary(const platform::ValueObject& object);
};

// The decimals of a price step: "0.0100" gives 2, "1" gives 0.
int exsPriceDecimals(const std::string& pxUnit);
// A decimal text to `decimals` places, keeping trailing zeros; text that is no
// number comes back unchanged.
std::string exsFormatAmount(const std::string& amount, int decimals);

}  // namespace Swap
