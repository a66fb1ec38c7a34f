#pragma once

#include <optional>
#include <string>

namespace Tradehall {

// The brand's own registration page, or none when no host is configured.
std::optional<std::string> externalRegistrationAddress();

}  // namespace Tradehall
