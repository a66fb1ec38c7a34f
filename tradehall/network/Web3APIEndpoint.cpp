#include "tradehall/network/Web3APIEndpoint.hpp"

#include "tradehall/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string Web3APIEndpoint::baseURL(const Web3APIEndpoint&) {
    return EXNetworkDoctor::shared()->appApihost;
}

Web3APIEndpoint Web3APIEndpoint::make(std::string name, std::string path, RequestParams params, HTTPMethod method,
                                      bool captcha) {
    return Web3APIEndpoint(EndpointCase{std::move(name), std::move(path), method, std::move(params), captcha, std::nullopt});
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_protection_open() {
    ParamBuilder p;
    return make("wallet_login_protection_open", "three/party/login-protection/open", p.take(), HTTPMethod::POST, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_protection_close() {
    ParamBuilder p;
    return make("wallet_login_protection_close", "three/party/login-protection/close", p.take(), HTTPMethod::POST,
                false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_bind_list() {
    ParamBuilder p;
    return make("wallet_bind_list", "web3/wallet/bind_list", p.take(), HTTPMethod::GET, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_register(const RequestParams& params) {
    return make("wallet_register", "/web3/wallet/register", params, HTTPMethod::POST, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_one(const RequestParams& params) {
    return make("wallet_login_step_one", "web3/wallet/login", params, HTTPMethod::POST, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_two(const RequestParams& params) {
    return make("wallet_login_step_two", "web3/wallet/confirm_login", params, HTTPMethod::POST, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_bind(const RequestParams& params) {
    return make("wallet_bind", "web3/wallet/bind", params, HTTPMethod::POST, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_unbind(const RequestParams& params) {
    return make("wallet_unbind", "web3/wallet/unbind", params, HTTPMethod::POST, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_nonce(const RequestParams& params) {
    return make("wallet_nonce", "web3/wallet/getNonce", params, HTTPMethod::POST, false);
}

}  // namespace Tradehall
