#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "exchange-sim/catalogue/Catalogue.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class MarketStream;
class Server;
struct Request;

// The spot exchange: balances per account, and orders matched against the
// pair's book. The book is the users' resting orders on top of the market
// stream's own levels around its price: a market order or a crossing limit
// order fills at once (resting orders of the other side first, best price
// first, then the stream's best level), any other limit order rests until it
// is cancelled or the price walks through it. Fills show in later replies,
// as deals of the stream and on its book frames.
class SpotExchange : public std::enable_shared_from_this<SpotExchange> {
public:
    // Refusals besides the API's own.
    static constexpr std::string_view kMissingCode = "10001";
    static constexpr std::string_view kUnknownPairCode = "20001";
    static constexpr std::string_view kTooSmallCode = "20002";
    static constexpr std::string_view kInsufficientCode = "20003";
    static constexpr std::string_view kUnknownOrderCode = "20004";

    // What every new account holds of every coin.
    static constexpr std::string_view kStartingBalance = "10000";
    // Taken from what a fill brings in.
    static constexpr double kFeeRate = 0.001;

    // Which account a request acts for. By default the request's token: any
    // token is an account of its own.
    using AccountOf = std::function<std::string(const Request&)>;

    // Registers "order/create", "order/cancel", "order/list/new",
    // "v4/order/entrust_history", "trade/list_by_order", their margin twins
    // "lever/order/cancel" and "lever/trade/list_by_order" (the same books) and
    // "order/trade_limit_info" behind the API's login check, and lays the
    // resting orders onto the stream's books. Lists page by 20 unless asked
    // otherwise; an empty symbol lists every pair.
    static std::shared_ptr<SpotExchange> install(Server& server, ApiEndpoints& api,
                                                 std::map<std::string, PairQuote> pairs,
                                                 std::shared_ptr<MarketStream> market);

    void setAccountOf(AccountOf accountOf);
    // Requests act for the account whose login session their token is, so each
    // account trades its own balances; a token no login opened stays an account of its own.
    void tradeForAccounts(const std::shared_ptr<AccountEndpoints>& accounts);

    // An account's available (not locked by resting orders) amount of a coin.
    std::string available(const std::string& account, const std::string& coin);
    void setBalance(const std::string& account, const std::string& coin, const std::string& amount);

    // What an account holds of every coin of the pairs: available and locked
    // by resting orders, as decimal text.
    struct Holding {
        std::string available;
        std::string locked;
    };
    std::map<std::string, Holding> holdings(const std::string& account);
    // Adds `amount` (decimal text; a leading "-" takes out) to what is
    // available. A take-out beyond it, or a text that is no number, is refused.
    bool transfer(const std::string& account, const std::string& coin, const std::string& amount);
    // The account a request acts for.
    std::string accountOf(const Request& request);

    class Impl;
    explicit SpotExchange(std::shared_ptr<Impl> impl);

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace ExchangeSim
