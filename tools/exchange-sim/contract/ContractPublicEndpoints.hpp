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
// contracts, the server clock, the margin coins and the language list) and
// the user's contract configuration behind the login.
struct ContractPublicEndpoints {
    // One contract of the public information.
    struct Contract {
        std::int64_t id;
        const char* symbol;
        const char* subSymbol;
        const char* marginCoin;
        const char* originalCoin;
        const char* startPrice;  // where its simulated prices begin
    };
    static const std::vector<Contract>& contracts();

    // `languageFileUrl` is where the language list points for "en_US".
    static boost::json::object publicInfo(const std::string& languageFileUrl);
    static void install(Server& server, ContractApi& api);
};

}  // namespace ExchangeSim
