#include "exchange-sim/account/AccountEndpoints.hpp"

#include <openssl/evp.h>

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/Server.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

bool looksLikeEmail(const std::string& text) {
    const auto at = text.find('@');
    return at != std::string::npos && at > 0 && text.find('.', at) != std::string::npos;
}

// What a password must be, as the client's rule says: 8 to 20 characters
// with a digit and a letter.
bool acceptablePassword(const std::string& text) {
    if (text.size() < 8 || text.size() > 20) return false;
    bool digit = false;
    bool letter = false;
    for (unsigned char c : text) {
        digit = digit || (c >= '0' && c <= '9');
        letter = letter || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    }
    return digit && letter;
}

std::string masked(const std::string& account) {
    if (account.size() <= 4) return "****";
    return account.substr(0, 2) + "****" + account.substr(account.size() - 2);
}

}  // namespace

// The handlers, kept apart from the bookkeeping above them.
struct AccountRoutes {
    using Self = AccountEndpoints;

    static Reply control(Self& s, const Request& r) {
        const std::string action = r.textParam("action");
        if (action == "code") return success(json::object{{"code", s.lastCode(r.textParam("account"))}});
        if (action == "qr") return success(json::object{{"qrcodeId", s.openQrLogin()}});
        if (action == "qrState") {
            std::lock_guard lock(s.mutex_);
            auto it = s.qrLogins_.find(r.textParam("qrcodeId"));
            const char* state = it == s.qrLogins_.end() ? "unknown" : it->second ? "confirmed" : "open";
            return success(json::object{{"state", state}});
        }
        if (action == "quickRefuse") {
            s.setQuickRefusal(r.textParam("code"));
            return success();
        }
        if (action == "googleAuth") {
            s.setGoogleAuth(r.textParam("account"), r.textParam("on") == "1");
            return success();
        }
        if (action == "wallet") {
            s.bindWallet(r.textParam("address"), r.textParam("account"), r.textParam("type"));
            return success();
        }
        return failure("400", "unknown action", 400);
    }

    static Reply registerOne(Self& s, const Request& r) {
        const std::string email = r.textParam("email");
        const std::string mobile = r.textParam("mobile");
        // Phone mode carries a dialling code; the e-mail address is taken only without one.
        const std::string country = r.textParam("country");
        const std::string key = !country.empty() && !mobile.empty() ? mobile : email;
        if (key.empty()) return failure("10001", "Account required");
        std::lock_guard lock(s.mutex_);
        if (!s.captchaPasses(r)) return failure(std::string(Self::kCaptchaFailed), "Captcha check failed");
        if (country.empty() && !looksLikeEmail(key)) return failure(std::string(Self::kWrongAccount), "Invalid e-mail");
        if (s.find(key)) return failure(std::string(Self::kAlreadyRegistered), "This account is already registered");
        s.pending_[key] = Self::Pending{country, false};
        return success();
    }

    // A registration's code goes to the account being registered; a login's
    // or a reset's to the account of its step.
    static Reply sendCode(Self& s, const Request& r, bool bySms) {
        const std::string op = r.textParam("operationType");
        std::lock_guard lock(s.mutex_);
        if (op == "1") {
            const std::string target = r.textParam(bySms ? "mobile" : "email");
            if (target.empty() || !s.pending_.count(target)) return failure("10001", "Register first");
            s.newCode(target, "registration");
            return success();
        }
        const Self::Account* a = s.accountOfStep(r.textParam("token"));
        // Without a step token the code is for the signed-in user's own action.
        if (!a && r.textParam("token").empty())
            if (auto key = s.accountOfSession(r.header("exchange-token"))) a = s.find(*key);
        const std::string email = r.textParam("email");
        if (!a || (bySms ? a->mobile : a->email).empty() || (!bySms && !email.empty() && email != a->email))
            return failure(std::string(Self::kStepExpired), "Please start again");
        const bool login = op == (bySms ? "25" : "4");
        s.newCode(bySms ? a->mobile : a->email, login ? "login" : "password reset");
        return success();
    }
    static Reply smsCode(Self& s, const Request& r) { return sendCode(s, r, true); }
    static Reply emailCode(Self& s, const Request& r) { return sendCode(s, r, false); }

    static Reply registerTwo(Self& s, const Request& r) {
        const std::string key = r.textParam("registerCode");
        std::lock_guard lock(s.mutex_);
        auto it = s.pending_.find(key);
        if (it == s.pending_.end()) return failure("10001", "Register first");
        if (!s.takeCode(key, r.textParam("numberCode")))
            return failure(std::string(Self::kWrongCode), "Verification code error");
        it->second.codeChecked = true;
        return success(json::object{{"invitationCode_required", "0"}});
    }

    static Reply registerThree(Self& s, const Request& r) {
        const std::string key = r.textParam("registerCode");
        const std::string password = r.textParam("loginPword");
        std::lock_guard lock(s.mutex_);
        auto it = s.pending_.find(key);
        if (it == s.pending_.end() || !it->second.codeChecked) return failure("10001", "Register first");
        if (password != r.textParam("newPassword")) return failure("10001", "The passwords differ");
        if (!acceptablePassword(password)) return failure("10001", "8-20 characters with digits and letters");
        Self::Account account;
        (looksLikeEmail(key) && it->second.country.empty() ? account.email : account.mobile) = key;
        account.country = it->second.country;
        account.password = password;
        account.uid = std::to_string(s.nextUid_++);
        s.accounts_[key] = account;
        s.pending_.erase(it);
        const std::string token = s.startSession(key);
        const std::string quick = s.newToken("quick");
        s.quickTokens_[quick] = key;
        return success(json::object{{"token", token}, {"quicktoken", quick}});
    }

    static Reply loginOne(Self& s, const Request& r) {
        const std::string key = r.textParam("mobileNumber");
        std::lock_guard lock(s.mutex_);
        if (!s.captchaPasses(r)) return failure(std::string(Self::kCaptchaFailed), "Captcha check failed");
        const Self::Account* a = s.find(key);
        if (!a) return failure(std::string(Self::kWrongAccount), "This account does not exist");
        if (!a->mobile.empty() && !r.textParam("countryCode").empty() && r.textParam("countryCode") != a->country)
            return failure(std::string(Self::kWrongAccount), "This account does not exist");
        if (a->password != r.textParam("loginPword"))
            return failure(std::string(Self::kWrongPassword), "Incorrect password");
        const std::string token = s.newToken("step");
        s.loginSteps_[token] = Self::LoginStep{key};
        return success(json::object{{"token", token}, {"googleAuth", a->googleAuth ? "1" : "0"}, {"type", "1"}});
    }

    static Reply loginTwo(Self& s, const Request& r) {
        const std::string token = r.textParam("token");
        std::lock_guard lock(s.mutex_);
        auto step = s.loginSteps_.find(token);
        if (step == s.loginSteps_.end()) return failure(std::string(Self::kStepExpired), "Please log in again");
        const Self::Account* a = s.find(step->second.account);
        if (!a) return failure(std::string(Self::kStepExpired), "Please log in again");
        const std::string checkType = r.textParam("checkType");
        const std::string code = r.textParam("authCode");
        const bool ok = checkType == "1" ? a->googleAuth && code == Self::kGoogleCode
                                         : s.takeCode(checkType == "2" ? a->mobile : a->email, code);
        if (!ok) return failure(std::string(Self::kWrongCode), "Verification code error");
        const std::string key = step->second.account;
        s.loginSteps_.erase(step);
        // The first step's token becomes the session, as the client keeps it.
        s.sessions_[token] = key;
        if (s.api_) s.api_->setValidToken(token);
        const std::string quick = s.newToken("quick");
        s.quickTokens_[quick] = key;
        return success(json::object{{"token", s.newToken("unused")}, {"quicktoken", quick}});
    }

    static Reply quickLogin(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        if (!s.quickRefusal_.empty()) return failure(s.quickRefusal_, "Quick login is off");
        auto it = s.quickTokens_.find(r.textParam("quicktoken"));
        if (it == s.quickTokens_.end()) return failure(std::string(Self::kQuickRefused), "Quick login is off");
        const std::string token = s.startSession(it->second);
        return success(json::object{{"token", token}, {"quicktoken", it->first}});
    }

    static Reply resetOne(Self& s, const Request& r) {
        const std::string email = r.textParam("email");
        const std::string key = email.empty() ? r.textParam("mobileNumber") : email;
        std::lock_guard lock(s.mutex_);
        if (!s.captchaPasses(r)) return failure(std::string(Self::kCaptchaFailed), "Captcha check failed");
        const Self::Account* a = s.find(key);
        if (!a) return failure(std::string(Self::kWrongAccount), "This account does not exist");
        const std::string token = s.newToken("reset");
        s.resetSteps_[token] = Self::ResetStep{key, false};
        return success(
            json::object{{"token", token}, {"isGoogleAuth", a->googleAuth ? "1" : "0"}, {"isCertificateNumber", "0"}});
    }

    static Reply resetTwo(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        auto step = s.resetSteps_.find(r.textParam("token"));
        if (step == s.resetSteps_.end()) return failure(std::string(Self::kStepExpired), "Please start again");
        const Self::Account* a = s.find(step->second.account);
        if (!a) return failure(std::string(Self::kStepExpired), "Please start again");
        const bool byMail = !r.textParam("email").empty();
        const std::string& target = byMail ? a->email : a->mobile;
        const std::string code = r.textParam(byMail ? "emailCode" : "smsCode");
        if (a->googleAuth && r.textParam("googleCode") != Self::kGoogleCode)
            return failure(std::string(Self::kWrongCode), "Authenticator code error");
        if (!s.takeCode(target, code)) return failure(std::string(Self::kWrongCode), "Verification code error");
        step->second.codeChecked = true;
        return success();
    }

    static Reply resetThree(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        auto step = s.resetSteps_.find(r.textParam("token"));
        if (step == s.resetSteps_.end() || !step->second.codeChecked)
            return failure(std::string(Self::kStepExpired), "Please start again");
        const std::string password = r.textParam("loginPword");
        if (!acceptablePassword(password)) return failure("10001", "8-20 characters with digits and letters");
        Self::Account* a = s.find(step->second.account);
        if (!a) return failure(std::string(Self::kStepExpired), "Please start again");
        a->password = password;
        s.resetSteps_.erase(step);
        return success();
    }

    static Reply walletNonce(Self& s, const Request& r) {
        const std::string address = r.textParam("walletAddress");
        if (address.empty()) return failure("10001", "Wallet address required");
        std::lock_guard lock(s.mutex_);
        const std::string nonce = s.newToken("nonce");
        s.walletNonces_[nonce] = address;
        return success(json::object{
            {"message", "Login nonce: " + nonce}, {"nonce", nonce}, {"timestamp", "0"}, {"nonceStr", nonce}});
    }

    static Reply walletLogin(Self& s, const Request& r) {
        const std::string address = r.textParam("walletAddress");
        const std::string nonce = r.textParam("nonce");
        std::lock_guard lock(s.mutex_);
        if (!s.captchaPasses(r)) return failure(std::string(Self::kCaptchaFailed), "Captcha check failed");
        // A nonce signs one login of the wallet it was issued to.
        auto issued = s.walletNonces_.find(nonce);
        if (issued == s.walletNonces_.end() || issued->second != address ||
            r.textParam("signature") != Self::standInSignature(address, "Login nonce: " + nonce))
            return failure(std::string(Self::kBadSignature), "Wallet signature check failed");
        s.walletNonces_.erase(issued);
        auto wallet = s.wallets_.find(address);
        if (wallet == s.wallets_.end())
            return success(json::object{{"isBind", 0}, {"token", ""}, {"type", "0"}, {"code", s.newToken("bind")}});
        const std::string token = s.newToken("wallet");
        s.walletSteps_[token] = wallet->second;
        return success(json::object{{"isBind", 1}, {"token", token}, {"type", wallet->second.type}, {"code", ""}});
    }

    static Reply walletConfirm(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        auto step = s.walletSteps_.find(r.textParam("token"));
        if (step == s.walletSteps_.end()) return failure(std::string(Self::kStepExpired), "Please log in again");
        const Self::Account* a = s.find(step->second.account);
        if (!a) return failure(std::string(Self::kStepExpired), "Please log in again");
        const std::string& type = step->second.type;
        const std::string code = r.textParam("authCode");
        bool ok = type == "0" || type.empty();
        if (type == "1") ok = a->googleAuth && code == Self::kGoogleCode;
        if (type == "2" || type == "3") ok = s.takeCode(type == "2" ? a->mobile : a->email, code);
        if (!ok) return failure(std::string(Self::kWrongCode), "Verification code error");
        const std::string key = step->second.account;
        s.walletSteps_.erase(step);
        const std::string token = s.startSession(key);
        const std::string quick = s.newToken("quick");
        s.quickTokens_[quick] = key;
        return success(json::object{{"token", token}, {"quicktoken", quick}});
    }

    static Reply qrInfo(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        if (!s.accountOfSession(r.header("exchange-token"))) return failure("10002", "login expired");
        auto it = s.qrLogins_.find(r.textParam("qrcodeId"));
        if (it == s.qrLogins_.end() || it->second) return failure("200002", "This code has expired");
        return success(json::object{{"ipAddress", "127.0.0.1"}, {"equipment", "Desktop browser"}});
    }

    static Reply qrConfirm(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        if (!s.accountOfSession(r.header("exchange-token"))) return failure("10002", "login expired");
        auto it = s.qrLogins_.find(r.textParam("qrcodeId"));
        if (it == s.qrLogins_.end() || it->second) return failure("200002", "This code has expired");
        it->second = true;
        return success();
    }

    // The demo account's verified identity, unmasked as some servers send it.
    static Reply identityInfo(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        auto key = s.accountOfSession(r.header("exchange-token"));
        const bool demo = !key || *key == Self::kDemoEmail;
        return success(json::object{{"userName", demo ? std::string(Self::kDemoRealName) : std::string()},
                                    {"idNumber", demo ? std::string(Self::kDemoIdNumber) : std::string()}});
    }

    static Reply userInfo(Self& s, const Request& r) {
        std::lock_guard lock(s.mutex_);
        // A token set through the API's control path (not a login) is the demo user's.
        auto key = s.accountOfSession(r.header("exchange-token"));
        const Self::Account* a = s.find(key ? *key : std::string(Self::kDemoEmail));
        if (!a) return failure("10002", "login expired");
        return success(s.profile(*a));
    }
};

std::shared_ptr<AccountEndpoints> AccountEndpoints::install(Server& server, ApiEndpoints& api, Options options) {
    auto self = std::make_shared<AccountEndpoints>();
    self->options_ = std::move(options);
    self->random_.seed(self->options_.seed);
    self->api_ = &api;
    {
        Account demo;
        demo.email = std::string(kDemoEmail);
        demo.password = std::string(kDemoPassword);
        demo.uid = "10001";
        self->accounts_[demo.email] = demo;
        Account payee = demo;
        payee.email = std::string(kPayeeEmail);
        payee.uid = "10002";
        self->accounts_[payee.email] = payee;
    }
    std::weak_ptr<AccountEndpoints> weak = self;
    // Every logged-in account passes the API's login check, not only the last one.
    api.setSessionCheck([weak](const std::string& token) {
        auto accounts = weak.lock();
        return accounts && accounts->accountOfToken(token).has_value();
    });
    const auto route = [&](std::string path, Reply (*handler)(AccountEndpoints&, const Request&),
                           bool needsLogin = false) {
        api.add(
            server, std::move(path),
            [weak, handler](const Request& r) {
                auto s = weak.lock();
                return s ? handler(*s, r) : failure("500", "server stopping", 500);
            },
            needsLogin);
    };
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& r) {
        auto s = weak.lock();
        if (!s || !r.params.is_object()) return failure("400", "bad request", 400);
        return AccountRoutes::control(*s, r);
    });
    server.registerEndpoint(std::string(kCaptchaPath), [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return failure("500", "server stopping", 500);
        std::string token;
        {
            std::lock_guard lock(s->mutex_);
            token = s->newToken("slide");
            s->captchaTokens_[token] = true;
        }
        Reply page;
        page.contentType = "text/html";
        page.body = "<html><head><title>Slide to verify</title></head><body data-token=\"" + token +
                    "\"><div id=\"slider\"></div></body></html>";
        return page;
    });
    server.registerEndpoint(std::string(kOutsideCaptchaPath), [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return failure("500", "server stopping", 500);
        std::string challenge;
        {
            std::lock_guard lock(s->mutex_);
            challenge = s->newToken("challenge");
            s->challenges_[challenge] = true;
        }
        return success(json::object{
            {"captcha",
             json::object{{"challenge", challenge}, {"gt", "sim-gt"}, {"success", 1}, {"new_captcha", true}}}});
    });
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
    route("cms/info", [](AccountEndpoints&, const Request& r) {
        if (r.textParam("fileName") != "agreement") return failure("100", "no such document");
        // A script and a link, as a served document may hold; the page shows neither as live.
        return success(
            json::object{{"content",
                          "<html><head><title>User agreement</title><script>window.bridge && bridge.call('token')"
                          "</script></head><body><h1>User agreement</h1><p>Trading carries risk.</p>"
                          "<a href=\"https://elsewhere.example/\">More</a></body></html>"}});
    });
    route("web3/wallet/getNonce", &AccountRoutes::walletNonce);
    route("web3/wallet/login", &AccountRoutes::walletLogin);
    route("web3/wallet/confirm_login", &AccountRoutes::walletConfirm);
    route("get_ip_by_qrcode", &AccountRoutes::qrInfo, true);
    route("confirm_pc_login", &AccountRoutes::qrConfirm, true);
    route("common/user_info", &AccountRoutes::userInfo, true);
    route("security/get_identity_auth_info", &AccountRoutes::identityInfo, true);
    route(
        "lever/finance/symbol/balance",
        [](AccountEndpoints&, const Request&) {
            return success(json::object{{"symbol", "btcusdt"},
                                        {"baseTotalBalance", "0.05"},
                                        {"quoteTotalBalance", "2000"},
                                        {"totalBalance", "5000"}});
        },
        true);
    return self;
}

std::function<std::string(const Request&)> accountOfSession(const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<AccountEndpoints> weak = accounts;
    return [weak](const Request& request) {
        std::string token = request.header("exchange-token");
        auto known = weak.lock();
        if (auto account = known ? known->accountOfToken(token) : std::nullopt) return *account;
        return token;
    };
}

std::optional<std::string> AccountEndpoints::accountOfToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return accountOfSession(token);
}

std::string AccountEndpoints::lastCode(const std::string& account) const {
    std::lock_guard lock(mutex_);
    auto it = codes_.find(account);
    return it == codes_.end() ? std::string() : it->second;
}

std::string AccountEndpoints::openQrLogin() {
    std::lock_guard lock(mutex_);
    const std::string id = newToken("qr");
    qrLogins_[id] = false;
    return id;
}

bool AccountEndpoints::qrConfirmed(const std::string& qrcodeId) const {
    std::lock_guard lock(mutex_);
    auto it = qrLogins_.find(qrcodeId);
    return it != qrLogins_.end() && it->second;
}

void AccountEndpoints::setQuickRefusal(std::string code) {
    std::lock_guard lock(mutex_);
    quickRefusal_ = std::move(code);
}

void AccountEndpoints::setGoogleAuth(const std::string& account, bool on) {
    std::lock_guard lock(mutex_);
    if (auto* a = find(account)) a->googleAuth = on;
}

bool AccountEndpoints::hasAccount(const std::string& account) const {
    std::lock_guard lock(mutex_);
    return find(account) != nullptr;
}

void AccountEndpoints::bindWallet(const std::string& address, const std::string& account, const std::string& type) {
    std::lock_guard lock(mutex_);
    wallets_[address] = Wallet{account, type};
}

namespace {

std::string simSha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

}  // namespace

std::string AccountEndpoints::standInSignature(const std::string& address, const std::string& message) {
    return simSha256Hex(address + "\n" + message);
}

std::string AccountEndpoints::standInValidate(const std::string& challenge) {
    return simSha256Hex("validate:" + challenge);
}

const AccountEndpoints::Account* AccountEndpoints::accountOfStep(const std::string& token) const {
    std::string account;
    if (auto it = loginSteps_.find(token); it != loginSteps_.end()) account = it->second.account;
    if (auto it = resetSteps_.find(token); it != resetSteps_.end()) account = it->second.account;
    if (auto it = walletSteps_.find(token); it != walletSteps_.end()) account = it->second.account;
    return account.empty() ? nullptr : find(account);
}

bool AccountEndpoints::takeCode(const std::string& target, const std::string& code) {
    auto it = codes_.find(target);
    if (target.empty() || it == codes_.end() || it->second != code) return false;
    codes_.erase(it);
    return true;
}

std::string AccountEndpoints::newCode(const std::string& account, const std::string& why) {
    const std::string code = std::to_string(100000 + random_() % 900000);
    codes_[account] = code;
    if (options_.console) options_.console("code for " + why + " of " + account + ": " + code);
    return code;
}

std::string AccountEndpoints::newToken(std::string_view prefix) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Tokens stand for sessions: never guessable, and never one of an earlier run.
    std::string token(prefix);
    token += '-';
    for (int word = 0; word < 3; ++word) {
        std::uint32_t bits = tokenSource_();
        for (int i = 0; i < 8; ++i, bits >>= 4) token += kHex[bits & 0xF];
    }
    return token;
}

AccountEndpoints::Account* AccountEndpoints::find(const std::string& key) {
    auto it = accounts_.find(key);
    return it == accounts_.end() ? nullptr : &it->second;
}

const AccountEndpoints::Account* AccountEndpoints::find(const std::string& key) const {
    auto it = accounts_.find(key);
    return it == accounts_.end() ? nullptr : &it->second;
}

boost::json::value AccountEndpoints::profile(const Account& a) const {
    return json::object{{"id", std::stoll(a.uid)},
                        {"nickName", "trader" + a.uid},
                        {"email", a.email.empty() ? std::string() : masked(a.email)},
                        {"mobileNumber", a.mobile.empty() ? std::string() : masked(a.mobile)},
                        {"countryCode", a.country},
                        {"isOpenMobileCheck", a.mobile.empty() ? "0" : "1"},
                        {"googleStatus", a.googleAuth ? "1" : "0"},
                        {"authLevel", "1"},
                        {"userAccount", masked(a.email.empty() ? a.mobile : a.email)}};
}

std::optional<std::string> AccountEndpoints::accountOfSession(const std::string& token) const {
    auto it = sessions_.find(token);
    if (it == sessions_.end()) return std::nullopt;
    return it->second;
}

bool AccountEndpoints::captchaPasses(const Request& request) {
    const std::string choice = request.textParam("verificationType");
    if (choice == "2") {
        const std::string challenge = request.textParam("geetest_challenge");
        const std::string validate = standInValidate(challenge);
        auto it = challenges_.find(challenge);
        if (it == challenges_.end() || !it->second || request.textParam("geetest_validate") != validate ||
            request.textParam("geetest_seccode") != validate + "|jordan")
            return false;
        it->second = false;
        return true;
    }
    if (choice != "1") return true;
    auto it = captchaTokens_.find(request.textParam("token"));
    if (it == captchaTokens_.end() || !it->second || request.textParam("sig").empty() ||
        request.textParam("csessionid").empty())
        return false;
    it->second = false;  // a passed slide guards one request
    return true;
}

std::string AccountEndpoints::startSession(const std::string& key) {
    const std::string token = newToken("session");
    sessions_[token] = key;
    if (api_) api_->setValidToken(token);
    return token;
}

}  // namespace ExchangeSim
