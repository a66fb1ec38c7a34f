#pragma once

#include <memory>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;
class Staking;

// The staking routes of the main API host:
//   "increment/index"            the categories, footer texts and links
//   "increment/project_list"     {configType, status}: every project when both are empty
//   "increment/project_info"     {id}: a project's detail, with the user's figures when logged in
//   "increment/project/apply"    {amount, projectId}: locks the amount (login)
//   "increment/my_pos"           {page, pageSize, projectType, baseCoin, strTime, entTime}: the history (login)
struct StakingEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<Staking>& staking,
                        const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
