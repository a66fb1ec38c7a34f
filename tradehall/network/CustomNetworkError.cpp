/*
 * Converts the three failure types to rx errors and back, keeping the typed value inside so a
 * subscriber can recover it.
 */
#include "tradehall/network/CustomNetworkError.hpp"

#include <array>
#include <utility>

namespace Tradehall {

namespace {

// Each enum value needs an entry, or rawValue returns an empty string. Texts must stay distinct,
// since the reverse lookup takes the first exact, case-sensitive match.
constexpr std::array<std::pair<CustomNetworkError, std::string_view>, 5> kRaw = {{
    {CustomNetworkError::ParseJSONError, "Network Error"},
    {CustomNetworkError::ExpireTokenError, "ExpireTokenError"},
    {CustomNetworkError::ParseDataError, "Data Error"},
    {CustomNetworkError::CaptchaError, "Captcha Error"},
    {CustomNetworkError::accountdeleted, "accountdeleted"},
}};

}  // namespace

std::string rawValue(CustomNetworkError error) {
    for (const auto& [e, raw] : kRaw) {
        if (e == error) return std::string(raw);
    }
    return {};
}

std::optional<CustomNetworkError> customNetworkErrorFromRaw(std::string_view raw) {
    for (const auto& [e, text] : kRaw) {
        if (text == raw) return e;
    }
    return std::nullopt;
}

rx::Error makeError(CustomNetworkError error) {
    return rx::Error::wrapping(error, 0, rawValue(error));
}

rx::Error makeError(ServerError error) {
    // Code and message are read before the move: argument evaluation order is unspecified, so
    // reading them within the call could see a moved-from error.
    const auto code = static_cast<int>(error.code);
    auto msg = error.msg;
    return rx::Error::wrapping(std::move(error), code, std::move(msg));
}

rx::Error makeError(RequestLayerError error) {
    const int code = error.code;
    auto msg = error.message;
    return rx::Error::wrapping(std::move(error), code, std::move(msg));
}

// The pointer refers to the value inside the error, so it must not outlive it.
const CustomNetworkError* customError(const rx::Error& error) {
    return error.as<CustomNetworkError>();
}
const ServerError* serverError(const rx::Error& error) {
    return error.as<ServerError>();
}
const RequestLayerError* requestLayerError(const rx::Error& error) {
    return error.as<RequestLayerError>();
}

}  // namespace Tradehall
