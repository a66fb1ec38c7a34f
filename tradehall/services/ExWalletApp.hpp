#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.hpp"

namespace Tradehall {

// The outside wallet app as the wallet-connection service reaches it: it
// pairs and hands over an account, and signs a text with that account.
class ExWalletApp {
public:
    struct Account {
        std::string address;
        std::optional<std::string> chainId;
    };
    // Exactly one of the two is set.
    struct Connection {
        std::optional<Account> account;
        std::optional<std::string> error;
    };

    virtual ~ExWalletApp() = default;
    // Answers later on the main queue.
    virtual void connect(bool tokenPocket, std::function<void(Connection)> done) = 0;
    // The signature, or nothing when the user refused; later on the main queue.
    virtual void personalSign(const std::string& message, const std::string& address,
                              std::function<void(std::optional<std::string>)> done) = 0;

    static ExWalletApp& shared();
    static std::shared_ptr<ExWalletApp> install(std::shared_ptr<ExWalletApp> impl);
};

// The platform's stand-in for the wallet apps: one account of its own, a
// scripted refusal, and as signature the SHA-256 (hex) of the address, a line
// break and the text, which the local exchange checks the same way.
class StandInWalletApp : public ExWalletApp {
public:
    static constexpr const char* kDefaultAddress = "0x5a17e0c0ffee00000000000000000000000000d3";

    static std::string standInSignature(const std::string& address, const std::string& message);

    std::string address = kDefaultAddress;
    std::optional<std::string> chainId = std::string("1");
    // The next connection fails with this text.
    std::optional<std::string> nextError;
    bool refusesToSign = false;
    int connections = 0;

    void connect(bool tokenPocket, std::function<void(Connection)> done) override;
    void personalSign(const std::string& message, const std::string& address,
                      std::function<void(std::optional<std::string>)> done) override;
};

using ScopedWalletApp = platform::ScopedSeam<ExWalletApp>;

}  // namespace Tradehall
