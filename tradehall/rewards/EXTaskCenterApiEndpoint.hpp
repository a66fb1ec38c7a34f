#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/Endpoint.hpp"

namespace Tradehall {

enum class TaskType { all, novice, daily };

// The task centre's operations on the API host; paths begin with "/", all POST.
class EXTaskCenterApiEndpoint : public EndpointCase {
public:
    // The base address of the selected line, read now.
    static std::string baseURL(const EXTaskCenterApiEndpoint& endpoint);
    static bool isQuiet(const std::string&) { return false; }
    static EXTaskCenterApiEndpoint taskHome(bool signSuccessed);
    static EXTaskCenterApiEndpoint taskList(TaskType task);
    static EXTaskCenterApiEndpoint collectTaskRewards(const std::string& taskId, std::optional<bool> success);
    static EXTaskCenterApiEndpoint overviewOfUserRewards(long long page, long long pageSize);
    static EXTaskCenterApiEndpoint userRewardRecords(long long page, long long pageSize);
    static EXTaskCenterApiEndpoint userRewardUnWithdraw(long long page, long long pageSize);
    static EXTaskCenterApiEndpoint userWithdrawRecords(long long page, long long pageSize);
    static EXTaskCenterApiEndpoint signDaily();
    static EXTaskCenterApiEndpoint unCollectTask();
    static EXTaskCenterApiEndpoint rewardCenter();
    static EXTaskCenterApiEndpoint withdrawInfo();
    static EXTaskCenterApiEndpoint doWithdraw();

    // The case's arguments, so that an announced case says what was asked.
    std::optional<bool> signSuccessed;
    std::optional<TaskType> task;
    std::string taskId;
    std::optional<bool> success;
    std::optional<long long> page;
    std::optional<long long> pageSize;

private:
    explicit EXTaskCenterApiEndpoint(EndpointCase c) : EndpointCase(std::move(c)) {}
    static EXTaskCenterApiEndpoint make(std::string name, const ApiValues& values, bool captcha,
                                        std::size_t variant = 0);
};

}  // namespace Tradehall
