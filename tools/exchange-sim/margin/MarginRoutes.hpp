#pragma once

#include <memory>
#include <string>

#include <boost/json/object.hpp>

#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/margin/Margin.hpp"
#include "exchange-sim/trade/SpotModel.hpp"

namespace ExchangeSim {

class ApiEndpoints;
class AssetBalances;
class Journals;
class Server;
class SpotExchange;
struct Request;

// The margin area: the accounts and loans (`Margin`), the margin orders'
// book, which matches against the spot market's levels with the margin
// accounts' money, and the routes. A request's "symbol" may name the pair in
// any of the forms the client sends (BTCUSDT, btcusdt, BTC/USDT).
class MarginExchange : public std::enable_shared_from_this<MarginExchange> {
public:
    static constexpr const char* kUnknownPairCode = "30001";
    static constexpr const char* kTooSmallCode = "30002";
    static constexpr const char* kTooMuchCode = "30003";
    static constexpr const char* kUnknownLoanCode = "30004";
    static constexpr const char* kRefusedCode = "30005";

    // Registers "lever/finance/balance", "lever/finance/symbol/balance",
    // "lever/finance/borrow", "lever/finance/return", "lever/borrow/new",
    // "lever/borrow/history", "lever/return/info",
    // "lever/finance/transfer/list" and the margin orders' "lever/order/create",
    // "lever/order/list/new", "lever/order/history", "lever/order/cancel" and
    // "lever/trade/list_by_order", all behind the login check.
    static std::shared_ptr<MarginExchange> install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                                   std::shared_ptr<SpotExchange> spot,
                                                   std::shared_ptr<AssetBalances> assets,
                                                   std::shared_ptr<Journals> journals);

    MarginExchange(std::shared_ptr<Margin> margin, std::map<std::string, PairQuote> quotes,
                   std::shared_ptr<SpotExchange> spot, std::shared_ptr<AssetBalances> assets,
                   std::shared_ptr<Journals> journals);

    Margin& margin() { return *margin_; }
    SpotModel& book() { return *book_; }
    // Resting margin orders the market has walked through fill.
    void settle(const std::string& symbol);
    // "BTC/USDT", "BTCUSDT" -> "btcusdt".
    static std::string symbolOf(const std::string& text);

    // The replies' data.
    boost::json::object accountObject(const std::string& user, const std::string& symbol);
    boost::json::object accountsReply(const std::string& user);

private:
    std::string heldInBtc(const Margin::Account& account) const;
    std::string netInBtc(const Margin::Account& account) const;
    void installRoutes(Server& server, ApiEndpoints& api);
    std::string userOf(const Request& request);

    std::shared_ptr<Margin> margin_;
    std::map<std::string, PairQuote> quotes_;
    std::shared_ptr<SpotExchange> spot_;
    std::shared_ptr<AssetBalances> assets_;
    std::shared_ptr<Journals> journals_;
    std::unique_ptr<SpotModel> book_;
};

}  // namespace ExchangeSim
