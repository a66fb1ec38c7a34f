#pragma once

namespace ExchangeSim {

class Server;
class ApiEndpoints;

// What the detail and trading screens ask about a pair beyond its market:
// "etfAct/netValue" (base, quote: a leveraged token's net value and
// leverage), "etfAct/positionRecordList" (symbol, pageSize, page: its
// position adjustments, newest first, 45 in all) and
// "common/coinSymbol_introduce" (coinSymbol: the coin's introduction).
// Every answer follows from the names asked for, so runs repeat.
class PairInfoEndpoints {
public:
    static constexpr int kAdjustmentCount = 45;
    static void install(Server& server, ApiEndpoints& api);
};

}  // namespace ExchangeSim
