#pragma once

namespace ExchangeSim {

class Server;

// What a line answers outside the signed API: the plain "health_check" that
// latency probes time (GET, no parameters, no signature).
struct LineEndpoints {
    static void install(Server& server);
};

}  // namespace ExchangeSim
