#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/Endpoint.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"

namespace Tradehall {

// Wallet login and binding on the API host; `wallet_bind_list` is a GET.
class Web3APIEndpoint : public EndpointCase {
public:
    // The base address of the selected line, read now.
    static std::string baseURL(const Web3APIEndpoint& endpoint);
    static bool isQuiet(const std::string&) { return false; }
    static Web3APIEndpoint wallet_register(const std::string& web3BindCode);
    // "chainId" always goes, empty when there is none.
    static Web3APIEndpoint wallet_login_step_one(const std::string& walletAddress, const std::string& nonce,
                                                 const std::string& signature, Web3WalletType walletType,
                                                 const std::optional<std::string>& chainId);
    // "authCode" only when there is one.
    static Web3APIEndpoint wallet_login_step_two(const std::optional<std::string>& authCode, const std::string& token);
    // "nonce" and "signature" together, when both hold more than blanks, or neither.
    static Web3APIEndpoint wallet_bind(const std::string& authCode, const std::string& walletAddress,
                                       Web3WalletType walletType, const std::optional<std::string>& nonce,
                                       const std::optional<std::string>& signature);
    static Web3APIEndpoint wallet_unbind(const std::string& authCode, const std::string& bindId);
    static Web3APIEndpoint wallet_nonce(const std::string& walletAddress);
    static Web3APIEndpoint wallet_login_protection_open();
    static Web3APIEndpoint wallet_login_protection_close();
    static Web3APIEndpoint wallet_bind_list();

private:
    explicit Web3APIEndpoint(EndpointCase c) : EndpointCase(std::move(c)) {}
    static Web3APIEndpoint make(std::string name, const ApiValues& values, bool captcha, std::size_t variant = 0);
};

}  // namespace Tradehall
