#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace ExchangeSim {

// The gesture locks of the accounts: the exchange, not the phone, decides
// whether a drawn pattern unlocks, counts the wrong ones and locks out at the
// fifth. A pattern is kept only as a digest keyed with the exchange's own
// secret, so what the profile shows of it ("gesturePwd") cannot be searched
// offline. Accounts are keyed as `Accounts` keys them.
class GestureLocks {
public:
    static constexpr int kTries = 5;
    // The refusals of a drawn pattern, as the client reads them.
    static constexpr const char* kWrongPattern = "10019";
    static constexpr const char* kLockedOut = "108001";
    static constexpr const char* kNoLock = "104008";

    explicit GestureLocks(std::string secret = "exchange-sim-gesture");

    // 5 to 9 distinct points, each a digit 1 to 9.
    static bool patternAcceptable(const std::string& pattern);

    // The first step of setting a lock from the security centre: a token the
    // second step names, good once.
    std::string openStep(const std::string& account, const std::string& uid);
    // The account and uid of an open step, used up.
    std::optional<std::pair<std::string, std::string>> takeStep(const std::string& token);

    // Sets the lock; answers its digest.
    std::string set(const std::string& account, const std::string& uid, const std::string& pattern);
    void clear(const std::string& account);
    bool isSet(const std::string& account) const;
    // The digest the profile shows, "" without a lock.
    std::string digestOf(const std::string& account) const;
    // Whether the uid's lock has this digest, or is this pattern.
    bool digestMatches(const std::string& uid, const std::string& digest) const;

    enum class Verdict { unlocked, wrong, lockedOut, noLock };
    struct Check {
        Verdict verdict = Verdict::noLock;
        int triesLeft = 0;
    };
    // A drawn pattern: right resets the count; the fifth wrong one in a row
    // clears the lock.
    Check check(const std::string& account, const std::string& pattern);

private:
    struct Lock {
        std::string uid;
        std::string digest;
        int wrong = 0;
    };
    std::string digest(const std::string& account, const std::string& pattern) const;

    std::string secret_;
    mutable std::mutex mutex_;
    std::map<std::string, Lock> locks_;  // by account
    std::map<std::string, std::pair<std::string, std::string>> steps_;
    unsigned long long nextStep_ = 1;
};

}  // namespace ExchangeSim
