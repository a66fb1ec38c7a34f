#pragma once

#include <string>
#include <string_view>

#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

// The security screens' text of a key.
inline std::string securityText(std::string_view key) {
    return LanguageTools::getString(key);
}

}  // namespace Tradehall
