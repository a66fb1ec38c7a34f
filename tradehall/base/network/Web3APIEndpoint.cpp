/*
 * Builds the endpoint values for logging in with a wallet, binding or unbinding one and switching
 * login protection. Requests with input name their parameters through a ParamBuilder, and make
 * joins them to a case name through declaredCase. The factories differ in how they treat missing
 * input: an empty string, an omitted parameter, or a pair that is sent whole or not at all.
 */
#include "tradehall/base/network/Web3APIEndpoint.hpp"

#include "tradehall/base/network/EXNetworkDoctor.hpp"

namespace Tradehall {

namespace {

// False for nullopt, for "" and for text made only of spaces, tabs and line breaks; " a " gives
// true. It only tests: the text is not trimmed.
bool holdsMoreThanBlanks(const std::optional<std::string>& text) {
    return text && text->find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

std::string Web3APIEndpoint::baseURL(const Web3APIEndpoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

Web3APIEndpoint Web3APIEndpoint::make(std::string name, RequestParams params, bool captcha, std::size_t variant) {
    return Web3APIEndpoint(declaredCase("Web3APIEndpoint", std::move(name), std::move(params), captcha, variant));
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_protection_open() {
    return make("wallet_login_protection_open", {}, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_protection_close() {
    return make("wallet_login_protection_close", {}, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_bind_list() {
    return make("wallet_bind_list", {}, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_register(const std::string& web3BindCode) {
    ParamBuilder p;
    p.add("web3BindCode", web3BindCode);
    return make("wallet_register", p.take(), false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_one(const std::string& walletAddress, const std::string& nonce,
                                                       const std::string& signature, Web3WalletType walletType,
                                                       const std::optional<std::string>& chainId) {
    ParamBuilder p;
    p.add("walletAddress", walletAddress);
    p.add("nonce", nonce);
    p.add("signature", signature);
    p.add("walletCategory", rawValue(walletType));
    // chainId is present in every request of this step; a missing one is sent as an empty string,
    // not left out.
    p.add("chainId", chainId.value_or(""));
    return make("wallet_login_step_one", p.take(), false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_two(const std::optional<std::string>& authCode,
                                                       const std::string& token) {
    ParamBuilder p;
    // Hands over the optional itself, so a missing authCode is not turned into an empty string as
    // chainId is in step one.
    p.ifGiven("authCode", authCode);
    p.add("token", token);
    return make("wallet_login_step_two", p.take(), false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_bind(const std::string& authCode, const std::string& walletAddress,
                                             Web3WalletType walletType, const std::optional<std::string>& nonce,
                                             const std::optional<std::string>& signature) {
    ParamBuilder p;
    p.add("authCode", authCode);
    p.add("walletAddress", walletAddress);
    p.add("walletCategory", rawValue(walletType));
    // nonce and signature go together or not at all: nonce "abc" with signature "  " adds neither,
    // and the bind request is still built. Passing the test also proves that both optionals hold a
    // value before they are dereferenced. The values are added untrimmed.
    if (holdsMoreThanBlanks(nonce) && holdsMoreThanBlanks(signature)) {
        p.add("nonce", *nonce);
        p.add("signature", *signature);
    }
    return make("wallet_bind", p.take(), false);
}

// Identifies the binding by bindId, not by the wallet address that wallet_bind takes.
Web3APIEndpoint Web3APIEndpoint::wallet_unbind(const std::string& authCode, const std::string& bindId) {
    ParamBuilder p;
    p.add("authCode", authCode);
    p.add("bindId", bindId);
    return make("wallet_unbind", p.take(), false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_nonce(const std::string& walletAddress) {
    ParamBuilder p;
    p.add("walletAddress", walletAddress);
    return make("wallet_nonce", p.take(), false);
}

}  // namespace Tradehall
