#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>

#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/trade/SpotFunds.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// The grid bots: each strategy trades one spot pair between its lowest and
// highest price, one pending order per interval of its grid. A buy waits at
// the interval's lower line, a sell at its upper line; when the market price
// crosses a line the order fills, and a sell that closes a bought interval is
// a finished pair with its profit. The investment is frozen in the owner's
// spot account at the start and whatever the grid still holds is released at
// the stop. Money moves only through `SpotFunds`, i.e. the ledger.
class QuantBots {
public:
    using Decimal = Keelbase::Decimal;
    // The market price of a stream symbol now, at the pair's precision.
    using PriceOf = std::function<std::optional<Decimal>(const std::string& symbol)>;
    // Milliseconds since 1970.
    using Clock = std::function<std::int64_t()>;

    // The strategy the grid's rules refuse, or why an action did not happen.
    enum class Refusal : std::uint8_t {
        none,
        missing,       // a required parameter is empty or no number
        unknownPair,   // no grid pair of that name
        badGrid,       // lowest not below highest, grid count outside 2..100, stops on the wrong side
        belowMinimum,  // the investment is below the pair's floor
        outOfRange,    // the price is outside the grid
        insufficient,  // the spot balance does not cover the investment
        unknownStrategy,
        notRunning,
    };
    static std::string_view codeOf(Refusal refusal);
    static std::string_view messageOf(Refusal refusal);

    // What the AI proposal and the checks use.
    static constexpr std::string_view kMakerFee = "0.001";
    static constexpr std::string_view kMinimumOrderQuantity = "10";
    static constexpr std::string_view kLimitTotalMin = "50";
    static constexpr std::string_view kEveryGridLimitMin = "5";
    static constexpr int kAiGrids = 10;

    // The twelve texts a save sends (and the base amount's eight).
    struct Params {
        std::string symbol;  // the pair's name, "BTC/USDT"
        std::string quantType = "1";
        std::string gridLineType = "1";
        std::string gridNumber;
        std::string lowestPrice;
        std::string highestPrice;
        std::string stopHighPrice;
        std::string stopLowPrice;
        std::string totalQuoteAmount;
        std::string useOwnBase = "0";
        std::string fee;
        std::string totalBaseAmount;
    };

    QuantBots(std::map<std::string, PairQuote> pairs, std::shared_ptr<SpotFunds> funds, PriceOf price, Clock clock);

    // The pair's proposal ("data" of "noToken/quant/getAIStrategyInfo"); none for an unknown pair.
    std::optional<boost::json::object> aiStrategyInfo(const std::string& name);
    // The base coin the grid needs from the user's own balance, at the pair's volume precision.
    Refusal baseAmount(const Params& params, const std::string& currentPrice, std::string& amount);
    // Starts a strategy: the refusal, and the new id when none.
    Refusal save(const std::string& account, const Params& params, std::string& id);
    // Stops a running strategy of the account, releasing what its grid holds.
    Refusal stop(const std::string& account, const std::string& id);

    // One page of the account's strategies: running ("0"/"1") or history
    // ("2"/"3"), of one pair name or, when empty, of every pair; newest first.
    boost::json::object list(const std::string& account, const std::string& name, bool running, int page, int pageSize);
    // The pending grid prices of a strategy {"BUY": [...], "SELL": [...]}, nearest first.
    std::optional<boost::json::object> orderingGrids(const std::string& account, const std::string& id);
    // One page of a strategy's finished pairs, newest first.
    std::optional<boost::json::object> finishedGrids(const std::string& account, const std::string& id, int page,
                                                     int pageSize);

    // Fills what the prices now cross and applies the stop prices, for every
    // running strategy (of one stream symbol, when given).
    void settle(const std::string& symbol = {});

    // Test hooks: how many strategies there are, and the stream symbol of a pair name.
    std::size_t size() const;
    std::optional<std::string> symbolOfName(const std::string& name) const;

private:
    struct Order {
        std::string orderId;
        std::string side;
        std::int64_t ctime = 0;
        Decimal avgPrice, dealVolume, dealMoney;
    };
    struct Finished {
        std::int64_t buyTime = 0;
        Decimal profit;
        std::optional<Order> buy;
        Order sell;
    };
    // One interval of the grid: a buy held in quote at `low`, or a sell held in base at `high`.
    struct Interval {
        Decimal low, high;
        bool selling = false;
        Decimal held;
        Decimal cost;  // the quote this interval stands for
        std::optional<Order> bought;
    };
    struct Strategy {
        std::string id;
        std::string account;
        std::string name;
        std::string symbol;
        PairQuote pair;
        Params params;
        std::string status = "0";
        std::string shutdownMeta;
        std::int64_t ctime = 0, endTime = 0;
        std::vector<Interval> grid;
        std::vector<Finished> finished;
        Decimal totalProfit;
        int profitTimes = 0;
        // What the coins held were worth over their cost when the bot ended;
        // they went back to the account as they were.
        std::optional<Decimal> positionAtEnd;
    };
    struct Pair {
        std::string symbol;
        PairQuote quote;
    };

    const Pair* pairNamed(const std::string& name) const;
    std::optional<Decimal> priceOf(const Pair& pair) const;
    std::vector<Decimal> lines(const Pair& pair, const Params& params) const;
    Strategy* find(const std::string& account, const std::string& id);
    void settleOne(Strategy& strategy, const Decimal& price);
    void release(Strategy& strategy, const std::string& meta, const std::optional<Decimal>& price);
    // The coins the grid holds at `price`, less what they cost.
    static Decimal positionProfit(const Strategy& strategy, const Decimal& price);
    // Each interval's share of the investment, cut so the shares never add up to more than it.
    static Decimal intervalCost(const Decimal& total, std::size_t lines);
    std::string nextOrderId();
    boost::json::object strategyObject(const Strategy& strategy) const;
    boost::json::object orderObject(const Strategy& strategy, const std::optional<Order>& order) const;

    mutable std::mutex mutex_;
    std::map<std::string, Pair> byName_;
    std::shared_ptr<SpotFunds> funds_;
    PriceOf price_;
    Clock clock_;
    std::vector<Strategy> strategies_;
    std::uint64_t nextId_ = 1001;
    std::uint64_t nextOrder_ = 700001;
};

}  // namespace ExchangeSim
