#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tradehall {

// The reply mappings' own failures, by their raw texts.
enum class CustomNetworkError { ParseJSONError, ExpireTokenError, ParseDataError, CaptchaError, accountdeleted };

std::string rawValue(CustomNetworkError error);
std::optional<CustomNetworkError> customNetworkErrorFromRaw(std::string_view raw);

}  // namespace Tradehall
