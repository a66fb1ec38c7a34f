/*
 * Puts the identity service on the network: each route reads its parameters from the request,
 * calls the service for the account behind the session token, and turns the outcome into a JSON
 * reply. The client's routes go through the API table with a flag for whether a login is needed,
 * while the control path is registered on the server directly and names its account in a
 * parameter. Handlers hold the services weakly and lock them for each request. An upload adds a
 * further endpoint at run time, which serves the stored picture.
 */
#include "exchange-sim/identity/IdentityEndpoints.hpp"

#include <string>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/identity/Identity.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Turns a refusal into a failure with its own code and message. `answer` runs only on success, so
// its side effects, such as registering a picture's endpoint, never happen for a refused request.
template <class T, class Answer>
Reply identityReply(const Identity::Outcome<T>& outcome, Answer answer) {
    if (const auto* refused = std::get_if<Identity::Refusal>(&outcome)) return failure(refused->code, refused->msg);
    return answer(std::get<T>(outcome));
}

json::object levelJson(const Identity::LevelRecord& l, const Request& r) {
    // canKyc is true for a level that can be applied for: the base record has authConfigId 0 and
    // never qualifies, and level 1 qualifies at status 0 but not when verified (1) or under review
    // (2). The withdrawal amount is sent as a number, so the record must hold numeric text:
    // std::stod throws on anything else.
    return {{"current", l.current},
            {"canKyc", l.authConfigId > 0 && l.status == 0},
            {"showName", r.inLanguage(l.showName)},
            {"sumsubLevel", l.sumsubLevel},
            {"authConfigId", l.authConfigId},
            {"authConfigName", l.authConfigName},
            {"requirementsReference", l.requirementsReference},
            {"depositStatus", l.depositStatus},
            {"c2cStatus", l.c2cStatus},
            {"withdrawAmount", std::stod(l.withdrawAmount)},
            {"status", l.status},
            {"preLevelName", r.inLanguage(l.preLevelName)},
            {"remark", r.inLanguage(l.remark)}};
}

json::object gameJson(const Identity::Game& g) {
    return {{"gameId", g.gameId}, {"gameName", g.gameName}, {"gameScheme", g.gameScheme}};
}

}  // namespace

void IdentityEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                                const std::shared_ptr<Identity>& identity) {
    // The handlers live as long as the server keeps them. Weak pointers stop them from keeping the
    // services alive after their owners let go.
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    std::weak_ptr<Identity> weakIdentity = identity;
    using Handler = std::function<Reply(Identity&, const Request&, const std::string& account)>;
    // A token that opened no session stands for the demo account, as the profile does.
    const auto accountOf = [weakAccounts](const Request& r) {
        auto held = weakAccounts.lock();
        auto account = held ? held->accountOfToken(r.header("exchange-token")) : std::nullopt;
        return account ? *account : std::string(AccountEndpoints::kDemoEmail);
    };
    // Captures by reference, which is enough because it is called only while `install` runs. The
    // inner handler outlives that, so it takes its own copies of the weak pointer, the account
    // lookup and the handler.
    const auto route = [&](std::string path, bool needsLogin, Handler handler) {
        api.add(
            server, std::move(path),
            [weakIdentity, accountOf, handler](const Request& r) {
                // The locked pointer is held until the handler returns, so the service cannot be
                // destroyed in the middle of a request.
                auto held = weakIdentity.lock();
                return held ? handler(*held, r, accountOf(r)) : failure("500", "server stopping", 500);
            },
            needsLogin);
    };

    // The verification pages speak the language the program asks in.
    route("kyc/Api/getToken", true, [](Identity& s, const Request& r, const std::string& a) {
        // The language in the reply comes from the request; the one in the stored token settings
        // is not used.
        const auto t = s.kycToken(a);
        return success(json::object{{"openAuto", t.openAuto},
                                    {"language", r.language()},
                                    {"limitFlag", t.limitFlag},
                                    {"limitMsg", t.limitMsg},
                                    {"toKenUrl", t.toKenUrl},
                                    {"toResultUrl", t.toResultUrl}});
    });
    route("kyc/Api/getUploadImgCopywriting", true, [](Identity&, const Request& r, const std::string&) {
        return success(json::object{{"language", r.language()}});
    });
    // The one route here that is registered without a login.
    route("kyc/config", false, [](Identity& s, const Request&, const std::string&) {
        const auto c = s.kycConfig();
        return success(json::object{{"openSingPass", c.openSingPass},
                                    {"verfyTemplet", c.verfyTemplet},
                                    {"h5_templet2_url", c.h5_templet2_url},
                                    {"h5_singpass_url", c.h5_singpass_url}});
    });
    // The server is captured by reference and must outlive this handler. The service is captured
    // weakly once more because the picture's endpoint below needs a pointer of its own, not the
    // reference `s`, which is good only for this call.
    route("common/upload_img", true, [&server, weakIdentity](Identity& s, const Request& r, const std::string& a) {
        return identityReply(s.storeImage(a, r.textParam("imageData")), [&](const std::string& name) {
            // Each stored photo has a new name, so each upload registers a new path, kImagePath
            // followed by "kyc/1.jpg" for the first. This handler stays after the upload is
            // answered and therefore holds the name by value.
            server.registerEndpoint(std::string(kImagePath) + name, [weakIdentity, name](const Request&) {
                auto held = weakIdentity.lock();
                // The bytes are fetched from the service at each request and not kept in the
                // handler; a service that is gone gives the same 404 as an unknown name.
                const auto bytes = held ? held->image(name) : std::nullopt;
                if (!bytes) return failure("404", "not found", 404);
                // Filled by hand because the body is the raw picture and not the JSON that
                // `success` makes.
                Reply reply;
                reply.contentType = "image/jpeg";
                reply.body = *bytes;
                return reply;
            });
            // The client sends this filename back as firstPhoto, secondPhoto or thirdPhoto, and
            // `submit` looks for exactly this text in the account's set.
            return success(json::object{{"filename", name}, {"base_image_url", imageBase(r)}});
        });
    });
    route("user/v4/auth_realname", true, [](Identity& s, const Request& r, const std::string& a) {
        // Filled by position, so the order must stay that of the fields in Submission. All ten are
        // strings, and a swapped pair would still compile.
        Identity::Submission sub{r.textParam("countryCode"), r.textParam("certificateType"),
                                 r.textParam("userName"),    r.textParam("familyName"),
                                 r.textParam("name"),        r.textParam("certificateNumber"),
                                 r.textParam("firstPhoto"),  r.textParam("secondPhoto"),
                                 r.textParam("thirdPhoto"),  r.textParam("numberCode")};
        return identityReply(s.submit(a, sub), [](const Identity::Done&) { return success(); });
    });
    route("sumsub/getAuthRecord", true, [](Identity& s, const Request& r, const std::string& a) {
        json::array list;
        // The order of the list is kept: the base record, then level 1, then level 2.
        for (const auto& level : s.levels(a)) list.push_back(levelJson(level, r));
        return success(std::move(list));
    });
    // The highest level's name follows the review: a decision shows at the
    // next ask, a refusal as a refusal.
    route("sumsub/get_max_level", true, [](Identity& s, const Request& r, const std::string& a) {
        // This starting value is the answer for an account with no submission; the other three
        // states replace it.
        Words name{"Unverified", "未认证"};
        switch (s.review(a)) {
            case Identity::Review::approved:
                name = {"Verified", "已认证"};
                break;
            case Identity::Review::pending:
                name = {"Under review", "审核中"};
                break;
            case Identity::Review::rejected:
                name = {"Refused", "未通过"};
                break;
            case Identity::Review::none:
                break;
        }
        return success(
            json::object{{"showName", r.inLanguage(name)}, {"isPass", s.review(a) == Identity::Review::approved}});
    });
    route("sumsub/get_equity", true, [](Identity& s, const Request&, const std::string& a) {
        const auto e = s.equity(a);
        // The kinds of value differ by field: withdrawAmount goes out as a number, while
        // canUseAmount and both statuses go out as text.
        return success(json::object{{"withdrawAmount", std::stod(e.withdrawAmount)},
                                    {"canUseAmount", e.canUseAmount},
                                    {"currentSymbolAmount", "0"},
                                    {"c2cStatus", std::to_string(e.c2cStatus)},
                                    {"depositStatus", e.depositStatus}});
    });
    route("game/info", true, [](Identity& s, const Request& r, const std::string&) {
        return identityReply(s.game(r.textParam("gameId")),
                             [](const Identity::Game& g) { return success(gameJson(g)); });
    });
    route("game/appplay", true, [](Identity& s, const Request& r, const std::string& a) {
        // Records the grant and answers with the game's details. An unknown game or a blank token
        // comes back as a refusal, and no grant is kept.
        return identityReply(s.authoriseGame(a, r.textParam("gameId"), r.textParam("token")),
                             [](const Identity::Game& g) { return success(gameJson(g)); });
    });

    server.registerEndpoint(std::string(kControlPath), [weakIdentity](const Request& r) {
        auto held = weakIdentity.lock();
        // A stopped service and parameters that are not a JSON object get the same answer; past
        // this point `held` is set for every action.
        if (!held || !r.params.is_object()) return failure("400", "bad request", 400);
        const std::string action = r.textParam("action");
        const auto done = [](const Identity::Done&) { return success(); };
        if (action == "approve") return identityReply(held->approve(r.textParam("account")), done);
        // Only the English reason is passed. `reject` copies it to the Chinese, or uses its own
        // default in both languages when the reason is empty.
        if (action == "reject")
            return identityReply(held->reject(r.textParam("account"), {r.textParam("reason"), {}}), done);
        if (action == "config") {
            // Replaces the whole configuration, not single fields, and is filled by position in
            // the order KycConfig declares.
            held->setKycConfig({r.textParam("openSingPass"), r.textParam("verfyTemplet"),
                                r.textParam("h5_templet2_url"), r.textParam("h5_singpass_url")});
            return success();
        }
        if (action == "token") {
            // Starts from the defaults on each call, so nothing is carried over from the earlier
            // settings: limitMsg and toResultUrl, which are not read here, go back to empty.
            Identity::KycToken t;
            t.openAuto = r.textParam("openAuto");
            t.limitFlag = r.textParam("limitFlag");
            t.toKenUrl = r.textParam("toKenUrl");
            held->setKycToken(t);
            return success();
        }
        if (action == "game") {
            // Takes effect at once for game/info and game/appplay, which look the id up at each
            // request.
            held->registerGame({r.textParam("gameId"), r.textParam("gameName"), r.textParam("gameScheme")});
            return success();
        }
        return failure("400", "unknown action", 400);
    });
}

}  // namespace ExchangeSim
