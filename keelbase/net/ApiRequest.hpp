#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/api/ApiTable.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/HTTPClient.hpp"

namespace Keelbase {

// How a request carries its parameters.
enum class ParameterEncoding {
    JSONBody,  // the map as a JSON object
    Query,     // the map in the query string, no body
    Plain,     // nothing: no parameters, no body
};

// One request as it goes on the wire, built afresh for every send by the
// stack that owns its endpoint: the case (for logs), the method, the full
// address, the signed parameters and the common headers.
struct ApiRequest {
    std::string name;
    ApiMethod method = ApiMethod::Post;
    std::string url;
    ParameterEncoding encoding = ParameterEncoding::JSONBody;
    platform::ValueObject params;
    platform::HTTPHeaders headers;
    // Real seconds for the whole exchange; unset takes the client's.
    std::optional<double> timeout;

    const char* methodText() const { return method == ApiMethod::Get ? "GET" : "POST"; }
    platform::HTTPRequest httpRequest() const;

    // The address of `path` on `base`: one "/" between them, the path's
    // characters percent-encoded where a path needs it. None when the base is
    // no http(s) address with a host, so nothing (and no token) ever goes to
    // a made-up host. An empty path gives the base as it is.
    static std::optional<std::string> address(std::string_view base, std::string_view path);
};

// One HTTP reply as the stacks hand it on: every status, 4xx and 5xx
// included, is a reply; only transport failures are errors.
struct ApiReply {
    int statusCode = 0;
    std::string body;
    std::string url;  // of the request that was sent
    std::string method;
    // The "exchange-token" the request carried, "" for none; unset for a
    // reply made elsewhere. Only the session a request was sent with can be
    // ended by its reply.
    std::optional<std::string> sessionToken;
    // Whether an expired-login answer here ends the login `held` now: not
    // for a request sent without one, nor with one ended or replaced since.
    bool speaksOfLogin(const std::optional<std::string>& held) const {
        return !sessionToken || (!sessionToken->empty() && held == *sessionToken);
    }
    // The body read as JSON by the request core, its lists cut to the rows
    // the request may take; null when the body is no JSON. Only meaningful
    // once `decoded`: replies made elsewhere are read from `body`. A large
    // body read as JSON is not kept beside it: the JSON stands for it.
    std::shared_ptr<const platform::Value> json;
    bool decoded = false;
};

}  // namespace Keelbase
