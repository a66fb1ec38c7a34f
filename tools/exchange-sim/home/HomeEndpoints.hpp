#pragma once

#include <memory>

namespace ExchangeSim {

class ApiEndpoints;
class HomeIndex;
class Server;

// "common/index_v6" {coVersion "1", timeType "1"|"2", type? "2"}: the home index, no login needed.
class HomeEndpoints {
public:
    static void install(Server& server, ApiEndpoints& api, std::shared_ptr<const HomeIndex> index);
};

}  // namespace ExchangeSim
