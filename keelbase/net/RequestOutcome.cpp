#include "keelbase/net/RequestOutcome.hpp"

#include "platform/net/NetworkError.hpp"

namespace Keelbase {

bool outcomeUnknown(const RequestError& error) {
    // A direct request's refused status travels as a transport failure with its status.
    if (error.kind != RequestError::Kind::Transport || error.statusCode) return false;
    namespace Code = platform::NetworkErrorCode;
    switch (error.code) {
        case Code::Cancelled:
        case Code::BadURL:
        case Code::UnsupportedURL:
        case Code::CannotFindHost:
        case Code::CannotConnectToHost:
        case Code::NotConnectedToInternet:
        case Code::SecureConnectionFailed:
        case Code::ServerCertificateUntrusted:
            return false;
        default:
            // Timed out, connection lost, a bad or oversized reply, or a code of no known kind.
            return true;
    }
}

bool outcomeUnknown(const rx::Error& error) {
    const RequestError* carried = RequestError::from(error);
    return carried && outcomeUnknown(*carried);
}

}  // namespace Keelbase
