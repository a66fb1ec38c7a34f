#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/account/Accounts.hpp"

namespace ExchangeSim {

class Server;
class ApiEndpoints;

// The accounts' routes: registration, login, quick login, password reset,
// wallet and QR login, the captcha pages, the profile and the control path,
// each reading its parameters, asking the accounts (`Accounts`) and writing
// the reply.
class AccountEndpoints : public std::enable_shared_from_this<AccountEndpoints> {
public:
    // POST {"action": "code", "account": A} answers {"code": C} with the last
    // code sent to A (e-mail address or phone number), "" when none;
    // {"action": "qr"} opens a web-login request and answers its "qrcodeId";
    // {"action": "qrState", "qrcodeId": Q} answers {"state": "open"|"confirmed"|"unknown"};
    // {"action": "quickRefuse", "code": C} refuses every later quick login with C ("" ends it);
    // {"action": "googleAuth", "account": A, "on": "1"|"0"} asks A's login for an authenticator code;
    static constexpr std::string_view kControlPath = "/__control/account";

    // The demo accounts and the codes the client reads, as the model has them.
    static constexpr std::string_view kDemoEmail = Accounts::kDemoEmail;
    static constexpr std::string_view kDemoPassword = Accounts::kDemoPassword;
    static constexpr std::string_view kPayeeEmail = Accounts::kPayeeEmail;
    static constexpr std::string_view kGoogleCode = Accounts::kGoogleCode;
    static constexpr std::string_view kDemoRealName = Accounts::kDemoRealName;
    static constexpr std::string_view kDemoIdNumber = Accounts::kDemoIdNumber;
    static constexpr std::string_view kWrongAccount = Accounts::kWrongAccount;
    static constexpr std::string_view kAlreadyRegistered = Accounts::kAlreadyRegistered;
    static constexpr std::string_view kWrongPassword = Accounts::kWrongPassword;
    static constexpr std::string_view kWrongCode = Accounts::kWrongCode;
    static constexpr std::string_view kStepExpired = Accounts::kStepExpired;
    static constexpr std::string_view kQuickRefused = Accounts::kQuickRefused;
    static constexpr std::string_view kCaptchaFailed = Accounts::kCaptchaFailed;
    static constexpr std::string_view kBadSignature = Accounts::kBadSignature;
    // The slide captcha page; each load carries a fresh token the page would post back.
    static constexpr std::string_view kCaptchaPath = "/captcha/nc";
    // The outside captcha's register step: a fresh challenge per run.
    static constexpr std::string_view kOutsideCaptchaPath = "/common/tartCaptcha";
    static std::string standInValidate(const std::string& challenge) { return Accounts::standInValidate(challenge); }

    struct Options {
        // Printed codes go here; null keeps them quiet (in-process tests).
        std::function<void(const std::string&)> console;
        std::uint64_t seed = 7;
    };

    static std::shared_ptr<AccountEndpoints> install(Server& server, ApiEndpoints& api, Options options);

    // The accounts' state and rules; the routes only read and answer.
    Accounts& model() { return *model_; }
    std::shared_ptr<Accounts> sharedModel() const { return model_; }
    // The code paths' answer for registration, login and reset steps, for
    // an area that takes the signed-in user's own codes.
    Reply sendCode(const Request& request, bool bySms);
    // The profile as "common/user_info" answers it.
    static boost::json::object profileJson(const Accounts::Profile& profile);

    // The last code sent to an account ("" when none).
    std::string lastCode(const std::string& account) const;
    // A new web-login request, as a computer's login page would show it.
    std::string openQrLogin();
    bool qrConfirmed(const std::string& qrcodeId) const;
    void setQuickRefusal(std::string code);
    void setGoogleAuth(const std::string& account, bool on);
    bool hasAccount(const std::string& account) const;
    // The account (e-mail address or phone number) whose open session the token is.
    std::optional<std::string> accountOfToken(const std::string& token) const;

private:
    std::shared_ptr<Accounts> model_;
};

// Which account a request acts for: the one whose login session its token
// is; a token no login opened stays an account of its own.
std::function<std::string(const Request&)> accountOfSession(const std::shared_ptr<AccountEndpoints>& accounts);

}  // namespace ExchangeSim
