/*
 * Holds the state and rules of the simulated accounts: registration, login, password reset, wallet
 * and QR login, sessions, captchas and one-time codes. Each flow runs in steps: a first call
 * checks its input and stores a pending entry or step token, a code is sent and compared, and a
 * last call consumes the entry and opens a session or changes the account. Public methods that
 * touch this state lock mutex_, while helpers such as find(), takeCode() and startSession() expect
 * it to be held already. Expected failures come back as Refusal values with a code and a message.
 * The session and console callbacks run under the lock.
 */
#include "exchange-sim/account/Accounts.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>

#include "exchange-sim/core/Clock.hpp"

namespace ExchangeSim {

namespace {

bool accountLooksLikeEmail(const std::string& text) {
    const auto at = text.find('@');
    return at != std::string::npos && at > 0 && text.find('.', at) != std::string::npos;
}

// What a password must be, as the client's rule says: 8 to 20 characters
// with a digit and a letter.
bool accountPasswordAcceptable(const std::string& text) {
    if (text.size() < 8 || text.size() > 20) return false;
    bool digit = false;
    bool letter = false;
    // Setting bit 0x20 folds upper case onto lower case, so one range test covers both. Other
    // characters are allowed but satisfy neither condition, and the length is counted in bytes.
    for (unsigned char c : text) {
        digit = digit || (c >= '0' && c <= '9');
        letter = letter || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    }
    return digit && letter;
}

std::string accountSha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // The high half of each byte comes first, so 0xAB gives "ab" and the 32 bytes of SHA-256 give
    // 64 characters.
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

Accounts::Refusal accountRefusal(std::string_view code, std::string msg) {
    return {std::string(code), std::move(msg)};
}

}  // namespace

Accounts::Accounts() : Accounts(Options{}) {}

Accounts::Accounts(Options options) : options_(std::move(options)) {
    // The seed fixes the sequence of one-time codes, so runs with the same seed and the same calls
    // send the same codes. Tokens are drawn from another source.
    random_.seed(options_.seed);
    Account demo;
    demo.email = std::string(kDemoEmail);
    demo.password = std::string(kDemoPassword);
    demo.uid = "10001";
    accounts_[demo.email] = demo;
    // Copied from the demo account, so both share one password; only the address and the uid
    // differ.
    Account payee = demo;
    payee.email = std::string(kPayeeEmail);
    payee.uid = "10002";
    accounts_[payee.email] = payee;
}

// Derives the answer expected for a challenge. It is a pure function of its input, so a client can
// compute the same value that captchaPasses() compares with.
std::string Accounts::standInValidate(const std::string& challenge) {
    return accountSha256Hex("validate:" + challenge);
}

// First step of a registration. The captcha is tested before the account, so a refusal further
// down has already used it up and the next try needs a new one.
Accounts::Outcome<Accounts::Done> Accounts::beginRegistration(const std::string& key, const std::string& country,
                                                              const CaptchaProof& captcha,
                                                              const std::string& walletBindCode) {
    if (key.empty()) return accountRefusal(kMissing, "Account required");
    std::lock_guard lock(mutex_);
    if (!captchaPasses(captcha)) return accountRefusal(kCaptchaFailed, "Captcha check failed");
    // An empty country means e-mail mode, where the key must look like an address. With a country
    // the key is taken as a phone number and its form isn't tested.
    if (country.empty() && !accountLooksLikeEmail(key)) return accountRefusal(kWrongAccount, "Invalid e-mail");
    if (find(key)) return accountRefusal(kAlreadyRegistered, "This account is already registered");
    // Starting again for the same key replaces the earlier entry and with it a code check already
    // passed.
    pending_[key] = Pending{country, false, walletBindCode};
    return Done{};
}

Accounts::Outcome<Accounts::Done> Accounts::sendRegistrationCode(const std::string& target) {
    std::lock_guard lock(mutex_);
    // Codes go only to accounts with a registration under way.
    if (target.empty() || !pending_.count(target)) return accountRefusal(kMissing, "Register first");
    newCode(target, "registration");
    return Done{};
}

Accounts::Outcome<Accounts::Done> Accounts::checkRegistrationCode(const std::string& key, const std::string& code) {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(key);
    if (it == pending_.end()) return accountRefusal(kMissing, "Register first");
    // A right code is used up here, and the flag below remembers it for completeRegistration(). A
    // wrong one leaves both the code and the entry in place, so the user can try again.
    if (!takeCode(key, code)) return accountRefusal(kWrongCode, "Verification code error");
    it->second.codeChecked = true;
    return Done{};
}

// Last step of a registration: creates the account, removes the pending entry and opens a session.
// A refused password leaves the entry with its checked code, so only this step has to be repeated.
Accounts::Outcome<Accounts::Session> Accounts::completeRegistration(const std::string& key, const std::string& password,
                                                                    const std::string& repeated) {
    Session session;
    std::string walletBindCode;
    {
        std::lock_guard lock(mutex_);
        auto it = pending_.find(key);
        if (it == pending_.end() || !it->second.codeChecked) return accountRefusal(kMissing, "Register first");
        if (password != repeated) return accountRefusal(kMissing, "The passwords differ");
        if (!accountPasswordAcceptable(password))
            return accountRefusal(kMissing, "8-20 characters with digits and letters");
        // The key is stored as the e-mail address only if it looks like one and no country was
        // given; otherwise it is stored as the phone number.
        Account account;
        (accountLooksLikeEmail(key) && it->second.country.empty() ? account.email : account.mobile) = key;
        account.country = it->second.country;
        account.password = password;
        account.uid = std::to_string(nextUid_++);
        accounts_[key] = account;
        // Copied out first, because erasing the entry on the next line would destroy it.
        walletBindCode = it->second.walletBindCode;
        pending_.erase(it);
        session = Session{startSession(key), newQuickToken(key)};
    }
    // A wallet that came without an account is linked to the one it registered.
    linkWallet(session.token, walletBindCode);
    return session;
}

// Sends a code for a login, reset or wallet step. Only an empty step token falls back to the
// account of the session; a filled but unknown one is refused. Refused too are an account without
// the number or address asked for, and an e-mail address that isn't the account's own.
Accounts::Outcome<Accounts::Done> Accounts::sendStepCode(const std::string& stepToken, const std::string& sessionToken,
                                                         const std::string& email, bool bySms, bool login) {
    std::lock_guard lock(mutex_);
    const Account* a = accountOfStep(stepToken);
    if (!a && stepToken.empty())
        if (auto key = sessionAccount(sessionToken)) a = find(*key);
    if (!a || (bySms ? a->mobile : a->email).empty() || (!bySms && !email.empty() && email != a->email))
        return accountRefusal(kStepExpired, "Please start again");
    // The login flag changes only the printed reason. The code is stored the same way in both
    // cases.
    newCode(bySms ? a->mobile : a->email, login ? "login" : "password reset");
    return Done{};
}

// Checks captcha, account, country and password in that order and hands out a step token. No
// session exists until confirmLogin() has accepted a code for that token.
Accounts::Outcome<Accounts::Step> Accounts::startLogin(const std::string& key, const std::string& country,
                                                       const std::string& password, const CaptchaProof& captcha) {
    std::lock_guard lock(mutex_);
    if (!captchaPasses(captcha)) return accountRefusal(kCaptchaFailed, "Captcha check failed");
    const Account* a = find(key);
    if (!a) return accountRefusal(kWrongAccount, "This account does not exist");
    // The country is compared only when the account has a number and the request names a country.
    // A mismatch reads like an unknown account.
    if (!a->mobile.empty() && !country.empty() && country != a->country)
        return accountRefusal(kWrongAccount, "This account does not exist");
    if (a->password != password) return accountRefusal(kWrongPassword, "Incorrect password");
    const std::string token = newToken("step");
    loginSteps_[token] = key;
    return Step{token, a->googleAuth};
}

Accounts::Outcome<Accounts::Session> Accounts::confirmLogin(const std::string& stepToken, const std::string& checkType,
                                                            const std::string& code) {
    std::lock_guard lock(mutex_);
    auto step = loginSteps_.find(stepToken);
    if (step == loginSteps_.end()) return accountRefusal(kStepExpired, "Please log in again");
    const Account* a = find(step->second);
    if (!a) return accountRefusal(kStepExpired, "Please log in again");
    // "1" asks for the authenticator code, "2" for the one sent to the phone, and any other value
    // for the one sent by e-mail. A wrong code leaves the step open for another try.
    const bool ok = checkType == "1" ? googlePasses(*a, code) : takeCode(checkType == "2" ? a->mobile : a->email, code);
    if (!ok) return accountRefusal(kWrongCode, "Verification code error");
    // A copy, since the erase below destroys the string the step holds.
    const std::string key = step->second;
    loginSteps_.erase(step);
    // The first step's token becomes the session, as the client keeps it.
    sessions_[stepToken] = key;
    if (options_.sessionOpened) options_.sessionOpened(stepToken);
    const std::string quick = newQuickToken(key);
    // The token in this reply is not entered in sessions_, so it opens nothing. The caller goes on
    // with the step token, which was made a session above.
    return Session{newToken("unused"), quick};
}

Accounts::Outcome<Accounts::Session> Accounts::quickLogin(const std::string& quickToken) {
    std::lock_guard lock(mutex_);
    // A refusal set by setQuickRefusal() comes before the lookup and serves as the reply's code,
    // so even a known token is turned away while it is set.
    if (!quickRefusal_.empty()) return accountRefusal(quickRefusal_, "Quick login is off");
    auto it = quickTokens_.find(quickToken);
    if (it == quickTokens_.end()) return accountRefusal(kQuickRefused, "Quick login is off");
    // The quick token isn't used up: each call opens a further session and returns the same quick
    // token.
    return Session{startSession(it->second), it->first};
}

Accounts::Outcome<Accounts::Step> Accounts::startReset(const std::string& key, const CaptchaProof& captcha) {
    std::lock_guard lock(mutex_);
    if (!captchaPasses(captcha)) return accountRefusal(kCaptchaFailed, "Captcha check failed");
    const Account* a = find(key);
    if (!a) return accountRefusal(kWrongAccount, "This account does not exist");
    const std::string token = newToken("reset");
    // The flag is false until checkResetCode() succeeds, and finishReset() refuses the step while
    // it is.
    resetSteps_[token] = ResetStep{key, false};
    return Step{token, a->googleAuth};
}

Accounts::Outcome<Accounts::Done> Accounts::checkResetCode(const std::string& stepToken, bool byMail,
                                                           const std::string& code, const std::string& googleCode) {
    std::lock_guard lock(mutex_);
    auto step = resetSteps_.find(stepToken);
    if (step == resetSteps_.end()) return accountRefusal(kStepExpired, "Please start again");
    const Account* a = find(step->second.account);
    if (!a) return accountRefusal(kStepExpired, "Please start again");
    // The authenticator is tested before the sent code, because takeCode() uses the code up. A
    // mistyped authenticator code therefore doesn't cost the user a new message.
    if (a->googleAuth && !googlePasses(*a, googleCode)) return accountRefusal(kWrongCode, "Authenticator code error");
    if (!takeCode(byMail ? a->email : a->mobile, code)) return accountRefusal(kWrongCode, "Verification code error");
    step->second.codeChecked = true;
    return Done{};
}

Accounts::Outcome<Accounts::Done> Accounts::finishReset(const std::string& stepToken, const std::string& password) {
    std::lock_guard lock(mutex_);
    auto step = resetSteps_.find(stepToken);
    if (step == resetSteps_.end() || !step->second.codeChecked)
        return accountRefusal(kStepExpired, "Please start again");
    // Tested before the step is erased, so after an unsuitable password the same step can be used
    // again.
    if (!accountPasswordAcceptable(password))
        return accountRefusal(kMissing, "8-20 characters with digits and letters");
    Account* a = find(step->second.account);
    if (!a) return accountRefusal(kStepExpired, "Please start again");
    a->password = password;
    // One checked step changes the password once; a second call with its token is refused.
    resetSteps_.erase(step);
    return Done{};
}

Accounts::Outcome<Accounts::WalletLogin> Accounts::walletLogin(const std::optional<std::string>& account,
                                                               const std::string& type, const CaptchaProof& captcha) {
    std::lock_guard lock(mutex_);
    if (!captchaPasses(captcha)) return accountRefusal(kCaptchaFailed, "Captcha check failed");
    // A wallet without a known account is no refusal. The answer says so with false and an empty
    // step token, so the caller can tell it from a failed captcha.
    if (!account || !find(*account)) return WalletLogin{false, "", "0", ""};
    const std::string token = newToken("wallet");
    // The type is stored with the step, so confirmWalletLogin() demands the factor chosen here and
    // not one named by a later request.
    walletSteps_[token] = BoundWallet{*account, type};
    return WalletLogin{true, token, type, ""};
}

void Accounts::setWalletLinker(std::function<void(const std::string&, const std::string&)> linker) {
    std::lock_guard lock(mutex_);
    walletLinker_ = std::move(linker);
}

// Reports the account of a session and a wallet's bind code to the linker. Nothing happens without
// a linker, for an unknown session or for an empty bind code, so callers can pass on whatever the
// request held.
void Accounts::linkWallet(const std::string& sessionToken, const std::string& bindCode) {
    std::function<void(const std::string&, const std::string&)> linker;
    std::optional<std::string> account;
    {
        std::lock_guard lock(mutex_);
        linker = walletLinker_;
        account = sessionAccount(sessionToken);
    }
    // Called on copies after the lock is released, so the linker is free to call methods of this
    // class that take it.
    if (linker && account && !bindCode.empty()) linker(*account, bindCode);
}

// Creates an account and signs it in at once, with no code or captcha check. A uid of 10057 would
// give the key "wallet-10057".
Accounts::Outcome<Accounts::Session> Accounts::registerWalletAccount() {
    std::lock_guard lock(mutex_);
    Account account;
    account.uid = std::to_string(nextUid_++);
    // A wallet account has neither address nor number: its uid is its key.
    const std::string key = "wallet-" + account.uid;
    accounts_[key] = account;
    const std::string token = startSession(key);
    return Session{token, newQuickToken(key)};
}

// Names the strongest factor the account has: the authenticator before the phone, the phone before
// e-mail. The values are the types factorPasses() understands; "0" means none and is also the
// answer for an unknown account.
std::string Accounts::securityFactorOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    if (!a) return "0";
    if (a->googleAuth) return "1";
    if (!a->mobile.empty()) return "2";
    if (!a->email.empty()) return "3";
    return "0";
}

std::string Accounts::walletLoginFactorOf(const std::string& account) const {
    bool protectedLogin = false;
    {
        std::lock_guard lock(mutex_);
        if (const Account* a = find(account)) {
            const auto it = a->extra.find("threePartyLoginAuthSwitch");
            // Profile fields hold JSON text, so the switch counts as on only for the bare text 1,
            // without quotes.
            protectedLogin = it != a->extra.end() && it->second == "1";
        }
    }
    // The lock is released by now, because securityFactorOf() takes it itself.
    return protectedLogin ? securityFactorOf(account) : "0";
}

// Checks one factor by its type. A sent code that passes is used up, and an unknown account or
// type fails.
bool Accounts::factorPasses(const std::string& account, const std::string& type, const std::string& code) {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    if (!a) return false;
    if (type == "0") return true;
    if (type == "1") return googlePasses(*a, code);
    if (type == "2") return takeCode(a->mobile, code);
    if (type == "3") return takeCode(a->email, code);
    return false;
}

// Checks whichever codes were given, at least one, and leaves them valid for the step that will
// consume them. With only an SMS code filled, the other two are not asked for.
bool Accounts::codesPass(const std::string& account, const std::string& sms, const std::string& email,
                         const std::string& google) {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    if (!a || (sms.empty() && email.empty() && google.empty())) return false;
    // An empty code counts as not asked for. A filled one needs a target, so an SMS code fails for
    // an account without a phone.
    const auto sent = [&](const std::string& target, const std::string& code) {
        if (code.empty()) return true;
        const auto it = codes_.find(target);
        return !target.empty() && it != codes_.end() && it->second == code;
    };
    if (!sent(a->mobile, sms) || !sent(a->email, email)) return false;
    return google.empty() || googlePasses(*a, google);
}

Accounts::Outcome<Accounts::Session> Accounts::confirmWalletLogin(const std::string& stepToken,
                                                                  const std::string& code) {
    std::lock_guard lock(mutex_);
    auto step = walletSteps_.find(stepToken);
    if (step == walletSteps_.end()) return accountRefusal(kStepExpired, "Please log in again");
    const Account* a = find(step->second.account);
    if (!a) return accountRefusal(kStepExpired, "Please log in again");
    const std::string& type = step->second.type;
    // "0" or an empty type needs no code. "1" to "3" replace this result with that of their own
    // check, and any other type stays refused.
    bool ok = type == "0" || type.empty();
    if (type == "1") ok = googlePasses(*a, code);
    if (type == "2" || type == "3") ok = takeCode(type == "2" ? a->mobile : a->email, code);
    if (!ok) return accountRefusal(kWrongCode, "Verification code error");
    // Both the key and the type live in the step, so the key is copied and the type was last read
    // before the erase.
    const std::string key = step->second.account;
    walletSteps_.erase(step);
    const std::string token = startSession(key);
    return Session{token, newQuickToken(key)};
}

std::string Accounts::openQrLogin() {
    std::lock_guard lock(mutex_);
    const std::string id = newToken("qr");
    // False means open and true confirmed. The entry stays after confirmation, so a used id can be
    // told from one that was never issued.
    qrLogins_[id] = false;
    return id;
}

Accounts::QrState Accounts::qrState(const std::string& qrcodeId) const {
    std::lock_guard lock(mutex_);
    auto it = qrLogins_.find(qrcodeId);
    if (it == qrLogins_.end()) return QrState::unknown;
    return it->second ? QrState::confirmed : QrState::open;
}

bool Accounts::qrConfirmed(const std::string& qrcodeId) const {
    // Takes no lock here, as qrState() does so.
    return qrState(qrcodeId) == QrState::confirmed;
}

// Makes the same checks as confirmQrLogin() without changing anything, so the phone can show the
// request before the user agrees to it.
Accounts::Outcome<Accounts::Done> Accounts::checkQrLogin(const std::string& sessionToken,
                                                         const std::string& qrcodeId) const {
    std::lock_guard lock(mutex_);
    if (!sessionAccount(sessionToken)) return accountRefusal(kLoginExpired, "login expired");
    auto it = qrLogins_.find(qrcodeId);
    // A code it never issued (a link, a packet's code) is no login code at all.
    if (it == qrLogins_.end()) return accountRefusal(kQrUnknown, "This code is not a login code");
    if (it->second) return accountRefusal(kQrExpired, "This code has expired");
    return Done{};
}

Accounts::Outcome<Accounts::Done> Accounts::confirmQrLogin(const std::string& sessionToken,
                                                           const std::string& qrcodeId) {
    std::lock_guard lock(mutex_);
    if (!sessionAccount(sessionToken)) return accountRefusal(kLoginExpired, "login expired");
    auto it = qrLogins_.find(qrcodeId);
    if (it == qrLogins_.end()) return accountRefusal(kQrUnknown, "This code is not a login code");
    if (it->second) return accountRefusal(kQrExpired, "This code has expired");
    // The entry goes from open to confirmed once and never back, which is what makes a second
    // confirmation fail.
    it->second = true;
    return Done{};
}

Accounts::Outcome<Accounts::Profile> Accounts::profile(const std::string& sessionToken) const {
    std::lock_guard lock(mutex_);
    auto key = sessionAccount(sessionToken);
    // A token without a session reads the demo account, and setNickname() and identity() fall back
    // the same way. profileOf() has no such fallback.
    const Account* a = find(key ? *key : std::string(kDemoEmail));
    if (!a) return accountRefusal(kLoginExpired, "login expired");
    return Profile{a->uid, a->email, a->mobile, a->country, a->googleAuth, a->nickName, a->extra};
}

Accounts::Outcome<Accounts::Done> Accounts::setNickname(const std::string& sessionToken, const std::string& nickName) {
    std::string account;
    {
        std::lock_guard lock(mutex_);
        auto key = sessionAccount(sessionToken);
        // The account is looked up in a scope of its own, because setNicknameOf() takes the lock
        // again.
        account = key ? *key : std::string(kDemoEmail);
    }
    return setNicknameOf(account, nickName);
}

Accounts::Outcome<Accounts::Done> Accounts::setNicknameOf(const std::string& account, const std::string& nickName) {
    std::size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. A name
    // of two Chinese characters has six bytes but counts as 2, so the limit of 10 is the same in
    // each language.
    for (unsigned char c : nickName) characters += (c & 0xC0) != 0x80;
    if (characters == 0 || characters > 10) return accountRefusal("10001", "A nickname has 1 to 10 characters");
    // A name that is reserved, so that the reply for a taken nickname can be provoked.
    if (nickName == "admin") return accountRefusal("60002", "This nickname is taken");
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(account);
    if (it == accounts_.end()) return accountRefusal(kLoginExpired, "login expired");
    it->second.nickName = nickName;
    return Done{};
}

void Accounts::endSession(const std::string& sessionToken) {
    std::lock_guard lock(mutex_);
    // The callback hears only of sessions that existed. Quick tokens are left alone;
    // revokeQuickToken() removes them.
    if (sessions_.erase(sessionToken) && options_.sessionEnded) options_.sessionEnded(sessionToken);
}

Accounts::Identity Accounts::identity(const std::string& sessionToken) const {
    std::lock_guard lock(mutex_);
    auto key = sessionAccount(sessionToken);
    // An account other than the demo one has no identity on record and gets an empty one.
    if (key && *key != kDemoEmail) return {};
    return Identity{std::string(kDemoRealName), std::string(kDemoIdNumber)};
}

std::string Accounts::issueCaptchaToken() {
    std::lock_guard lock(mutex_);
    const std::string token = newToken("slide");
    // True marks the token as unspent. captchaPasses() sets it to false, and a token it can't find
    // or that is already spent fails.
    captchaTokens_[token] = true;
    return token;
}

std::string Accounts::issueChallenge() {
    std::lock_guard lock(mutex_);
    const std::string challenge = newToken("challenge");
    challenges_[challenge] = true;
    return challenge;
}

// Reads the code without using it up. Once takeCode() has accepted it, the answer is empty.
std::string Accounts::lastCode(const std::string& account) const {
    std::lock_guard lock(mutex_);
    auto it = codes_.find(account);
    return it == codes_.end() ? std::string() : it->second;
}

void Accounts::setQuickRefusal(std::string code) {
    std::lock_guard lock(mutex_);
    quickRefusal_ = std::move(code);
}

void Accounts::setGoogleAuth(const std::string& account, bool on) {
    std::lock_guard lock(mutex_);
    // Keeps a key that setGoogleKey() stored, so switching off and on again brings the same
    // authenticator back. An unknown account is ignored.
    if (auto* a = find(account)) a->googleAuth = on;
}

bool Accounts::hasAccount(const std::string& account) const {
    std::lock_guard lock(mutex_);
    return find(account) != nullptr;
}

std::optional<std::string> Accounts::accountOfToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return sessionAccount(token);
}

Accounts::Outcome<Accounts::Profile> Accounts::profileOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    if (!a) return accountRefusal(kLoginExpired, "login expired");
    return Profile{a->uid, a->email, a->mobile, a->country, a->googleAuth, a->nickName, a->extra};
}

// Sends a code to any target, without asking whether an account or step stands behind it. That
// check is the caller's.
void Accounts::sendCode(const std::string& target, const std::string& why) {
    std::lock_guard lock(mutex_);
    newCode(target, why);
}

bool Accounts::takeCodeOf(const std::string& target, const std::string& code) {
    std::lock_guard lock(mutex_);
    return takeCode(target, code);
}

// Compares without consuming, for a caller that will need the code again; takeCodeOf() is the
// variant that uses it up.
bool Accounts::codeIsOf(const std::string& target, const std::string& code) const {
    std::lock_guard lock(mutex_);
    const auto it = codes_.find(target);
    return !target.empty() && it != codes_.end() && it->second == code;
}

namespace {

// The secret a key's text stands for: base32 (RFC 4648) as authenticator
// apps take it, in either case, with spaces and padding ignored; nothing when
// the text holds a character base32 has not.
std::optional<std::string> base32Secret(const std::string& key) {
    std::string secret;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : key) {
        if (c == ' ' || c == '=') continue;
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        int value = -1;
        if (upper >= 'A' && upper <= 'Z') value = upper - 'A';
        if (upper >= '2' && upper <= '7') value = upper - '2' + 26;
        if (value < 0) return std::nullopt;
        // Each character adds five bits, and a byte leaves as soon as eight are there. "MZXW6"
        // brings 25 bits: three bytes, "foo", and one bit left over that is dropped. Old bits
        // running out at the top of the buffer do no harm, as at most 12 are still needed.
        buffer = (buffer << 5) | static_cast<std::uint32_t>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            secret += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    // A single character has too few bits for a byte, so it counts as no secret, just like an
    // empty key.
    if (secret.empty()) return std::nullopt;
    return secret;
}

// The code of an authenticator key at a step (HMAC-SHA1 over the step's
// counter, keyed with the decoded secret, truncated as RFC 4226 does).
std::string authenticatorCode(const std::string& key, std::int64_t step, int digits = 6) {
    const auto secret = base32Secret(key);
    if (!secret) return {};
    unsigned char counter[8];
    // The counter is hashed as eight bytes with the highest first, so it is filled from the end.
    for (int i = 7; i >= 0; --i, step >>= 8) counter[i] = static_cast<unsigned char>(step & 0xff);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), secret->data(), static_cast<int>(secret->size()), counter, sizeof counter, mac, &length);
    // The low four bits of the last byte choose where to read. The offset is at most 15 and SHA-1
    // gives 20 bytes, so the four bytes read end at index 18 or earlier.
    const unsigned offset = mac[length - 1] & 0x0f;
    // Masking the top bit keeps the number below 2^31, so it reads the same signed or unsigned.
    const std::uint32_t bits = (std::uint32_t(mac[offset] & 0x7f) << 24) | (std::uint32_t(mac[offset + 1]) << 16) |
                               (std::uint32_t(mac[offset + 2]) << 8) | std::uint32_t(mac[offset + 3]);
    std::uint32_t modulus = 1;
    for (int i = 0; i < digits; ++i) modulus *= 10;
    std::string code = std::to_string(bits % modulus);
    // Leading zeros belong to the code: 4217 with six digits becomes "004217".
    return std::string(static_cast<std::size_t>(digits) - code.size(), '0') + code;
}

std::int64_t authenticatorStep() {
    // A step lasts 30 seconds: second 59 is in step 1, second 60 in step 2.
    return clockSeconds() / 30;
}

}  // namespace

std::string Accounts::googleCodeOfKey(const std::string& key) {
    return authenticatorCode(key, authenticatorStep());
}

std::string Accounts::authenticatorCodeAt(const std::string& key, std::int64_t unixSeconds, int digits) {
    // Nine digits is the upper bound because the modulus is 32 bits wide: 10^9 fits and 10^10
    // would not.
    if (digits < 6 || digits > 9 || unixSeconds < 0) return {};
    return authenticatorCode(key, unixSeconds / 30, digits);
}

bool Accounts::keyCodePasses(const std::string& key, const std::string& code) {
    // An empty code has to be refused here, because authenticatorCode() returns an empty string
    // for a key it can't decode, and the two would compare equal.
    if (key.empty() || code.empty()) return false;
    // A code typed just as its step ends still counts.
    const auto step = authenticatorStep();
    // A code from step 1 is still accepted in step 2, up to second 89, and refused from second 90
    // on.
    return code == authenticatorCode(key, step) || code == authenticatorCode(key, step - 1);
}

// Fails for an account whose authenticator is off, so callers that treat it as optional test
// googleAuth first. Without a key of its own an account uses the fixed kGoogleCode.
bool Accounts::googlePasses(const Account& a, const std::string& code) {
    if (!a.googleAuth || code.empty()) return false;
    if (a.googleKey.empty()) return code == kGoogleCode;
    return keyCodePasses(a.googleKey, code);
}

bool Accounts::googleCodePasses(const std::string& account, const std::string& code) const {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    return a && googlePasses(*a, code);
}

// Gives the code googlePasses() would accept right now, or an empty string when the authenticator
// is off or the account unknown.
std::string Accounts::googleCodeOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    if (!a || !a->googleAuth) return {};
    return a->googleKey.empty() ? std::string(kGoogleCode) : googleCodeOfKey(a->googleKey);
}

void Accounts::setGoogleKey(const std::string& account, const std::string& key, bool on) {
    std::lock_guard lock(mutex_);
    if (Account* a = find(account)) {
        a->googleAuth = on;
        // Switching off also drops the key, so a later setGoogleAuth() starts again with the fixed
        // code.
        a->googleKey = on ? key : std::string();
    }
}

// Binds a number, or removes it when mobile is empty. A number is taken if another account is
// stored under it or has it bound. The account keeps its key in accounts_, so sessions that refer
// to it stay valid.
Accounts::Outcome<Accounts::Done> Accounts::setMobile(const std::string& account, const std::string& country,
                                                      const std::string& mobile) {
    std::lock_guard lock(mutex_);
    // No phone (an unbinding) is no number another account holds.
    for (const auto& [key, other] : accounts_)
        if (!mobile.empty() && key != account && (key == mobile || other.mobile == mobile))
            return accountRefusal(kAlreadyRegistered, "This phone number is already in use");
    Account* a = find(account);
    if (!a) return accountRefusal(kLoginExpired, "login expired");
    a->mobile = mobile;
    a->country = country;
    return Done{};
}

// Another account blocks the address in either role, as its key or as its bound e-mail. Only the
// field changes, not the key the account is stored under.
Accounts::Outcome<Accounts::Done> Accounts::setEmail(const std::string& account, const std::string& email) {
    std::lock_guard lock(mutex_);
    for (const auto& [key, other] : accounts_)
        if (key != account && (key == email || other.email == email))
            return accountRefusal(kAlreadyRegistered, "This e-mail address is already in use");
    Account* a = find(account);
    if (!a) return accountRefusal(kLoginExpired, "login expired");
    a->email = email;
    return Done{};
}

bool Accounts::passwordIs(const std::string& account, const std::string& password) const {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    return a && a->password == password;
}

bool Accounts::passwordAcceptable(const std::string& password) {
    return accountPasswordAcceptable(password);
}

Accounts::Outcome<Accounts::Done> Accounts::changePassword(const std::string& account, const std::string& password) {
    // The password rule needs no shared state, so it is tested before the lock.
    if (!accountPasswordAcceptable(password))
        return accountRefusal(kMissing, "8-20 characters with digits and letters");
    std::lock_guard lock(mutex_);
    Account* a = find(account);
    if (!a) return accountRefusal(kLoginExpired, "login expired");
    a->password = password;
    // A new password signs the account out everywhere: its sessions and its quick tokens both go,
    // so no older login can be continued.
    std::erase_if(sessions_, [&](const auto& entry) { return entry.second == account; });
    std::erase_if(quickTokens_, [&](const auto& entry) { return entry.second == account; });
    return Done{};
}

// Finds the account behind a token of any of the three step kinds. Their prefixes differ ("step",
// "reset", "wallet"), so a token matches one map at most. An unknown token gives null, as does a
// step whose account has been closed.
const Accounts::Account* Accounts::accountOfStep(const std::string& token) const {
    std::string account;
    if (auto it = loginSteps_.find(token); it != loginSteps_.end()) account = it->second;
    if (auto it = resetSteps_.find(token); it != resetSteps_.end()) account = it->second.account;
    if (auto it = walletSteps_.find(token); it != walletSteps_.end()) account = it->second.account;
    return account.empty() ? nullptr : find(account);
}

// Compares a sent code and uses it up on success; a wrong code stays valid for another try. An
// empty target is refused, which covers accounts that have no phone or no address.
bool Accounts::takeCode(const std::string& target, const std::string& code) {
    auto it = codes_.find(target);
    if (target.empty() || it == codes_.end() || it->second != code) return false;
    codes_.erase(it);
    return true;
}

std::string Accounts::newCode(const std::string& account, const std::string& why) {
    // The remainder lies between 0 and 899999, so the code lies between 100000 and 999999 and has
    // six digits without padding.
    const std::string code = std::to_string(100000 + random_() % 900000);
    // Only the newest code of a target is kept, so sending again makes the earlier one invalid.
    codes_[account] = code;
    if (options_.console) options_.console("code for " + why + " of " + account + ": " + code);
    return code;
}

std::string Accounts::newToken(std::string_view prefix) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Tokens stand for sessions: never guessable, and never one of an earlier run.
    std::string token(prefix);
    token += '-';
    for (int word = 0; word < 3; ++word) {
        std::uint32_t bits = tokenSource_();
        // Eight rounds take four bits each, so three words give 24 hex digits after the prefix and
        // dash. The lowest digit of a word comes first, which is no matter for a token.
        for (int i = 0; i < 8; ++i, bits >>= 4) token += kHex[bits & 0xF];
    }
    return token;
}

// Looks only at the key the account was stored under, not at a number or address bound later. Call
// it with mutex_ held and use the pointer no longer than that.
Accounts::Account* Accounts::find(const std::string& key) {
    auto it = accounts_.find(key);
    return it == accounts_.end() ? nullptr : &it->second;
}

const Accounts::Account* Accounts::find(const std::string& key) const {
    auto it = accounts_.find(key);
    return it == accounts_.end() ? nullptr : &it->second;
}

std::optional<std::string> Accounts::sessionAccount(const std::string& token) const {
    auto it = sessions_.find(token);
    if (it == sessions_.end()) return std::nullopt;
    return it->second;
}

// Type "2" needs an issued, unspent challenge with the values derived from it, and type "1" an
// unspent slide token with non-empty signature and session fields. Other types need no proof. A
// failed check spends nothing.
bool Accounts::captchaPasses(const CaptchaProof& captcha) {
    if (captcha.type == "2") {
        const std::string validate = standInValidate(captcha.challenge);
        auto it = challenges_.find(captcha.challenge);
        if (it == challenges_.end() || !it->second || captcha.validate != validate ||
            captcha.seccode != validate + "|jordan")
            return false;
        it->second = false;
        return true;
    }
    if (captcha.type != "1") return true;
    auto it = captchaTokens_.find(captcha.token);
    if (it == captchaTokens_.end() || !it->second || captcha.sig.empty() || captcha.sessionId.empty()) return false;
    it->second = false;  // a passed slide guards one request
    return true;
}

// Called with mutex_ held, which stays held while sessionOpened runs. The session is stored before
// the callback hears of it.
std::string Accounts::startSession(const std::string& key) {
    const std::string token = newToken("session");
    sessions_[token] = key;
    if (options_.sessionOpened) options_.sessionOpened(token);
    return token;
}

// Adds a token without replacing earlier ones, so each device an account signed in on keeps its
// own.
std::string Accounts::newQuickToken(const std::string& key) {
    const std::string quick = newToken("quick");
    quickTokens_[quick] = key;
    return quick;
}

std::optional<std::string> Accounts::accountOfQuickToken(const std::string& quickToken) const {
    std::lock_guard lock(mutex_);
    auto it = quickTokens_.find(quickToken);
    // A token whose account no longer exists counts as unknown.
    if (quickToken.empty() || it == quickTokens_.end() || !find(it->second)) return std::nullopt;
    return it->second;
}

std::string Accounts::uidOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    return a ? a->uid : std::string();
}

// Unlike passwordIs(), this never accepts an empty password, not even for an account whose stored
// password is empty.
bool Accounts::passwordMatches(const std::string& account, const std::string& password) const {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    return a && !password.empty() && a->password == password;
}

// Asks for each factor the account has and skips those it lacks; the mail code counts only if
// withMail is set. The authenticator comes first, as failing there uses up no sent code. When the
// mail code fails after the SMS code has passed, the SMS code is already spent.
bool Accounts::secondFactorsPass(const std::string& account, const std::string& smsCode, const std::string& mailCode,
                                 const std::string& googleCode, bool withMail) {
    std::lock_guard lock(mutex_);
    const Account* a = find(account);
    if (!a) return false;
    if (a->googleAuth && !googlePasses(*a, googleCode)) return false;
    if (!a->mobile.empty() && !takeCode(a->mobile, smsCode)) return false;
    return !withMail || a->email.empty() || takeCode(a->email, mailCode);
}

void Accounts::revokeQuickToken(const std::string& quickToken) {
    std::lock_guard lock(mutex_);
    quickTokens_.erase(quickToken);
}

// Removes the account along with its sessions, quick tokens and the code stored under its key, so
// none of them can lead back to it.
void Accounts::closeAccount(const std::string& account) {
    std::lock_guard lock(mutex_);
    accounts_.erase(account);
    std::erase_if(sessions_, [&](const auto& entry) { return entry.second == account; });
    std::erase_if(quickTokens_, [&](const auto& entry) { return entry.second == account; });
    codes_.erase(account);
}

// The value must be JSON text, since the profile reply parses it and leaves out what doesn't
// parse. Unknown accounts are ignored.
void Accounts::setProfileField(const std::string& account, const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    if (auto* a = find(account)) a->extra[key] = value;
}

}  // namespace ExchangeSim
