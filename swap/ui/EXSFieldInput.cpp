/*
 * Decides whether a typed change may enter a field, by length and amount format, and passes the
 * start and end of editing on to the owner.
 */
#include "swap/ui/EXSFieldInput.hpp"

#include <algorithm>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "keelbase/ui/fields/FieldConfigurable.hpp"

namespace Swap {

bool EXSFieldInput::allowsChange(const Keelbase::FieldInput& limits, platform::UIKeyboardType keyboard,
                                 std::string_view current, platform::NSRange range, std::string_view replacement) {
    using platform::UIKeyboardType;
    const bool numeric = keyboard == UIKeyboardType::numberPad || keyboard == UIKeyboardType::decimalPad;
    if (!numeric && !limits.forceInputLenth) return true;
    if (replacement.empty()) return true;
    const auto candidate = platform::NSString::stringByReplacingCharactersInRange(current, range, replacement);
    if (!candidate) return false;
    // A negative maxLenth counts as zero; cast directly, -1 would become a huge limit.
    const auto limit = static_cast<std::size_t>(std::max(limits.maxLenth, 0));
    // Counts graphemes, so a character made of several code points counts once. With a limit of 4,
    // adding a digit to "12.5" is refused.
    if (!current.empty() && platform::TextUnits::graphemeCount(*candidate) > limit) return false;
    if (!numeric) return true;
    // With neither set, a numeric field is held to its length alone. Otherwise "0.12345678" is
    // full: a ninth decimal is refused.
    if (limits.symbol.empty() && limits.decimal.empty()) return true;
    return Keelbase::isValidInputAmount(*candidate, kAmountDecimals);
}

bool EXSFieldInput::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                             const std::string& replacement) {
    return allowsChange(field.keyboardType(), field.text(), range, replacement);
}

void EXSFieldInput::fieldEditingBegan(platform::UITextField& input) {
    if (!input.placeholder().empty())
        Keelbase::stylePlaceholder(input, input.placeholder(), false, Keelbase::PlaceholderShade::readableOnSurface);
    tellBeginEditing();
}

void EXSFieldInput::fieldEditingEnded() {
    tellEndEditing();
}

}  // namespace Swap
