#include "tradehall/base/core/network/CustomNetworkError.hpp"

#include <array>
#include <utility>

namespace Tradehall {

namespace {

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

}  // namespace Tradehall
