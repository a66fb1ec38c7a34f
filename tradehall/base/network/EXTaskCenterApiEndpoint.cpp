/*
 * Builds the endpoint values for reward, sign-in, withdrawal and task requests; nothing is sent
 * from here. A factory gathers its parameters, then passes them with a case name to make, which
 * wraps what declaredCase returns. Some factories also copy their arguments onto the finished
 * value, so that code holding the endpoint can read them back typed. Every factory passes false
 * for captcha and leaves variant at its default.
 */
#include "tradehall/base/network/EXTaskCenterApiEndpoint.hpp"

#include "tradehall/base/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string EXTaskCenterApiEndpoint::baseURL(const EXTaskCenterApiEndpoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

// The factories pass their own method name as a literal, so renaming a method does not change the
// case name that declaredCase receives.
EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::make(std::string name, RequestParams params, bool captcha,
                                                      std::size_t variant) {
    return EXTaskCenterApiEndpoint(
        declaredCase("EXTaskCenterApiEndpoint", std::move(name), std::move(params), captcha, variant));
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::overviewOfUserRewards(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    auto out = make("overviewOfUserRewards", p.take(), false);
    // make sees only the parameters, so the typed copies have to be set on its result; without
    // these two lines the fields would not follow the arguments.
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardRecords(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    auto out = make("userRewardRecords", p.take(), false);
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardUnWithdraw(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    auto out = make("userRewardUnWithdraw", p.take(), false);
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userWithdrawRecords(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    auto out = make("userWithdrawRecords", p.take(), false);
    out.page = page;
    out.pageSize = pageSize;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::signDaily() {
    ParamBuilder p;
    return make("signDaily", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::unCollectTask() {
    ParamBuilder p;
    return make("unCollectTask", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::rewardCenter() {
    ParamBuilder p;
    return make("rewardCenter", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::withdrawInfo() {
    ParamBuilder p;
    return make("withdrawInfo", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::doWithdraw() {
    ParamBuilder p;
    return make("doWithdraw", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskHome(bool signSuccessed) {
    auto out = make("taskHome", {}, false);
    // signSuccessed travels on the endpoint alone: the parameter set above is empty, so the
    // request does not carry it.
    out.signSuccessed = signSuccessed;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskList(TaskType task) {
    ParamBuilder p;
    // novice gives type "1" and daily gives type "0"; for any other task no type is added at all.
    if (task == TaskType::novice) p.add("type", "1");
    if (task == TaskType::daily) p.add("type", "0");
    auto out = make("taskList", p.take(), false);
    out.task = task;
    return out;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::collectTaskRewards(const std::string& taskId, std::optional<bool> success) {
    ParamBuilder p;
    p.add("taskId", taskId);
    auto out = make("collectTaskRewards", p.take(), false);
    out.taskId = taskId;
    // success stays out of the parameters, which hold just taskId. Being optional, it keeps "not
    // told" (nullopt) apart from false.
    out.success = success;
    return out;
}

}  // namespace Tradehall
