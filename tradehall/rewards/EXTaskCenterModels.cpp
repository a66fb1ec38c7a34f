/*
 * Reads the task centre's replies into records and works out the texts its screens show from them.
 * Most records come from makeRecord over the described members, with a default record standing in
 * when it yields nothing. Lists left out of those descriptions are then read separately through
 * taskListAt, and the home record passes its nested sign-in object on to that type's own reader.
 * The text methods are pure lookups on a loaded record, apart from the daily rule, which also
 * needs the app configuration.
 */
#include "tradehall/rewards/EXTaskCenterModels.hpp"

#include <cmath>

#include "keelbase/foundation/TextTemplate.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/MillisText.hpp"

namespace Tradehall {

namespace {

// A missing key gives nullopt, so a caller can tell "no list in the reply" from a list that was
// there; only a present value reaches makeRecords.
template <typename T>
std::optional<std::vector<T>> taskListAt(const platform::Value::Object& d, std::string_view key) {
    const auto* value = d.find(key);
    if (!value) return std::nullopt;
    return makeRecords<T>(*value);
}

std::string taskFormat(std::string_view key, const std::string& argument) {
    return Keelbase::formatWithArguments(LanguageTools::getString(key), {argument});
}

}  // namespace

// The reverse of taskTypeFromRaw: the two tables must change together. The numbers do not follow
// the declaration order; daily is declared last and gives 0.
int rawValue(TaskType type) {
    switch (type) {
        case TaskType::all: return 4;
        case TaskType::novice: return 1;
        case TaskType::daily: return 0;
    }
    // Reached only if the enum holds a value outside its three names; it then counts as `all`.
    return 4;
}

// Numbers other than 0, 1 and 4 give nullopt, so an unknown kind such as 2 is not taken for `all`.
std::optional<TaskType> taskTypeFromRaw(std::int64_t raw) {
    if (raw == 0) return TaskType::daily;
    if (raw == 1) return TaskType::novice;
    if (raw == 4) return TaskType::all;
    return std::nullopt;
}

const std::vector<TaskType>& allTaskTypes() {
    static const std::vector<TaskType> types{TaskType::all, TaskType::novice, TaskType::daily};
    return types;
}

const std::vector<RewardType>& allRewardTypes() {
    static const std::vector<RewardType> types{RewardType::waitTowithDraw, RewardType::rewadDetail,
                                               RewardType::WithDrawRecoad};
    return types;
}

EXSignInInfo EXSignInInfo::fromDictionary(const platform::Value::Object& d) {
    auto out = makeRecord<EXSignInInfo>(d).value_or(EXSignInInfo{});
    out.rewardDetails = taskListAt<RewardDetail>(d, "rewardDetails");
    return out;
}

// Example: rewards {"1", "2", "3"} with one detail of reward "5" give three tiles. Tile "1" shows
// 5 in the detail's own coin and is signed; tiles "2" and "3" keep their planned amounts in
// rewardCoin, unsigned.
std::vector<EXSignShowInfo> EXSignInInfo::signShowInfos() const {
    std::vector<EXSignShowInfo> out;
    out.reserve(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i)
        out.push_back({rewards[i], rewardCoin, false, std::to_string(i + 1), {}});
    if (rewardDetails) {
        for (std::size_t i = 0; i < rewardDetails->size() && i < out.size(); ++i) {
            out[i].amount = (*rewardDetails)[i].reward;
            out[i].coin = (*rewardDetails)[i].rewardCoin;
            out[i].hasSigned = true;
        }
    }
    return out;
}

EXTaskHomeModel EXTaskHomeModel::fromDictionary(const platform::Value::Object& d) {
    auto out = makeRecord<EXTaskHomeModel>(d).value_or(EXTaskHomeModel{});
    // A missing or non-object value skips this step, so such a reply is not turned into an empty
    // sign-in record.
    if (const auto* sign = d.find("signInInfo"); sign && sign->object())
        out.signInInfo = EXSignInInfo::fromDictionary(*sign->object());
    return out;
}

// Type 0 uses a fixed text; type 1 fills in an argument, the term for novice tasks and the time
// zone for daily ones. With type 1 and term 7, the novice text gets "7".
std::string EXTaskHomeModel::receiveRuleText(TaskType type) const {
    if ((rewardReceiveType != 0 && rewardReceiveType != 1) || type == TaskType::all) return {};
    if (type == TaskType::novice) {
        if (rewardReceiveType == 0) return LanguageTools::getString("rewardCenter_text22");
        return taskFormat("rewardCenter_text23", std::to_string(rewardReceiveTerm));
    }
    if (rewardReceiveType == 0) return LanguageTools::getString("rewardCenter_text24");
    // The configuration's time zone, not the home record's own.
    return taskFormat("rewardCenter_text25", EXAppConfigManager::shared()->cfgModel().timeZone);
}

std::string EXTaskItemModel::statusButtonTitle() const {
    switch (status) {
        case 0: return LanguageTools::getString("rewardCenter_text32");
        case 2: return LanguageTools::getString("rewardCenter_text33");
        case 4: return LanguageTools::getString("rewardCenter_text31");
        case 5: return LanguageTools::getString("rewardCenter_text36");
        default: return LanguageTools::getString("rewardCenter_text35");
    }
}

// Status 4 has a button title of its own but shares the default time title here, so the two
// switches group the statuses differently.
std::string EXTaskItemModel::statusTimeTitle() const {
    switch (status) {
        case 0:
        case 5: return LanguageTools::getString("rewardCenter_text28");
        case 2: return LanguageTools::getString("rewardCenter_text29");
        default: return LanguageTools::getString("rewardCenter_text27");
    }
}

EXUserUnWithdrawalData EXUserUnWithdrawalData::fromDictionary(const platform::Value::Object& d) {
    auto out = makeRecord<EXUserUnWithdrawalData>(d).value_or(EXUserUnWithdrawalData{});
    out.unWithdrawList = taskListAt<EXUnWithdrawalItem>(d, "unWithdrawList");
    return out;
}

EXUserRewardRecoardData EXUserRewardRecoardData::fromDictionary(const platform::Value::Object& d) {
    EXUserRewardRecoardData out;
    out.list = taskListAt<EXUserRewardRecoardItem>(d, "list");
    return out;
}

EXUserWithdrawalData EXUserWithdrawalData::fromDictionary(const platform::Value::Object& d) {
    EXUserWithdrawalData out;
    out.list = taskListAt<EXWithdrawalItem>(d, "list");
    return out;
}

std::string rewardTimeText(const std::string& millis) {
    // The decimal division answers "NaN" for a text that is no number.
    double value = secondsOfMillisText(millis).value_or(0);
    // value_or covers a text with no result and this line covers NaN or infinity; both end at 0,
    // the epoch.
    if (!std::isfinite(value)) value = 0;
    // Reward lists write row after row in one pattern: keep the day's text.
    thread_local platform::CurrentDateFormatter formatter{"yyyy-MM-dd HH:mm:ss"};
    return formatter.string(value);
}

std::optional<EXTaskItemModel> EXTaskItemModel::decode(const platform::Value::Object& d) {
    return makeRecord<EXTaskItemModel>(d);
}

EXCollectionRewardResultModel EXCollectionRewardResultModel::fromDictionary(const platform::Value::Object& d) {
    // The fallback record has an empty resultType, so succeeded() is false for a reply that could
    // not be read.
    return makeRecord<EXCollectionRewardResultModel>(d).value_or(EXCollectionRewardResultModel{});
}

EXSignDailyResultModel EXSignDailyResultModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXSignDailyResultModel>(d).value_or(EXSignDailyResultModel{});
}

EXWithdrawRewardinfo EXWithdrawRewardinfo::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXWithdrawRewardinfo>(d).value_or(EXWithdrawRewardinfo{});
}

}  // namespace Tradehall
