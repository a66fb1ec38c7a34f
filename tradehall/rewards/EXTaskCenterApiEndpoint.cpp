/*
 * Builds the values that describe the task and reward requests; nothing is sent from here. Each
 * factory passes a case name and its parameters to make(), and some also copy arguments into
 * fields of the result. Code that later receives the endpoint can read there what was asked for.
 * All factories here pass false for captcha.
 */
#include "tradehall/rewards/EXTaskCenterApiEndpoint.hpp"

#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string EXTaskCenterApiEndpoint::baseURL(const EXTaskCenterApiEndpoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::make(std::string name, const ApiValues& values, bool captcha,
                                                      std::size_t variant) {
    // Cases are told apart by text, so the compiler does not notice a misspelt name in one of the
    // factories below.
    return EXTaskCenterApiEndpoint(declaredCase("EXTaskCenterApiEndpoint", std::move(name), values, captcha, variant));
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::overviewOfUserRewards(long long page, long long pageSize) {
    auto out = make("overviewOfUserRewards", {{"page", page}, {"pageSize", pageSize}}, false);
    // Page and size are kept twice, as request parameters and as fields, and both must carry the
    // same values. The other paged requests below follow the same pattern.
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardRecords(long long page, long long pageSize) {
    auto out = make("userRewardRecords", {{"page", page}, {"pageSize", pageSize}}, false);
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardUnWithdraw(long long page, long long pageSize) {
    auto out = make("userRewardUnWithdraw", {{"page", page}, {"pageSize", pageSize}}, false);
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userWithdrawRecords(long long page, long long pageSize) {
    auto out = make("userWithdrawRecords", {{"page", page}, {"pageSize", pageSize}}, false);
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::signDaily() {
    return make("signDaily", {}, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::unCollectTask() {
    return make("unCollectTask", {}, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::rewardCenter() {
    return make("rewardCenter", {}, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::withdrawInfo() {
    return make("withdrawInfo", {}, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::doWithdraw() {
    return make("doWithdraw", {}, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskHome(bool signSuccessed) {
    auto out = make("taskHome", {}, false);
    // Not among the request's parameters: the flag only travels with the endpoint for whoever
    // handles it.
    out.signSuccessed = signSuccessed;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskList(TaskType task) {
    // Stays empty for a task type other than the two below, and the parameter is then passed on
    // without a value. Novice becomes "1" and daily "0", written out here so that they do not
    // depend on the enum's order.
    std::optional<std::string> type;
    if (task == TaskType::novice) type = "1";
    if (task == TaskType::daily) type = "0";
    auto out = make("taskList", {{"type", type}}, false);
    out.task = task;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::collectTaskRewards(const std::string& taskId,
                                                                    std::optional<bool> success) {
    auto out = make("collectTaskRewards", {{"taskId", taskId}}, false);
    out.taskId = taskId;
    // Like signSuccessed, this stays on the endpoint and is not a request parameter, whereas
    // taskId is both. Being optional, it can also be left unset, which differs from false.
    out.success = success;
    return out;
}

}  // namespace Tradehall
