#include "tradehall/network/EXTaskCenterApiEndpoint.hpp"

#include "tradehall/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string EXTaskCenterApiEndpoint::baseURL(const EXTaskCenterApiEndpoint&) {
    return EXNetworkDoctor::shared()->appApihost;
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::make(std::string name, std::string path, RequestParams params,
                                                      HTTPMethod method, bool captcha) {
    return EXTaskCenterApiEndpoint(EndpointCase{std::move(name), std::move(path), method, std::move(params), captcha, std::nullopt});
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::overviewOfUserRewards(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("overviewOfUserRewards", "/user_reward_overall", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardRecords(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("userRewardRecords", "/user_reward_records", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userRewardUnWithdraw(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("userRewardUnWithdraw", "/user_reward_un_withdraw", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::userWithdrawRecords(long long page, long long pageSize) {
    ParamBuilder p;
    p.add("page", page);
    p.add("pageSize", pageSize);
    return make("userWithdrawRecords", "/user_withdraw_records", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::signDaily() {
    ParamBuilder p;
    return make("signDaily", "/do_daily_sign_in", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::unCollectTask() {
    ParamBuilder p;
    return make("unCollectTask", "/task_complete_count", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::rewardCenter() {
    ParamBuilder p;
    return make("rewardCenter", "/reward_center_info", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::withdrawInfo() {
    ParamBuilder p;
    return make("withdrawInfo", "/do_withdraw_reward_info", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::doWithdraw() {
    ParamBuilder p;
    return make("doWithdraw", "/do_withdraw_reward", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskHome(bool) {
    return make("taskHome", "/task_center_index", {}, HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::taskList(TaskType task) {
    ParamBuilder p;
    if (task == TaskType::novice) p.add("type", "1");
    if (task == TaskType::daily) p.add("type", "0");
    return make("taskList", "/user_task_info_list", p.take(), HTTPMethod::POST, false);
}

EXTaskCenterApiEndpoint EXTaskCenterApiEndpoint::collectTaskRewards(const std::string& taskId, std::optional<bool>) {
    ParamBuilder p;
    p.add("taskId", taskId);
    return make("collectTaskRewards", "/receive_reward", p.take(), HTTPMethod::POST, false);
}

}  // namespace Tradehall
