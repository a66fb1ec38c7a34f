#include "swap/ui/EXSNewBaseField.hpp"

namespace Swap {

bool EXSNewBaseField::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                               const std::string& replacement) {
    return allowsChange(field.keyboardType(), field.text(), range, replacement);
}

std::shared_ptr<platform::UITextFieldDelegate> EXSNewBaseField::asDelegate() {
    return std::static_pointer_cast<EXSNewBaseField>(shared_from_this());
}

}  // namespace Swap
