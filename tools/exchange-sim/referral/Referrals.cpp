/*
 * Holds the referral data in memory: invitees, rewards and agent standing, each in a map keyed by
 * user id. The constructor seeds two users, and later changes come through setAgent and
 * addInvitee. Those and the readers take the same mutex, and readers return copies, so a caller
 * can use a result without the lock.
 */
#include "exchange-sim/referral/Referrals.hpp"

namespace ExchangeSim {

namespace {

// 2026-01-05 08:00 UTC, in milliseconds; each invitee a day and a half later.
constexpr std::int64_t kFirstInvite = 1767600000000;
// The 64-bit type matters once multiplied: 24 steps are 3110400000, more than a signed 32-bit
// integer holds.
constexpr std::int64_t kInviteStep = 36LL * 3600 * 1000;

// Pages count from 1. Of 25 entries at size 10, page 3 starts at 20 and ends at min(25, 30),
// giving five; page 4 starts at 30 and is empty.
template <class T>
std::vector<T> pageOf(const std::vector<T>& all, std::size_t page, std::size_t size) {
    if (page == 0 || size == 0) return {};
    const auto start = (page - 1) * size;
    if (start >= all.size()) return {};
    const auto end = std::min(all.size(), start + size);
    return {all.begin() + static_cast<std::ptrdiff_t>(start), all.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace

Referrals::Referrals(const std::string& demoUid, const std::string& payeeUid) {
    // References into a std::map survive later insertions, so adding other users does not disturb
    // these two.
    auto& demoInvitees = invitees_[demoUid];
    auto& demoRewards = rewards_[demoUid];
    for (int i = 0; i < 25; ++i) {
        const auto uid = std::to_string(20001 + i);
        const auto at = std::to_string(kFirstInvite + kInviteStep * i);
        // Every third invitee signed up by phone, the others by e-mail.
        const bool phone = i % 3 == 0;
        const std::string email = phone ? "" : "fr***" + std::to_string(i) + "@mail.example";
        const std::string mobile = phone ? "138****" + std::to_string(1000 + i) : "";
        demoInvitees.push_back({uid, at, email, mobile});
        // Twenty-three of them have traded and earned the inviter a reward.
        if (i < 23) {
            // Amounts run "1.5", "2.125", "3.5" and so on, each sent one day after the
            // registration.
            demoRewards.push_back({std::to_string(1 + i) + (i % 2 ? ".125" : ".5"), uid, std::to_string(kFirstInvite + kInviteStep * i + 86400000),
                                   phone ? mobile : email});
        }
    }
    auto& payeeInvitees = invitees_[payeeUid];
    for (int i = 0; i < 3; ++i)
        payeeInvitees.push_back({std::to_string(30001 + i), std::to_string(kFirstInvite + kInviteStep * i),
                                 "pa***" + std::to_string(i) + "@mail.example", ""});

    // These figures are fixed texts, not sums over the lists; addInvitee leaves them unchanged.
    Agent demo;
    demo.status = 2;
    demo.roleId = 3;
    demo.roleName = {"Senior contract agent", "高级合约代理"};
    demo.roleType = 0;
    demo.scaleReturn = "0.3";
    demo.countAgent = "25";
    demo.amountTotal = "18452.375";
    demo.amountYesterday = "36.5";
    demo.amountBYesterday = "41.2575";
    demo.levels = {{"1", "0.1"}, {"2", "0.15"}, {"3", "0.2"}, {"4", "0.3"}, {"5", "0.35"}};
    agents_[demoUid] = demo;
}

std::vector<Referrals::Invitee> Referrals::invitees(const std::string& uid, std::size_t page, std::size_t size) const {
    std::lock_guard lock(mutex_);
    const auto found = invitees_.find(uid);
    // Looks up with find, so asking about an unknown user adds no entry.
    return found == invitees_.end() ? std::vector<Invitee>{} : pageOf(found->second, page, size);
}

std::vector<Referrals::Reward> Referrals::rewards(const std::string& uid, std::size_t page, std::size_t size) const {
    std::lock_guard lock(mutex_);
    const auto found = rewards_.find(uid);
    return found == rewards_.end() ? std::vector<Reward>{} : pageOf(found->second, page, size);
}

Referrals::Agent Referrals::agent(const std::string& uid) const {
    std::lock_guard lock(mutex_);
    const auto found = agents_.find(uid);
    return found == agents_.end() ? Agent{} : found->second;
}

// Replaces the whole standing, levels included.
void Referrals::setAgent(const std::string& uid, Agent agent) {
    std::lock_guard lock(mutex_);
    agents_[uid] = std::move(agent);
}

void Referrals::addInvitee(const std::string& inviter, Invitee invitee, std::optional<Reward> reward) {
    std::lock_guard lock(mutex_);
    // New entries go to the end and so appear on the last page.
    invitees_[inviter].push_back(std::move(invitee));
    if (reward) rewards_[inviter].push_back(std::move(*reward));
}

}  // namespace ExchangeSim
