#pragma once

#include <memory>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;
class WalletLinks;

// The outside wallets' routes on the main API host:
//   "web3/wallet/getNonce" {walletAddress}              a nonce to sign, good once for 300 s
//   "web3/wallet/login" {walletAddress nonce signature walletCategory chainId} + captcha
//       a bound wallet: {"isBind": 1, "token", "type"} (the second factor its login asks for);
//       another: {"isBind": 0, "code"} (the code that registers an account for it)
//   "web3/wallet/confirm_login" {authCode? token}       the session
//   "/web3/wallet/register" {web3BindCode}              a new account for that wallet, signed in
//   "web3/wallet/bind_list" (GET)                       {"type", "list": [{walletCategory walletAddress bindStatus id}]}
//   "web3/wallet/bind" {authCode walletAddress walletCategory nonce signature}
//   "web3/wallet/unbind" {authCode bindId}
// Binding and unbinding ask for the code of the account's second factor
// ("type" of the list); no bind goes through without a signed nonce.
struct WalletLinkEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                        const std::shared_ptr<WalletLinks>& links);
};

}  // namespace ExchangeSim
