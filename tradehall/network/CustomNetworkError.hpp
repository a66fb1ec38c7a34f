#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "libs/rx/Error.hpp"

namespace Tradehall {

// The reply mappings' own failures, by their raw texts.
enum class CustomNetworkError { ParseJSONError, ExpireTokenError, ParseDataError, CaptchaError, accountdeleted };

std::string rawValue(CustomNetworkError error);
std::optional<CustomNetworkError> customNetworkErrorFromRaw(std::string_view raw);

// A failure code of the server with its message: the error of domain
// "CustomNetworkError" whose code is the server's (or the HTTP status).
struct ServerError {
    static constexpr const char* domain = "CustomNetworkError";
    std::int64_t code = 0;
    std::string msg;  // the localized description

    bool operator==(const ServerError&) const = default;
};

// A failure of the request layer itself, passed on unchanged by the mappings.
struct RequestLayerError {
    enum class Kind {
        Underlying,      // transport: no network, timeout, refused, cancelled
        RequestMapping,  // the request could not be built; nothing was sent
        JSONDecoding,    // the reply body is not JSON
    };
    Kind kind = Kind::Underlying;
    int code = 0;  // the platform's transport code for Underlying
    std::string message;
    std::string failingURL;

    bool operator==(const RequestLayerError&) const = default;
};

// The failure values as they travel in a stream.
rx::Error makeError(CustomNetworkError error);
rx::Error makeError(ServerError error);
rx::Error makeError(RequestLayerError error);

// Which failure an error carries; null when it carries another.
const CustomNetworkError* customError(const rx::Error& error);
const ServerError* serverError(const rx::Error& error);
const RequestLayerError* requestLayerError(const rx::Error& error);

}  // namespace Tradehall
