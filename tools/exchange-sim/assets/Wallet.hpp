#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class AssetLedger;
class Catalogue;
class Journals;
class Server;
struct Request;

// Coins in and out of the exchange: a deposit address (with a tag where the
// chain takes one) per user, coin and chain ("finance/get_charge_address");
// the withdrawal configuration of each coin and chain ("cost/Getcost": fee,
// minimum, maximum, precision, the internal-transfer limits and the user's
// saved addresses for it); the address book ("addr/address_list",
// "addr/add_withdraw_addr_v5", "addr/delete_withdraw_addr"); the address
// check and the withdrawal itself ("addr/add_withdraw_addr_validate_v4",
// "finance/do_withdraw_v5"), which takes amount and fee out of the spot
// account and writes the withdrawal into the journal; the identity
// allowance ("sumsub/get_equity") and the identity check of a withdrawal
// that waits for one ("security/identity_auth_info_check", three attempts).
class Wallet : public std::enable_shared_from_this<Wallet> {
public:
    // Refusals, as the client reads them.
    static constexpr const char* kWrongCode = "10005";
    static constexpr const char* kRefused = "10051";
    static constexpr const char* kBadAddress = "10061";
    static constexpr const char* kOutOfLimits = "10062";
    static constexpr const char* kUnknownAddress = "10063";
    static constexpr const char* kUnknownWithdrawal = "10064";
    // The attempts an identity check allows.
    static constexpr int kIdentityAttempts = 3;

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

    static std::shared_ptr<Wallet> install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                           std::shared_ptr<AssetLedger> ledger, std::shared_ptr<Journals> journals,
                                           std::shared_ptr<AccountEndpoints> accounts);

    // The chain named so (a coin's own name when it has no chains).
    Chain chainOf(const std::string& name) const;
    Config configOf(const std::string& chain) const;
    // The account's deposit address of a chain and its tag ("" without one);
    // the same on every call.
    std::pair<std::string, std::string> depositAddress(const std::string& account, const std::string& chain) const;
    std::vector<SavedAddress> addressBook(const std::string& account) const;
    // Saves an address as the book's add would; answers its id.
    std::string saveAddress(const std::string& account, SavedAddress address);
    std::vector<Withdrawal> withdrawals(const std::string& account) const;
    // Whether the next withdrawals wait for an identity check, and whether
    // that check is the outside face page (its address and token).
    void setIdentityCheck(bool on, std::string faceUrl = {}, std::string faceToken = {});

private:
    struct Holder {
        std::vector<SavedAddress> book;
        std::vector<Withdrawal> withdrawals;
    };
    std::string accountOf(const Request& request) const;
    // Whether every code given is right and at least one is given.
    bool codesPass(const std::string& account, const std::vector<std::string>& smsOrEmail,
                   const std::string& google) const;

    std::map<std::string, Chain> chains_;  // by chain name
    std::shared_ptr<AssetLedger> ledger_;
    std::shared_ptr<Journals> journals_;
    std::weak_ptr<AccountEndpoints> accounts_;
    mutable std::mutex mutex_;
    std::map<std::string, Holder> holders_;  // by account
    long long nextId_ = 1;
    bool identityCheck_ = false;
    std::string faceUrl_;
    std::string faceToken_;
};

}  // namespace ExchangeSim
