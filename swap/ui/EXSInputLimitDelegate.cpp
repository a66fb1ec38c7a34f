/*
 * Judges a keystroke by building the text it would leave, then testing that text's length and form
 * according to the keyboard. setDecail turns a step into a number of decimals, which accepts uses
 * both in the length cap and in the check of the amount.
 */
#include "swap/ui/EXSInputLimitDelegate.hpp"

#include <algorithm>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/text/NSString.hpp"

namespace Swap {

bool isNumber(std::string_view text) {
    // all_of is true for an empty range, which lets a number-pad field be cleared.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void EXSInputLimitDelegate::setDecail(std::string decail) {
    decail_ = std::move(decail);
    const auto point = decail_.find('.');
    if (point == std::string::npos) {
        limetValue = 0;
        return;
    }
    // The tail still holds the point, hence the minus one: "0.01" leaves ".01", length 3, so 2
    // decimals. "1." leaves "." and would give 0, which the max raises to 1.
    const auto tail = platform::NSString::length(std::string_view(decail_).substr(point));
    limetValue = std::max<int>(1, static_cast<int>(tail) - 1);
}

bool EXSInputLimitDelegate::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                                     const std::string& replacement) {
    // A field's text is never absent, only empty: the first keystroke into an
    // empty field is judged like any other.
    return accepts(field.keyboardType(), std::string_view(field.storedText()), range, replacement);
}

bool EXSInputLimitDelegate::accepts(platform::UIKeyboardType keyboard, std::optional<std::string_view> current,
                                    platform::NSRange range, std::string_view replacement) const {
    const bool numberPad = keyboard == platform::UIKeyboardType::numberPad;
    const bool decimalPad = keyboard == platform::UIKeyboardType::decimalPad;
    if (!numberPad && !decimalPad) return true;
    std::optional<std::string> candidate;
    if (current) candidate = platform::NSString::stringByReplacingCharactersInRange(*current, range, replacement);
    // The extra one makes room for the point: with the defaults, 2 + 9 + 1 = 12 characters pass
    // and 13 are refused. Number pads share this cap.
    if (candidate &&
        platform::NSString::length(*candidate) > static_cast<std::size_t>(limetValue + maxLength + 1))
        return false;
    if (numberPad) return isNumber(candidate ? std::string_view(*candidate) : std::string_view());
    // Deletions skip the form check, so removing the "1" of "1.5" is allowed although it leaves
    // ".5".
    if (replacement.empty()) return true;
    if (!candidate) return false;
    return Keelbase::isValidInputAmount(*candidate, limetValue);
}

}  // namespace Swap
