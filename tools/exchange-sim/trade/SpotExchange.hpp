#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/trade/SpotModel.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class SpotMarket;
class Server;
class SpotLedgerFunds;
struct Request;

// The spot area: its model, its accounts in the ledger, which account a
// request acts for, and the market stream it trades against (its price makes
// the best levels; fills show there as deals and on its book frames). The
// routes live in `SpotRoutes`.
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
    // Taken from what a fill brings in; the model's exact rate, for tests that estimate.
    static constexpr double kFeeRate = 0.001;

    // Which account a request acts for. By default the request's token: any
    // token is an account of its own.
    using AccountOf = std::function<std::string(const Request&)>;

    SpotExchange(std::map<std::string, PairQuote> pairs, std::shared_ptr<SpotMarket> market,
                 std::shared_ptr<Ledger> ledger);

    // The area with its routes (see `SpotRoutes`); without a ledger it keeps one of its own.
    static std::shared_ptr<SpotExchange> install(Server& server, ApiEndpoints& api,
                                                 std::map<std::string, PairQuote> pairs,
                                                 std::shared_ptr<SpotMarket> market,
                                                 std::shared_ptr<Ledger> ledger = nullptr);

    void setAccountOf(AccountOf accountOf);
    // Requests act for the account whose login session their token is, so each
    // account trades its own balances; a token no login opened stays an account of its own.
    void tradeForAccounts(const std::shared_ptr<AccountEndpoints>& accounts);
    // The account a request acts for.
    std::string accountOf(const Request& request);

    // An account's available (not locked by resting orders) amount of a coin.
    std::string available(const std::string& account, const std::string& coin);
    // Test hook: brings what is available to `amount`, to or from outside the exchange.
    void setBalance(const std::string& account, const std::string& coin, const std::string& amount);

    // What an account holds of every coin of the pairs: available and locked
    // by resting orders, as decimal text.
    struct Holding {
        std::string available;
        std::string locked;
    };
    std::map<std::string, Holding> holdings(const std::string& account);
    // Test hook: pays `amount` (decimal text; a leading "-" takes out) in from
    // outside the exchange. A take-out beyond what is available, or a text
    // that is no number, is refused.
    bool transfer(const std::string& account, const std::string& coin, const std::string& amount);
    // The ledger account of an account's coin (opened with the starting amount).
    Ledger::AccountId ledgerAccount(const std::string& account, const std::string& coin);

    // The market's best levels of a pair now: its price and the spread, at the pair's precision.
    SpotModel::Levels levels(const std::string& symbol) const;
    // Shows the deals on the market stream.
    void publish(const std::vector<SpotModel::Deal>& deals) const;
    // Settles the resting orders of a pair, or of every pair with open orders
    // when the symbol is empty, against the market's levels now.
    void settleNow(const std::string& symbol);

    SpotModel& model() { return *model_; }
    Ledger& ledger() { return *ledger_; }
    // The spot accounts' funds in the ledger, for other areas that trade them.
    std::shared_ptr<SpotFunds> funds() const;
    const std::shared_ptr<Ledger>& sharedLedger() const { return ledger_; }
    std::shared_ptr<SpotMarket> market() const { return market_.lock(); }

    // Amount texts as the replies write them: at most `decimals`, no trailing zeros.
    static std::string plain(const Keelbase::Decimal& value, int decimals = SpotModel::kAmountDecimals);
    static std::string fixed(const Keelbase::Decimal& value, int decimals);

private:
    std::shared_ptr<Ledger> ledger_;
    std::shared_ptr<SpotLedgerFunds> funds_;
    std::unique_ptr<SpotModel> model_;
    std::weak_ptr<SpotMarket> market_;
    mutable std::mutex accountMutex_;
    AccountOf accountOf_;
};

}  // namespace ExchangeSim
