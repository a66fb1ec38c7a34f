#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>

namespace ExchangeSim {

// The exchange's accounts and their rules: registration by e-mail or phone
// with codes, login in two steps, quick login, the three-step password reset,
// wallet login, web login by QR and the sessions they open. Codes it "sends"
// go to the console only. Every operation answers its result or the refusal
// the client reads, with the same code and message the exchange sends.
class Accounts {
public:
    // The demo account every simulator starts with.
    static constexpr std::string_view kDemoEmail = "demo@trovane.example";
    static constexpr std::string_view kDemoPassword = "Demo2026pass";
    // A second account, to receive the demo account's internal transfers.
    static constexpr std::string_view kPayeeEmail = "payee@trovane.example";
    static constexpr std::string_view kGoogleCode = "246810";
    static constexpr std::string_view kDemoRealName = "Dana Demo";
    static constexpr std::string_view kDemoIdNumber = "D48213579";

    // Refusal codes, as the client reads them.
    static constexpr std::string_view kMissing = "10001";
    static constexpr std::string_view kLoginExpired = "10002";
    static constexpr std::string_view kWrongAccount = "10011";
    static constexpr std::string_view kAlreadyRegistered = "10013";
    static constexpr std::string_view kWrongPassword = "10019";
    static constexpr std::string_view kWrongCode = "10005";
    static constexpr std::string_view kStepExpired = "10021";
    static constexpr std::string_view kQuickRefused = "108001";
    static constexpr std::string_view kCaptchaFailed = "10031";
    static constexpr std::string_view kBadSignature = "10041";
    // A login code shown and then used or left too long: the login screen's own case.
    static constexpr std::string_view kQrExpired = "200002";
    // A scanned text the exchange never issued as a login code, said as any refusal is.
    static constexpr std::string_view kQrUnknown = "10003";

    struct Refusal {
        std::string code;
        std::string msg;
    };
    template <class T>
    using Outcome = std::variant<T, Refusal>;
    struct Done {};

    // What a guarded step carries of a passed captcha: "verificationType"
    // "1" the slide page's token, "2" the outside service's solved challenge,
    // anything else none.
    struct CaptchaProof {
        std::string type;
        std::string token;
        std::string sig;
        std::string sessionId;
        std::string challenge;
        std::string validate;
        std::string seccode;
    };
    // An opened session and the quick-login token that reopens it.
    struct Session {
        std::string token;
        std::string quickToken;
    };
    // A first step waiting for its second: its token and whether an
    // authenticator code is asked.
    struct Step {
        std::string token;
        bool googleAuth = false;
    };
    struct WalletLogin {
        bool bound = false;
        std::string token;     // the step token of a bound wallet
        std::string type;      // the second factor a bound wallet's login asks for
        std::string bindCode;  // an unbound wallet's code to bind it with
    };
    struct Profile {
        std::string uid;
        std::string email;
        std::string mobile;
        std::string country;
        bool googleAuth = false;
        std::string nickName;                      // empty until the user sets one
        std::map<std::string, std::string> extra;  // fields other areas keep, as JSON texts
    };
    struct Identity {
        std::string name;
        std::string idNumber;
    };
    enum class QrState { unknown, open, confirmed };

    struct Options {
        // Printed codes go here; null keeps them quiet.
        std::function<void(const std::string&)> console;
        // Told of every session opened, under the accounts' lock.
        std::function<void(const std::string&)> sessionOpened;
        // Told of every session ended, under the accounts' lock.
        std::function<void(const std::string&)> sessionEnded;
        std::uint64_t seed = 7;
    };

    Accounts();
    explicit Accounts(Options options);

    // What the platform's stand-in captcha service answers for a challenge:
    // the SHA-256 (hex) of "validate:" and the challenge.
    static std::string standInValidate(const std::string& challenge);

    // Registration: the account and its dialling code (empty for e-mail), the
    // code sent to it, then the password twice.
    // A wallet's bind code links that wallet to the account once it is made.
    Outcome<Done> beginRegistration(const std::string& key, const std::string& country, const CaptchaProof& captcha,
                                    const std::string& walletBindCode = "");
    Outcome<Done> sendRegistrationCode(const std::string& target);
    Outcome<Done> checkRegistrationCode(const std::string& key, const std::string& code);
    Outcome<Session> completeRegistration(const std::string& key, const std::string& password,
                                          const std::string& repeated);

    // A code by SMS or e-mail for the account of a login, reset or wallet
    // step; without a step token for the signed-in user's own action.
    Outcome<Done> sendStepCode(const std::string& stepToken, const std::string& sessionToken, const std::string& email,
                               bool bySms, bool login);

    // Login: the password (and the dialling code of a phone account), then
    // the second factor ("1" authenticator, "2" SMS, else e-mail). The first
    // step's token becomes the session; the answer carries an unused one.
    Outcome<Step> startLogin(const std::string& key, const std::string& country, const std::string& password,
                             const CaptchaProof& captcha);
    Outcome<Session> confirmLogin(const std::string& stepToken, const std::string& checkType, const std::string& code);
    Outcome<Session> quickLogin(const std::string& quickToken);

    // Password reset: the account, its code (and authenticator code), the new password.
    Outcome<Step> startReset(const std::string& key, const CaptchaProof& captcha);
    Outcome<Done> checkResetCode(const std::string& stepToken, bool byMail, const std::string& code,
                                 const std::string& googleCode);
    Outcome<Done> finishReset(const std::string& stepToken, const std::string& password);

    // Wallet login once the wallet area checked the signed nonce: the
    // account the wallet is bound to (none: not bound) and the second factor
    // its login asks for; then that factor.
    Outcome<WalletLogin> walletLogin(const std::optional<std::string>& account, const std::string& type,
                                     const CaptchaProof& captcha);
    Outcome<Session> confirmWalletLogin(const std::string& stepToken, const std::string& code);
    // Who links a wallet's bind code to the account that just logged in with
    // it (the wallet area); then the link itself, after a confirmed login.
    void setWalletLinker(std::function<void(const std::string& account, const std::string& bindCode)> linker);
    void linkWallet(const std::string& sessionToken, const std::string& bindCode);
    // A new account that only a wallet signs in to, and its session.
    Outcome<Session> registerWalletAccount();
    // The second factor the account's wallet login asks for while its
    // protection is on ("0" while off), and the one a change of its wallets
    // asks for: "1" authenticator, "2" SMS, "3" e-mail, "0" none.
    std::string walletLoginFactorOf(const std::string& account) const;
    std::string securityFactorOf(const std::string& account) const;
    // Whether `code` answers that factor; a matching code is used up.
    bool factorPasses(const std::string& account, const std::string& type, const std::string& code);
    // The codes one action carries, each against its own channel: the SMS
    // code against the last one sent to the bound phone, the e-mail code
    // against the e-mail's, the authenticator's against the bound key. True
    // when at least one is given and every one given is right.
    bool codesPass(const std::string& account, const std::string& sms, const std::string& email,
                   const std::string& google);

    // Web login by QR, seen and confirmed from a signed-in phone.
    std::string openQrLogin();
    QrState qrState(const std::string& qrcodeId) const;
    bool qrConfirmed(const std::string& qrcodeId) const;
    Outcome<Done> checkQrLogin(const std::string& sessionToken, const std::string& qrcodeId) const;
    Outcome<Done> confirmQrLogin(const std::string& sessionToken, const std::string& qrcodeId);

    // The signed-in user's profile; a token no login opened is the demo user's.
    Outcome<Profile> profile(const std::string& sessionToken) const;
    // A nickname of 1 to 10 characters for the signed-in user; "admin" is taken.
    Outcome<Done> setNickname(const std::string& sessionToken, const std::string& nickName);
    // Ends the session; a token that is no session changes nothing.
    void endSession(const std::string& sessionToken);
    // The demo account's verified identity; other accounts have none.
    Identity identity(const std::string& sessionToken) const;

    // Tokens a captcha page or the outside captcha hands out, each good once.
    std::string issueCaptchaToken();
    std::string issueChallenge();

    // The last code sent to an account ("" when none).
    std::string lastCode(const std::string& account) const;
    void setQuickRefusal(std::string code);
    void setGoogleAuth(const std::string& account, bool on);
    bool hasAccount(const std::string& account) const;
    // The account (e-mail address or phone number) whose open session the token is.
    std::optional<std::string> accountOfToken(const std::string& token) const;

    // --- What the security area changes of an account (by its key) ---
    Outcome<Profile> profileOf(const std::string& account) const;
    // Sends a fresh code to a phone number or e-mail address, for `why`.
    void sendCode(const std::string& target, const std::string& why);
    // Whether `code` is the last one sent to `target`; a matching code is used up.
    bool takeCodeOf(const std::string& target, const std::string& code);
    // Whether `code` is the one sent to `target`, leaving it unspent.
    bool codeIsOf(const std::string& target, const std::string& code) const;
    // The account's authenticator: with a bound key the code of the current
    // (or the previous) 30-second step, without one the fixed demo code.
    bool googleCodePasses(const std::string& account, const std::string& code) const;
    static std::string googleCodeOfKey(const std::string& key);
    // A base32 key's code of `digits` digits at a Unix time, as RFC 6238
    // counts it (30-second steps from 0); empty for a key that is no base32.
    static std::string authenticatorCodeAt(const std::string& key, std::int64_t unixSeconds, int digits = 6);
    static bool keyCodePasses(const std::string& key, const std::string& code);
    std::string googleCodeOf(const std::string& account) const;
    // Binds an authenticator key (on) or drops it (off).
    void setGoogleKey(const std::string& account, const std::string& key, bool on);
    // A phone number or e-mail address no other account holds.
    Outcome<Done> setMobile(const std::string& account, const std::string& country, const std::string& mobile);
    Outcome<Done> setEmail(const std::string& account, const std::string& email);
    // The account's nickname, under the rules a signed-in user's is set by.
    Outcome<Done> setNicknameOf(const std::string& account, const std::string& nickName);
    bool passwordIs(const std::string& account, const std::string& password) const;
    // A new login password; the account's sessions and quick logins end.
    Outcome<Done> changePassword(const std::string& account, const std::string& password);
    static bool passwordAcceptable(const std::string& password);

    // What the security area asks of an account (its key: e-mail address or phone number).
    std::optional<std::string> accountOfQuickToken(const std::string& quickToken) const;
    std::string uidOf(const std::string& account) const;
    bool passwordMatches(const std::string& account, const std::string& password) const;
    // Whether the codes of the account's second factors are right: the
    // texted one where it has a phone, the mailed one where it has an e-mail
    // address and `withMail` asks for it, the authenticator's where it is on.
    // Matching codes are used up.
    bool secondFactorsPass(const std::string& account, const std::string& smsCode, const std::string& mailCode,
                           const std::string& googleCode, bool withMail);
    void revokeQuickToken(const std::string& quickToken);
    // Closes the account for good: its sessions and quick tokens end and it can log in no more.
    void closeAccount(const std::string& account);
    // A field the profile reply carries besides its own (set by other areas),
    // as the JSON text of its value.
    void setProfileField(const std::string& account, const std::string& key, const std::string& jsonValue);

private:
    struct Account {
        std::string email;
        std::string mobile;
        std::string country;  // dialling code of a phone account
        std::string password;
        std::string uid;
        bool googleAuth = false;
        std::string nickName;
        std::map<std::string, std::string> extra;
        std::string googleKey;  // empty: the fixed demo code
    };
    struct Pending {  // a registration between its first step and its password
        std::string country;
        bool codeChecked = false;
        std::string walletBindCode;
    };
    struct ResetStep {
        std::string account;
        bool codeChecked = false;
    };
    struct BoundWallet {
        std::string account;
        std::string type;  // the second factor its login asks for
    };

    std::string newCode(const std::string& account, const std::string& why);
    static bool googlePasses(const Account& a, const std::string& code);
    std::string newToken(std::string_view prefix);
    Account* find(const std::string& key);
    const Account* find(const std::string& key) const;
    std::optional<std::string> sessionAccount(const std::string& token) const;
    // The account a pending login, reset or wallet login step belongs to.
    const Account* accountOfStep(const std::string& token) const;
    // Whether `code` is the last one sent to `target`; a matching code is used up.
    bool takeCode(const std::string& target, const std::string& code);
    // A guarded step asking for a captcha must carry an unused result of it.
    bool captchaPasses(const CaptchaProof& captcha);
    std::string startSession(const std::string& key);
    std::string newQuickToken(const std::string& key);

    Options options_;
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::random_device tokenSource_;
    std::map<std::string, Account> accounts_;  // by e-mail address or phone number
    std::map<std::string, Pending> pending_;
    std::map<std::string, std::string> codes_;       // last code by account
    std::map<std::string, std::string> loginSteps_;  // step token -> account
    std::map<std::string, ResetStep> resetSteps_;
    std::map<std::string, BoundWallet> walletSteps_;  // step token -> account and factor
    std::function<void(const std::string&, const std::string&)> walletLinker_;
    std::map<std::string, std::string> sessions_;     // token -> account
    std::map<std::string, std::string> quickTokens_;  // quick token -> account
    std::map<std::string, bool> qrLogins_;            // id -> confirmed
    std::string quickRefusal_;
    std::map<std::string, bool> captchaTokens_;  // issued by the page -> not yet used
    std::map<std::string, bool> challenges_;     // issued to the outside captcha -> not yet used
    int nextUid_ = 20001;
};

}  // namespace ExchangeSim
