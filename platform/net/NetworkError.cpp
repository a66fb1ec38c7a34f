/*
 * Turns numeric transport codes into errors with readable text, and recognises host names that
 * must never reach the network. The two functions share no state, and their results depend only on
 * the argument.
 */
#include "platform/net/NetworkError.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

NetworkError makeNetworkError(int code) {
    namespace C = NetworkErrorCode;
    // Stays in place for Unknown and for a code without a case below; the returned error still
    // carries the caller's number.
    const char* text = "An unknown error occurred.";
    switch (code) {
        case C::Cancelled:
            text = "cancelled";
            break;
        case C::BadURL:
            text = "bad URL";
            break;
        case C::TimedOut:
            text = "The request timed out.";
            break;
        case C::UnsupportedURL:
            text = "unsupported URL";
            break;
        case C::CannotFindHost:
            text = "A server with the specified hostname could not be found.";
            break;
        case C::CannotConnectToHost:
            text = "Could not connect to the server.";
            break;
        case C::NetworkConnectionLost:
            text = "The network connection was lost.";
            break;
        case C::NotConnectedToInternet:
            text = "The Internet connection appears to be offline.";
            break;
        case C::BadServerResponse:
            text = "bad server response";
            break;
        case C::DataLengthExceedsMaximum:
            text = "resource exceeds maximum size";
            break;
        case C::SecureConnectionFailed:
            text = "An SSL error has occurred and a secure connection to the server cannot be made.";
            break;
        case C::ServerCertificateUntrusted:
            text = "The certificate for this server is invalid.";
            break;
        case C::CannotCreateFile:
            text = "The file could not be created.";
            break;
        default:
            break;
    }
    return NetworkError{code, text};
}

// Compares a lower-cased copy without its trailing dots, so "Placeholder.INVALID." matches too.
bool isPlaceholderHost(std::string_view host) {
    std::string lower(host);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 could become.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (!lower.empty() && lower.back() == '.') lower.pop_back();
    // An empty host, or one made only of dots, counts as a placeholder.
    if (lower.empty()) return true;
    constexpr std::string_view reserved = ".invalid";
    // The size check keeps the subtraction from wrapping. For "example.invalid", 15 - 8 = 7, where
    // ".invalid" starts; "notinvalid" fails for lack of the dot.
    return lower == "invalid" || (lower.size() > reserved.size() &&
                                  lower.compare(lower.size() - reserved.size(), reserved.size(), reserved) == 0);
}

}  // namespace platform
