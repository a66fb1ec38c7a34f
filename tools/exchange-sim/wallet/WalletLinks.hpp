#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ExchangeSim {

// The outside wallets of the accounts: which address is bound to which
// account (one of each wallet app per account, an address to one account),
// the nonces a wallet signs to prove it holds its address, and the codes that
// let a wallet no account holds yet register one. A nonce serves one
// signature and dies after `kNonceLifetime` seconds; a bind code serves one
// registration.
class WalletLinks {
public:
    using Clock = std::function<std::int64_t()>;  // seconds
    static constexpr std::int64_t kNonceLifetime = 300;
    static constexpr const char* kCategories[] = {"MetaMask", "Token Pocket"};

    struct Binding {
        std::string id;
        std::string account;
        std::string category;
        std::string address;
    };
    // One row per wallet app for an account: its binding, when there is one.
    struct Row {
        std::string category;
        std::optional<Binding> binding;
    };
    struct Pending {
        std::string address;
        std::string category;
    };
    enum class Refusal { none, badCategory, addressTaken, categoryTaken, unknownBinding };

    explicit WalletLinks(Clock clock = {}, std::uint64_t seed = 11);

    // The text a wallet signs to prove it holds its address.
    static std::string signedText(const std::string& nonce) { return "Login nonce: " + nonce; }

    std::string issueNonce(const std::string& address);
    // Whether `signature` recovers to the address, over a live nonce issued
    // to it; the nonce is used up either way once it was presented.
    bool takeSignedNonce(const std::string& address, const std::string& nonce, const std::string& signature);

    std::optional<std::string> accountOf(const std::string& address) const;
    Refusal bind(const std::string& account, const std::string& category, const std::string& address);
    Refusal unbind(const std::string& account, const std::string& bindId);
    std::vector<Row> rowsOf(const std::string& account) const;

    // A wallet no account holds: the code that registers one for it.
    std::string issueBindCode(const std::string& address, const std::string& category);
    std::optional<Pending> takeBindCode(const std::string& code);

    // Tests: the second factor the login of this address asks for, whatever
    // the account's protection says.
    void setLoginFactor(const std::string& address, const std::string& type);
    std::optional<std::string> loginFactorOf(const std::string& address) const;

private:
    struct Nonce {
        std::string address;
        std::int64_t issued = 0;
    };
    std::string newToken(const char* prefix);
    std::int64_t now() const;

    Clock clock_;
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::map<std::string, Nonce> nonces_;          // unused nonce -> address and time
    std::map<std::string, Binding> bindings_;      // by id
    std::map<std::string, Pending> bindCodes_;     // unused code -> wallet
    std::map<std::string, std::string> factors_;   // address -> login factor set by a test
    int nextId_ = 1;
};

}  // namespace ExchangeSim
