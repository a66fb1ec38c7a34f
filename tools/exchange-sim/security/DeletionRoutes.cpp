/*
 * Registers the routes that tell a client whether deletion is offered, report the conditions and
 * delete the account, plus a control endpoint that flips the offer. A deletion passes three checks
 * in turn: the offer, the conditions and the verification codes. Only then does it clear the
 * gesture lock, close the account and record it as closed. The handlers reach the shared models
 * through weak references.
 */
#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/security/AccountDeletion.hpp"
#include "exchange-sim/security/GestureLocks.hpp"
#include "exchange-sim/security/LockAndDeletionEndpoints.hpp"

namespace ExchangeSim {

namespace json = boost::json;

void LockAndDeletionEndpoints::installDeletion(Server& server, ApiEndpoints& api,
                                               const std::shared_ptr<AccountEndpoints>& accounts,
                                               const std::shared_ptr<GestureLocks>& locks,
                                               const std::shared_ptr<AccountDeletion>& deletion) {
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    std::weak_ptr<AccountDeletion> weakDeletion = deletion;
    std::weak_ptr<GestureLocks> weakLocks = locks;
    const auto accountOf = accountOfSession(accounts);

    api.add(
        server, "getDeleteAccountStatus",
        [weakDeletion](const Request&) {
            // With the model gone this still answers, reporting deletion as not offered, where the
            // other handlers fail with 500.
            auto d = weakDeletion.lock();
            return success(json::object{{"deleteAccount", d && d->offered() ? "1" : "0"}});
        },
        true);
    api.add(
        server, "cancellation/verification",
        [weakDeletion, accountOf](const Request& r) {
            auto d = weakDeletion.lock();
            if (!d) return failure("500", "server stopping", 500);
            const auto c = d->conditions(r.header("exchange-token"), accountOf(r));
            return success(json::object{{"verifyGeneralOrder", c.verifyGeneralOrder},
                                        {"verifyOutboundTransaction", c.verifyOutboundTransaction},
                                        {"verifyContract", c.verifyContract},
                                        {"verifyAssets", c.verifyAssets},
                                        {"verifyLeverOrder", c.verifyLeverOrder}});
        },
        true);
    api.add(
        server, "user/deleteAccount",
        [weakAccounts, weakDeletion, weakLocks, accountOf](const Request& r) {
            auto a = weakAccounts.lock();
            auto d = weakDeletion.lock();
            auto l = weakLocks.lock();
            // All three are locked before the first step, so a deletion cannot stop halfway
            // because one of them has gone.
            if (!a || !d || !l) return failure("500", "server stopping", 500);
            const std::string who = accountOf(r);
            if (!d->offered()) return failure("10001", "Account deletion is not offered");
            // Asked afresh and not taken from an earlier cancellation/verification reply, since
            // orders or balances may have changed between the two requests.
            if (!d->conditions(r.header("exchange-token"), who).allMet())
                return failure(AccountDeletion::kConditionsUnmet, "The account does not meet the conditions");
            if (!a->model().secondFactorsPass(who, r.textParam("smsAuthCode"), r.textParam("emailAuthCode"),
                                              r.textParam("googleCode"), true))
                return failure(std::string(Accounts::kWrongCode), "Verification code error");
            // Nothing is refused from here on. `who` was resolved before the account closes, so
            // all three steps use the same key.
            l->clear(who);
            a->model().closeAccount(who);
            d->markClosed(who);
            // The client shows the reply's message once it has signed out.
            Reply reply = success(nullptr);
            // The message is set by parsing the finished body, replacing msg and serializing
            // again, which leaves the other fields as success() made them.
            auto body = json::parse(reply.body).as_object();
            body["msg"] = "Your account has been deleted";
            reply.body = json::serialize(body);
            return reply;
        },
        true);
    // A test's switch: whether deletion is offered.
    server.registerEndpoint(std::string(kControlPath), [weakDeletion](const Request& r) {
        auto d = weakDeletion.lock();
        if (!d) return failure("500", "server stopping", 500);
        if (r.textParam("action") != "deletion") return failure("400", "unknown action", 400);
        // Only "1" turns the offer on; any other text turns it off.
        d->setOffered(r.textParam("on") == "1");
        return success();
    });
}

}  // namespace ExchangeSim
