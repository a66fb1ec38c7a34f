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

#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class AssetLedger;
class Catalogue;
class Journals;
class Server;

// Coins in and out of the exchange, the model behind `WalletRoutes`: a
// deposit address (with a tag where the chain takes one) per user, coin and
// chain; the withdrawal configuration of each coin and chain; the address
// book; the withdrawal itself, which takes amount and fee out of the spot
// account and writes the withdrawal into the journal; and the identity check
// of a withdrawal that waits for one (three attempts).
class Wallet : public std::enable_shared_from_this<Wallet> {
public:
    // The attempts an identity check allows.
    static constexpr int kIdentityAttempts = 3;

    enum class Refusal {
        none,
        wrongCode,          // a verification code is wrong, or none was given
        insufficient,       // the spot account cannot pay amount and fee
        badAddress,         // no address a chain would take
        outOfLimits,        // amount or fee outside the coin's configuration
        unknownAddress,     // no such entry in the address book
        unknownWithdrawal,  // no such withdrawal of the account
        unverified,         // deposits need a verified identity and the account has none
    };

    // One chain of a coin as the catalogue lists it; a coin without chains is
    // its own single chain.
    struct Chain {
        std::string name;  // what requests send as the coin
        std::string coin;  // the coin whose balance it moves
        std::string mainChainName;
        bool tagged = false;
    };
    // One withdrawal configuration.
    struct Config {
        std::string fee;
        std::string minimum;
        std::string maximum;
        int precision = 8;
    };
    struct SavedAddress {
        std::string id;
        std::string chain;
        std::string address;  // address, "_" and tag for a tagged chain
        std::string label;
        bool trusted = false;
        std::int64_t createdAt = 0;  // Unix milliseconds, on the exchange's clock
    };
    struct Withdrawal {
        std::string id;
        std::string chain;
        std::string address;
        std::string amount;  // what arrives
        std::string fee;
        int identityAttempts = 0;
        std::string identityResult;  // the last check's result
    };
    // The verification codes a request carries; empty where not given.
    struct Codes {
        std::string sms;
        std::string email;
        std::string google;
    };
    // Whether the codes an action carries are right for the account.
    using CodeCheck = std::function<bool(const std::string& account, const Codes& codes)>;
    struct WithdrawalOrder {
        std::string chain;
        std::string address;
        std::string addressId;                    // of the address book, when it comes from there
        std::optional<Keelbase::Decimal> amount;  // none when no number
        std::optional<Keelbase::Decimal> fee;
        Codes codes;
    };
    // Whether withdrawals wait for an identity check, and whether that check
    // is the outside face page (its address and token).
    struct IdentityCheck {
        bool on = false;
        std::string faceUrl;
        std::string faceToken;
    };
    struct Withdrawn {
        Refusal refusal = Refusal::none;
        Withdrawal withdrawal;
        IdentityCheck check;
    };
    struct IdentityChecked {
        Refusal refusal = Refusal::none;
        std::string result;
        int attempts = 0;
    };

    // Builds the wallet over the catalogue's chains and has `WalletRoutes` answer its requests.
    static std::shared_ptr<Wallet> install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                           std::shared_ptr<AssetLedger> ledger, std::shared_ptr<Journals> journals,
                                           std::shared_ptr<AccountEndpoints> accounts);
    Wallet(std::map<std::string, Chain> chains, std::shared_ptr<AssetLedger> ledger, std::shared_ptr<Journals> journals,
           CodeCheck codes);

    // The account a login token acts for.
    std::string accountOf(const std::string& token) const;
    // The chain named so (a coin's own name when it has no chains).
    Chain chainOf(const std::string& name) const;
    Config configOf(const std::string& chain) const;
    // The account's deposit address of a chain and its tag ("" without one);
    // the same on every call.
    std::pair<std::string, std::string> depositAddress(const std::string& account, const std::string& chain) const;
    std::vector<SavedAddress> addressBook(const std::string& account) const;
    // Saves an address as the book's add would; answers its id.
    std::string saveAddress(const std::string& account, SavedAddress address);
    // The book's add: a plausible address, and codes that pass.
    Refusal addAddress(const std::string& account, SavedAddress address, const Codes& codes);
    Refusal deleteAddress(const std::string& account, const std::string& id);
    // A destination: letters and digits, at least 20 before the tag.
    static bool plausibleAddress(const std::string& address);
    // Takes amount and fee out of the token's spot account; an address of the
    // book marked trusted needs no codes.
    Withdrawn withdraw(const std::string& token, const WithdrawalOrder& order);
    // The identity check of a withdrawal that waits for one; the demo user's
    // name and id number pass.
    IdentityChecked checkIdentity(const std::string& account, const std::string& withdrawalId, const std::string& name,
                                  const std::string& idNumber);
    std::vector<Withdrawal> withdrawals(const std::string& account) const;
    void setIdentityCheck(bool on, std::string faceUrl = {}, std::string faceToken = {});
    // Whether an account may receive a deposit address: asked of the gate
    // the composition hands in (the configuration's switch and the identity
    // review); every account may without one.
    using DepositGate = std::function<bool(const std::string& account)>;
    void setDepositGate(DepositGate gate);
    Refusal depositRefusal(const std::string& account) const;

private:
    struct Holder {
        std::vector<SavedAddress> book;
        std::vector<Withdrawal> withdrawals;
    };

    std::map<std::string, Chain> chains_;  // by chain name
    std::shared_ptr<AssetLedger> ledger_;
    std::shared_ptr<Journals> journals_;
    CodeCheck codes_;
    mutable std::mutex mutex_;
    std::map<std::string, Holder> holders_;  // by account
    long long nextId_ = 1;
    IdentityCheck identityCheck_;
    DepositGate depositGate_;
};

}  // namespace ExchangeSim
