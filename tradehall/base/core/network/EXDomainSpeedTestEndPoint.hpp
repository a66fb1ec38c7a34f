#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/Endpoint.hpp"

namespace Tradehall {

// The health check of one API line: a plain GET of "health_check" on the
// line's API host, without the common headers or a signature.
struct EXDomainSpeedTestEndPoint {
    std::string host;  // the line; "" probes the default API host

    static EXDomainSpeedTestEndPoint health(std::string host) { return {std::move(host)}; }

    // The API base the line stands for, built from the default API base: an
    // IPv4 line takes the port of the "appapi" label, a domain line replaces
    // the default's base domain.
    static std::string baseURL(const std::string& host);
    static std::optional<Endpoint> endpoint(const EXDomainSpeedTestEndPoint& c);

    // The default API base ("https://appapi." + default domain + "/"); tests
    // point it at a local server.
    static std::string defaultApiBase();
    static void setDefaultApiBaseForTesting(std::optional<std::string> base);
};

}  // namespace Tradehall
