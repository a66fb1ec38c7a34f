#pragma once

#include <optional>
#include <string>

#include "tradehall/network/Endpoint.hpp"

namespace Tradehall {

// Wallet login and binding on the API host; `wallet_bind_list` is a GET.
class Web3APIEndpoint : public EndpointCase {
public:
    // The base address of the selected line, read now.
    static std::string baseURL(const Web3APIEndpoint& endpoint);
    static bool isQuiet(const std::string&) { return false; }
    static Web3APIEndpoint wallet_register(const RequestParams& params);
    static Web3APIEndpoint wallet_login_step_one(const RequestParams& params);
    static Web3APIEndpoint wallet_login_step_two(const RequestParams& params);
    static Web3APIEndpoint wallet_bind(const RequestParams& params);
    static Web3APIEndpoint wallet_unbind(const RequestParams& params);
    static Web3APIEndpoint wallet_nonce(const RequestParams& params);
    static Web3APIEndpoint wallet_login_protection_open();
    static Web3APIEndpoint wallet_login_protection_close();
    static Web3APIEndpoint wallet_bind_list();

private:
    explicit Web3APIEndpoint(EndpointCase c) : EndpointCase(std::move(c)) {}
    static Web3APIEndpoint make(std::string name, RequestParams params, bool captcha, std::size_t variant = 0);
};

}  // namespace Tradehall
