#pragma once

#include <memory>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;
class TaskCenter;

// The task centre's routes of the main API host, all with a login:
//   "/task_center_index"        the home: switches, time zone, the sign-in strip
//   "/user_task_info_list"      {type?}: "1" novice, "0" daily, none for all
//   "/receive_reward"           {taskId}: collects a finished task's reward
//   "/do_daily_sign_in"         signs in today, when the conditions hold
//   "/reward_center_info"       the profile's entry switch
//   "/do_withdraw_reward_info"  left, pending and withdrawn in USDT
//   "/user_reward_un_withdraw", "/user_reward_records", "/user_withdraw_records"  {page, pageSize}
//   "/do_withdraw_reward"       withdraws everything left
struct TaskCenterEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<TaskCenter>& tasks,
                        const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
