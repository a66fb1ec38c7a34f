#pragma once

#include <map>
#include <string>

#include <boost/json/object.hpp>

namespace ExchangeSim {

class Server;
class ContractApi;

// The contract API host's public information ("common/public_info": the
// contracts, the server clock, the margin coins and the language list) and
// the user's contract configuration behind the login.
struct ContractPublicEndpoints {
    // `languageFileUrl` is where the language list points for "en_US".
    static boost::json::object publicInfo(const std::string& languageFileUrl);
    static void install(Server& server, ContractApi& api);
};

}  // namespace ExchangeSim
