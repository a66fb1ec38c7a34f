/*
 * Builds the wallet request descriptions. Each factory passes its own name as text, with its
 * parameters, to make, which wraps the result of declaredCase in this class. The base address is
 * looked up separately, from the host held by the finished endpoint.
 */
#include "tradehall/network/Web3APIEndpoint.hpp"

#include "tradehall/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string Web3APIEndpoint::baseURL(const Web3APIEndpoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

// The name is plain text, so renaming a factory method leaves the string given to declaredCase
// unchanged.
Web3APIEndpoint Web3APIEndpoint::make(std::string name, RequestParams params, bool captcha, std::size_t variant) {
    return Web3APIEndpoint(declaredCase("Web3APIEndpoint", std::move(name), std::move(params), captcha, variant));
}

// Takes no arguments, so the parameters come from a builder to which nothing was added.
Web3APIEndpoint Web3APIEndpoint::wallet_login_protection_open() {
    ParamBuilder p;
    return make("wallet_login_protection_open", p.take(), false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_protection_close() {
    ParamBuilder p;
    return make("wallet_login_protection_close", p.take(), false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_bind_list() {
    ParamBuilder p;
    return make("wallet_bind_list", p.take(), false);
}

// The caller's parameters are copied into make's by-value argument and stay untouched.
Web3APIEndpoint Web3APIEndpoint::wallet_register(const RequestParams& params) {
    return make("wallet_register", params, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_one(const RequestParams& params) {
    return make("wallet_login_step_one", params, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_two(const RequestParams& params) {
    return make("wallet_login_step_two", params, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_bind(const RequestParams& params) {
    return make("wallet_bind", params, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_unbind(const RequestParams& params) {
    return make("wallet_unbind", params, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_nonce(const RequestParams& params) {
    return make("wallet_nonce", params, false);
}

}  // namespace Tradehall
