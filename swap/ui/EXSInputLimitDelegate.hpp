#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/UITextField.hpp"

namespace Swap {

// Whether the whole text is decimal digits; the empty text counts.
bool isNumber(std::string_view text);

// The keystroke filter of the framework's numeric fields: digits only on a
// number pad; on a decimal pad a well-formed decimal with at most
// `limetValue` decimals and a bounded length. Any other keyboard passes. One
// object may serve several fields.
class EXSInputLimitDelegate : public platform::UITextFieldDelegate {
public:
    // Decimals a decimal-pad field accepts; follows `decail`.
    int limetValue = 2;
    // Length budget of the digits before the decimals.
    int maxLength = 9;

    const std::string& decail() const { return decail_; }
    // A step or tick such as "0.01": the decimals after its point, at least
    // one when it has a point, none without.
    void setDecail(std::string decail);

    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;

    // The decision for a field of `keyboard` whose text is `current` (none
    // when the field holds no text), edited at `range` with `replacement`.
    bool accepts(platform::UIKeyboardType keyboard, std::optional<std::string_view> current, platform::NSRange range,
                 std::string_view replacement) const;

private:
    std::string decail_;
};

}  // namespace Swap
