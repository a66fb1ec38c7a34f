#pragma once

namespace ExchangeSim {

class ApiEndpoints;
class Server;

// The coins the coin picker shows as popular ("common/hot_coin"): their names
// joined with ",", no login needed.
class HotCoins {
public:
    static constexpr const char* kHotCoins = "BTC,ETH,USDT";
    static void install(Server& server, ApiEndpoints& api);
};

}  // namespace ExchangeSim
