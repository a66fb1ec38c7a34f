#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/trade/SpotFunds.hpp"

namespace ExchangeSim {

// The margin accounts, without requests: per user and pair a base and a quote
// side in the ledger, the loans taken into them and their repayments. A loan
// comes from the exchange's lending account and owes one period's interest
// from the start; a repayment pays the interest first, then the principal.
// The risk rate is what the pair account holds over what it owes, both valued
// in the quote coin at the pair's price now, so it moves with the market.
class Margin {
public:
    using Decimal = Keelbase::Decimal;

    static constexpr const char* kInterestRate = "0.0005";
    static constexpr int kMultiple = kMarginMultiple;
    // Below this risk rate the account is liquidated; the liquidation price is where it gets there.
    static constexpr const char* kLiquidationRisk = "1.1";
    static constexpr int kAmountDecimals = 8;

    enum class Refusal { none, unknownPair, unknownCoin, notANumber, tooSmall, tooMuch, unknownLoan, insufficient };

    struct Pair {
        std::string symbol;  // lower case, "btcusdt"
        std::string base;    // upper case
        std::string quote;
        int precision = 2;
        std::string minBorrowBase = "0.001";
        std::string minBorrowQuote = "10";
    };
    struct Loan {
        std::int64_t id = 0;
        std::string account;
        std::string symbol;
        std::string coin;
        Decimal principal;
        Decimal oweAmount;
        Decimal oweInterest;
        Decimal interestPaid;
        std::string status = "1";  // "1" owing, "3" all repaid
        std::int64_t created = 0;
        bool open() const { return status == "1"; }
    };
    struct Repayment {
        std::int64_t loanId = 0;
        std::string coin;
        Decimal amount;
        std::string type;  // "1" principal, "2" interest, "3" both
        std::int64_t time = 0;
    };
    struct Side {
        std::string coin;
        Decimal available;
        Decimal frozen;
        Decimal borrowed;  // principal owed
        Decimal interest;  // interest owed
        Decimal canBorrow;
        Decimal canTransfer;
        Decimal spotAvailable;
        Decimal minBorrow;
        Decimal total() const { return available.add(frozen); }
    };
    struct Account {
        Pair pair;
        Side base;
        Side quote;
        Decimal price;
        std::string riskRate;    // percent, "0" without debt
        std::string burstPrice;  // "" when nothing can liquidate it
        Decimal netValue;        // in the quote coin
    };

    // The pair's price now (quote per base).
    using PriceOf = std::function<Decimal(const std::string& symbol)>;
    using SpotAvailable = std::function<Decimal(const std::string& account, const std::string& coin)>;
    using Clock = std::function<std::int64_t()>;

    Margin(std::shared_ptr<Ledger> ledger, std::vector<Pair> pairs, PriceOf priceOf, SpotAvailable spotAvailable,
           Clock clock = {});

    const Pair* pair(const std::string& symbol) const;
    const std::map<std::string, Pair>& pairs() const { return pairs_; }
    Account account(const std::string& user, const std::string& symbol);
    // The pairs a user has a margin account in, by symbol.
    std::vector<std::string> pairsOf(const std::string& user) const;

    struct Borrowed {
        Refusal refusal = Refusal::none;
        Loan loan;
    };
    Borrowed borrow(const std::string& user, const std::string& symbol, const std::string& coin,
                    const std::string& amount);
    // An amount past what is owed pays what is owed.
    Refusal repay(const std::string& user, std::int64_t loanId, const std::string& amount);
    // Newest first; `open` picks owing loans, else finished ones. An empty symbol is every pair.
    std::vector<Loan> loans(const std::string& user, const std::string& symbol, bool open) const;
    std::vector<Repayment> repayments(const std::string& user, std::int64_t loanId) const;

    // The ledger account of a user's coin in a pair's margin account.
    Ledger::AccountId ledgerAccount(const std::string& user, const std::string& coin, const std::string& symbol);
    Ledger& ledger() { return *ledger_; }

private:
    Account accountLocked(const std::string& user, const Pair& pair);
    std::int64_t now() const;

    mutable std::mutex mutex_;
    std::shared_ptr<Ledger> ledger_;
    std::map<std::string, Pair> pairs_;
    PriceOf priceOf_;
    SpotAvailable spotAvailable_;
    Clock clock_;
    std::map<std::int64_t, Loan> loans_;
    std::map<std::int64_t, std::vector<Repayment>> repayments_;
    std::int64_t nextLoanId_ = 7000;
    mutable std::int64_t tick_ = 0;
};

// Where margin orders hold and pay money: the pair's margin account. The
// order book's account names are "user|symbol", so one book serves every pair.
class MarginFunds final : public SpotFunds {
public:
    explicit MarginFunds(std::shared_ptr<Margin> margin) : margin_(std::move(margin)) {}
    static std::string bookAccount(const std::string& user, const std::string& symbol) {
        return user + "|" + symbol;
    }

    Decimal available(const std::string& account, const std::string& coin) override;
    Decimal frozen(const std::string& account, const std::string& coin) override;
    bool hold(const std::string& account, const std::string& coin, const Decimal& amount) override;
    void release(const std::string& account, const std::string& coin, const Decimal& amount) override;
    void settle(const std::string& account, const std::string& paidCoin, const Decimal& paid,
                const std::string& receivedCoin, const Decimal& received, const Decimal& fee) override;

private:
    Ledger::AccountId accountOf(const std::string& account, const std::string& coin);
    std::shared_ptr<Margin> margin_;
};

}  // namespace ExchangeSim
