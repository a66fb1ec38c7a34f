#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "exchange-sim/ledger/ContractBalances.hpp"
#include "exchange-sim/ledger/Ledger.hpp"

namespace ExchangeSim {

class Server;
class ContractApi;
class ContractMarketData;
class ContractStream;

class AccountEndpoints;

// The contract exchange behind the login, one user per account: a margin
// account per margin coin, the account's opening and configuration, leverage
// and margin mode per contract within the contract's ladder, orders (limit,
// market, post-only, immediate-or-cancel, fill-or-kill and plan orders)
// matched against the other users' resting orders and the simulator's own
// liquidity at the contract's price, positions with their margin, profit and
// liquidation price, take-profit and stop-loss orders, funding and the
// histories. Money is exact decimal text throughout.
//
// The book is the simulator's own liquidity at the contract's price: an
// order whose limit reaches that price (or a market order) fills at it at
// once; any other limit order rests, and post-only orders that would fill at
// once are cancelled, as are immediate-or-cancel and fill-or-kill orders that
// cannot. As the price moves, resting orders it reaches fill at their own
// price, plan orders and take-profit and stop-loss orders it crosses are
// triggered, and positions whose liquidation price it reaches are closed at
// that price.
class ContractUserState : public std::enable_shared_from_this<ContractUserState> {
public:
    // Refusals besides the API's own.
    static constexpr std::string_view kMissingCode = "1000";
    static constexpr std::string_view kUnknownContractCode = "1001";
    static constexpr std::string_view kBadNumberCode = "1002";
    static constexpr std::string_view kNoAccountCode = "1003";
    static constexpr std::string_view kInsufficientCode = "1004";
    static constexpr std::string_view kLeverageCode = "1010";
    static constexpr std::string_view kMarginCode = "1011";
    static constexpr std::string_view kUnknownPositionCode = "1012";
    static constexpr std::string_view kVolumeCode = "1013";
    static constexpr std::string_view kUnknownOrderCode = "1014";
    static constexpr std::string_view kBadOrderListCode = "1015";
    static constexpr std::string_view kPriceCode = "1016";
    static constexpr std::string_view kModeLockedCode = "1017";
    static constexpr std::string_view kCloseVolumeCode = "1018";
    static constexpr std::string_view kTriggerCode = "1020";
    // The order would be liquidated at once; sent again without the check it is placed.
    static constexpr std::string_view kLiquidationRiskCode = "10065";

    // What a new margin account holds.
    static constexpr std::string_view kStartingUsdt = "10000";
    static constexpr std::string_view kStartingBtc = "1";

    // POST {"action": "price", "contractId": C, "price": P} moves a price;
    // {"action": "open", "token": T} opens an account; {"action": "funding",
    // "contractId": C, "rate": R} settles a funding period; {"action":
    // "transfer", "token": T, "coin": C, "amount": A} pays into an account.
    static constexpr std::string_view kControlPath = "/__control/contract-exchange";

    // The margin accounts live in `ledger`; without one the exchange keeps its own.
    static std::shared_ptr<ContractUserState> install(Server& server, ContractApi& api,
                                                      std::shared_ptr<Ledger> ledger = nullptr);

    // Each session token trades for the account it belongs to from now on
    // (a token no login opened stays a user of its own): a logout and a login
    // back meet the account's contract account, positions and orders again.
    // The tokens the hooks below take are read the same way.
    void tradeForAccounts(const std::shared_ptr<AccountEndpoints>& accounts);

    // The contract's price as the exchange trades at it.
    std::string price(std::int64_t contractId) const;
    // Moves the contract's price: resting orders it passes fill, triggers and
    // liquidations run. False for an unknown contract or a price not above 0.
    bool setPrice(std::int64_t contractId, std::string_view price);
    // Orders of the contract fill in lots of at most `lot` contracts each,
    // every lot its own fill with its own fee; "0" fills in one again.
    // Control: {"action": "lot", "contractId": C, "lot": L}.
    bool setFillLot(std::int64_t contractId, std::string_view lot);

    // Trades at the stream's prices from now on: each step of its walks moves
    // the contracts' prices, with what follows a move, and funding is settled
    // at the market data's rates as each period passes. The market data's
    // price list shows the same prices.
    void follow(ContractStream& stream, ContractMarketData& market);
    // Settles a funding period of the contract at `rate`: long positions pay
    // their value at the price times the rate to short ones (the other way
    // round when it is negative). False for an unknown contract or a rate that
    // is no number.
    bool settleFunding(std::int64_t contractId, std::string_view rate);

    // A margin account as the assets pages read it: the balance (what was
    // paid in, realised profit, fees and funding), and what is free of
    // margin and orders. "0" for an account never used.
    std::string balance(const std::string& token, const std::string& coin) const;
    std::string available(const std::string& token, const std::string& coin) const;
    // Pays `amount` (exact text; negative takes out) into the account. A
    // take-out beyond what is available, or a text that is no number, is refused.
    bool transfer(const std::string& token, const std::string& coin, std::string_view amount);
    // Moves `amount` in from the account `counterpart` of `books` (below zero:
    // out to it, within what is available), as a transfer of the journal.
    // Books other than this exchange's own meet them through their outside accounts.
    bool moveWith(const std::string& token, const std::string& coin, const Keelbase::Decimal& amount, Ledger& books,
                  Ledger::AccountId counterpart);
    Ledger& ledger() const;

    // Test hooks: a user's open orders of a contract (0: all), and a plan
    // order placed as the server's own.
    std::size_t openOrderCount(const std::string& token, std::int64_t contractId) const;
    void addPlanOrder(const std::string& token, std::int64_t contractId, const std::string& price);
    // A market order that opens `value` (in the margin coin) of a position,
    // placed as the user's own; false when the exchange refused it.
    bool openAtMarket(const std::string& token, std::int64_t contractId, bool buy, std::string_view value);
    // Opens a user's contract account as the server's own.
    void openAccount(const std::string& token);
    // A user's identity verification level ("0" to "4") and regional limit ("1": limited).
    void setIdentity(const std::string& token, const std::string& authLevel, const std::string& futuresLocalLimit);
    // A user's configuration as the server keeps it.
    boost::json::object config(const std::string& token) const;

    class Impl;
    explicit ContractUserState(std::shared_ptr<Impl> impl);

private:
    std::shared_ptr<Impl> impl_;
};

// The contract exchange's own accounts, as the assets read and move them.
std::shared_ptr<ContractBalances> balancesOf(std::shared_ptr<ContractUserState> state);

}  // namespace ExchangeSim
