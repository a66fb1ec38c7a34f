// The OTC desk's payment method changes and blacklists.
#include <algorithm>

#include "exchange-sim/otc/OtcDesk.hpp"

namespace ExchangeSim {

namespace {

// Takes no lock itself: its callers pass a list out of methods_ and already hold mutex_.
std::size_t openCount(const std::vector<OtcDesk::PaymentMethod>& methods) {
    return static_cast<std::size_t>(
        std::count_if(methods.begin(), methods.end(), [](const OtcDesk::PaymentMethod& m) { return m.open; }));
}

}  // namespace

// Each payment appears at most once per user, so a second one with the same payment is refused
// before an id is used up. Ids come from one counter shared by all users.
OtcDesk::Result OtcDesk::savePaymentMethod(const std::string& uid, PaymentMethod method, std::int64_t* newId) {
    std::lock_guard lock(mutex_);
    auto& methods = methods_[uid];
    for (const auto& m : methods)
        if (m.payment == method.payment) return {std::string(kKindHeldCode), "you already have this payment method"};
    // Counted before the new method joins the list. Once kMostOpenMethods are open, a further
    // method is still saved, but closed.
    method.open = openCount(methods) < kMostOpenMethods;
    method.id = ++nextMethod_;
    if (newId) *newId = method.id;
    methods.push_back(std::move(method));
    return {};
}

OtcDesk::Result OtcDesk::updatePaymentMethod(const std::string& uid, PaymentMethod method) {
    std::lock_guard lock(mutex_);
    auto& methods = methods_[uid];
    auto it = std::find_if(methods.begin(), methods.end(), [&](const PaymentMethod& m) { return m.id == method.id; });
    if (it == methods.end()) return {std::string(kUnknownMethodCode), "payment method not found"};
    // The stored payment and open state overwrite the caller's, so an update can neither create a
    // duplicate payment nor get round the limits that switchPaymentMethod checks.
    method.payment = it->payment;
    method.open = it->open;
    *it = std::move(method);
    return {};
}

OtcDesk::Result OtcDesk::switchPaymentMethod(const std::string& uid, std::int64_t id, bool open) {
    std::lock_guard lock(mutex_);
    auto& methods = methods_[uid];
    auto it = std::find_if(methods.begin(), methods.end(), [&](const PaymentMethod& m) { return m.id == id; });
    if (it == methods.end()) return {std::string(kUnknownMethodCode), "payment method not found"};
    // Asking for the state it already has succeeds before the limits are looked at, so reopening
    // an open method at the maximum is no error.
    if (it->open == open) return {};
    const auto opened = openCount(methods);
    if (open && opened >= kMostOpenMethods) return {std::string(kTooManyOpenCode), "at most 3 payment methods active"};
    if (!open && opened == 1) return {std::string(kLastOpenCode), "keep at least one payment method active"};
    it->open = open;
    return {};
}

OtcDesk::Result OtcDesk::deletePaymentMethod(const std::string& uid, std::int64_t id) {
    std::lock_guard lock(mutex_);
    auto& methods = methods_[uid];
    auto it = std::find_if(methods.begin(), methods.end(), [&](const PaymentMethod& m) { return m.id == id; });
    if (it == methods.end()) return {std::string(kUnknownMethodCode), "payment method not found"};
    // The last method stays even if it is closed. With two methods, one open, the closed one can
    // go but the open one cannot.
    if (methods.size() == 1 || (it->open && openCount(methods) == 1))
        return {std::string(kLastOpenCode), "keep at least one payment method active"};
    methods.erase(it);
    return {};
}

// The list is copied while the lock is held, so the caller's copy is unaffected by later blocks.
std::vector<std::string> OtcDesk::blacklist(const std::string& uid) const {
    std::lock_guard lock(mutex_);
    auto it = blacklists_.find(uid);
    return it == blacklists_.end() ? std::vector<std::string>{} : it->second;
}

OtcDesk::Result OtcDesk::block(const std::string& uid, const std::string& other) {
    std::lock_guard lock(mutex_);
    if (other.empty() || other == uid) return {"10001", "cannot block this user"};
    auto& list = blacklists_[uid];
    // Blocking someone twice succeeds and keeps one entry, which is why unblock needs to erase
    // only one.
    if (std::find(list.begin(), list.end(), other) == list.end()) list.push_back(other);
    return {};
}

OtcDesk::Result OtcDesk::unblock(const std::string& uid, const std::string& other) {
    std::lock_guard lock(mutex_);
    auto& list = blacklists_[uid];
    auto it = std::find(list.begin(), list.end(), other);
    if (it == list.end()) return {"10001", "user is not on your blacklist"};
    list.erase(it);
    return {};
}

}  // namespace ExchangeSim
