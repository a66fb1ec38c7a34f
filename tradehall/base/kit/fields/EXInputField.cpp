/*
 * Builds the input field on `EXBaseField`, giving it a fresh style when the config sets `ownStyle`
 * and the shared one otherwise.
 */
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

std::shared_ptr<EXInputField> EXInputField::create(EXInputFieldConfig config, const platform::CGRect& frame) {
    return make<EXInputField>(std::move(config), frame);
}

EXInputField::EXInputField(EXInputFieldConfig config, const platform::CGRect& frame)
    : EXBaseField(config, config.ownStyle ? EXTextFieldStyle::create() : EXTextFieldStyle::shared(), frame) {}

}  // namespace Tradehall
