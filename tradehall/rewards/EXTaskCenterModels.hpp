/*
 * Declares the records for the task centre's replies, the tab orders and the small rules that read
 * a record's state. A BOOST_DESCRIBE_STRUCT line after a record names the members that generic
 * reading can see; a member left out of it has to be filled by that record's fromDictionary. The
 * defaults matter, because an unreadable reply often ends as a default record rather than an
 * error. EXSignShowInfo stands apart: it is built from a sign-in record, or by hand for an alert,
 * and has no description.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/EXRewardModel.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/rewards/EXTaskCenterApiEndpoint.hpp"

namespace Tradehall {

// `TaskType`'s raw values as the server writes them (all is 4, not 2).
int rawValue(TaskType type);
// Gives nullopt for a number that has no TaskType, so callers must handle the empty case.
std::optional<TaskType> taskTypeFromRaw(std::int64_t raw);
// all, novice, daily: the task centre's tabs in order.
const std::vector<TaskType>& allTaskTypes();

// The three lists of the reward account, in tab order.
enum class RewardType { waitTowithDraw, rewadDetail, WithDrawRecoad };
const std::vector<RewardType>& allRewardTypes();

// One received day. It carries no date or day number: its place in rewardDetails decides which
// tile it fills.
struct RewardDetail : EXBaseHanyJsonModel {
    std::string reward;
    std::string rewardCoin;
};
BOOST_DESCRIBE_STRUCT(RewardDetail, (EXBaseHanyJsonModel), (reward, rewardCoin))

// One day of the sign-in strip; built, never read from a reply.
struct EXSignShowInfo {
    std::string amount;
    std::string coin;
    bool hasSigned = false;
    // The day number as text, counted from 1 by signShowInfos; the collection alert, which has no
    // day, sets "0".
    std::string index;
    // Left empty for sign-in days; the collection alert puts its message here.
    std::string successDes;
};

struct EXSignInInfo : EXBaseHanyJsonModel {
    std::string rewardCoin;
    std::string seriateSignInNum = "0";
    std::string isSignIn;
    int isKyc = 0;
    int isTwoCheck = 0;
    // Starts with one empty text, so a default record still yields one tile, with an empty amount,
    // instead of none.
    std::vector<std::string> rewards{std::string()};
    // nullopt when the reply has no such key; no tile is then marked as signed.
    std::optional<std::vector<RewardDetail>> rewardDetails;

    static EXSignInInfo fromDictionary(const platform::Value::Object& d);
    // One tile per reward, the received days overwritten from the start.
    // Details beyond the cycle's days are left out: there is no tile for them.
    std::vector<EXSignShowInfo> signShowInfos() const;
};
// rewardDetails is absent from this list on purpose of its own reading step in fromDictionary. A
// new plain member must be added here to be read with the others.
BOOST_DESCRIBE_STRUCT(EXSignInInfo, (EXBaseHanyJsonModel),
                      (rewardCoin, seriateSignInNum, isSignIn, isKyc, isTwoCheck, rewards))

struct EXTaskHomeModel : EXBaseHanyJsonModel {
    std::string rewardMainHeading;
    std::string rewardSubheading;
    std::string rewardButtonStr;
    // Only 0 and 1 have rule texts; another number leaves the rule row empty.
    int rewardReceiveType = 1;
    // Shown only in the novice rule, and only when rewardReceiveType is 1.
    int rewardReceiveTerm = 1;
    // The sign-in panel appears at exactly 1; 0 and other numbers hide it.
    int signSwitch = 0;
    int withdrawSwitch = 0;
    std::string timeZone;
    std::string bannerImageUrl;
    // Can be empty even when signSwitch is 1, so check it before use.
    std::optional<EXSignInInfo> signInInfo;
    // Chosen in place of bannerImageH5Url when the theme is dark.
    std::string nightBannerImageH5Url;
    std::string bannerImageH5Url;

    static EXTaskHomeModel fromDictionary(const platform::Value::Object& d);
    // The rule row above a task list; empty for `all` and unknown kinds.
    std::string receiveRuleText(TaskType type) const;
};
BOOST_DESCRIBE_STRUCT(EXTaskHomeModel, (EXBaseHanyJsonModel),
                      (rewardMainHeading, rewardSubheading, rewardButtonStr, rewardReceiveType, rewardReceiveTerm,
                       signSwitch, withdrawSwitch, timeZone, bannerImageUrl, nightBannerImageH5Url, bannerImageH5Url))

struct EXTaskItemModel : EXBaseHanyJsonModel {
    std::int64_t id = 0;
    std::int64_t taskType = 0;
    std::int64_t taskCategory = 0;
    std::string taskCycles = "0";
    std::string targetValue;
    std::string banner;
    std::string logo;
    std::string nightLogo;
    std::string targetCoin;
    std::string rewardAmount;
    std::string rewardCoin;
    int rewardType = 0;
    std::string finishedAmount;
    std::string remindTime;
    // Drives the button title, the time title and buttonEnabled. Example: 2 has its own text in
    // both titles, yet its button is disabled.
    int status = 0;
    int period = 0;
    std::string taskName;
    std::string taskInfo;

    // Unlike the fromDictionary readers, this passes a failed read on as nullopt, so a caller can
    // drop the item instead of showing a blank task.
    static std::optional<EXTaskItemModel> decode(const platform::Value::Object& d);
    std::string statusButtonTitle() const;
    std::string statusTimeTitle() const;
    // Only a finished task (0) and one still to do (4) can be acted on.
    bool buttonEnabled() const { return status == 0 || status == 4; }
};
BOOST_DESCRIBE_STRUCT(EXTaskItemModel, (EXBaseHanyJsonModel),
                      (id, taskType, taskCategory, taskCycles, targetValue, banner, logo, nightLogo, targetCoin,
                       rewardAmount, rewardCoin, rewardType, finishedAmount, remindTime, status, period, taskName,
                       taskInfo))

struct EXCollectionRewardResultModel : EXBaseHanyJsonModel {
    std::string receiveAmount;
    std::string rewardCoin;
    // Holds either the success word or a message, so compare it through succeeded(). The match is
    // exact: "success" in lower case does not count.
    std::string resultType;
    static EXCollectionRewardResultModel fromDictionary(const platform::Value::Object& d);
    // Exactly "Success"; any other text is a message for the user.
    bool succeeded() const { return resultType == "Success"; }
};
BOOST_DESCRIBE_STRUCT(EXCollectionRewardResultModel, (EXBaseHanyJsonModel), (receiveAmount, rewardCoin, resultType))

struct EXSignDailyResultModel : EXBaseHanyJsonModel {
    std::vector<std::string> rewards{std::string()};
    static EXSignDailyResultModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXSignDailyResultModel, (EXBaseHanyJsonModel), (rewards))

struct EXUnCollectTaskInfo : EXBaseHanyJsonModel {
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(EXUnCollectTaskInfo, (EXBaseHanyJsonModel), (count))

struct EXUserRewardTotalModel : EXBaseHanyJsonModel {
    // Amounts are text here, as in the other records, so arithmetic on them needs a parse first.
    std::string coin, rewardAmount, withdrewAmount, unWithdrawAmount, unWithdrawUsdtAmount;
};
BOOST_DESCRIBE_STRUCT(EXUserRewardTotalModel, (EXBaseHanyJsonModel),
                      (coin, rewardAmount, withdrewAmount, unWithdrawAmount, unWithdrawUsdtAmount))

struct EXUnWithdrawalItem : EXBaseHanyJsonModel {
    std::string coin;
    std::string unWithdrawAmount;
    std::string usdtAmount;
};
BOOST_DESCRIBE_STRUCT(EXUnWithdrawalItem, (EXBaseHanyJsonModel), (coin, unWithdrawAmount, usdtAmount))

struct EXUserUnWithdrawalData : EXBaseHanyJsonModel {
    // Filled by fromDictionary after the described members; nullopt means the reply had no such
    // key, which differs from an empty list.
    std::optional<std::vector<EXUnWithdrawalItem>> unWithdrawList;
    std::string usdtAmount;
    static EXUserUnWithdrawalData fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXUserUnWithdrawalData, (EXBaseHanyJsonModel), (usdtAmount))

struct EXUserRewardRecoardItem : EXBaseHanyJsonModel {
    std::int64_t id = 0;
    std::string coin;
    int taskType = 0;
    int taskCategory = 0;
    std::string taskCycles;
    std::string amount;
    std::string usdtAmount;
    int rewardType = 0;
    // Milliseconds in text form; rewardTimeText makes the readable time.
    std::string receiveTime;
    std::string taskName;
};
BOOST_DESCRIBE_STRUCT(EXUserRewardRecoardItem, (EXBaseHanyJsonModel),
                      (id, coin, taskType, taskCategory, taskCycles, amount, usdtAmount, rewardType, receiveTime,
                       taskName))

struct EXUserRewardRecoardData : EXBaseHanyJsonModel {
    std::optional<std::vector<EXUserRewardRecoardItem>> list;
    static EXUserRewardRecoardData fromDictionary(const platform::Value::Object& d);
};
// The member list is empty because `list` is the only member and fromDictionary reads it directly,
// without makeRecord.
BOOST_DESCRIBE_STRUCT(EXUserRewardRecoardData, (EXBaseHanyJsonModel), ())

struct EXWithdrawalItem : EXBaseHanyJsonModel {
    std::string coin, amount, usdtAmount, withdrawTime;
};
BOOST_DESCRIBE_STRUCT(EXWithdrawalItem, (EXBaseHanyJsonModel), (coin, amount, usdtAmount, withdrawTime))

struct EXUserWithdrawalData : EXBaseHanyJsonModel {
    std::optional<std::vector<EXWithdrawalItem>> list;
    static EXUserWithdrawalData fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXUserWithdrawalData, (EXBaseHanyJsonModel), ())

struct EXWithdrawRewardinfo : EXBaseHanyJsonModel {
    std::string totalWithdrawnUsdt, withdrawPendingUsdt, leftWithdrawPendingUsdt;
    static EXWithdrawRewardinfo fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXWithdrawRewardinfo, (EXBaseHanyJsonModel),
                      (totalWithdrawnUsdt, withdrawPendingUsdt, leftWithdrawPendingUsdt))

// Record times are milliseconds since 1970 in text: shown in local time as
// "yyyy-MM-dd HH:mm:ss"; a text that is no number shows the epoch.
std::string rewardTimeText(const std::string& millis);

}  // namespace Tradehall
