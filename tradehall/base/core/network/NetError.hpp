#pragma once

#include <optional>

#include "keelbase/net/RequestError.hpp"
#include "libs/rx/Error.hpp"
#include "tradehall/base/core/network/CustomNetworkError.hpp"

namespace Tradehall {

// Every way a request of the network layer fails is the system's one request
// failure: streams carry it inside rx::Error, direct requests hand it to their
// failure callback.
using NetError = Keelbase::RequestError;

// The failure as it travels in a stream.
rx::Error makeError(const NetError& error);
rx::Error makeError(CustomNetworkError error);

// The request's failure an error carries; null when it carries another.
const NetError* netError(const rx::Error& error);
// The failure values the screens read by kind: the mapping's failure (a reply
// that fills no record), the server's failure (an envelope code other than
// "0"), or a failure of the request layer itself (transport, status, body).
std::optional<CustomNetworkError> customError(const rx::Error& error);
const NetError* serverError(const rx::Error& error);
const NetError* requestLayerError(const rx::Error& error);

}  // namespace Tradehall
