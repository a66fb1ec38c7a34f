#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The user's contract-agent role. `status` below 0: no agent; 0: the contract
// section without figures; 1 or more: the figures are asked for.
struct EXAgentStatus : EXBaseModel {
    std::int64_t uid = 0;
    std::int64_t pid = 0;
    std::int64_t roleId = 0;
    std::string roleName;
    // A record never filled counts as no agent.
    std::int64_t status = -1;

    static EXAgentStatus fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXAgentStatus, (EXBaseModel), (uid, pid, roleId, roleName, status))

// One agent level and its rebate ratio, a fraction.
struct ScalceInfoItem : EXBaseModel {
    std::string level;
    std::string scale;
};
BOOST_DESCRIBE_STRUCT(ScalceInfoItem, (EXBaseModel), (level, scale))

// An agent's contract figures; ratios are fractions, amounts USDT.
struct EXAgentContractModel : EXBaseModel {
    std::string scaleReturn;
    std::string scaleSecond;
    std::string scaleSub;
    std::string countAgent;
    std::string amountTotal;
    std::string amountYesterday;
    std::string amountBYesterday;
    std::string roleName;
    std::vector<ScalceInfoItem> scaleInfo;
    // 0: the ratio shows as the range over the levels, with the level table.
    std::int64_t roleType = 0;

    // "20%～30%" from the lowest to the highest level's ratio, ordered as
    // decimals; one "30%" when they are equal; "" without levels.
    std::string scaleRangeText() const;

    static EXAgentContractModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXAgentContractModel, (EXBaseModel),
                      (scaleReturn, scaleSecond, scaleSub, countAgent, amountTotal, amountYesterday, amountBYesterday,
                       roleName, scaleInfo, roleType))

// A ratio as a percentage: the ratio times 100, cut at 12 decimals, without
// trailing zeros ("0.25" gives "25"); an empty ratio stays empty.
std::string agentRatioPercent(std::string_view ratio);

// The agent state as text.
enum class AgentStatus { agent, notAgent };
std::optional<AgentStatus> agentStatusFromRaw(std::string_view raw);

// The agent overview records; no request fills them, the agent home holds one.
struct EXAgentChildInfo : EXBaseModel {
    std::string count_agent, count_total, count_bonus, count_common;
};
BOOST_DESCRIBE_STRUCT(EXAgentChildInfo, (EXBaseModel), (count_agent, count_total, count_bonus, count_common))
struct EXAgentBonusInfo : EXBaseModel {
    std::string amount_b_yesterday_rate, amount_b_yesterday, amount_total, amount_yesterday_rate, amount_yesterday;
};
BOOST_DESCRIBE_STRUCT(EXAgentBonusInfo, (EXBaseModel),
                      (amount_b_yesterday_rate, amount_b_yesterday, amount_total, amount_yesterday_rate,
                       amount_yesterday))
struct EXAgentUserReturn : EXBaseModel {
    std::string amount, username;
};
BOOST_DESCRIBE_STRUCT(EXAgentUserReturn, (EXBaseModel), (amount, username))
struct EXBounsWeek : EXBaseModel {
    std::string amount, time;
};
BOOST_DESCRIBE_STRUCT(EXBounsWeek, (EXBaseModel), (amount, time))
struct EXScaleInfo : EXBaseModel {
    std::string scale_return, scale_sub, scale_second;
};
BOOST_DESCRIBE_STRUCT(EXScaleInfo, (EXBaseModel), (scale_return, scale_sub, scale_second))
struct EXUserSub : EXBaseModel {
    std::string amount, username;
};
BOOST_DESCRIBE_STRUCT(EXUserSub, (EXBaseModel), (amount, username))
struct EXAgentIndexModel : EXBaseModel {
    EXAgentChildInfo child_info;
    EXAgentBonusInfo bonus_info;
    std::vector<EXAgentUserReturn> user_return;
    std::vector<EXBounsWeek> bonus_week;
    EXScaleInfo scale_info;
    std::vector<EXUserSub> user_sub;
    std::string role_name;

    static EXAgentIndexModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXAgentIndexModel, (EXBaseModel),
                      (child_info, bonus_info, user_return, bonus_week, scale_info, user_sub, role_name))

}  // namespace Tradehall
