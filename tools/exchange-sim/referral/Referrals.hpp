#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

// Who invited whom, what each inviter earned for it, and the contract-agent
// standing of each user. Keyed by user id; users the exchange never seeded
// have no invitees and are no agents.
class Referrals {
public:
    struct Invitee {
        std::string uid;
        std::string registerTime;  // milliseconds, as the server writes them
        std::string email;
        std::string mobile;
    };
    struct Reward {
        std::string amountUsdt;
        std::string rewardUid;
        std::string sendTime;  // milliseconds
        std::string account;
    };
    struct Level {
        std::string level;
        std::string scale;  // a fraction
    };
    struct Agent {
        int status = -1;  // below 0 no agent; 0 applied; 1 or more active
        std::int64_t roleId = 0;
        Words roleName;
        int roleType = 0;  // 0: the ratio is the range over the levels
        std::string scaleReturn;
        std::string countAgent;
        std::string amountTotal;
        std::string amountYesterday;
        std::string amountBYesterday;
        std::vector<Level> levels;
    };

    // The demo account invites 25 users and is an active agent of five levels;
    // the payee invited 3 and is none.
    Referrals(const std::string& demoUid, const std::string& payeeUid);

    static constexpr const char* kNotAgentCode = "62001";

    std::vector<Invitee> invitees(const std::string& uid, std::size_t page, std::size_t size) const;
    std::vector<Reward> rewards(const std::string& uid, std::size_t page, std::size_t size) const;
    Agent agent(const std::string& uid) const;
    // For tests: a user's agent standing, and one more invitee with its reward.
    void setAgent(const std::string& uid, Agent agent);
    void addInvitee(const std::string& inviter, Invitee invitee, std::optional<Reward> reward);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Invitee>> invitees_;
    std::map<std::string, std::vector<Reward>> rewards_;
    std::map<std::string, Agent> agents_;
};

}  // namespace ExchangeSim
