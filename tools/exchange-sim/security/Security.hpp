#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange-sim/account/Accounts.hpp"

namespace ExchangeSim {

// The signed-in user's second factors and passwords: codes sent to the bound
// phone and e-mail (or to a new number or address being bound), the SMS check
// switch, the authenticator key, the login and fund passwords. Every code is
// checked against the last one sent to its target and used up; the account's
// phone, e-mail, authenticator and login password live in `Accounts`, the rest
// here. Each operation takes the account (the session's key).
class Security {
public:
    using Refusal = Accounts::Refusal;
    using Done = Accounts::Done;
    template <class T>
    using Outcome = Accounts::Outcome<T>;

    static constexpr std::string_view kMissing = "10001";
    static constexpr std::string_view kWrongCode = "10005";
    static constexpr std::string_view kTaken = "10013";
    static constexpr std::string_view kWrongPassword = "10019";
    static constexpr std::string_view kBindFirst = "10025";

    // The codes the signed-in user's actions ask for, by operation type.
    static bool takesSmsOperation(const std::string& operationType);
    static bool takesEmailOperation(const std::string& operationType);

    explicit Security(std::shared_ptr<Accounts> accounts, std::uint64_t seed = 7);

    // An SMS code to `mobile` (binding a new number, operation "3") or else
    // to the bound phone; an e-mail code to `email` (binding, "15") or else
    // to the bound address.
    Outcome<Done> sendSms(const std::string& account, const std::string& operationType, const std::string& mobile);
    Outcome<Done> sendEmail(const std::string& account, const std::string& operationType, const std::string& email);

    // Whether a phone number ("1") or e-mail address may be bound.
    Outcome<Done> checkKeyWord(const std::string& account, const std::string& keyWord, bool isPhone) const;
    Outcome<Done> bindPhone(const std::string& account, const std::string& country, const std::string& mobile,
                            const std::string& smsCode, const std::string& googleCode);
    Outcome<Done> updatePhone(const std::string& account, const std::string& country, const std::string& mobile,
                              const std::string& newCode, const std::string& oldCode, const std::string& googleCode);
    Outcome<Done> bindEmail(const std::string& account, const std::string& email, const std::string& emailCode,
                            const std::string& smsCode, const std::string& googleCode);
    Outcome<Done> updateEmail(const std::string& account, const std::string& email, const std::string& oldCode,
                              const std::string& newCode, const std::string& smsCode, const std::string& googleCode);
    // The SMS check: on at once for a bound phone; off with both factors.
    Outcome<Done> openSmsCheck(const std::string& account);
    Outcome<Done> closeSmsCheck(const std::string& account, const std::string& smsCode, const std::string& googleCode);

    // The authenticator key offered until one is bound; binding takes the
    // login password and the key's current code.
    Outcome<std::string> googleKey(const std::string& account);
    Outcome<Done> bindGoogle(const std::string& account, const std::string& loginPwd, const std::string& code,
                             const std::string& key);
    Outcome<Done> closeGoogle(const std::string& account, const std::string& smsCode, const std::string& googleCode);

    Outcome<Done> changeLoginPassword(const std::string& account, const std::string& oldPassword,
                                      const std::string& newPassword, const std::string& smsCode,
                                      const std::string& googleCode);
    Outcome<Done> setFundPassword(const std::string& account, const std::string& password, const std::string& smsCode,
                                  const std::string& googleCode);

    // What the profile says of the switches this area keeps.
    bool smsCheckOn(const std::string& account) const;
    bool fundPasswordSet(const std::string& account) const;
    bool fundPasswordIs(const std::string& account, const std::string& password) const;
    // The authenticator's current code of the account ("" when none is bound).
    std::string googleCode(const std::string& account) const;

private:
    struct State {
        bool smsCheckOff = false;
        std::string fundPassword;
        std::string offeredKey;
    };
    // The second factor an action needs: the authenticator when bound, else
    // the SMS code while the check is on; a code given must be right.
    std::optional<Refusal> factorsPass(const std::string& account, const Accounts::Profile& p,
                                       const std::string& smsCode, const std::string& googleCode);
    // Whether the SMS code (when asked) and every (target, code) pair hold, none spent.
    std::optional<Refusal> codesHold(const std::string& account, const Accounts::Profile& p, const std::string& smsCode,
                                     const std::vector<std::pair<std::string, std::string>>& codes);
    bool smsCheckOnLocked(const std::string& account, const Accounts::Profile& p) const;
    std::string newKey();

    std::shared_ptr<Accounts> accounts_;
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::map<std::string, State> states_;  // by account
};

}  // namespace ExchangeSim
