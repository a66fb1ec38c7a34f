#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"

namespace ExchangeSim {

// The OTC orders: one taker against one advert, through the states "1" to
// "9". Placing freezes the seller's coin in their OTC account and takes the
// quantity off the advert; releasing moves the frozen coin to the buyer;
// cancelling (by the buyer, or when the payment time runs out unpaid) gives
// both back. Appeals name a problem report filed first; the service desk
// decides one a while after it is filed, for the buyer when the money was
// sent, else for the seller. Users are known by uid; the ledger account of a
// uid comes from the composition root.
class OtcOrders {
public:
    using Decimal = Keelbase::Decimal;
    // Milliseconds since 1970 on the desk's clock.
    using Clock = std::function<std::int64_t()>;
    // A uid's OTC account of a coin; none for a uid the exchange does not hold
    // money for (a seeded merchant trades from outside, paid in when taken).
    using AccountOf = std::function<std::optional<Ledger::AccountId>(const std::string& uid, const std::string& coin)>;
    // The decimals a client is given for a coin's quantity and a fiat's amount.
    struct Decimals {
        int coin = 8;
        int fiat = 4;
    };
    using DecimalsOf = std::function<Decimals(const std::string& coin, const std::string& payCoin)>;

    // Refusals, as the exchange's order desk answers them.
    static constexpr std::string_view kAdvertGoneCode = "2062";   // closed or unknown advert
    static constexpr std::string_view kAdvertShortCode = "2007";  // more than the advert has left
    static constexpr std::string_view kTooManyOpenCode = "2069";  // an unfinished order is waiting
    static constexpr std::string_view kBadAmountCode = "10001";
    static constexpr std::string_view kUnknownOrderCode = "2001";
    static constexpr std::string_view kWrongStateCode = "2002";
    static constexpr std::string_view kNotPartyCode = "2003";
    static constexpr std::string_view kTooEarlyCode = "2004";  // an appeal before 300 s
    static constexpr std::string_view kOwnAdvertCode = "40004";
    static constexpr std::int64_t kAppealAfterMs = 300'000;
    // A seeded merchant (a party the exchange holds no money for) pays an
    // order it buys, and releases one it sells once paid, this long after,
    // as its conduct says (`OtcDesk::Merchant`).
    static constexpr std::int64_t kMerchantActsAfterMs = 60'000;
    // How long the service desk takes over an appeal.
    static constexpr std::int64_t kDeskDecidesAfterMs = 600'000;
    static constexpr std::size_t kMostOpenOrders = 3;

    struct Order {
        std::string sequence;
        std::int64_t advertId = 0;
        std::string buyer;   // uid
        std::string seller;  // uid
        std::string coin;    // as the advert names it
        std::string payCoin;
        std::string price;
        std::string volume;
        std::string totalPrice;
        std::string status = "1";
        std::int64_t ctime = 0;    // ms
        std::int64_t limitMs = 0;  // the payment time allowed
        std::int64_t payTime = 0;  // ms, 0 until paid
        std::int64_t sendCoinTime = 0;
        std::int64_t complainTime = 0;  // ms, when the appeal was filed
        bool moneySent = false;         // marked paid, and the money went
        std::string payKey;
        std::string complainId;
        std::string complainUser;  // uid of who appealed
        std::string cancelStatus;  // "1" by the buyer, "2" by appeal, "3" unpaid in time
        std::string description;
        bool blockTrade = false;
        std::vector<std::string> payments;  // the advert's payment keys
    };
    struct Placed {
        std::string code;  // empty on success
        std::string msg;
        std::string sequence = {};
    };
    struct Done {
        std::string code;
        std::string msg;
        bool ok() const { return code.empty(); }
    };
    struct Problem {
        std::string id;
        std::string owner;  // uid
        std::string rqType;
        std::string rqDescribe;
        std::string image;
    };

    OtcOrders(OtcDesk& desk, Ledger& ledger, AccountOf accountOf, Clock clock);
    // Where the decimals the client cuts to come from; unset, 8 and 4.
    void setDecimals(DecimalsOf decimals) { decimals_ = std::move(decimals); }

    // A taker's order: `takerSide` is the taker's "buy" or "sell"; amounts are
    // the fiat total and the coin quantity as the client computed them, the
    // one named by `type` ("price": the total, "volume": the quantity) typed
    // and the other cut to the decimals the client is given.
    Placed place(const std::string& taker, std::int64_t advertId, const std::string& takerSide,
                 const std::string& totalPrice, const std::string& volume, const std::string& price,
                 const std::string& type = "price");
    // The order as its parties see it now (an unpaid one past its time is
    // cancelled first); none for an unknown one or a user of neither side.
    std::optional<Order> order(const std::string& uid, const std::string& sequence);
    // The order's buyer and seller, whoever asks; none for an unknown order.
    std::optional<std::pair<std::string, std::string>> parties(const std::string& sequence) const;
    // Remaining payment time in ms of an unpaid order, 0 once it has run out
    // or for any other state.
    std::int64_t remainingMs(const Order& order) const;

    Done markPaid(const std::string& uid, const std::string& sequence, const std::string& payment);
    // The seller gives the coin; the fund password is checked by the route.
    Done release(const std::string& uid, const std::string& sequence);
    Done cancel(const std::string& uid, const std::string& sequence);
    Done complain(const std::string& uid, const std::string& sequence, const std::string& complainId);
    Done cancelComplaint(const std::string& uid, const std::string& sequence);
    // The desk's decision on an appeal: completed ("8") or cancelled ("9").
    // It comes by itself `kDeskDecidesAfterMs` after the appeal.
    Done decide(const std::string& sequence, bool release);

    // A problem report; the appeal names its id.
    std::string createProblem(const std::string& uid, Problem problem);
    std::optional<Problem> problem(const std::string& id) const;

    // Every order of a user, newest first.
    std::vector<Order> ordersOf(const std::string& uid);
    // Whether the user may take another order: fewer than the most are unfinished.
    bool roomForOrder(const std::string& uid);
    // Whether an order of the user is still under way (unpaid, paid, appealed).
    bool hasUnfinished(const std::string& uid);
    // Moves the desk's clock on, for payment times and appeals to run out in tests.
    void moveClock(std::int64_t ms) { shiftMs_ += ms; }
    std::int64_t now() const { return clock_() + shiftMs_.load(); }

private:
    // Moves an order on as time passed: an unpaid one whose time ran out is
    // cancelled, and a seeded merchant's turn is taken; the caller holds the lock.
    void advanceLocked(Order& order);
    void expireLocked(Order& order);
    bool releaseLocked(Order& order, std::int64_t at);
    Done decideLocked(Order& order, bool releaseCoin, std::int64_t at);
    bool merchant(const Order& order, const std::string& uid) const;
    bool roomLocked(const std::string& uid);
    void giveBackLocked(Order& order);
    std::optional<Ledger::AccountId> sellerAccountLocked(const Order& order, const Decimal& needed);

    OtcDesk& desk_;
    Ledger& ledger_;
    AccountOf accountOf_;
    Clock clock_;
    DecimalsOf decimals_;
    mutable std::mutex mutex_;
    std::map<std::string, Order> orders_;
    std::map<std::string, Problem> problems_;
    std::int64_t nextOrder_ = 1;
    std::int64_t nextProblem_ = 9000;
    std::atomic<std::int64_t> shiftMs_{0};
};

}  // namespace ExchangeSim
