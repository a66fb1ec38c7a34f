#include "keelbase/net/RequestError.hpp"

#include <utility>

namespace Keelbase {

RequestError RequestError::server(std::int64_t code, std::string message) {
    RequestError error;
    error.kind = Kind::Server;
    error.domain = kServerDomain;
    error.code = code;
    error.message = std::move(message);
    return error;
}

RequestError RequestError::layer(Kind kind, std::int64_t code, std::string message, std::string failingURL) {
    RequestError error;
    error.kind = kind;
    error.code = code;
    error.message = std::move(message);
    error.failingURL = std::move(failingURL);
    return error;
}

rx::Error RequestError::wrapped() const {
    return rx::Error::wrapping(*this, static_cast<int>(code), message);
}

}  // namespace Keelbase
