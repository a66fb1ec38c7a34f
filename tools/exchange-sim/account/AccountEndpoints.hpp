#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

#include "exchange-sim/HttpRouter.hpp"

namespace ExchangeSim {

class Server;
class ApiEndpoints;

// The exchange's accounts: registration by e-mail or phone with codes, login
// in two steps, quick login, the three-step password reset, web login by QR
// and the user's profile and balances. Codes it "sends" are printed on the
// console and readable through the control path; nothing else leaves it.
class AccountEndpoints : public std::enable_shared_from_this<AccountEndpoints> {
public:
    // POST {"action": "code", "account": A} answers {"code": C} with the last
    // code sent to A (e-mail address or phone number), "" when none;
    // {"action": "qr"} opens a web-login request and answers its "qrcodeId";
    // {"action": "qrState", "qrcodeId": Q} answers {"state": "open"|"confirmed"|"unknown"};
    // {"action": "quickRefuse", "code": C} refuses every later quick login with C ("" ends it);
    // {"action": "googleAuth", "account": A, "on": "1"|"0"} asks A's login for an authenticator code;
    // {"action": "wallet", "address": W, "account": A, "type": T} binds wallet W to A, whose
    // wallet login then asks for the second factor T ("0" none, "1" authenticator, "2" SMS, "3" e-mail).
    static constexpr std::string_view kControlPath = "/__control/account";

    // The demo account every simulator starts with.
    static constexpr std::string_view kDemoEmail = "demo@trovane.example";
    static constexpr std::string_view kDemoPassword = "Demo2026pass";
    // A second account, to receive the demo account's internal transfers.
    static constexpr std::string_view kPayeeEmail = "payee@trovane.example";
    static constexpr std::string_view kGoogleCode = "246810";
    static constexpr std::string_view kDemoRealName = "Dana Demo";
    static constexpr std::string_view kDemoIdNumber = "D48213579";

    // Reply codes, as the client reads them.
    static constexpr std::string_view kWrongAccount = "10011";
    static constexpr std::string_view kAlreadyRegistered = "10013";
    static constexpr std::string_view kWrongPassword = "10019";
    static constexpr std::string_view kWrongCode = "10005";
    static constexpr std::string_view kStepExpired = "10021";
    static constexpr std::string_view kQuickRefused = "108001";
    static constexpr std::string_view kCaptchaFailed = "10031";
    // The slide captcha page; each load carries a fresh token the page would post back.
    static constexpr std::string_view kCaptchaPath = "/captcha/nc";
    static constexpr std::string_view kBadSignature = "10041";
    // The outside captcha's register step: a fresh challenge per run.
    static constexpr std::string_view kOutsideCaptchaPath = "/common/tartCaptcha";
    // What the platform's stand-in captcha service answers for a challenge:
    // the SHA-256 (hex) of "validate:" and the challenge.
    static std::string standInValidate(const std::string& challenge);

    // What the platform's stand-in wallet app signs with: the SHA-256 (hex)
    // of the address, a line break and the text.
    static std::string standInSignature(const std::string& address, const std::string& message);

    struct Options {
        // Printed codes go here; null keeps them quiet (in-process tests).
        std::function<void(const std::string&)> console;
        std::uint64_t seed = 7;
    };

    static std::shared_ptr<AccountEndpoints> install(Server& server, ApiEndpoints& api, Options options);

    // The last code sent to an account ("" when none).
    std::string lastCode(const std::string& account) const;
    // A new web-login request, as a computer's login page would show it.
    std::string openQrLogin();
    bool qrConfirmed(const std::string& qrcodeId) const;
    void setQuickRefusal(std::string code);
    void setGoogleAuth(const std::string& account, bool on);
    bool hasAccount(const std::string& account) const;
    void bindWallet(const std::string& address, const std::string& account, const std::string& type);
    // The account (e-mail address or phone number) whose open session the token is.
    std::optional<std::string> accountOfToken(const std::string& token) const;

private:
    struct Account {
        std::string email;
        std::string mobile;
        std::string country;  // dialling code of a phone account
        std::string password;
        std::string uid;
        bool googleAuth = false;
    };
    struct Pending {  // a registration between its first step and its password
        std::string country;
        bool codeChecked = false;
    };
    struct LoginStep {  // a first login step waiting for its code
        std::string account;
    };
    struct ResetStep {
        std::string account;
        bool codeChecked = false;
    };
    struct Wallet {  // a wallet bound to an account
        std::string account;
        std::string type;  // the second factor its login asks for
    };

    std::string newCode(const std::string& account, const std::string& why);
    std::string newToken(std::string_view prefix);
    Account* find(const std::string& key);
    const Account* find(const std::string& key) const;
    boost::json::value profile(const Account& account) const;
    std::optional<std::string> accountOfSession(const std::string& token) const;
    // The account a pending login, reset or wallet login step belongs to.
    const Account* accountOfStep(const std::string& token) const;
    // Whether `code` is the last one sent to `target`; a matching code is used up.
    bool takeCode(const std::string& target, const std::string& code);
    // A guarded step asking for a captcha must carry an unused result of it:
    // the slide page's token, or the outside service's solved challenge.
    bool captchaPasses(const Request& request);
    std::string startSession(const std::string& key);

    friend struct AccountRoutes;

    Options options_;
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::random_device tokenSource_;
    ApiEndpoints* api_ = nullptr;
    std::map<std::string, Account> accounts_;  // by e-mail address or phone number
    std::map<std::string, Pending> pending_;
    std::map<std::string, std::string> codes_;  // last code by account
    std::map<std::string, LoginStep> loginSteps_;
    std::map<std::string, ResetStep> resetSteps_;
    std::map<std::string, Wallet> wallets_;            // by address
    std::map<std::string, std::string> walletNonces_;  // unused nonce -> address
    std::map<std::string, Wallet> walletSteps_;        // step token -> account and factor
    std::map<std::string, std::string> sessions_;      // token -> account
    std::map<std::string, std::string> quickTokens_;   // quick token -> account
    std::map<std::string, bool> qrLogins_;             // id -> confirmed
    std::string quickRefusal_;
    std::map<std::string, bool> captchaTokens_;  // issued by the page -> not yet used
    std::map<std::string, bool> challenges_;     // issued to the outside captcha -> not yet used
    int nextUid_ = 20001;
};

// Which account a request acts for: the one whose login session its token
// is; a token no login opened stays an account of its own.
std::function<std::string(const Request&)> accountOfSession(const std::shared_ptr<AccountEndpoints>& accounts);

}  // namespace ExchangeSim
