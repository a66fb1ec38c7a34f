/*
 * Registers the wallet requests on the API and turns their parameters into calls on the account
 * model and the wallet links, and the results into replies. A wallet first fetches a nonce and
 * signs its message, then logs in: a bound address gets a step token for confirm_login, an unbound
 * one a code for register. Listing, binding and unbinding need a logged-in session and act on that
 * session's account. The handlers keep no state of their own, so what one request leaves for the
 * next lives in the two models.
 */
#include "exchange-sim/wallet/WalletLinkEndpoints.hpp"

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/wallet/WalletLinks.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

Accounts::CaptchaProof walletCaptchaOf(const Request& r) {
    return {.type = r.textParam("verificationType"),
            .token = r.textParam("token"),
            .sig = r.textParam("sig"),
            .sessionId = r.textParam("csessionid"),
            .challenge = r.textParam("geetest_challenge"),
            .validate = r.textParam("geetest_validate"),
            .seccode = r.textParam("geetest_seccode")};
}

Reply refusalReply(const Accounts::Refusal& refused) {
    return failure(refused.code, refused.msg);
}

// Maps none to success, so the bind and unbind routes can return the model's answer through here
// directly. The switch has no default, which lets compilers warn when a new enumerator is left
// out; the return after it covers values outside the enumeration.
Reply linkRefusal(WalletLinks::Refusal refusal) {
    switch (refusal) {
        case WalletLinks::Refusal::none:
            return success();
        case WalletLinks::Refusal::badCategory:
            return failure("10001", "Unknown wallet");
        case WalletLinks::Refusal::addressTaken:
            return failure("10001", "This wallet is linked to an account already");
        case WalletLinks::Refusal::categoryTaken:
            return failure("10001", "A wallet of this app is linked already");
        case WalletLinks::Refusal::unknownBinding:
            return failure("10001", "No such linked wallet");
    }
    return failure("10001", "Refused");
}

// One reply serves a missing, unknown, expired or spent nonce and a wrong signer alike, so the
// caller is not told which check failed.
Reply badSignature() {
    return failure(std::string(Accounts::kBadSignature), "Wallet signature check failed");
}

}  // namespace

void WalletLinkEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                                  const std::shared_ptr<WalletLinks>& links) {
    // The registered handlers hold only weak pointers, so the routes do not keep either model
    // alive through these two.
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    std::weak_ptr<WalletLinks> weakLinks = links;
    const auto accountOf = accountOfSession(accounts);
    using Handler = std::function<Reply(Accounts&, WalletLinks&, const Request&, const std::string& account)>;
    // This lambda may capture by reference because it runs only during install. The inner one is
    // handed to the API and runs later, so it must hold its captures by value.
    const auto route = [&](const std::string& path, bool needsLogin, Handler handler) {
        api.add(
            server, path,
            [weakAccounts, weakLinks, accountOf, handler](const Request& r) {
                // The locked pointers keep both models alive until the handler returns; if either
                // is already gone, the request ends with a 500.
                auto a = weakAccounts.lock();
                auto l = weakLinks.lock();
                if (!a || !l) return failure("500", "server stopping", 500);
                return handler(a->model(), *l, r, accountOf(r));
            },
            needsLogin);
    };

    route("web3/wallet/getNonce", false, [](Accounts&, WalletLinks& l, const Request& r, const std::string&) {
        const std::string address = r.textParam("walletAddress");
        if (address.empty()) return failure(std::string(Accounts::kMissing), "Wallet address required");
        const std::string nonce = l.issueNonce(address);
        // The wallet has to sign "message" exactly as sent, since takeSignedNonce rebuilds the
        // same text from the nonce. The bare nonce goes along because login and bind must send it
        // back.
        return success(json::object{{"message", WalletLinks::signedText(nonce)},
                                    {"nonce", nonce},
                                    {"timestamp", "0"},
                                    {"nonceStr", nonce}});
    });

    route("web3/wallet/login", false, [](Accounts& a, WalletLinks& l, const Request& r, const std::string&) {
        const std::string address = r.textParam("walletAddress");
        const std::string category = r.textParam("walletCategory");
        // The signature is checked before the address is looked up, so a caller without proof does
        // not learn whether the address is bound. The nonce is spent here even if walletLogin then
        // refuses, so another try starts again at getNonce.
        if (!l.takeSignedNonce(address, r.textParam("nonce"), r.textParam("signature"))) return badSignature();
        const auto account = l.accountOf(address);
        // A factor set for this address wins over the account's own, and an address with no
        // account gets "0".
        const std::string type =
            account ? l.loginFactorOf(address).value_or(a.walletLoginFactorOf(*account)) : std::string("0");
        const auto login = a.walletLogin(account, type, walletCaptchaOf(r));
        if (const auto* refused = std::get_if<Accounts::Refusal>(&login)) return refusalReply(*refused);
        const auto& step = std::get<Accounts::WalletLogin>(login);
        // An unbound wallet gets no step token, only a code under which its address and category
        // are remembered for register.
        if (!step.bound)
            return success(json::object{
                {"isBind", 0}, {"token", ""}, {"type", "0"}, {"code", l.issueBindCode(address, category)}});
        return success(json::object{{"isBind", 1}, {"token", step.token}, {"type", step.type}, {"code", ""}});
    });

    route("web3/wallet/confirm_login", false, [](Accounts& a, WalletLinks&, const Request& r, const std::string&) {
        // Login hands out only a step token; the session tokens come from here, once the model
        // accepts that token together with the code.
        const auto session = a.confirmWalletLogin(r.textParam("token"), r.textParam("authCode"));
        if (const auto* refused = std::get_if<Accounts::Refusal>(&session)) return refusalReply(*refused);
        const auto& s = std::get<Accounts::Session>(session);
        return success(json::object{{"token", s.token}, {"quicktoken", s.quickToken}});
    });

    route("web3/wallet/register", false, [](Accounts& a, WalletLinks& l, const Request& r, const std::string&) {
        // The code proves the wallet signed in moments ago; it serves once.
        const auto pending = l.takeBindCode(r.textParam("web3BindCode"));
        if (!pending) return failure(std::string(Accounts::kStepExpired), "Please log in with the wallet again");
        // The account is opened only after the code was accepted, so an unknown or used code
        // creates nothing. The address and category bound below come from what was stored with the
        // code, not from this request, so the caller cannot swap in another wallet.
        const auto opened = a.registerWalletAccount();
        if (const auto* refused = std::get_if<Accounts::Refusal>(&opened)) return refusalReply(*refused);
        const auto& s = std::get<Accounts::Session>(opened);
        const std::string account = a.accountOfToken(s.token).value_or("");
        if (const auto refusal = l.bind(account, pending->category, pending->address);
            refusal != WalletLinks::Refusal::none)
            return linkRefusal(refusal);
        const std::string uid = a.uidOf(account);
        return success(
            json::object{{"uid", uid}, {"nickName", "trader" + uid}, {"token", s.token}, {"quicktoken", s.quickToken}});
    });

    route("web3/wallet/bind_list", true, [](Accounts& a, WalletLinks& l, const Request&, const std::string& who) {
        json::array list;
        // There is a row for each known wallet app, bound or not; an unbound one carries empty
        // texts and a bindStatus of 0.
        for (const auto& row : l.rowsOf(who)) {
            list.push_back(json::object{{"walletCategory", row.category},
                                        {"walletAddress", row.binding ? row.binding->address : ""},
                                        {"bindStatus", row.binding ? 1 : 0},
                                        {"id", row.binding ? row.binding->id : ""}});
        }
        // The factor is text in the model but a number in this reply, so it must start with
        // digits: std::stoi throws otherwise.
        return success(json::object{{"type", std::stoi(a.securityFactorOf(who))}, {"list", std::move(list)}});
    });

    route("web3/wallet/bind", true, [](Accounts& a, WalletLinks& l, const Request& r, const std::string& who) {
        const std::string address = r.textParam("walletAddress");
        // Without the wallet's signature of our nonce there is no proof it is theirs.
        if (r.textParam("nonce").empty() || r.textParam("signature").empty()) return badSignature();
        // This runs before the code check and uses up the nonce, so a wrong authCode costs the
        // signature too: the next try needs a new nonce signed again.
        if (!l.takeSignedNonce(address, r.textParam("nonce"), r.textParam("signature"))) return badSignature();
        if (!a.factorPasses(who, a.securityFactorOf(who), r.textParam("authCode")))
            return failure(std::string(Accounts::kWrongCode), "Verification code error");
        return linkRefusal(l.bind(who, r.textParam("walletCategory"), address));
    });

    route("web3/wallet/unbind", true, [](Accounts& a, WalletLinks& l, const Request& r, const std::string& who) {
        // Unbinding takes no wallet signature, only the account's second factor. That the binding
        // belongs to this account is checked in unbind.
        if (!a.factorPasses(who, a.securityFactorOf(who), r.textParam("authCode")))
            return failure(std::string(Accounts::kWrongCode), "Verification code error");
        return linkRefusal(l.unbind(who, r.textParam("bindId")));
    });
}

}  // namespace ExchangeSim
