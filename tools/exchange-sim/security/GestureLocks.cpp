/*
 * Keeps one gesture lock per account, stored as a keyed digest instead of the pattern, and counts
 * wrong tries against it. It also issues one-time tokens that carry an account and uid to a later
 * step. One mutex covers both maps; digest() takes no lock, so methods already holding the mutex
 * can call it.
 */
#include "exchange-sim/security/GestureLocks.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <set>

namespace ExchangeSim {

GestureLocks::GestureLocks(std::string secret) : secret_(std::move(secret)) {}

bool GestureLocks::patternAcceptable(const std::string& pattern) {
    // "12369" passes; "1234" is too short, "11234" repeats a digit and "12340" contains 0.
    if (pattern.size() < 5 || pattern.size() > 9) return false;
    std::set<char> seen;
    for (char c : pattern) {
        if (c < '1' || c > '9' || !seen.insert(c).second) return false;
    }
    return true;
}

std::string GestureLocks::openStep(const std::string& account, const std::string& uid) {
    std::lock_guard lock(mutex_);
    // The counter keeps tokens distinct when the same account and uid open a step twice, as their
    // digest would be the same.
    const std::string token = "hand-" + std::to_string(nextStep_++) + "-" + digest(account, uid).substr(0, 12);
    steps_[token] = {account, uid};
    return token;
}

std::optional<std::pair<std::string, std::string>> GestureLocks::takeStep(const std::string& token) {
    std::lock_guard lock(mutex_);
    auto it = steps_.find(token);
    if (it == steps_.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator. Erasing makes a second take of the
    // token return nullopt.
    auto step = it->second;
    steps_.erase(it);
    return step;
}

std::string GestureLocks::set(const std::string& account, const std::string& uid, const std::string& pattern) {
    std::lock_guard lock(mutex_);
    auto& entry = locks_[account];
    // Replaces any earlier lock and restarts its count of wrong tries.
    entry = Lock{uid, digest(account, pattern), 0};
    return entry.digest;
}

void GestureLocks::clear(const std::string& account) {
    std::lock_guard lock(mutex_);
    locks_.erase(account);
}

bool GestureLocks::isSet(const std::string& account) const {
    std::lock_guard lock(mutex_);
    return locks_.contains(account);
}

std::string GestureLocks::digestOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    auto it = locks_.find(account);
    return it == locks_.end() ? std::string() : it->second.digest;
}

bool GestureLocks::digestMatches(const std::string& uid, const std::string& given) const {
    std::lock_guard lock(mutex_);
    // The phone names its lock by the profile's digest, or by the pattern it
    // keeps when it has no profile yet.
    for (const auto& [account, entry] : locks_) {
        if (!uid.empty() && entry.uid == uid && (entry.digest == given || entry.digest == digest(account, given)))
            return true;
    }
    return false;
}

GestureLocks::Check GestureLocks::check(const std::string& account, const std::string& pattern) {
    std::lock_guard lock(mutex_);
    auto it = locks_.find(account);
    if (it == locks_.end()) return {Verdict::noLock, 0};
    if (it->second.digest == digest(account, pattern)) {
        it->second.wrong = 0;
        return {Verdict::unlocked, kTries};
    }
    // A right pattern resets the count, so only wrong tries in a row add up. The last one erases
    // the lock, and later checks answer noLock.
    if (++it->second.wrong >= kTries) {
        locks_.erase(it);
        return {Verdict::lockedOut, 0};
    }
    return {Verdict::wrong, kTries - it->second.wrong};
}

std::string GestureLocks::digest(const std::string& account, const std::string& pattern) const {
    // Including the account gives equal patterns different digests per account. The newline keeps
    // "ab" with "1" apart from "a" with "b1".
    const std::string text = account + "\n" + pattern;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[out[i] >> 4];
        hex += kHex[out[i] & 0xf];
    }
    return hex;
}

}  // namespace ExchangeSim
