/*
 * Guards changes to an account's phone, e-mail, authenticator and passwords behind the factors it
 * already has. A typical operation reads a profile snapshot from Accounts, rejects malformed or
 * conflicting input, takes mutex_, checks the codes and only then writes. Accounts holds the
 * profile and the sent codes, while states_ holds the SMS switch, the fund password and the
 * offered authenticator key. Cheap refusals come first so that a request bound to fail does not
 * spend a code. closeSmsCheck and closeGoogle mirror each other: each demands that the other
 * factor is in force, so neither can remove the last one.
 */
#include "exchange-sim/security/Security.hpp"

#include <algorithm>
#include <set>

namespace ExchangeSim {

namespace {

// Copies the code into a string, because the refusal owns its text while the constants are views.
Accounts::Refusal securityRefusal(std::string_view code, std::string msg) {
    return {std::string(code), std::move(msg)};
}

// The length test is what rejects empty text when least is above zero, since all_of holds for an
// empty range. With 5 and 11, "12345" passes, while "1234" and "+12345" fail.
bool securityDigits(const std::string& text, std::size_t least, std::size_t most) {
    return text.size() >= least && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

bool securityLooksLikeEmail(const std::string& text) {
    const auto at = text.find('@');
    return text.size() >= 5 && text.size() <= 100 && at != std::string::npos && at > 0 &&
           text.find('.', at) != std::string::npos;
}

}  // namespace

// Matches the exact text, so "3" is taken and "03" is not. sendSms does not consult this list
// itself.
bool Security::takesSmsOperation(const std::string& operationType) {
    static const std::set<std::string> ops = {"3", "4", "5", "6", "27", "28", "30", "31", "32", "301"};
    return ops.count(operationType) > 0;
}

// "30" is in both lists, so that operation can ask for a code by either way.
bool Security::takesEmailOperation(const std::string& operationType) {
    return operationType == "15" || operationType == "30";
}

// The seed fixes the sequence of authenticator keys: the same seed and the same order of requests
// give the same keys.
Security::Security(std::shared_ptr<Accounts> accounts, std::uint64_t seed) : accounts_(std::move(accounts)) {
    random_.seed(seed);
}

Security::Outcome<Security::Done> Security::sendSms(const std::string& account, const std::string& operationType,
                                                    const std::string& mobile) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    // Refers into the local result above, so it stays valid to the end of the method but does not
    // follow later changes in Accounts.
    const auto& p = std::get<Accounts::Profile>(profile);
    std::string target = p.mobile;
    // Only operation "3" may name another number; for the rest the argument is ignored and the
    // code goes to the bound phone. With "3" and an empty number the bound phone is used as well.
    if (operationType == "3" && !mobile.empty()) {
        if (!securityDigits(mobile, 5, 11)) return securityRefusal(kMissing, "Invalid phone number");
        target = mobile;
    }
    // Reached with an empty target when no phone is bound and no new number was taken.
    if (target.empty()) return securityRefusal(kBindFirst, "Bind a phone first");
    accounts_->sendCode(target, "security operation " + operationType);
    return Done{};
}

Security::Outcome<Security::Done> Security::sendEmail(const std::string& account, const std::string& operationType,
                                                      const std::string& email) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    std::string target = p.email;
    // Same rule as in sendSms, with "15" as the one operation that may name a new address.
    if (operationType == "15" && !email.empty()) {
        if (!securityLooksLikeEmail(email)) return securityRefusal(kMissing, "Invalid e-mail address");
        target = email;
    }
    if (target.empty()) return securityRefusal(kBindFirst, "Bind an e-mail address first");
    accounts_->sendCode(target, "security operation " + operationType);
    return Done{};
}

// Only answers whether binding could go ahead; it reserves nothing and sends nothing. It reads no
// state of this class, so it needs no lock.
Security::Outcome<Security::Done> Security::checkKeyWord(const std::string& account, const std::string& keyWord,
                                                         bool isPhone) const {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (isPhone ? !securityDigits(keyWord, 5, 11) : !securityLooksLikeEmail(keyWord))
        return securityRefusal(kMissing, isPhone ? "Invalid phone number" : "Invalid e-mail address");
    // The account's own phone or address counts as taken too, so a change to the same value is
    // refused here.
    if (keyWord == (isPhone ? p.mobile : p.email) || accounts_->hasAccount(keyWord))
        return securityRefusal(kTaken, "This account is already in use");
    return Done{};
}

// Checks and spends the factors in force; the caller must hold mutex_. With the authenticator
// bound, its code is enough and the SMS code is optional, but one that is given must be right
// while the check is on. Without the authenticator the SMS code is required while the check is on.
// With neither in force it passes with no code at all, which is why changeLoginPassword and
// setFundPassword refuse such accounts beforehand.
std::optional<Security::Refusal> Security::factorsPass(const std::string& account, const Accounts::Profile& p,
                                                       const std::string& smsCode, const std::string& googleCode) {
    // Comes before the SMS code is taken, so a wrong authenticator code leaves the SMS code
    // usable.
    if (p.googleAuth && !accounts_->googleCodePasses(account, googleCode))
        return securityRefusal(kWrongCode, "Authenticator code error");
    if (smsCheckOnLocked(account, p) && (!p.googleAuth || !smsCode.empty()) &&
        !accounts_->takeCodeOf(p.mobile, smsCode))
        return securityRefusal(kWrongCode, "Verification code error");
    return std::nullopt;
}

// The dry run before factorsPass and the takes that follow it; the caller must hold mutex_. It
// does not look at the authenticator, which callers check first.
std::optional<Security::Refusal> Security::codesHold(const std::string& account, const Accounts::Profile& p,
                                                     const std::string& smsCode,
                                                     const std::vector<std::pair<std::string, std::string>>& codes) {
    // A change with one wrong code spends none: the person corrects that one.
    const bool smsAsked = smsCheckOnLocked(account, p) && (!p.googleAuth || !smsCode.empty());
    if (smsAsked && !accounts_->codeIsOf(p.mobile, smsCode))
        return securityRefusal(kWrongCode, "Verification code error");
    for (const auto& [target, code] : codes)
        if (!accounts_->codeIsOf(target, code)) return securityRefusal(kWrongCode, "Verification code error");
    return std::nullopt;
}

// An account with no entry in states_ counts as on, so the check is in force from the start once a
// phone is bound. Without a phone it is off whatever the switch says. Reads states_, so the caller
// must hold mutex_.
bool Security::smsCheckOnLocked(const std::string& account, const Accounts::Profile& p) const {
    auto it = states_.find(account);
    return !p.mobile.empty() && (it == states_.end() || !it->second.smsCheckOff);
}

// The SMS code is the one sent to the new number, which proves that the user holds it; there is no
// old phone to ask.
Security::Outcome<Security::Done> Security::bindPhone(const std::string& account, const std::string& country,
                                                      const std::string& mobile, const std::string& smsCode,
                                                      const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (!p.mobile.empty()) return securityRefusal(kTaken, "A phone is already bound");
    if (!securityDigits(mobile, 5, 11) || country.empty()) return securityRefusal(kMissing, "Invalid phone number");
    std::lock_guard lock(mutex_);
    if (p.googleAuth && !accounts_->googleCodePasses(account, googleCode))
        return securityRefusal(kWrongCode, "Authenticator code error");
    // Spent only after the authenticator has passed, so a typing error there does not cost the
    // user a new SMS.
    if (!accounts_->takeCodeOf(mobile, smsCode)) return securityRefusal(kWrongCode, "Verification code error");
    auto bound = accounts_->setMobile(account, country, mobile);
    // A new phone starts with the check on; when setMobile refuses, the switch stays as it was.
    if (std::holds_alternative<Done>(bound)) states_[account].smsCheckOff = false;
    return bound;
}

// Needs a code from both the old and the new number, plus the authenticator's when it is bound.
Security::Outcome<Security::Done> Security::updatePhone(const std::string& account, const std::string& country,
                                                        const std::string& mobile, const std::string& newCode,
                                                        const std::string& oldCode, const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (p.mobile.empty()) return securityRefusal(kBindFirst, "Bind a phone first");
    if (!securityDigits(mobile, 5, 11) || country.empty()) return securityRefusal(kMissing, "Invalid phone number");
    std::lock_guard lock(mutex_);
    if (p.googleAuth && !accounts_->googleCodePasses(account, googleCode))
        return securityRefusal(kWrongCode, "Authenticator code error");
    // Both codes are compared before either is taken, so a wrong new code does not use up the old
    // one.
    if (!accounts_->codeIsOf(p.mobile, oldCode) || !accounts_->codeIsOf(mobile, newCode))
        return securityRefusal(kWrongCode, "Verification code error");
    // The takes can still refuse: mutex_ guards this class only, and Accounts is shared, so a code
    // may be spent elsewhere after the comparison.
    if (!accounts_->takeCodeOf(p.mobile, oldCode)) return securityRefusal(kWrongCode, "Verification code error");
    if (!accounts_->takeCodeOf(mobile, newCode)) return securityRefusal(kWrongCode, "Verification code error");
    auto bound = accounts_->setMobile(account, country, mobile);
    // Changing the number turns the check back on even if the user had switched it off for the old
    // one.
    if (std::holds_alternative<Done>(bound)) states_[account].smsCheckOff = false;
    return bound;
}

Security::Outcome<Security::Done> Security::bindEmail(const std::string& account, const std::string& email,
                                                      const std::string& emailCode, const std::string& smsCode,
                                                      const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (!p.email.empty()) return securityRefusal(kTaken, "An e-mail address is already bound");
    if (!securityLooksLikeEmail(email)) return securityRefusal(kMissing, "Invalid e-mail address");
    std::lock_guard lock(mutex_);
    // factorsPass checks the same code again below, so googleCodePasses must not use a code up, or
    // the second check would fail.
    if (p.googleAuth && !accounts_->googleCodePasses(account, googleCode))
        return securityRefusal(kWrongCode, "Authenticator code error");
    // First all codes are compared, then the SMS code is spent, then the e-mail code. Taking any
    // earlier would cost the user a good code whenever another one is wrong.
    if (auto refused = codesHold(account, p, smsCode, {{email, emailCode}})) return *refused;
    if (auto refused = factorsPass(account, p, smsCode, googleCode)) return *refused;
    if (!accounts_->takeCodeOf(email, emailCode)) return securityRefusal(kWrongCode, "Verification code error");
    return accounts_->setEmail(account, email);
}

Security::Outcome<Security::Done> Security::updateEmail(const std::string& account, const std::string& email,
                                                        const std::string& oldCode, const std::string& newCode,
                                                        const std::string& smsCode, const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (p.email.empty()) return securityRefusal(kBindFirst, "Bind an e-mail address first");
    if (!securityLooksLikeEmail(email)) return securityRefusal(kMissing, "Invalid e-mail address");
    std::lock_guard lock(mutex_);
    if (p.googleAuth && !accounts_->googleCodePasses(account, googleCode))
        return securityRefusal(kWrongCode, "Authenticator code error");
    // Pairs each code with its own address: the old code must have gone to the bound address and
    // the new one to the address being set.
    if (auto refused = codesHold(account, p, smsCode, {{p.email, oldCode}, {email, newCode}})) return *refused;
    if (auto refused = factorsPass(account, p, smsCode, googleCode)) return *refused;
    if (!accounts_->takeCodeOf(p.email, oldCode)) return securityRefusal(kWrongCode, "Verification code error");
    if (!accounts_->takeCodeOf(email, newCode)) return securityRefusal(kWrongCode, "Verification code error");
    return accounts_->setEmail(account, email);
}

// Asks for no code, since it only adds a factor. It is harmless to repeat.
Security::Outcome<Security::Done> Security::openSmsCheck(const std::string& account) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    if (std::get<Accounts::Profile>(profile).mobile.empty()) return securityRefusal(kBindFirst, "Bind a phone first");
    std::lock_guard lock(mutex_);
    states_[account].smsCheckOff = false;
    return Done{};
}

Security::Outcome<Security::Done> Security::closeSmsCheck(const std::string& account, const std::string& smsCode,
                                                          const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    // The phone check goes off only while the authenticator still guards the account.
    if (!p.googleAuth) return securityRefusal(kBindFirst, "Bind the authenticator first");
    std::lock_guard lock(mutex_);
    // Already off, or no phone bound: it succeeds without looking at the codes. This must come
    // before the take, which needs a bound phone.
    if (!smsCheckOnLocked(account, p)) return Done{};
    if (!accounts_->googleCodePasses(account, googleCode))
        return securityRefusal(kWrongCode, "Authenticator code error");
    if (!accounts_->takeCodeOf(p.mobile, smsCode)) return securityRefusal(kWrongCode, "Verification code error");
    states_[account].smsCheckOff = true;
    return Done{};
}

// Draws 16 characters of 5 bits each, 80 bits in all, which is a whole 10 bytes and needs no
// base32 padding. As 32 divides the generator's range, each character is equally likely. Advances
// random_, so the caller must hold mutex_.
std::string Security::newKey() {
    static constexpr char kBase32[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string key;
    for (int i = 0; i < 16; ++i) key += kBase32[random_() % 32];
    return key;
}

Security::Outcome<std::string> Security::googleKey(const std::string& account) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    if (std::get<Accounts::Profile>(profile).googleAuth)
        return securityRefusal(kTaken, "The authenticator is already bound");
    std::lock_guard lock(mutex_);
    auto& state = states_[account];
    // Repeated calls return the same key until it is bound, so a key the user has already put into
    // the authenticator stays valid when the page is opened again.
    if (state.offeredKey.empty()) state.offeredKey = newKey();
    return state.offeredKey;
}

Security::Outcome<Security::Done> Security::bindGoogle(const std::string& account, const std::string& loginPwd,
                                                       const std::string& code, const std::string& key) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    if (std::get<Accounts::Profile>(profile).googleAuth)
        return securityRefusal(kTaken, "The authenticator is already bound");
    std::lock_guard lock(mutex_);
    auto& state = states_[account];
    // The empty test matters: without an offer the stored key is "", and an empty key in the
    // request would match it.
    if (state.offeredKey.empty() || key != state.offeredKey) return securityRefusal(kMissing, "Ask for a key first");
    if (!accounts_->passwordIs(account, loginPwd)) return securityRefusal(kWrongPassword, "Incorrect password");
    // The key is not yet the account's, so the code is tested against the key itself rather than
    // through googleCodePasses.
    if (!Accounts::keyCodePasses(key, code)) return securityRefusal(kWrongCode, "Authenticator code error");
    accounts_->setGoogleKey(account, key, true);
    // Clearing the offer makes googleKey draw a fresh key if the authenticator is later closed and
    // set up again.
    state.offeredKey.clear();
    return Done{};
}

// Succeeds at once when no authenticator is bound. Otherwise it needs both codes, the
// authenticator's first so that a wrong one does not spend the SMS code.
Security::Outcome<Security::Done> Security::closeGoogle(const std::string& account, const std::string& smsCode,
                                                        const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (!p.googleAuth) return Done{};
    std::lock_guard lock(mutex_);
    // The authenticator goes off only while the phone check still guards the account.
    if (!smsCheckOnLocked(account, p)) return securityRefusal(kBindFirst, "Bind a phone first");
    if (!accounts_->googleCodePasses(account, googleCode))
        return securityRefusal(kWrongCode, "Authenticator code error");
    if (!accounts_->takeCodeOf(p.mobile, smsCode)) return securityRefusal(kWrongCode, "Verification code error");
    accounts_->setGoogleKey(account, "", false);
    return Done{};
}

// Tests the old password and then the new one before any code is looked at, so a rejected password
// leaves the SMS code unspent.
Security::Outcome<Security::Done> Security::changeLoginPassword(const std::string& account,
                                                                const std::string& oldPassword,
                                                                const std::string& newPassword,
                                                                const std::string& smsCode,
                                                                const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (!accounts_->passwordIs(account, oldPassword)) return securityRefusal(kWrongPassword, "Incorrect password");
    if (newPassword == oldPassword) return securityRefusal(kMissing, "The new password is the old one");
    if (!Accounts::passwordAcceptable(newPassword))
        return securityRefusal(kMissing, "8-20 characters with digits and letters");
    std::lock_guard lock(mutex_);
    // At least one factor must be in force, because factorsPass would let an account with none
    // through.
    if (!p.googleAuth && !smsCheckOnLocked(account, p))
        return securityRefusal(kBindFirst, "Bind the authenticator or a phone first");
    if (auto refused = factorsPass(account, p, smsCode, googleCode)) return *refused;
    return accounts_->changePassword(account, newPassword);
}

// The first setting and a later change take the same path: the new value replaces the old one,
// which is not asked for.
Security::Outcome<Security::Done> Security::setFundPassword(const std::string& account, const std::string& password,
                                                            const std::string& smsCode, const std::string& googleCode) {
    auto profile = accounts_->profileOf(account);
    if (auto* refused = std::get_if<Refusal>(&profile)) return *refused;
    const auto& p = std::get<Accounts::Profile>(profile);
    if (!Accounts::passwordAcceptable(password))
        return securityRefusal(kMissing, "8-20 characters with digits and letters");
    std::lock_guard lock(mutex_);
    if (!p.googleAuth && !smsCheckOnLocked(account, p))
        return securityRefusal(kBindFirst, "Bind the authenticator or a phone first");
    if (auto refused = factorsPass(account, p, smsCode, googleCode)) return *refused;
    states_[account].fundPassword = password;
    return Done{};
}

// For callers that do not hold mutex_: it is not recursive, so methods already inside the lock
// must use smsCheckOnLocked. An account whose profile is refused reads as off.
bool Security::smsCheckOn(const std::string& account) const {
    auto profile = accounts_->profileOf(account);
    if (!std::holds_alternative<Accounts::Profile>(profile)) return false;
    std::lock_guard lock(mutex_);
    return smsCheckOnLocked(account, std::get<Accounts::Profile>(profile));
}

// An entry alone proves nothing, as openSmsCheck or googleKey also create one; an empty password
// means none is set.
bool Security::fundPasswordSet(const std::string& account) const {
    std::lock_guard lock(mutex_);
    auto it = states_.find(account);
    return it != states_.end() && !it->second.fundPassword.empty();
}

bool Security::fundPasswordIs(const std::string& account, const std::string& password) const {
    std::lock_guard lock(mutex_);
    auto it = states_.find(account);
    // An empty input never matches, or it would equal the empty value of an account that has set
    // no fund password.
    return it != states_.end() && !password.empty() && it->second.fundPassword == password;
}

// Takes no lock, since the bound key lives in Accounts and not in states_.
std::string Security::googleCode(const std::string& account) const {
    return accounts_->googleCodeOf(account);
}

}  // namespace ExchangeSim
