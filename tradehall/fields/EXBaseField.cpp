/*
 * Decides whether an edit in a text field may go through. The field's settings are packed into a
 * rule, decideInput judges the edit against it, and the verdict becomes the yes or no the text
 * field expects.
 */
#include "tradehall/fields/EXBaseField.hpp"

#include "tradehall/network/NetworkUI.hpp"

namespace Tradehall {

EXBaseField::EXBaseField(const platform::CGRect& frame) : platform::UIView(frame) {}

EXInputRule EXBaseField::inputRule(platform::UIKeyboardType keyboard) const {
    // The values are matched by position, so their order must follow the members of EXInputRule.
    return EXInputRule{keyboard, decimalType, symbol, decimal, maxLenth, forceInputLenth};
}

bool EXBaseField::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                           const std::string& replacement) {
    // The keyboard type is read from the field at each edit, so a changed keyboard applies from
    // the next keystroke.
    switch (decideInput(inputRule(field.keyboardType()), field.storedText(), range, replacement)) {
        case EXInputVerdict::accept:
            return true;
        case EXInputVerdict::refuse:
            return false;
        case EXInputVerdict::refuseNotDigits: {
            auto& ui = NetworkUI::shared();
            ui.fail(ui.localized("userinfo_tip_inputPhone"));
            return false;
        }
    }
    // Reached only by a value outside the three verdicts, and it refuses the edit.
    return false;
}

}  // namespace Tradehall
