#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "exchange-sim/ledger/Ledger.hpp"

namespace ExchangeSim {

// The fiat account: per user one balance per currency (ledger kind `fiat`),
// deposits by bank transfer to the company's account that wait ("0") until
// the control path confirms them, withdrawals to the user's own bank
// accounts that freeze the amount until confirmed or cancelled, with the
// bank's fee, and the saved bank accounts. Each operation takes the account.
class FiatDesk {
public:
    using Decimal = Keelbase::Decimal;
    struct Refusal {
        std::string code;
        std::string msg;
    };
    struct Done {};
    template <class T>
    using Outcome = std::variant<T, Refusal>;
    // Unix milliseconds.
    using Clock = std::function<long long()>;

    static constexpr const char* kMissing = "10001";
    static constexpr const char* kUnknown = "10070";
    static constexpr const char* kClosed = "10071";
    static constexpr const char* kLimit = "10072";
    static constexpr const char* kBalance = "10073";
    static constexpr const char* kNotWaiting = "10074";
    static constexpr const char* kVoucher = "10075";

    struct Bank {
        std::string id;
        std::string bankNo;
        std::string accountName;
        std::string feeType;  // "1" a percentage, else a fixed amount
        std::string fee;
    };
    struct CompanyAccount {
        std::string id;
        std::string bankName;
        std::string bankSub;
        std::string bankNo;
        std::string name;
        std::string remark;
        std::string isTransferVoucher;  // "1": a voucher is compulsory
    };
    struct Currency {
        std::string symbol;
        std::string depositMin;
        std::string withdrawMin;
        std::string withdrawMax;
        std::string dailyMax;
        std::string depositOpen;
        std::string withdrawOpen;
        std::string showPrecision;
        std::string btcRate;  // the value of one unit in BTC, without a market
        CompanyAccount company;
        std::vector<Bank> banks;
    };
    struct Balance {
        Currency currency;
        Decimal normal;
        Decimal locked;
        Decimal canWithdraw;  // today's allowance left
        Decimal btcValue;
    };
    struct BankAccount {
        std::string id;
        std::string symbol;
        std::string bankNo;
        std::string bankName;
        std::string bankSub;
        std::string cardNo;
        std::string name;
        std::string feeType;
        std::string fee;
        long long ctime = 0;
    };
    enum class Kind { deposit, withdraw };
    struct Record {
        std::string id;
        Kind kind = Kind::deposit;
        std::string symbol;
        Decimal amount;
        Decimal fee;
        std::string voucher;
        std::string status = "0";  // "0" waiting, "1" done, "2" cancelled
        std::string bankAccountId;
        std::string userName;
        long long createdAt = 0;
        long long updatedAt = 0;  // 0 until it ends
        Decimal settled() const { return amount.subtract(fee); }
    };
    struct NewAccount {
        std::string symbol;
        std::string bankNo;
        std::string bankSub;
        std::string cardNo;
        std::string name;
    };

    // Who may hold which name on an account: the verified name of the user.
    using RealNameOf = std::function<std::string(const std::string& account)>;

    FiatDesk(std::shared_ptr<Ledger> ledger, RealNameOf realNameOf, Clock clock = {});
    // An amount of a fiat in BTC at the market of the moment; none where it
    // knows no rate, which leaves the currency's own.
    using ValueInBtc = std::function<std::optional<Decimal>(const std::string& fiat, const Decimal& amount)>;
    void valueAt(ValueInBtc value);

    std::vector<Currency> currencies() const;
    std::optional<Currency> currency(const std::string& symbol) const;
    // Every currency of the user, opening the account with its seeded money.
    std::vector<Balance> balances(const std::string& account);

    Outcome<Record> deposit(const std::string& account, const std::string& symbol, const std::string& amount,
                            const std::string& voucher);
    Outcome<Record> withdraw(const std::string& account, const std::string& symbol, const std::string& bankAccountId,
                             const std::string& amount);
    Outcome<Done> cancel(const std::string& account, Kind kind, const std::string& id);
    // The bank's answer: the money arrives (deposit) or leaves (withdrawal).
    Outcome<Done> confirm(const std::string& id);
    // Newest first; `from` and `to` in Unix milliseconds when given.
    std::vector<Record> records(const std::string& account, Kind kind, const std::string& symbol,
                                std::optional<long long> from = {}, std::optional<long long> to = {});

    std::vector<BankAccount> bankAccounts(const std::string& account, const std::string& symbol);
    std::optional<BankAccount> bankAccount(const std::string& account, const std::string& id);
    Outcome<BankAccount> addBankAccount(const std::string& account, const NewAccount& fields);
    Outcome<BankAccount> editBankAccount(const std::string& account, const std::string& id, const NewAccount& fields);
    Outcome<Done> deleteBankAccount(const std::string& account, const std::string& id);

    Decimal available(const std::string& account, const std::string& symbol);
    Decimal frozen(const std::string& account, const std::string& symbol);
    // The fee the bank of the account takes of an amount, at the currency's precision.
    static Decimal feeOf(const BankAccount& bank, const Decimal& amount, int precision);

private:
    struct User {
        std::vector<Record> records;  // oldest first
        std::vector<BankAccount> banks;
    };
    User& userLocked(const std::string& account);
    Ledger::AccountId ledgerAccount(const std::string& account, const std::string& symbol);
    const Currency* currencyLocked(const std::string& symbol) const;
    std::optional<Refusal> checkAccountFields(const std::string& account, const NewAccount& fields,
                                              const Currency*& currency, const Bank*& bank) const;
    Decimal todayWithdrawnLocked(const User& user, const std::string& symbol) const;
    long long now() const;

    std::shared_ptr<Ledger> ledger_;
    RealNameOf realNameOf_;
    Clock clock_;
    ValueInBtc valueInBtc_;
    std::vector<Currency> currencies_;
    mutable std::mutex mutex_;
    std::map<std::string, User> users_;
    long long nextId_ = 7001;
};

}  // namespace ExchangeSim
