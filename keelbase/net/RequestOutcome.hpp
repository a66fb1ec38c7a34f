#pragma once

#include "keelbase/net/RequestError.hpp"
#include "libs/rx/Error.hpp"

namespace Keelbase {

// Whether a failed request may still have been carried out: the transport
// broke after the request could have reached the server (a timeout, a lost
// connection, a broken or cut reply, a transport error of no known kind).
// A failure before anything was sent (no network, no host, no connection, a
// bad or placeholder address, a cancel, a request that could not be built)
// and every reply (an envelope code, an HTTP status, a body) say what
// happened, so their outcome is known.
bool outcomeUnknown(const RequestError& error);
// The same for the failure a stream ends with; one carrying no request
// failure is known.
bool outcomeUnknown(const rx::Error& error);

}  // namespace Keelbase
