/*
 * Connects HTTP routes to the Security model: a handler takes the texts out of the request, calls
 * the model for the caller's account and turns the outcome into a reply. The account comes from
 * the session token through AccountEndpoints, which also answers the code requests that Security
 * does not take. Handlers run after install() has returned, so they hold weak pointers and lock
 * them for each request. Which codes and passwords are accepted is the model's decision; parameter
 * names and argument order are decided here.
 */
#include "exchange-sim/security/SecurityEndpoints.hpp"

#include <string>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/security/Security.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// A refusal keeps the model's own code and message; the other alternative, Done, carries nothing
// to send and becomes a bare success().
Reply securityReply(const Security::Outcome<Security::Done>& outcome) {
    if (const auto* refused = std::get_if<Security::Refusal>(&outcome)) return failure(refused->code, refused->msg);
    return success();
}

// The country digits of a dialling code, "+" or not.
std::string securityCountry(const Request& r) {
    // "+86" and "86" both give "86". The empty check has to come first, since front() on an empty
    // string is undefined.
    std::string country = r.textParam("countryCode");
    if (!country.empty() && country.front() == '+') country.erase(0, 1);
    return country;
}

}  // namespace

void SecurityEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                                const std::shared_ptr<Security>& security) {
    // Captured weakly, so that the routes kept by the server do not keep the models alive.
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    std::weak_ptr<Security> weakSecurity = security;
    using Handler = std::function<Reply(Security&, const Request&, const std::string& account)>;
    // A token that opened no session stands for the demo account, as the profile does.
    const auto accountOf = [weakAccounts](const Request& r) {
        auto held = weakAccounts.lock();
        // With the accounts gone there is no token lookup, and the demo account is used just as
        // for an unknown token.
        auto account = held ? held->accountOfToken(r.header("exchange-token")) : std::nullopt;
        return account ? *account : std::string(AccountEndpoints::kDemoEmail);
    };
    // The outer lambda captures by reference because it runs only inside install(); the inner one
    // outlives it and must copy all it uses.
    const auto route = [&](std::string path, Handler handler) {
        api.add(
            server, std::move(path),
            [weakSecurity, accountOf, handler](const Request& r) {
                // The lock holds the model for the whole call, so it cannot be destroyed while a
                // handler is working on it.
                auto held = weakSecurity.lock();
                return held ? handler(*held, r, accountOf(r)) : failure("500", "server stopping", 500);
            },
            true);
    };

    // The signed-in user's own codes; the login, registration and reset steps
    // keep their answers.
    const auto codes = [&](std::string path, bool bySms) {
        // Does not go through route(): it must tell a missing token from an unknown one, which
        // accountOf turns into the same demo account, and it needs the accounts to pass requests
        // on.
        api.add(server, std::move(path), [weakSecurity, weakAccounts, bySms](const Request& r) {
            auto held = weakSecurity.lock();
            auto known = weakAccounts.lock();
            if (!held || !known) return failure("500", "server stopping", 500);
            const std::string op = r.textParam("operationType");
            const std::string token = r.header("exchange-token");
            // Three cases: a session's token gives its account, another non-empty token gives the
            // demo account, and an empty token leaves this unset, so the request goes on to the
            // accounts below.
            auto account = known->accountOfToken(token);
            // A token that opened no session is the demo account's, as for the profile.
            if (!account && !token.empty()) account = std::string(AccountEndpoints::kDemoEmail);
            // The two channels take different operations, so the same number can be Security's by
            // SMS and the accounts' by e-mail.
            const bool own = bySms ? Security::takesSmsOperation(op) : Security::takesEmailOperation(op);
            if (!own || !account) return known->sendCode(r, bySms);
            return securityReply(bySms ? held->sendSms(*account, op, r.textParam("mobile"))
                                       : held->sendEmail(*account, op, r.textParam("email")));
        });
    };
    codes("v4/common/smsValidCode", true);
    codes("v4/common/emailValidCode", false);

    route("user/verify_keyWord", [](Security& s, const Request& r, const std::string& a) {
        // Only the exact text "1" marks the keyword as a phone number; any other value counts as
        // not a phone.
        return securityReply(s.checkKeyWord(a, r.textParam("keyWord"), r.textParam("isPhone") == "1"));
    });
    route("user/mobile_bind_save", [](Security& s, const Request& r, const std::string& a) {
        return securityReply(s.bindPhone(a, securityCountry(r), r.textParam("mobileNumber"),
                                         r.textParam("smsAuthCode"), r.textParam("googleCode")));
    });
    route("user/mobile_update", [](Security& s, const Request& r, const std::string& a) {
        // The arguments are all texts passed by position, so two swapped codes would still
        // compile. Here smsAuthCode goes before authenticationCode, and googleCode comes last.
        return securityReply(s.updatePhone(a, securityCountry(r), r.textParam("mobileNumber"),
                                           r.textParam("smsAuthCode"), r.textParam("authenticationCode"),
                                           r.textParam("googleCode")));
    });
    route("user/email_bind_save", [](Security& s, const Request& r, const std::string& a) {
        return securityReply(s.bindEmail(a, r.textParam("email"), r.textParam("emailValidCode"),
                                         r.textParam("smsValidCode"), r.textParam("googleCode")));
    });
    route("user/email_update", [](Security& s, const Request& r, const std::string& a) {
        // The code for the old address goes before the one for the new address, and both before
        // the SMS and authenticator codes.
        return securityReply(s.updateEmail(a, r.textParam("email"), r.textParam("emailOldValidCode"),
                                           r.textParam("emailNewValidCode"), r.textParam("smsValidCode"),
                                           r.textParam("googleCode")));
    });
    route("user/open_mobile_verify",
          [](Security& s, const Request&, const std::string& a) { return securityReply(s.openSmsCheck(a)); });
    route("user/close_mobile_verify", [](Security& s, const Request& r, const std::string& a) {
        return securityReply(s.closeSmsCheck(a, r.textParam("smsValidCode"), r.textParam("googleCode")));
    });
    route("user/toopen_google_authenticator", [](Security& s, const Request&, const std::string& a) {
        // The outcome here holds a text instead of Done, so securityReply does not fit and the
        // refusal is unpacked by hand.
        auto key = s.googleKey(a);
        if (const auto* refused = std::get_if<Security::Refusal>(&key)) return failure(refused->code, refused->msg);
        // std::get cannot throw here, as the refusal has already returned. The reference points
        // into the local `key`, which lives until the reply is built.
        const auto& text = std::get<std::string>(key);
        return success(json::object{
            {"googleKey", text}, {"googleImg", ""}, {"googleUser", a}});
    });
    route("user/google_verify", [](Security& s, const Request& r, const std::string& a) {
        return securityReply(
            s.bindGoogle(a, r.textParam("loginPwd"), r.textParam("googleCode"), r.textParam("googleKey")));
    });
    route("user/close_google_verify", [](Security& s, const Request& r, const std::string& a) {
        return securityReply(s.closeGoogle(a, r.textParam("smsValidCode"), r.textParam("googleCode")));
    });
    route("user/password_update_v4", [](Security& s, const Request& r, const std::string& a) {
        return securityReply(s.changeLoginPassword(a, r.textParam("loginPword"), r.textParam("newLoginPword"),
                                                   r.textParam("smsAuthCode"), r.textParam("googleCode")));
    });
    route("otc/v4/capital_password/reset", [](Security& s, const Request& r, const std::string& a) {
        return securityReply(
            s.setFundPassword(a, r.textParam("newCapitalPwd"), r.textParam("smsAuthCode"), r.textParam("googleCode")));
    });
    // Joins two models: the profile comes from the accounts, the two switches from Security.
    // Either one being gone ends in the same 500.
    route("common/user_info", [weakAccounts](Security& s, const Request&, const std::string& a) {
        auto held = weakAccounts.lock();
        if (!held) return failure("500", "server stopping", 500);
        auto profile = held->model().profileOf(a);
        if (const auto* refused = std::get_if<Accounts::Refusal>(&profile))
            return failure(refused->code, refused->msg);
        auto answer = AccountEndpoints::profileJson(std::get<Accounts::Profile>(profile));
        // Set after profileJson, so these values win over whatever the profile put under the same
        // names.
        answer["isOpenMobileCheck"] = s.smsCheckOn(a) ? "1" : "0";
        answer["isCapitalPwordSet"] = s.fundPasswordSet(a) ? "1" : "0";
        return success(std::move(answer));
    });

    // Registered on the server directly and not through `api`, unlike the routes above.
    server.registerEndpoint(std::string(kControlPath), [weakSecurity](const Request& r) {
        auto held = weakSecurity.lock();
        // Parameters that are no JSON object are turned away before any of them is read.
        if (!held || !r.params.is_object()) return failure("400", "bad request", 400);
        if (r.textParam("action") != "googleCode") return failure("400", "unknown action", 400);
        const std::string key = r.textParam("key");
        // A non-empty key wins over "account" and is computed without looking at any user; the
        // account is read only when the key is empty.
        return success(json::object{
            {"code", key.empty() ? held->googleCode(r.textParam("account")) : Accounts::googleCodeOfKey(key)}});
    });
}

}  // namespace ExchangeSim
