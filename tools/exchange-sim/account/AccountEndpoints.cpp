/*
 * Turns HTTP requests about accounts into calls on the shared Accounts model and its outcomes into
 * JSON replies. install() builds the model, ties its sessions to the API's token checks and
 * registers the handlers, each of which reads its parameters, makes its model call and passes the
 * outcome to replyOf(), where a refusal becomes a failure reply. API routes go through
 * ApiEndpoints, while the control path and the captcha pages are registered on the server
 * directly. Handlers hold the model weakly, so a request that arrives after the model is gone gets
 * a failure instead of touching freed memory.
 */
#include "exchange-sim/account/AccountEndpoints.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/core/WebHtml.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// As the client masks an account: an address keeps two letters of its name
// and its domain, a number its two first and two last digits; each hidden
// character is one star, so a number reads the same wherever it is masked.
std::string maskedAccount(const std::string& account) {
    const auto at = account.find('@');
    // An address keeps three letters of a longer name, one of a short one,
    // and four stars for the rest: the mask the app shows of what was typed.
    if (at != std::string::npos) {
        // With at most one character before the @ there is nothing to hide, so the address is
        // returned whole.
        if (at <= 1) return account;
        const std::size_t keep = at > 3 ? 3 : 1;
        return account.substr(0, keep) + "****" + account.substr(at);
    }
    // Up to four characters the two kept ends would show everything, so only stars are returned.
    // An empty account gives stars as well, which is why the profile tests for empty before it
    // masks an address or number.
    if (account.size() <= 4) return "****";
    // A number of 11 digits such as 13800001234 becomes 13, seven stars and 34, as long as before.
    return account.substr(0, 2) + std::string(account.size() - 4, '*') + account.substr(account.size() - 2);
}

// Gathers the fields of both captcha kinds at once; the model looks only at those that belong to
// the given type.
Accounts::CaptchaProof captchaOf(const Request& r) {
    return {.type = r.textParam("verificationType"),
            .token = r.textParam("token"),
            .sig = r.textParam("sig"),
            .sessionId = r.textParam("csessionid"),
            .challenge = r.textParam("geetest_challenge"),
            .validate = r.textParam("geetest_validate"),
            .seccode = r.textParam("geetest_seccode")};
}

// The reply of an outcome: its refusal's code and message, or `answer` of its value.
template <class T, class Answer>
Reply replyOf(const Accounts::Outcome<T>& outcome, Answer answer) {
    // The refusal is tested first, so the std::get below finds the value type and `answer` is
    // called for successes only.
    if (const auto* refused = std::get_if<Accounts::Refusal>(&outcome)) return failure(refused->code, refused->msg);
    return answer(std::get<T>(outcome));
}

// For steps that have nothing to tell beyond having worked: success carries no data.
Reply replyOf(const Accounts::Outcome<Accounts::Done>& outcome) {
    return replyOf(outcome, [](const Accounts::Done&) { return success(); });
}

// Registration, the second login step and quick login all answer in this shape: the session's
// token and the token for a later quick login.
Reply sessionReply(const Accounts::Outcome<Accounts::Session>& outcome) {
    return replyOf(outcome, [](const Accounts::Session& s) {
        return success(json::object{{"token", s.token}, {"quicktoken", s.quickToken}});
    });
}

json::object accountProfileJson(const Accounts::Profile& a) {
    // The uid must be decimal text, since std::stoll throws on anything else. The model makes its
    // uids from integers, so they convert.
    json::object profile{{"id", std::stoll(a.uid)},
                         {"nickName", a.nickName.empty() ? "trader" + a.uid : a.nickName},
                         {"inviteCode", "TV" + a.uid},
                         {"inviteUrl", "https://www.trovane.example/register?inviteCode=TV" + a.uid},
                         {"email", a.email.empty() ? std::string() : maskedAccount(a.email)},
                         {"mobileNumber", a.mobile.empty() ? std::string() : maskedAccount(a.mobile)},
                         {"countryCode", a.country},
                         {"isOpenMobileCheck", a.mobile.empty() ? "0" : "1"},
                         {"googleStatus", a.googleAuth ? "1" : "0"},
                         {"authLevel", "1"},
                         {"userAccount", maskedAccount(a.email.empty() ? a.mobile : a.email)}};
    // Extra fields are stored as JSON text and parsed here: the text 1 becomes the number 1, and
    // "abc" needs its quotes to become a string. Text that doesn't parse is left out. The fields
    // come last, so one named like a standard field replaces it.
    for (const auto& [key, value] : a.extra) {
        boost::system::error_code ec;
        auto parsed = json::parse(value, ec);
        if (!ec) profile[key] = std::move(parsed);
    }
    return profile;
}

// The session token travels in this header, while the token of a login or reset step travels as a
// parameter.
std::string tokenOf(const Request& r) {
    return r.header("exchange-token");
}

}  // namespace

// The handlers: each reads its parameters, asks the accounts and answers.
struct AccountRoutes {
    using Model = Accounts;

    // Lets a test driver look into the model and steer it, for instance to read the code last sent
    // to an account without a mailbox or phone. The action picks the branch, and an unknown one is
    // refused with HTTP status 400.
    static Reply control(Model& m, const Request& r) {
        const std::string action = r.textParam("action");
        if (action == "code") return success(json::object{{"code", m.lastCode(r.textParam("account"))}});
        if (action == "qr") return success(json::object{{"qrcodeId", m.openQrLogin()}});
        if (action == "qrState") {
            const auto state = m.qrState(r.textParam("qrcodeId"));
            // These three words are the states the control path promises to its callers, so they
            // must stay as they are even if the enum is renamed.
            const char* text = state == Model::QrState::unknown     ? "unknown"
                               : state == Model::QrState::confirmed ? "confirmed"
                                                                    : "open";
            return success(json::object{{"state", text}});
        }
        if (action == "quickRefuse") {
            // An empty code lifts the refusal again.
            m.setQuickRefusal(r.textParam("code"));
            return success();
        }
        if (action == "googleAuth") {
            // Any value of "on" other than "1" switches the authenticator off.
            m.setGoogleAuth(r.textParam("account"), r.textParam("on") == "1");
            return success();
        }
        return failure("400", "unknown action", 400);
    }

    static Reply registerOne(Model& m, const Request& r) {
        const std::string mobile = r.textParam("mobile");
        // Phone mode carries a dialling code; the e-mail address is taken only without one.
        const std::string country = r.textParam("country");
        // The number counts only when both country and mobile are filled; a mobile without a
        // country falls through to the e-mail field. The key chosen here names the registration in
        // all later steps.
        const std::string key = !country.empty() && !mobile.empty() ? mobile : r.textParam("email");
        return replyOf(m.beginRegistration(key, country, captchaOf(r), r.textParam("web3BindCode")));
    }

    // A registration's code goes to the account being registered; a login's
    // or a reset's to the account of its step.
    static Reply sendCode(Model& m, const Request& r, bool bySms) {
        // "1" means registration, where the target must have passed registerOne() first. Otherwise
        // "25" by SMS or "4" by e-mail marks a login and every other value a reset; that last
        // distinction only changes the wording of the printed line.
        const std::string op = r.textParam("operationType");
        if (op == "1") return replyOf(m.sendRegistrationCode(r.textParam(bySms ? "mobile" : "email")));
        return replyOf(
            m.sendStepCode(r.textParam("token"), tokenOf(r), r.textParam("email"), bySms, op == (bySms ? "25" : "4")));
    }
    static Reply smsCode(Model& m, const Request& r) { return sendCode(m, r, true); }
    static Reply emailCode(Model& m, const Request& r) { return sendCode(m, r, false); }

    // "registerCode" holds the account being registered, the key of the pending registration, and
    // "numberCode" holds the code that was sent to it.
    static Reply registerTwo(Model& m, const Request& r) {
        return replyOf(m.checkRegistrationCode(r.textParam("registerCode"), r.textParam("numberCode")),
                       [](const Model::Done&) {
                           // Tells the client to go on to the password step without an invitation
                           // code.
                           return success(json::object{{"invitationCode_required", "0"}});
                       });
    }

    // Works only after registerTwo() has accepted the code for the same "registerCode". The two
    // password fields must be equal.
    static Reply registerThree(Model& m, const Request& r) {
        return sessionReply(
            m.completeRegistration(r.textParam("registerCode"), r.textParam("loginPword"), r.textParam("newPassword")));
    }

    // Checks the password and opens a login step, but no session yet. The token returned must come
    // back in loginTwo(), and "googleAuth" tells the client whether an authenticator code will be
    // accepted there.
    static Reply loginOne(Model& m, const Request& r) {
        return replyOf(m.startLogin(r.textParam("mobileNumber"), r.textParam("countryCode"), r.textParam("loginPword"),
                                    captchaOf(r)),
                       [](const Model::Step& step) {
                           return success(json::object{
                               {"token", step.token}, {"googleAuth", step.googleAuth ? "1" : "0"}, {"type", "1"}});
                       });
    }

    // On success the model turns the step's token into the session, so the request's own token is
    // the one that identifies the account for linkWallet(). After a refusal that token is no
    // session, and linking is not tried.
    static Reply loginTwo(Model& m, const Request& r) {
        const auto session = m.confirmLogin(r.textParam("token"), r.textParam("checkType"), r.textParam("authCode"));
        // A wallet that signed in without an account is linked to this one.
        if (std::holds_alternative<Accounts::Session>(session))
            m.linkWallet(r.textParam("token"), r.textParam("web3BindCode"));
        return sessionReply(session);
    }

    // Needs neither password nor captcha: the quick token from an earlier session is the whole
    // proof.
    static Reply quickLogin(Model& m, const Request& r) {
        return sessionReply(m.quickLogin(r.textParam("quicktoken")));
    }

    static Reply resetOne(Model& m, const Request& r) {
        const std::string email = r.textParam("email");
        // The e-mail address wins when both fields are filled.
        return replyOf(m.startReset(email.empty() ? r.textParam("mobileNumber") : email, captchaOf(r)),
                       [](const Model::Step& step) {
                           return success(json::object{{"token", step.token},
                                                       {"isGoogleAuth", step.googleAuth ? "1" : "0"},
                                                       {"isCertificateNumber", "0"}});
                       });
    }

    static Reply resetTwo(Model& m, const Request& r) {
        // A filled "email" only decides which field carries the code. The account itself comes
        // from the reset step behind the token, not from this address.
        const bool byMail = !r.textParam("email").empty();
        return replyOf(m.checkResetCode(r.textParam("token"), byMail, r.textParam(byMail ? "emailCode" : "smsCode"),
                                        r.textParam("googleCode")));
    }

    // The new password is taken only once resetTwo() has marked the step as checked.
    static Reply resetThree(Model& m, const Request& r) {
        return replyOf(m.finishReset(r.textParam("token"), r.textParam("loginPword")));
    }

    // Only asks whether the login request is still open and describes the device to the user;
    // qrConfirm() is what changes its state. The address given is a fixed one.
    static Reply qrInfo(Model& m, const Request& r) {
        // The device is named in the language the phone asks in.
        return replyOf(m.checkQrLogin(tokenOf(r), r.textParam("qrcodeId")), [&r](const Model::Done&) {
            return success(
                json::object{{"ipAddress", "127.0.0.1"}, {"equipment", r.inLanguage("Desktop browser", "桌面浏览器")}});
        });
    }

    // Succeeds once per request. A second confirmation of the same id is refused as expired.
    static Reply qrConfirm(Model& m, const Request& r) {
        return replyOf(m.confirmQrLogin(tokenOf(r), r.textParam("qrcodeId")));
    }

    // The demo account's verified identity, unmasked as some servers send it.
    static Reply identityInfo(Model& m, const Request& r) {
        // This call can't be refused: an account without a stored identity yields empty strings in
        // a success reply.
        const auto identity = m.identity(tokenOf(r));
        return success(json::object{{"userName", identity.name}, {"idNumber", identity.idNumber}});
    }

    static Reply userInfo(Model& m, const Request& r) {
        return replyOf(m.profile(tokenOf(r)), [](const Model::Profile& p) { return success(accountProfileJson(p)); });
    }

    static Reply updateNickname(Model& m, const Request& r) {
        return replyOf(m.setNickname(tokenOf(r), r.textParam("nickname")));
    }

    // Answers success even when the token has no session, so logging out twice does no harm.
    static Reply logOut(Model& m, const Request& r) {
        m.endSession(tokenOf(r));
        return success();
    }

    // Serves a single document, "agreement", with its text in the language of the request. Another
    // name gets a refusal.
    static Reply document(Model&, const Request& r) {
        if (r.textParam("fileName") != "agreement") return failure("100", "no such document");
        // A script and a link, as a served document may hold; the page shows neither as live.
        const auto title = r.inLanguage("User agreement", "用户协议");
        const std::string body =
            "<h1>" + title + "</h1><p class=\"lead\">" + r.inLanguage("Trading carries risk.", "交易有风险。") +
            "</p><h2>" + r.inLanguage("1. Your account", "1. 您的账户") + "</h2><p>" +
            r.inLanguage(
                "You keep your password and security codes to yourself and tell us at once when someone "
                "else may know them.",
                "请妥善保管您的密码和安全验证码，一旦他人可能知晓，请立即告知我们。") +
            "</p><h2>" + r.inLanguage("2. Trading", "2. 交易") + "</h2><p>" +
            r.inLanguage("Prices move fast. Contracts and margin trading can lose more than the margin you set aside.",
                         "价格变化迅速。合约与杠杆交易的亏损可能超过您投入的保证金。") +
            "</p><h2>" + r.inLanguage("3. Fees", "3. 手续费") + "</h2><p>" +
            r.inLanguage("Every trade, withdrawal and transfer pays the fee the fee page shows at the time.",
                         "每笔交易、提币和划转均按当时费率页面所示收取手续费。") +
            "</p><p class=\"note\"><a href=\"https://elsewhere.example/\">" + r.inLanguage("More", "更多") + "</a></p>";
        // The document travels as a string inside the JSON reply, not as an HTML page of its own.
        return success(json::object{
            {"content",
             htmlDocument(title, body,
                          "window.nativeBridge && window.nativeBridge.call('exchangeInfo', null, function () {});",
                          pageLanguage(r))}});
    }

    // The figures are constant and the same for each caller; neither the model nor the request is
    // read.
    static Reply leverBalance(Model&, const Request&) {
        return success(json::object{{"symbol", "btcusdt"},
                                    {"baseTotalBalance", "0.05"},
                                    {"quoteTotalBalance", "2000"},
                                    {"totalBalance", "5000"}});
    }

    // Unlike most handlers this one answers with HTML. The token in data-token is stored as
    // unused, and a later request with verification type "1" can spend it once.
    static Reply captchaPage(Model& m, const Request&) {
        Reply page;
        page.contentType = "text/html";
        page.body = "<html><head><title>Slide to verify</title></head><body data-token=\"" + m.issueCaptchaToken() +
                    "\"><div id=\"slider\"></div></body></html>";
        return page;
    }

    // The challenge is remembered by the model. A request with verification type "2" must return
    // it together with the values standInValidate() derives from it.
    static Reply outsideCaptcha(Model& m, const Request&) {
        return success(json::object{
            {"captcha",
             json::object{
                 {"challenge", m.issueChallenge()}, {"gt", "sim-gt"}, {"success", 1}, {"new_captcha", true}}}});
    }
};

// Call this while the server is being set up, and keep the returned object: it owns the model, and
// the routes hold only weak references. The ApiEndpoints passed in must outlive the model, because
// the session callbacks keep a plain pointer to it.
std::shared_ptr<AccountEndpoints> AccountEndpoints::install(Server& server, ApiEndpoints& api, Options options) {
    auto self = std::make_shared<AccountEndpoints>();
    ApiEndpoints* host = &api;
    // Every session the accounts open passes the host's token check at once.
    self->model_ = std::make_shared<Accounts>(
        Accounts::Options{.console = std::move(options.console),
                          .sessionOpened = [host](const std::string& token) { host->setValidToken(token); },
                          .sessionEnded = [host](const std::string& token) { host->forgetToken(token); },
                          .seed = options.seed});
    // A strong pointer in the handlers would keep the model alive for as long as the server holds
    // its routes.
    std::weak_ptr<Accounts> weak = self->model_;
    // Every logged-in account passes the API's login check, not only the last one.
    api.setSessionCheck([weak](const std::string& token) {
        auto accounts = weak.lock();
        return accounts && accounts->accountOfToken(token).has_value();
    });
    // Adds an API route. With needsLogin the flag is handed to ApiEndpoints along with the
    // handler, so the handlers themselves contain no login test.
    const auto route = [&](std::string path, Reply (*handler)(Accounts&, const Request&), bool needsLogin = false) {
        api.add(
            server, std::move(path),
            [weak, handler](const Request& r) {
                auto m = weak.lock();
                // The locked pointer keeps the model alive until the handler has returned, even if
                // its owner lets go meanwhile.
                return m ? handler(*m, r) : failure("500", "server stopping", 500);
            },
            needsLogin);
    };
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& r) {
        auto m = weak.lock();
        // The control handler reads named parameters, so a request whose parameters are no JSON
        // object is refused before it is reached.
        if (!m || !r.params.is_object()) return failure("400", "bad request", 400);
        return AccountRoutes::control(*m, r);
    });
    // For paths outside the API: the handler is registered on the server itself, without the login
    // flag that route() passes on.
    const auto page = [&](std::string_view path, Reply (*handler)(Accounts&, const Request&)) {
        server.registerEndpoint(std::string(path), [weak, handler](const Request& r) {
            auto m = weak.lock();
            return m ? handler(*m, r) : failure("500", "server stopping", 500);
        });
    };
    page(kCaptchaPath, &AccountRoutes::captchaPage);
    page(kOutsideCaptchaPath, &AccountRoutes::outsideCaptcha);
    route("user/register", &AccountRoutes::registerOne);
    route("v4/common/smsValidCode", &AccountRoutes::smsCode);
    route("v4/common/emailValidCode", &AccountRoutes::emailCode);
    route("user/valid_code", &AccountRoutes::registerTwo);
    route("user/confirm_pwd", &AccountRoutes::registerThree);
    route("v6/user/login_in", &AccountRoutes::loginOne);
    route("user/confirm_login", &AccountRoutes::loginTwo);
    route("app-auth/user/quick_login", &AccountRoutes::quickLogin);
    route("user/reset_password_step_one", &AccountRoutes::resetOne);
    route("user/reset_password_step_two", &AccountRoutes::resetTwo);
    route("user/reset_password_step_three", &AccountRoutes::resetThree);
    route("cms/info", &AccountRoutes::document);
    // From here on the routes act on the signed-in user, so they are added with the login flag.
    // The ones above have to work before any session exists.
    route("get_ip_by_qrcode", &AccountRoutes::qrInfo, true);
    route("confirm_pc_login", &AccountRoutes::qrConfirm, true);
    route("common/user_info", &AccountRoutes::userInfo, true);
    route("user/nickname_update", &AccountRoutes::updateNickname, true);
    route("user/login_out", &AccountRoutes::logOut, true);
    route("security/get_identity_auth_info", &AccountRoutes::identityInfo, true);
    route("lever/finance/symbol/balance", &AccountRoutes::leverBalance, true);
    return self;
}

// The returned function may outlive the endpoints, since it holds them weakly. Once they are gone,
// or when the token has no session, it returns the token itself, so two requests with different
// unknown tokens count as two accounts.
std::function<std::string(const Request&)> accountOfSession(const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<AccountEndpoints> weak = accounts;
    return [weak](const Request& request) {
        std::string token = request.header("exchange-token");
        auto known = weak.lock();
        if (auto account = known ? known->accountOfToken(token) : std::nullopt) return *account;
        return token;
    };
}

// Takes the same parameters as the routes, "operationType" included. With an empty "token"
// parameter the model falls back to the account of the session header.
Reply AccountEndpoints::sendCode(const Request& request, bool bySms) {
    return AccountRoutes::sendCode(*model_, request, bySms);
}

json::object AccountEndpoints::profileJson(const Accounts::Profile& profile) {
    return accountProfileJson(profile);
}

// This and the methods below pass straight through to the model, which does its own locking.
std::string AccountEndpoints::lastCode(const std::string& account) const {
    return model_->lastCode(account);
}
std::string AccountEndpoints::openQrLogin() {
    return model_->openQrLogin();
}
bool AccountEndpoints::qrConfirmed(const std::string& qrcodeId) const {
    return model_->qrConfirmed(qrcodeId);
}
void AccountEndpoints::setQuickRefusal(std::string code) {
    model_->setQuickRefusal(std::move(code));
}
void AccountEndpoints::setGoogleAuth(const std::string& account, bool on) {
    model_->setGoogleAuth(account, on);
}
bool AccountEndpoints::hasAccount(const std::string& account) const {
    return model_->hasAccount(account);
}

std::optional<std::string> AccountEndpoints::accountOfToken(const std::string& token) const {
    return model_->accountOfToken(token);
}

}  // namespace ExchangeSim
