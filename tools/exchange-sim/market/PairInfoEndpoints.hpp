#pragma once

namespace ExchangeSim {

class Server;
class ApiEndpoints;

// The pair information's routes: "etfAct/netValue" (base, quote),
// "etfAct/positionRecordList" (symbol, pageSize, page) and
// "common/coinSymbol_introduce" (coinSymbol).
struct PairInfoEndpoints {
    static void install(Server& server, ApiEndpoints& api);
};

}  // namespace ExchangeSim
