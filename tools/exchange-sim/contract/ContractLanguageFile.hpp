#pragma once

#include <string>
#include <string_view>

#include <boost/json/object.hpp>

namespace ExchangeSim {

class Server;

// The contract framework's downloadable language file: one JSON object of
// language codes to key-text objects, served by GET without signing.
struct ContractLanguageFile {
    static constexpr std::string_view kPath = "/contract/lang/swap_lang.json";
    // A file far past any client's cap, for the size check.
    static constexpr std::string_view kOversizePath = "/contract/lang/oversize.json";

    static boost::json::object contents();
    static void install(Server& server);
};

}  // namespace ExchangeSim
