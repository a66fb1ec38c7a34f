#pragma once

// The contract exchange's state, shared by its accounts, its orders and
// matching, and its positions. Everything is guarded by one lock, taken by
// each endpoint and each price move.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/contract/ContractTerms.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/ledger/Ledger.hpp"

namespace ExchangeSim {

class ContractUserState::Impl {
public:
    using Decimal = Money::Decimal;

    // The API's order-type numbers.
    static constexpr int kLimit = 1;
    static constexpr int kMarket = 2;
    static constexpr int kImmediateOrCancel = 3;
    static constexpr int kFillOrKill = 4;
    static constexpr int kPostOnly = 5;
    // Order states: resting, partly filled and resting, filled, cancelled,
    // partly filled then cancelled.
    static constexpr int kNew = 0;
    static constexpr int kPartial = 1;
    static constexpr int kFilled = 2;
    static constexpr int kCancelled = 4;
    static constexpr int kPartialCancelled = 5;
    // Plan order states: waiting, triggered, trigger failed, expired, cancelled.
    static constexpr int kPlanWaiting = 0;
    static constexpr int kPlanTriggered = 1;
    static constexpr int kPlanFailed = 2;
    static constexpr int kPlanExpired = 3;
    static constexpr int kPlanCancelled = 4;
    // The position mode in which a contract holds one position, which orders of the other side reduce.
    static constexpr const char* kOneWayMode = "1";
    // Margin modes.
    static constexpr int kCross = 1;
    static constexpr int kIsolated = 2;
    // Journal record types: transfers in and out, profit of closing a long and
    // a short, funding, opening and closing fees.
    static constexpr const char* kTransferInRecord = "1";
    static constexpr const char* kTransferOutRecord = "2";
    static constexpr const char* kLongSettledRecord = "3";
    static constexpr const char* kShortSettledRecord = "4";
    static constexpr const char* kFundingRecord = "5";
    static constexpr const char* kOpenFeeRecord = "6";
    static constexpr const char* kCloseFeeRecord = "7";
    // Order sources: the user, a plan order that fired, a take-profit or
    // stop-loss that fired, a forced close.
    static constexpr const char* kUserSource = "1";
    static constexpr const char* kPlanSource = "2";
    static constexpr const char* kStopSource = "3";
    static constexpr const char* kLiquidationSource = "6";

    struct Order {
        std::int64_t id = 0;
        std::string token;
        std::int64_t contractId = 0;
        bool buy = true;
        bool open = true;
        int type = kLimit;
        Decimal price;   // 0 for market execution
        Decimal volume;  // contracts
        Decimal amount;  // the value a market plan order opens, sized when it fires
        Decimal dealVolume;
        Decimal dealMoney;  // sum of price x volume, for the average price
        Decimal frozen;     // margin held while an opening order rests
        Decimal fee;
        Decimal realized;  // profit of what a closing order closed
        int lever = 20;
        int positionType = kCross;
        int status = kNew;
        int memo = 0;
        std::string source = kUserSource;
        std::int64_t ctime = 0;
        std::int64_t mtime = 0;
        // Plan orders.
        bool plan = false;
        Decimal triggerPrice;
        bool triggerAbove = false;  // fires when the price rises to the trigger
        std::string expireTime;
        std::string triggerType;
        std::int64_t expiresAt = 0;
        // Take-profit and stop-loss: attached to an order, or of a position.
        std::string takeProfitTrigger;
        std::string stopLossTrigger;
        std::int64_t positionId = 0;
        std::string stopKind;  // "TAKE_PROFIT" or "STOP_LOSS"
    };
    struct Fill {
        std::int64_t id = 0;
        std::int64_t orderId = 0;
        std::int64_t contractId = 0;
        bool buy = true;
        Decimal price;
        Decimal volume;
        Decimal fee;
        bool maker = false;
        std::int64_t ctime = 0;
        bool open = true;
    };
    struct Position {
        std::int64_t id = 0;
        std::int64_t contractId = 0;
        bool isLong = true;
        Decimal volume;  // contracts
        Decimal avgPrice;
        Decimal margin;
        int lever = 20;
        int positionType = kCross;
        Decimal realized;     // closed profit, fees and funding together
        Decimal closeProfit;  // closed profit alone
        Decimal fees;
        Decimal funding;
        Decimal closedVolume;
        Decimal closeMoney;  // sum of close price x volume
        std::int64_t ctime = 0;
        std::int64_t mtime = 0;
        bool liquidated = false;
    };
    // One line of the account's journal.
    struct Record {
        std::int64_t ctime = 0;
        std::string type;
        Decimal amount;
        std::string coin;
        std::string contractName;
    };
    struct User {
        std::string token;
        bool opened = false;
        std::string positionModel = "1";
        std::string coUnit = "1";
        std::string priceBasis = "0";
        std::string expireTime = "7";
        std::string pcSecondConfirm = "1";
        // Identity verification level and the regional limit.
        std::string authLevel = "1";
        std::string futuresLocalLimit = "0";
        std::map<std::int64_t, int> marginMode;
        std::map<std::int64_t, int> lever;
        std::vector<Position> positions;
        std::vector<Position> closedPositions;
        std::vector<Order> planOrders;
        std::vector<Order> stopOrders;
        std::vector<Order> finished;
        std::vector<Order> finishedPlans;
        std::vector<Fill> fills;
        std::vector<Record> records;
        // The favourite contracts' ids joined with ",", as the client last set them.
        std::string favourites;
    };

    // Why the exchange's rules refused something: the API's code and what it says.
    struct Refusal {
        std::string_view code;
        std::string message;
    };
    // An order as the user sent it. A number that was not sent, or is no
    // number, is none; the rules decide what that means.
    struct NewOrder {
        std::int64_t contractId = 0;
        std::optional<bool> buy;   // none: no side the exchange knows
        std::optional<bool> open;  // none: neither opening nor closing
        std::optional<int> type;   // kLimit to kPostOnly; none: no type the exchange knows
        bool plan = false;
        // The leverage sent with it (NaN when it is no number); none when not sent.
        std::optional<Decimal> lever;
        std::optional<Decimal> price;
        std::optional<Decimal> volume;  // contracts; the value in the margin coin of a market opening
        std::optional<Decimal> triggerPrice;
        // Take-profit and stop-loss triggers sent with it (NaN when no number).
        std::optional<Decimal> takeProfit;
        std::optional<Decimal> stopLoss;
        // A plan order's validity in days, 0 when it is none of the periods' form;
        // none takes the account's own.
        std::optional<int> validityDays;
        std::string triggerType;
        bool checkLiquidation = true;
    };
    // Cancelling one order (a plan order when `plan`), or without an id every
    // open order of the contract (0: of every contract) and kind.
    struct Cancel {
        std::int64_t contractId = 0;
        std::optional<std::int64_t> orderId;
        bool plan = false;
    };
    struct Cancelled {
        std::optional<Refusal> refusal;
        std::size_t count = 0;
    };

    Impl();

    mutable std::mutex mutex;
    // Whose contract account a session token opens: its account's, so that a
    // login back meets the account as it was left. Without one, the token's
    // own. Asked before the lock is taken: it takes the accounts' lock.
    std::function<std::string(const std::string& token)> ownerOfToken;
    mutable std::mutex ownerMutex;
    std::string ownerOf(const std::string& token) const;
    // Every margin account's money; a user's account is (owner, contract, coin).
    std::shared_ptr<Ledger> ledger;
    std::map<std::string, User> users;
    // Resting orders of every user, in arrival order.
    std::vector<Order> book;
    std::map<std::int64_t, Decimal> prices;
    // The most one fill takes, per contract; larger fills come in several lots.
    std::map<std::int64_t, Decimal> fillLots;
    std::int64_t nextId = 1000;
    // Funding periods already settled, per contract.
    std::map<std::int64_t, std::int64_t> fundedPeriod;

    static std::int64_t nowMs();
    Decimal priceOf(std::int64_t contractId) const;

    // Accounts.
    User& user(const std::string& token);
    const User* findUser(const std::string& token) const;
    int leverOf(const User& user, std::int64_t contractId) const;
    int marginModeOf(const User& user, std::int64_t contractId) const;
    Decimal balanceOf(const User& user, const std::string& coin) const;
    // Margin of positions and of resting opening orders in that coin.
    Decimal lockedOf(const std::string& token, const User& user, const std::string& coin) const;
    Decimal unrealizedOf(const User& user, const std::string& coin) const;
    Decimal availableOf(const std::string& token, const User& user, const std::string& coin) const;
    Ledger::AccountId accountOf(const User& user, const std::string& coin) const;
    // Holds the margin of positions and resting orders in the ledger's frozen
    // part of each margin account (never more than the account holds).
    void holdMargin(const User& user);
    void holdMargins();
    // Pays `amount` in (below zero: out) against the exchange's account of that
    // kind of record; a loss beyond what the account holds is the insurance's.
    void credit(User& user, const std::string& coin, const Decimal& amount, const char* type,
                const std::string& contractName);
    // Opening is idempotent: a second opening finds the account open.
    std::optional<Refusal> openAccount(User& user);
    // The account's settings as sent; none leaves one as it is.
    struct Settings {
        std::optional<std::string> positionModel;
        std::optional<std::string> coUnit;
        std::optional<std::string> expireTime;
        std::optional<std::string> priceBasis;
        std::optional<std::string> pcSecondConfirm;
    };
    // Every value is checked before any is taken: a refusal changes nothing.
    std::optional<Refusal> editSettings(User& user, const Settings& settings);
    // The position mode is locked while anything is held or resting; a
    // contract's margin mode while that contract holds or rests anything.
    bool positionModelCanSwitch(const User& user) const;
    bool marginModelCanSwitch(const User& user, std::int64_t contractId) const;
    // `mode` is kCross or kIsolated; none for anything else.
    std::optional<Refusal> setMarginMode(User& user, std::int64_t contractId, std::optional<int> mode);
    // What the contract holds and rests must fit the leverage's step, and the
    // margin it asks of them more must be free. 0 is no leverage.
    std::optional<Refusal> setLeverage(const std::string& token, User& user, std::int64_t contractId, int lever);
    // The account's configuration and its margin accounts as the replies show them (ContractReplies).
    boost::json::object configReply(const User& user, std::int64_t contractId) const;
    boost::json::object assetsReply(const std::string& token, const User& user, const std::string& coin,
                                    bool onlyAccount) const;
    void installAccounts(Server& server, ContractApi& api);

    // Orders and matching.
    std::optional<Refusal> placeOrder(const std::string& token, User& user, const NewOrder& sent);
    // One order, or without an id every open order of the contract and kind (`cancelAll`).
    std::optional<Refusal> cancelOrder(const std::string& token, User& user, const Cancel& cancel);
    Cancelled cancelAll(const std::string& token, User& user, const Cancel& cancel);
    // Refuses an order the user cannot place now (balance, position, leverage step, liquidation risk).
    std::optional<Refusal> admit(const std::string& token, User& user, const Order& order, bool checkLiquidation) const;
    // Runs an admitted order against the book: it fills, rests or is cancelled.
    void execute(Order order);
    void fill(Order& order, const Decimal& price, const Decimal& volume, bool maker);
    // The same volume as one fill per lot of the contract.
    void fillInLots(Order& order, const Decimal& price, const Decimal& volume, bool maker);
    void finish(Order order);
    void rest(Order order);
    // A price move: resting orders it reaches fill, plan and stop orders it crosses fire, liquidations.
    void priceMoved(std::int64_t contractId);
    // A plan order's validity in days by the index of its period; -1 for none of them.
    static int cycleIndex(const std::string& days);
    // An order as the replies show it (ContractReplies).
    boost::json::object orderReply(const Order& order) const;
    void trigger(const std::string& token, User& user, Order plan);
    // Closes `volume` of a position (all of it when 0) at the price; false when nothing could be closed.
    bool closeAtMarket(const std::string& token, User& user, std::int64_t contractId, bool isLong,
                       const Decimal& volume, const char* source);
    void installOrders(Server& server, ContractApi& api);

    // Positions.
    Position* positionOf(User& user, std::int64_t contractId, bool isLong);
    // A market order closing the whole position, and a take-profit or stop-loss of it.
    Order closingOrder(const std::string& token, const Position& position);
    Order stopOrder(const std::string& token, const Position& position, const char* kind, const Decimal& trigger,
                    const Decimal& volume);
    // Closes `closed` of the position at `price`; closed in full, it goes to the history.
    void reducePosition(User& user, const std::string& token, Position& position, const Decimal& price,
                        const Decimal& closed, const Decimal& fee, Decimal& realized);
    // Cancels the user's resting orders that close that position.
    void cancelCloses(const std::string& token, std::int64_t contractId, bool isLong);
    // What of a position resting closing orders have not claimed yet.
    Decimal closableOf(const std::string& token, const User& user, const Position& position) const;
    void applyFill(User& user, const Order& order, const Decimal& price, const Decimal& volume, const Decimal& fee,
                   Decimal& realized);
    std::optional<Decimal> liquidationPrice(const std::string& token, const User& user, const Position& position) const;
    // A position as the replies show it (ContractReplies).
    boost::json::object positionReply(const std::string& token, const User& user, const Position& position) const;
    // Isolated margin above what the leverage needs at the price, which may be taken out.
    Decimal removableMargin(const Position& position) const;
    // Adds margin to an isolated position (`add`), or takes it out; the
    // amount is what the app sends, with its minus sign when taken out.
    std::optional<Refusal> changeMargin(const std::string& token, User& user, std::int64_t positionId,
                                        const std::optional<Decimal>& amount, std::optional<bool> add);
    // Closes the long position (`sell`) or the short one at the price, all of it; none for no side.
    std::optional<Refusal> closePosition(const std::string& token, User& user, std::int64_t contractId,
                                         std::optional<bool> sell);
    // Closes every position of the contract (0: of every contract).
    std::optional<Refusal> closeAll(const std::string& token, User& user, std::int64_t contractId);
    // One take-profit or stop-loss of a position as sent.
    struct StopLeg {
        std::optional<Decimal> trigger;  // none when missing or no number
        bool loss = false;               // a stop-loss, else a take-profit
        bool limit = false;              // closes at `price`, else at the market
        std::optional<Decimal> price;    // none when missing or no number
        // Whole contracts; none for the whole position, NaN when no number.
        std::optional<Decimal> volume;
    };
    struct StopsAdded {
        std::optional<Refusal> refusal;            // of the whole request
        std::vector<std::optional<Refusal>> legs;  // each leg's own
    };
    // Take-profit and stop-loss orders of the position, on `buy`'s side of it
    // (a sell closes a long); `legs` is none when the list was no list.
    StopsAdded addStops(const std::string& token, User& user, std::int64_t contractId, std::optional<bool> buy,
                        std::int64_t positionId, const std::optional<std::vector<StopLeg>>& legs);
    void cancelStops(User& user, const std::vector<std::int64_t>& ids);
    void liquidate(std::int64_t contractId);
    void settleFunding(std::int64_t contractId, const Decimal& rate);
    void installPositions(Server& server, ContractApi& api);

    std::weak_ptr<Impl> weak;

    // An endpoint behind the login that runs on the caller's user under the lock.
    template <typename Body>
    void add(Server& server, ContractApi& api, const char* path, Body body) {
        std::weak_ptr<Impl> self = weak;
        api.add(
            server, path,
            [self, body](const Request& request) {
                auto impl = self.lock();
                if (!impl) return failure("500", "server stopping", 500);
                const std::string token = impl->ownerOf(request.header("exchange-token"));
                std::lock_guard lock(impl->mutex);
                auto reply = body(*impl, token, impl->user(token), request);
                // A fill can reach other users' resting orders too.
                impl->holdMargins();
                return reply;
            },
            true);
    }
};

// Shared readers of the contract requests.
namespace ContractRequests {
std::int64_t id(const Request& request, std::string_view key);
std::string text(const Request& request, std::string_view key);
bool flag(const Request& request, std::string_view key);
Reply refuse(std::string_view code, std::string msg);
Reply refuse(const ContractUserState::Impl::Refusal& refusal);
// A number parameter as the rules take it: none when not sent, NaN when it is no number.
std::optional<Money::Decimal> sentNumber(const Request& request, std::string_view key);
// The refusal of a request naming a contract that does not exist; 0 names every contract.
std::optional<Reply> unknownContract(std::int64_t contractId);
// The page a list request asks for: "page" from 1, "limit" items (20 when not above 0).
struct Page {
    std::int64_t first = 0;
    std::int64_t limit = 20;
    bool holds(std::int64_t index) const { return index >= first && index < first + limit; }
};
Page page(const Request& request);
}  // namespace ContractRequests

}  // namespace ExchangeSim
