#pragma once

#include <boost/json.hpp>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"

namespace simtest {

// A call to the simulator as the program sends one: stamped with the time,
// signed as its side of the exchange checks, sent as JSON or, for a GET, as
// a query. The headers are only those asked for, besides the content type.
struct SignedCall {
    std::string path;  // without its leading "/"
    boost::json::object params = {};
    std::optional<std::string> token = {};  // "exchange-token", sent even when empty
    std::string host = {};                  // "Host", when not empty
    std::string language = {};              // "exchange-language", when not empty
    std::string method = "POST";
    bool contract = false;  // signed for the contract side
    bool sign = true;       // false sends it stamped but unsigned
};

inline ExchangeSim::Request signedRequest(SignedCall call) {
    auto& params = call.params;
    params["time"] = std::to_string(std::time(nullptr));
    if (call.sign)
        params["sign"] = call.contract ? ExchangeSim::ContractApi::expectedSign(params)
                                       : ExchangeSim::ApiEndpoints::expectedSign(params);
    ExchangeSim::Request request;
    request.method = call.method;
    request.path = "/" + call.path;
    if (call.token) request.headers.emplace_back("exchange-token", *call.token);
    request.headers.emplace_back("Content-Type", "application/json");
    if (!call.host.empty()) request.headers.emplace_back("Host", call.host);
    if (!call.language.empty()) request.headers.emplace_back("exchange-language", call.language);
    if (call.method == "GET") {
        for (const auto& [key, value] : params)
            request.query +=
                (request.query.empty() ? "" : "&") + std::string(key) + "=" + std::string(value.as_string());
    } else {
        request.body = boost::json::serialize(params);
    }
    return request;
}

inline ExchangeSim::Reply signedReply(ExchangeSim::Server& server, SignedCall call) {
    return server.router().route(signedRequest(std::move(call)));
}

// The reply's JSON envelope.
inline boost::json::object signedObject(ExchangeSim::Server& server, SignedCall call) {
    return boost::json::parse(signedReply(server, std::move(call)).body).as_object();
}

}  // namespace simtest
