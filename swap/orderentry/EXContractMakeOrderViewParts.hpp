#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <cstdint>

#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractOrderEnums.hpp"

namespace platform {
class UITextField;
}  // namespace platform

// What the order form's three source files share.
namespace Swap::orderform {

// The form's working precision.
inline constexpr std::int16_t kFormDecimals = 12;

inline std::string text(const char* key) {
    return EXLanguageTools::getString(key);
}

// The types priced by the typed price.
inline bool limitTyped(const EXSwapMarketOrderType& type) {
    using Kind = EXSwapMarketOrderType::Kind;
    return type.kind == Kind::limited || type.kind == Kind::postOnly || type.kind == Kind::immediateOrCance ||
           type.kind == Kind::fillOrKill;
}

// An input's text; empty when it has none.
std::string textOf(const std::shared_ptr<platform::UITextField>& input);
// The text of `key` with its one placeholder filled; a downloaded text whose
// placeholders differ from the built-in one is not used as a template.
std::string fillOne(const char* key, const std::string& argument);
// No text, or not above zero.
inline bool emptyOrNotPositive(std::string_view text) {
    return text.empty() || lessThanOrEqual(text, BTZERO);
}

}  // namespace Swap::orderform
