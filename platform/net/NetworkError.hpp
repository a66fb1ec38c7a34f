#pragma once

#include <string>
#include <string_view>

namespace platform {

// A transport failure, with the platform's error codes.
struct NetworkError {
    int code = 0;
    std::string message;

    bool operator==(const NetworkError&) const = default;
};

// The platform's transport error codes.
namespace NetworkErrorCode {
inline constexpr int Unknown = -1;
inline constexpr int Cancelled = -999;
inline constexpr int BadURL = -1000;
inline constexpr int TimedOut = -1001;
inline constexpr int UnsupportedURL = -1002;
inline constexpr int CannotFindHost = -1003;
inline constexpr int CannotConnectToHost = -1004;
inline constexpr int NetworkConnectionLost = -1005;
inline constexpr int NotConnectedToInternet = -1009;
inline constexpr int BadServerResponse = -1011;
inline constexpr int DataLengthExceedsMaximum = -1103;
inline constexpr int SecureConnectionFailed = -1200;
inline constexpr int ServerCertificateUntrusted = -1202;
inline constexpr int CannotCreateFile = -3000;
}  // namespace NetworkErrorCode

// The error of that code with the platform's description.
NetworkError makeNetworkError(int code);

// A host that stands in where no address is configured. Requests to it, or
// to any host of the reserved ".invalid" domain, fail without being sent.
inline constexpr std::string_view kPlaceholderHost = "placeholder.invalid";
bool isPlaceholderHost(std::string_view host);

}  // namespace platform
