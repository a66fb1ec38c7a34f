/*
 * Answers the HTTP calls that set, check and clear gesture locks, and the two that switch a
 * profile flag. A request passes through one shared wrapper to a handler, which asks the accounts
 * model for proof (password and codes, or a quick token) before it touches a lock. The locks know
 * nothing of the profile, so a handler that sets or clears one must call showLock afterwards, or
 * the client goes on reading the old digest. Setting a lock by password takes two calls in order,
 * joined by a token.
 */
#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/security/GestureLocks.hpp"
#include "exchange-sim/security/LockAndDeletionEndpoints.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// The lock's digest goes into the profile the client reads.
void showLock(Accounts& accounts, const GestureLocks& locks, const std::string& account) {
    // The field is handed over as JSON text, so the digest is serialized with its quotes; with no
    // lock the text is two quote characters, not nothing.
    accounts.setProfileField(account, "gesturePwd", json::serialize(json::value(locks.digestOf(account))));
}

}  // namespace

void LockAndDeletionEndpoints::installGesture(Server& server, ApiEndpoints& api,
                                              const std::shared_ptr<AccountEndpoints>& accounts,
                                              const std::shared_ptr<GestureLocks>& locks) {
    // The route closure holds these two weakly, so its own captures do not keep either object
    // alive once the server lets go of it.
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    std::weak_ptr<GestureLocks> weakLocks = locks;
    const auto accountOf = accountOfSession(accounts);
    using Handler = std::function<Reply(Accounts&, GestureLocks&, const Request&, const std::string& account)>;
    // Captures by reference, which is fine as it runs only during this install; the closure it
    // registers outlives the call and so captures by value.
    const auto route = [&](const std::string& path, bool needsLogin, Handler handler) {
        api.add(
            server, path,
            [weakAccounts, weakLocks, accountOf, handler](const Request& r) {
                // The locked pointers live until the handler returns, so neither object can vanish
                // in the middle of a request.
                auto a = weakAccounts.lock();
                auto l = weakLocks.lock();
                if (!a || !l) return failure("500", "server stopping", 500);
                // Handlers of routes without login ignore this account and find their own from the
                // quick token.
                return handler(a->model(), *l, r, accountOf(r));
            },
            needsLogin);
    };

    route(
        "auth/app/user/open_hand_one", true,
        [](Accounts& a, GestureLocks& l, const Request& r, const std::string& who) {
            // Both parameters must carry the same password, and it must be right.
            if (!a.passwordMatches(who, r.textParam("loginPwd")) || r.textParam("nativePwd") != r.textParam("loginPwd"))
                return failure(std::string(Accounts::kWrongPassword), "Wrong login password");
            if (!a.secondFactorsPass(who, r.textParam("smsValidCode"), "", r.textParam("googleCode"), false))
                return failure(std::string(Accounts::kWrongCode), "Verification code error");
            const std::string uid = a.uidOf(who);
            if (r.textParam("uid") != uid) return failure("10001", "Not your account");
            return success(json::object{{"token", l.openStep(who, uid)}});
        });
    route("auth/app/user/open_hand_two", true,
          [](Accounts& a, GestureLocks& l, const Request& r, const std::string& who) {
              const std::string pattern = r.textParam("handPwd");
              // The pattern is judged before the token is taken, so a drawing that is too short
              // does not cost the user the step.
              if (!GestureLocks::patternAcceptable(pattern)) return failure("10001", "Draw at least 5 points");
              const auto step = l.takeStep(r.textParam("token"));
              // The token must have been opened by the same account that is signed in now.
              if (!step || step->first != who)
                  return failure(std::string(Accounts::kStepExpired), "Please start again");
              l.set(who, step->second, pattern);
              showLock(a, l, who);
              return success();
          });
    route("auth/app/user/open_hand", true, [](Accounts& a, GestureLocks& l, const Request& r, const std::string& who) {
        const std::string pattern = r.textParam("handPwd");
        if (!GestureLocks::patternAcceptable(pattern)) return failure("10001", "Draw at least 5 points");
        // A token that names no account gives an empty result, which equals no account name and is
        // refused here too.
        if (a.accountOfQuickToken(r.textParam("quicktoken")) != who)
            return failure(std::string(Accounts::kQuickRefused), "Quick login is off");
        l.set(who, a.uidOf(who), pattern);
        showLock(a, l, who);
        return success();
    });
    route("auth/app/user/close_hand", true, [](Accounts& a, GestureLocks& l, const Request& r, const std::string& who) {
        if (!a.passwordMatches(who, r.textParam("loginPwd")))
            return failure(std::string(Accounts::kWrongPassword), "Wrong login password");
        if (!a.secondFactorsPass(who, r.textParam("smsValidCode"), "", r.textParam("googleCode"), false))
            return failure(std::string(Accounts::kWrongCode), "Verification code error");
        l.clear(who);
        showLock(a, l, who);
        return success();
    });
    // The pattern itself is checked here, never on the phone.
    route("app-auth/user/hand_login", false, [](Accounts& a, GestureLocks& l, const Request& r, const std::string&) {
        const std::string quickToken = r.textParam("quicktoken");
        const auto who = a.accountOfQuickToken(quickToken);
        if (!who) return failure(GestureLocks::kLockedOut, "Quick login is off");
        const auto check = l.check(*who, r.textParam("handPwd"));
        switch (check.verdict) {
            case GestureLocks::Verdict::noLock:
                return failure(GestureLocks::kNoLock, "No gesture password is set");
            case GestureLocks::Verdict::lockedOut:
                // The lock is already gone at this verdict, so the profile must drop its digest;
                // after a merely wrong pattern the digest is unchanged and needs no refresh.
                showLock(a, l, *who);
                return failure(GestureLocks::kLockedOut, "Too many wrong patterns");
            case GestureLocks::Verdict::wrong:
                return failure(GestureLocks::kWrongPattern,
                               "Wrong pattern, " + std::to_string(check.triesLeft) + " tries left");
            case GestureLocks::Verdict::unlocked:
                break;
        }
        // A right pattern alone does not sign in: quickLogin may still refuse, and its own code
        // and message are passed on.
        const auto session = a.quickLogin(quickToken);
        if (const auto* refused = std::get_if<Accounts::Refusal>(&session)) return failure(refused->code, refused->msg);
        const auto& s = std::get<Accounts::Session>(session);
        return success(json::object{{"token", s.token}, {"quicktoken", s.quickToken}});
    });
    // The lock-out's clean-up names the quick token whose lock it clears, so
    // nobody clears another account's lock by its uid alone.
    route("user/clean_handPwd", false, [](Accounts& a, GestureLocks& l, const Request& r, const std::string&) {
        const std::string quickToken = r.textParam("quicktoken");
        const auto who = a.accountOfQuickToken(quickToken);
        if (!who || a.uidOf(*who) != r.textParam("uid")) return failure(GestureLocks::kLockedOut, "Quick login is off");
        l.clear(*who);
        showLock(a, l, *who);
        // Revoked last, once the token has served to find the account.
        a.revokeQuickToken(quickToken);
        return success();
    });

    // The login protection of linked wallets, shown in the profile as 1 or 0.
    for (const auto& [path, on] : {std::pair<std::string, int>{"three/party/login-protection/open", 1},
                                   std::pair<std::string, int>{"three/party/login-protection/close", 0}}) {
        // A structured binding cannot be captured by a lambda in C++17, and the handler outlives
        // the loop, so it takes a plain copy.
        const int state = on;
        route(path, true, [state](Accounts& a, GestureLocks&, const Request&, const std::string& who) {
            a.setProfileField(who, "threePartyLoginAuthSwitch", std::to_string(state));
            return success();
        });
    }
}

}  // namespace ExchangeSim
