/*
 * Builds the wallet login and binding requests as endpoint values; nothing is sent here. Each
 * factory hands its case name and parameter list to `make`, the one route into the private
 * constructor. Optional arguments are settled before that point, so the factory decides whether a
 * missing value goes out as an empty text or as no value. The host is resolved apart from this,
 * when the base address is asked for.
 */
#include "tradehall/base/core/network/Web3APIEndpoint.hpp"

#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

namespace {

// None, "" and " \t" all give false, " a " gives true. The text is only looked at, not trimmed, so
// it is sent with its blanks.
bool holdsMoreThanBlanks(const std::optional<std::string>& text) {
    return text && text->find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

std::string Web3APIEndpoint::baseURL(const Web3APIEndpoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

// Writes the type name once for all factories. They leave `variant` at its default of 0.
Web3APIEndpoint Web3APIEndpoint::make(std::string name, const ApiValues& values, bool captcha, std::size_t variant) {
    return Web3APIEndpoint(declaredCase("Web3APIEndpoint", std::move(name), values, captcha, variant));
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
    return make("wallet_register", {{"web3BindCode", web3BindCode}}, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_one(const std::string& walletAddress, const std::string& nonce,
                                                       const std::string& signature, Web3WalletType walletType,
                                                       const std::optional<std::string>& chainId) {
    // The wallet type travels as its raw value under "walletCategory", a key unlike the argument's
    // name; `wallet_bind` does the same.
    return make("wallet_login_step_one",
                {{"walletAddress", walletAddress},
                 {"nonce", nonce},
                 {"signature", signature},
                 {"walletCategory", rawValue(walletType)},
                 {"chainId", chainId.value_or("")}},
                false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_login_step_two(const std::optional<std::string>& authCode,
                                                       const std::string& token) {
    // Unlike "chainId" in step one, a missing "authCode" is not replaced by an empty text.
    return make("wallet_login_step_two", {{"authCode", nonEmpty(authCode)}, {"token", token}}, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_bind(const std::string& authCode, const std::string& walletAddress,
                                             Web3WalletType walletType, const std::optional<std::string>& nonce,
                                             const std::optional<std::string>& signature) {
    // One flag rules both entries, so neither can go without the other: nonce "ab" with signature
    // "  " gives false, and both become empty optionals.
    const bool signed_ = holdsMoreThanBlanks(nonce) && holdsMoreThanBlanks(signature);
    return make("wallet_bind",
                {{"authCode", authCode},
                 {"walletAddress", walletAddress},
                 {"walletCategory", rawValue(walletType)},
                 {"nonce", signed_ ? nonce : std::nullopt},
                 {"signature", signed_ ? signature : std::nullopt}},
                false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_unbind(const std::string& authCode, const std::string& bindId) {
    return make("wallet_unbind", {{"authCode", authCode}, {"bindId", bindId}}, false);
}

Web3APIEndpoint Web3APIEndpoint::wallet_nonce(const std::string& walletAddress) {
    return make("wallet_nonce", {{"walletAddress", walletAddress}}, false);
}

}  // namespace Tradehall
