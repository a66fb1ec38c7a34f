/*
 * Guards the deletion switch and the set of closed accounts with one mutex, and gets an account's
 * conditions from a source.
 */
#include "exchange-sim/security/AccountDeletion.hpp"

namespace ExchangeSim {

bool AccountDeletion::offered() const {
    std::lock_guard lock(mutex_);
    return offered_;
}

void AccountDeletion::setOffered(bool on) {
    std::lock_guard lock(mutex_);
    offered_ = on;
}

AccountDeletion::Conditions AccountDeletion::conditions(const std::string& token, const std::string& account) const {
    // Takes no lock, so the source may call back into this object. Without a source the defaults
    // apply, and they count as met.
    return source_ ? source_(token, account) : Conditions{};
}

void AccountDeletion::markClosed(const std::string& account) {
    std::lock_guard lock(mutex_);
    closed_.insert(account);
}

bool AccountDeletion::closed(const std::string& account) const {
    std::lock_guard lock(mutex_);
    return closed_.contains(account);
}

}  // namespace ExchangeSim
