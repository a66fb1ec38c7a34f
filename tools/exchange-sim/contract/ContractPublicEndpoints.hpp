#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

namespace ExchangeSim {

class Server;
class ContractApi;

// The contract API host's public information ("common/public_info": the
// contracts, the server clock, the margin coins and the language list).
struct ContractPublicEndpoints {
    // One contract of the public information.
    struct Contract {
        std::int64_t id;
        const char* symbol;
        const char* subSymbol;
        const char* marginCoin;
        const char* originalCoin;
        const char* startPrice;  // where its simulated prices begin on their own
        const char* indexPair;   // the spot pair whose price is its index
    };
    static const std::vector<Contract>& contracts();
    // The contracts' stream symbols and the prices their walks start from.
    static std::map<std::string, double> streamPrices();

    // `languageFileUrl` is where the language list points for "en_US".
    static boost::json::object publicInfo(const std::string& languageFileUrl, const std::string& guideUrl,
                                          bool chinese = false);
    static void install(Server& server, ContractApi& api);
};

}  // namespace ExchangeSim
