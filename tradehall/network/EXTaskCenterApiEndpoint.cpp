#include "tradehall/network/EXTaskCenterApiEndpoint.hpp"

#include "tradehall/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string EXTaskCenterApiEndpoint::baseURL(const EXTaskCenterApiEndpoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::make(std::string name, RequestParams params, bool captcha,
                                                      std::size_t variant) {
    return EXTaskCenterApiEndpoint(
        declaredCase("EXTaskCenterApiEndpoint", std::move(name), std::move(params), captcha, variant));
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::overviewOfUserRewards(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("overviewOfUserRewards", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardRecords(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("userRewardRecords", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardUnWithdraw(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("userRewardUnWithdraw", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userWithdrawRecords(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("userWithdrawRecords", p.take(), false);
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

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskHome(bool) {
    return make("taskHome", {}, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskList(TaskType task) {
    ParamBuilder p;
    if (task == TaskType::novice) p.add("type", "1");
    if (task == TaskType::daily) p.add("type", "0");
    return make("taskList", p.take(), false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::collectTaskRewards(const std::string& taskId, std::optional<bool>) {
    ParamBuilder p;
    p.add("taskId", taskId);
    return make("collectTaskRewards", p.take(), false);
}

}  // namespace Tradehall
