/*
 * Hands out the field itself as a delegate that shares its ownership.
 */
#include "swap/ui/EXSNewBaseField.hpp"

namespace Swap {

std::shared_ptr<platform::UITextFieldDelegate> EXSNewBaseField::asDelegate() {
    return std::static_pointer_cast<EXSNewBaseField>(shared_from_this());
}

}  // namespace Swap
