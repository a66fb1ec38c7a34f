#pragma once

#include <string>

namespace Tradehall {

// One HTTP reply as the request layer hands it on: every status, 4xx and 5xx
// included, is a reply; only transport failures are errors.
struct NetResponse {
    int statusCode = 0;
    std::string body;
    std::string url;  // of the request that was sent
    std::string method;
};

}  // namespace Tradehall
